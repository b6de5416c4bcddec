/*
 * Storage routines for the cell table. Rows are reached through pages made on demand, and cells
 * and column lists are carved from bump-allocated blocks. Obter adds one cell, keeping a row dense
 * while columns arrive in order and giving it a sorted column list at the first gap; MesclarLinha
 * merges a sorted batch into a row in one pass. Growth copies a row into fresh room and leaves the
 * old room behind, so any pointer into a row lapses at the next change.
 */
#include "plataforma/planilha/TabelaCelulas.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {
// Large enough that a big sheet takes few allocations, small enough that the unused end of the last block costs
// little.
constexpr std::size_t MaxBloco = std::size_t{1} << 16;
constexpr std::uint32_t MaxLargura = MaxColunasPlanilha;
} // namespace

template <typename T>
T* TabelaCelulas::Blocos<T>::Alocar(std::size_t n)
{
    // When the current block cannot hold n, a new one of max(n, m_proximo) elements is taken and
    // the rest of the old block is left unused. m_proximo doubles up to MaxBloco, e.g. 256, 512,
    // 1024.
    if (n > m_restantes) {
        const std::size_t tamanho = std::max(n, m_proximo);
        // Owned before the list grows: when the growth runs out of memory, the block goes back with the failure.
        std::unique_ptr<T, Liberar> bloco(static_cast<T*>(::operator new(tamanho * sizeof(T))));
        m_blocos.push_back(std::move(bloco));
        m_livre = m_blocos.back().get();
        m_restantes = tamanho;
        m_proximo = std::min(m_proximo * 2, MaxBloco);
    }
    T* p = m_livre;
    m_livre += n;
    m_restantes -= n;
    return p;
}

template <typename T>
void TabelaCelulas::Blocos<T>::Sugerir(std::size_t n)
{
    // This only acts before the first block: the first block's size rises to n, kept between the
    // current size and MaxBloco, so a hint below 256 changes nothing.
    if (m_blocos.empty()) m_proximo = std::clamp(n, m_proximo, MaxBloco);
}

void TabelaCelulas::Reservar(std::size_t quantidade) { m_celulas.Sugerir(quantidade); }

TabelaCelulas::Linha& TabelaCelulas::LinhaPara(std::uint32_t linha)
{
    // Page p holds rows 256p to 256p+255, made on first use. Example: row 1000 is page 3, slot
    // 232.
    const std::size_t p = linha / LinhasPorPagina;
    if (p >= m_paginas.size()) m_paginas.resize(p + 1);
    if (!m_paginas[p]) m_paginas[p] = std::make_unique<Pagina>();
    Pagina& pagina = *m_paginas[p];
    const std::uint32_t i = linha % LinhasPorPagina;
    // Setting the bit is what lets Percorrer visit this row.
    pagina.ocupadas[i / 64] |= std::uint64_t{1} << (i % 64);
    return pagina.linhas[i];
}

void TabelaCelulas::Crescer(Linha& l)
{
    const auto capacidade =
        static_cast<std::uint16_t>(std::min<std::uint32_t>(MaxLargura, std::max<std::uint32_t>(4, l.capacidade * 2u)));
    Celula* celulas = m_celulas.Alocar(capacidade);
    if (l.quantidade) std::memcpy(static_cast<void*>(celulas), l.celulas, l.quantidade * sizeof(Celula));
    l.celulas = celulas;
    // Only a sparse row has a column list to copy; a dense row stays without one.
    if (l.colunas) {
        std::uint16_t* colunas = m_colunas.Alocar(capacidade);
        std::memcpy(colunas, l.colunas, l.quantidade * sizeof(std::uint16_t));
        l.colunas = colunas;
    }
    l.capacidade = capacidade;
}

void TabelaCelulas::TornarEsparsa(Linha& l)
{
    l.colunas = m_colunas.Alocar(l.capacidade);
    // Writes out the implicit columns coluna0, coluna0+1, … for a row leaving dense form, with
    // room for its full capacity.
    for (std::uint32_t k = 0; k < l.quantidade; ++k) l.colunas[k] = static_cast<std::uint16_t>(l.coluna0 + k);
}

