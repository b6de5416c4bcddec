/*
 * Builds and drives the sales page of one stage at a time. A field table feeds CCamposPagina,
 * which creates, loads and writes the start, term and first three periods; two combos hold the
 * distribution and the price column; two read-only edits show the fourth period. Edits to the
 * term, the periods or the shares recompute the fourth period and raise a flag. The flag decides
 * whether GravarElemento checks the recomputed figures and writes them, or keeps what the record
 * holds. MostrarElemento clears both flags, so a stage that was only viewed writes back its stored
 * fourth period.
 */
#include "editor/paginas/CWZDVendasIncorp.h"

#include "editor/TextosEditor.h"
#include "editor/paginas/CCampoCombo.h"
#include "editor/paginas/CCamposPagina.h"
#include "editor/paginas/FaixaCampo.h"
#include "plataforma/kit/ComboBox.h"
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

using P = p_Propriedades;

// This is the combo index of "2 a 4 períodos", with "Linear" at 0. The same test both shows the
// periods group and turns on the fourth-period checks in GravarElemento.
constexpr int kDistribuicaoPeriodos = 1;

// The percentage fields repeat their period's caption. The grid shows that caption once, taken
// from the term field's label; the percentage field's copy names the figure in its own messages.
constexpr DescritorCampo kCampos[] = {
    CampoInteiro("editInicioVendas", "Mês Início das vendas:", &PorElemento<&P::InicioVendas>, 3),
    CampoInteiro("editPrazoVendas", "Prazo de vendas (meses):", &PorElemento<&P::PrazoVendas>, 3),
    CampoInteiro("editPrazoPeriodo1", "1. Período de Vendas", &PorElemento<&P::PrazoPeriodo1>, 3),
    CampoPercentual("editPercPeriodo1", "1. Período de Vendas", 5, 4, &PorElemento<&P::PercentualPeriodo1>),
    CampoInteiro("editPrazoPeriodo2", "2. Período de Vendas", &PorElemento<&P::PrazoPeriodo2>, 3),
    CampoPercentual("editPercPeriodo2", "2. Período de Vendas", 5, 4, &PorElemento<&P::PercentualPeriodo2>),
    CampoInteiro("editPrazoPeriodo3", "3. Período de Vendas", &PorElemento<&P::PrazoPeriodo3>, 3),
    CampoPercentual("editPercPeriodo3", "3. Período de Vendas", 5, 4, &PorElemento<&P::PercentualPeriodo3>),
};

// Index i fills row i + 1 of the periods grid. The first entry of each list is where a refusal
// puts the focus.
constexpr const char* kPrazos[] = {"editPrazoPeriodo1", "editPrazoPeriodo2", "editPrazoPeriodo3"};
constexpr const char* kPercentuais[] = {"editPercPeriodo1", "editPercPeriodo2", "editPercPeriodo3"};

// The fourth period is never typed, only worked out or loaded, so these edits are read-only. Their
// objectNames follow the pattern of the other period fields.
kit::NumericEdit* NovoSomenteLeitura(const char* nome, int inteiros, int decimais, bool percentual, QWidget* pai)
{
    auto* e = new kit::NumericEdit(pai);
    e->setObjectName(Texto(nome));
    e->setIntegerDigits(inteiros);
    e->setDecimals(decimais);
    e->setPercent(percentual);
    e->setReadOnly(true);
    return e;
}

} // namespace

