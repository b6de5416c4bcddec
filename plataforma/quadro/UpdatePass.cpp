/*
 * Feeds command states from the router to subscribed controls, each an owner, a command and a
 * callback. Subscriptions, executed commands and application input only arm the single-shot timer.
 * Its timeout runs runNow, which drops subscribers whose owner is gone, queries the router once
 * per command and calls each callback.
 */
#include "plataforma/quadro/UpdatePass.h"

#include "plataforma/quadro/CommandRouter.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <algorithm>
#include <map>

namespace quadro {

UpdatePass::UpdatePass(CommandRouter& router, QObject* parent) : QObject(parent), m_router(router)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &UpdatePass::runNow);
    connect(&m_router, &CommandRouter::commandExecuted, this, &UpdatePass::requestUpdate);
    setWatchApplicationEvents(true);
}

UpdatePass::~UpdatePass() { setWatchApplicationEvents(false); }

void UpdatePass::subscribe(QObject* owner, CommandId id, Apply apply, bool alwaysEnabled)
{
    m_subscribers.push_back({owner, id, std::move(apply), alwaysEnabled});
    requestUpdate();
}

void UpdatePass::bindAction(QAction* action, CommandId id, bool alwaysEnabled)
{
    // The connection has this as context, so it stops firing once either the action or the pass is
    // destroyed.
    connect(action, &QAction::triggered, this, [this, id] { m_router.execute(id); });
    subscribe(
        action, id,
        [action](const CommandState& st) {
            action->setEnabled(st.enabled());
            action->setVisible(st.visible());
            // Checkable is only ever turned on here; a state that later stops using check or radio
            // leaves the action checkable.
            if (st.usesCheck() || st.usesRadio()) {
                action->setCheckable(true);
                action->setChecked(st.checked() || st.radio());
            }
            if (st.text()) action->setText(*st.text());
        },
        alwaysEnabled);
}

void UpdatePass::setWatchApplicationEvents(bool on)
{
    // With no application instance nothing is installed and m_watching stays false, so a later
    // call can still install the filter.
    if (on == m_watching || !QCoreApplication::instance()) return;
    if (on)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
    m_watching = on;
}

bool UpdatePass::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::Show:
        // Only arms the timer: a pass never runs per event.
        if (!m_timer.isActive()) m_timer.start();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

void UpdatePass::requestUpdate()
{
    // An armed timer is not restarted, so a steady stream of requests cannot postpone the pass: it
    // runs kDelayMs after the first request.
    if (!m_timer.isActive()) m_timer.start();
}

void UpdatePass::runNow()
{
    if (m_inPass) return;
    m_inPass = true;
    // Stopping cancels a pending timeout; a request made during the pass re-arms the timer for a
    // later pass.
    m_timer.stop();
    try {
        std::erase_if(m_subscribers, [](const Subscriber& s) { return s.owner.isNull(); });
        std::map<CommandId, CommandState> states;
        // Index-based: a subscriber's apply may subscribe others.
        for (std::size_t i = 0; i < m_subscribers.size(); ++i) {
            const CommandId id = m_subscribers[i].id;
            auto it = states.find(id);
            if (it == states.end()) it = states.emplace(id, m_router.query(id)).first;
            // A copy, so the alwaysEnabled change below does not reach other subscribers of the
            // same command.
            CommandState st = it->second;
            if (m_subscribers[i].alwaysEnabled && !st.handled()) st.enable(true);
            // Checked again because an earlier callback in this pass may have destroyed this
            // owner.
            if (m_subscribers[i].owner) m_subscribers[i].apply(st);
        }
    } catch (...) {
        // Memory ran out during the pass (it runs from a timer, inside Qt's event loop, where nothing may arrive):
        // the controls not reached keep their state until the next pass.
        qWarning("quadro: an update pass stopped short");
    }
    ++m_passes;
    m_inPass = false;
    emit passFinished();
}

} // namespace quadro
