#pragma once

// How large a typed figure of each kind may be, wherever it is typed: the data pages' fields and the list tables'
// columns take the same digits for the same kind of figure, so a value one place refuses is never taken by another.
// None of these figures is negative.

#include <cmath>

struct LimiteCampo {
    int inteiros; // digits before the decimal separator
    int decimais;
    // The largest value the digits hold (9.999.999.999,99 for 10 and 2).
    double Maximo() const { return std::pow(10.0, inteiros) - std::pow(10.0, -decimais); }
};

// A count of units (products, swapped units): whole numbers.
inline constexpr LimiteCampo kLimiteQuantidade{5, 0};
// An area in m².
inline constexpr LimiteCampo kLimiteArea{10, 2};
// A unit price or a cost in R$.
inline constexpr LimiteCampo kLimiteValor{10, 2};
// A share as shown (× 100): "12,5" for 12,5 %.
inline constexpr LimiteCampo kLimitePercentual{3, 4};
// A plain coefficient (plot ratios, the equivalent-area factor).
inline constexpr LimiteCampo kLimiteCoeficiente{3, 4};
