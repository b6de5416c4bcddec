#pragma once

// How a cell of a sheet looks, painted the same on the screen and on paper: its background, its text in its
// alignment (bold, wrapped or cut with an ellipsis) and its borders. A chart cell paints the picture it is given.

#include "resultados/grade/FolhaResultado.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QImage;
class QPainter;
class QPalette;

// The grid lines and cell borders of the sheets.
inline const QColor kCorLinhaGrade(128, 128, 128);

QColor CorDe(CorRgb rgb);

// Paints cell (linha, coluna), or the merged range it is the main cell of, into `retangulo`, with `fonte` as the
// sheet's font (made bold for a bold cell). `margem` is the text's distance from the cell's sides. With a palette,
// the sheet's light backgrounds are taken from the palette's base (as far from it, toward the text colour, as they
// are from white) and its black text becomes the palette's text (a sheet that follows the desktop's look). On the
// screen the grid's own lines are the borders (`bordas` false); on paper the cell draws them.
void PintarCelula(QPainter& pintor, const QRect& retangulo, const FolhaResultado& folha, int linha, int coluna,
                  const QFont& fonte, int margem = 3, const QPalette* paleta = nullptr, bool bordas = true);
// A chart cell: the picture inside a 4-pixel inset, on the cell's background, with a frame.
void PintarGrafico(QPainter& pintor, const QRect& retangulo, const QImage& imagem, int margem = 4);
// The inset rectangle a chart is drawn in.
QRect AreaGrafico(const QRect& retangulo, int margem = 4);
