#include "plataforma/quadro/CommandRouter.h"

#include "plataforma/quadro/Guarded.h"
#include "plataforma/quadro/IMessageService.h"

#include <QDebug>
#include <exception>
#include <utility>

namespace quadro {

CommandRouter::CommandRouter(IMessageService& messages, QObject* parent) : QObject(parent), m_messages(messages) {}

void CommandRouter::setRouteProvider(RouteProvider provider) { m_provider = std::move(provider); }

std::vector<CommandTarget*> CommandRouter::route() const
{
    std::vector<CommandTarget*> out;
    if (!m_provider) return out;
    for (CommandTarget* t : m_provider())
        if (t) out.push_back(t);
    return out;
}

CommandState CommandRouter::query(CommandId id) const
{
    try {
        return stateOn(route(), id);
    } catch (...) {
        // The route could not be built (memory ran out): the command shows disabled until the next pass.
        qWarning("quadro: route of command %d could not be built", id);
        CommandState off(id);
        off.setHandled(true);
        return off;
    }
}

CommandState CommandRouter::stateOn(const std::vector<CommandTarget*>& targets, CommandId id) const
{
    CommandState state(id);
    try {
        for (CommandTarget* t : targets) {
            if (t->runUpdate(state)) {
                state.setHandled(true);
                return state;
            }
        }
    } catch (const std::exception& e) {
        // Shown once per command run, not per idle pass: an update rule that fails leaves the command disabled.
        qWarning("quadro: update handler of command %d failed: %s", id, e.what());
        CommandState off(id);
        off.setHandled(true);
        return off;
    } catch (...) {
        qWarning("quadro: update handler of command %d failed", id);
        CommandState off(id);
        off.setHandled(true);
        return off;
    }
    for (CommandTarget* t : targets) {
        if (t->hasCommandHandler(id)) {
            state.enable(true);
            state.setHandled(true);
            break;
        }
    }
    return state;
}

bool CommandRouter::execute(CommandId id)
{
    bool ran = false;
    // The route is built inside the guard: memory running out there is said like any failure of the command, and
    // nothing reaches Qt's event loop.
    guarded(m_messages, [&] {
        const std::vector<CommandTarget*> targets = route();
        // A disabled command does not run, whether it came from a control, a key or code.
        if (!stateOn(targets, id).enabled()) return;
        for (CommandTarget* t : targets) {
            if (t->hasCommandHandler(id)) {
                // Set first: a handler that throws has still run (and its message has been shown).
                ran = true;
                t->runCommand(id);
                break;
            }
        }
    });
    if (ran) emit commandExecuted(id);
    return ran;
}

} // namespace quadro
