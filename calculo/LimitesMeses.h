#pragma once

// Month counts and offsets beyond a thousand years are no real study. The series hold every month count they take
// from the model (or from a sample) within these bounds, so that no sum of months overflows and no series asks for
// more rows than memory holds, whatever a damaged file or an extreme sample contains.

#include <algorithm>

inline constexpr int kLimiteMeses = 12000;

inline int LimitarMeses(int meses) { return std::clamp(meses, -kLimiteMeses, kLimiteMeses); }
