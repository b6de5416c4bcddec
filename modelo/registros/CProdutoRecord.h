#pragma once

// One product (unit type) of a stage: "MVL_DATA" row 1000 × stage + item, columns 17-28. A new record has empty
// texts and every number 0. Records are values; a copy shares its texts, which nobody changes in place.

#include "modelo/registros/CamposRegistro.h"
#include "modelo/registros/TextoPartilhado.h"

struct CProdutoRecord {
    TextoPartilhado tipo;                // col 17 "Tipo"
    TextoPartilhado subTipo;             // col 18 "Sub tipo"
    TextoPartilhado tipologia;           // col 19 "Tipologia"
    int quantidade = 0;                  // col 20 "Quantidade": number of units
    double area = 0.0;                   // col 21 "Área": m² of one unit
    double valorMinimo = 0.0;            // col 22 "Vr. Mínimo": money per m²
    double valorMedio = 0.0;             // col 23 "Vr. Médio": money per m²
    double valorMaximo = 0.0;            // col 24 "Vr. Máximo": money per m²
    double valorArbitrado = 0.0;         // col 25 "Vr. Arbitrado": money per m²
    int unidadesPermutadasTerreno = 0;   // col 26 "Und permutadas Terreno" (stored as a real cell)
    int unidadesPermutadasOrcamento = 0; // col 27 "Und permutadas Itens Orçamento" (stored as a real cell)
    int unidadesPermutadasInsumos = 0;   // col 28 "Und permutadas Itens Insumos" (stored as a real cell)

    bool operator==(const CProdutoRecord&) const = default;
};

// The number columns of the list, under the titles the table shows them, with their kinds: the list table and the
// check before a calculation read them here (the texts and the yes/no column have no domain).
template <>
std::span<const CampoRegistro<CProdutoRecord>> CamposRegistro<CProdutoRecord>();
