#pragma once

// What every result sheet shares: its colours, the column letters, the red title band over rows 1-2, grey headers,
// white bordered body cells, monthly rows labelled from the study date, exact zeros written as a dash and
// percentages shown multiplied by 100. Builders write through these so the sheets look alike.

#include "resultados/grade/FolhaResultado.h"

namespace folha {

inline constexpr CorRgb kFundoTitulo = Rgb(192, 80, 77);
inline constexpr CorRgb kFundoCabecalho1 = Rgb(217, 217, 217);
inline constexpr CorRgb kFundoCabecalho2 = Rgb(242, 242, 242);
inline constexpr CorRgb kTextoTitulo = Rgb(255, 255, 255);
inline constexpr CorRgb kFundoCorpo = Rgb(255, 255, 255);
// The sheets are white pages whatever the desktop's look: their text is black.
inline constexpr CorRgb kTextoCorpo = Rgb(0, 0, 0);

// The dashes an exact zero is written as: "-" on the land, land-financing, expenses, production-financing and loans
// sheets, " - " where a sheet says so.
inline constexpr const char* kTraco = "-";
inline constexpr const char* kTracoEspacado = " - ";

// Appends the sheet's columns with their widths in pixels (column 0 is the narrow margin).
void CriarColunas(FolhaResultado& folha, std::initializer_list<int> larguras);
void CriarColunas(FolhaResultado& folha, int quantidade, int larguraMargem, int largura);

// The title band: rows 1-2 merged from column 1 to `ultimaColuna`, white bold centred text on red.
void EscreverTitulo(FolhaResultado& folha, const QString& titulo, int ultimaColuna);
// A header cell (bold, centred, wrapped, bordered) on header background 1, or 2 for a secondary header; merged
// first when the range spans more than one cell.
void EscreverCabecalho(FolhaResultado& folha, const IntervaloFolha& intervalo, const QString& texto,
                       bool secundario = false);
void EscreverCabecalho(FolhaResultado& folha, int linha, int coluna, const QString& texto, bool secundario = false);
// A body cell: white, bordered, not bold, single line, right-aligned unless told otherwise.
void EscreverCorpo(FolhaResultado& folha, int linha, int coluna, const ValorCelula& valor,
                   int alinhamento = AlinharDireita);
// A number in a body cell with its format: a value of exactly 0.0 is written as the text `traco` when one is
// given (the sheets' convention), else as the number.
void EscreverNumero(FolhaResultado& folha, int linha, int coluna, double valor, int decimais = 2, int unidade = 0,
                    const char* traco = nullptr);
// A fraction shown as a percentage: the value times 100, unit "%".
void EscreverPercentual(FolhaResultado& folha, int linha, int coluna, double fracao, int decimais = 2,
                        const char* traco = nullptr);

// "nov-2023": the abbreviated month and four-digit year of month `mes` (0 = the month of the study date).
QString RotuloMes(double dataEstudo, int mes);
// The two leading cells of a monthly row: the period label in `coluna` and the month index (an integer) after it.
void EscreverRotuloMes(FolhaResultado& folha, int linha, int coluna, double dataEstudo, int mes);

} // namespace folha
