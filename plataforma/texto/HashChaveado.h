#pragma once

// The hash of texts a file chooses, for the maps that hold them. The standard library's string hash has a fixed seed
// and seed-independent collisions, so a file could hold thousands of different texts with one hash value and turn
// every lookup into a walk over all of them. This one is SipHash-2-4 under a key drawn at random once per process:
// without the key, nobody can aim texts at one bucket. The same goes for numbers a file chooses, such as a cell's
// position: the standard hash of an integer is the integer itself, so keys that are multiples of a map's bucket
// count all land in one bucket.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct HashChaveado {
    using is_transparent = void; // looks up by view as by string

    std::size_t operator()(std::string_view texto) const { return Calcular(texto.data(), texto.size()); }
    std::size_t operator()(std::wstring_view texto) const
    {
        return Calcular(texto.data(), texto.size() * sizeof(wchar_t));
    }
    std::size_t operator()(const std::string& texto) const { return (*this)(std::string_view(texto)); }
    std::size_t operator()(const std::wstring& texto) const { return (*this)(std::wstring_view(texto)); }
    std::size_t operator()(std::u32string_view texto) const
    {
        return Calcular(texto.data(), texto.size() * sizeof(char32_t));
    }
    std::size_t operator()(const std::u32string& texto) const { return (*this)(std::u32string_view(texto)); }
    std::size_t operator()(std::uint64_t numero) const { return Calcular(&numero, sizeof numero); }

    // The bytes under the process's key.
    static std::uint64_t Calcular(const void* dados, std::size_t bytes);
    // The same function under a given key, to check it against the published values.
    static std::uint64_t Calcular(const void* dados, std::size_t bytes, std::uint64_t k0, std::uint64_t k1);
};
