#pragma once

#include <cstddef>

// The next allocation of exactly `tamanho` bytes through the global operator new throws std::bad_alloc, as if
// memory had run out right there (0 lets every allocation through again). Lets a test run out of memory at one
// chosen allocation, which no limit on the process could pick out.
void RecusarAlocacao(std::size_t tamanho);
