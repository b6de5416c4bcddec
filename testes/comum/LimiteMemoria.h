#pragma once

// Running out of memory on purpose, in a forked child: the address space is capped a little above what the process
// already uses, so the next large allocation (or a thread's stack) fails where the test wants it to.

#include <cstddef>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

// The bytes of address space the process uses now (0 when /proc cannot tell).
inline std::size_t EspacoEmUso()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    unsigned long paginas = 0;
    if (f) {
        if (std::fscanf(f, "%lu", &paginas) != 1) paginas = 0;
        std::fclose(f);
    }
    return paginas * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

// Caps the address space at what is in use plus `folga` bytes; false when the cap could not be set. `anterior`
// receives the cap in force before, to give the room back.
inline bool LimitarEspacoAcimaDoUso(std::size_t folga, rlim_t* anterior = nullptr)
{
    rlimit limite{};
    ::getrlimit(RLIMIT_AS, &limite);
    if (anterior) *anterior = limite.rlim_cur;
    limite.rlim_cur = EspacoEmUso() + folga;
    return ::setrlimit(RLIMIT_AS, &limite) == 0;
}

inline void DevolverEspaco(rlim_t anterior)
{
    rlimit limite{};
    ::getrlimit(RLIMIT_AS, &limite);
    limite.rlim_cur = anterior;
    ::setrlimit(RLIMIT_AS, &limite);
}
