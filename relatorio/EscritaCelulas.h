#pragma once

// How a report filler puts a value: the cell is reset first (keeping the template's format), then written. The
// cells are named as the templates name them ("D4"), so a filler reads like the table it follows.

#include "plataforma/planilha/IMotorPlanilha.h"

#include <cstdint>
#include <string_view>

struct EnderecoCelula {
    int linha = 0;
    int coluna = 0;
};

// "D4" -> row 4, column 4. An address that is not letters then digits raises ErroPlanilha (ArgumentoInvalido).
EnderecoCelula EnderecoA1(std::string_view referencia);

// Resets the cell and leaves it blank.
void LimparCelula(IPlanilha& folha, EnderecoCelula celula);
// Reset, then write. An empty text leaves the reset cell blank.
void EscreverTexto(IPlanilha& folha, EnderecoCelula celula, std::string_view texto);
void EscreverReal(IPlanilha& folha, EnderecoCelula celula, double valor);
void EscreverInteiro(IPlanilha& folha, EnderecoCelula celula, std::int32_t valor);
void EscreverFormula(IPlanilha& folha, EnderecoCelula celula, std::string_view formula);

inline void EscreverTexto(IPlanilha& f, std::string_view ref, std::string_view texto) { EscreverTexto(f, EnderecoA1(ref), texto); }
inline void EscreverReal(IPlanilha& f, std::string_view ref, double valor) { EscreverReal(f, EnderecoA1(ref), valor); }
inline void EscreverInteiro(IPlanilha& f, std::string_view ref, std::int32_t valor) { EscreverInteiro(f, EnderecoA1(ref), valor); }
