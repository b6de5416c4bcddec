/*
 * Implements the sheet as one row-major vector of cells sized rows × columns, reached only through
 * Existe and Indice. Styles are interned: IndiceEstilo maps each distinct EstiloCelula to a small
 * index in m_estilos, and each cell keeps only that index. A merge is stored once in m_mesclas,
 * and every cell it covers records the merge's position, which MesclaDe and CelulaPrincipal follow
 * back. Chart ranges live in m_graficos; an active one blocks any overlapping merge, and
 * InserirGrafico merges, registers and activates a range in that order.
 */
#include "resultados/grade/FolhaResultado.h"

#include "plataforma/texto/Colunas.h"

#include <algorithm>
#include <limits>

IntervaloFolha IntervaloFolha::Normalizado() const
{
    // Sorts each pair of corners; e.g. columns 5 and 2 with rows 4 and 1 become left 2, top 1,
    // right 5, bottom 4.
    return {std::min(colunaEsquerda, colunaDireita), std::min(linhaTopo, linhaBase),
            std::max(colunaEsquerda, colunaDireita), std::max(linhaTopo, linhaBase)};
}

bool IntervaloFolha::Sobrepoe(const IntervaloFolha& outro) const
{
    const IntervaloFolha a = Normalizado();
    const IntervaloFolha b = outro.Normalizado();
    // Both the column spans and the row spans must intersect; corners are inclusive, so two ranges
    // sharing a single edge cell already overlap.
    return a.colunaEsquerda <= b.colunaDireita && b.colunaEsquerda <= a.colunaDireita && a.linhaTopo <= b.linhaBase &&
           b.linhaTopo <= a.linhaBase;
}

FolhaResultado::FolhaResultado()
{
    // Index 0 is the default style, which every new cell's estilo already names and which
    // IndiceEstilo falls back to.
    m_estilos.push_back(EstiloCelula{});
    m_indiceEstilos.emplace(EstiloCelula{}, 0);
}

void FolhaResultado::AdicionarColuna(int largura)
{
    const std::size_t antigas = m_larguras.size();
    m_larguras.push_back(std::max(0, largura));
    // With no rows there are no cells to move; AdicionarLinhas sizes the grid at the new width
    // later.
    if (m_nLinhas == 0) return;
    // Columns normally come before rows; a late column re-lays the rows out once.
    std::vector<CelulaFolha> novas(static_cast<std::size_t>(m_nLinhas) * m_larguras.size());
    // Each old row of `antigas` cells moves to the start of its row in the wider layout, leaving
    // the new last cell default; e.g. 2 rows growing from 3 to 4 columns: cells 3..5 move to 4..6,
    // and cells 3 and 7 stay empty.
    for (int l = 0; l < m_nLinhas; ++l)
        std::move(m_celulas.begin() + static_cast<std::ptrdiff_t>(l * antigas),
                  m_celulas.begin() + static_cast<std::ptrdiff_t>((l + 1) * antigas),
                  novas.begin() + static_cast<std::ptrdiff_t>(Indice(l, 0)));
    m_celulas = std::move(novas);
}

void FolhaResultado::AdicionarLinhas(int quantidade)
{
    if (quantidade <= 0) return;
    m_nLinhas += quantidade;
    // Row-major with a fixed width, so growing the vector at its end appends whole rows of default
    // cells.
    m_celulas.resize(static_cast<std::size_t>(m_nLinhas) * m_larguras.size());
}

int FolhaResultado::LarguraColuna(int coluna) const
{
    return coluna >= 0 && coluna < QtdColunas() ? m_larguras[static_cast<std::size_t>(coluna)] : 0;
}

QString FolhaResultado::TituloColuna(int coluna) const
{
    if (coluna >= 0 && coluna < static_cast<int>(m_titulos.size()) && !m_titulos[std::size_t(coluna)].isEmpty())
        return m_titulos[std::size_t(coluna)];
    // The letter conversion is given the 1-based number, so column 0 gets the first letter.
    return QString::fromStdString(NumeroParaColuna(coluna + 1));
}

