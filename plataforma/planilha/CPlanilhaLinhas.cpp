// Row insertion and block copy: the two operations that move cells, formats and references together.
#include "plataforma/planilha/CPlanilha.h"

#include "plataforma/planilha/ModeloGrafico.h"
#include "plataforma/planilha/ReferenciasFormula.h"

#include <algorithm>

namespace {

// The last row anything of the worksheet lies in.
std::uint32_t UltimaLinha(const TabelaCelulas& celulas, const ExtrasPlanilha& extras)
{
    std::uint32_t ultima = 0;
    for (std::uint64_t chave : celulas.ChavesOrdenadas()) ultima = std::max(ultima, LinhaDaChave(chave));
    if (!extras.linhas.empty()) ultima = std::max(ultima, extras.linhas.rbegin()->first);
    for (const AreaCelulas& m : extras.mesclas) ultima = std::max(ultima, m.linha2);
    return ultima;
}

} // namespace

void CPlanilha::InserirLinhas(std::uint32_t linha, std::uint32_t n)
{
    Verificar();
    // Both sums are taken in 64 bits, so a large n cannot wrap. For example, with
    // MaxLinhasPlanilha at 1048576, a last used row of 1048570 and n = 10 give 1048580, which is
    // refused.
    if (std::uint64_t{UltimaLinha(m_celulas, m_extras)} + n > static_cast<std::uint64_t>(MaxLinhasPlanilha) ||
        std::uint64_t{linha} + n > static_cast<std::uint64_t>(MaxLinhasPlanilha))
        throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, "IIntervaloLinhas",
                           "as linhas inseridas passariam do fim da planilha");

    // References first, in every worksheet, defined name and chart of the workbook, while the cells still sit
    // where the formulas were written.
    for (const auto& fraca : m_contexto->planilhas) {
        // Worksheets already destroyed leave expired weak pointers, which are skipped. The
        // worksheet receiving the rows is updated as well.
        const std::shared_ptr<CPlanilha> planilha = fraca.lock();
        if (!planilha) continue;
        const std::string propria = planilha->m_nome;
        planilha->MudarFormulas(
            [&](const std::string& f) { return ReferenciasFormula::InserirLinhas(f, propria, m_nome, linha, n); });
        planilha->MudarReferenciasGraficos(m_nome, linha, n);
    }
    // Defined names belong to no worksheet, so they pass an empty own name.
    for (NomeDefinido& nome : m_contexto->nomes)
        nome.formula = ReferenciasFormula::InserirLinhas(nome.formula, "", m_nome, linha, n);

    // The cells below move down; the row's cells are repeated in the new rows, formulas moved with them.
    TabelaCelulas novas;
    novas.Reservar(m_celulas.Quantidade() + n * 16);
    FormulasPorCelula formulas;
    formulas.reserve(m_formulas.size());
    std::vector<std::pair<std::uint32_t, ::Celula>> modelo; // the repeated row: column and cell
    // Keys come sorted row-major. Rows up to and including linha keep their place, and later rows
    // move down by n. For example, with linha 5 and n 2, row 5 stays, row 6 goes to 8, and the new
    // rows 6 and 7 repeat row 5.
    for (std::uint64_t chave : m_celulas.ChavesOrdenadas()) {
        const ::Celula& celula = *m_celulas.ProcurarChave(chave);
        const std::uint32_t l = LinhaDaChave(chave), c = ColunaDaChave(chave);
        const std::uint32_t destino = l > linha ? l + n : l;
        novas.Obter(destino, c) = celula;
        if (const std::string* f = FormulaDe(chave)) formulas[ChaveCelula(destino, c)] = *f;
        // modelo collects the cells of row linha, to be repeated in each new row.
        if (l == linha) modelo.emplace_back(c, celula);
    }
    for (std::uint32_t k = 1; k <= n; ++k) {
        for (const auto& [c, celula] : modelo) {
            ::Celula copia = celula;
            // Each repeated own text takes its own slot, because Preparar releases a cell's own
            // text when the cell is overwritten. Shared-string cells keep their index.
            if (copia.tipo == TipoValor::Texto) copia.texto = NovoTexto(m_textos[celula.texto]);
            novas.Obter(linha + k, c) = copia;
            // The lookup uses the old key in m_formulas, which still holds the old map until it is
            // replaced below. The formula is shifted k rows and no columns.
            if (const std::string* f = FormulaDe(ChaveCelula(linha, c)))
                formulas[ChaveCelula(linha + k, c)] = ReferenciasFormula::Deslocar(*f, k, 0);
        }
    }
    m_celulas = std::move(novas);
    m_formulas = std::move(formulas);

    std::map<std::uint32_t, AtributosLinha> linhas;
    // Row attributes move by the same rule as the cells. The model row's attributes are repeated
    // in the new rows.
    for (const auto& [l, a] : m_extras.linhas) linhas[l > linha ? l + n : l] = a;
    if (const auto modeloLinha = m_extras.linhas.find(linha); modeloLinha != m_extras.linhas.end())
        for (std::uint32_t k = 1; k <= n; ++k) linhas[linha + k] = modeloLinha->second;
    m_extras.linhas = std::move(linhas);

    std::vector<AreaCelulas> mesclas;
    for (AreaCelulas m : m_extras.mesclas) {
        // A merge lying only in the model row is repeated in each new row, and it also stays in
        // place itself.
        if (m.linha1 == linha && m.linha2 == linha) {
            for (std::uint32_t k = 1; k <= n; ++k) {
                AreaCelulas copia = m;
                copia.linha1 = copia.linha2 = linha + k;
                mesclas.push_back(copia);
            }
        }
        // A merge spanning linha grows. For example, rows 3–7 with linha 5 and n 2 become rows
        // 3–9.
        if (m.linha1 > linha) m.linha1 += n;
        if (m.linha2 > linha) m.linha2 += n;
        mesclas.push_back(m);
    }
    m_extras.mesclas = std::move(mesclas);
    // Chart anchors move by the same rule as merges.
    for (const auto& grafico : m_graficos) {
        if (grafico->ancora.linha1 > linha) grafico->ancora.linha1 += n;
        if (grafico->ancora.linha2 > linha) grafico->ancora.linha2 += n;
    }
    // Insertions are recorded in call order, so the kept drawing can replay them.
    m_insercoes.emplace_back(linha, n);
    m_contexto->recalcular = true;
    m_contexto->alterada = true;
}

