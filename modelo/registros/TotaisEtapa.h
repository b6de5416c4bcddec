#pragma once

// Per-stage totals of the list records that the swap series takes. The model's total operations read a stage's
// lists and call these; a calculation working from a snapshot calls them directly (the budget totals depend on the
// CUB value, which a Monte Carlo scenario may replace).

#include "modelo/registros/CInsumoRecord.h"
#include "modelo/registros/CItemCUBRecord.h"
#include "modelo/registros/CItemForaCUBRecord.h"
#include "modelo/registros/CProdutoRecord.h"

#include <span>

struct TotaisInsumosEtapa {
    int QtdInsumos = 0;      // count of the stage's inputs
    double CustoTotal = 0.0; // money: sum of quantity × unit cost

    bool operator==(const TotaisInsumosEtapa&) const = default;
};

struct TotaisOrcamentoEtapa {
    int QtdItensCUB = 0;                // count of CUB items
    int QtdItensForaCUB = 0;            // count of items outside the CUB
    double ValorPermutadoCUB = 0.0;     // money: sum of (1 + BDI) × swapped share × cost of the CUB items
    double ValorPermutadoForaCUB = 0.0; // money: the same for the items outside the CUB

    bool operator==(const TotaisOrcamentoEtapa&) const = default;
};

struct TotaisProdutosEtapa {
    double ValorPermutadoTerreno = 0.0;   // money: units swapped for land × area × price
    double ValorPermutadoOrcamento = 0.0; // money: units swapped for budget items
    double ValorPermutadoInsumos = 0.0;   // money: units swapped for inputs
    int UnidadesPermutadasTerreno = 0;    // units
    int UnidadesPermutadasOrcamento = 0;  // units
    int UnidadesPermutadasInsumos = 0;    // units
    int TotalUnidadesPermutadas = 0;      // units, all three kinds
    double AreaPermutadaTerreno = 0.0;    // m²
    double AreaPermutadaOrcamento = 0.0;  // m²
    double AreaPermutadaInsumos = 0.0;    // m²
    double AreaPermutadaTotal = 0.0;      // m², all three kinds

    bool operator==(const TotaisProdutosEtapa&) const = default;
};

// Sum over the inputs of quantity × unit cost.
TotaisInsumosEtapa CalcularTotaisInsumos(std::span<const CInsumoRecord> insumos);

// Budget swap totals at the CUB value `cub` (money per m²). The outside-CUB items' share of the CUB applies to the
// whole CUB cost of the stage (factor × area × cub summed over the CUB items, without BDI or swapped shares).
TotaisOrcamentoEtapa CalcularTotaisOrcamento(std::span<const CItemCUBRecord> itensCUB,
                                             std::span<const CItemForaCUBRecord> itensForaCUB, double cub);

// Swapped-unit totals with the stage's price choice (0 minimum, 1 medium, 2 maximum, 3 arbitrated; any other value
// prices at the medium value). Unit counts saturate at the int range instead of overflowing.
TotaisProdutosEtapa CalcularTotaisProdutos(std::span<const CProdutoRecord> produtos, int escolhaPreco);

// The price of a product under a price choice, with the medium value for any choice outside 0..3.
double PrecoProduto(const CProdutoRecord& produto, int escolhaPreco);
