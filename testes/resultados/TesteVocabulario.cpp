/*
 * Checks the vocabulary lookup through `texto`, `Tamanho` and `ColunaItemDespesa`: how many texts
 * each table holds, what codes outside a table return, the exact spelling of sample texts, and
 * which cash-flow column each expense item maps to. Each test stands alone and needs no setup.
 */
#include "resultados/vocabulario/Vocabulario.h"

#include <gtest/gtest.h>

using vocabulario::Tabela;
using vocabulario::texto;

TEST(Vocabulario, TamanhosDasTabelas)
{
    // Each case pairs a table with the count of texts it must report.
    const struct {
        Tabela tabela;
        int tamanho;
    } casos[] = {
        {Tabela::NomesDistribuicaoMC, 5},   {Tabela::NomesEstatisticaPreco, 4}, {Tabela::NomesAlvoVariavelMC, 8},
        {Tabela::NomesPagamentoTerreno, 3}, {Tabela::NomesBaseValorTributo, 3}, {Tabela::NomesSistemaAmortizacao, 3},
        {Tabela::NomesIndicePreco, 7},      {Tabela::NomesPermutaArea, 5},      {Tabela::NomesPermutaItemOrcamento, 5},
        {Tabela::NomesPermutaInsumo, 5},    {Tabela::NomesRegimeTributacao, 4}, {Tabela::NomesItemDespesa, 16},
        {Tabela::RotulosMetodoTaxa, 8},
    };
    for (const auto& caso : casos) {
        // On failure the trace shows the table's enum value, so the failing case can be found in
        // the list.
        SCOPED_TRACE(static_cast<int>(caso.tabela));
        EXPECT_EQ(vocabulario::Tamanho(caso.tabela), caso.tamanho);
        // The last code, tamanho - 1, must still hold a text, so a count that is one too large
        // fails here.
        EXPECT_FALSE(texto(caso.tabela, caso.tamanho - 1).empty());
    }
}

// Codes come from files: anything outside a table answers the fallback, never a read past its end.
TEST(Vocabulario, CodigoForaDaTabela)
{
    // Some tables answer an out-of-range code with one of their own texts instead of an empty
    // string; here code 7 and code -1 give the same regime text.
    EXPECT_EQ(texto(Tabela::NomesRegimeTributacao, 7), "Menor Imposto: IRPJ, CSLL, PIS e COFINS");
    EXPECT_EQ(texto(Tabela::NomesRegimeTributacao, -1), "Menor Imposto: IRPJ, CSLL, PIS e COFINS");
    EXPECT_EQ(texto(Tabela::NomesPagamentoTerreno, 3), "Pagamento 100% em $");
    // With no fallback given, other tables answer out-of-range codes with an empty string.
    EXPECT_EQ(texto(Tabela::NomesBaseValorTributo, 3), "");
    EXPECT_EQ(texto(Tabela::RotulosMetodoTaxa, 8), "");
    EXPECT_EQ(texto(Tabela::RotulosMetodoTaxa, -1), "");
    // The third argument replaces the table's own fallback; 1 << 30 lies far past any table.
    EXPECT_EQ(texto(Tabela::NomesDistribuicaoMC, 1 << 30, "?"), "?");
    EXPECT_EQ(texto(Tabela::NomesIndicePreco, -5, "nenhum"), "nenhum");
    // Outside items 0 to 15 the column lookup answers -1.
    EXPECT_EQ(vocabulario::ColunaItemDespesa(16), -1);
    EXPECT_EQ(vocabulario::ColunaItemDespesa(-1), -1);
}

// The texts are output: spacing and spelling as the sheets and the report have always shown them.
TEST(Vocabulario, TextosLetraPorLetra)
{
    // The missing accent, the misspelling and the double space below are all expected exactly as
    // written.
    EXPECT_EQ(texto(Tabela::NomesAlvoVariavelMC, 0), "Não atribuida");
    EXPECT_EQ(texto(Tabela::NomesBaseValorTributo, 0), "Em modeda($)");
    EXPECT_EQ(texto(Tabela::NomesItemDespesa, 8), "Iniciais e  Manutenção de Stand");
    EXPECT_EQ(texto(Tabela::NomesItemDespesa, 15), "∑ PIS, COFINS, IRPJ e CSLL SPE");
    EXPECT_EQ(texto(Tabela::RotulosMetodoTaxa, 4), "C A P M / W A C C");
    EXPECT_EQ(texto(Tabela::NomesPermutaInsumo, 2), "Itens do insumo - Custo");
    // The three swap tables share their first and last two texts.
    for (int codigo : {0, 3, 4}) {
        EXPECT_EQ(texto(Tabela::NomesPermutaArea, codigo), texto(Tabela::NomesPermutaItemOrcamento, codigo));
        EXPECT_EQ(texto(Tabela::NomesPermutaArea, codigo), texto(Tabela::NomesPermutaInsumo, codigo));
    }
}

TEST(Vocabulario, ColunasDosItensDeDespesa)
{
    // The projects slice shows cash-flow column 10 (projects), not column 19 (legalisation).
    EXPECT_EQ(texto(Tabela::NomesItemDespesa, 5), "Projetos(Fora do Orçamento das Obras)");
    // Columns are not consecutive: item 0 maps to column 3 but item 5 maps to 10, and item 14 maps
    // to 19 but item 15 maps to 24.
    EXPECT_EQ(vocabulario::ColunaItemDespesa(5), 10);
    EXPECT_EQ(vocabulario::ColunaItemDespesa(14), 19);
    EXPECT_EQ(vocabulario::ColunaItemDespesa(0), 3);
    EXPECT_EQ(vocabulario::ColunaItemDespesa(15), 24);
    // Columns rise strictly with the item number, so no two items share a column.
    for (int item = 1; item < vocabulario::kQtdItensDespesa; ++item)
        EXPECT_LT(vocabulario::ColunaItemDespesa(item - 1), vocabulario::ColunaItemDespesa(item));
}
