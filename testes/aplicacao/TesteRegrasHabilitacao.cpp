// The document's enable rules over every study kind, result flag, Monte Carlo flag and command.

#include "aplicacao/documento/RegrasHabilitacao.h"
#include "aplicacao/fita/IdsComando.h"
#include "plataforma/quadro/CommandId.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What a command needs, per study kind 0..4 (0 and 4 stand for a stored kind outside 1..3):
//   S enabled, N disabled, I involutive result stored, V feasibility result stored, Q either result stored,
//   M the Monte Carlo flag is exactly 1.
struct Regra {
    int id;
    const char* porTipo; // five letters, kinds 0..4
};

const Regra kRegras[] = {
    {ID_TDAR, "MMNNM"},
    {ID_TDAR_CAPM, "MMNNM"},
    {ID_DADOS_FIN_TERRENO, "SNSSS"},
    {ID_DADOS_FIN_PRODUCAO, "SNSSS"},
    {ID_DADOS_EMPRESTIMOS, "SNSSS"},
    {ID_QTDE_EMPRESTIMOS, "SNSSS"},
    {ID_RES_FIN_TERRENO, "SNSSS"},
    {ID_RES_FIN_PRODUCAO, "SNSSS"},
    {ID_RES_EMPRESTIMOS, "SNSSS"},
    {ID_TABELA_PERMUTA_ITENS_CUB, "SNSNS"},
    {ID_TABELA_PERMUTA_ITENS_FORA_CUB, "SNSNS"},
    {ID_TABELA_PERMUTA_INSUMOS, "SNSNS"},
    {ID_TABELA_PERMUTA_PRODUTOS, "NNSSN"},
    {ID_DADOS_PERMUTA, "NNSSN"},
    {ID_RES_PERMUTAS, "NNSSN"},
    {ID_MC_DEFINIR, "SSNNS"},
    {ID_MC_GERAR, "SSNNS"},
    {ID_MC_CORRELACIONAR, "SSNNS"},
    {ID_MC_RESULTADOS, "SSNNS"},
    {ID_MC_CALCULAR, "IINNI"},
    {ID_CALCULAR, "SSSSS"},
    {ID_RES_FLUXO_CAIXA, "IIVVI"},
    {ID_RES_EFETIVOS, "NIVVN"},
    {ID_RES_GRAFICOS, "QQQQQ"},
    // commands without a rule
    {ID_DADOS_TERRENO, "SSSSS"},
    {ID_DADOS_VENDAS, "SSSSS"},
    {ID_DADOS_RECEBIMENTOS, "SSSSS"},
    {ID_DADOS_CRONOGRAMA, "SSSSS"},
    {ID_DESPESA_ESTANDE, "SSSSS"},
    {ID_DESPESA_PROJETOS, "SSSSS"},
    {ID_DESPESA_ADMINISTRATIVAS, "SSSSS"},
    {ID_DESPESA_CORRETAGEM, "SSSSS"},
    {ID_DESPESA_MARKETING, "SSSSS"},
    {ID_DESPESA_SEGUROS, "SSSSS"},
    {ID_DESPESA_CONCLUSAO_OBRA, "SSSSS"},
    {ID_DESPESA_INADIMPLENCIA, "SSSSS"},
    {ID_DESPESA_UNIDADES_NAO_VENDIDAS, "SSSSS"},
    {ID_CUB_ETAPA, "SSSSS"},
    {ID_PROPRIEDADES, "SSSSS"},
    {ID_IMPOSTOS, "SSSSS"},
    {ID_TAXA_DESCONTO, "SSSSS"},
    {ID_TABELA_PRODUTOS, "SSSSS"},
    {ID_TABELA_ITENS_CUB, "SSSSS"},
    {ID_TABELA_ITENS_FORA_CUB, "SSSSS"},
    {ID_TABELA_OBRA_SIMILAR, "SSSSS"},
    {ID_TABELA_CRONOGRAMA_EXISTENTE, "SSSSS"},
    {ID_RES_TERRENO, "SSSSS"},
    {ID_RES_VGV, "SSSSS"},
    {ID_RES_OBRAS, "SSSSS"},
    {ID_RES_CRONOGRAMA, "SSSSS"},
    {ID_RES_VELOCIDADE_VENDAS, "SSSSS"},
    {ID_RES_RECEBIMENTOS, "SSSSS"},
    {ID_RES_DESPESAS, "SSSSS"},
    {ID_RES_IMPOSTOS, "SSSSS"},
    {ID_RES_TAXAS_DESCONTO, "SSSSS"},
    {ID_EXPORTAR_EXCEL, "SSSSS"},
    {ID_EXPORTAR_PDF, "SSSSS"},
    {quadro::ids::FileSave, "SSSSS"},
    {quadro::ids::FileSaveAs, "SSSSS"},
    {ID_BACKSTAGE_SALVAR, "SSSSS"},
    {ID_BACKSTAGE_SALVAR_COMO, "SSSSS"},
};

bool Esperado(char letra, const EstadoHabilitacao& e)
{
    switch (letra) {
    case 'S': return true;
    case 'N': return false;
    case 'I': return e.involutivoPresente;
    case 'V': return e.viabilidadePresente;
    case 'Q': return e.involutivoPresente || e.viabilidadePresente;
    case 'M': return e.resultadosMonteCarlo == 1;
    }
    ADD_FAILURE() << "letra desconhecida " << letra;
    return false;
}

} // namespace

TEST(RegrasHabilitacao, TabelaTiposResultadosMonteCarloComandos)
{
    // Monte Carlo flags: none, run, and values a damaged or future file could hold (only 1 counts).
    const int flagsMonteCarlo[] = {0, 1, 2, -1};
    for (const Regra& r : kRegras) {
        ASSERT_EQ(std::string(r.porTipo).size(), 5u);
        EXPECT_TRUE(ComandoDoDocumento(r.id)) << r.id;
        for (int tipo = 0; tipo <= 4; ++tipo)
            for (int inv = 0; inv <= 1; ++inv)
                for (int via = 0; via <= 1; ++via)
                    for (int mc : flagsMonteCarlo) {
                        const EstadoHabilitacao e{tipo, inv == 1, via == 1, mc};
                        SCOPED_TRACE(testing::Message() << "comando " << r.id << " tipo " << tipo << " inv " << inv
                                                        << " via " << via << " mc " << mc);
                        EXPECT_EQ(ComandoHabilitado(e, r.id), Esperado(r.porTipo[tipo], e));
                    }
    }
}

// Commands that are not the document's (application, frame, table editor, mail) get no answer from it: they
// are enabled or not by whoever handles them.
TEST(RegrasHabilitacao, ComandosDeOutrosNaoSaoDoDocumento)
{
    using namespace quadro::ids;
    const int outros[] = {FileNew,
                          FileOpen,
                          FileClose,
                          FilePrintSetup,
                          FilePrint,
                          FileSendMail,
                          AppAbout,
                          AppExit,
                          ID_COMBO_ETAPA,
                          ID_COMBO_ETAPA_PERMUTA,
                          ID_INCLUIR_DADOS,
                          ID_EXCLUIR_DADOS_PERMUTA,
                          ID_RIBBON_MINIMIZAR,
                          ID_OPCOES,
                          ID_EXIBIR_NOTAS,
                          0,
                          -1};
    const EstadoHabilitacao todos{1, true, true, 1};
    for (int id : outros) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(ComandoDoDocumento(id));
        EXPECT_FALSE(ComandoHabilitado(todos, id));
    }
}
