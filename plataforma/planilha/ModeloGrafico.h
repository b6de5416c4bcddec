#pragma once

#include "plataforma/planilha/EstruturaPlanilha.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

// A chart as the engine holds it until the package is written: what the chart objects set, in plain records.
// An unset optional leaves the setting to the spreadsheet program's default.

struct LinhaGrafico {
    std::optional<bool> visivel;
    std::optional<std::uint32_t> cor;
    std::optional<double> largura; // points
    std::optional<int> traco;      // 1 solid, 2 dot, 3 dash, 4 long dash, 5 dash-dot, 6 long dash-dot, 7 system dash
};

struct PreenchimentoGrafico {
    std::optional<bool> visivel;
    std::optional<std::uint32_t> cor;
};

struct MarcadorGrafico {
    std::optional<bool> visivel;
    std::optional<int> simbolo; // 1 square, 2 diamond, 3 triangle, 4 x, 5 star, 6 dot, 7 dash, 8 circle, 9 plus
    std::optional<int> tamanho; // 2 to 72 points
    std::optional<std::uint32_t> corPreenchimento, corLinha;
};

struct FonteGrafico {
    std::string nome;
    std::optional<double> tamanho;
    std::optional<std::uint32_t> cor;
    std::optional<bool> negrito;
};

// What an element's text operation reaches: its font, orientation, shape and label number format.
struct TextoGrafico {
    FonteGrafico fonte;
    std::optional<int> rotacao; // degrees
    std::string formatoNumero;
    LinhaGrafico linha;
    PreenchimentoGrafico preenchimento;
    MarcadorGrafico marcador;
};

struct TituloGrafico {
    std::optional<std::string> texto;
    TextoGrafico estilo;
};

struct EixoGrafico {
    TextoGrafico rotulos;
    std::optional<double> minimo, maximo;
    std::optional<bool> visivel;
    std::optional<int> posicaoRotulos; // 0 next to the axis, 1 low, 2 high, 3 none
    std::optional<int> marcaPrincipal; // 0 none, 1 inside, 2 outside, 3 across
    std::optional<int> unidadeBase;    // date axes: 1 days, 2 months, 3 years
};

struct TendenciaGrafico {
    std::optional<int> tipo; // 1 linear, 2 exponential, 3 logarithmic, 4 polynomial, 5 power, 6 moving average
    bool equacao = false, r2 = false;
    double adiante = 0.0, atras = 0.0;
    LinhaGrafico linha;
    TituloGrafico rotulo;
};

struct RotulosGrafico {
    std::optional<int> conteudo; // flags: 1 value, 2 series name, 4 category, 16 percentage
    std::optional<int> posicao;  // 1 centre, 2 inside end, 3 inside base, 4 outside end, 9 best fit
    TextoGrafico estilo;
};

// Group g is series g: its shape, its axis, its data labels and its trend lines.
struct GrupoGrafico {
    TextoGrafico estilo;
    bool secundario = false;
    std::optional<RotulosGrafico> rotulos;
    std::map<int, TendenciaGrafico> tendencias;
};

// References as the file stores them: "'Plan'!$A$1" or a union "('Plan'!$A$1,'Plan'!$B$1:$C$1)".
struct SerieGrafico {
    std::string nome, categorias, valores;
};

struct ModeloGrafico {
    int tipo = 3; // 3 line, 4 columns and lines, 6 pie, 11 scatter
    AreaCelulas ancora;
    std::deque<SerieGrafico> series;
    TituloGrafico titulo;
    EixoGrafico eixosCategorias[2], eixosValores[2];
    TextoGrafico areaGrafico, areaPlotagem;
    std::optional<bool> legendaVisivel;
    TextoGrafico legenda;
    std::map<int, GrupoGrafico> grupos;
    std::optional<bool> cantosArredondados;
};
