/*
 * Builds the discount-rate dialog from static tables. kGrupos gives one property-grid group per
 * method, kMetodos and kCaixas give the combo items and the show boxes, and kItens binds each grid
 * row to a member of p_TaxaDesconto through CGradeRegistro. Grid edits reach the record through
 * that binding, and its gravado signal makes MostrarTaxa recompute the annual and monthly figures.
 * The combo writes Metodo and reveals the chosen group, and the boxes show or hide groups. The two
 * MTIR fields are checked on leaving against m_mtirAceito but stored only in accept, and reject
 * copies the entry snapshot back over the whole record.
 */
#include "editor/dialogos/CDlgTaxaDesconto.h"

#include "editor/dialogos/BotoesAplicarFechar.h"

#include "calculo/dialogos/CRotuloCor.h"
#include "editor/RecusaDominio.h"
#include "editor/TextosEditor.h"
#include "editor/dialogos/CGradeRegistro.h"
#include "modelo/registros/LeituraCodigos.h"
#include "modelo/registros/TaxasEquivalentes.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/LocaleNumber.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/kit/PropertyGrid.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using T = p_TaxaDesconto;
using Item = ItemRegistro<T>;

// Header text of one grid group: the short name and the longer description shown with it.
struct Grupo {
    const char* nome;
    const char* descricao;
};
// One group per method, in method order.
constexpr Grupo kGrupos[CDlgTaxaDesconto::kQtdMetodos] = {
    {"Justificada", "Taxa de Desconto Anual Justificada"},
    {"Arbitrada", "Taxa de Desconto Anual Arbitrada"},
    {"TMA", "Taxa de Desconto Anual - TMA"},
    {"CAPM", "Taxa de Desconto Anual - CAPM"},
    {"CAPM / WCC", "Taxa de Desconto Anual - CAPM / WCC"},
    {"TDAR", "Taxa de Desconto Anual - TDAR"},
    {"CAPM / TDAR", "Taxa de Desconto Anual - CAPM / TDAR"},
    {"TDI", "Taxa de Desconto Anual - TDI (Iterativa)"},
};
// Combo texts, indexed by method number: the index chosen is what goes into Metodo.
constexpr const char* kMetodos[CDlgTaxaDesconto::kQtdMetodos] = {"Justificada", "Arbitrada", "TMA",       "CAPM",
                                                                 "CAPM/WACC",   "TDAR",      "CAPM/TDAR", "TDI"};
// Texts of the show boxes, a list separate from the combo's, in the same method order.
constexpr const char* kCaixas[CDlgTaxaDesconto::kQtdMetodos] = {"Justificada", "Arbitrada", "TMA",         "CAPM",
                                                                "CAPM / WACC", "TDAR",      "CAPM / TDAR", "TDI"};

// Short names for the two number forms the table below uses most.
constexpr auto P = FormaItem::Percentual;
constexpr auto C = FormaItem::ComoEsta;

// Descriptions shared by the TDAR and CAPM / TDAR rows, whose fields mirror each other.
constexpr const char* kDescValorEconomico = "Informe o Valor Econômico para Taxa Livre de Risco";
constexpr const char* kDescDesvio = "Informe o Desvio Padrão dos Resultados da Simulação do Fluxo de Caixa";
constexpr const char* kDescQtdDesvios = "Informe a quantidade de Desvio Padrão para cálculo do Valor Econômico";
constexpr const char* kDescTaxaTdar = "Informe a taxa calculada pelo método TDAR";

