/*
 * Binds a table of (key, command) entries to the window as shortcuts. setTable drops the old
 * shortcuts and makes one per distinct key; each activation calls press, which walks the table in
 * order and runs the first enabled command for that key through the registry.
 */
#include "plataforma/kit/fita/RibbonShortcutManager.h"

#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/quadro/CommandRouter.h"

#include <QShortcut>
#include <QWidget>

namespace kit {

RibbonShortcutManager::RibbonShortcutManager(QWidget* window, RibbonActionRegistry& registry)
    : QObject(window), m_window(window), m_registry(registry)
{
}

RibbonShortcutManager::~RibbonShortcutManager() = default;

void RibbonShortcutManager::setTable(const std::vector<Entry>& entries)
{
    // Old shortcuts go first, so a key missing from the new table no longer fires.
    for (QShortcut* s : m_shortcuts) delete s;
    m_shortcuts.clear();
    m_entries = entries;
    // One QShortcut per distinct key: two on the same key would cancel each other out as ambiguous.
    std::vector<QKeySequence> chaves;
    for (const Entry& e : m_entries)
        if (std::find(chaves.begin(), chaves.end(), e.key) == chaves.end()) chaves.push_back(e.key);
    for (const QKeySequence& k : chaves) {
        auto* s = new QShortcut(k, m_window);
        // Fires wherever the focus is within the window.
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, k] { press(k); });
        m_shortcuts.push_back(s);
    }
}

quadro::CommandId RibbonShortcutManager::press(const QKeySequence& key)
{
    for (const Entry& e : m_entries) {
        if (e.key != key) continue;
        // A disabled entry is passed over, so a later entry on the same key can run.
        if (!m_registry.router().query(e.id).enabled()) continue;
        m_registry.execute(e.id);
        return e.id;
    }
    return 0;
}

QKeySequence RibbonShortcutManager::shortcutFor(quadro::CommandId id) const
{
    for (const Entry& e : m_entries)
        if (e.id == id) return e.key;
    return {};
}

} // namespace kit
