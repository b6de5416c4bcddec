#pragma once

// One budget item outside the CUB: "MVL_DATA" row 1000 × stage + item, columns 35-42. A new record has an empty
// text and every number 0. Records are values; a copy shares its text, which nobody changes in place.

#include "modelo/registros/CamposRegistro.h"
#include "modelo/registros/TextoPartilhado.h"

struct CItemForaCUBRecord {
    TextoPartilhado descricao;        // col 35 "Descrição"
    double areaConstruida = 0.0;      // col 36 "Área Construída": m²
    double unitario = 0.0;            // col 37 "Unitário": money per m²
    int noCoeficiente = 0;            // col 38 "Área no Coef. Aproveitamento": 1 "Sim", other "Não"
    double percentualCUB = 0.0;       // col 39 "% do CUB": fraction of the stage's CUB cost
    double valorAbsoluto = 0.0;       // col 40 "Valores absolutos": money
    double bdi = 0.0;                 // col 41 "BDI (%)": fraction
    double percentualPermutado = 0.0; // col 42 "% do Orcamento Permutado": fraction

    bool operator==(const CItemForaCUBRecord&) const = default;
};

// The number columns of the list, under the titles the table shows them, with their kinds: the list table and the
// check before a calculation read them here (the texts and the yes/no column have no domain).
template <>
std::span<const CampoRegistro<CItemForaCUBRecord>> CamposRegistro<CItemForaCUBRecord>();
