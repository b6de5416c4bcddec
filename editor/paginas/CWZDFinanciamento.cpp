/*
 * Builds the production-financing page entirely from data: the constructor passes its base credit
 * page several things, and its body is empty, so loading, showing a stage and saving all run in
 * that base. It passes a table of field descriptors, the three choice combos with their options
 * and record members, and lists of object names that group those fields. Each descriptor ties an
 * edit's object name to a record member, either per stage through PorElemento or to one slot of a
 * per-stage array through PorElementoDe with the slot's index. The names in the later lists must
 * match those declared in the descriptors and combos.
 */
#include "editor/paginas/CWZDFinanciamento.h"

#include "editor/TextosEditor.h"
#include "editor/TextosOpcoes.h"
#include "plataforma/quadro/TextoUtf8.h"

namespace {

using P = p_Propriedades;

// Instalment shares use slots 0 to 2 of their array and the six expenses use slots 0 to 5 of
// theirs, in the order kDespesas pairs them. The TAC percentage alone takes 7 as its first size
// where every other percentage takes 3.
constexpr DescritorCampo kCampos[] = {
    CampoPercentual("editPercentualFinanciamento", "Percentual de financiamento", 3, 4,
                    &PorElemento<&P::PercentualFinanciamento>),
    CampoMes("editMesFormalizacao", "Formailização do financiamento (mêses - após inicio das obras)",
             &PorElemento<&P::MesFormalizacao>, CCampoInteiro::kDigitosMes),
    CampoMes("editPrazoAmortizacao", "Prazo de amortização", &PorElemento<&P::PrazoAmortizacaoFinanciamento>,
             CCampoInteiro::kDigitosMes),
    CampoPercentual("editParcela1", "1º", 3, 4, &PorElementoDe<&P::PercentualParcelaFinanciamento, 0>),
    CampoPercentual("editParcela2", "2º", 3, 4, &PorElementoDe<&P::PercentualParcelaFinanciamento, 1>),
    CampoPercentual("editParcela3", "3º", 3, 4, &PorElementoDe<&P::PercentualParcelaFinanciamento, 2>),
    CampoTaxaMensalAnual("editJurosAmortizacao", "Taxa de Juros na amortização (nominal)",
                         &PorElemento<&P::JurosAmortizacaoFinanciamento>),
    CampoMes("editCarencia", "Prazo de Carência - após término das  Obras", &PorElemento<&P::CarenciaFinanciamento>,
             CCampoInteiro::kDigitosMes),
    CampoTaxaMensalAnual("editJurosCarencia", "Taxa de Juros na Carência (nominal)",
                         &PorElemento<&P::JurosCarenciaFinanciamento>),
    CampoPercentual("editPercTac", "TAC - Taxa de Abertura de Crédito", 7, 4,
                    &PorElementoDe<&P::PercentualDespesaFinanciamento, 0>),
    CampoPercentual("editPercTao", "TAO - Acompanhamento da Operação", 3, 4,
                    &PorElementoDe<&P::PercentualDespesaFinanciamento, 1>),
    CampoPercentual("editPercEvt", "EVT - Estudo de Viabilidade Técnica", 3, 4,
                    &PorElementoDe<&P::PercentualDespesaFinanciamento, 2>),
    CampoPercentual("editPercAjur", "AJUR - Assessoria jurídica", 3, 4,
                    &PorElementoDe<&P::PercentualDespesaFinanciamento, 3>),
    CampoPercentual("editPercAoper", "AOPER - Análise da Operação", 3, 4,
                    &PorElementoDe<&P::PercentualDespesaFinanciamento, 4>),
    CampoPercentual("editPercOutras", "Outras despesas", 3, 4, &PorElementoDe<&P::PercentualDespesaFinanciamento, 5>),
    CampoValor("editTac", "TAC - Taxa de Abertura de Crédito", 11, 2, &PorElementoDe<&P::ValorDespesaFinanciamento, 0>),
    CampoValor("editTao", "TAO - Acompanhamento da Operação", 11, 2, &PorElementoDe<&P::ValorDespesaFinanciamento, 1>),
    CampoValor("editEvt", "EVT - Estudo de Viabilidade Técnica", 11, 2,
               &PorElementoDe<&P::ValorDespesaFinanciamento, 2>),
    CampoValor("editAjur", "AJUR - Assessoria jurídica", 11, 2, &PorElementoDe<&P::ValorDespesaFinanciamento, 3>),
    CampoValor("editAoper", "AOPER - Análise da Operação", 11, 2, &PorElementoDe<&P::ValorDespesaFinanciamento, 4>),
    CampoValor("editOutras", "Outras despesas", 11, 2, &PorElementoDe<&P::ValorDespesaFinanciamento, 5>),
};

// Each row pairs an expense's percentage edit with its value edit by object name. Both names must
// exist in kCampos, and the rows follow the expense slots 0 to 5.
constexpr std::array<const char*, 2> kDespesas[] = {
    {"editPercTac", "editTac"},   {"editPercTao", "editTao"},     {"editPercEvt", "editEvt"},
    {"editPercAjur", "editAjur"}, {"editPercAoper", "editAoper"}, {"editPercOutras", "editOutras"},
};

} // namespace

// Slot 3 of the instalment-share array has no edit among the descriptors: it is passed on its own,
// right after the names of the three instalment edits. The first group of names mixes combos and
// edits by object name, so renaming any control means changing it both in its declaration and in
// these lists.
CWZDFinanciamento::CWZDFinanciamento(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : CPaginaCredito(registro, mensagens, pai,
                     Config{PaginaPropriedades::Financiamento,
                            &registro.FinanciamentoAlterado,
                            registro.QtdEtapas,
                            kFormatoEtapa,
                            "Selecione a etapa para configurar:",
                            kCampos,
                            {{"comboEtapaFinanciada",
                              "Etapa com financiamento?",
                              {TextoNao(), TextoSim()},
                              &PorElemento<&P::EtapaFinanciada>,
                              0},
                             {"comboLiberacao",
                              "Liberação dos Recusros / Aporte",
                              {Texto("Na execução das obras"), Texto("No início das obras")},
                              &PorElemento<&P::LiberacaoRecursos>,
                              -1},
                             {"comboSistemaAmortizacao",
                              "Sistema de Amortização",
                              {Texto("Americano"), Texto("Price com pagto juros na carência"),
                               Texto("Price sem pagto de juros na carência"), Texto("Montante")},
                              &PorElemento<&P::SistemaAmortizacaoFinanciamento>,
                              -1}},
                            {"comboEtapaFinanciada", "editPercentualFinanciamento", "editMesFormalizacao",
                             "comboLiberacao", "comboSistemaAmortizacao", "editPrazoAmortizacao"},
                            {"editParcela1", "editParcela2", "editParcela3"},
                            &PorElementoDe<&P::PercentualParcelaFinanciamento, 3>,
                            {"editJurosAmortizacao", "editJurosCarencia"},
                            {"editCarencia"},
                            "Despesas com financiamento ",
                            kDespesas,
                            false})
{
}
