#pragma once

#include "plataforma/planilha/Celula.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The cells of one worksheet: an open-addressing hash table keyed by (row, column). A lookup is one multiply and,
// almost always, one probe, whatever the sheet's shape; memory follows the number of cells written, not the
// sheet's extent, so a hostile file with cells in far corners cannot make it allocate the whole grid.
//
// The row is hashed and the column added to it, so the cells of a row sit side by side in the table: walking a
// row, as the model's readers and the file writer do, touches consecutive slots instead of a cache miss per
// cell. The row hash is salted per process, so that a file cannot be crafted to pile its cells onto one run of
// slots.
class TabelaCelulas {
public:
    TabelaCelulas() = default;

    const Celula* Procurar(std::uint32_t linha, std::uint32_t coluna) const
    {
        if (m_entradas.empty()) return nullptr;
        const std::uint64_t chave = ChaveCelula(linha, coluna);
        for (std::size_t i = Posicao(linha, coluna);; i = (i + 1) & m_mascara) {
            const Entrada& e = m_entradas[i];
            if (e.chave == chave) return &e.celula;
            if (e.chave == 0) return nullptr;
        }
    }

    // The cell at (row, column), created empty when absent.
    Celula& Obter(std::uint32_t linha, std::uint32_t coluna);

    std::size_t Quantidade() const { return m_quantidade; }
    void Reservar(std::size_t quantidade);

    // Keys of the cells that hold a value or a format, in row-major order.
    std::vector<std::uint64_t> ChavesOrdenadas() const;

    const Celula* ProcurarChave(std::uint64_t chave) const
    {
        return Procurar(LinhaDaChave(chave), ColunaDaChave(chave));
    }

private:
    struct Entrada {
        std::uint64_t chave = 0; // 0: free slot
        Celula celula;
    };

    std::size_t Posicao(std::uint32_t linha, std::uint32_t coluna) const
    {
        // Fibonacci hashing of the row: the high bits of the product spread the rows over the table.
        const auto base = static_cast<std::size_t>(((linha ^ s_sal) * 0x9E3779B97F4A7C15ull) >> m_deslocamento);
        return (base + coluna) & m_mascara;
    }
    void Redimensionar(std::size_t capacidade);

    static const std::uint64_t s_sal;

    std::vector<Entrada> m_entradas;
    std::size_t m_mascara = 0;
    unsigned m_deslocamento = 64;
    std::size_t m_quantidade = 0;
};
