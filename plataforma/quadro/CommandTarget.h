#pragma once

#include "plataforma/quadro/CommandId.h"
#include "plataforma/quadro/CommandState.h"

#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace quadro {

// Something on the command route: a view, a document, a template, a frame or the application. Handlers are
// registered per command (or per range of commands, as the recent-file list uses); a subclass may instead override
// the three virtual hooks to decide at run time.
//
// Update rule (used by CommandRouter::query): the first target on the route that has an update handler for the
// command decides its state; when none has one, the command is enabled exactly when some target on the route has a
// command handler for it.
class CommandTarget {
public:
    using Handler = std::function<void()>;
    using RangeHandler = std::function<void(CommandId)>;
    using UpdateHandler = std::function<void(CommandState&)>;

    CommandTarget() = default;
    CommandTarget(const CommandTarget&) = delete;
    CommandTarget& operator=(const CommandTarget&) = delete;
    virtual ~CommandTarget();

    void onCommand(CommandId id, Handler handler);
    void onCommandRange(CommandId first, CommandId last, RangeHandler handler);
    void onUpdate(CommandId id, UpdateHandler handler);
    void onUpdateRange(CommandId first, CommandId last, UpdateHandler handler);

    // True when this target has a command handler for `id`.
    virtual bool hasCommandHandler(CommandId id) const;
    // Runs the handler of `id`; false when this target has none. Exceptions pass through to the router.
    virtual bool runCommand(CommandId id);
    // Runs the update handler of `state.id()`; false when this target has none.
    virtual bool runUpdate(CommandState& state);

    // A short name for diagnostics and tests ("view", "document", ...).
    virtual QString commandTargetName() const { return QStringLiteral("target"); }

private:
    struct Range {
        CommandId first;
        CommandId last;
        RangeHandler command;
        UpdateHandler update;
    };
    std::map<CommandId, Handler> m_commands;
    std::map<CommandId, UpdateHandler> m_updates;
    std::vector<Range> m_ranges;
};

} // namespace quadro
