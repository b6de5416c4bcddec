/*
 * Keeps a target's handlers: single-command ones in maps keyed by id, range ones in a list
 * searched in the order registered, with an exact registration always taking precedence over a
 * range. Command and update handlers share the range list, each entry carrying only one of the
 * two, so every lookup skips entries whose handler of the wanted kind is empty.
 */
#include "plataforma/quadro/CommandTarget.h"

#include <utility>

namespace quadro {

CommandTarget::~CommandTarget() = default;

// Registering the same id again replaces the earlier handler.
void CommandTarget::onCommand(CommandId id, Handler handler) { m_commands[id] = std::move(handler); }

void CommandTarget::onCommandRange(CommandId first, CommandId last, RangeHandler handler)
{
    m_ranges.push_back({first, last, std::move(handler), {}});
}

void CommandTarget::onUpdate(CommandId id, UpdateHandler handler) { m_updates[id] = std::move(handler); }

void CommandTarget::onUpdateRange(CommandId first, CommandId last, UpdateHandler handler)
{
    m_ranges.push_back({first, last, {}, std::move(handler)});
}

bool CommandTarget::hasCommandHandler(CommandId id) const
{
    if (m_commands.count(id)) return true;
    for (const Range& r : m_ranges)
        if (r.command && id >= r.first && id <= r.last) return true;
    return false;
}

bool CommandTarget::runCommand(CommandId id)
{
    if (auto it = m_commands.find(id); it != m_commands.end()) {
        // A copy: the handler may replace its own registration while it runs.
        Handler handler = it->second;
        handler();
        return true;
    }
    // Where ranges overlap, the one registered first handles the id.
    for (const Range& r : m_ranges) {
        if (r.command && id >= r.first && id <= r.last) {
            RangeHandler handler = r.command;
            handler(id);
            return true;
        }
    }
    return false;
}

bool CommandTarget::runUpdate(CommandState& state)
{
    if (auto it = m_updates.find(state.id()); it != m_updates.end()) {
        it->second(state);
        return true;
    }
    for (const Range& r : m_ranges) {
        if (r.update && state.id() >= r.first && state.id() <= r.last) {
            r.update(state);
            return true;
        }
    }
    return false;
}

} // namespace quadro
