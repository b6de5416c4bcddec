#include "plataforma/quadro/EventPump.h"

#include <QCoreApplication>
#include <QEvent>

namespace quadro {

EventPump::EventPump(QObject* parent) : QObject(parent) {}

EventPump::~EventPump() { end(); }

bool EventPump::begin(const QList<QWidget*>& inputs)
{
    if (m_running) return false;
    m_running = true;
    m_cancel = false;
    m_quit = false;
    m_quitHeld = false;
    m_disabled.clear();
    for (QWidget* w : inputs) {
        if (!w) continue;
        m_disabled.emplace_back(w, w->isEnabled());
        w->setEnabled(false);
    }
    if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
    return true;
}

void EventPump::end()
{
    if (!m_running) return;
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
    for (auto& [w, wasEnabled] : m_disabled)
        if (w) w->setEnabled(wasEnabled);
    m_disabled.clear();
    m_running = false;
    // The quit held back during the run now takes its course, with the calculation finished.
    if (m_quitHeld && QCoreApplication::instance())
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    m_quitHeld = false;
}

EventPump::Status EventPump::status() const
{
    if (m_quit) return Status::Quit;
    if (m_cancel) return Status::Cancelled;
    return Status::Continue;
}

EventPump::Status EventPump::pump()
{
    if (!m_inPump && status() == Status::Continue) {
        m_inPump = true;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        m_inPump = false;
    }
    return status();
}

void EventPump::cancel() { m_cancel = true; }

void EventPump::requestQuit() { m_quit = true; }

bool EventPump::eventFilter(QObject* watched, QEvent* event)
{
    // Held back, not lost: handled now, the quit would close the windows and documents the calculation is still
    // using. The run stops at its next pump() and end() posts the quit again.
    if (m_running && event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
        m_quit = true;
        m_quitHeld = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quadro
