#pragma once

// Month and unit arithmetic on values that may come from a damaged file or a saturated sample: done in 64 bits and
// brought back into the int range, never overflowing.

#include <limits>

inline int SaturarInteiro(long long valor)
{
    if (valor > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (valor < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(valor);
}

// A stored code as the kernels count it, from 1. A damaged code stays past every list, where the kernels refuse it,
// instead of wrapping round into one.
inline int CodigoContadoDeUm(int armazenado) { return SaturarInteiro(static_cast<long long>(armazenado) + 1); }

// The engine reads a whole number stored past the int range as the nearest end of that range. Shown or named, such
// a value is only a bound of what the file holds, and says so: "2.147.483.647 ou mais". Empty for any other value.
inline const char* SufixoInteiroSaturado(double valor)
{
    if (valor >= std::numeric_limits<int>::max()) return " ou mais";
    if (valor <= std::numeric_limits<int>::min()) return " ou menos";
    return "";
}
