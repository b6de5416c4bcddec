/*
 * Configures the loans page almost entirely through CPaginaCredito. The two tables here describe
 * the fields and the expense pairs, and the constructor passes them to the base together with the
 * combos, field orders and titles. The base then does the loading, the loan selection and the
 * saving of the fields. The only behaviour added here is in GravarDados: after the base save
 * succeeds, it refuses the save when the stored loan count lies outside kDominioQtdEmprestimos and
 * the loans block was changed.
 */
#include "editor/paginas/CWZDEmprestimos.h"

#include "editor/RecusaDominio.h"
#include "editor/TextosEditor.h"
#include "editor/TextosOpcoes.h"
#include "modelo/registros/LimitesCampos.h"
#include "modelo/registros/Saturacao.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

namespace {

using P = p_Propriedades;

// Each descriptor ties an edit's object name and label to a record member. PorElemento binds the
// member itself, and PorElementoDe<member, i> binds its entry i. The six expense percentages and
// the six expense values use the same indices 0 to 5, so index 2 is EVT in both.
constexpr DescritorCampo kCampos[] = {
    CampoValor("editMontante", "Montante do Empréstimo:", 11, 2, &PorElemento<&P::MontanteEmprestimo>),
    CampoMes("editMesLiberacao", "Mês do início da Liberação dos Recursos: ", &PorElemento<&P::MesLiberacaoEmprestimo>,
             CCampoInteiro::kDigitosMes),
    CampoMes("editParcelas", "Número de parcelas:", &PorElemento<&P::ParcelasEmprestimo>, CCampoInteiro::kDigitosMes),
    CampoMes("editInicioAmortizacao", "Mês do Início da amortização:", &PorElemento<&P::MesInicioAmortizacaoEmprestimo>,
             CCampoInteiro::kDigitosMes),
    CampoMes("editPrazoAmortizacao", "Prazo Amortização:", &PorElemento<&P::PrazoAmortizacaoEmprestimo>,
             CCampoInteiro::kDigitosMes),
    CampoPercentual("editPercTac", "TAC - Taxa de Abertura de Crédito", 3, 4,
                    &PorElementoDe<&P::PercentualDespesaEmprestimo, 0>),
    CampoPercentual("editPercTao", "TAO - Acompanhamento da Operação", 3, 4,
                    &PorElementoDe<&P::PercentualDespesaEmprestimo, 1>),
    CampoPercentual("editPercEvt", "EVT - Estudo de Viabilidade Técnica", 3, 4,
                    &PorElementoDe<&P::PercentualDespesaEmprestimo, 2>),
    CampoPercentual("editPercAjur", "AJUR - Assessoria jurídica", 3, 4,
                    &PorElementoDe<&P::PercentualDespesaEmprestimo, 3>),
    CampoPercentual("editPercAoper", "AOPER - Análise da Operação", 3, 4,
                    &PorElementoDe<&P::PercentualDespesaEmprestimo, 4>),
    CampoPercentual("editPercOutras", "Outras despesas", 3, 4, &PorElementoDe<&P::PercentualDespesaEmprestimo, 5>),
    CampoValor("editTac", "TAC - Taxa de Abertura de Crédito", 11, 2, &PorElementoDe<&P::ValorDespesaEmprestimo, 0>),
    CampoValor("editTao", "TAO - Acompanhamento da Operação", 11, 2, &PorElementoDe<&P::ValorDespesaEmprestimo, 1>),
    CampoValor("editEvt", "EVT - Estudo de Viabilidade Técnica", 11, 2, &PorElementoDe<&P::ValorDespesaEmprestimo, 2>),
    CampoValor("editAjur", "AJUR - Assessoria jurídica", 11, 2, &PorElementoDe<&P::ValorDespesaEmprestimo, 3>),
    CampoValor("editAoper", "AOPER - Análise da Operação", 11, 2, &PorElementoDe<&P::ValorDespesaEmprestimo, 4>),
    CampoValor("editOutras", "Outras despesas", 11, 2, &PorElementoDe<&P::ValorDespesaEmprestimo, 5>),
    CampoPercentual("editParcela1", "1º", 3, 4, &PorElementoDe<&P::PercentualParcelaEmprestimo, 0>),
    CampoPercentual("editParcela2", "2º", 3, 4, &PorElementoDe<&P::PercentualParcelaEmprestimo, 1>),
    CampoPercentual("editParcela3", "3º", 3, 4, &PorElementoDe<&P::PercentualParcelaEmprestimo, 2>),
    CampoTaxaMensalAnual("editJurosAmortizacao", "Taxa de Juros na amortização (nominal)",
                         &PorElemento<&P::JurosAmortizacaoEmprestimo>),
    CampoTaxaMensalAnual("editJurosCarencia", "Taxa de Juros na Carência (nominal)",
                         &PorElemento<&P::JurosCarenciaEmprestimo>),
};

// Pairs each expense's percentage edit with its value edit of the same index in kCampos. The
// percentage comes first here, the reverse of the land-financing page's table.
constexpr std::array<const char*, 2> kDespesas[] = {
    {"editPercTac", "editTac"},   {"editPercTao", "editTao"},     {"editPercEvt", "editEvt"},
    {"editPercAjur", "editAjur"}, {"editPercAoper", "editAoper"}, {"editPercOutras", "editOutras"},
};

} // namespace

