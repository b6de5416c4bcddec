#pragma once

// The quick access bar: a row of small icon buttons for chosen commands, and a customise button whose menu ticks
// items in and out, moves the bar below or above the ribbon, and offers the program's own commands (minimise the
// ribbon, open the customise page). The items it is first given are its default set, which resetToDefault
// restores.

#include "plataforma/kit/fita/RibbonDef.h"

#include <QWidget>
#include <functional>
#include <vector>

class QHBoxLayout;
class QMenu;
class QToolButton;

namespace kit {

class RibbonActionRegistry;
class RibbonButton;

class BarraAcessoRapido : public QWidget {
    Q_OBJECT
public:
    explicit BarraAcessoRapido(RibbonActionRegistry& registry, QWidget* parent = nullptr);

    // The items, in order, with which of them show; also recorded as the default set.
    void setItems(const std::vector<QuickAccessItemDef>& items);
    void resetToDefault();
    // The items as the user arranged them (order, additions, which show); the default set stays as it was.
    void setCurrentItems(const std::vector<QuickAccessItemDef>& items);
    std::vector<QuickAccessItemDef> currentItems() const;
    const std::vector<QuickAccessItemDef>& defaultItems() const { return m_default; }

    void setItemVisible(CommandId id, bool visible);
    bool isItemVisible(CommandId id) const;
    std::vector<CommandId> items() const;
    std::vector<CommandId> visibleItems() const;
    std::vector<QWidget*> visibleButtons() const;
    QWidget* button(CommandId id) const; // objectName "quickAccess_<id>"

    // Commands listed at the foot of the customise menu ("Minimizar a Faixa de Opções", ...).
    void setMenuCommands(const std::vector<CommandId>& ids);
    // The customise menu as it stands now (its entries reflect the current items); owned by the bar.
    QMenu* customiseMenu();
    QToolButton* customiseButton() const { return m_customise; }

    void setBelowRibbon(bool below);

    // How the lists of split and pop-up items are filled (the ribbon's own menu builder).
    using MenuFiller = std::function<void(QMenu*, const std::vector<RibbonControlDef>&, const QString&)>;
    void setMenuFiller(MenuFiller filler) { m_fillMenu = std::move(filler); }

signals:
    void placementToggleRequested();
    void itemsChanged();

private:
    struct Item {
        QuickAccessItemDef spec;
        RibbonButton* button = nullptr;
    };
    void rebuild();
    void applyVisibility(Item& item);

    RibbonActionRegistry& m_registry;
    QHBoxLayout* m_layout;
    QToolButton* m_customise;
    QMenu* m_menu;
    std::vector<Item> m_items;
    std::vector<QuickAccessItemDef> m_default;
    std::vector<CommandId> m_menuCommands;
    bool m_below = false;
    MenuFiller m_fillMenu;
};

} // namespace kit
