#pragma once

// Running out of memory at one chosen allocation, which no limit on the process could pick out: the executables
// that link this replace the global operator new, and a test arms it to fail once, as if memory had run out right
// there: as with the standard operator new, the new-handler is called when one is set (and the allocation tried
// again), else std::bad_alloc is thrown.

#include <cstddef>

// The next allocation of exactly `tamanho` bytes throws (0 lets every allocation through again).
void RecusarAlocacao(std::size_t tamanho);

// The `n`-th allocation from now on, of any size, throws: 1 is the very next one (0 lets every allocation through
// again).
void RecusarAlocacaoNumero(std::size_t n);

// The `n`-th allocation from now on and every one after it throw, until this is called again (0 lets every
// allocation through again): memory that runs out and stays out, through whatever the failure sets off (the taking
// back of a half-done store, say).
void RecusarAlocacoesDesdeNumero(std::size_t n);

// The next allocation of `tamanho` bytes or more throws (0 lets every allocation through again): a large block
// that an operation cannot do without, wherever it asks for it.
void RecusarAlocacaoDeAoMenos(std::size_t tamanho);

// Whether an armed refusal is still waiting for its allocation: false once it has thrown (or when none is armed;
// refusals from the n-th on count as thrown once the n-th has).
bool RecusaPendente();

// How many allocations have been made since the program started (how many an operation makes is the difference).
std::size_t AlocacoesFeitas();

// From now on (true) only the program's own allocations are counted and can be refused; those Qt's own libraries
// (and plugins) make for themselves pass by. Qt is not exception-safe when memory runs out inside it (a widget
// half made, a style half applied): what it leaves behind then is the platform's, not the program's.
void SoAlocacoesDoPrograma(bool so);
