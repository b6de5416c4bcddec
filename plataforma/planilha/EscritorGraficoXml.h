#pragma once

#include <string>

struct ModeloGrafico;

// The chart part (xl/charts/chartN.xml) of one chart, in DrawingML: plot, axes, series by reference, titles,
// legend and the shape and text settings the chart objects made.
std::string EscreverGraficoXml(const ModeloGrafico& grafico);
