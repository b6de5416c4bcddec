#pragma once

// One budget item priced by the stage's CUB: "MVL_DATA" row 1000 × stage + item, columns 29-34. A new record has
// an empty text and every number 0. Records are values; a copy shares its text, which nobody changes in place.

#include "modelo/registros/CamposRegistro.h"
#include "modelo/registros/TextoPartilhado.h"

struct CItemCUBRecord {
    TextoPartilhado descricao;         // col 29 "Descrição"
    double areaConstruida = 0.0;       // col 30 "Área Construída": m²
    int noCoeficiente = 0;             // col 31 "Área no Coef. Aproveitamento": 1 "Sim", other "Não"
    double fatorAreaEquivalente = 0.0; // col 32 "Fator Área Equivalente"
    double bdi = 0.0;                  // col 33 "BDI (%)": fraction
    double percentualPermutado = 0.0;  // col 34 "% do Orcamento Permutado": fraction of the item's cost

    bool operator==(const CItemCUBRecord&) const = default;
};

// The number columns of the list, under the titles the table shows them, with their kinds: the list table and the
// check before a calculation read them here (the texts and the yes/no column have no domain).
template <>
std::span<const CampoRegistro<CItemCUBRecord>> CamposRegistro<CItemCUBRecord>();