void FolhaResultado::DefinirTituloColuna(int coluna, const QString& titulo)
{
    if (coluna < 0 || coluna >= QtdColunas()) return;
    // Captions are stored lazily and grow to the column count only when one is set, which is why
    // TituloColuna checks m_titulos' own size.
    if (m_titulos.size() < m_larguras.size()) m_titulos.resize(m_larguras.size());
    m_titulos[std::size_t(coluna)] = titulo;
}

bool FolhaResultado::Existe(int linha, int coluna) const
{
    return linha >= 0 && linha < m_nLinhas && coluna >= 0 && coluna < QtdColunas();
}

std::uint16_t FolhaResultado::IndiceEstilo(const EstiloCelula& estilo)
{
    const auto achado = m_indiceEstilos.find(estilo);
    if (achado != m_indiceEstilos.end()) return achado->second;
    // Builders use a handful of styles; a sheet that somehow made more keeps the default rather than wrapping.
    if (m_estilos.size() > std::numeric_limits<std::uint16_t>::max()) return 0;
    const auto indice = static_cast<std::uint16_t>(m_estilos.size());
    m_estilos.push_back(estilo);
    m_indiceEstilos.emplace(estilo, indice);
    return indice;
}

bool FolhaResultado::EscreverCelula(int linha, int coluna, const ValorCelula& valor, int alinhamento, int vertical,
                                    bool bordas, bool negrito, bool quebra, CorRgb fundo, CorRgb texto)
{
    if (!Existe(linha, coluna)) return false;
    CelulaFolha& c = m_celulas[Indice(linha, coluna)];
    // Only the vertical bits under 0x70 are kept, so stray bits in `vertical` never create a
    // distinct style.
    c.estilo = IndiceEstilo({alinhamento, vertical & 0x70, bordas, negrito, quebra, fundo, texto});
    c.valor = valor;
    return true;
}

bool FolhaResultado::EscreverCelulaMesclada(const IntervaloFolha& intervalo, const ValorCelula& valor, int alinhamento,
                                            int vertical, bool bordas, bool negrito, bool quebra, CorRgb fundo,
                                            CorRgb texto)
{
    // Both the merge and the write always run; the result is true only when both succeed, so a
    // refused merge still leaves the value in the top-left cell.
    const bool mesclou = Mesclar(intervalo);
    const IntervaloFolha n = intervalo.Normalizado();
    const bool escreveu = EscreverCelula(n.linhaTopo, n.colunaEsquerda, valor, alinhamento, vertical, bordas, negrito,
                                         quebra, fundo, texto);
    return mesclou && escreveu;
}

bool FolhaResultado::FormatoNumero(int linha, int coluna, int decimais, int unidade)
{
    if (!Existe(linha, coluna)) return false;
    CelulaFolha& c = m_celulas[Indice(linha, coluna)];
    // Clamped to 0..20 decimals and 0..5 units so both fit the int8 fields.
    c.decimais = static_cast<std::int8_t>(std::clamp(decimais, 0, 20));
    c.unidade = static_cast<std::int8_t>(std::clamp(unidade, 0, 5));
    return true;
}

const CelulaFolha* FolhaResultado::Celula(int linha, int coluna) const
{
    return Existe(linha, coluna) ? &m_celulas[Indice(linha, coluna)] : nullptr;
}

const ValorCelula& FolhaResultado::Valor(int linha, int coluna) const
{
    // A static empty value lets a cell outside the sheet still be returned by reference.
    static const ValorCelula vazio;
    const CelulaFolha* c = Celula(linha, coluna);
    return c ? c->valor : vazio;
}

const EstiloCelula& FolhaResultado::Estilo(int linha, int coluna) const
{
    const CelulaFolha* c = Celula(linha, coluna);
    // Outside the sheet the default style at index 0 is returned.
    return m_estilos[c ? c->estilo : 0];
}

bool FolhaResultado::DentroDaFolha(const IntervaloFolha& n) const
{
    // For a normalized range, two opposite existing corners prove that every cell between them
    // exists.
    return Existe(n.linhaTopo, n.colunaEsquerda) && Existe(n.linhaBase, n.colunaDireita);
}

