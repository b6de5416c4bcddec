/*
 * Edits the swap block of the record. Page-wide, it holds the torna paid on the land, the total
 * land share derived from it, and whether land area, budget items and input items are swapped. Per
 * stage, it holds the three kinds of swap and the stage's land share. The torna and the stage
 * share are edits owned by two CCamposPagina tables but placed in this page's own grid, while the
 * combos are read by hand. Any edit sets m_alterada; GravarDados then writes into a copy of the
 * record and assigns it back only when nothing was refused, whereas GravarElemento writes straight
 * into the live record.
 */
#include "editor/paginas/CWZDPermuta.h"

#include "editor/TextosEditor.h"
#include "editor/TextosOpcoes.h"
#include "editor/paginas/CCampoCombo.h"
#include "editor/paginas/CCamposPagina.h"
#include "modelo/registros/LeituraCodigos.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/LocaleNumber.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Five options in a fixed order: 0 is Sem Permuta, 1 and 2 are the texts passed in, and 3 and 4
// are the shared unit options, so the three kind combos share one numbering.
QStringList Tipos(const char* um, const char* dois)
{
    return {Texto("Sem Permuta"), Texto(um), Texto(dois), Texto("Unid.Imobiliárias - Preço de Venda"),
            Texto("Unid.Imobiliárias - Custo")};
}

// A numeric edit outside the field tables, set up with the given digit counts and percent display;
// CCamposPagina neither loads nor checks it.
kit::NumericEdit* NovoNumero(const char* nome, int inteiros, int decimais, bool percentual, QWidget* pai)
{
    auto* e = new kit::NumericEdit(pai);
    e->setObjectName(Texto(nome));
    e->setIntegerDigits(inteiros);
    e->setDecimals(decimais);
    e->setPercent(percentual);
    return e;
}

// A null amigo leaves the label without a buddy, as for the unit labels and section titles.
QLabel* NovoRotulo(const char* texto, const char* nome, QWidget* amigo, QWidget* pai)
{
    auto* r = new QLabel(Texto(texto), pai);
    r->setObjectName(Texto(nome));
    if (amigo) r->setBuddy(amigo);
    return r;
}

// The torna is money paid on the land and the stage's share a share of it: what each takes is their fields' domains.
constexpr DescritorCampo kCampos[] = {
    CampoValor("editTorna", "Torna (pagamento em $ na aquisição do terreno) :", 9, 2, &p_Propriedades::Torna),
};
// Per stage, so it is loaded and written for a stage index, like the three kind combos.
constexpr DescritorCampo kCamposEtapa[] = {
    CampoPercentual("editPercPermutaEtapa", "% permuta terreno nesta etapa", 7, 4,
                    &PorElemento<&p_Propriedades::PercPermutaEtapa>),
};

} // namespace

// Gives the share not paid by torna, as a fraction: a torna of 25000 on a land value of 100000
// gives 1 − 0.25 = 0.75. A zero land value gives 1.0 instead of dividing by zero.
double CWZDPermuta::PercentualPermuta(double torna, double valorTerreno)
{
    return valorTerreno == 0 ? 1.0 : 1.0 - torna / valorTerreno;
}

