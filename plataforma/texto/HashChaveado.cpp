/*
 * Computes the keyed 64-bit hash. The input is absorbed as 8-byte little-endian words, and the
 * trailing bytes and the length form one last word. Four final rounds then mix the state, and its
 * four words are folded together by XOR. Without a key, the process's own key is used.
 */
#include "plataforma/texto/HashChaveado.h"

#include <bit>
#include <cstring>
#include <random>

namespace {

constexpr std::uint64_t Rodar(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct Estado {
    std::uint64_t v0, v1, v2, v3;

    void Rodada()
    {
        v0 += v1, v1 = Rodar(v1, 13), v1 ^= v0, v0 = Rodar(v0, 32);
        v2 += v3, v3 = Rodar(v3, 16), v3 ^= v2;
        v0 += v3, v3 = Rodar(v3, 21), v3 ^= v0;
        v2 += v1, v1 = Rodar(v1, 17), v1 ^= v2, v2 = Rodar(v2, 32);
    }
    void Absorver(std::uint64_t m)
    {
        v3 ^= m;
        Rodada();
        Rodada();
        v0 ^= m;
    }
};

// One load a word: a long text is hashed whole, and reading it a byte at a time was most of its cost.
std::uint64_t Palavra(const unsigned char* p)
{
    std::uint64_t m;
    std::memcpy(&m, p, sizeof m);
    if constexpr (std::endian::native == std::endian::big) m = __builtin_bswap64(m); // little-endian, as published
    return m;
}

struct Chave {
    std::uint64_t k0, k1;
};

const Chave& ChaveDoProcesso()
{
    // A function-local static: the key is drawn once, on first use, under the language's
    // thread-safe initialisation.
    static const Chave chave = [] {
        std::random_device fonte;
        // Each 64-bit part joins two draws, the first shifted into the high half.
        const auto parte = [&fonte] { return (std::uint64_t{fonte()} << 32) ^ fonte(); };
        return Chave{parte(), parte()};
    }();
    return chave;
}

} // namespace

std::uint64_t HashChaveado::Calcular(const void* dados, std::size_t bytes)
{
    const Chave& chave = ChaveDoProcesso();
    return Calcular(dados, bytes, chave.k0, chave.k1);
}

std::uint64_t HashChaveado::Calcular(const void* dados, std::size_t bytes, std::uint64_t k0, std::uint64_t k1)
{
    Estado e{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
             k1 ^ 0x7465646279746573ULL};
    const auto* p = static_cast<const unsigned char*>(dados);
    // Rounds down to a multiple of 8: with 13 bytes, one full word is absorbed here and 5 bytes go
    // into the last word.
    const std::size_t inteiras = bytes / 8 * 8;
    for (std::size_t i = 0; i < inteiras; i += 8) e.Absorver(Palavra(p + i));
    unsigned char ultima[8] = {};
    if (bytes > inteiras) std::memcpy(ultima, p + inteiras, bytes - inteiras);
    // The top byte holds the length modulo 256, so inputs that differ only by trailing zero bytes
    // hash apart.
    ultima[7] = static_cast<unsigned char>(bytes);
    e.Absorver(Palavra(ultima));
    e.v2 ^= 0xff;
    for (int i = 0; i < 4; ++i) e.Rodada();
    return e.v0 ^ e.v1 ^ e.v2 ^ e.v3;
}
