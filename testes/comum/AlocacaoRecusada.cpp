#include "testes/comum/AlocacaoRecusada.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <link.h>
#include <new>

namespace {
std::atomic<std::size_t> g_tamanho{0}; // the size refused, 0 for none
std::atomic<std::size_t> g_faltam{0};  // allocations until the refused one, 0 for none
std::atomic<std::size_t> g_minimo{0};  // the least size refused, 0 for none
std::atomic<std::size_t> g_feitas{0};
std::atomic<std::size_t> g_desde{0}; // allocations until every one is refused, 0 for none
std::atomic<bool> g_todas{false};    // every allocation is refused

bool Recusar(std::size_t tamanho)
{
    std::size_t alvo = tamanho;
    if (tamanho != 0 && g_tamanho.load(std::memory_order_relaxed) == tamanho &&
        g_tamanho.compare_exchange_strong(alvo, 0))
        return true;
    std::size_t minimo = g_minimo.load(std::memory_order_relaxed);
    if (minimo != 0 && tamanho >= minimo && g_minimo.compare_exchange_strong(minimo, 0)) return true;
    if (g_todas.load(std::memory_order_relaxed)) return true;
    for (std::size_t desde = g_desde.load(std::memory_order_relaxed); desde != 0;)
        if (g_desde.compare_exchange_weak(desde, desde - 1)) {
            if (desde != 1) break;
            g_todas.store(true);
            return true;
        }
    // Counted down to 1 and taken to 0 by exactly one allocation, whatever the threads.
    for (std::size_t faltam = g_faltam.load(std::memory_order_relaxed); faltam != 0;)
        if (g_faltam.compare_exchange_weak(faltam, faltam - 1)) return faltam == 1;
    return false;
}
} // namespace

void RecusarAlocacao(std::size_t tamanho) { g_tamanho.store(tamanho); }
void RecusarAlocacaoNumero(std::size_t n) { g_faltam.store(n); }
void RecusarAlocacoesDesdeNumero(std::size_t n)
{
    g_todas.store(false);
    g_desde.store(n);
}
void RecusarAlocacaoDeAoMenos(std::size_t tamanho) { g_minimo.store(tamanho); }
bool RecusaPendente()
{
    return g_tamanho.load() != 0 || g_faltam.load() != 0 || g_minimo.load() != 0 || g_desde.load() != 0;
}
std::size_t AlocacoesFeitas() { return g_feitas.load(); }

namespace {

// Where each loaded library lies in memory, and whether it is Qt's: refreshed when an address falls in none of
// them (a plugin loaded since). Kept in fixed room, under a spin lock: nothing here may allocate.
struct Faixa {
    std::uintptr_t inicio, fim;
    bool qt;
};
constexpr int kMaxFaixas = 4096;
Faixa g_faixas[kMaxFaixas];
int g_nFaixas = 0;
std::atomic_flag g_travaFaixas = ATOMIC_FLAG_INIT;
std::atomic<bool> g_soDoPrograma{false};

int ColetarFaixas(dl_phdr_info* info, std::size_t, void*)
{
    const char* nome = info->dlpi_name ? info->dlpi_name : "";
    const bool qt = std::strstr(nome, "libQt6") || std::strstr(nome, "/qt6/plugins/");
    for (int i = 0; i < info->dlpi_phnum && g_nFaixas < kMaxFaixas; ++i) {
        const ElfW(Phdr)& segmento = info->dlpi_phdr[i];
        if (segmento.p_type != PT_LOAD) continue;
        const std::uintptr_t inicio = info->dlpi_addr + segmento.p_vaddr;
        g_faixas[g_nFaixas++] = {inicio, inicio + segmento.p_memsz, qt};
    }
    return 0;
}

// Whether the code at `endereco` is Qt's own.
bool DoQt(const void* endereco)
{
    const auto e = reinterpret_cast<std::uintptr_t>(endereco);
    while (g_travaFaixas.test_and_set(std::memory_order_acquire)) {
    }
    int achada = -1;
    for (int tentativa = 0; tentativa < 2 && achada < 0; ++tentativa) {
        for (int i = 0; i < g_nFaixas && achada < 0; ++i)
            if (e >= g_faixas[i].inicio && e < g_faixas[i].fim) achada = i;
        if (achada < 0 && tentativa == 0) {
            g_nFaixas = 0;
            dl_iterate_phdr(ColetarFaixas, nullptr);
        }
    }
    const bool qt = achada >= 0 && g_faixas[achada].qt;
    g_travaFaixas.clear(std::memory_order_release);
    return qt;
}

void* Alocar(std::size_t tamanho, const void* chamador)
{
    bool recusada = false;
    if (!g_soDoPrograma.load(std::memory_order_relaxed) || !DoQt(chamador)) {
        g_feitas.fetch_add(1, std::memory_order_relaxed);
        recusada = Recusar(tamanho);
    }
    // A refused allocation is memory that ran out, and is met as the standard operator new meets it: the new-handler,
    // when one is set, is asked to free some and the allocation is tried again (refused again only while every
    // allocation is).
    for (;; recusada = g_todas.load(std::memory_order_relaxed)) {
        if (!recusada)
            if (void* p = std::malloc(tamanho ? tamanho : 1)) return p;
        const std::new_handler liberar = std::get_new_handler();
        if (!liberar) throw std::bad_alloc();
        liberar();
    }
}

} // namespace

void SoAlocacoesDoPrograma(bool so) { g_soDoPrograma.store(so); }

// The whole family goes to malloc and free, so that every new meets its own delete (a sanitizer's runtime
// included). Each passes on the code that asked, for SoAlocacoesDoPrograma.
void* operator new(std::size_t tamanho) { return Alocar(tamanho, __builtin_return_address(0)); }
void* operator new[](std::size_t tamanho) { return Alocar(tamanho, __builtin_return_address(0)); }

void* operator new(std::size_t tamanho, const std::nothrow_t&) noexcept
{
    try {
        return Alocar(tamanho, __builtin_return_address(0));
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t tamanho, const std::nothrow_t&) noexcept
{
    try {
        return Alocar(tamanho, __builtin_return_address(0));
    } catch (...) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