CWZDVendasIncorp::CWZDVendasIncorp(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : CPaginaEditor(registro, mensagens, pai)
{
    m_campos = new CCamposPagina(kCampos, this, &Mensagens());
    m_etapa = new kit::ComboBox(this);
    m_etapa->setObjectName(QStringLiteral("comboEtapa"));
    m_distribuicao =
        new CCampoCombo(QStringLiteral("comboDistribuicaoVendas"), {Texto("Linear"), Texto("2 a 4 períodos")}, this);
    m_preco = new CCampoCombo(QStringLiteral("comboPrecoVendas"),
                              {Texto("Mínimo"), Texto("Médio"), Texto("Máximo"), Texto("Arbitrado")}, this);
    m_prazo4 = NovoSomenteLeitura("editPrazoPeriodo4", 3, 0, false, this);
    m_percentual4 = NovoSomenteLeitura("editPercPeriodo4", 5, 4, true, this);

    auto* layout = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    auto* rotuloEtapa = new QLabel(Texto("Selecione a etapa:"), this);
    rotuloEtapa->setObjectName(QStringLiteral("rotuloEtapa"));
    rotuloEtapa->setBuddy(m_etapa);
    topo->addWidget(rotuloEtapa, 0, 0);
    topo->addWidget(m_etapa, 0, 1);
    topo->setColumnStretch(2, 1);
    layout->addLayout(topo);

    auto* dados = new QGroupBox(Texto(" Dados sobre as vendas na etapa selecionada "), this);
    dados->setObjectName(QStringLiteral("grupoDadosVendas"));
    auto* d = new QGridLayout(dados);
    // AdicionarLinhas returns the next free row. The lambda below captures `linha` by reference
    // and advances it, so the combos and then the periods group stack under the first two fields.
    int linha = m_campos->AdicionarLinhas(d, 0, {"editInicioVendas", "editPrazoVendas"}, dados);
    const auto linhaCombo = [&](const char* rotulo, const char* nome, CCampoCombo* combo) {
        auto* r = new QLabel(Texto(rotulo), dados);
        r->setObjectName(Texto(nome));
        r->setBuddy(combo->Combo());
        d->addWidget(r, linha, 0);
        d->addWidget(combo->Combo(), linha++, 1);
    };
    linhaCombo("Distribuição das Vendas:", "rotuloDistribuicaoVendas", m_distribuicao);
    linhaCombo("Preço de venda das unidades", "rotuloPrecoVendas", m_preco);

    auto* periodos = new QGroupBox(Texto("Vendas de 2 a 4 Períodos"), dados);
    periodos->setObjectName(QStringLiteral("grupoPeriodos"));
    auto* g = new QGridLayout(periodos);
    auto* cabPrazo = new QLabel(Texto("Prazo (meses)"), periodos);
    cabPrazo->setObjectName(QStringLiteral("rotuloColunaPrazo"));
    auto* cabPerc = new QLabel(Texto("% Vendas"), periodos);
    cabPerc->setObjectName(QStringLiteral("rotuloColunaPercentual"));
    g->addWidget(cabPrazo, 0, 1);
    g->addWidget(cabPerc, 0, 2);
    for (int i = 0; i < 3; ++i) {
        g->addWidget(m_campos->NovoRotulo(kPrazos[i], periodos), i + 1, 0);
        g->addWidget(m_campos->Campo(kPrazos[i]), i + 1, 1);
        g->addWidget(m_campos->Campo(kPercentuais[i]), i + 1, 2);
    }
    auto* rotulo4 = new QLabel(Texto("4. Período de Vendas"), periodos);
    rotulo4->setObjectName(QStringLiteral("rotulo_editPrazoPeriodo4"));
    rotulo4->setBuddy(m_prazo4);
    g->addWidget(rotulo4, 4, 0);
    g->addWidget(m_prazo4, 4, 1);
    g->addWidget(m_percentual4, 4, 2);
    g->setColumnStretch(3, 1);
    d->addWidget(periodos, linha, 0, 1, 3);
    d->setColumnStretch(2, 1);
    // Kept so ExibirPeriodos can show or hide the whole group.
    m_periodos = periodos;
    layout->addWidget(dados);
    layout->addStretch(1);

    connect(m_distribuicao, &CCampoCombo::editado, this, &CWZDVendasIncorp::ExibirPeriodos);
    // The total term takes part as well, because the fourth period is the term minus the first
    // three.
    for (const char* nome : {"editPrazoVendas", "editPrazoPeriodo1", "editPrazoPeriodo2", "editPrazoPeriodo3"})
        connect(m_campos->Edit(nome), &kit::NumericEdit::valueEdited, this, &CWZDVendasIncorp::CalcularPrazoRestante);
    for (const char* nome : kPercentuais)
        connect(m_campos->Edit(nome), &kit::NumericEdit::valueEdited, this,
                &CWZDVendasIncorp::CalcularPercentualRestante);
}

// "2 a 4 períodos" is code 1; any other code outside the list is none of the two (the check before a calculation
// names it), and shows no periods.
void CWZDVendasIncorp::ExibirPeriodos() { m_periodos->setVisible(m_distribuicao->Valor() == kDistribuicaoPeriodos); }

// Works from the shown values, so the result follows edits that are not yet saved. For example, a
// term of 20 with periods of 6, 5 and 4 gives 5, while periods of 10, 8 and 6 give -4, which
// GravarElemento refuses.
int CWZDVendasIncorp::PrazoRestante() const
{
    double restante = m_campos->Inteiro("editPrazoVendas")->Mostrado();
    for (const char* nome : kPrazos) restante -= m_campos->Inteiro(nome)->Mostrado();
    return static_cast<int>(std::lround(restante));
}

// The result is in percent, as shown. Callers divide it by 100 before they hand it to the
// read-only edit or to the record, so a remainder of 10 becomes 0.10.
double CWZDVendasIncorp::PercentualRestante() const { return m_campos->PercentualRestante(kPercentuais); }

void CWZDVendasIncorp::CalcularPrazoRestante()
{
    // With the term and the periods back as stored (a refused figure gives the stored one back), so is the fourth
    // period: never one worked out of a term the file holds past its range.
    bool editado = m_campos->Inteiro("editPrazoVendas")->Editado();
    // A single edited field among the four is enough to switch to the recomputed value.
    for (const char* nome : kPrazos) editado = editado || m_campos->Inteiro(nome)->Editado();
    m_prazo4->setValue(editado ? PrazoRestante() : Registro().PrazoPeriodo4.at(std::size_t(ElementoMostrado())));
    m_prazo4Recalculado = editado;
}

void CWZDVendasIncorp::CalcularPercentualRestante()
{
    // Unlike the term, the share is flagged as recomputed whatever the fields hold.
    m_percentual4->setValue(PercentualRestante() / 100.0);
    m_percentual4Recalculado = true;
}

void CWZDVendasIncorp::CarregarDados()
{
    LigarSeletor(m_etapa, ElementosCobertos(PaginaPropriedades::Vendas, Registro().QtdEtapas), Texto(kFormatoEtapa));
    // With no stage covered, nothing is shown, and GravarElemento returns at once.
    if (HaElementos()) MostrarElemento(0);
}

void CWZDVendasIncorp::MostrarElemento(int etapa)
{
    const p_Propriedades& p = Registro();
    const auto s = static_cast<std::size_t>(etapa);
    m_campos->Carregar(p, etapa);
    m_distribuicao->Carregar(p.DistribuicaoVendas.at(s));
    m_preco->Carregar(p.PrecoVendas.at(s));
    m_prazo4->setValue(p.PrazoPeriodo4.at(s));
    m_percentual4->setValue(p.PercentualPeriodo4.at(s));
    // Both flags are cleared after loading, so the stored fourth values stand until the user edits
    // a period again.
    m_prazo4Recalculado = m_percentual4Recalculado = false;
    ExibirPeriodos();
}

bool CWZDVendasIncorp::GravarElemento(int etapa)
{
    // A page with no stage has nothing to write. It reports success so the window's save can go
    // on.
    if (!HaElementos()) return true;
    // A negative fourth period would sell a negative share (or over negative months): the periods must fit.
    if (m_distribuicao->Valor() == kDistribuicaoPeriodos) {
        // The negative case is tested first, so periods that run past the term get their own
        // message rather than a range refusal.
        if (m_prazo4Recalculado && PrazoRestante() < 0) {
            Mensagens().show(Texto(kMsgPeriodosAcimaDoPrazo), quadro::IMessageService::Icon::Warning);
            m_campos->Edit(kPrazos[0])->setFocus();
            return false;
        }
        // Worked out of a term the user left as an old file holds it (past its range), the fourth period would be a
        // figure no one typed and no page takes: refused as typing it would be.
        if (m_prazo4Recalculado) {
            // The PrazoPeriodo4 domain is cut to three integer digits and no decimals, so the
            // result can be at most 999.
            const FaixaCampo faixa =
                FaixaCampo::De(DominioNoRegistro(Registro(), &Registro().PrazoPeriodo4.at(std::size_t(etapa))), 3, 0);
            if (!faixa.Contem(PrazoRestante())) {
                Mensagens().show(faixa.Recusa(PrazoRestante(), Texto("4. Período de Vendas")),
                                 quadro::IMessageService::Icon::Warning);
                m_campos->Edit(kPrazos[0])->setFocus();
                return false;
            }
        }
        if (m_percentual4Recalculado && PercentualRestante() < 0) {
            Mensagens().show(Texto(kMsgPeriodosAcimaDe100), quadro::IMessageService::Icon::Warning);
            m_campos->Edit(kPercentuais[0])->setFocus();
            return false;
        }
    }
    p_Propriedades& p = Registro();
    // If a field is refused, the method returns before the combos and the fourth period are
    // written.
    if (!m_campos->Gravar(p, Mensagens(), etapa)) return false;
    const auto s = static_cast<std::size_t>(etapa);
    p.DistribuicaoVendas.at(s) = m_distribuicao->Valor();
    p.PrecoVendas.at(s) = m_preco->Valor();
    // Without an edit, the stored fourth values are left as the record holds them.
    if (m_prazo4Recalculado) p.PrazoPeriodo4.at(s) = PrazoRestante();
    if (m_percentual4Recalculado) p.PercentualPeriodo4.at(s) = PercentualRestante() / 100.0;
    // Marks the sales block as changed for whatever reads the record.
    p.VendasAlteradas = 1;
    return true;
}

// The window's save writes only the stage on screen.
bool CWZDVendasIncorp::GravarDados() { return GravarElemento(ElementoMostrado()); }
