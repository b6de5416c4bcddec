#pragma once

#include "plataforma/quadro/IClock.h"

namespace quadro {

// Test double of the clock: time stands still until the test moves it.
class FixedClock : public IClock {
public:
    explicit FixedClock(QDateTime start = QDateTime(QDate(2024, 1, 15), QTime(10, 0))) : m_now(std::move(start)) {}
    QDateTime now() const override { return m_now; }
    qint64 tickMs() const override { return m_tick; }

    void setNow(const QDateTime& t) { m_now = t; }
    void advanceMs(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_tick += ms;
    }

private:
    QDateTime m_now;
    qint64 m_tick = 0;
};

} // namespace quadro
