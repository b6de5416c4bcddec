#pragma once

// One QAction per command number, shared by every control that sends it (a ribbon button, its twin in the quick
// access bar, a backstage command, a menu item). The action is the control state: each update pass writes the
// router's answer into it (enabled, visible, checked, text), and the program may further hide or disable a command
// on its own account (a theme that does without a command), which the passes respect. Triggering an action runs its
// command through the router.

#include "plataforma/quadro/CommandId.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

namespace quadro {
class CommandRouter;
class CommandState;
class StringTable;
class UpdatePass;
} // namespace quadro

namespace kit {

using quadro::CommandId;

class RibbonActionRegistry : public QObject {
    Q_OBJECT
public:
    RibbonActionRegistry(quadro::UpdatePass& pass, const quadro::StringTable& strings, QObject* parent = nullptr);
    ~RibbonActionRegistry() override;

    // The action of `id`, made on first request with its caption, screen tip and icon. `alwaysEnabled` marks the
    // command enabled even while no one on the route handles it; once marked it stays so.
    QAction* action(CommandId id, bool alwaysEnabled = false);
    QAction* find(CommandId id) const;

    // The program's own say, on top of the update passes.
    void setVisibleByProgram(CommandId id, bool visible);
    void setEnabledByProgram(CommandId id, bool enabled);

    bool isEnabled(CommandId id) const;
    bool isChecked(CommandId id) const;

    // Theme icon names per command ("document-save;media-floppy": the first the theme has wins).
    void setIconName(CommandId id, const QString& names);
    void setIconNames(std::initializer_list<std::pair<CommandId, const char*>> names);
    // Null when the theme has none of the names: buttons then draw a lettered tile, menus no icon.
    QIcon icon(CommandId id, const QString& overrideNames = QString()) const;

    // Caption (with its "&" access key), and the screen tip's description, from the string table.
    QString caption(CommandId id) const;
    QString description(CommandId id) const;

    // Makes `widget` show `action`'s enabled and visible state from now on (controls that are not buttons).
    static void followState(QWidget* widget, QAction* action);

    // Runs the command through the router (what a click does).
    bool execute(CommandId id);

    quadro::UpdatePass& updatePass() { return m_pass; }
    quadro::CommandRouter& router();
    const quadro::StringTable& strings() const { return m_strings; }

signals:
    // After a control of this registry ran its command (whether or not a handler ran it).
    void commandTriggered(quadro::CommandId id);

private:
    struct Entry {
        QAction* action = nullptr;
        bool always = false;
        bool visibleByProgram = true;
        bool enabledByProgram = true;
        bool hasState = false;
        bool enabled = false;
        bool visible = true;
    };
    void apply(Entry& e, const quadro::CommandState& st);
    void refresh(CommandId id);

    quadro::UpdatePass& m_pass;
    const quadro::StringTable& m_strings;
    QHash<CommandId, Entry> m_entries;
    QHash<CommandId, QString> m_iconNames;
};

} // namespace kit
