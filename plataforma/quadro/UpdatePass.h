#pragma once

#include "plataforma/quadro/CommandId.h"
#include "plataforma/quadro/CommandState.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

class QAction;

namespace quadro {

class CommandRouter;

// Refreshes every command control (ribbon buttons, actions, quick access bar) from the router's update handlers.
//
// Requests are coalesced: requestUpdate() only arms a single-shot timer, so at most one pass runs every
// kDelayMs however many events arrive. A pass asks the router once per distinct command and hands the state to every
// subscriber of that command. User input and window activation in the application request a pass; so does every
// command the router runs; code that changes what an update handler reads (a document after a calculation) calls
// requestUpdate() itself.
class UpdatePass : public QObject {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 75;

    using Apply = std::function<void(const CommandState&)>;

    explicit UpdatePass(CommandRouter& router, QObject* parent = nullptr);
    ~UpdatePass() override;

    // `apply` receives the state of `id` at each pass, until `owner` is destroyed. A control marked
    // `alwaysEnabled` is enabled even when no target on the route handles its command.
    void subscribe(QObject* owner, CommandId id, Apply apply, bool alwaysEnabled = false);

    // Binds an action to a command: triggering it runs the command through the router, and each pass sets its
    // enabled, visible and checked state (and text, when an update handler sets one).
    void bindAction(QAction* action, CommandId id, bool alwaysEnabled = false);

    // Listens to the application's input and activation events to request passes (on by default).
    void setWatchApplicationEvents(bool on);

    void requestUpdate();
    // Runs a pass at once (tests, and before a control is first shown).
    void runNow();

    bool pending() const { return m_timer.isActive(); }
    int passCount() const { return m_passes; }
    CommandRouter& router() { return m_router; }

signals:
    void passFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Subscriber {
        QPointer<QObject> owner;
        CommandId id;
        Apply apply;
        bool alwaysEnabled;
    };

    CommandRouter& m_router;
    QTimer m_timer;
    std::vector<Subscriber> m_subscribers;
    int m_passes = 0;
    bool m_inPass = false;
    bool m_watching = false;
};

} // namespace quadro