// Rows are added to the grid in this order. The second field is the group index into kGrupos and
// m_grupos, so rows with 3 fall under CAPM. The row whose form is Opcao is the one CriarGrade
// gives the Informado and Calculado choices.
const Item kItens[] = {
    {0, 0, "Taxa Anual", "Informe a Taxa de Desconto Anual Justificada", P, 4, &T::TaxaJustificada, nullptr},
    {1, 1, "Taxa Anual", "Informe a Taxa de Desconto Anual Arbitrada", P, 4, &T::TaxaArbitrada, nullptr},
    {8, 2, "Taxa Remuneração", "Informe a Taxa de Remuneração Anual", P, 4, &T::TmaRemuneracao, nullptr},
    {9, 2, "Taxa Risco", "Informe a Taxa de Risco Anual", P, 4, &T::TmaRisco, nullptr},
    {10, 3, "Taxa Livre de Risco (Rf)", "Informe a Taxa Livre de Risco", P, 4, &T::CapmLivreRisco, nullptr},
    {11, 3, "Retorno de Mercado (Rm)", "Informe a Taxa de Retorno de Mercado", P, 4, &T::CapmRetornoMercado, nullptr},
    {12, 3, "Prêmio de Risco de Mercado (Rm-Rf)",
     "Informe o Prêmio de Risco de Mercado, se a opção for Informado. No caso de calculado, deixe este campo em "
     "branco.",
     P, 4, &T::CapmPremioInformado, nullptr},
    // any mode other than 0 is "Calculado", as the rate takes it
    {14, 3, "Indique o Prêmio de Mercado", "Indique o prêmio de risco de mercado (Rm - Rf)", FormaItem::Opcao, 0,
     nullptr, &T::CapmModoPremio, &ItemNaoZero},
    {15, 3, "Beta do Mercado", "Informe o Beta do Mercado", C, 2, &T::CapmBeta, nullptr},
    {16, 3, "Risco País", "Informe o Risco País", P, 2, &T::CapmRiscoPais, nullptr},
    {17, 3, "Inflação - se os indices forem nominais", "Informe a Inflação se os indices forem nominais", P, 2,
     &T::CapmInflacao, nullptr},
    {18, 4, "Custo de Capital de Terceiros", "Informe o Custo de Capital de Terceiros - Ki - real", P, 4,
     &T::WaccCustoTerceiros, nullptr},
    {19, 4, "Custo de Capital Próprio", "Informe o Custo de Capital Próprio - Ke - real", P, 4, &T::WaccCustoProprio,
     nullptr},
    {20, 4, "Participação de Capital de Terceiros", "Informe a Participação de Capital de Terceiros - Wi", P, 4,
     &T::WaccPartTerceiros, nullptr},
    {21, 4, "Participação de Capital Próprio", "Informe a Participação de Capital Próprio - We", P, 4,
     &T::WaccPartProprio, nullptr},
    {22, 4, "Alíquota IR", "Informe a Alíquota do Imposto de Renda sobre o Lucro - IR", P, 4, &T::WaccAliquotaIR,
     nullptr},
    {23, 5, "Taxa Livre de Risco", "Informe a Taxa Livre de Risco", P, 4, &T::TdarLivreRisco, nullptr},
    {24, 5, "Riscos Exógenos", "Informe Riscos Exógenos", P, 4, &T::TdarRiscosExogenos, nullptr},
    {25, 5, "Valor Econômico", kDescValorEconomico, C, 2, &T::TdarValorEconomico, nullptr},
    {26, 5, "Desvio Padrâo", kDescDesvio, C, 2, &T::TdarDesvioPadrao, nullptr},
    {27, 5, "Quantidade de Desvio Padrâo", kDescQtdDesvios, C, 4, &T::TdarQtdDesvios, nullptr},
    {28, 5, "Taxa calculada pelo TDAR", kDescTaxaTdar, P, 4, &T::TdarTaxa, nullptr},
    {31, 6, "Valor Econômico", kDescValorEconomico, C, 2, &T::CapmTdarValorEconomico, nullptr},
    {32, 6, "Desvio Padrâo", kDescDesvio, C, 2, &T::CapmTdarDesvioPadrao, nullptr},
    {33, 6, "Quantidade de Desvio Padrâo", kDescQtdDesvios, C, 4, &T::CapmTdarQtdDesvios, nullptr},
    {34, 6, "Taxa calculada pelo TDAR", kDescTaxaTdar, P, 4, &T::CapmTdarTaxa, nullptr},
    {35, 7, "Taxa Livre de Risco", "Informe a Taxa Livre de Risco", P, 4, &T::TdiLivreRisco, nullptr},
    {36, 7, "Riscos Exógenos", "Informe Riscos Exógenos", P, 4, &T::TdiRiscosExogenos, nullptr},
    {37, 7, "Taxa Calculada", "Informe a Taxa Calculada que é igual a Taxa Livre de Risco + Risco do Fluxo de Caixa", P,
     4, &T::TdiTaxaCalculada, nullptr},
};