void CPlanilha::CopiarBloco(const AreaCelulas& origem, std::uint32_t linha, std::uint32_t coluna)
{
    Verificar();
    // The offsets are signed and 64-bit. For example, copying a block from row 2 to row 10 gives
    // dl = 8.
    const std::int64_t dl = std::int64_t{linha} - origem.linha1, dc = std::int64_t{coluna} - origem.coluna1;
    // A copy onto itself changes nothing and does not mark the workbook altered.
    if (dl == 0 && dc == 0) return;
    m_contexto->alterada = true;
    // The destination has the origin's size, moved by the offsets.
    const AreaCelulas destino{linha, coluna, static_cast<std::uint32_t>(origem.linha2 + dl),
                              static_cast<std::uint32_t>(origem.coluna2 + dc)};

    // The block is read whole before anything is written, so a destination that overlaps it copies the
    // original cells.
    struct Copia {
        std::uint32_t linha, coluna;
        ::Celula celula;
        std::string texto, formula;
        bool temFormula;
    };
    std::vector<Copia> copias;
    std::vector<std::uint64_t> limpar;
    for (std::uint64_t chave : m_celulas.ChavesOrdenadas()) {
        const std::uint32_t l = LinhaDaChave(chave), c = ColunaDaChave(chave);
        // Every existing cell in the destination is cleared, even one no source cell covers, so
        // the block replaces the destination whole.
        if (destino.Contem(l, c)) limpar.push_back(chave);
        if (!origem.Contem(l, c)) continue;
        const ::Celula& celula = *m_celulas.ProcurarChave(chave);
        Copia copia{static_cast<std::uint32_t>(l + dl), static_cast<std::uint32_t>(c + dc), celula, {}, {}, false};
        // The text is taken by value because clearing an overlapping destination may release its
        // slot before it is written.
        if (celula.tipo == TipoValor::Texto) copia.texto = m_textos[celula.texto];
        if (const std::string* f = FormulaDe(chave)) {
            // The formula is shifted by the same offsets as its cell.
            copia.formula = ReferenciasFormula::Deslocar(*f, dl, dc);
            copia.temFormula = true;
        }
        copias.push_back(std::move(copia));
    }
    for (std::uint64_t chave : limpar) {
        ::Celula& celula = Preparar(static_cast<int>(LinhaDaChave(chave)), static_cast<int>(ColunaDaChave(chave)));
        celula = ::Celula();
    }
    for (Copia& copia : copias) {
        ::Celula& celula = Preparar(static_cast<int>(copia.linha), static_cast<int>(copia.coluna));
        celula = copia.celula;
        // Each copied own text takes a new slot instead of sharing the source's index.
        if (celula.tipo == TipoValor::Texto) celula.texto = NovoTexto(copia.texto);
        if (copia.temFormula) m_formulas[ChaveCelula(copia.linha, copia.coluna)] = std::move(copia.formula);
    }

    // Merges: those under the destination give way to the block's own.
    std::vector<AreaCelulas> mesclas;
    std::vector<AreaCelulas> novas;
    for (const AreaCelulas& m : m_extras.mesclas) {
        // Merges lying wholly inside the origin are copied with the offsets. Any merge crossing
        // the destination is dropped, and the copies are appended after the kept ones.
        if (origem.Contem(m.linha1, m.coluna1) && origem.Contem(m.linha2, m.coluna2))
            novas.push_back({static_cast<std::uint32_t>(m.linha1 + dl), static_cast<std::uint32_t>(m.coluna1 + dc),
                             static_cast<std::uint32_t>(m.linha2 + dl), static_cast<std::uint32_t>(m.coluna2 + dc)});
        if (!m.Cruza(destino)) mesclas.push_back(m);
    }
    mesclas.insert(mesclas.end(), novas.begin(), novas.end());
    m_extras.mesclas = std::move(mesclas);

    // Rows and columns the destination brings into use take the heights and widths of the block's own.
    if (dl != 0) {
        for (std::uint32_t l = origem.linha1; l <= origem.linha2; ++l) {
            const auto fonte = m_extras.linhas.find(l);
            if (fonte == m_extras.linhas.end()) continue;
            const AtributosLinha a = fonte->second;
            // try_emplace leaves a destination row's existing attributes as they are.
            m_extras.linhas.try_emplace(static_cast<std::uint32_t>(l + dl), a);
        }
    }
    if (dc != 0) {
        for (std::uint32_t c = origem.coluna1; c <= origem.coluna2; ++c) {
            const auto destinoColuna = static_cast<std::uint32_t>(c + dc);
            // A destination column already inside a column range keeps its width. A width is
            // copied only when the source column has a positive width in a range.
            const bool temLargura = std::any_of(m_extras.colunas.begin(), m_extras.colunas.end(), [&](const auto& x) {
                return destinoColuna >= x.min && destinoColuna <= x.max;
            });
            const double largura = LerLarguraColuna(static_cast<int>(c));
            const bool fonteTem = std::any_of(m_extras.colunas.begin(), m_extras.colunas.end(),
                                              [&](const auto& x) { return c >= x.min && c <= x.max && x.largura > 0; });
            if (!temLargura && fonteTem) GravarLarguraColuna(static_cast<int>(destinoColuna), largura);
        }
    }
    // Recalculation is requested only when at least one cell was copied; clearing alone leaves the
    // flag unset.
    if (!copias.empty()) m_contexto->recalcular = true;
}
