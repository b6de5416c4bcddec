/*
 * Builds the tax dialog: a regime combo box, a property grid filled from the static item table
 * through a CGradeRegistro, and a side column of check boxes that show or hide the five top-level
 * grid groups. Each table row names a member of p_Impostos and a group column. CriarGrade turns
 * the group columns into grid handles: 0–4 are the main groups, and 5–8 are the property-tax
 * sub-groups nested under group 3. Edits go straight into the caller's record through the binding
 * and the combo handler. The constructor keeps a copy of the record as it came in, and reject
 * writes that copy back before closing.
 */
#include "editor/dialogos/CDlgTributos.h"

#include "editor/dialogos/BotoesAplicarFechar.h"

#include "editor/dialogos/CGradeRegistro.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/PropertyGrid.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using T = p_Impostos;
using Item = ItemRegistro<T>;

// The position of each string is the code stored in the record's Regime, and the combo rows are
// added in this order, so reordering the array changes what every saved code means.
constexpr const char* kRegimes[CDlgTributos::kQtdRegimes] = {"Menor Imposto: IRPJ, CSLL, PIS e COFINS", "SPE",
                                                             "Lucro Presumido", "Lucro Real"};
// nome and descricao title a grid group; caixa is the caption of the matching check box in the
// side column.
struct Grupo {
    const char* nome;
    const char* descricao;
    const char* caixa;
};
// The array index is both the group column used by kItens (0–4) and the check box index; entry 3
// is the parent of the four property-tax sub-groups.
constexpr Grupo kGrupos[CDlgTributos::kQtdGrupos] = {
    {"SPE", "Sociedade propósito específico (SPE)", "SPE"},
    {"Sobre o Faturamento", "Alíquotas incidentes sobre o Faturamento", "Sobre faturamento bruto"},
    {"Sobre o Lucro Tributavel", "Alíquotas incidentes sobre o Lucro Tributável", "Sobre Lucro Tributável"},
    {"Sobre Propriedades de Bens", "Alíquotas e Taxas sobre Propriedades de Bens", "Sobre Propriedades de Bens"},
    {"Sobre o Custo de Obras", "Aliquotas incidentes sobre o Custo de Obras", "Sobre os custos de obra"},
};
// Sub-groups of the property taxes, after the five groups in the numbering of the items' group column.
constexpr const char* kSubGrupos[4] = {"IPTU", "ITBI", "Foro", "Laudêmio"};
// Continues the group numbering after the five main groups, so one array of handles in CriarGrade
// serves both kinds; GIptu + s is the column of kSubGrupos[s], e.g. s = 2 gives 7, GForo.
enum {
    GIptu = 5,
    GItbi,
    GForo,
    GLaudemio
};

// Short aliases keep each row of kItens compact.
constexpr auto P = FormaItem::Percentual;
constexpr auto C = FormaItem::ComoEsta;
constexpr auto I = FormaItem::Inteiro;
constexpr auto O = FormaItem::Opcao;

// Descriptions shared by several rows.
constexpr const char* kDescCofins = "Informe sobre COFINS - Contribuição para o Financiamento da Seguridade Social";
constexpr const char* kDescPis = "Informe sobre PIS - Programa de Integracao Social";
constexpr const char* kDescCsll = "Informe sobre CSLL - Contribuicao Social sobre o Lucro Liquido";
constexpr const char* kDescForma = "Indique a forma de pagamento";

