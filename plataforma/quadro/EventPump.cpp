#include "plataforma/quadro/EventPump.h"

#include <QCoreApplication>
#include <QEvent>

namespace quadro {

EventPump::EventPump(QObject* parent) : QObject(parent) {}

EventPump::~EventPump() { end(); }

bool EventPump::begin(const QList<QWidget*>& inputs)
{
    if (m_running)
        return false;
    m_running = true;
    m_cancel = false;
    m_quit = false;
    m_disabled.clear();
    for (QWidget* w : inputs) {
        if (!w)
            continue;
        m_disabled.emplace_back(w, w->isEnabled());
        w->setEnabled(false);
    }
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    return true;
}

void EventPump::end()
{
    if (!m_running)
        return;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    for (auto& [w, wasEnabled] : m_disabled)
        if (w)
            w->setEnabled(wasEnabled);
    m_disabled.clear();
    m_running = false;
}

EventPump::Status EventPump::status() const
{
    if (m_quit)
        return Status::Quit;
    if (m_cancel)
        return Status::Cancelled;
    return Status::Continue;
}

EventPump::Status EventPump::pump()
{
    if (!m_inPump && status() == Status::Continue) {
        m_inPump = true;
        // Without a run the application's quit event is not watched; watch it for this call at least.
        const bool watch = !m_running && QCoreApplication::instance();
        if (watch)
            QCoreApplication::instance()->installEventFilter(this);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (watch)
            QCoreApplication::instance()->removeEventFilter(this);
        m_inPump = false;
    }
    return status();
}

void EventPump::cancel() { m_cancel = true; }

void EventPump::requestQuit() { m_quit = true; }

bool EventPump::eventFilter(QObject* watched, QEvent* event)
{
    // Only observed: the quit still reaches the application, which ends its event loops once the run has stopped.
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
        m_quit = true;
    return QObject::eventFilter(watched, event);
}

}  // namespace quadro
