#pragma once

#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/planilha/TabelaCelulas.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One worksheet in memory, owning its cells and texts. After its workbook is closed every call raises
// PonteiroInvalido.
class CPlanilha final : public IPlanilha {
public:
    using TextosCompartilhados = std::shared_ptr<const std::vector<std::string>>;

    explicit CPlanilha(std::string nome);
    // A worksheet read from a file: its cells may point into the workbook's shared strings.
    CPlanilha(std::string nome, TabelaCelulas celulas, std::vector<std::string> textos,
              TextosCompartilhados compartilhados);

    std::string Nome() const override;

    void GravarTexto(int linha, int coluna, std::string_view texto) override;
    std::string LerTexto(int linha, int coluna) const override;
    void GravarInteiro(int linha, int coluna, std::int32_t valor) override;
    std::int32_t LerInteiro(int linha, int coluna) const override;
    void GravarReal(int linha, int coluna, double valor) override;
    double LerReal(int linha, int coluna) const override;
    TipoCelula Tipo(int linha, int coluna) const override;

    // For the package writer.
    const std::string& NomeInterno() const { return m_nome; }
    const TabelaCelulas& Celulas() const { return m_celulas; }
    std::string_view TextoDe(const Celula& celula) const;

    void Invalidar() { m_valida = false; }
    bool Valida() const { return m_valida; }

private:
    void VerificarCelula(int linha, int coluna) const;
    const Celula* Localizar(int linha, int coluna) const;
    Celula& Preparar(int linha, int coluna); // the cell to overwrite, its old own text released
    void Verificar() const;

    std::string m_nome;
    TabelaCelulas m_celulas;
    std::vector<std::string> m_textos; // texts written in this session
    std::vector<std::uint32_t> m_textosLivres;
    TextosCompartilhados m_compartilhados;
    bool m_valida = true;
};
