#pragma once

// Draws a chart description with Qt Charts (through the kit's chart widget) into a picture of a given size. The
// grid keeps the pictures and asks again only when a chart's size changed or it was marked for redrawing.

#include "resultados/grade/DescricaoGrafico.h"

#include <QImage>
#include <QSize>

namespace kit {
class ChartWidget;
}

// Builds the chart in `c` (never shown), laid out at `tamanho` with its labels fitted to be read at that size.
void MontarGraficoKit(kit::ChartWidget& c, const DescricaoGrafico& grafico, QSize tamanho);
// `escala` scales the picture's resolution (a printer's dots per screen pixel) without changing the layout.
QImage RenderizarGrafico(const DescricaoGrafico& grafico, QSize tamanho, double escala = 1.0);
