/*
 * Shows caller-supplied items in a QListWidget set to icon mode. setItems rebuilds the list rows
 * in the same order as m_items, so a row number is also an index into m_items. A click goes
 * through choose(), just as a call from the program does.
 */
#include "plataforma/kit/fita/RibbonGallery.h"

#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonStyle.h"

#include <QAction>
#include <QListWidget>
#include <QVBoxLayout>

namespace kit {

RibbonGallery::RibbonGallery(QWidget* parent) : QWidget(parent)
{
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ribbonGalleryList"));
    m_list->setViewMode(QListView::IconMode);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setFrameShape(QFrame::NoFrame);
    RibbonStyle::followFont(m_list);
    m_list->setStyleSheet(QStringLiteral(
        "QListWidget { background: #ffffff; border: 1px solid #d9dde3; }"
        "QListWidget::item:hover { background: #e6f0fb; } QListWidget::item:selected { background: #c9dff7;"
        " color: #262b33; }"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_list);
    // The clicked row maps straight to an index because rows and m_items stay parallel.
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { choose(m_list->row(it)); });
}

void RibbonGallery::setCommandAction(QAction* action)
{
    m_action = action;
    if (action) RibbonActionRegistry::followState(this, action);
}

void RibbonGallery::setItems(const QList<Item>& items)
{
    m_items = items;
    // Replacing the items drops the old choice, since its index may mean another item now.
    m_chosen = -1;
    m_list->clear();
    for (const Item& i : items) {
        // With labels off, the caption still serves as the tooltip.
        auto* it = new QListWidgetItem(i.icon, m_labels ? i.text : QString(), m_list);
        it->setToolTip(i.text);
    }
}

RibbonGallery::Item RibbonGallery::item(int index) const
{
    // Out of range, including -1, gives a default Item with empty text, icon and data.
    return index >= 0 && index < m_items.size() ? m_items[index] : Item{};
}

void RibbonGallery::choose(int index)
{
    if (index < 0 || index >= m_items.size() || !isEnabled()) return;
    m_chosen = index;
    // Setting the current row makes a choice from code show the same highlight as a click.
    m_list->setCurrentRow(index);
    emit itemChosen(index);
    // The choice is recorded and emitted before the command runs, so its handler can read
    // chosenIndex().
    if (m_action && m_action->isEnabled()) m_action->trigger();
}

} // namespace kit
