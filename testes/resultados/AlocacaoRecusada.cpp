#include "AlocacaoRecusada.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> g_recusar{0};
}

void RecusarAlocacao(std::size_t tamanho) { g_recusar.store(tamanho); }

// The whole family goes to malloc and free, so that every new meets its own delete (a sanitizer's runtime
// included).
void* operator new(std::size_t tamanho)
{
    std::size_t alvo = tamanho;
    if (tamanho != 0 && g_recusar.load(std::memory_order_relaxed) == tamanho &&
        g_recusar.compare_exchange_strong(alvo, 0))
        throw std::bad_alloc();
    if (void* p = std::malloc(tamanho ? tamanho : 1)) return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t tamanho, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(tamanho);
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
