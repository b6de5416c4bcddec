#pragma once

#include <QDateTime>

namespace quadro {

// Wall-clock time and a monotonic tick, so that anything seeded or stamped by time can be tested.
class IClock {
public:
    virtual ~IClock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds from an arbitrary start, never going back.
    virtual qint64 tickMs() const = 0;
};

} // namespace quadro