const Item kItens[] = {
    {13, 0, "IRPJ", "Informe o IRPJ para SPE", P, 2, &T::RetIrpj, nullptr},
    {14, 0, "CSLL", "Informe sobre CSLL - Contribuicao Social sobre o Lucro Líquido", P, 2, &T::RetCsll, nullptr},
    {15, 0, "PIS", kDescPis, P, 2, &T::RetPis, nullptr},
    {16, 0, "COFINS", kDescCofins, P, 2, &T::RetCofins, nullptr},
    {0, 1, "COFINS", kDescCofins, P, 2, &T::Cofins, nullptr},
    {2, 1, "PIS", kDescPis, P, 2, &T::Pis, nullptr},
    {6, 2, "IR - Lucro Real", "Informe o Imposto Renda", P, 2, &T::IrLucroReal, nullptr},
    {7, 2, "IR Adicional", "Informe o adicional sobre o IR", P, 2, &T::IrAdicional, nullptr},
    {8, 2, "CSLL - Lucro Real", kDescCsll, P, 2, &T::CsllLucroReal, nullptr},
    {9, 2, "Adicional IR - Limites", "Informe o Limite para Adicional sobre o IR", C, 2, &T::LimiteAdicionalIr,
     nullptr},
    {10, 2, "Prejuizos a Compensar", "Prejuízos de anos anteriores a compensar(p / Lucro anual < 0)", P, 2,
     &T::PrejuizosCompensar, nullptr},
    {11, 2, "Indice de correção (a.a)", "Índice de correção para compensação de recolhimento a maior - Selic", P, 2,
     &T::IndiceCorrecao, nullptr},
    {12, 2, "Lucro Real Obrigatório", "Indique a receita mês obrigatória para cálculo do IR", C, 2,
     &T::ReceitaLucroRealObrigatorio, nullptr},
    {4, 2, "IR - Lucro Pressumido", "Informe o Imposto Renda", P, 2, &T::IrLucroPresumido, nullptr},
    {5, 2, "CSLL - Lucro Pressumido", kDescCsll, P, 2, &T::CsllLucroPresumido, nullptr},
    {17, GIptu, "IPTU Anual - Referencia", kDescForma, O, 0, nullptr, &T::ModoIptu},
    {18, GIptu, "IPTU - Valor anual ($)", "Informe o valor anual do IPTU", C, 2, &T::ValorIptu, nullptr},
    {20, GIptu, "IPTU - % do Valor",
     "Informe o percentual do valor venal ou de mercado para o cálculo do valor anual do IPTU", P, 4, &T::PercIptu,
     nullptr},
    {22, GIptu, "Mes inicio do pagamento do IPTU", "Informe o mes de inicio do pagamento do IPTU", I, 0, nullptr,
     &T::InicioIptu},
    {23, GIptu, "Numero de parcelas do IPTU", "Informe a quantidade de parcelas do IPTU", I, 0, nullptr,
     &T::ParcelasIptu},
    {24, GIptu, "IPTU anual das Unidades nao vendidas", "Informe o percentual relativo a unidades nao vendidas", P, 2,
     &T::PercIptuNaoVendidas, nullptr},
    {25, GItbi, "ITBI/ITIV Anual - Referencia", kDescForma, O, 0, nullptr, &T::ModoItbi},
    {26, GItbi, "ITBI/ITIV - Valor anual ($)", "Informe o valor anual do ITBI/ITIV", C, 2, &T::ValorItbi, nullptr},
    {27, GItbi, "ITBI/ITIV - % do Valor",
     "Informe o percentual do valor venal ou de mercado para o cálculo do valor anual do ITBI/ITIV", P, 4, &T::PercItbi,
     nullptr},
    {29, GForo, "Foro Anual - Referencia", kDescForma, O, 0, nullptr, &T::ModoForo},
    {30, GForo, "Foro - Valor anual ($)", "Informe o valor anual do Foro", C, 2, &T::ValorForo, nullptr},
    {31, GForo, "Foro - % do Valor",
     "Informe o percentual do valor venal ou de mercado para o cálculo do valor anual do Foro", P, 4, &T::PercForo,
     nullptr},
    {33, GForo, "Mes inicio do pagamento do Foro", "", I, 0, nullptr, &T::InicioForo},
    {34, GForo, "Numero de parcelas do Foro", "", I, 0, nullptr, &T::ParcelasForo},
    {35, GLaudemio, "Laudemio Anual - Referencia", kDescForma, O, 0, nullptr, &T::ModoLaudemio},
    {36, GLaudemio, "Laudemio - Valor anual ($)", "Informe o valor anual do Laudemio", C, 2, &T::ValorLaudemio,
     nullptr},
    {37, GLaudemio, "Laudemio - % do Valor",
     "Informe o percentual do valor venal ou de mercado para o cálculo do Laudemio", P, 4, &T::PercLaudemio, nullptr},
    {43, 4, "ISSQN", kDescForma, O, 0, nullptr, &T::FormaIssqn},
    {44, 4, "Aliquotas do ISSQN", "Informe a aliquota a ser utilizada", P, 2, &T::AliquotaIssqn, nullptr},
    {45, 4, "% de Mao-de-obra no orcamento das Obras", "Informe o percentual de mao de obra no orcamento de obras", P,
     4, &T::PercMaoObra, nullptr},
};

} // namespace

