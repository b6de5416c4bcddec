#pragma once

#include "plataforma/planilha/ContextoPasta.h"
#include "plataforma/planilha/EstruturaPlanilha.h"
#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/planilha/TabelaCelulas.h"
#include "plataforma/texto/HashChaveado.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct ModeloGrafico;
struct PlanilhaLida;
class TextosLidos;

// One worksheet in memory, owning its cells, texts, formulas and formats. After its workbook is closed every call
// raises PonteiroInvalido.
class CPlanilha final : public IPlanilha, public std::enable_shared_from_this<CPlanilha> {
public:
    using TextosCompartilhados = std::shared_ptr<const TextosLidos>;

    explicit CPlanilha(std::string nome, std::shared_ptr<ContextoPasta> contexto = std::make_shared<ContextoPasta>());
    // A worksheet read from a file: its cells may point into the workbook's shared strings.
    CPlanilha(PlanilhaLida lida, TextosCompartilhados compartilhados, std::shared_ptr<ContextoPasta> contexto);
    ~CPlanilha() override;

    std::string Nome() const override;

    void GravarTexto(int linha, int coluna, std::string_view texto) override;
    std::string LerTexto(int linha, int coluna) const override;
    void GravarInteiro(int linha, int coluna, std::int32_t valor) override;
    std::int32_t LerInteiro(int linha, int coluna) const override;
    void GravarReal(int linha, int coluna, double valor) override;
    double LerReal(int linha, int coluna) const override;
    TipoCelula Tipo(int linha, int coluna) const override;
    std::uint64_t IdentidadeTexto(int linha, int coluna) const override;
    void IniciarReversivel(std::size_t celulas) override;
    void DesfazerReversivel() noexcept override;
    void ConcluirReversivel() noexcept override;

    std::shared_ptr<ICelula> Celula(int linha, int coluna) override;
    void GravarFormula(int linha, int coluna, std::string_view formula) override;
    std::string LerFormula(int linha, int coluna) const override;
    std::shared_ptr<IIntervaloLinhas> Linhas(std::string_view referencia) override;
    std::shared_ptr<IIntervalo> Intervalo(std::string_view referencia) override;
    double LerLarguraColuna(int coluna) const override;
    void GravarLarguraColuna(int coluna, double largura) override;
    std::shared_ptr<IGrafico> AdicionarGrafico(int tipo, int linha1, int coluna1, int linha2, int coluna2) override;

    // The operations behind the cell, row and range handles.
    void Limpar(int linha, int coluna);
    void InserirLinhas(std::uint32_t linha, std::uint32_t n);
    void CopiarBloco(const AreaCelulas& origem, std::uint32_t linha, std::uint32_t coluna);
    void Mesclar(const AreaCelulas& area);
    // Raises PonteiroInvalido once the workbook is closed.
    void Verificar() const;

    // For the package writer and the renderer.
    const std::string& NomeInterno() const { return m_nome; }
    const TabelaCelulas& Celulas() const { return m_celulas; }
    std::string_view TextoDe(const ::Celula& celula) const;
    // Where a text cell's text is kept: `indice` of the `quantos` texts `dono` holds. While the workbook is being
    // written a place keeps its text, so a writer can take each place's text once.
    struct LugarTexto {
        const void* dono = nullptr; // null: not a text cell
        std::uint32_t indice = 0;
        std::uint32_t quantos = 0;
    };
    LugarTexto LugarDe(const ::Celula& celula) const;
    const std::string* FormulaDe(std::uint64_t chave) const
    {
        if (m_formulas.empty()) return nullptr;
        const auto f = m_formulas.find(chave);
        return f == m_formulas.end() ? nullptr : &f->second;
    }
    const ExtrasPlanilha& Extras() const { return m_extras; }
    const std::vector<std::shared_ptr<ModeloGrafico>>& Graficos() const { return m_graficos; }
    // The rows inserted since the worksheet was read (after which row, how many), in order: the drawing kept
    // from the file moves its anchors by them when it is written.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& Insercoes() const { return m_insercoes; }

    // Every formula of the worksheet passed through the change (a row inserted somewhere in the workbook).
    template <typename Mudanca>
    void MudarFormulas(Mudanca mudanca)
    {
        for (auto& [chave, formula] : m_formulas) formula = mudanca(formula);
    }
    void MudarReferenciasGraficos(const std::string& planilha, std::uint32_t linha, std::uint32_t n);

    void Invalidar() { m_valida = false; }
    bool Valida() const { return m_valida; }

private:
    void VerificarCelula(int linha, int coluna) const;
    const ::Celula* Localizar(int linha, int coluna) const;
    // The cell to overwrite, its old own text released, and its formula unless the caller keeps the formula's
    // place. Memory running out here leaves the cell as it was.
    ::Celula& Preparar(int linha, int coluna, bool mantemFormula = false);
    std::uint32_t EstiloDaPosicao(std::uint32_t linha, std::uint32_t coluna) const; // of the row, else the column
    std::uint32_t NovoTexto(std::string_view texto);
    void LiberarTexto(std::uint32_t indice);
    // Room to keep what `celulas` more writes change, taken while a reversible store is open.
    void ReservarReversao(std::size_t celulas);
    AreaCelulas LerArea(std::string_view referencia) const;

    std::string m_nome;
    std::shared_ptr<ContextoPasta> m_contexto;
    TabelaCelulas m_celulas;
    std::vector<std::string> m_textos; // texts written in this session
    // Each own text's number for IdentidadeTexto, new whenever its slot takes another text; the shared strings'
    // numbers run from m_baseCompartilhados.
    std::vector<std::uint64_t> m_identidades;
    std::uint64_t m_baseCompartilhados = 0;
    std::vector<std::uint32_t> m_textosLivres;
    // A long text written into many cells (the text every item of a list repeats) is held once: its index and the
    // number of cells holding it, by its content (views into m_textos, whose long buffers stay put).
    struct TextoRepetido {
        std::uint32_t indice;
        std::uint32_t celulas;
    };
    // Under the keyed hash: a file can hold long texts built to share one standard hash value. A key carries its
    // text's hash, so that a new text is hashed once for both the lookup and the insert.
    struct TextoComHash {
        std::string_view texto;
        std::size_t hash;
        bool operator==(const TextoComHash& outro) const { return hash == outro.hash && texto == outro.texto; }
    };
    struct HashGuardado {
        std::size_t operator()(const TextoComHash& chave) const noexcept { return chave.hash; }
    };
    std::unordered_map<TextoComHash, TextoRepetido, HashGuardado> m_textosLongos;
    TextosCompartilhados m_compartilhados;
    FormulasPorCelula m_formulas;
    ExtrasPlanilha m_extras;
    std::vector<std::shared_ptr<ModeloGrafico>> m_graficos;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_insercoes;
    // The writes of a reversible store: each cell as it was before its write, and the own texts it let go of or
    // took, released only when the store is kept (those let go of) or taken back (those taken). m_textosLivres has
    // room for all of them, so that either end allocates nothing.
    struct Reversao {
        bool aberta = false;
        bool alteradaAntes = false;
        std::vector<std::pair<std::uint64_t, ::Celula>> antes;
        std::vector<std::uint32_t> soltos, tomados;
        std::vector<FormulasPorCelula::node_type> formulas;
    } m_reversao;
    bool m_valida = true;
};
