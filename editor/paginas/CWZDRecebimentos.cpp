/*
 * Edits, for one stage at a time, how sales are received. A grid holds twelve payment conditions,
 * each with its share of the sale, its counts or months and whether interest applies. A property
 * grid holds the appreciation, correction, interest, securitization and amortization settings. The
 * two grids follow different rules: AoMudarPropriedade checks a property change and writes it into
 * the record's stage at once. Grid cells are checked as typed, remembered in m_aceitos and
 * m_editadas, and written only by GravarElemento. MostrarElemento loads a stage and clears every
 * edit flag, so a save writes only what was edited since then.
 */
#include "editor/paginas/CWZDRecebimentos.h"

#include "editor/RecusaDominio.h"
#include "editor/TextosEditor.h"
#include "editor/TextosOpcoes.h"
#include "editor/paginas/CCampoInteiro.h"
#include "editor/paginas/CCampoTaxa.h"
#include "editor/paginas/FaixaCampo.h"
#include "modelo/registros/LeituraCodigos.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/NumericGrid.h"
#include "plataforma/kit/PropertyGrid.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Row names, one per condition. A row's index is the key CelulaAberta and CampoDaCelula use, so
// reordering these names changes which field each row edits.
constexpr const char* kCondicoesNomes[CWZDRecebimentos::kCondicoes] = {
    "A Vista", "30 dias", "60 dias",       "90 dias", "Mensais", "Semestrais",
    "Anuais",  "Repasse", "Financiamento", "Extra 1", "Extra 2", "Extra 3",
};

// Column captions in the order of the Coluna enum; also used to name cells in refusal messages.
constexpr const char* kTitulosColunas[] = {
    "Condições", "%", "Parcelas", "Mês Início", "Repasse Pag. e Repasse", "Recebimento Repasse", "Juros/Correção",
};

// Column indices as laid out by setColumns in the constructor. ColParcelas to ColRecebimento are
// the count columns, looped over as one range.
enum Coluna {
    ColNome = 0,
    ColPercentual,
    ColParcelas,
    ColMesInicio,
    ColRepasse,
    ColRecebimento,
    ColJuros
};

// Property ids: the data numbers of the grid.
enum Prop {
    PUsarValorizacao = 0,
    PTaxaValorizacao,
    PCarencia,
    PCorrecaoAte,
    PIndiceAte,
    PFonteAte,
    PCorrecaoApos,
    PIndiceApos,
    PFonteApos,
    PJurosAte,
    PJurosApos,
    PSecuritizacao,
    PPercSecuritizado,
    PTaxaSecuritizacao,
    PInicioSecuritizacao,
    PPrazoSecuritizacao,
    PAmortMensais,
    PAmortFinanciamento,
};

// The whole-number properties (months), checked as every whole number the editor takes: a value outside the range
// is refused with the range message and the stored month shown again, never wrapped into the record's int.
struct PropriedadeInteira {
    int id;
    const char* rotulo;
    // Points to the record's per-stage vector; the element at the shown stage is the one checked
    // and written.
    std::vector<int> p_Propriedades::*campo;
};
constexpr PropriedadeInteira kInteiras[] = {
    {PCarencia, "Prazo de carência", &p_Propriedades::CarenciaJuros},
    {PInicioSecuritizacao, "Mês Início", &p_Propriedades::InicioSecuritizacao},
    {PPrazoSecuritizacao, "Prazo em meses", &p_Propriedades::PrazoSecuritizacao},
};

// Finds a whole-number property by id. Any other id gets nullptr, which sends AoMudarPropriedade
// on to the rate and choice handling.
const PropriedadeInteira* Inteira(int id)
{
    for (const PropriedadeInteira& c : kInteiras)
        if (c.id == id) return &c;
    return nullptr;
}

// Order of the index sources offered in both source combos. The combo index is what the record
// stores, and it is read back through IndicePrecoLido.
const QStringList& Indices()
{
    static const QStringList l{Texto("Não Informado"), Texto("INCC"), Texto("IPCA"), Texto("IGPM"),
                               Texto("IPC"),           Texto("CUB"),  Texto("Outro")};
    return l;
}

// Amortization systems in combo order; the record stores the position in this list.
const QStringList& Amortizacoes()
{
    static const QStringList l{Texto("Price"), Texto("SAC"), Texto("Gradiente")};
    return l;
}

