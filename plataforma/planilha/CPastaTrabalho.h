#pragma once

#include "plataforma/planilha/IMotorPlanilha.h"

#include <memory>
#include <string>
#include <vector>

class CPlanilha;
class SistemaArquivos;
struct ConteudoPasta;

// A workbook in memory, bound to the path Fechar writes. Nothing touches the disk before Fechar. Each worksheet
// owns its cells, so a caller's worksheet handle stays usable after the workbook handle is dropped (as a
// reference-counted sheet keeps its workbook alive); only Fechar ends the worksheets.
//
// What a reopened workbook keeps is its worksheets' names, order and cell values; formats, column widths,
// drawings and charts of a file written elsewhere are not carried over yet. The pieces that will carry them
// stay apart for that: each cell already has a format index, the reader resolves every part through the
// package relationships, and the writer numbers texts (and will number formats) before zipping the members.
class CPastaTrabalho final : public IPastaTrabalho {
public:
    CPastaTrabalho(std::string saida, std::shared_ptr<SistemaArquivos> sistema);
    CPastaTrabalho(std::string saida, std::shared_ptr<SistemaArquivos> sistema, ConteudoPasta conteudo);

    void DefinirConfiguracao(int valor) override;
    std::shared_ptr<IPlanilha> AdicionarPlanilha(std::string_view nome) override;
    int QtdPlanilhas() const override;
    std::shared_ptr<IPlanilha> PlanilhaPorNome(std::string_view nome) override;
    std::shared_ptr<IPlanilha> PlanilhaPorIndice(int indice) override;
    // On failure the workbook stays open with its cells, so the caller may retry or give up; the old file is
    // left as it was.
    void Fechar() override;

    int Configuracao() const { return m_configuracao; }

private:
    void Verificar() const;

    std::string m_saida;
    std::shared_ptr<SistemaArquivos> m_sistema;
    std::vector<std::shared_ptr<CPlanilha>> m_planilhas;
    int m_configuracao = 0;
    bool m_fechada = false;
};
