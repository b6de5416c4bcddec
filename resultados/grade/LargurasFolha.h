#pragma once

// How wide a sheet's columns must be for what they hold: every number whole (a cut number reads as another value),
// texts up to a cap. The grid opens its columns at these widths where the user gave none, a double click on a
// header's edge fits a column with them, and paper measures them again at its own font.
//
// Measuring stays cheap on sheets of thousands of rows: of the numbers of a column only the longest of each format
// is measured, and of a long text only its beginning.

#include "resultados/grade/FolhaResultado.h"

#include <QFont>

#include <vector>

// A wrapped text is measured by its widest word (it may take more lines) or by its widest line as written.
enum class MedidaQuebra {
    PorPalavra,
    PorLinha
};

// A text wider than this opens its column only this wide (sheet pixels); what is left ends in an ellipsis.
inline constexpr int kTetoLarguraTexto = 600;
// No column opens, or fits on a double click, wider than this (sheet pixels at zoom 1).
inline constexpr int kTetoLarguraColuna = 1000;

// The width (pixels, at `fonte`) column `coluna` needs so that no number in it and no text narrower than
// `tetoTexto` is cut, with `margem` on each side of the text, and the column's caption whole; -1 when the column
// holds nothing to show. Ranges merged over several columns are left out: they take their width from all of them.
int LarguraConteudo(const FolhaResultado& folha, int coluna, const QFont& fonte, int margem, int tetoTexto,
                    MedidaQuebra quebra);

// The widths a sheet opens with: each column at least its own width and at least what its content needs (texts up
// to kTetoLarguraTexto, numbers whole), never more than kTetoLarguraColuna unless the sheet's own width is more.
std::vector<int> LargurasAbertura(const FolhaResultado& folha, const QFont& fonte, int margem);