// The rate with four decimals, in the number format of every other number of the program.
QString TextoTaxa(double percentual) { return kit::LocaleNumber().format(percentual, 4); }

// Both MTIR fields share this setup: a percent edit with 7 integer and 4 decimal digits, holding
// the record's value before any signal is connected.
kit::NumericEdit* CampoMtir(const char* nome, double valor, QWidget* pai)
{
    auto* e = new kit::NumericEdit(pai);
    e->setObjectName(QString::fromUtf8(nome));
    e->setIntegerDigits(7);
    e->setDecimals(4);
    e->setPercent(true);
    e->setValue(valor);
    return e;
}

} // namespace

// m_entrada copies the record before anything is edited, and it is what reject puts back;
// m_mtirAceito, declared after m_registro, is seeded from the same untouched record.
CDlgTaxaDesconto::CDlgTaxaDesconto(p_TaxaDesconto& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : kit::ResizableDialog(pai), m_registro(registro), m_entrada(registro), m_mensagens(mensagens),
      m_grade(new kit::PropertyGrid(this)), m_metodo(new kit::ComboBox(this)),
      m_todas(new QCheckBox(Texto("Todas"), this)), m_anual(new QLabel(this)), m_mensal(new QLabel(this))
{
    setObjectName(QStringLiteral("dlgTaxaDesconto"));
    setWindowTitle(Texto("Taxas de Desconto"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("accessories-calculator")));

    m_metodo->setObjectName(QStringLiteral("comboMetodo"));
    for (const char* m : kMetodos) m_metodo->addItem(Texto(m));
    // A method outside the list selects nothing: showing item 0 would claim a rate the calculation does not use.
    m_metodo->setCurrentIndex(m_registro.Metodo >= 0 && m_registro.Metodo < kQtdMetodos ? m_registro.Metodo : -1);

    m_anual->setObjectName(QStringLiteral("taxaAnual"));
    m_mensal->setObjectName(QStringLiteral("taxaMensal"));
    // Both rate labels are boxed, right-aligned and mouse-selectable, so a shown rate can be
    // copied but not edited.
    for (QLabel* l : {m_anual, m_mensal}) {
        l->setFrameShape(QFrame::StyledPanel);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(90);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        CRotuloCor().ConfigurarValor(l);
    }

    m_grade->setObjectName(QStringLiteral("gradeTaxas"));
    // The name column takes two thirds of the grid's width.
    m_grade->setNameColumnFraction(2.0 / 3.0);
    m_grade->setDescriptionVisible(true);
    // Needs m_grade already created; it also reads Metodo to decide which single group starts
    // visible.
    CriarGrade();

    m_reinvestimento = CampoMtir("mtirReinvestimento", m_registro.MtirReinvestimento, this);
    m_financiamento = CampoMtir("mtirFinanciamento", m_registro.MtirFinanciamento, this);
    // Each field passes itself and its member, so one handler serves both.
    for (const auto& [campo, membro] : CamposMtir())
        connect(campo, &QAbstractSpinBox::editingFinished, this, [this, campo, membro] { AoSairMtir(campo, membro); });

    // Layout: the method and its rate on top, the grid with the group boxes beside it, MTIR and buttons below.
    auto* topo = new QHBoxLayout;
    auto* rotuloMetodo = new QLabel(Texto("Taxa de Desconto a ser utilizada:"), this);
    rotuloMetodo->setBuddy(m_metodo);
    topo->addWidget(rotuloMetodo);
    topo->addWidget(m_metodo, 1);
    topo->addSpacing(12);
    topo->addWidget(m_anual);
    topo->addWidget(new QLabel(Texto("a.a"), this));
    topo->addWidget(m_mensal);
    topo->addWidget(new QLabel(Texto("a.m"), this));

    auto* exibir = new QGroupBox(Texto("Exibir "), this);
    auto* colunaExibir = new QVBoxLayout(exibir);
    for (int m = 0; m < kQtdMetodos; ++m) {
        auto* caixa = new QCheckBox(Texto(kCaixas[m]), exibir);
        caixa->setObjectName(QStringLiteral("exibirMetodo%1").arg(m));
        // Only the box of the stored method starts checked, matching the one group CriarGrade
        // leaves visible; a method outside 0 to 7 checks none and shows none.
        caixa->setChecked(m == m_registro.Metodo);
        m_exibir[static_cast<std::size_t>(m)] = caixa;
        colunaExibir->addWidget(caixa);
        // clicked fires only on user clicks. setChecked from AoEscolherMetodo or AoMarcarTodas
        // does not come through here, so those calls do not clear Todas.
        connect(caixa, &QCheckBox::clicked, this, [this, m](bool marcado) { AoMarcarExibir(m, marcado); });
    }
    m_todas->setObjectName(QStringLiteral("exibirTodas"));
    // m_todas was created with the dialog as parent; it moves into the group box that lays it out.
    m_todas->setParent(exibir);
    colunaExibir->addWidget(m_todas);
    colunaExibir->addStretch(1);
    connect(m_todas, &QCheckBox::clicked, this, &CDlgTaxaDesconto::AoMarcarTodas);

    auto* mtir = new QGroupBox(Texto("MTIR (a.a.)"), this);
    auto* gradeMtir = new QGridLayout(mtir);
    gradeMtir->addWidget(new QLabel(Texto("Reinvestimento"), mtir), 0, 0);
    gradeMtir->addWidget(m_reinvestimento, 0, 1);
    gradeMtir->addWidget(new QLabel(Texto("%"), mtir), 0, 2);
    gradeMtir->addWidget(new QLabel(Texto("Financiamento"), mtir), 1, 0);
    gradeMtir->addWidget(m_financiamento, 1, 1);
    gradeMtir->addWidget(new QLabel(Texto("%"), mtir), 1, 2);

    // The buttons call this class's own accept and reject, which hold the MTIR check and the
    // record restore.
    QDialogButtonBox* botoes = BotoesAplicarFechar(this);

    auto* meio = new QHBoxLayout;
    meio->addWidget(m_grade, 1);
    auto* lado = new QVBoxLayout;
    lado->addWidget(exibir, 1);
    lado->addWidget(mtir);
    meio->addLayout(lado);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(meio, 1);
    layout->addWidget(botoes);
    resize(820, 540);

    // activated fires only on a user's choice; the earlier setCurrentIndex wrote nothing to
    // Metodo.
    connect(m_metodo, &QComboBox::activated, this, &CDlgTaxaDesconto::AoEscolherMetodo);
    MostrarTaxa();
}

CDlgTaxaDesconto::~CDlgTaxaDesconto() = default;

void CDlgTaxaDesconto::CriarGrade()
{
    // The binding is a child of the dialog, and every row added through it is tied to m_registro.
    m_ligacao = new CGradeRegistro(m_grade, m_mensagens, this);
    for (int m = 0; m < kQtdMetodos; ++m)
        m_grupos[static_cast<std::size_t>(m)] = m_grade->addGroup(Texto(kGrupos[m].nome), Texto(kGrupos[m].descricao));
    const QStringList premio{Texto("Informado"), Texto("Calculado")};
    for (const Item& item : kItens)
        m_ligacao->Adicionar(item, m_registro, m_grupos[static_cast<std::size_t>(item.grupo)],
                             item.forma == FormaItem::Opcao ? premio : QStringList{});
    for (int m = 0; m < kQtdMetodos; ++m)
        m_grade->setGroupVisible(m_grupos[static_cast<std::size_t>(m)], m == m_registro.Metodo);
    // After each write into the record, the shown rates are recomputed from it.
    connect(m_ligacao, &CGradeRegistro::gravado, this, &CDlgTaxaDesconto::MostrarTaxa);
}

void CDlgTaxaDesconto::MostrarTaxa()
{
    // For CAPM this also records Rm - Rf in the record, as the calculation does.
    const double r = m_registro.TaxaUtilizada();
    // TaxaUtilizada gives a fraction; times 100 it is shown as a percent with four decimals, so
    // 0.156 becomes 15.6000 in the locale's separator.
    m_anual->setText(TextoTaxa(100.0 * r));
    m_mensal->setText(TextoTaxa(100.0 * TaxaMensalDeAnual(r)));
}

QString CDlgTaxaDesconto::TextoAnual() const { return m_anual->text(); }
QString CDlgTaxaDesconto::TextoMensal() const { return m_mensal->text(); }

bool CDlgTaxaDesconto::GrupoVisivel(int metodo) const
{
    // at rejects a method outside 0 to 7 with std::out_of_range instead of reading past the array.
    return m_grade->isGroupVisible(m_grupos.at(static_cast<std::size_t>(metodo)));
}

void CDlgTaxaDesconto::AoEscolherMetodo(int indice)
{
    // Any index outside the methods, such as -1, changes nothing.
    if (indice < 0 || indice >= kQtdMetodos) return;
    m_registro.Metodo = indice;
    // Choosing a method shows and checks its group but hides none of the others already shown.
    Exibir(indice)->setChecked(true);
    m_grade->setGroupVisible(m_grupos[static_cast<std::size_t>(indice)], true);
    m_grade->scrollToGroup(m_grupos[static_cast<std::size_t>(indice)]);
    MostrarTaxa();
}

void CDlgTaxaDesconto::AoMarcarExibir(int metodo, bool marcado)
{
    // Hiding or showing one group by hand no longer matches Todas, so it is cleared either way.
    m_todas->setChecked(false);
    const int grupo = m_grupos[static_cast<std::size_t>(metodo)];
    m_grade->setGroupVisible(grupo, marcado);
    // Scrolls only on showing, so hiding a group leaves the view where it is.
    if (marcado) m_grade->scrollToGroup(grupo);
}

void CDlgTaxaDesconto::AoMarcarTodas(bool marcado)
{
    // Clearing "Todas" hides nothing: the boxes keep saying what is shown.
    if (!marcado) return;
    for (int m = 0; m < kQtdMetodos; ++m) {
        // setChecked here does not emit clicked, so AoMarcarExibir does not run and Todas stays
        // checked.
        Exibir(m)->setChecked(true);
        m_grade->setGroupVisible(m_grupos[static_cast<std::size_t>(m)], true);
    }
}

std::array<std::pair<kit::NumericEdit*, double p_TaxaDesconto::*>, 2> CDlgTaxaDesconto::CamposMtir() const
{
    // Order matters: index 0 is Reinvestimento and 1 is Financiamento, matching m_mtirAceito and
    // the entry AoSairMtir picks by pointer.
    return {{{m_reinvestimento, &T::MtirReinvestimento}, {m_financiamento, &T::MtirFinanciamento}}};
}

bool CDlgTaxaDesconto::AceitarMtir(kit::NumericEdit* campo, double p_TaxaDesconto::*membro)
{
    // The field's descriptor supplies the label named in the refusal and the domain the value is
    // checked against.
    const CampoRegistro<T>* c = CampoDoMembro(membro);
    return AceitarNoDominio(campo->value(), QString::fromUtf8(c->rotulo), *c->dominio, m_mensagens);
}

void CDlgTaxaDesconto::AoSairMtir(kit::NumericEdit* campo, double p_TaxaDesconto::*membro)
{
    // Refused where typed, as every field of the grid is; the record takes the rates only with "Aplicar". Leaving a
    // field unchanged says nothing, even when it holds what an old file stored.
    double& aceito = campo == m_reinvestimento ? m_mtirAceito[0] : m_mtirAceito[1];
    // Example: with 12 accepted, leaving the field still showing 12 says nothing, while typing a
    // refused number and leaving puts 12 back and returns focus to the field.
    if (campo->value() == aceito) return;
    if (!AceitarMtir(campo, membro)) {
        campo->setValue(aceito);
        campo->setFocus();
        return;
    }
    // Only the baseline moves; the record keeps its old rate until accept.
    aceito = campo->value();
}

void CDlgTaxaDesconto::accept()
{
    // Both are checked before either is stored: a refusal leaves the record as it was.
    for (const auto& [campo, membro] : CamposMtir()) {
        if (!AceitarMtir(campo, membro)) {
            // The refused field shows again what the record holds, which can differ from the last
            // value accepted on leaving the field.
            campo->setValue(m_registro.*membro);
            campo->setFocus();
            return;
        }
    }
    // Reached only when both passed, so the two rates are stored together.
    for (const auto& [campo, membro] : CamposMtir()) m_registro.*membro = campo->value();
    kit::ResizableDialog::accept();
}

void CDlgTaxaDesconto::reject()
{
    // The whole record is copied back: grid edits, Metodo, MTIR and whatever TaxaUtilizada
    // recorded while the dialog was open.
    m_registro = m_entrada;
    kit::ResizableDialog::reject();
}
