// The keyed hash of the maps that hold a file's texts: SipHash-2-4 as published, and texts that the standard
// library's string hash sends to one value spread out under it.

#include "plataforma/texto/HashChaveado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

// The reference implementation's key: bytes 00 01 .. 0f, read as two little-endian words.
constexpr std::uint64_t kK0 = 0x0706050403020100ULL;
constexpr std::uint64_t kK1 = 0x0f0e0d0c0b0a0908ULL;

std::string Sequencia(std::size_t n)
{
    std::string bytes;
    for (std::size_t i = 0; i < n; ++i) bytes += static_cast<char>(i);
    return bytes;
}

} // namespace

TEST(HashChaveado, ValoresPublicados)
{
    // From the SipHash paper (its appendix example, 15 bytes) and the reference test vectors: messages shorter than
    // a word, of whole words, and a word and more, each also read from a place that is not a word's boundary.
    const struct {
        std::size_t bytes;
        std::uint64_t esperado;
    } casos[] = {{0, 0x726fdb47dd0e0e31ULL},  {1, 0x74f839c593dc67fdULL}, {7, 0xab0200f58b01d137ULL},
                 {8, 0x93f5f5799a932462ULL},  {9, 0x9e0082df0ba9e4b0ULL}, {15, 0xa129ca6149be45e5ULL},
                 {16, 0x3f2acc7f57c29bdbULL}, {63, 0x958a324ceb064572ULL}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bytes);
        const std::string mensagem = Sequencia(c.bytes);
        EXPECT_EQ(HashChaveado::Calcular(mensagem.data(), mensagem.size(), kK0, kK1), c.esperado);
        for (std::size_t desvio = 1; desvio < 8; ++desvio) {
            const std::string deslocada = std::string(desvio, '\xff') + mensagem;
            EXPECT_EQ(HashChaveado::Calcular(deslocada.data() + desvio, c.bytes, kK0, kK1), c.esperado) << desvio;
        }
    }
}

// Numbers a file chooses, such as cell positions: the standard hash of an integer is the integer, so multiples of a
// map's bucket count all share one bucket. Under the keyed hash they spread.
TEST(HashChaveado, NumerosMultiplosDoNumeroDeBaldesSeEspalham)
{
    constexpr std::size_t baldes = 1031, quantos = 1000;
    std::vector<std::size_t> porBalde(baldes), padrao(baldes);
    for (std::uint64_t i = 1; i <= quantos; ++i) {
        ++padrao[std::hash<std::uint64_t>{}(i * baldes) % baldes];
        ++porBalde[HashChaveado{}(i * baldes) % baldes];
    }
    ASSERT_EQ(*std::max_element(padrao.begin(), padrao.end()), quantos) << "they should share one standard bucket";
    EXPECT_LE(*std::max_element(porBalde.begin(), porBalde.end()), 16u);
}

// Two 8-byte blocks a and b whose images under the standard hash's block step differ in the top bit only: "aa"
// and "bb" leave that hash in the same state from any state, so ten places holding one pair or the other give 1,024
// different texts of one length with one standard hash value.
TEST(HashChaveado, TextosFeitosParaColidirNoHashPadraoSeEspalham)
{
    const std::string a = "\xc3\xa7iH\xc3\x91\xc3\x9d"; // "çiHÑÝ"
    const std::string b = "\xc3\xa7&b^wk,";             // "ç&b^wk,"
    std::vector<std::string> textos;
    for (int n = 0; n < 64; ++n) {
        std::string texto = "Cláusula primeira:"; // a common beginning of 24 bytes, a whole number of blocks
        texto.resize(24, ' ');
        for (int lugar = 0; lugar < 6; ++lugar) texto += ((n >> lugar) & 1) != 0 ? b + b : a + a;
        textos.push_back(texto + " do contrato.");
    }
    std::set<std::size_t> padrao, chaveado, chaveadoLargo;
    for (const std::string& texto : textos) {
        padrao.insert(std::hash<std::string>{}(texto));
        chaveado.insert(HashChaveado{}(texto));
        chaveadoLargo.insert(HashChaveado{}(std::wstring(texto.begin(), texto.end())));
    }
    ASSERT_EQ(padrao.size(), 1u) << "the texts should collide under the standard hash";
    EXPECT_EQ(chaveado.size(), textos.size());
    EXPECT_EQ(chaveadoLargo.size(), textos.size());
}
