/*
 * Applies the report's chart styling through the chart interfaces: each function fetches the axis,
 * text or format object it changes and writes fixed property values to it. Small shared pieces
 * (the label font, the discrete axis, the outline setting and the padded scale) are combined into
 * the title, axis, area, legend and series setters. Dispersao puts them together into a complete
 * scatter chart. EixoMensal and EixoValores call EixoDiscreto first and then set the rotation or
 * orientation and the number format on the same axis text.
 */
#include "relatorio/EstiloGraficosRelatorio.h"

#include "plataforma/planilha/IGraficoPlanilha.h"

#include <cmath>

namespace estilo_grafico {

namespace {

constexpr const char* kFonteTema = "+mn-lt";

// Writes the same property pair to both the line and the fill of a text's format. The title, the
// legend and the trend-line label use it.
void SemContorno(ITextoGrafico& t)
{
    t.Formato()->Linha()->DefinirPropriedade(8, 1);
    t.Formato()->Preenchimento()->DefinirPropriedade(8, 1);
}

// The axis over the limits widened by `folga` of their width on each side, or automatic when they make no
// interval: a fixed scale that does not contain the points would hide them.
void Escala(IEixoGrafico& eixo, Limites l, double folga)
{
    // The negated comparison also catches NaN. Equal limits such as {5, 5} leave the axis
    // untouched, so it stays automatic.
    if (!std::isfinite(l.minimo) || !std::isfinite(l.maximo) || !(l.minimo < l.maximo)) return;
    // With limits 100 to 200 and folga 0.05, margem is 5 and the axis runs from 95 to 205.
    const double margem = folga * std::abs(l.maximo - l.minimo);
    eixo.Escala()->DefinirMinimo(l.minimo - margem);
    eixo.Escala()->DefinirMaximo(l.maximo + margem);
}

} // namespace

// Callers pass 9 points for axes and legends and 14 for titles.
void FonteRotulos(ITextoGrafico& t, double tamanho)
{
    t.Fonte()->DefinirNome(kFonteTema);
    t.Fonte()->DefinirTamanho(tamanho);
    t.Fonte()->DefinirCor(kCinzaTexto);
}

void EixoDiscreto(IEixoGrafico& eixo)
{
    eixo.DefinirPropriedade(14, 0);
    eixo.DefinirPropriedade(12, 0);
    FonteRotulos(*eixo.Texto(), 9.0);
}

void Titulo(IGrafico& g, std::string_view texto)
{
    // The text is set before its text object is fetched and styled.
    g.Titulo()->DefinirTexto(texto);
    auto t = g.Titulo()->Texto();
    FonteRotulos(*t, 14.0);
    SemContorno(*t);
}

void EixoMensal(IGrafico& g)
{
    auto x = g.EixoCategorias(0);
    x->DefinirPropriedade(21, 2);
    x->DefinirPropriedade(16, 1);
    // The two property writes above come before EixoDiscreto. The rotation and month format then
    // go on the text that EixoDiscreto has given the label font.
    EixoDiscreto(*x);
    x->Texto()->Orientacao()->DefinirRotacao(-90);
    x->Texto()->DefinirFormatoNumero(kFormatoMes);
}

void EixoValores(IGrafico& g, std::string_view formatoNumero)
{
    auto y = g.EixoValores(0);
    EixoDiscreto(*y);
    y->Texto()->Orientacao()->DefinirPropriedade(8, 3);
    // The number format is the caller's, so the same setter serves amounts ("#,##0") and shares
    // ("0.00%").
    y->Texto()->DefinirFormatoNumero(formatoNumero);
}

void EixoValoresSecundario(IGrafico& g)
{
    auto y = g.EixoValores(1);
    // Axis 1 gets the same property 14 value that EixoDiscreto writes, but a different property 12
    // value and no label font.
    y->DefinirPropriedade(14, 0);
    y->DefinirPropriedade(12, 2);
    y->Texto()->Orientacao()->DefinirPropriedade(8, 1);
}

void EixoCategoriasSecundario(IGrafico& g)
{
    auto x = g.EixoCategorias(1);
    x->DefinirPropriedade(14, 0);
    x->DefinirPropriedade(12, 2);
}

void AreaGrafico(IGrafico& g, std::int32_t corLinha)
{
    // The area's format is reached through its text object. The outline colour comes from the
    // caller, and the fill is set to white.
    auto formato = g.AreaGrafico()->Texto()->Formato();
    auto linha = formato->Linha();
    linha->DefinirPropriedade(8, 2);
    linha->DefinirPropriedade(10, 1);
    linha->DefinirPropriedade(14, 1);
    linha->DefinirCor(corLinha);
    formato->Preenchimento()->DefinirPropriedade(8, 2);
    formato->Preenchimento()->Cor()->DefinirPropriedade(8, 1);
    formato->Preenchimento()->Cor()->DefinirCor(0xFFFFFF);
}

void AreaPlotagem(IGrafico& g)
{
    auto formato = g.AreaPlotagem()->Texto()->Formato();
    formato->Linha()->DefinirPropriedade(8, 1);
    formato->Preenchimento()->DefinirPropriedade(8, 1);
}

void Legenda(IGrafico& g)
{
    g.Legenda()->DefinirPropriedade(7, 1);
    auto t = g.Legenda()->Texto();
    FonteRotulos(*t, 9.0);
    SemContorno(*t);
}

// Callers number groups from 1, so grupo 1 is the first series added.
void LinhaSerie(IGrafico& g, int grupo, std::int32_t cor)
{
    auto formato = g.Grupo(grupo)->Texto()->Formato();
    formato->Marcador()->DefinirPropriedade(8, 1);
    auto linha = formato->Linha();
    linha->DefinirPropriedade(8, 2);
    linha->DefinirPropriedade(10, 1);
    linha->DefinirPropriedade(14, 3);
    linha->DefinirCor(cor);
}

// The x axis is padded by 5% of its width and the y axis by 2%. For example, x limits of 0 to 1000
// give an axis from -50 to 1050.
void Dispersao(IGrafico& g, std::string_view titulo, Limites x, Limites y)
{
    constexpr std::int32_t kAzul = 0x4472C4;
    constexpr const char* kFormato = "###,###.00";
    Titulo(g, titulo);

    auto eixoX = g.EixoCategorias(0);
    eixoX->Escala()->DefinirPropriedade(30, 0);
    Escala(*eixoX, x, 0.05);
    EixoDiscreto(*eixoX);
    eixoX->Texto()->DefinirFormatoNumero(kFormato);

    auto eixoY = g.EixoValores(0);
    Escala(*eixoY, y, 0.02);
    EixoDiscreto(*eixoY);
    eixoY->Texto()->Orientacao()->DefinirPropriedade(8, 3);
    eixoY->Texto()->DefinirFormatoNumero(kFormato);

    EixoValoresSecundario(g);
    EixoCategoriasSecundario(g);
    AreaGrafico(g, 0xD8D8D8);
    AreaPlotagem(g);
    // Setting property 7 to 0 is the same call GerarMensal uses for a chart without a legend.
    g.Legenda()->DefinirPropriedade(7, 0);

    // Only group 1 is styled, so the scatter's samples are the chart's single series. The marker
    // takes kAzul for both of its colour properties.
    auto formato = g.Grupo(1)->Texto()->Formato();
    auto marcador = formato->Marcador();
    marcador->DefinirPropriedade(8, 2);
    marcador->DefinirPropriedade(10, 8);
    marcador->DefinirPropriedade(16, 5);
    marcador->DefinirPropriedade(14, kAzul);
    marcador->DefinirPropriedade(12, kAzul);
    formato->Linha()->DefinirPropriedade(8, 1);

    // The trend line is fetched as format series 1 of the same group. Its two real properties are
    // zeroed, and its line is set in black.
    auto tendencia = g.Grupo(1)->FormatoSerie(1);
    tendencia->DefinirPropriedade(8, 1);
    tendencia->DefinirPropriedade(21, 1);
    tendencia->DefinirPropriedade(23, 1);
    tendencia->DefinirPropriedadeReal(15, 0.0);
    tendencia->DefinirPropriedadeReal(17, 0.0);
    auto linha = tendencia->Linha();
    linha->DefinirPropriedade(8, 2);
    linha->DefinirPropriedade(10, 7);
    linha->DefinirPropriedade(14, 2);
    linha->DefinirCor(0x000000);
    // The trend line's label gets the same outline treatment as the title.
    SemContorno(*tendencia->Rotulo()->Texto());
}

} // namespace estilo_grafico
