#pragma once

// Keyboard shortcuts of the command set, as a table of (key, command). A key may name several commands (one key
// reaching the same command in more than one way); pressing it runs the first of them that is enabled along the
// route, and a key whose commands are all disabled does nothing.

#include "plataforma/quadro/CommandId.h"

#include <QKeySequence>
#include <QObject>
#include <vector>

class QShortcut;
class QWidget;

namespace kit {

class RibbonActionRegistry;

class RibbonShortcutManager : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QKeySequence key;
        quadro::CommandId id;
    };

    RibbonShortcutManager(QWidget* window, RibbonActionRegistry& registry);
    ~RibbonShortcutManager() override;

    // Replaces the table; order matters where a key repeats.
    void setTable(const std::vector<Entry>& entries);
    const std::vector<Entry>& table() const { return m_entries; }

    // What pressing `key` does; returns the command that ran, or 0.
    quadro::CommandId press(const QKeySequence& key);
    // The first key bound to `id` (for screen tips), or an empty sequence.
    QKeySequence shortcutFor(quadro::CommandId id) const;

private:
    QWidget* m_window;
    RibbonActionRegistry& m_registry;
    std::vector<Entry> m_entries;
    std::vector<QShortcut*> m_shortcuts;
};

} // namespace kit
