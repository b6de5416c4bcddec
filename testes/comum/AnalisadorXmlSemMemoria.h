#pragma once

// The engine's XML parser out of memory on demand: while an AnalisadorXmlSemMemoria lives, every request of the
// parser's allocator (pugixml's, one per process, shared with the engine's library) is refused, as it would be when
// memory runs out partway through a read or a save. The test links pugixml to reach it.

#include <pugixml.hpp>

#include <cstddef>

class AnalisadorXmlSemMemoria {
public:
    AnalisadorXmlSemMemoria()
    {
        pugi::set_memory_management_functions([](std::size_t) -> void* { return nullptr; }, m_liberar);
    }
    ~AnalisadorXmlSemMemoria() { pugi::set_memory_management_functions(m_alocar, m_liberar); }
    AnalisadorXmlSemMemoria(const AnalisadorXmlSemMemoria&) = delete;
    AnalisadorXmlSemMemoria& operator=(const AnalisadorXmlSemMemoria&) = delete;

private:
    pugi::allocation_function m_alocar = pugi::get_memory_allocation_function();
    pugi::deallocation_function m_liberar = pugi::get_memory_deallocation_function();
};
