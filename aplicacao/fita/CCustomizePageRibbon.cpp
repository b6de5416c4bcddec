/*
 * Edits `m_trabalho`, a copy of the run's arrangement of the ribbon, and shows it in a tree of
 * tabs, then groups, then controls. Every item stores its position as a path of (tab, group,
 * control), and -1 stands for a level below the item's own. Each edit goes through `m_trabalho`,
 * then `preencherArvore` rebuilds the tree and `selecionar` picks the resulting path again. On OK,
 * and only after a change or a reset, the copy is written to `estado` and the ribbon is rebuilt
 * from it.
 */
#include "aplicacao/fita/CCustomizePageRibbon.h"

#include "aplicacao/fita/CSeletorComandos.h"
#include "plataforma/kit/fita/BarraAcessoRapido.h"
#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonBar.h"
#include "plataforma/quadro/StringTable.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

// The item role that holds the encoded path of an item in column 0.
constexpr int kPapelCaminho = Qt::UserRole;

// A path becomes a list of three ints so that it can be stored in an item's `QVariant` data.
QVariant Codificar(const CaminhoFita& c) { return QVariantList{c.aba, c.grupo, c.controle}; }

CaminhoFita Decodificar(const QVariant& v)
{
    const QVariantList l = v.toList();
    // Anything that is not a list of three gives a default-constructed path.
    if (l.size() != 3) return {};
    return {l[0].toInt(), l[1].toInt(), l[2].toInt()};
}

} // namespace

CCustomizePageRibbon::CCustomizePageRibbon(kit::RibbonBar& fita, CPersonalizacaoFita& estado,
                                           const kit::RibbonDef& padrao, QWidget* parent)
    : CPaginaPersonalizacao(CategoriasComandos(padrao, fita.registry()), fita.registry(), parent), m_fita(fita),
      m_estado(estado), m_padrao(padrao), m_trabalho(estado)
{
    setObjectName(QStringLiteral("paginaFita"));
    // With no arrangement saved yet, the page starts from the ribbon as the program builds it.
    if (m_trabalho.abas.empty()) m_trabalho = CPersonalizacaoFita::DaEspecificacao(m_padrao);
    m_arvore = new QTreeWidget(this);
    m_arvore->setObjectName(QStringLiteral("arvoreFita"));
    m_arvore->setHeaderHidden(true);
    montar(QStringLiteral("Personalizar a Faixa de Opções:"), m_arvore,
           QStringLiteral("Restaura a Faixa de Opções como o programa a cria"));
    connect(m_arvore, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_preenchendo) return;
        // A tick applies to the node at the item's path, whether a tab, a group or a control.
        m_trabalho.DefinirVisivel(Decodificar(item->data(0, kPapelCaminho)), item->checkState(0) == Qt::Checked);
        m_modificada = true;
    });
    connect(m_arvore, &QTreeWidget::currentItemChanged, this, [this] { atualizarBotoes(); });
    preencherArvore();
}

