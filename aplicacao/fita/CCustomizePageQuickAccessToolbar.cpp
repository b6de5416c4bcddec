/*
 * Edits a copy (`m_itens`) of the quick access bar's items, which is taken when the page is built,
 * and shows it as a list of checkable rows in the same order. Every edit changes `m_itens` and
 * then rebuilds the list with `preencher`, passing the row to select. The `m_preenchendo` flag
 * keeps check changes made by the code from going back into `m_itens`. Only `OnOK` writes the copy
 * back to the bar, so Cancel leaves the bar as it was.
 */
#include "aplicacao/fita/CCustomizePageQuickAccessToolbar.h"

#include "aplicacao/fita/CSeletorComandos.h"
#include "plataforma/kit/fita/BarraAcessoRapido.h"
#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonBar.h"
#include "plataforma/quadro/StringTable.h"

#include <QListWidget>

CCustomizePageQuickAccessToolbar::CCustomizePageQuickAccessToolbar(kit::RibbonBar& fita, const kit::RibbonDef& padrao,
                                                                   QWidget* parent)
    : CPaginaPersonalizacao(CategoriasComandos(padrao, fita.registry()), fita.registry(), parent), m_fita(fita),
      m_itens(fita.quickAccessBar()->currentItems())
{
    setObjectName(QStringLiteral("paginaAcessoRapido"));
    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("listaAcessoRapido"));
    montar(QStringLiteral("Personalizar Barra de Ferramentas de Acesso Rápido:"), m_lista,
           QStringLiteral("Restaura os comandos padrão da barra"));
    connect(m_lista, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // Only ticks made by the user are handled. Changes made while `preencher` fills the list
        // or while `definirVisivel` syncs a box are ignored, which stops each change from feeding
        // back into itself.
        if (!m_preenchendo) definirVisivel(m_lista->row(item), item->checkState() == Qt::Checked);
    });
    // -1 leaves no row selected.
    preencher(-1);
}

void CCustomizePageQuickAccessToolbar::preencher(int selecionar)
{
    // `clear` and `setCheckState` both raise `itemChanged`; the flag stops them from reaching
    // `definirVisivel`.
    m_preenchendo = true;
    m_lista->clear();
    kit::RibbonActionRegistry& r = m_fita.registry();
    for (const kit::QuickAccessItemDef& s : m_itens) {
        const quadro::CommandId id = s.control.id;
        auto* item = new QListWidgetItem(r.icon(id), quadro::StringTable::withoutAccessKey(r.caption(id)), m_lista);
        item->setData(Qt::UserRole, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(s.visible ? Qt::Checked : Qt::Unchecked);
    }
    m_preenchendo = false;
    // An index out of range, -1 included, leaves the list with no current row.
    if (selecionar >= 0 && selecionar < m_lista->count()) m_lista->setCurrentRow(selecionar);
}

void CCustomizePageQuickAccessToolbar::selecionar(int linha) { m_lista->setCurrentRow(linha); }

void CCustomizePageQuickAccessToolbar::definirVisivel(int linha, bool visivel)
{
    if (linha < 0 || linha >= static_cast<int>(m_itens.size())) return;
    m_itens[linha].visible = visivel;
    // The box is changed only when it disagrees with `visivel`, and the flag is raised while it
    // changes so that the `itemChanged` handler does not call this method again.
    if (QListWidgetItem* item = m_lista->item(linha); item && (item->checkState() == Qt::Checked) != visivel) {
        m_preenchendo = true;
        item->setCheckState(visivel ? Qt::Checked : Qt::Unchecked);
        m_preenchendo = false;
    }
}

void CCustomizePageQuickAccessToolbar::adicionar()
{
    const quadro::CommandId id = m_seletor->comandoSelecionado();
    // 0 is taken as no command chosen in the selector.
    if (id == 0) return;
    // A command already on the bar is shown rather than added twice.
    for (std::size_t i = 0; i < m_itens.size(); ++i) {
        if (m_itens[i].control.id != id) continue;
        m_itens[i].visible = true;
        preencher(static_cast<int>(i));
        return;
    }
    // The new command goes just below the current row, or at the end when no row is selected. For
    // example, with row 2 current it is inserted at index 3.
    const int linha = m_lista->currentRow() < 0 ? static_cast<int>(m_itens.size()) : m_lista->currentRow() + 1;
    kit::QuickAccessItemDef s;
    s.control = kit::RibbonControlDef::button(id, kit::RibbonControlSize::Small);
    m_itens.insert(m_itens.begin() + linha, s);
    preencher(linha);
}

void CCustomizePageQuickAccessToolbar::remover()
{
    const int linha = m_lista->currentRow();
    if (linha < 0 || linha >= static_cast<int>(m_itens.size())) return;
    m_itens.erase(m_itens.begin() + linha);
    // Keeps the same row selected, or the new last row when the last one was removed. Once the
    // list is empty this gives min(linha, -1) = -1, so nothing is selected.
    preencher(qMin(linha, static_cast<int>(m_itens.size()) - 1));
}

void CCustomizePageQuickAccessToolbar::mover(int delta)
{
    const int linha = m_lista->currentRow();
    const int destino = linha + delta;
    // A move past either end does nothing. For example, `moverAcima` on row 0 gives `destino` -1.
    if (linha < 0 || destino < 0 || destino >= static_cast<int>(m_itens.size())) return;
    std::swap(m_itens[linha], m_itens[destino]);
    preencher(destino);
}

void CCustomizePageQuickAccessToolbar::moverAcima() { mover(-1); }

void CCustomizePageQuickAccessToolbar::moverAbaixo() { mover(+1); }

void CCustomizePageQuickAccessToolbar::redefinir()
{
    // Only the working copy is reset; the bar keeps its items until OK.
    m_itens = m_fita.quickAccessBar()->defaultItems();
    preencher(-1);
}

void CCustomizePageQuickAccessToolbar::OnOK() { m_fita.quickAccessBar()->setCurrentItems(m_itens); }
