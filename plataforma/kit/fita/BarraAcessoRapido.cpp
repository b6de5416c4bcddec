/*
 * Shows the quick access items as icon-only RibbonButtons bound to the registry's shared actions,
 * with the customise button placed after them. Each Item keeps its spec and its button together.
 * setItems replaces every button and records the default set, while setCurrentItems installs the
 * user's arrangement and keeps the recorded default. A button shows only when both the user's tick
 * and its action's visibility allow it; being enabled comes from the action alone. The customise
 * menu is rebuilt from the current items each time it opens, and its placement entry only asks the
 * owner to move the bar, through placementToggleRequested.
 */
#include "plataforma/kit/fita/BarraAcessoRapido.h"

#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonButton.h"
#include "plataforma/kit/fita/RibbonStyle.h"
#include "plataforma/quadro/StringTable.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

namespace kit {

namespace {

// The customise button: a small arrow under a bar, as the platform's own quick access bars draw it.
class BotaoPersonalizar : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    // Draws the hover/pressed frame, then a 6-pixel bar 3 px above the centre with the arrow just
    // below it.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        RibbonStyle::paintButtonFrame(p, rect(), underMouse(), isDown(), false);
        const int cx = width() / 2;
        const int cy = height() / 2;
        p.setPen(QPen(RibbonStyle::text(), 1));
        p.drawLine(cx - 3, cy - 3, cx + 3, cy - 3);
        RibbonStyle::paintArrow(p, cx, cy + 1, RibbonStyle::text());
    }
};

} // namespace

BarraAcessoRapido::BarraAcessoRapido(RibbonActionRegistry& registry, QWidget* parent)
    : QWidget(parent), m_registry(registry)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(1);
    m_customise = new BotaoPersonalizar(this);
    m_customise->setObjectName(QStringLiteral("quickAccessCustomise"));
    // The button is 2 px shorter than the bar, which is itself fixed 2 px below the quick access
    // row height.
    m_customise->setFixedSize(16, RibbonStyle::kRowHeight - 2);
    m_customise->setFocusPolicy(Qt::NoFocus);
    m_customise->setAttribute(Qt::WA_Hover);
    m_customise->setToolTip(QStringLiteral("Personalizar Barra de Ferramentas de Acesso Rápido"));
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("quickAccessMenu"));
    // The menu is rebuilt on every click, so its ticks match the items at that moment; it pops up
    // at the button's bottom-left corner.
    connect(m_customise, &QToolButton::clicked, this,
            [this] { customiseMenu()->popup(m_customise->mapToGlobal(QPoint(0, m_customise->height()))); });
    m_layout->addWidget(m_customise);
    setFixedHeight(RibbonStyle::kQuickAccessHeight - 2);
}

void BarraAcessoRapido::setItems(const std::vector<QuickAccessItemDef>& items)
{
    // The old buttons are deleted and each new item starts with no button, so rebuild() creates
    // all of them again.
    m_default = items;
    for (Item& i : m_items) delete i.button;
    m_items.clear();
    for (const QuickAccessItemDef& s : items) m_items.push_back({s, nullptr});
    rebuild();
}

void BarraAcessoRapido::resetToDefault()
{
    // Passing m_default records the same list again as the default.
    setItems(m_default);
    emit itemsChanged();
}

void BarraAcessoRapido::setCurrentItems(const std::vector<QuickAccessItemDef>& items)
{
    // setItems overwrites m_default, so the default is copied out first and restored afterwards.
    const std::vector<QuickAccessItemDef> padrao = m_default;
    setItems(items);
    m_default = padrao;
    emit itemsChanged();
}

std::vector<QuickAccessItemDef> BarraAcessoRapido::currentItems() const
{
    std::vector<QuickAccessItemDef> itens;
    for (const Item& i : m_items) itens.push_back(i.spec);
    return itens;
}

