#pragma once

// The texts of the codes the model stores (a distribution, a price statistic, a swap kind, a tax regime, a land
// payment mode, ...), shared by the result sheets and the report. Headless and free of Qt, so the report links it
// without the results window.
//
// Nobody indexes a table directly: a stored code comes from a file and may be anything, so every read goes through
// `texto`, which answers the fallback for a code outside the table. Texts are UTF-8 and written exactly as the sheets
// and the report show them, double spaces and misspellings included.

#include <string_view>

namespace vocabulario {

enum class Tabela {
    NomesDistribuicaoMC,       // distribution of a Monte Carlo variable (0-4)
    NomesEstatisticaPreco,     // price statistic a Monte Carlo variable takes (0-3)
    NomesAlvoVariavelMC,       // quantity a Monte Carlo variable drives (0-7)
    NomesPagamentoTerreno,     // land payment mode (0-2)
    NomesBaseValorTributo,     // value basis of a land fee (0-2)
    NomesSistemaAmortizacao,   // amortisation system of a receivables plan (0-2)
    NomesIndicePreco,          // price index of a receivables plan (0-6)
    NomesPermutaArea,          // swap kind of a stage: saleable area (0-4)
    NomesPermutaItemOrcamento, // swap kind of a stage: budget items (0-4)
    NomesPermutaInsumo,        // swap kind of a stage: inputs (0-4)
    NomesRegimeTributacao,     // tax regime (0-3)
    NomesItemDespesa,          // the sixteen expense items of the expense-distribution chart
    RotulosMetodoTaxa,         // discount-rate method (0-7)
};

// Number of texts of a table.
int Tamanho(Tabela tabela);

// The text of `codigo`, or `reserva` when the code lies outside the table.
std::string_view texto(Tabela tabela, int codigo, std::string_view reserva);

// The text of `codigo` with the table's own rule for a code outside it: the tax regimes and the land payment modes
// read as their first text (what the calculation does with such a code), every other table gives the empty text.
std::string_view texto(Tabela tabela, int codigo);

// The cash-flow column whose present value expense item `item` (0-15) of NomesItemDespesa shows; -1 outside.
int ColunaItemDespesa(int item);

inline constexpr int kQtdItensDespesa = 16;

} // namespace vocabulario