// m_entrada is copied from the record here, before any widget can write to it, so reject can
// restore the values the dialog opened with.
CDlgTributos::CDlgTributos(p_Impostos& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : kit::ResizableDialog(pai), m_registro(registro), m_entrada(registro), m_mensagens(mensagens),
      m_grade(new kit::PropertyGrid(this)), m_regime(new kit::ComboBox(this))
{
    // Fixed object names let each widget be found with findChild.
    setObjectName(QStringLiteral("dlgTributos"));
    setWindowTitle(Texto("Tributos - Aliquotas"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("accessories-calculator")));

    m_regime->setObjectName(QStringLiteral("comboRegime"));
    // Rows are added in kRegimes order, so the row index equals the stored regime code.
    for (const char* r : kRegimes) m_regime->addItem(Texto(r));
    // A regime outside the list selects nothing (the record keeps it until the user picks one).
    m_regime->setCurrentIndex(m_registro.Regime >= 0 && m_registro.Regime < kQtdRegimes ? m_registro.Regime : -1);
    // activated is emitted only for a user's choice, not for setCurrentIndex, so the initial
    // selection above never writes the record; the range check keeps an unselected (−1) index out
    // of it.
    connect(m_regime, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < kQtdRegimes) m_registro.Regime = i;
    });

    m_grade->setObjectName(QStringLiteral("gradeTributos"));
    // The name column takes three fifths of the grid width.
    m_grade->setNameColumnFraction(3.0 / 5.0);
    m_grade->setDescriptionVisible(true);
    // CriarGrade fills m_grupos, which the check box handlers below read each time a box is
    // clicked.
    CriarGrade();

    auto* incidencias = new QGroupBox(Texto("Incidencias dos tributos "), this);
    auto* colunaCaixas = new QVBoxLayout(incidencias);
    // Box g controls grid group m_grupos[g] and starts checked.
    for (int g = 0; g < kQtdGrupos; ++g) {
        auto* caixa = new QCheckBox(Texto(kGrupos[g].caixa), incidencias);
        // The names run from exibirGrupo0 to exibirGrupo4.
        caixa->setObjectName(QStringLiteral("exibirGrupo%1").arg(g));
        caixa->setChecked(true);
        m_exibir[static_cast<std::size_t>(g)] = caixa;
        colunaCaixas->addWidget(caixa);
        // clicked is not emitted by setChecked, so only a click hides or shows a group; showing
        // one also scrolls the grid to it. Hiding group 3 is the only way its four sub-groups go
        // too.
        connect(caixa, &QCheckBox::clicked, this, [this, g](bool marcado) {
            const int grupo = m_grupos[static_cast<std::size_t>(g)];
            m_grade->setGroupVisible(grupo, marcado);
            if (marcado) m_grade->scrollToGroup(grupo);
        });
    }
    // The stretch keeps the boxes packed at the top of the column.
    colunaCaixas->addStretch(1);

    QDialogButtonBox* botoes = BotoesAplicarFechar(this);

    auto* topo = new QHBoxLayout;
    auto* rotuloRegime = new QLabel(Texto("Regime de tributação:"), this);
    rotuloRegime->setBuddy(m_regime);
    topo->addWidget(rotuloRegime);
    topo->addWidget(m_regime, 1);
    auto* meio = new QHBoxLayout;
    // The grid takes all spare width; the check box column keeps its natural width.
    meio->addWidget(m_grade, 1);
    meio->addWidget(incidencias);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    // The middle row takes the vertical stretch, so the regime row and the buttons stay at their
    // natural height.
    layout->addLayout(meio, 1);
    layout->addWidget(botoes);
    resize(760, 560);
}

CDlgTributos::~CDlgTributos() = default;

// The binding must exist and every group handle must be known before any item is added, which
// fixes the order of the steps below.
void CDlgTributos::CriarGrade()
{
    // The binding is a QObject child of the dialog, so Qt deletes it with the dialog.
    m_ligacao = new CGradeRegistro(m_grade, m_mensagens, this);
    // Maps a row's group column to a grid handle: indices 0–4 hold the main groups and 5–8 the
    // sub-groups, nine entries in all.
    std::array<int, kQtdGrupos + 4> grupos{};
    // Each main group's handle goes both into the local map and into m_grupos, which the check
    // boxes and GrupoVisivel use.
    for (int g = 0; g < kQtdGrupos; ++g)
        grupos[static_cast<std::size_t>(g)] = m_grupos[static_cast<std::size_t>(g)] =
            m_grade->addGroup(Texto(kGrupos[g].nome), Texto(kGrupos[g].descricao));
    // Sub-groups are created under m_grupos[3], the property-tax group, and are kept in
    // m_subGrupos for SubGrupo.
    for (int s = 0; s < 4; ++s)
        grupos[static_cast<std::size_t>(GIptu + s)] = m_subGrupos[static_cast<std::size_t>(s)] =
            m_grade->addGroup(Texto(kSubGrupos[s]), {}, m_grupos[3]);
    // The list position is the stored code: 0 for currency, 1 for a percentage of the declared
    // value, 2 for a percentage of market value.
    const QStringList modos{Texto("Em moeda ($)"), Texto("Em % do Valor Venal declarado"),
                            Texto("Em % do Valor de Mercado")};
    const QStringList issqn{Texto("No orcamento das obras"), Texto("Fora do orcamento das obras")};
    for (const Item& item : kItens) {
        QStringList opcoes;
        // Only the option row numbered 43, the ISSQN one, gets the two-entry list; every other
        // option row gets modos, and non-option rows get an empty list.
        if (item.forma == FormaItem::Opcao) opcoes = item.numero == 43 ? issqn : modos;
        // item.grupo must lie in 0–8 to index the handle map.
        m_ligacao->Adicionar(item, m_registro, grupos[static_cast<std::size_t>(item.grupo)], opcoes);
    }
}

// grupo is a check box index (0–4); at throws std::out_of_range for anything else.
bool CDlgTributos::GrupoVisivel(int grupo) const
{
    return m_grade->isGroupVisible(m_grupos.at(static_cast<std::size_t>(grupo)));
}

void CDlgTributos::reject()
{
    // Copies back every field, Regime included, undoing all edits the binding and the combo wrote
    // directly into the record.
    m_registro = m_entrada;
    kit::ResizableDialog::reject();
}