Celula& TabelaCelulas::Obter(std::uint32_t linha, std::uint32_t coluna)
{
    Linha& l = LinhaPara(linha);
    if (l.quantidade == 0) {
        if (l.capacidade == 0) {
            // As wide as the row made before it: exact when a sheet is written row by row.
            const Linha* anterior = LinhaExistente(m_ultima);
            const auto largura =
                static_cast<std::uint16_t>(std::max<std::uint32_t>(4, anterior ? anterior->quantidade : 0));
            l.celulas = m_celulas.Alocar(largura);
            l.capacidade = largura;
            m_ultima = linha;
        }
        l.colunas = nullptr;
        // The first cell's column becomes coluna0, and the row starts out dense.
        l.coluna0 = static_cast<std::uint16_t>(coluna);
        ++l.quantidade;
        ++m_quantidade;
        return *new (&l.celulas[0]) Celula();
    }
    std::uint32_t posicao;
    if (!l.colunas) {
        // For a column before coluna0 the subtraction wraps to a huge value that fails both tests
        // below, so the row turns sparse.
        const std::uint32_t i = coluna - l.coluna0;
        if (i < l.quantidade) return l.celulas[i];
        if (i == l.quantidade) {
            // The next column along: the row stays dense.
            if (l.quantidade == l.capacidade) Crescer(l);
            ++l.quantidade;
            ++m_quantidade;
            return *new (&l.celulas[i]) Celula();
        }
        // A gap or an earlier column: the row gets a column list, and the insert below places the
        // cell.
        TornarEsparsa(l);
        posicao = PosicaoEsparsa(l, coluna);
    } else {
        posicao = PosicaoEsparsa(l, coluna);
        if (posicao < l.quantidade && l.colunas[posicao] == coluna) return l.celulas[posicao];
    }
    if (l.quantidade == l.capacidade) Crescer(l);
    // Cells and columns after the position shift one slot right to keep the columns sorted.
    // Example: columns {2,5,9} plus 7 gives position 2 and {2,5,7,9}.
    const std::size_t depois = l.quantidade - posicao;
    std::memmove(static_cast<void*>(&l.celulas[posicao + 1]), &l.celulas[posicao], depois * sizeof(Celula));
    std::memmove(&l.colunas[posicao + 1], &l.colunas[posicao], depois * sizeof(std::uint16_t));
    l.colunas[posicao] = static_cast<std::uint16_t>(coluna);
    ++l.quantidade;
    ++m_quantidade;
    return *new (&l.celulas[posicao]) Celula();
}

void TabelaCelulas::MesclarLinha(std::uint32_t linha, const CelulaColuna* novas, std::size_t n)
{
    if (n == 0) return;
    Linha& l = LinhaPara(linha);
    // Since the columns are sorted and distinct, last − first == n − 1 proves there is no gap:
    // columns 3 to 7 with n = 5 pass.
    if (l.quantidade == 0 && novas[n - 1].coluna - novas[0].coluna == n - 1) {
        // A new row without gaps, as a file's rows usually are: its cells only.
        l.celulas = m_celulas.Alocar(n);
        for (std::size_t k = 0; k < n; ++k) l.celulas[k] = novas[k].celula;
        l.colunas = nullptr;
        l.coluna0 = static_cast<std::uint16_t>(novas[0].coluna);
        l.quantidade = l.capacidade = static_cast<std::uint16_t>(n);
        m_quantidade += n;
        return;
    }
    // The merged row: at most the old cells and the new ones.
    const std::size_t maximo = std::min<std::size_t>(MaxLargura, l.quantidade + n);
    Celula* celulas = m_celulas.Alocar(maximo);
    std::uint16_t* colunas = m_colunas.Alocar(maximo);
    std::size_t a = 0, b = 0, m = 0;
    while (a < l.quantidade || b < n) {
        // ~0u stands in once a side runs out, so the other side is always taken.
        const std::uint32_t colunaA = a < l.quantidade ? (l.colunas ? l.colunas[a] : l.coluna0 + a) : ~0u;
        const std::uint32_t colunaB = b < n ? novas[b].coluna : ~0u;
        // On equal columns the new cell replaces the old. Example: old {1,2,4} and new {2,3} give
        // {1,2 (new),3,4}.
        if (colunaB <= colunaA) {
            celulas[m] = novas[b++].celula;
            colunas[m++] = static_cast<std::uint16_t>(colunaB);
            if (colunaA == colunaB) ++a;
        } else {
            celulas[m] = l.celulas[a++];
            colunas[m++] = static_cast<std::uint16_t>(colunaA);
        }
    }
    // The count grows only by the cells actually added: m minus the old count, so replacements are
    // not counted twice.
    m_quantidade += m - l.quantidade;
    l.celulas = celulas;
    l.coluna0 = colunas[0];
    l.quantidade = static_cast<std::uint16_t>(m);
    l.capacidade = static_cast<std::uint16_t>(maximo);
    // The merged row is stored dense again when its columns have no gap, and its column list is
    // dropped.
    const bool densa = std::size_t{colunas[m - 1]} - colunas[0] == m - 1;
    l.colunas = densa ? nullptr : colunas;
}

std::vector<std::uint64_t> TabelaCelulas::ChavesOrdenadas() const
{
    std::vector<std::uint64_t> chaves;
    chaves.reserve(m_quantidade);
    Percorrer([&](std::uint32_t linha, std::uint32_t coluna, const Celula& celula) {
        // Cells that Obter created and left empty, with style 0, are skipped.
        if (celula.tipo != TipoValor::Vazia || celula.estilo != 0) chaves.push_back(ChaveCelula(linha, coluna));
    });
    return chaves;
}