bool FolhaResultado::PodeMesclar(const IntervaloFolha& intervalo) const
{
    // Only active chart ranges block a merge; a registered but inactive one does not.
    for (const FaixaGrafico& g : m_graficos)
        if (g.ativa && g.faixa.Sobrepoe(intervalo)) return false;
    return true;
}

bool FolhaResultado::Mesclar(const IntervaloFolha& intervalo)
{
    const IntervaloFolha n = intervalo.Normalizado();
    if (!DentroDaFolha(n) || !PodeMesclar(n)) return false;
    // The first overlapping merge decides: the very same range succeeds as a no-op, any other
    // overlap is refused.
    for (const IntervaloFolha& m : m_mesclas)
        if (m.Sobrepoe(n)) return m == n;
    // A single cell is no merge at all.
    if (n.linhaTopo == n.linhaBase && n.colunaEsquerda == n.colunaDireita) return true;
    // Nothing in this class removes a merge, so the index each covered cell stores keeps pointing
    // at its range.
    const auto indice = static_cast<std::int32_t>(m_mesclas.size());
    m_mesclas.push_back(n);
    for (int l = n.linhaTopo; l <= n.linhaBase; ++l)
        for (int c = n.colunaEsquerda; c <= n.colunaDireita; ++c) m_celulas[Indice(l, c)].mescla = indice;
    return true;
}

const IntervaloFolha* FolhaResultado::MesclaDe(int linha, int coluna) const
{
    const CelulaFolha* c = Celula(linha, coluna);
    return c && c->mescla >= 0 ? &m_mesclas[static_cast<std::size_t>(c->mescla)] : nullptr;
}

std::pair<int, int> FolhaResultado::CelulaPrincipal(int linha, int coluna) const
{
    const IntervaloFolha* m = MesclaDe(linha, coluna);
    return m ? std::pair{m->linhaTopo, m->colunaEsquerda} : std::pair{linha, coluna};
}

int FolhaResultado::AdicionarFaixaGrafico(const IntervaloFolha& intervalo)
{
    if (static_cast<int>(m_graficos.size()) >= kMaxGraficos) return -1;
    // Stored normalized and inactive, with number 0 and an empty chart.
    m_graficos.push_back({intervalo.Normalizado(), false, 0, {}});
    return static_cast<int>(m_graficos.size()) - 1;
}

bool FolhaResultado::AtivarFaixaGrafico(int indice)
{
    FaixaGrafico* g = Grafico(indice);
    if (!g) return false;
    g->ativa = true;
    return true;
}

DescricaoGrafico* FolhaResultado::InserirGrafico(const IntervaloFolha& intervalo, int numero)
{
    const IntervaloFolha n = intervalo.Normalizado();
    // The limit is checked before merging so a chart that could not be registered leaves no merge
    // behind.
    if (!DentroDaFolha(n) || static_cast<int>(m_graficos.size()) >= kMaxGraficos) return nullptr;
    // Merge first: a range that cannot be merged would be a chart drawn over other cells.
    if (!Mesclar(n)) return nullptr;
    // Cannot return -1 here: the limit was checked above and nothing since added a chart.
    const int indice = AdicionarFaixaGrafico(n);
    AtivarFaixaGrafico(indice);
    FaixaGrafico& g = m_graficos[static_cast<std::size_t>(indice)];
    g.numero = numero;
    // The pointer is into m_graficos and is invalidated if a later chart makes the vector
    // reallocate.
    return &g.grafico;
}

FaixaGrafico* FolhaResultado::Grafico(int indice)
{
    return indice >= 0 && indice < static_cast<int>(m_graficos.size()) ? &m_graficos[static_cast<std::size_t>(indice)]
                                                                       : nullptr;
}

int FolhaResultado::GraficoNaCelula(int linha, int coluna) const
{
    for (std::size_t k = 0; k < m_graficos.size(); ++k) {
        const IntervaloFolha& f = m_graficos[k].faixa;
        // Only the top-left corner matches, in insertion order, so the first range registered at
        // that cell is returned.
        if (f.linhaTopo == linha && f.colunaEsquerda == coluna) return static_cast<int>(k);
    }
    return -1;
}
