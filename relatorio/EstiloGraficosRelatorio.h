#pragma once

// The house style of the Excel report's charts, in the blocks every chart takes a selection of: title, monthly
// category axis, value axes, chart and plot areas, legend and the line of each series; and the scatter charts of
// the Monte Carlo worksheet. Each setting fetches its object anew from the chart.

#include <cstdint>
#include <string_view>

class IEixoGrafico;
class IGrafico;
class ITextoGrafico;

namespace estilo_grafico {

inline constexpr std::int32_t kCinzaTexto = 0x595959;
// Month labels as "jan-25" in Brazilian Portuguese.
inline constexpr const char* kFormatoMes = "[$-416]mmm\\-yy;@";

// The report's label font: the theme's minor font, grey, at `tamanho` points.
void FonteRotulos(ITextoGrafico& t, double tamanho);
// No tick marks, labels next to the axis, in the 9-point label font.
void EixoDiscreto(IEixoGrafico& eixo);

void Titulo(IGrafico& g, std::string_view texto);              // the title, styled
void EixoMensal(IGrafico& g);                                  // category axis 0: month labels, turned
void EixoValores(IGrafico& g, std::string_view formatoNumero); // value axis 0
void EixoValoresSecundario(IGrafico& g);                       // value axis 1
void EixoCategoriasSecundario(IGrafico& g);                    // category axis 1
void AreaGrafico(IGrafico& g, std::int32_t corLinha);
void AreaPlotagem(IGrafico& g);
void Legenda(IGrafico& g);                                 // shown, styled
void LinhaSerie(IGrafico& g, int grupo, std::int32_t cor); // series `grupo` as a plain line

// A scatter chart of samples against results: axes over [minimo, maximo] padded by a share of their width (left
// automatic when the limits do not make an interval), markers and a linear trend line with its equation.
struct Limites {
    double minimo = 0.0, maximo = 0.0;
};
void Dispersao(IGrafico& g, std::string_view titulo, Limites x, Limites y);

} // namespace estilo_grafico