CWZDPermuta::CWZDPermuta(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : CPaginaEditor(registro, mensagens, pai)
{
    m_areaComercializavel = new CCampoCombo(QStringLiteral("comboAreaComercializavel"), {TextoNao(), TextoSim()}, this);
    m_itensOrcamento = new CCampoCombo(QStringLiteral("comboItensOrcamento"), {TextoNao(), TextoSim()}, this);
    m_itensInsumos = new CCampoCombo(QStringLiteral("comboItensInsumos"), {TextoNao(), TextoSim()}, this);
    m_etapa = new kit::ComboBox(this);
    m_etapa->setObjectName(QStringLiteral("comboEtapa"));
    m_tipoTerreno = new CCampoCombo(QStringLiteral("comboTipoPermutaTerreno"),
                                    Tipos("% de Área Comerc. - Preço de Venda", "% de Área Comerc. - Custo"), this);
    m_tipoOrcamento =
        new CCampoCombo(QStringLiteral("comboTipoPermutaOrcamento"),
                        Tipos("% do Item do Orçamento - Preço de Venda", "% do Item do Orçamento - Custo"), this);
    m_tipoInsumos = new CCampoCombo(QStringLiteral("comboTipoPermutaInsumos"),
                                    Tipos("Itens do insumo - Preço de Venda", "Itens do insumo - Custo"), this);
    m_campos = new CCamposPagina(kCampos, this, &Mensagens());
    m_camposEtapa = new CCamposPagina(kCamposEtapa, this, &Mensagens());
    // The torna and stage-share edits belong to their tables, which load, check and write them;
    // the page only borrows them for its layout and signals.
    m_torna = m_campos->Edit("editTorna");
    m_percentualTerreno = NovoNumero("editPercPermutaTerreno", 7, 4, true, this);
    // Read-only: only TornaEditada and CarregarDados set it, both from PercentualPermuta.
    m_percentualTerreno->setReadOnly(true);
    m_percentualEtapa = m_camposEtapa->Edit("editPercPermutaEtapa");

    auto* layout = new QVBoxLayout(this);

    auto* area = new QGroupBox(Texto("% da Área comercializável"), this);
    area->setObjectName(QStringLiteral("grupoAreaComercializavel"));
    auto* a = new QGridLayout(area);
    a->addWidget(NovoRotulo("Permuta Terreno em % Área Comercializável?", "rotuloAreaComercializavel",
                            m_areaComercializavel->Combo(), area),
                 0, 0);
    a->addWidget(m_areaComercializavel->Combo(), 0, 1);
    a->addWidget(NovoRotulo("Torna (pagamento em $ na aquisição do terreno) :", "rotuloTorna", m_torna, area), 1, 0);
    a->addWidget(m_torna, 1, 1);
    a->addWidget(NovoRotulo("R$", "unidadeTorna", nullptr, area), 1, 2);
    a->addWidget(NovoRotulo("% de Permuta total do terreno:", "rotuloPercPermutaTerreno", m_percentualTerreno, area), 2,
                 0);
    a->addWidget(m_percentualTerreno, 2, 1);
    a->addWidget(NovoRotulo("%", "unidadePercPermutaTerreno", nullptr, area), 2, 2);
    a->setColumnStretch(3, 1);
    layout->addWidget(area);

    auto* obras = new QGroupBox(Texto("Obras"), this);
    obras->setObjectName(QStringLiteral("grupoObras"));
    auto* o = new QGridLayout(obras);
    auto* rotuloOrcamento =
        NovoRotulo("Permuta itens do Orçamento de obras?", "rotuloItensOrcamento", m_itensOrcamento->Combo(), obras);
    auto* rotuloInsumos =
        NovoRotulo("Permuta itens dos Insumos de obras?", "rotuloItensInsumos", m_itensInsumos->Combo(), obras);
    o->addWidget(rotuloOrcamento, 0, 0);
    o->addWidget(m_itensOrcamento->Combo(), 0, 1);
    o->addWidget(rotuloInsumos, 1, 0);
    o->addWidget(m_itensInsumos->Combo(), 1, 1);
    o->setColumnStretch(2, 1);
    layout->addWidget(obras);

    auto* etapas = new QGroupBox(Texto("Dados sobre a permuta por etapa"), this);
    etapas->setObjectName(QStringLiteral("grupoEtapas"));
    auto* e = new QGridLayout(etapas);
    e->addWidget(NovoRotulo("Selecione a etapa para configurar:", "rotuloEtapa", m_etapa, etapas), 0, 0);
    e->addWidget(m_etapa, 0, 1);
    auto* tituloTerreno = NovoRotulo("Tipo de permuta para terreno", "tituloPermutaTerreno", nullptr, etapas);
    auto* tituloObras = NovoRotulo("Tipo de permuta para obras", "tituloPermutaObras", nullptr, etapas);
    for (QLabel* titulo : {tituloTerreno, tituloObras}) {
        QFont f = titulo->font();
        f.setBold(true);
        f.setPointSizeF(9);
        titulo->setFont(f);
    }
    e->addWidget(tituloTerreno, 1, 0, 1, 2);
    e->addWidget(NovoRotulo("Permutáveis do Terreno", "rotuloTipoPermutaTerreno", m_tipoTerreno->Combo(), etapas), 2,
                 0);
    e->addWidget(m_tipoTerreno->Combo(), 2, 1);
    e->addWidget(NovoRotulo("% permuta terreno nesta etapa", "rotuloPercPermutaEtapa", m_percentualEtapa, etapas), 3,
                 0);
    e->addWidget(m_percentualEtapa, 3, 1);
    e->addWidget(NovoRotulo("%", "unidadePercPermutaEtapa", nullptr, etapas), 3, 2);
    e->addWidget(tituloObras, 4, 0, 1, 2);
    auto* rotuloTipoOrcamento =
        NovoRotulo("Permutáveis Itens do Orçamento", "rotuloTipoPermutaOrcamento", m_tipoOrcamento->Combo(), etapas);
    auto* rotuloTipoInsumos =
        NovoRotulo("Permutáveis Itens dos Insumos", "rotuloTipoPermutaInsumos", m_tipoInsumos->Combo(), etapas);
    e->addWidget(rotuloTipoOrcamento, 5, 0);
    e->addWidget(m_tipoOrcamento->Combo(), 5, 1);
    e->addWidget(rotuloTipoInsumos, 6, 0);
    e->addWidget(m_tipoInsumos->Combo(), 6, 1);
    e->setColumnStretch(3, 1);
    layout->addWidget(etapas);
    layout->addStretch(1);

    // All the controls for swapping works items, hidden together when the study is of type 3.
    m_controlesObras = {
        obras, tituloObras, rotuloTipoOrcamento, rotuloTipoInsumos, m_tipoOrcamento->Combo(), m_tipoInsumos->Combo()};

    for (CCampoCombo* c :
         {m_areaComercializavel, m_itensOrcamento, m_itensInsumos, m_tipoTerreno, m_tipoOrcamento, m_tipoInsumos})
        connect(c, &CCampoCombo::editado, this, &CWZDPermuta::MarcarAlterada);
    connect(m_percentualEtapa, &kit::NumericEdit::valueEdited, this, &CWZDPermuta::MarcarAlterada);
    // A torna edit also recomputes the total land share at once, against the record's stored land
    // value.
    connect(m_torna, &kit::NumericEdit::valueEdited, this, &CWZDPermuta::TornaEditada);
}

void CWZDPermuta::MarcarAlterada() { m_alterada = true; }

void CWZDPermuta::TornaEditada()
{
    m_alterada = true;
    m_percentualTerreno->setValue(PercentualPermuta(m_torna->value(), Registro().ValorTerrenoReferencia));
}

void CWZDPermuta::CarregarDados()
{
    const p_Propriedades& p = Registro();
    LigarSeletor(m_etapa, ElementosCobertos(PaginaPropriedades::Permuta, p.QtdEtapas), Texto(kFormatoEtapa));
    m_campos->Carregar(p);
    // Derived from the stored torna rather than loaded from PercPermutaTerreno, so a stored share
    // that disagrees is replaced on screen and written back on the next save.
    m_percentualTerreno->setValue(PercentualPermuta(p.Torna, p.ValorTerrenoReferencia));
    // "Sim" only for 1, as the run swaps
    m_areaComercializavel->Carregar(p.PermutaAreaComercializavel, ItemSim(p.PermutaAreaComercializavel));
    m_itensOrcamento->Carregar(p.PermutaItensOrcamento, ItemSim(p.PermutaItensOrcamento));
    m_itensInsumos->Carregar(p.PermutaItensInsumos, ItemSim(p.PermutaItensInsumos));
    // Stage 0 is shown once the selector is rebuilt; with no stages the stage controls keep what
    // they showed.
    if (HaElementos()) MostrarElemento(0);
    // Only hidden: the works options still load and are written back as loaded.
    if (p.TipoEstudo == 3) {
        // The land value for a swap: only the land is swapped.
        for (QWidget* w : m_controlesObras) w->setVisible(false);
    }
    // Cleared after all loading, so a page opened and left untouched is not written.
    m_alterada = false;
}

void CWZDPermuta::MostrarElemento(int etapa)
{
    const p_Propriedades& p = Registro();
    const auto s = static_cast<std::size_t>(etapa);
    // A new stage shows its own kinds, or none: never what the stage left showed.
    m_tipoTerreno->Carregar(p.TiposPermutaTerreno.at(s));
    m_tipoOrcamento->Carregar(p.TiposPermutaOrcamento.at(s));
    m_tipoInsumos->Carregar(p.TiposPermutaInsumos.at(s));
    m_camposEtapa->Carregar(p, etapa);
}

// Takes the target record as a parameter so GravarDados can fill its copy while GravarElemento
// fills the live record. A refused stage share returns false before any kind is written.
bool CWZDPermuta::GravarEtapa(p_Propriedades& p, int etapa)
{
    if (!m_camposEtapa->Gravar(p, Mensagens(), etapa)) return false;
    const auto s = static_cast<std::size_t>(etapa);
    p.TiposPermutaTerreno.at(s) = m_tipoTerreno->Valor();
    p.TiposPermutaInsumos.at(s) = m_tipoInsumos->Valor();
    p.TiposPermutaOrcamento.at(s) = m_tipoOrcamento->Valor();
    return true;
}

// With no stages there is nothing to write, which counts as success.
bool CWZDPermuta::GravarElemento(int etapa) { return !HaElementos() || GravarEtapa(Registro(), etapa); }

bool CWZDPermuta::GravarDados()
{
    if (!m_alterada) return true;
    // Written into a copy and kept only when nothing was refused: a refused stage share leaves the torna unwritten.
    p_Propriedades p = Registro();
    if (!m_campos->Gravar(p, Mensagens())) return false;
    // Checked only for a positive land value. For example, torna 120000 on land 100000 is refused,
    // but torna 120000 on land 0 is accepted, and PercentualPermuta then gives 1.0.
    if (p.ValorTerrenoReferencia > 0 && p.Torna > p.ValorTerrenoReferencia) {
        // The share paid by swap would go negative.
        const kit::LocaleNumber numero;
        Mensagens().show(Texto(kMsgTornaAcimaDoTerreno).arg(numero.format(p.ValorTerrenoReferencia, 2)),
                         quadro::IMessageService::Icon::Warning);
        m_torna->setFocus();
        return false;
    }
    p.PermutaAlterada = 1;
    // Taken from the read-only field, so it is the share computed from the torna last shown.
    p.PercPermutaTerreno = m_percentualTerreno->value();
    p.PermutaAreaComercializavel = m_areaComercializavel->Valor();
    p.PermutaItensOrcamento = m_itensOrcamento->Valor();
    p.PermutaItensInsumos = m_itensInsumos->Valor();
    // The shown stage is written into the same copy, so its refusal also discards the torna and
    // the page options.
    if (HaElementos() && !GravarEtapa(p, ElementoMostrado())) return false;
    // The live record changes only here, in a single assignment.
    Registro() = std::move(p);
    return true;
}
