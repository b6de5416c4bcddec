#pragma once

// One input of a stage: "MVL_DATA" row 1000 × stage + item, columns 60-63. A new record has empty texts and every
// number 0. Records are values; a copy shares its texts, which nobody changes in place.

#include "modelo/registros/CamposRegistro.h"
#include "modelo/registros/TextoPartilhado.h"

struct CInsumoRecord {
    TextoPartilhado descricao;  // col 60 "Descrição"
    TextoPartilhado unidade;    // col 61 "Unidade"
    int quantidade = 0;         // col 62 "Quantidade"
    double custoUnitario = 0.0; // col 63 "Custo Unitário": money per unit

    bool operator==(const CInsumoRecord&) const = default;
};

// The number columns of the list, under the titles the table shows them, with their kinds: the list table and the
// check before a calculation read them here (the texts and the yes/no column have no domain).
template <>
std::span<const CampoRegistro<CInsumoRecord>> CamposRegistro<CInsumoRecord>();