// Caption for a numeric property in refusal messages. Any id not listed, PJurosApos among them,
// gets the after-keys interest caption.
QString RotuloNumero(int prop)
{
    switch (prop) {
    case PTaxaValorizacao: return Texto("Taxa de Valorização (%a.a)");
    case PCorrecaoAte: return Texto("Correção Monetária até as Chaves");
    case PCorrecaoApos: return Texto("Correção Monetária após as Chaves");
    case PJurosAte: return Texto("Juros real até as chaves");
    case PPercSecuritizado: return Texto("% de Securitização");
    case PTaxaSecuritizacao: return Texto("Taxa de Desconto");
    default: return Texto("Juros real após as chaves");
    }
}

// What a property takes: its record field's domain, as the grid shows it (rates and shares × 100); the grid puts
// no limit of digits of its own.
FaixaCampo FaixaDe(const p_Propriedades& p, const void* campo, int decimais)
{
    return FaixaCampo::De(DominioNoRegistro(p, campo), 10, decimais);
}

// Converts a monthly rate to its annual equivalent through CCampoTaxa; Mensal below goes the other
// way.
double Anual(double mensal)
{
    return CCampoTaxa::Converter(mensal, CCampoTaxa::Periodo::Mensal, CCampoTaxa::Periodo::Anual);
}
double Mensal(double anual)
{
    return CCampoTaxa::Converter(anual, CCampoTaxa::Periodo::Anual, CCampoTaxa::Periodo::Mensal);
}

} // namespace

bool CWZDRecebimentos::SomaFechaEm100(double soma) { return std::abs(soma - 100.0) < 0.00005; }

