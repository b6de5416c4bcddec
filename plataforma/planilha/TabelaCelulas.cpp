#include "plataforma/planilha/TabelaCelulas.h"

#include <algorithm>
#include <bit>
#include <random>

namespace {
constexpr std::size_t CapacidadeMinima = 64;

// Capacity (a power of two) that keeps the table at most 70% full.
std::size_t CapacidadePara(std::size_t quantidade)
{
    std::size_t necessaria = quantidade + quantidade * 3 / 7 + 1;
    return std::max(CapacidadeMinima, std::bit_ceil(necessaria));
}
std::uint64_t SalAleatorio()
{
    try {
        std::random_device aleatorio;
        return (std::uint64_t{aleatorio()} << 32 | aleatorio()) & 0x1FFFFF; // the bits a row number can have
    } catch (...) {
        return 0x15A3C; // no entropy source: a fixed salt still works, it only loses the protection
    }
}
} // namespace

const std::uint64_t TabelaCelulas::s_sal = SalAleatorio();

void TabelaCelulas::Reservar(std::size_t quantidade)
{
    const std::size_t capacidade = CapacidadePara(quantidade);
    if (capacidade > m_entradas.size()) Redimensionar(capacidade);
}

Celula& TabelaCelulas::Obter(std::uint32_t linha, std::uint32_t coluna)
{
    if ((m_quantidade + 1) * 10 > m_entradas.size() * 7) Redimensionar(CapacidadePara(m_quantidade + 1));
    const std::uint64_t chave = ChaveCelula(linha, coluna);
    for (std::size_t i = Posicao(linha, coluna);; i = (i + 1) & m_mascara) {
        Entrada& e = m_entradas[i];
        if (e.chave == chave) return e.celula;
        if (e.chave == 0) {
            e.chave = chave;
            ++m_quantidade;
            return e.celula;
        }
    }
}

void TabelaCelulas::Redimensionar(std::size_t capacidade)
{
    std::vector<Entrada> antigas(capacidade);
    antigas.swap(m_entradas);
    m_mascara = capacidade - 1;
    m_deslocamento = 64 - static_cast<unsigned>(std::countr_zero(capacidade));
    for (const Entrada& e : antigas) {
        if (e.chave == 0) continue;
        std::size_t i = Posicao(LinhaDaChave(e.chave), ColunaDaChave(e.chave));
        while (m_entradas[i].chave != 0) i = (i + 1) & m_mascara;
        m_entradas[i] = e;
    }
}

std::vector<std::uint64_t> TabelaCelulas::ChavesOrdenadas() const
{
    std::vector<std::uint64_t> chaves;
    chaves.reserve(m_quantidade);
    for (const Entrada& e : m_entradas)
        if (e.chave != 0 && (e.celula.tipo != TipoValor::Vazia || e.celula.estilo != 0)) chaves.push_back(e.chave);

    // Keys have at most 37 bits (21 of row, 16 of column): three stable counting passes of 13 bits sort them
    // in linear time, several times faster than a comparison sort on a large sheet.
    constexpr int Bits = 13;
    constexpr std::size_t Baldes = std::size_t{1} << Bits;
    static_assert(3 * Bits >= 37);
    if (chaves.size() < 256) {
        std::sort(chaves.begin(), chaves.end());
        return chaves;
    }
    std::vector<std::uint64_t> apoio(chaves.size());
    std::vector<std::size_t> contagem(Baldes);
    for (int passo = 0; passo < 3; ++passo) {
        const int deslocamento = passo * Bits;
        std::fill(contagem.begin(), contagem.end(), 0);
        for (std::uint64_t chave : chaves) ++contagem[(chave >> deslocamento) & (Baldes - 1)];
        std::size_t soma = 0;
        for (std::size_t& c : contagem) {
            const std::size_t n = c;
            c = soma;
            soma += n;
        }
        for (std::uint64_t chave : chaves) apoio[contagem[(chave >> deslocamento) & (Baldes - 1)]++] = chave;
        chaves.swap(apoio);
    }
    return chaves;
}
