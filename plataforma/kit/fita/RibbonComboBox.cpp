/*
 * Builds the ribbon's drop-down list on top of ComboBox, drawing its entries with a local delegate
 * that reads the combo's current index at paint time to mark the chosen row. A user's choice
 * triggers the command action when that action exists and is enabled. setDropDownGallery swaps the
 * plain list for a QMenu holding a gallery panel, and showPopup and hidePopup then route to that
 * menu. The gallery's chosen caption is written into the combo before the shared command runs.
 */
#include "plataforma/kit/fita/RibbonComboBox.h"

#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonGaleriaPainel.h"
#include "plataforma/kit/fita/RibbonStyle.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>

#include <functional>

namespace kit {

namespace {

// Entries drawn flat: a hover band in the ribbon's colour, the chosen entry marked by a bar on its left.
class DelegateLista : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // save and restore keep the font and pen set here from leaking into the next entry's painting.
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override
    {
        p->save();
        const QRect r = opt.rect;
        // Keyboard selection gets the same band as the mouse, so arrowing through the list looks
        // like hovering.
        const bool sobre = opt.state & (QStyle::State_MouseOver | QStyle::State_Selected);
        p->fillRect(r, sobre ? RibbonStyle::hover() : RibbonStyle::panel());
        // m_atual has to be set before the first paint; the constructor does this right after
        // creating the delegate.
        if (index.row() == m_atual(index))
            p->fillRect(QRect(r.left(), r.top() + 3, 3, r.height() - 6), RibbonStyle::accent());
        p->setFont(RibbonStyle::font());
        p->setPen((opt.state & QStyle::State_Enabled) ? RibbonStyle::text() : RibbonStyle::textDisabled());
        // The left inset of 10 clears the 3-pixel accent bar drawn at the entry's left edge.
        p->drawText(r.adjusted(10, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(opt, index);
        // Entries are never shorter than the ribbon's row height, even when the font's own hint is
        // smaller.
        s.setHeight(qMax(s.height(), RibbonStyle::kRowHeight));
        return s;
    }

    std::function<int(const QModelIndex&)> m_atual;
};

} // namespace

RibbonComboBox::RibbonComboBox(QWidget* parent) : ComboBox(parent)
{
    RibbonStyle::followFont(this);
    setFocusPolicy(Qt::ClickFocus);
    // Two pixels under the ribbon row; the lambda below recomputes this on every font change so
    // the combo keeps in step with its row.
    setFixedHeight(RibbonStyle::rowHeight() - 2);
    connect(RibbonStyle::notifier(), &RibbonStyleNotifier::fontChanged, this,
            [this] { setFixedHeight(RibbonStyle::rowHeight() - 2); });
    auto* delegate = new DelegateLista(this);
    // Reads currentIndex on each paint, so the bar moves with the choice without the delegate
    // being told.
    delegate->m_atual = [this](const QModelIndex&) { return currentIndex(); };
    setItemDelegate(delegate);
    setStyleSheet(QStringLiteral(
        "QComboBox { border: 1px solid #c5cad2; border-radius: 2px; padding: 1px 6px; background: #ffffff;"
        " color: #262b33; }"
        "QComboBox:hover { border-color: #8fb8e6; }"
        "QComboBox:disabled { color: #a9aeb5; background: #f7f8fa; border-color: #dde0e5; }"
        "QComboBox::drop-down { border: none; width: 16px; }"
        "QComboBox QAbstractItemView { border: 1px solid #c5cad2; background: #ffffff; outline: 0; }"));
    connect(this, &QComboBox::activated, this, [this](int) {
        // activated fires only on a user's choice, so setting the text from code does not run the
        // command; a deleted action leaves the QPointer null and nothing runs.
        if (m_action && m_action->isEnabled()) m_action->trigger();
    });
}

void RibbonComboBox::setCommandAction(QAction* action)
{
    m_action = action;
    if (action) RibbonActionRegistry::followState(this, action);
    // A panel built later gets m_action when it is created, so the two setters may be called in
    // either order.
    if (m_painel) m_painel->setCommandAction(action);
}

void RibbonComboBox::setDropDownGallery(RibbonGaleriaItens& colecao, int largura, int alturaMaxima)
{
    // Calling this again replaces the earlier menu; deleting a null QPointer does nothing.
    delete m_menuGaleria;
    m_colecao = &colecao;
    m_menuGaleria = new QMenu(this);
    m_menuGaleria->setObjectName(objectName() + QStringLiteral("_galeria"));
    RibbonStyle::followMenuStyle(m_menuGaleria);
    m_painel = RibbonGaleriaPainel::addToMenu(m_menuGaleria, colecao, m_action, largura, alturaMaxima);
    // The caption goes into the combo before the command runs: its handler reads the choice from the combo.
    connect(m_painel, &RibbonGaleriaPainel::itemChosen, this, [this](int indice) {
        // Out-of-range indices are ignored; itens() also runs any deferred fill first.
        if (m_colecao && indice >= 0 && indice < m_colecao->count())
            setCurrentText(m_colecao->itens()[static_cast<std::size_t>(indice)].legenda);
    });
}

void RibbonComboBox::showPopup()
{
    if (!m_menuGaleria) {
        QComboBox::showPopup();
        return;
    }
    // Opens at the combo's bottom-left corner, mapped to screen coordinates.
    m_menuGaleria->popup(mapToGlobal(QPoint(0, height())));
}

void RibbonComboBox::hidePopup()
{
    // Hides the gallery menu as well as the plain list, whichever is showing.
    if (m_menuGaleria) m_menuGaleria->hide();
    QComboBox::hidePopup();
}

} // namespace kit
