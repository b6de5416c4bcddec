#pragma once

// How long a test waits for what must come: a window made active, a tip shown, a folder listed, a process ended. The
// wait ends on the thing itself; the bound only turns a hang into a failure instead of waiting for ever. What a test
// waits for takes milliseconds, and the bound is far beyond what the slowest machine needs for it (a sanitized build
// beside a dozen busy processes per core), so no verdict depends on the machine's speed. It stays under the test
// runner's own bound (scripts/testar.sh), so that a hang is reported as the test's own failure.

#include <chrono>

inline constexpr std::chrono::milliseconds kEsperaMaxima = std::chrono::minutes(5);
inline constexpr int kEsperaMaximaMs = static_cast<int>(kEsperaMaxima.count());
