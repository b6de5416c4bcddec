#pragma once

// The seventeen kinds of result sheet and the builder of each.
//
// Writing a sheet builder:
//   - A builder is a free function `void (FolhaResultado&, const IFonteResultados&)`. It reads everything from the
//     source (inputs, stored results, series; IFonteResultados.h) and writes only to the sheet; it never touches the
//     model. Register it in the table of ConstrutoresFolha.cpp, in the entry of its kind.
//   - Shape first: columns (folha::CriarColunas; column 0 is the margin), then every row it needs
//     (FolhaResultado::AdicionarLinhas), then the cells. Row 0 stays empty.
//   - Cells through the sheet conventions (ConvencoesFolha.h): folha::EscreverTitulo(folha, TituloFolha(...), last
//     column) for the red band over rows 1-2, folha::EscreverCabecalho for grey headers, folha::EscreverCorpo,
//     EscreverNumero (exact zero as "-" or " - " by passing folha::kTraco / kTracoEspacado) and EscreverPercentual
//     (fractions x 100, unit "%") for the body; folha::EscreverRotuloMes for "nov-2023" and the month index.
//     FolhaResultado::EscreverCelula / EscreverCelulaMesclada are the raw writers beneath them.
//   - A chart: `DescricaoGrafico* g = folha.InserirGrafico({left, top, right, bottom}, number)` (null when refused:
//     at most 20 per sheet, never over another merge), then one chart member of GraficosResultado.h on it.
//   - Series and model errors may throw: the window catches them, says so and shows what was built.
// A kind without a builder shows the demonstration sheet (its title, a cash-flow summary and two charts).

#include "resultados/IFonteResultados.h"
#include "resultados/grade/FolhaResultado.h"

#include <QString>

using ConstrutorFolha = void (*)(FolhaResultado& folha, const IFonteResultados& fonte);

inline constexpr int kPrimeiroTipoResultado = 1;
inline constexpr int kUltimoTipoResultado = 17;

// The text of the title band of a kind (some depend on the study kind); empty outside 1..17.
QString TituloFolha(int tipoResultado, int tipoEstudo);

// The builder registered for a kind, or null (outside 1..17, or not built yet).
ConstrutorFolha ConstrutorDoTipo(int tipoResultado);

// Builds the sheet of a kind into `folha`: its builder, or the demonstration sheet when it has none. A kind outside
// 1..17 leaves the sheet empty. Errors of the source propagate with the sheet as far as it was built.
void MontarFolha(int tipoResultado, FolhaResultado& folha, const IFonteResultados& fonte);

// A sheet with the title band of `titulo`, the monthly sales revenue, EBITDA and operating cash flow of the stored
// cash flow, and two charts (the revenue's monthly and accumulated shares, the expenses' present values).
void MontarFolhaDemonstracao(FolhaResultado& folha, const IFonteResultados& fonte, const QString& titulo);