CWZDRecebimentos::CWZDRecebimentos(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : CPaginaEditor(registro, mensagens, pai)
{
    m_etapa = new kit::ComboBox(this);
    m_etapa->setObjectName(QStringLiteral("comboEtapa"));
    m_conformeCronograma = new QRadioButton(Texto("Conforme Cronograma"), this);
    m_conformeCronograma->setObjectName(QStringLiteral("radioConformeCronograma"));
    m_parcelado = new QRadioButton(Texto("Parcelado "), this);
    m_parcelado->setObjectName(QStringLiteral("radioParcelado"));
    // The group makes the two modes exclusive; the choice is stored as ModoRecebimento, 1 for
    // Parcelado.
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(m_conformeCronograma);
    grupo->addButton(m_parcelado);

    m_grade = new kit::NumericGrid(this);
    m_grade->setObjectName(QStringLiteral("gradeCondicoes"));
    using Col = kit::NumericGrid::Column;
    // The share has four decimals and counts and months are whole numbers. The interest choice
    // lists Sim first, so choice 0 means interest applies.
    m_grade->setColumns({Col::text(Texto(kTitulosColunas[ColNome]), 280),
                         Col::number(Texto(kTitulosColunas[ColPercentual]), 140, 4),
                         Col::number(Texto(kTitulosColunas[ColParcelas]), 140, 0),
                         Col::number(Texto(kTitulosColunas[ColMesInicio]), 140, 0),
                         Col::number(Texto(kTitulosColunas[ColRepasse]), 140, 0),
                         Col::number(Texto(kTitulosColunas[ColRecebimento]), 140, 0),
                         Col::choice(Texto(kTitulosColunas[ColJuros]), 140, {TextoSim(), TextoNao()})});
    m_grade->setRows(kCondicoes);
    for (int r = 0; r < kCondicoes; ++r) {
        m_grade->setText(r, ColNome, Texto(kCondicoesNomes[r]));
        // Only count cells that edit a field are shown; the share and interest columns stay
        // visible on every row.
        for (int c = ColParcelas; c <= ColRecebimento; ++c) m_grade->setCellHidden(r, c, !CelulaAberta(r, c));
    }
    m_propriedades = new kit::PropertyGrid(this);
    m_propriedades->setObjectName(QStringLiteral("gradePropriedades"));

    auto* layout = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    auto* rotuloEtapa = new QLabel(Texto("Selecione a etapa para configurar:"), this);
    rotuloEtapa->setBuddy(m_etapa);
    topo->addWidget(rotuloEtapa, 0, 0);
    topo->addWidget(m_etapa, 0, 1);
    topo->addWidget(new QLabel(Texto("Selecione o Recebimento:"), this), 1, 0);
    auto* radios = new QHBoxLayout;
    radios->addWidget(m_conformeCronograma);
    radios->addWidget(m_parcelado);
    radios->addStretch(1);
    topo->addLayout(radios, 1, 1);
    topo->setColumnStretch(2, 1);
    layout->addLayout(topo);
    layout->addWidget(m_grade, 3);
    layout->addWidget(m_propriedades, 4);
    // Every row and the header, whose long captions take two lines.
    const QHeaderView* cabecalho = m_grade->horizontalHeader();
    m_grade->setMinimumHeight(m_grade->verticalHeader()->defaultSectionSize() * kCondicoes +
                              std::max(cabecalho->minimumHeight(), cabecalho->sizeHint().height()) + 8);
    m_propriedades->setMinimumHeight(320);

    connect(m_grade, &kit::NumericGrid::valueEdited, this, [this](int linha, int coluna) {
        const auto l = static_cast<std::size_t>(linha), c = static_cast<std::size_t>(coluna);
        const double valor = m_grade->number(linha, coluna);
        // The interest column is a choice and needs no range; any other value is checked against
        // the range for the stage being shown. An accepted value becomes the one a later refusal
        // restores, and its cell is marked edited for the save.
        if (coluna == ColJuros || FaixaDaCelula(linha, coluna, std::size_t(ElementoMostrado())).Contem(valor)) {
            m_editadas[l][c] = true;
            m_aceitos[l][c] = valor;
            return;
        }
        // A refused number left in the cell would look stored until the save refused it again: the cell shows
        // what it held before, as every other field of the editor does.
        m_grade->setNumber(linha, coluna, m_aceitos[l][c]);
        Mensagens().show(MensagemRecusa(linha, coluna, valor, std::size_t(ElementoMostrado())),
                         quadro::IMessageService::Icon::Warning);
    });
    // Raised for text that is not a number. This handler only shows a message naming what was
    // typed, the column and the condition.
    connect(m_grade, &kit::NumericGrid::entryRefused, this, [this](int linha, int coluna, const QString& digitado) {
        Mensagens().show(
            Texto(kMsgNaoENumeroCondicao).arg(digitado, Texto(kTitulosColunas[coluna]), Texto(kCondicoesNomes[linha])),
            quadro::IMessageService::Icon::Warning);
    });
    connect(m_propriedades, &kit::PropertyGrid::propertyChanged, this, &CWZDRecebimentos::AoMudarPropriedade);
    // A click, unlike the setChecked in MostrarElemento, marks the mode as chosen so
    // GravarElemento writes it; both grids are enabled or disabled at once.
    connect(m_conformeCronograma, &QRadioButton::clicked, this, [this] {
        m_modoEscolhido = true;
        AplicarModo();
    });
    connect(m_parcelado, &QRadioButton::clicked, this, [this] {
        m_modoEscolhido = true;
        AplicarModo();
    });
}

FaixaCampo CWZDRecebimentos::FaixaDaCelula(int linha, int coluna, std::size_t etapa) const
{
    // The cell's field in the development data's cell map gives its domain: the share of the sale under the
    // condition, or the count or month the row edits in that column.
    const p_Propriedades& p = Registro();
    const int decimais = m_grade->columns()[std::size_t(coluna)].decimals;
    // The share's element is taken with at(), so the stage must exist in the share vector.
    if (coluna == ColPercentual) return FaixaDe(p, &p.PercentualCondicao[std::size_t(linha)].at(etapa), decimais);
    const int* campo = CampoDaCelula(linha, coluna, etapa);
    // A count cell with no field, or a stage beyond its vector, takes the general domain
    // kDominioPrazoCondicao.
    return FaixaCampo::De(campo ? DominioNoRegistro(p, campo) : kDominioPrazoCondicao, 10, decimais);
}

QString CWZDRecebimentos::MensagemRecusa(int linha, int coluna, double valor, std::size_t etapa) const
{
    // The cell named as the cell map names its field: "Mensais (Parcelas)".
    const FaixaCampo faixa = FaixaDaCelula(linha, coluna, etapa);
    const QString campo =
        Texto(kCondicoesNomes[linha]) + QStringLiteral(" (") + Texto(kTitulosColunas[coluna]) + QLatin1Char(')');
    // The share's own words already give its range; the count's do not.
    if (coluna == ColPercentual)
        return Texto(kMsgPercentualCondicao) + QLatin1Char('\n') +
               MensagemForaDoDominio(valor / faixa.dominio.escala, campo, faixa.dominio, FaixaNaRecusa::JaDita);
    // Both messages divide the shown figure by the domain's scale to give it in the record's unit.
    // With a scale of 100, a share shown as 120 is reported as 1.2.
    return Texto(kMsgPrazoInconsistente) + QLatin1Char('\n') +
           MensagemForaDoDominio(valor / faixa.dominio.escala, campo, faixa.dominio);
}

// Says which count cells a row opens. It must stay in step with CampoDaCelula, which maps exactly
// these cells to fields.
bool CWZDRecebimentos::CelulaAberta(int linha, int coluna)
{
    switch (coluna) {
    case ColParcelas: return linha == 4 || linha == 5 || linha == 6 || linha == 8;
    case ColMesInicio: return linha >= 9 && linha <= 11;
    case ColRepasse: return linha == 0 || linha == 7;
    case ColRecebimento: return linha == 7;
    default: return false;
    }
}

// Returns a pointer into the record's vector for stage s. It returns nullptr when the cell edits
// no field or the vector has no element s, and callers skip the cell on nullptr.
int* CWZDRecebimentos::CampoDaCelula(int linha, int coluna, std::size_t s) const
{
    p_Propriedades& p = Registro();
    const auto el = [s](std::vector<int>& v) { return s < v.size() ? &v[s] : nullptr; };
    // Which field (if any) each row edits in the count columns.
    switch (coluna) {
    case ColParcelas:
        switch (linha) {
        case 4: return el(p.ParcelasMensais);
        case 5: return el(p.ParcelasSemestrais);
        case 6: return el(p.ParcelasAnuais);
        case 8: return el(p.ParcelasFinanciamento);
        default: return nullptr;
        }
    case ColMesInicio:
        switch (linha) {
        case 9: return el(p.MesExtra1);
        case 10: return el(p.MesExtra2);
        case 11: return el(p.MesExtra3);
        default: return nullptr;
        }
    case ColRepasse: return linha == 0 ? el(p.RepasseAVista) : linha == 7 ? el(p.RepassePagamento) : nullptr;
    case ColRecebimento: return linha == 7 ? el(p.RecebimentoRepasse) : nullptr;
    default: return nullptr;
    }
}

// Clears and rebuilds the whole property grid, so it matches the study type at the time of the
// call. For study type 1 the securitization group is left out and its ids are absent.
void CWZDRecebimentos::CriarPropriedades()
{
    kit::PropertyGrid* g = m_propriedades;
    g->clear();
    // Não comes first here, so the valorization combo's index is stored as is, 1 meaning yes. The
    // securitization combo lists Sim first and is mapped when read and written.
    const QStringList simNao{TextoNao(), TextoSim()};
    const QStringList mensalAnual{TextoMensal(), TextoAnual()};
    int v = g->addGroup(Texto("Valorização Imobiliária"),
                        Texto("Indique se será considerada a valorização imobiliária do estoque"));
    g->addCombo(v, PUsarValorizacao, Texto("Utilizar a taxa de valorização?"), simNao, 0,
                Texto("Informe se deseja utilizar a valorização imobiliária do estoque."));
    g->addNumber(v, PTaxaValorizacao, Texto("Taxa de Valorização (%a.a)"), 0, 4,
                 Texto("Informe a taxa nominal anual de valorização imobiliária do estoque."), true);
    int c = g->addGroup(Texto("Prazo de Carência em meses"),
                        Texto("Informe o prazo em meses para carência na cobrança de juros e correção monetária"));
    g->addInteger(c, PCarencia, Texto(Inteira(PCarencia)->rotulo), 0,
                  Texto("Informe o prazo em meses para carência na cobrança de juros e correção monetária."));
    const QString descricaoCorrecao =
        Texto("Selecione as opções do indicador financeiro a ser utilizado para a correção monetária.");
    int ate = g->addGroup(Texto("Correção Monetária até as Chaves"), descricaoCorrecao);
    g->addNumber(ate, PCorrecaoAte, Texto("Até as chaves"), 0, 4,
                 Texto("Informe o indicador financeiro para correção monetária até as chaves."), true);
    g->addCombo(ate, PIndiceAte, Texto("O índice é mensal ou anual?"), mensalAnual, 0,
                Texto("Informe se o índice de correção é mensal ou anual."));
    g->addCombo(ate, PFonteAte, Texto("Indique a fonte do indicador"), Indices(), 0,
                Texto("Informe a origem do Indicador Financeiro."));
    int apos = g->addGroup(Texto("Correção Monetária após as Chaves"), descricaoCorrecao);
    g->addNumber(apos, PCorrecaoApos, Texto("Após as chaves"), 0, 4,
                 Texto("Informe o indicador financeiro para correção monetária após as chaves."), true);
    g->addCombo(apos, PIndiceApos, Texto("O índice é mensal ou anual?"), mensalAnual, 0,
                Texto("Informe se o índice de correção é mensal ou anual."));
    g->addCombo(apos, PFonteApos, Texto("Indique a fonte do indicador"), Indices(), 0,
                Texto("Informe a origem do indicador (IGPM, IPCA, etc.)."));
    int juros = g->addGroup(Texto("Juros real (a.a%)"), Texto("Indique a taxa anual de juros (real)."));
    g->addNumber(juros, PJurosAte, Texto("Até as chaves"), 0, 4, Texto("Informe a taxa de juros real até as chaves."),
                 true);
    g->addNumber(juros, PJurosApos, Texto("Após as chaves"), 0, 4,
                 Texto("Informe a taxa de juros real após as chaves."), true);
    if (Registro().TipoEstudo != 1) {
        int sec = g->addGroup(Texto("Securitização"), Texto("Indique se o empreendimento será securitizado"));
        g->addCombo(sec, PSecuritizacao, Texto("Securitização aplicável?"), {TextoSim(), TextoNao()}, 1,
                    Texto("Informe se o empreendimento será securitizado"));
        g->addNumber(sec, PPercSecuritizado, Texto("% de Securitização"), 0, 4,
                     Texto("Informe o percentual a ser securitizado"), true);
        g->addNumber(sec, PTaxaSecuritizacao, Texto("Taxa de Desconto"), 0, 4,
                     Texto("Informe a taxa de desconto incluindo Juros e Correção Monetetária"), true);
        g->addInteger(sec, PInicioSecuritizacao, Texto(Inteira(PInicioSecuritizacao)->rotulo), 0,
                      Texto("Informe o Mês de Início da Securitização (a partir das Chaves). Nas chaves informe 0 "
                            "(Zero)"));
        g->addInteger(sec, PPrazoSecuritizacao, Texto(Inteira(PPrazoSecuritizacao)->rotulo), 0,
                      Texto("Prazo para recebimento da Securitizadora"));
    }
    int am = g->addGroup(Texto("Sistema de Amortização"),
                         Texto("Indique se o sistema de amortização mensal e para o financiamento"));
    g->addCombo(am, PAmortMensais, Texto("Mensais"), Amortizacoes(), 0, Texto("Selecione o sistema de amortização"));
    g->addCombo(am, PAmortFinanciamento, Texto("Financiamento"), Amortizacoes(), 0,
                Texto("Selecione o sistema de amortização"));
}

void CWZDRecebimentos::CarregarDados()
{
    // Properties are rebuilt before the first stage is shown, so MostrarElemento finds every
    // property it sets. With no stage covered, nothing is shown.
    CriarPropriedades();
    LigarSeletor(m_etapa, ElementosCobertos(PaginaPropriedades::Recebimentos, Registro().QtdEtapas),
                 Texto(kFormatoEtapa));
    if (HaElementos()) MostrarElemento(0);
}

// Both grids are editable only in the Parcelado mode; Conforme Cronograma leaves them visible but
// disabled.
void CWZDRecebimentos::AplicarModo()
{
    const bool parcelado = m_parcelado->isChecked();
    m_grade->setEnabled(parcelado);
    m_propriedades->setEnabled(parcelado);
}

void CWZDRecebimentos::MostrarElemento(int etapa)
{
    const p_Propriedades& p = Registro();
    const auto s = static_cast<std::size_t>(etapa);
    (NaoZero(p.ModoRecebimento.at(s)) ? m_parcelado : m_conformeCronograma)->setChecked(true);
    // The radio was set by code, so the mode does not yet count as a user choice.
    m_modoEscolhido = false;
    AplicarModo();
    // m_aceitos is refilled from the grid after every cell of the stage is set, so a refused entry
    // restores the value loaded for this stage.
    m_aceitos = {};
    for (int r = 0; r < kCondicoes; ++r) {
        // The record keeps the share as a fraction and the grid shows it times 100, so 0.25
        // appears as 25.
        m_grade->setNumber(r, ColPercentual, p.PercentualCondicao[static_cast<std::size_t>(r)].at(s) * 100.0);
        for (int c = ColParcelas; c <= ColRecebimento; ++c)
            if (const int* campo = CampoDaCelula(r, c, s)) m_grade->setNumber(r, c, *campo);
        // Choice 0 is Sim, so a stored yes selects 0.
        m_grade->setChoice(r, ColJuros, Sim(p.JurosCondicao[static_cast<std::size_t>(r)].at(s)) ? 0 : 1);
        for (int c = ColPercentual; c <= ColRecebimento; ++c)
            m_aceitos[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = m_grade->number(r, c);
    }
    // Clearing these after loading means a save right after a stage switch writes no cell and no
    // rate combination.
    m_editadas = {};
    m_taxasEditadas = false;

    kit::PropertyGrid* g = m_propriedades;
    g->setComboIndex(PUsarValorizacao, ItemSim(p.UsarValorizacao.at(s)));
    g->setNumber(PTaxaValorizacao, p.TaxaValorizacaoAnual.at(s));
    g->setInteger(PCarencia, p.CarenciaJuros.at(s));
    const bool anualAte = NaoZero(p.IndiceAnualAteChaves.at(s));
    // The correction cell shows the figure for the period named by its index flag, and the period
    // combo follows the same flag.
    g->setNumber(PCorrecaoAte, anualAte ? p.CorrecaoAnualAteChaves.at(s) : p.CorrecaoMensalAteChaves.at(s));
    g->setComboIndex(PIndiceAte, anualAte ? 1 : 0);
    const bool anualApos = NaoZero(p.IndiceAnualAposChaves.at(s));
    g->setNumber(PCorrecaoApos, anualApos ? p.CorrecaoAnualAposChaves.at(s) : p.CorrecaoMensalAposChaves.at(s));
    g->setComboIndex(PIndiceApos, anualApos ? 1 : 0);
    g->setComboIndex(PFonteAte, IndicePrecoLido(p.FonteIndiceAteChaves.at(s)));
    g->setComboIndex(PFonteApos, IndicePrecoLido(p.FonteIndiceAposChaves.at(s)));
    g->setNumber(PJurosAte, p.JurosAnualAteChaves.at(s));
    g->setNumber(PJurosApos, p.JurosAnualAposChaves.at(s));
    // The securitization properties exist only when CriarPropriedades added them, that is, outside
    // study type 1.
    if (g->contains(PSecuritizacao)) {
        g->setComboIndex(PSecuritizacao, Sim(p.Securitizacao.at(s)) ? 0 : 1);
        g->setNumber(PPercSecuritizado, p.PercentualSecuritizado.at(s));
        g->setNumber(PTaxaSecuritizacao, p.TaxaDescontoSecuritizacao.at(s));
        g->setInteger(PInicioSecuritizacao, p.InicioSecuritizacao.at(s));
        g->setInteger(PPrazoSecuritizacao, p.PrazoSecuritizacao.at(s));
    }
    // A system outside the three is none of them: the check before a calculation names it.
    g->setComboIndex(PAmortMensais, ItemDaLista(p.AmortizacaoMensais.at(s), kDominioSistemaRecebimento));
    g->setComboIndex(PAmortFinanciamento, ItemDaLista(p.AmortizacaoFinanciamento.at(s), kDominioSistemaRecebimento));
}

void CWZDRecebimentos::AoMudarPropriedade(int id)
{
    // With no stage covered there is no element to write.
    if (!HaElementos()) return;
    p_Propriedades& p = Registro();
    const auto s = static_cast<std::size_t>(ElementoMostrado());
    kit::PropertyGrid* g = m_propriedades;
    // For whole-number properties, the typed figure is checked against the field's domain with no
    // decimals before it replaces the stage's month.
    if (const PropriedadeInteira* c = Inteira(id)) {
        int& campo = (p.*(c->campo)).at(s);
        const FaixaCampo faixa = FaixaDe(p, &campo, 0);
        const double v = g->number(id); // as typed: a fraction is refused, never cut
        if (!faixa.Contem(v)) {
            Mensagens().show(faixa.Recusa(v, Texto(c->rotulo)), quadro::IMessageService::Icon::Warning);
            g->setInteger(id, campo);
            return;
        }
        // Only an accepted value reaches the cast, so the figure stored is the one typed.
        campo = static_cast<int>(v);
        p.RecebimentosAlterados = 1;
        return;
    }
    // A figure outside its field's domain (a rate at or below -100 % has no equivalent in the other period) is
    // refused, and the stored one shown again. `dominio`, when given, is what the figure typed takes instead.
    const auto aceito = [&](int prop, const double& armazenado, const DominioCampo* dominio = nullptr) {
        // Without an explicit domain, the range is that of the stored field. The grid shows record
        // figures, so the typed one is multiplied by the domain's scale before the range check.
        const FaixaCampo faixa = dominio ? FaixaCampo::De(*dominio, 10, 4) : FaixaDe(p, &armazenado, 4);
        const double mostrado = g->number(prop) * faixa.dominio.escala;
        if (faixa.Contem(mostrado)) return true;
        Mensagens().show(faixa.Recusa(mostrado, RotuloNumero(prop)), quadro::IMessageService::Icon::Warning);
        g->setNumber(prop, armazenado);
        return false;
    };
    // The correction rate of a group, in its index's period (the one just chosen, when the index changes), stored
    // with its equivalent in the other: a monthly rate takes the range whose annual equivalent is still a rate, so
    // that the page never stores a figure the check before a calculation refuses. Refused, the rate and the period
    // stay as stored.
    const auto correcao = [&](int prop, int indice, std::vector<int>& indiceAnual, std::vector<double>& mensal,
                              std::vector<double>& anual) {
        // eraAnual is the period stored before this change; porMes is the period now selected,
        // where index 0 is Mensal.
        const bool eraAnual = indiceAnual.at(s) != 0;
        const bool porMes = g->comboIndex(indice) != 1;
        if (!aceito(prop, eraAnual ? anual.at(s) : mensal.at(s), porMes ? &kDominioTaxaMensalComAnual : nullptr)) {
            g->setComboIndex(indice, eraAnual ? 1 : 0);
            return false;
        }
        // The period flag is written only when the index itself changed; a rate edit keeps the
        // stored flag.
        if (id == indice) indiceAnual.at(s) = g->comboIndex(indice);
        // The figure in the cell is taken in the chosen period as it stands. Switching a shown 1
        // from monthly to annual stores 1 as the annual rate, with its monthly equivalent beside
        // it.
        const double v = g->number(prop);
        if (porMes) {
            mensal.at(s) = v;
            anual.at(s) = Anual(v);
        } else {
            anual.at(s) = v;
            mensal.at(s) = Mensal(v);
        }
        // Marks that the combined monthly rates must be recomputed at save.
        m_taxasEditadas = true;
        return true;
    };
    switch (id) {
    // Stored as the combo index: 0 for Não, 1 for Sim.
    case PUsarValorizacao: p.UsarValorizacao.at(s) = g->comboIndex(id); break;
    case PTaxaValorizacao:
        if (!aceito(id, p.TaxaValorizacaoAnual.at(s))) return;
        // The annual rate is the one typed and its monthly equivalent is stored beside it. This
        // rate is not part of the combined rates, so m_taxasEditadas is left as it was.
        p.TaxaValorizacaoAnual.at(s) = g->number(id);
        p.TaxaValorizacaoMensal.at(s) = Mensal(g->number(id));
        break;
    case PCorrecaoAte:
    case PIndiceAte:
        if (!correcao(PCorrecaoAte, PIndiceAte, p.IndiceAnualAteChaves, p.CorrecaoMensalAteChaves,
                      p.CorrecaoAnualAteChaves))
            return;
        break;
    case PCorrecaoApos:
    case PIndiceApos:
        if (!correcao(PCorrecaoApos, PIndiceApos, p.IndiceAnualAposChaves, p.CorrecaoMensalAposChaves,
                      p.CorrecaoAnualAposChaves))
            return;
        break;
    case PFonteAte: p.FonteIndiceAteChaves.at(s) = g->comboIndex(id); break;
    case PFonteApos: p.FonteIndiceAposChaves.at(s) = g->comboIndex(id); break;
    case PJurosAte:
        if (!aceito(id, p.JurosAnualAteChaves.at(s))) return;
        p.JurosAnualAteChaves.at(s) = g->number(id);
        p.JurosMensalAteChaves.at(s) = Mensal(g->number(id));
        // Interest feeds the combined rates that GravarElemento recomputes.
        m_taxasEditadas = true;
        break;
    case PJurosApos:
        if (!aceito(id, p.JurosAnualAposChaves.at(s))) return;
        p.JurosAnualAposChaves.at(s) = g->number(id);
        p.JurosMensalAposChaves.at(s) = Mensal(g->number(id));
        m_taxasEditadas = true;
        break;
    // Index 0 is Sim, stored as 1.
    case PSecuritizacao: p.Securitizacao.at(s) = g->comboIndex(id) == 0 ? 1 : 0; break;
    case PPercSecuritizado:
        if (!aceito(id, p.PercentualSecuritizado.at(s))) return;
        p.PercentualSecuritizado.at(s) = g->number(id);
        break;
    case PTaxaSecuritizacao:
        if (!aceito(id, p.TaxaDescontoSecuritizacao.at(s))) return;
        p.TaxaDescontoSecuritizacao.at(s) = g->number(id);
        break;
    case PAmortMensais: p.AmortizacaoMensais.at(s) = g->comboIndex(id); break;
    case PAmortFinanciamento: p.AmortizacaoFinanciamento.at(s) = g->comboIndex(id); break;
    // Ids with nothing to write leave the changed flag untouched.
    default: return;
    }
    // Reached only after a value was written into the stage.
    p.RecebimentosAlterados = 1;
}

bool CWZDRecebimentos::GravarElemento(int etapa)
{
    if (!HaElementos()) return true;
    // Shares as the file holds them, none edited, are kept as they are (the check before a calculation names them):
    // only shares the user typed must close at 100 % and lie in their range.
    double soma = 0;
    bool percentuaisEditados = false;
    // The sum covers every row as shown in the grid, edited or not.
    for (int r = 0; r < kCondicoes; ++r) {
        soma += m_grade->number(r, ColPercentual);
        percentuaisEditados = percentuaisEditados || m_editadas[std::size_t(r)][ColPercentual];
    }
    // If one row is edited from 30 to 40 while the others still sum to 70, the total is 110 and
    // the save is refused, leaving the record's stage as it was.
    if (percentuaisEditados && !SomaFechaEm100(soma)) {
        Mensagens().show(Texto(kMsgSomaPercentuais100), quadro::IMessageService::Icon::Warning);
        return false;
    }
    const auto s = static_cast<std::size_t>(etapa);
    for (int r = 0; r < kCondicoes; ++r) {
        // Only edited cells are range-checked, and the first refused one is selected. Nothing has
        // been written yet, so a refusal leaves the stage unchanged.
        if (m_editadas[std::size_t(r)][ColPercentual] &&
            !FaixaDaCelula(r, ColPercentual, s).Contem(m_grade->number(r, ColPercentual))) {
            Mensagens().show(MensagemRecusa(r, ColPercentual, m_grade->number(r, ColPercentual), s),
                             quadro::IMessageService::Icon::Warning);
            m_grade->setCurrentCell(r, ColPercentual);
            return false;
        }
        for (int c = ColParcelas; c <= ColRecebimento; ++c) {
            if (CampoDaCelula(r, c, s) && m_editadas[std::size_t(r)][std::size_t(c)] &&
                !FaixaDaCelula(r, c, s).Contem(m_grade->number(r, c))) {
                Mensagens().show(MensagemRecusa(r, c, m_grade->number(r, c), s),
                                 quadro::IMessageService::Icon::Warning);
                m_grade->setCurrentCell(r, c);
                return false;
            }
        }
    }
    p_Propriedades& p = Registro();
    // The mode is written only after a click on a radio since the stage was shown.
    if (m_modoEscolhido) p.ModoRecebimento.at(s) = m_parcelado->isChecked() ? 1 : 0;
    // Only what the user edited is written: a share stored as a fraction would not come back exact through × 100.
    for (int r = 0; r < kCondicoes; ++r) {
        const auto& editadas = m_editadas[static_cast<std::size_t>(r)];
        // Stored as a fraction, so 25 typed becomes 0.25.
        if (editadas[ColPercentual])
            p.PercentualCondicao[static_cast<std::size_t>(r)].at(s) = m_grade->number(r, ColPercentual) / 100.0;
        // Edited cells passed the range check above, so the cast stores the whole number typed.
        for (int c = ColParcelas; c <= ColRecebimento; ++c)
            if (int* campo = CampoDaCelula(r, c, s); campo && editadas[static_cast<std::size_t>(c)])
                *campo = static_cast<int>(m_grade->number(r, c));
        // Choice 0 is Sim, stored as 1.
        if (editadas[ColJuros])
            p.JurosCondicao[static_cast<std::size_t>(r)].at(s) = m_grade->choice(r, ColJuros) == 0 ? 1 : 0;
    }
    if (m_taxasEditadas) {
        // The combined monthly rate compounds interest and correction: 0.005 interest and 0.003
        // correction give 1.005 × 1.003 − 1 = 0.008015.
        p.TaxaMensalAteChaves.at(s) = (1 + p.JurosMensalAteChaves.at(s)) * (1 + p.CorrecaoMensalAteChaves.at(s)) - 1;
        p.TaxaMensalAposChaves.at(s) = (1 + p.JurosMensalAposChaves.at(s)) * (1 + p.CorrecaoMensalAposChaves.at(s)) - 1;
    }
    // Flags are cleared so a second save of the same stage writes nothing again.
    // RecebimentosAlterados is set on every save that passes the checks, with or without edits.
    m_editadas = {};
    m_modoEscolhido = false;
    m_taxasEditadas = false;
    p.RecebimentosAlterados = 1;
    return true;
}

// Saves only the stage on screen; with no stage covered it succeeds without writing.
bool CWZDRecebimentos::GravarDados() { return GravarElemento(ElementoMostrado()); }
