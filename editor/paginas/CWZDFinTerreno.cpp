/*
 * Edits the land-purchase loan: whether it is taken, its amount, its release and amortisation
 * months, three instalment shares, nominal rates, and six credit expenses, each held as a value
 * and as a percentage. One CCamposPagina built from kCampos loads and saves the scalar fields. The
 * two combos and the remainder ("demais") edit are handled here by hand. Editing any share
 * recomputes the remainder and marks it as recalculated. Only then does the save refuse a negative
 * remainder or write the recomputed figure; otherwise the remainder shown is written back as it
 * is.
 */
#include "editor/paginas/CWZDFinTerreno.h"

#include "editor/TextosEditor.h"
#include "editor/TextosOpcoes.h"
#include "editor/paginas/CCampoCombo.h"
#include "editor/paginas/CCamposPagina.h"
#include "modelo/registros/LeituraCodigos.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Each descriptor binds a plain member of the record, since there is a single land loan.
// CampoParcelas serves the two month counts.
constexpr DescritorCampo kCampos[] = {
    CampoValor("editMontante", "Montante do Empréstimo (R$)", 10, 2, &p_Propriedades::MontanteEmprestimoTerreno),
    CampoMes("editInicioLiberacao", "Mês Início da Liberação dos Recursos / Aporte",
             &p_Propriedades::InicioLiberacaoTerreno),
    CampoParcelas("editParcelasLiberacao", "Número de parcelas (meses) para liberação dos Recursos  / Aporte",
                  &p_Propriedades::ParcelasLiberacaoTerreno),
    CampoMes("editInicioAmortizacao", "Mês Início da amortização", &p_Propriedades::InicioAmortizacaoTerreno),
    CampoParcelas("editPrazoAmortizacao", "Prazo (meses) de Amortização", &p_Propriedades::PrazoAmortizacaoTerreno),
    CampoPercentual("editParcela1", "1º", 3, 4, &p_Propriedades::PercParcela1),
    CampoPercentual("editParcela2", "2º", 3, 4, &p_Propriedades::PercParcela2),
    CampoPercentual("editParcela3", "3º", 3, 4, &p_Propriedades::PercParcela3),
    CampoTaxaMensalAnual("editJurosCarencia", "Na Carência (nominal)", &p_Propriedades::JurosCarenciaTerreno),
    CampoTaxaMensalAnual("editJurosAmortizacao", "Na amortização (nominal)", &p_Propriedades::JurosAmortizacaoTerreno),
    CampoValor("editTac", "TAC - Taxa de Abertura de Crédito", 10, 2, &p_Propriedades::TacTerreno),
    CampoPercentual("editPercTac", "TAC - Taxa de Abertura de Crédito", 3, 4, &p_Propriedades::PercTacTerreno),
    CampoValor("editTao", "TAO - Acompanhamento da Operação", 10, 2, &p_Propriedades::TaoTerreno),
    CampoPercentual("editPercTao", "TAO - Acompanhamento da Operação", 3, 4, &p_Propriedades::PercTaoTerreno),
    CampoValor("editEvt", "EVT - Estudo Viabilidade Técnica", 10, 2, &p_Propriedades::EvtTerreno),
    CampoPercentual("editPercEvt", "EVT - Estudo Viabilidade Técnica", 3, 4, &p_Propriedades::PercEvtTerreno),
    CampoValor("editAjur", "AJUR - Assessoria jurídica", 10, 2, &p_Propriedades::AjurTerreno),
    CampoPercentual("editPercAjur", "AJUR - Assessoria jurídica", 3, 4, &p_Propriedades::PercAjurTerreno),
    CampoValor("editAoper", "AOPER - Análise da Operação", 10, 2, &p_Propriedades::AoperTerreno),
    CampoPercentual("editPercAoper", "AOPER - Análise da Operação", 3, 4, &p_Propriedades::PercAoperTerreno),
    CampoValor("editOutrasDespesas", "Outras Despesas", 10, 2, &p_Propriedades::OutrasDespesasFinTerreno),
    CampoPercentual("editPercOutrasDespesas", "Outras Despesas", 3, 4, &p_Propriedades::PercOutrasDespesasFinTerreno),
};

// The value edit comes first and the percentage second, matching the column headings passed to
// NovoGrupoPares below.
constexpr std::array<const char*, 2> kDespesas[] = {
    {"editTac", "editPercTac"},   {"editTao", "editPercTao"},     {"editEvt", "editPercEvt"},
    {"editAjur", "editPercAjur"}, {"editAoper", "editPercAoper"}, {"editOutrasDespesas", "editPercOutrasDespesas"},
};

// The same list feeds PercentualRestante, the instalment group and the signal wiring, so a share
// added here is counted in all three.
constexpr const char* kParcelas[] = {"editParcela1", "editParcela2", "editParcela3"};

} // namespace

