/*
 * Gives the real time of day for now() and, for tickMs(), the milliseconds since construction from
 * a monotonic timer.
 */
#pragma once

#include "plataforma/quadro/IClock.h"

#include <QElapsedTimer>

namespace quadro {

class SystemClock : public IClock {
public:
    SystemClock() { m_timer.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 tickMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

} // namespace quadro
