#pragma once

// How a report filler puts a value: written over whatever the template's cell held (a value, a text, a formula),
// keeping the template's format; the engine's writes do both, so no cell is reset before it is written (a reset
// per cell was a fifth of a large report's export). The cells are named as the templates name them ("D4"), so a
// filler reads like the table it follows.

#include "modelo/CampoCelula.h"
#include "plataforma/planilha/IMotorPlanilha.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

struct EnderecoCelula {
    int linha = 0;
    int coluna = 0;
};

// "D4" -> row 4, column 4. An address that is not letters then digits raises ErroPlanilha (ArgumentoInvalido).
EnderecoCelula EnderecoA1(std::string_view referencia);

// A stored code or month turned into the integer a cell shows (code + 1, start + offset) without overflowing on a
// damaged file: the sum is formed in 64 bits and saturates at the int range.
inline int InteiroSaturado(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Leaves the cell blank, keeping its format.
void LimparCelula(IPlanilha& folha, EnderecoCelula celula);
// An empty text leaves the cell blank.
void EscreverTexto(IPlanilha& folha, EnderecoCelula celula, std::string_view texto);
void EscreverReal(IPlanilha& folha, EnderecoCelula celula, double valor);
void EscreverInteiro(IPlanilha& folha, EnderecoCelula celula, std::int32_t valor);
void EscreverFormula(IPlanilha& folha, EnderecoCelula celula, std::string_view formula);

inline void EscreverTexto(IPlanilha& f, std::string_view ref, std::string_view texto)
{
    EscreverTexto(f, EnderecoA1(ref), texto);
}
inline void EscreverReal(IPlanilha& f, std::string_view ref, double valor) { EscreverReal(f, EnderecoA1(ref), valor); }
inline void EscreverInteiro(IPlanilha& f, std::string_view ref, std::int32_t valor)
{
    EscreverInteiro(f, EnderecoA1(ref), valor);
}

// Copies a block of the template ("G12:I24") with its formats and contents so that its top-left cell lands on
// (linha, coluna), and widens every column it lands on to at least the width of the column it copies: a copied stage
// block shows its values as the first one does, never as "###".
void CopiarBloco(IPlanilha& folha, std::string_view bloco, int linha, int coluna);

// A record's fields put into the report cells of a table of (cell, field), each written as the field's type says
// (an integer field marked InteiroComoReal goes in as a double).
template <class R>
void EscreverCampos(IPlanilha& folha, std::span<const CampoCelula<R>> campos, R registro)
{
    GravarCampos(folha, campos, registro);
}
