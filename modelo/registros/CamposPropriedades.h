#pragma once

// The cell map of the development data: every field of p_Propriedades but the texts, with its page, its cell
// and, for per-stage and per-loan fields, the stride of its band.

#include "modelo/registros/p_Propriedades.h"

#include <span>
#include <variant>
#include <vector>

enum class GravacaoCampo {
    Natural,         // with the engine operation of the field's type
    InteiroComoReal, // an int kept in a real cell
    FormaObra,       // the S-curve shape band, whose last stage is moved off the CUB block
};

struct CampoPropriedades {
    using AcessoInteiro = int* (*)(p_Propriedades&);
    using AcessoReal = double* (*)(p_Propriedades&);
    using AcessoTabelaInteiros = std::vector<int>* (*)(p_Propriedades&);
    using AcessoTabelaReais = std::vector<double>* (*)(p_Propriedades&);

    PaginaPropriedades pagina;
    int linha; // row of the field, or of stage (loan) 0 for a table
    int coluna;
    const char* nome;
    std::variant<AcessoInteiro, AcessoReal, AcessoTabelaInteiros, AcessoTabelaReais> acesso;
    GravacaoCampo gravacao = GravacaoCampo::Natural;
};

std::span<const CampoPropriedades> CamposPropriedades();
// Rows between one stage's (loan's) band and the next one's in the page's column; 0 for pages without tables.
int PassoBandaPagina(PaginaPropriedades pagina);
