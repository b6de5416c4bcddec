#pragma once

// The sheet a result builder writes and the results view shows: a grid of typed values (text, double, integer)
// with a style per cell taken from a shared style table, merged ranges, and chart ranges whose top-left cell draws
// a chart. It holds no widget, so builders are tested on cells, not pixels, and a sheet of hundreds of thousands of
// cells costs a few tens of bytes per cell.
//
// Rows and columns are 0-based. Row 0 and column 0 are the sheet's margins by convention (ConvencoesFolha.h).
// Writes outside the sheet are ignored (false): a builder adds its rows and columns before it writes.

#include "resultados/grade/DescricaoGrafico.h"

#include <QString>

#include <cstdint>
#include <map>
#include <tuple>
#include <variant>
#include <vector>

// The value of a cell: nothing, a text, a double (shown in the cell's number format) or an integer.
using ValorCelula = std::variant<std::monostate, QString, double, int>;

// Colours as 0xRRGGBB.
using CorRgb = std::uint32_t;
constexpr CorRgb Rgb(int r, int g, int b)
{
    return (CorRgb(r & 0xFF) << 16) | (CorRgb(g & 0xFF) << 8) | CorRgb(b & 0xFF);
}

// Alignment of a cell's text.
enum AlinhamentoCelula {
    AlinharEsquerda = 0,
    AlinharDireita = 1,
    AlinharCentro = 2
};
// Vertical alignment bits of a cell.
inline constexpr int kVerticalTopo = 0x10;
inline constexpr int kVerticalMeio = 0x20;
inline constexpr int kVerticalBase = 0x40;

struct EstiloCelula {
    int alinhamento = AlinharEsquerda;
    int vertical = kVerticalMeio;
    bool bordas = false;
    bool negrito = false;
    bool quebra = false; // several lines, broken at words
    CorRgb fundo = Rgb(255, 255, 255);
    CorRgb texto = Rgb(0, 0, 0);

    auto Chave() const { return std::tie(alinhamento, vertical, bordas, negrito, quebra, fundo, texto); }
    bool operator==(const EstiloCelula& o) const { return Chave() == o.Chave(); }
    bool operator<(const EstiloCelula& o) const { return Chave() < o.Chave(); }
};

// A rectangle of cells, corners included, given in any order.
struct IntervaloFolha {
    int colunaEsquerda = 0;
    int linhaTopo = 0;
    int colunaDireita = 0;
    int linhaBase = 0;

    IntervaloFolha Normalizado() const;
    bool Sobrepoe(const IntervaloFolha& outro) const;
    bool operator==(const IntervaloFolha&) const = default;
};

struct CelulaFolha {
    ValorCelula valor;
    std::uint16_t estilo = 0; // index in the sheet's style table
    std::int8_t decimais = 2; // number format of a double: digits after the separator
    std::int8_t unidade = 0;  // and its unit (CFormatoNumero's unit kinds)
    std::int32_t mescla = -1; // merged range holding the cell, or -1
};

// A chart cell: its range, whether it is active (merged, so that no later merge may cut it), the builder's number
// (the stage of a stage chart, a running number otherwise) and the chart itself.
struct FaixaGrafico {
    IntervaloFolha faixa;
    bool ativa = false;
    int numero = 0;
    DescricaoGrafico grafico;
};

class FolhaResultado {
public:
    // A sheet holds at most this many charts; a further chart range is refused.
    static constexpr int kMaxGraficos = 20;

    FolhaResultado();

    // ---- Shape ----
    // Appends a column of the given width in pixels; its caption is its letter ("A", ..., "Z", "AA", ...).
    void AdicionarColuna(int largura);
    void AdicionarLinhas(int quantidade);
    int QtdLinhas() const { return m_nLinhas; }
    int QtdColunas() const { return static_cast<int>(m_larguras.size()); }
    int LarguraColuna(int coluna) const;
    // A column's caption: its letter, unless the sheet gave it a caption of its own.
    QString TituloColuna(int coluna) const;
    void DefinirTituloColuna(int coluna, const QString& titulo);
    bool Existe(int linha, int coluna) const;

    // ---- The two cell writers ----
    // Writes value and style into an existing cell; the number format stays as it was (2 decimals, no unit, unless
    // the builder set it with FormatoNumero).
    bool EscreverCelula(int linha, int coluna, const ValorCelula& valor, int alinhamento, int vertical, bool bordas,
                        bool negrito, bool quebra, CorRgb fundo, CorRgb texto);
    // Merges the range, then writes into its top-left cell. The value is written even when the merge is refused.
    bool EscreverCelulaMesclada(const IntervaloFolha& intervalo, const ValorCelula& valor, int alinhamento,
                                int vertical, bool bordas, bool negrito, bool quebra, CorRgb fundo, CorRgb texto);
    bool FormatoNumero(int linha, int coluna, int decimais, int unidade);

    // ---- Reading ----
    const CelulaFolha* Celula(int linha, int coluna) const;
    const ValorCelula& Valor(int linha, int coluna) const;
    const EstiloCelula& Estilo(int linha, int coluna) const;
    const EstiloCelula& EstiloDeIndice(int indice) const { return m_estilos[indice]; }
    int QtdEstilos() const { return static_cast<int>(m_estilos.size()); }

    // ---- Merges ----
    // Refused (false) when the range lies outside the sheet, overlaps an active chart range, or overlaps another
    // merge other than the very same range; merging a range again is a no-op that succeeds.
    bool Mesclar(const IntervaloFolha& intervalo);
    bool PodeMesclar(const IntervaloFolha& intervalo) const;
    const std::vector<IntervaloFolha>& Mesclas() const { return m_mesclas; }
    // The merged range holding the cell, or null.
    const IntervaloFolha* MesclaDe(int linha, int coluna) const;
    // The cell whose value and style a merged cell shows (its range's top-left), or the cell itself.
    std::pair<int, int> CelulaPrincipal(int linha, int coluna) const;

    // ---- Chart ranges ----
    // Registers a chart range (not yet active); its index, or -1 when the sheet already holds kMaxGraficos.
    int AdicionarFaixaGrafico(const IntervaloFolha& intervalo);
    // Marks a registered range active; from then on no merge may overlap it.
    bool AtivarFaixaGrafico(int indice);
    // The whole registration of a chart cell in one call: the range registered, merged and activated, its number
    // set. The chart to fill, or null when the range was refused (a 21st chart, a range outside the sheet or over
    // another merge).
    DescricaoGrafico* InserirGrafico(const IntervaloFolha& intervalo, int numero);
    const std::vector<FaixaGrafico>& Graficos() const { return m_graficos; }
    FaixaGrafico* Grafico(int indice);
    // The chart range whose top-left cell this is (active or not), or -1.
    int GraficoNaCelula(int linha, int coluna) const;

private:
    std::size_t Indice(int linha, int coluna) const
    {
        return static_cast<std::size_t>(linha) * m_larguras.size() + static_cast<std::size_t>(coluna);
    }
    std::uint16_t IndiceEstilo(const EstiloCelula& estilo);
    bool DentroDaFolha(const IntervaloFolha& n) const;

    std::vector<int> m_larguras;
    std::vector<QString> m_titulos; // own captions, empty for the letter
    int m_nLinhas = 0;
    std::vector<CelulaFolha> m_celulas;  // row-major
    std::vector<EstiloCelula> m_estilos; // index 0: the default style
    std::map<EstiloCelula, std::uint16_t> m_indiceEstilos;
    std::vector<IntervaloFolha> m_mesclas;
    std::vector<FaixaGrafico> m_graficos;
};
