#pragma once

// How a cell of a sheet looks, painted the same on the screen and on paper: its background, its text in its
// alignment (bold, wrapped at words or on one line, cut with an end ellipsis where it does not fit) and its borders. A
// chart cell paints the picture it is given.

#include "resultados/grade/FolhaResultado.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QStringList>

#include <vector>

class QFontMetrics;
class QImage;
class QPainter;
class QPalette;

// The grid lines and cell borders of the sheets.
inline const QColor kCorLinhaGrade(128, 128, 128);

QColor CorDe(CorRgb rgb);

// The lines a cell's text is drawn in, `largura` pixels wide and at most `maxLinhas` lines (at least one): a text
// without `quebra` (and every number) is one line; a wrapped text is broken at its spaces and line breaks, a word
// wider than the line keeps a line of its own. A line still too wide, and the last line when text is left over,
// end in an ellipsis: what is shown is always the beginning of the text, never its end without its start.
QStringList LinhasTexto(const QString& texto, const QFontMetrics& metricas, int largura, int maxLinhas, bool quebra);

// The most lines of a wrapped text a row grows to; a longer text shows its beginning and ends in an ellipsis.
inline constexpr int kMaxLinhasAltura = 20;

// Heights (pixels) of the sheet's rows at the given column widths so that each wrapped text shows whole, up to
// kMaxLinhasAltura lines: every row at least `alturaBase`, and the last row of a wrapped text's cell (or merged
// range) taller when its rows are short.
std::vector<int> AlturasLinhas(const FolhaResultado& folha, const std::vector<int>& larguras, const QFont& fonte,
                               int alturaBase, int margem);

// Paints cell (linha, coluna), or the merged range it is the main cell of, into `retangulo`, with `fonte` as the
// sheet's font (made bold for a bold cell). `margem` is the text's distance from the cell's sides. With a palette,
// the sheet's light backgrounds are taken from the palette's base (as far from it, toward the text colour, as they
// are from white) and its black text becomes the palette's text (a sheet that follows the desktop's look). On the
// screen the grid's own lines are the borders (`bordas` false); on paper the cell draws them.
void PintarCelula(QPainter& pintor, const QRect& retangulo, const FolhaResultado& folha, int linha, int coluna,
                  const QFont& fonte, int margem = 3, const QPalette* paleta = nullptr, bool bordas = true);
// A chart cell: the picture inside a 4-pixel inset, on the cell's background, with a frame. Without a picture,
// `aviso` (why the chart is missing) in its middle, in `fonte`, wrapped to the lines the cell holds.
void PintarGrafico(QPainter& pintor, const QRect& retangulo, const QImage& imagem, int margem = 4,
                   const QString& aviso = QString(), const QFont& fonte = QFont());
// The inset rectangle a chart is drawn in.
QRect AreaGrafico(const QRect& retangulo, int margem = 4);
