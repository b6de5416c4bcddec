#pragma once

#include "plataforma/quadro/CommandId.h"
#include "plataforma/quadro/CommandState.h"
#include "plataforma/quadro/CommandTarget.h"

#include <QObject>
#include <functional>
#include <vector>

namespace quadro {

class IMessageService;

// Sends a command along the route of command targets and tells what state it shows.
//
// The route is supplied by a provider (the Application gives: active child frame's view, that view's document, the
// document's template, the child frame, the main frame, the application). execute() stops at the first target
// with a handler. An exception thrown by a handler stops at the router and is shown through the message service;
// it never reaches Qt's event loop.
class CommandRouter : public QObject {
    Q_OBJECT
public:
    using RouteProvider = std::function<std::vector<CommandTarget*>()>;

    explicit CommandRouter(IMessageService& messages, QObject* parent = nullptr);

    void setRouteProvider(RouteProvider provider);
    std::vector<CommandTarget*> route() const;

    // Runs the command; false when no target on the route handles it or its state is disabled.
    bool execute(CommandId id);
    // The state a control of this command should show now.
    CommandState query(CommandId id) const;

signals:
    // After every command that ran (also one that failed): the update pass listens to refresh the controls.
    void commandExecuted(quadro::CommandId id);

private:
    // The state on a route already built.
    CommandState stateOn(const std::vector<CommandTarget*>& targets, CommandId id) const;

    IMessageService& m_messages;
    RouteProvider m_provider;
};

} // namespace quadro