// Instalment shares 0 to 2 have edits of their own. Entry 3 of PercentualParcelaEmprestimo is
// passed on its own, after the three share names, and has no descriptor in kCampos. The first name
// list sets the order of the top rows, with both combos placed among the edits by name.
CWZDEmprestimos::CWZDEmprestimos(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : CPaginaCredito(registro, mensagens, pai,
                     Config{PaginaPropriedades::Emprestimos,
                            &registro.EmprestimosAlterados,
                            registro.NumeroEmprestimos,
                            kFormatoEmprestimo,
                            "Selecione o empréstimo:",
                            kCampos,
                            {{"comboConsiderar",
                              "Considerar o empréstimo no fluxo?",
                              {TextoNao(), TextoSim()},
                              &PorElemento<&P::ConsiderarEmprestimo>,
                              1},
                             {"comboSistemaAmortizacao",
                              "Sistema de amortização:",
                              {Texto("Americano"), Texto("Price com pagto juros na carência"),
                               Texto("Price sem pagto de juros na carência"), Texto("Montante")},
                              &PorElemento<&P::SistemaAmortizacaoEmprestimo>,
                              -1}},
                            {"comboConsiderar", "editMontante", "editMesLiberacao", "editParcelas",
                             "editInicioAmortizacao", "editPrazoAmortizacao", "comboSistemaAmortizacao"},
                            {"editParcela1", "editParcela2", "editParcela3"},
                            &PorElementoDe<&P::PercentualParcelaEmprestimo, 3>,
                            {"editJurosAmortizacao", "editJurosCarencia"},
                            {},
                            "Despesas com empréstimo",
                            kDespesas,
                            true})
{
}

bool CWZDEmprestimos::GravarDados()
{
    // Field and base errors are reported first; the count check below runs only once the base save
    // has accepted the page.
    if (!CPaginaCredito::GravarDados()) return false;
    const int armazenada = Registro().QtdEmprestimosArmazenada;
    // The count is left alone when it is in range or when no loan was edited. A file holding, say,
    // 12 loans still saves when only other pages changed, while editing a loan under that count is
    // refused.
    if (kDominioQtdEmprestimos.Contem(armazenada) || !BlocoAlterado(PaginaPropriedades::Emprestimos)) return true;
    // The message shows the stored count as the editor writes integers, followed by whatever
    // SufixoInteiroSaturado adds for it. It then gives the allowed range as TextoFaixa writes
    // kDominioQtdEmprestimos.
    const std::string valor = EscritaEditor()(armazenada, 0) + SufixoInteiroSaturado(armazenada);
    const std::string frase = FraseForaDoIntervalo(valor, AlvoRecusa::Campo, kCampoQtdEmprestimos,
                                                   TextoFaixa(kDominioQtdEmprestimos, EscritaEditor()));
    Mensagens().show(Texto(kTituloEmprestimos) + QStringLiteral(": ") + QString::fromStdString(frase) +
                         Texto(kMsgCorrijaQtdEmprestimos),
                     quadro::IMessageService::Icon::Warning);
    // Returns false just as a failed field save does, so the caller sees the save as refused.
    return false;
}
