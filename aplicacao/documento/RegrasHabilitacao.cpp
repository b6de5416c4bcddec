/*
 * Decides whether a document command is enabled from an EstadoHabilitacao. A sorted table of the
 * document's command ids, built at compile time, tells whether the document handles an id. A
 * switch on the id then applies the rules for study kind and stored results. An id outside the
 * table is always false; an id in the table with no case is always true.
 */
#include "aplicacao/documento/RegrasHabilitacao.h"

#include "aplicacao/fita/IdsComando.h"
#include "plataforma/quadro/CommandId.h"

#include <algorithm>
#include <array>

namespace {

// Every command of the document, sorted, so membership is a binary search.
constexpr auto kComandosDocumento = [] {
    // The ids are listed in no particular order, and the array's element type and size come from
    // the list, so a new document command only needs adding here.
    std::array ids{
        ID_DADOS_TERRENO, ID_TABELA_PRODUTOS, ID_DADOS_VENDAS, ID_DADOS_RECEBIMENTOS, ID_TABELA_ITENS_CUB, ID_CUB_ETAPA,
        ID_TABELA_ITENS_FORA_CUB, ID_IMPOSTOS, ID_PROPRIEDADES, ID_DADOS_FIN_TERRENO, ID_DADOS_FIN_PRODUCAO,
        ID_QTDE_EMPRESTIMOS, ID_DADOS_EMPRESTIMOS, ID_DADOS_CRONOGRAMA, ID_TAXA_DESCONTO, ID_TABELA_OBRA_SIMILAR,
        ID_TABELA_CRONOGRAMA_EXISTENTE, ID_RES_TERRENO, ID_RES_FIN_TERRENO, ID_RES_VGV, ID_RES_OBRAS, ID_RES_PERMUTAS,
        ID_RES_CRONOGRAMA, ID_RES_VELOCIDADE_VENDAS, ID_RES_RECEBIMENTOS, ID_RES_FIN_PRODUCAO, ID_RES_DESPESAS,
        ID_RES_EMPRESTIMOS, ID_RES_IMPOSTOS, ID_RES_TAXAS_DESCONTO, ID_CALCULAR, ID_RES_FLUXO_CAIXA, ID_RES_EFETIVOS,
        ID_RES_GRAFICOS, ID_TDAR, ID_TDAR_CAPM, ID_MC_DEFINIR, ID_MC_GERAR, ID_MC_CORRELACIONAR, ID_MC_CALCULAR,
        ID_MC_RESULTADOS, ID_TABELA_PERMUTA_PRODUTOS, ID_TABELA_PERMUTA_ITENS_CUB, ID_TABELA_PERMUTA_ITENS_FORA_CUB,
        ID_TABELA_PERMUTA_INSUMOS, ID_DADOS_PERMUTA, ID_EXPORTAR_EXCEL, ID_EXPORTAR_PDF, ID_DESPESA_ESTANDE,
        ID_DESPESA_PROJETOS, ID_DESPESA_ADMINISTRATIVAS, ID_DESPESA_CORRETAGEM, ID_DESPESA_MARKETING,
        ID_DESPESA_SEGUROS, ID_DESPESA_CONCLUSAO_OBRA, ID_DESPESA_INADIMPLENCIA, ID_DESPESA_UNIDADES_NAO_VENDIDAS,
        // save and save as, from the ribbon and from the backstage
        quadro::ids::FileSave, quadro::ids::FileSaveAs, ID_BACKSTAGE_SALVAR, ID_BACKSTAGE_SALVAR_COMO};
    // std::sort is constexpr from C++20, so the table is sorted while compiling, and the
    // binary_search in ComandoDoDocumento depends on that order.
    std::sort(ids.begin(), ids.end());
    return ids;
}();

} // namespace

bool ComandoDoDocumento(int idComando)
{
    return std::binary_search(kComandosDocumento.begin(), kComandosDocumento.end(), idComando);
}

bool ComandoHabilitado(const EstadoHabilitacao& e, int idComando)
{
    if (!ComandoDoDocumento(idComando)) return false;

    // With k = 0 (no kind read) viabilidade is false and every k != 1 test is true, so the
    // financing and loan commands show enabled.
    const int k = e.tipoEstudo;
    const bool viabilidade = k == 2 || k == 3;
    // Only the exact stored value 1 counts; 0 or any other number keeps both TDAR commands
    // disabled.
    const bool monteCarlo = e.resultadosMonteCarlo == 1;

    switch (idComando) {
    case ID_TDAR:
    // Example: k = 1 with flag 1 enables both TDAR commands; k = 2 or 3 disables them whatever the
    // flag says.
    case ID_TDAR_CAPM: return !viabilidade && monteCarlo;

    case ID_DADOS_FIN_TERRENO:
    case ID_DADOS_FIN_PRODUCAO:
    case ID_DADOS_EMPRESTIMOS:
    case ID_QTDE_EMPRESTIMOS:
    case ID_RES_FIN_TERRENO:
    case ID_RES_FIN_PRODUCAO:
    case ID_RES_EMPRESTIMOS: return k != 1;

    case ID_TABELA_PERMUTA_ITENS_CUB:
    case ID_TABELA_PERMUTA_ITENS_FORA_CUB:
    // Among the known kinds only k = 2 passes; k = 0 or any unknown value passes too.
    case ID_TABELA_PERMUTA_INSUMOS: return k != 1 && k != 3;

    case ID_TABELA_PERMUTA_PRODUTOS:
    case ID_DADOS_PERMUTA:
    case ID_RES_PERMUTAS: return viabilidade;

    case ID_MC_DEFINIR:
    case ID_MC_GERAR:
    case ID_MC_CORRELACIONAR:
    case ID_MC_RESULTADOS: return !viabilidade;
    // Calculation also needs a stored involutive result, because it runs over that result.
    case ID_MC_CALCULAR: return !viabilidade && e.involutivoPresente;

    // For k = 2 or 3 the stored feasibility result decides; for k = 1 or any other kind the
    // involutive one decides.
    case ID_RES_FLUXO_CAIXA: return viabilidade ? e.viabilidadePresente : e.involutivoPresente;
    // k = 0 gives false even with an involutive result stored, since only k == 1 accepts the
    // involutive result.
    case ID_RES_EFETIVOS: return (k == 1 && e.involutivoPresente) || (viabilidade && e.viabilidadePresente);
    case ID_RES_GRAFICOS: return e.involutivoPresente || e.viabilidadePresente;

    default: return true; // no rule: enabled while a document is active (calculate among them)
    }
}
