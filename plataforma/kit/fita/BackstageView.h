#pragma once

// The backstage: a full-window view behind the application button. A coloured column on the left lists commands
// (run through the router, state from the update passes, the view closes after one runs) and tabs (each shows its
// page on the right); a back arrow, Esc or the application button close it. Pages stay the program's: the view
// parents them while they are added and hands them back on clear(), so a rebuilt view can take the same pages.
//
// Object names: "backstageView", "backstageBack", "backstageCommand_<id>", "backstageTab_<id>".

#include "plataforma/quadro/CommandId.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QAbstractButton;
class QStackedWidget;
class QVBoxLayout;

namespace kit {

class RibbonActionRegistry;

class BackstageView : public QWidget {
    Q_OBJECT
public:
    explicit BackstageView(RibbonActionRegistry& registry, QWidget* parent = nullptr);
    ~BackstageView() override;

    void addCommand(quadro::CommandId id);
    void addTab(quadro::CommandId id, QWidget* page);
    void addSeparator();
    // Empties the column; pages are handed back unparented, not deleted.
    void clear();

    // The column's entries in order: command or tab ids, 0 for a separator.
    std::vector<quadro::CommandId> entries() const;
    QAbstractButton* commandButton(quadro::CommandId id) const;
    QAbstractButton* tabButton(quadro::CommandId id) const;

    void setCurrentTab(quadro::CommandId id);
    quadro::CommandId currentTab() const { return m_currentTab; }
    QWidget* currentPage() const;

    // Covers `window` whole and follows its size; the first tab is chosen when none is.
    void showOver(QWidget* window);
    void closeBackstage();
    bool isOpen() const { return isVisible(); }

signals:
    void opened();
    void closed();
    void tabChanged(quadro::CommandId id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Entry {
        quadro::CommandId id = 0;
        QAbstractButton* button = nullptr;
        QPointer<QWidget> page; // tabs only
    };

    RibbonActionRegistry& m_registry;
    QWidget* m_column;
    QVBoxLayout* m_columnLayout;
    QStackedWidget* m_pages;
    QAbstractButton* m_back;
    std::vector<Entry> m_entries;
    std::vector<QWidget*> m_separators;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_previousFocus;
    quadro::CommandId m_currentTab = 0;
};

} // namespace kit
