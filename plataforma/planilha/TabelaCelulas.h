#pragma once

#include "plataforma/planilha/Celula.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A cell as the reader hands a whole row to the table: its column and its value.
struct CelulaColuna {
    std::uint32_t coluna;
    Celula celula;
};

// The cells of one worksheet, row by row. Each row keeps its cells side by side, sorted by column; a row whose
// columns follow one another without a gap (the usual case) stores no columns at all, so a lookup is two array
// indexings and a subtraction, and a cell costs its 16 bytes and nothing more. Rows live in pages of 256 that
// exist only where something was written, so memory follows the cells written, not the sheet's extent, and a
// hostile file with cells in far corners cannot make the table allocate the grid.
//
// Rows get their room from large blocks, never one allocation per cell or a table that doubles and rehashes: a
// new row is given the width of the row made before it, which is exact when a sheet is written row by row, and a
// row read from a file is sized once, whole.
class TabelaCelulas {
public:
    TabelaCelulas() = default;
    TabelaCelulas(TabelaCelulas&&) noexcept = default;
    TabelaCelulas& operator=(TabelaCelulas&&) noexcept = default;
    TabelaCelulas(const TabelaCelulas&) = delete;
    TabelaCelulas& operator=(const TabelaCelulas&) = delete;

    const Celula* Procurar(std::uint32_t linha, std::uint32_t coluna) const
    {
        const Linha* l = LinhaExistente(linha);
        if (!l || l->quantidade == 0) return nullptr;
        if (!l->colunas) {
            const std::uint32_t i = coluna - l->coluna0; // wraps past the end for a column before the first
            return i < l->quantidade ? &l->celulas[i] : nullptr;
        }
        const std::uint32_t i = PosicaoEsparsa(*l, coluna);
        return i < l->quantidade && l->colunas[i] == coluna ? &l->celulas[i] : nullptr;
    }

    // The cell at (row, column), created empty when absent. The reference holds until the next change.
    Celula& Obter(std::uint32_t linha, std::uint32_t coluna);

    // Puts whole cells into a row at once: novas sorted by column, each column once; they replace the cells the
    // row holds in the same columns. Costs the row's length, however the cells interleave.
    void MesclarLinha(std::uint32_t linha, const CelulaColuna* novas, std::size_t n);

    std::size_t Quantidade() const { return m_quantidade; }
    // A hint: room for about this many cells is taken in one piece when the first row is made.
    void Reservar(std::size_t quantidade);

    // Keys of the cells that hold a value or a format, in row-major order.
    std::vector<std::uint64_t> ChavesOrdenadas() const;

    const Celula* ProcurarChave(std::uint64_t chave) const
    {
        return Procurar(LinhaDaChave(chave), ColunaDaChave(chave));
    }

    // Every cell the table holds, empty ones included, in row-major order: f(row, column, cell).
    template <typename F>
    void Percorrer(F&& f) const
    {
        for (std::size_t p = 0; p < m_paginas.size(); ++p) {
            const Pagina* pagina = m_paginas[p].get();
            if (!pagina) continue;
            for (std::uint32_t w = 0; w < PalavrasOcupadas; ++w) {
                for (std::uint64_t bits = pagina->ocupadas[w]; bits != 0; bits &= bits - 1) {
                    const auto i = static_cast<std::uint32_t>(w * 64 + std::countr_zero(bits));
                    const Linha& l = pagina->linhas[i];
                    const auto numero = static_cast<std::uint32_t>(p * LinhasPorPagina + i);
                    for (std::uint32_t k = 0; k < l.quantidade; ++k)
                        f(numero, l.colunas ? std::uint32_t{l.colunas[k]} : l.coluna0 + k, l.celulas[k]);
                }
            }
        }
    }

private:
    struct Linha {
        Celula* celulas = nullptr;
        std::uint16_t* colunas = nullptr; // null while the columns are coluna0, coluna0 + 1, ...
        std::uint16_t coluna0 = 0;
        std::uint16_t quantidade = 0;
        std::uint16_t capacidade = 0;
    };
    static constexpr std::uint32_t LinhasPorPagina = 256;
    static constexpr std::uint32_t PalavrasOcupadas = LinhasPorPagina / 64;
    struct Pagina {
        Linha linhas[LinhasPorPagina];
        // A bit for each row that was given a cell: a walk over a sheet whose cells lie far apart (one a page, as a
        // file may place them) reads these, not every row of every page.
        std::uint64_t ocupadas[PalavrasOcupadas] = {};
    };

    // Bump allocation from blocks that live as long as the table. Room a row leaves behind when it grows is not
    // reused; growth doubles, so that waste stays below what the rows hold.
    template <typename T>
    class Blocos {
    public:
        T* Alocar(std::size_t n);
        void Sugerir(std::size_t n);

    private:
        struct Liberar {
            void operator()(T* p) const { ::operator delete(p); }
        };
        std::vector<std::unique_ptr<T, Liberar>> m_blocos;
        T* m_livre = nullptr;
        std::size_t m_restantes = 0;
        std::size_t m_proximo = 256;
    };

    const Linha* LinhaExistente(std::uint32_t linha) const
    {
        const std::size_t p = linha / LinhasPorPagina;
        if (p >= m_paginas.size() || !m_paginas[p]) return nullptr;
        return &m_paginas[p]->linhas[linha % LinhasPorPagina];
    }
    Linha& LinhaPara(std::uint32_t linha); // a row about to be given a cell
    static std::uint32_t PosicaoEsparsa(const Linha& l, std::uint32_t coluna)
    {
        std::uint32_t inicio = 0, fim = l.quantidade;
        while (inicio < fim) {
            const std::uint32_t meio = (inicio + fim) / 2;
            if (l.colunas[meio] < coluna)
                inicio = meio + 1;
            else
                fim = meio;
        }
        return inicio;
    }
    void Crescer(Linha& l);
    void TornarEsparsa(Linha& l);

    std::vector<std::unique_ptr<Pagina>> m_paginas;
    Blocos<Celula> m_celulas;
    Blocos<std::uint16_t> m_colunas;
    std::size_t m_quantidade = 0;
    std::uint32_t m_ultima = 0; // the row made last, whose width the next new row is given
};