void CCustomizePageRibbon::preencherArvore()
{
    // Raised before `clear` and the `setCheckState` calls so that the `itemChanged` handler does
    // not record them as user edits.
    m_preenchendo = true;
    // The selection is read before `clear` removes the items, and it is restored by path
    // afterwards.
    const CaminhoFita antes = selecionado();
    m_arvore->clear();
    kit::RibbonActionRegistry& r = m_fita.registry();
    // Uses `proprio`, a control's own text, when it is set, and otherwise the command's caption,
    // with the access key taken out in both cases.
    auto texto = [&r](quadro::CommandId id, const QString& proprio = QString()) {
        return quadro::StringTable::withoutAccessKey(proprio.isEmpty() ? r.caption(id) : proprio);
    };
    for (int a = 0; a < static_cast<int>(m_trabalho.abas.size()); ++a) {
        const AbaFitaPersonalizada& aba = m_trabalho.abas[a];
        auto* ia = new QTreeWidgetItem(m_arvore, {texto(aba.id)});
        ia->setData(0, kPapelCaminho, Codificar({a, -1, -1}));
        ia->setCheckState(0, aba.visivel ? Qt::Checked : Qt::Unchecked);
        for (int g = 0; g < static_cast<int>(aba.grupos.size()); ++g) {
            const GrupoFitaPersonalizado& grupo = aba.grupos[g];
            auto* ig = new QTreeWidgetItem(ia, {texto(grupo.id)});
            ig->setData(0, kPapelCaminho, Codificar({a, g, -1}));
            ig->setCheckState(0, grupo.visivel ? Qt::Checked : Qt::Unchecked);
            for (int c = 0; c < static_cast<int>(grupo.controles.size()); ++c) {
                const ControleFitaPersonalizado& ctl = grupo.controles[c];
                // A control with neither an id nor text of its own is labelled "(rótulo)". One
                // whose text resolves to empty is labelled "(sem texto)".
                QString t = ctl.spec.id != 0 || !ctl.spec.text.isEmpty() ? texto(ctl.spec.id, ctl.spec.text)
                                                                         : QStringLiteral("(rótulo)");
                if (t.isEmpty()) t = QStringLiteral("(sem texto)");
                auto* ic = new QTreeWidgetItem(ig, {t});
                if (ctl.spec.id != 0) ic->setIcon(0, r.icon(ctl.spec.id));
                ic->setData(0, kPapelCaminho, Codificar({a, g, c}));
                ic->setCheckState(0, ctl.visivel ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
    m_preenchendo = false;
    // A path that no longer fits `m_trabalho` is ignored by `selecionar`, which leaves no current
    // item.
    selecionar(antes);
    atualizarBotoes();
}

CaminhoFita CCustomizePageRibbon::selecionado() const
{
    const QTreeWidgetItem* item = m_arvore->currentItem();
    return item ? Decodificar(item->data(0, kPapelCaminho)) : CaminhoFita{};
}

void CCustomizePageRibbon::selecionar(const CaminhoFita& c)
{
    if (!m_trabalho.Valido(c)) return;
    QTreeWidgetItem* item = m_arvore->topLevelItem(c.aba);
    // The path is followed down only as far as its levels are set. For example, {1, 0, -1} stops
    // at the first group of the second tab.
    if (item && c.grupo >= 0) item = item->child(c.grupo);
    if (item && c.controle >= 0) item = item->child(c.controle);
    if (!item) return;
    // The ancestors are expanded so that the selected item is visible.
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
    m_arvore->setCurrentItem(item);
}

void CCustomizePageRibbon::atualizarBotoes()
{
    const CaminhoFita c = selecionado();
    const bool valido = m_trabalho.Valido(c);
    m_acima->setEnabled(valido);
    m_abaixo->setEnabled(valido);
    // Adding needs a group or a control to add next to, so a tab alone is not enough.
    m_adicionar->setEnabled(valido && c.grupo >= 0);
    // Only controls the user added can be removed. The indexing is reached only when `valido`
    // holds and `c.controle >= 0`, because `&&` stops evaluating at the first false operand.
    m_remover->setEnabled(valido && c.controle >= 0 &&
                          m_trabalho.abas[c.aba].grupos[c.grupo].controles[c.controle].doUsuario);
}

void CCustomizePageRibbon::moverAcima()
{
    m_modificada = true;
    // `Mover` returns the path the node ended up at, and that path is used to select it after the
    // tree is rebuilt.
    const CaminhoFita c = m_trabalho.Mover(selecionado(), -1);
    preencherArvore();
    selecionar(c);
}

void CCustomizePageRibbon::moverAbaixo()
{
    m_modificada = true;
    const CaminhoFita c = m_trabalho.Mover(selecionado(), +1);
    preencherArvore();
    selecionar(c);
}

void CCustomizePageRibbon::adicionar()
{
    const CaminhoFita c = m_trabalho.Adicionar(selecionado(), m_seletor->comandoSelecionado());
    // An invalid path back from `Adicionar` means nothing was added, so neither the flag nor the
    // tree changes.
    if (!m_trabalho.Valido(c)) return;
    m_modificada = true;
    preencherArvore();
    selecionar(c);
}

void CCustomizePageRibbon::remover()
{
    CaminhoFita c = selecionado();
    if (!m_trabalho.Remover(c)) return;
    m_modificada = true;
    // The selection moves to the control before the removed one. When the first control is removed
    // it moves to its group: for example, {0, 2, 0} becomes {0, 2, -1}.
    c.controle = c.controle > 0 ? c.controle - 1 : -1;
    preencherArvore();
    selecionar(c);
}

void CCustomizePageRibbon::redefinir()
{
    // The tree now shows the default arrangement. `m_redefinida` makes OK apply it and emit
    // `fitaRedefinida`.
    m_trabalho = CPersonalizacaoFita::DaEspecificacao(m_padrao);
    m_redefinida = true;
    preencherArvore();
}

void CCustomizePageRibbon::OnOK()
{
    // With no change and no reset, the ribbon is not rebuilt and `estado` keeps its value.
    if (!m_modificada && !m_redefinida) return;
    m_estado = m_trabalho;
    // Rebuilding the ribbon also rebuilds the quick access bar: the user's arrangement of it is put back.
    kit::BarraAcessoRapido* barra = m_fita.quickAccessBar();
    const std::vector<kit::QuickAccessItemDef> rapidos = barra->currentItems();
    m_fita.build(m_estado.Definicao(m_padrao));
    barra->setCurrentItems(rapidos);
    emit fitaReconstruida();
    if (m_redefinida) emit fitaRedefinida();
}
