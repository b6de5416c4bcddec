#pragma once

// The ribbon: application button, tab row (with its own controls at the right end), one page of groups per tab,
// and the quick access bar above or below it. Built from a RibbonDef; every control takes its state from the
// registry's actions (so from the update passes) and sends its command through the router.
//
// Minimised, only the tab row shows; clicking a tab then opens its page over the window until a command runs or
// the user clicks elsewhere. Double-clicking a tab toggles the state, as does setMinimised (the program's
// expand / minimise commands).
//
// Object names are stable, for tests and key tips: "ribbonTab_<tab>", "ribbonPage_<tab>",
// "ribbonGroup_<tab>_<group>", "ribbonControl_<tab>_<group>_<id>" (a control numbered 0 gets "n<position>"),
// "ribbonLauncher_<tab>_<group>", "ribbonTabRow_<id>", "ribbonApplicationButton", "ribbonTabStrip",
// "ribbonPageStrip_<tab>".

#include "plataforma/kit/fita/RibbonDef.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QMenu;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace kit {

class BackstageView;
class BarraAcessoRapido;
class RibbonActionRegistry;
class RibbonGalerias;
class RibbonGallery;
class RibbonGroup;
class RibbonKeyTips;
class RibbonScrollStrip;
class RibbonShortcutManager;
class RibbonTooltipManager;

class RibbonBar : public QWidget {
    Q_OBJECT
public:
    explicit RibbonBar(RibbonActionRegistry& registry, QWidget* parent = nullptr);
    ~RibbonBar() override;

    // The item collections the galleries show, by number (kept by the caller, who outlives the ribbon): a gallery,
    // or a combo box's drop-down gallery, numbered like one of them shows it. Set before build.
    void setGalleryItems(RibbonGalerias* galerias) { m_galerias = galerias; }
    RibbonGalerias* galleryItems() const { return m_galerias; }

    // Builds (or rebuilds, dropping every change made since) the ribbon from `spec`.
    void build(const RibbonDef& spec);
    const RibbonDef& spec() const { return m_spec; }

    int tabCount() const { return static_cast<int>(m_tabs.size()); }
    int currentTab() const { return m_current; }
    CommandId tabId(int index) const;
    void setCurrentTab(int index);
    QAbstractButton* tabButton(int index) const;
    QWidget* page(int index) const;
    // A narrow window: the tabs give up width (eliding their captions) and then scroll in this strip; a page's
    // groups collapse from the right and then scroll in the page's strip.
    RibbonScrollStrip* tabStrip() const { return m_tabStrip; }
    RibbonScrollStrip* pageStrip(int index) const;
    std::vector<RibbonGroup*> groups(int index) const;

    // The first control built for `id` (ribbon pages first, then the tab row).
    QWidget* control(CommandId id) const;
    QComboBox* comboBox(CommandId id) const;
    QToolButton* applicationButton() const { return m_appButton; }

    bool isMinimised() const { return m_minimised; }
    void setMinimised(bool minimised);
    // Minimised with a page open over the window.
    bool isPagePoppedUp() const;
    void closePoppedUpPage();

    BarraAcessoRapido* quickAccessBar() const { return m_quickAccess; }
    bool quickAccessBelow() const { return m_quickAccessBelow; }
    void setQuickAccessBelow(bool below);

    // The backstage the application button opens; without one the button only emits applicationButtonClicked.
    void setBackstage(BackstageView* backstage);
    BackstageView* backstage() const;

    RibbonTooltipManager& tooltips() { return *m_tooltips; }
    RibbonKeyTips& keyTips() { return *m_keyTips; }
    // Lets screen tips name each command's keyboard shortcut.
    void setShortcutManager(RibbonShortcutManager* shortcuts) { m_shortcuts = shortcuts; }

    RibbonActionRegistry& registry() { return m_registry; }

    // Key tip targets: the first level (application button, quick access items, tabs) and a tab's controls.
    struct KeyTipTarget {
        QString tip;
        QString caption; // where a tip is derived from when none is given
        QPointer<QWidget> widget;
        std::function<void()> activate;
        bool opensTab = false; // choosing it goes on to that tab's own key tips
        int tab = -1;
    };
    std::vector<KeyTipTarget> topKeyTips() const;
    std::vector<KeyTipTarget> tabKeyTips(int index) const;

    // Fills `menu` with the list `items` (buttons, radio items, separators, submenus, labels, galleries). A gallery
    // followed by a label of its own number is an undo list: the label says how many entries the hot one undoes.
    void fillMenu(QMenu* menu, const std::vector<RibbonControlDef>& items, const QString& namePrefix);

signals:
    void currentTabChanged(int index);
    void minimisedChanged(bool minimised);
    void applicationButtonClicked();
    void quickAccessPlacementChanged(bool below);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TabEntry {
        RibbonTabDef spec;
        QAbstractButton* button = nullptr;
        QWidget* page = nullptr;
        RibbonScrollStrip* strip = nullptr;
        std::vector<RibbonGroup*> groups;
        std::vector<KeyTipTarget> keyTips;
    };

    void clear();
    QWidget* buildControl(const RibbonControlDef& c, QWidget* parent, const QString& name,
                          std::vector<KeyTipTarget>* tips, int tab);
    void attachTooltip(QWidget* w, CommandId id, const QString& fallbackCaption);
    void placeQuickAccess();
    void onTabClicked(int index);
    void showPagePopup();
    void returnPageFromPopup();
    // Width the tabs / a page's groups need within `width` (fitted when `apply`).
    int fitTabs(int width, bool apply);
    int fitGroups(const TabEntry& tab, int width, bool apply);
    void closeGroupPopups();

    RibbonActionRegistry& m_registry;
    RibbonDef m_spec;
    QVBoxLayout* m_layout;
    QWidget* m_quickAccessRowAbove;
    QWidget* m_quickAccessRowBelow;
    QWidget* m_tabRow;
    QHBoxLayout* m_tabLayout;
    RibbonScrollStrip* m_tabStrip;
    QHBoxLayout* m_tabStripLayout;
    QHBoxLayout* m_tabRowControls;
    QStackedWidget* m_stack;
    QFrame* m_popup;
    QButtonGroup* m_tabGroup;
    QToolButton* m_appButton = nullptr;
    BarraAcessoRapido* m_quickAccess;
    RibbonTooltipManager* m_tooltips;
    RibbonKeyTips* m_keyTips;
    RibbonShortcutManager* m_shortcuts = nullptr;
    RibbonGalerias* m_galerias = nullptr;
    QPointer<BackstageView> m_backstage;
    std::vector<TabEntry> m_tabs;
    // Guarded: a list's gallery goes with its menu when the quick access bar is reset.
    std::vector<std::pair<CommandId, QPointer<QWidget>>> m_controls;
    std::vector<std::pair<CommandId, QPointer<QWidget>>> m_tabRowWidgets;
    int m_current = -1;
    bool m_minimised = false;
    bool m_quickAccessBelow = false;
};

} // namespace kit