void BarraAcessoRapido::rebuild()
{
    // The customise button is taken out and added again at the end, so it always follows the
    // items.
    m_layout->removeWidget(m_customise);
    for (Item& i : m_items) {
        if (!i.button) {
            const RibbonControlDef& c = i.spec.control;
            // Only split and pop-up buttons keep their kind. Every other kind becomes a plain
            // button, and only those two kinds get a menu.
            const RibbonControlKind tipo =
                c.kind == RibbonControlKind::SplitButton || c.kind == RibbonControlKind::PopupButton
                    ? c.kind
                    : RibbonControlKind::Button;
            i.button = new RibbonButton(tipo, RibbonControlSize::IconOnly, this);
            i.button->setObjectName(QStringLiteral("quickAccess_%1").arg(c.id));
            i.button->setCommandAction(m_registry.action(c.id, c.alwaysEnabled));
            if (!c.icon.isEmpty()) i.button->setIconOverride(m_registry.icon(c.id, c.icon));
            if (!c.items.empty() && tipo != RibbonControlKind::Button) {
                auto* menu = new QMenu(i.button);
                if (m_fillMenu) m_fillMenu(menu, c.items, i.button->objectName());
                i.button->setMenu(menu);
            }
            // The command's state decides enabled; whether it shows is the user's choice and the command's.
            connect(m_registry.action(c.id), &QAction::changed, i.button, [this, id = c.id] {
                for (Item& it : m_items)
                    if (it.spec.control.id == id) applyVisibility(it);
            });
        }
        m_layout->addWidget(i.button);
        applyVisibility(i);
    }
    m_layout->addWidget(m_customise);
}

void BarraAcessoRapido::applyVisibility(Item& item)
{
    if (!item.button) return;
    // A command that has no action yet counts as visible, so only the user's tick decides.
    const QAction* a = m_registry.find(item.spec.control.id);
    item.button->setVisible(item.spec.visible && (!a || a->isVisible()));
}

void BarraAcessoRapido::setItemVisible(CommandId id, bool visible)
{
    for (Item& i : m_items) {
        // Only the first item with this id is changed. An unknown id changes nothing and emits no
        // signal.
        if (i.spec.control.id != id) continue;
        i.spec.visible = visible;
        applyVisibility(i);
        emit itemsChanged();
        return;
    }
}

bool BarraAcessoRapido::isItemVisible(CommandId id) const
{
    for (const Item& i : m_items)
        if (i.spec.control.id == id) return i.spec.visible;
    // An id that is not on the bar reads as not visible.
    return false;
}

std::vector<CommandId> BarraAcessoRapido::items() const
{
    std::vector<CommandId> ids;
    for (const Item& i : m_items) ids.push_back(i.spec.control.id);
    return ids;
}

std::vector<CommandId> BarraAcessoRapido::visibleItems() const
{
    std::vector<CommandId> ids;
    for (const Item& i : m_items)
        if (i.spec.visible) ids.push_back(i.spec.control.id);
    return ids;
}

std::vector<QWidget*> BarraAcessoRapido::visibleButtons() const
{
    std::vector<QWidget*> out;
    for (const Item& i : m_items)
        if (i.button && i.button->isVisibleTo(const_cast<BarraAcessoRapido*>(this))) out.push_back(i.button);
    return out;
}

QWidget* BarraAcessoRapido::button(CommandId id) const
{
    for (const Item& i : m_items)
        if (i.spec.control.id == id) return i.button;
    return nullptr;
}

void BarraAcessoRapido::setMenuCommands(const std::vector<CommandId>& ids) { m_menuCommands = ids; }

void BarraAcessoRapido::setBelowRibbon(bool below) { m_below = below; }

QMenu* BarraAcessoRapido::customiseMenu()
{
    // clear() removes the actions made by the previous call. The registry actions added at the
    // foot are only listed here.
    m_menu->clear();
    m_menu->setStyleSheet(RibbonStyle::menuStyleSheet());
    m_menu->addSection(QStringLiteral("Personalizar Barra de Ferramentas de Acesso Rápido"));
    for (const Item& i : m_items) {
        const CommandId id = i.spec.control.id;
        QAction* a = m_menu->addAction(quadro::StringTable::withoutAccessKey(m_registry.caption(id)));
        a->setObjectName(QStringLiteral("quickAccessMenu_%1").arg(id));
        a->setCheckable(true);
        a->setChecked(i.spec.visible);
        // Each tick goes through setItemVisible, which updates the button and emits itemsChanged.
        connect(a, &QAction::toggled, this, [this, id](bool on) { setItemVisible(id, on); });
    }
    m_menu->addSeparator();
    // The entry offers the placement opposite to m_below. The bar does not move itself; the owner
    // answers placementToggleRequested.
    QAction* lugar = m_menu->addAction(m_below ? QStringLiteral("Mostrar Acima da Faixa de Opções")
                                               : QStringLiteral("Mostrar Abaixo da Faixa de Opções"));
    lugar->setObjectName(QStringLiteral("quickAccessMenu_placement"));
    connect(lugar, &QAction::triggered, this, &BarraAcessoRapido::placementToggleRequested);
    if (!m_menuCommands.empty()) {
        m_menu->addSeparator();
        for (CommandId id : m_menuCommands) m_menu->addAction(m_registry.action(id));
    }
    return m_menu;
}

} // namespace kit