CWZDFinTerreno::CWZDFinTerreno(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : CPaginaEditor(registro, mensagens, pai)
{
    m_campos = new CCamposPagina(kCampos, this, &Mensagens());
    m_financia = new CCampoCombo(QStringLiteral("comboFinanciaTerreno"), {TextoNao(), TextoSim()}, this);
    m_sistema = new CCampoCombo(QStringLiteral("comboSistemaAmortizacao"),
                                {Texto("Americano"), Texto("Price - Pag. Juros na Carência"),
                                 Texto("Price - sem Pag. Juros na Carência"), Texto("Montante")},
                                this);
    m_demais = CCamposPagina::NovoEditDemais(this);

    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int linha = 0;
    // Puts a label and its combo on the current grid row, then advances the row. The label carries
    // the object name and is set as the combo's buddy.
    const auto linhaCombo = [&](const char* rotulo, const char* nome, CCampoCombo* combo) {
        auto* r = new QLabel(Texto(rotulo), this);
        r->setObjectName(Texto(nome));
        r->setBuddy(combo->Combo());
        g->addWidget(r, linha, 0);
        g->addWidget(combo->Combo(), linha++, 1);
    };
    linhaCombo("Empréstimo / Financiamento para Aquisição do Terreno ?", "rotuloFinanciaTerreno", m_financia);
    // AdicionarLinhas places the five fields from the running row and returns the next free one,
    // so the amortisation combo lands below them.
    linha = m_campos->AdicionarLinhas(g, linha,
                                      {"editMontante", "editInicioLiberacao", "editParcelasLiberacao",
                                       "editInicioAmortizacao", "editPrazoAmortizacao"},
                                      this);
    linhaCombo("Sistema de Amortização", "rotuloSistemaAmortizacao", m_sistema);
    g->setColumnStretch(2, 1);
    layout->addLayout(g);

    auto* meio = new QHBoxLayout;
    auto* parcelas = m_campos->NovoGrupoParcelas(Texto("% de Pagamento nas parcelas"), kParcelas, m_demais, this);
    meio->addWidget(parcelas);
    auto* juros = new QGroupBox(Texto("Taxa de juros"), this);
    juros->setObjectName(QStringLiteral("grupoTaxaJuros"));
    auto* j = new QGridLayout(juros);
    j->addWidget(m_campos->NovoRotulo("editJurosCarencia", juros), 0, 0);
    j->addWidget(m_campos->Campo("editJurosCarencia"), 1, 0);
    j->addWidget(m_campos->NovoRotulo("editJurosAmortizacao", juros), 0, 1);
    j->addWidget(m_campos->Campo("editJurosAmortizacao"), 1, 1);
    meio->addWidget(juros);
    layout->addLayout(meio);

    layout->addWidget(m_campos->NovoGrupoPares(Texto("Despesas com o empréstimo"), Texto("Valor Absoluto ($)"),
                                               Texto("% do Crédito"), kDespesas, this));
    layout->addStretch(1);

    // Any edit of a share recomputes the remainder at once, so the figure shown follows the
    // shares.
    for (const char* nome : kParcelas)
        connect(m_campos->Edit(nome), &kit::NumericEdit::valueEdited, this, &CWZDFinTerreno::RecalcularDemais);
}

// Gives the percentage left by the three shares as they are shown now. It goes negative when they
// pay more than the whole, which the save refuses.
double CWZDFinTerreno::DemaisMostrado() const { return m_campos->PercentualRestante(kParcelas); }

void CWZDFinTerreno::RecalcularDemais()
{
    // The remainder edit and PercDemaisParcelas hold the figure divided by 100: if the shares
    // leave 20, the edit shows 0.2.
    m_demais->setValue(DemaisMostrado() / 100.0);
    m_demaisRecalculado = true;
}

void CWZDFinTerreno::CarregarDados()
{
    const p_Propriedades& p = Registro();
    m_financia->Carregar(p.FinanciaTerreno, ItemNaoZero(p.FinanciaTerreno)); // any value but 0 finances
    m_sistema->Carregar(p.SistemaAmortizacaoTerreno);
    m_campos->Carregar(p);
    m_demais->setValue(p.PercDemaisParcelas);
    // Reset after the fields are filled, so that loading never counts as an edit of the shares.
    m_demaisRecalculado = false;
}

bool CWZDFinTerreno::GravarDados()
{
    // "Demais" would go negative: the instalments would pay more than the loan. Shares the user left as the file
    // holds them are kept as they are, like every figure not edited.
    if (m_demaisRecalculado && DemaisMostrado() < 0) {
        Mensagens().show(Texto(kMsgParcelasAcimaDe100), quadro::IMessageService::Icon::Warning);
        // Focus goes to the first share, since lowering any of the three brings the remainder back
        // to zero or above.
        m_campos->Edit("editParcela1")->setFocus();
        return false;
    }
    p_Propriedades& p = Registro();
    // The remainder check runs before this call, so a refused remainder leaves the record
    // untouched. If a field fails here, the combos and remainder below are not written.
    if (!m_campos->Gravar(p, Mensagens())) return false;
    p.FinanciaTerreno = m_financia->Valor();
    p.SistemaAmortizacaoTerreno = m_sistema->Valor();
    // A recalculated remainder is taken from the shares, not read back from the edit.
    p.PercDemaisParcelas = m_demaisRecalculado ? DemaisMostrado() / 100.0 : m_demais->value();
    // Set on every accepted save, even when no figure differs from the file.
    p.FinTerrenoAlterado = 1;
    return true;
}
