// Per-stage lists: full lists of ten stages, the 999-item limit, counts read from a file, the product writer's
// column rules, the swap totals and the item/value lists.

#include "testes/modelo/ApoioBlocos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using apoio::ModeloNovo;

// Builds "prefix s.i": Texto(L"Apto ", 0, 1) gives "Apto 0.1", the type text checked in column 17.
std::wstring Texto(const wchar_t* prefixo, int s, int i)
{
    return prefixo + std::to_wstring(s) + L"." + std::to_wstring(i);
}

// Every field depends on the stage and item, so a record read back from the wrong place differs.
// The divisions add fractions: item 3 has area 50.375 and top price 3000.75.
CProdutoRecord Produto(int s, int i)
{
    CProdutoRecord p;
    p.tipo = Texto(L"Apto ", s, i);
    p.subTipo = L"Tipo ç";
    p.tipologia = Texto(L"T", s, i);
    p.quantidade = i + s;
    p.area = 50.0 + i / 8.0;
    p.valorMinimo = 1000.0 + s;
    p.valorMedio = 2000.0 + i;
    p.valorMaximo = 3000.0 + i / 4.0;
    p.valorArbitrado = 4000.0 + s * 0.5;
    p.unidadesPermutadasTerreno = i % 3;
    p.unidadesPermutadasOrcamento = i % 5;
    p.unidadesPermutadasInsumos = s;
    return p;
}
CItemCUBRecord ItemCUB(int s, int i)
{
    return {Texto(L"Torre ", s, i), 100.0 + i, i % 2, 1.0 + s / 10.0, 0.25, i / 1000.0};
}
CItemForaCUBRecord ItemForaCUB(int s, int i)
{
    return {Texto(L"Muro ", s, i), 10.0 + i, 150.0 + s, (i + 1) % 2, 0.01 * s, 500.0 + i, 0.1, 0.5};
}
CInsumoRecord Insumo(int s, int i) { return {Texto(L"Cimento ", s, i), L"saco", i * 3 + s, 35.5 + i}; }

TEST(ListasEtapa, DezEtapasCom999ItensEmCadaListaIdaEVolta)
{
    ModeloNovo m(10);
    CModeloEmpImob& mod = *m.modelo;
    for (int s = 0; s < 10; ++s) {
        // Each count is set before its items.
        ASSERT_EQ(mod.GravarQtdProdutos(s, 999), 1);
        ASSERT_EQ(mod.GravarQtdItensCUB(s, 999), 1);
        ASSERT_EQ(mod.GravarQtdItensForaCUB(s, 999), 1);
        ASSERT_EQ(mod.GravarQtdInsumos(s, 999), 1);
        for (int i = 1; i <= 999; ++i) {
            ASSERT_EQ(mod.GravarProduto(i, s, Produto(s, i), 2, 3), 1);
            ASSERT_EQ(mod.GravarItemCUB(i, s, ItemCUB(s, i)), 1);
            ASSERT_EQ(mod.GravarItemForaCUB(i, s, ItemForaCUB(s, i)), 1);
            ASSERT_EQ(mod.GravarInsumo(i, s, Insumo(s, i)), 1);
        }
        // Item 1000 would be the next stage's item 0: the count is refused and so is the item.
        EXPECT_EQ(mod.GravarQtdProdutos(s, 1000), 0);
        EXPECT_EQ(mod.GravarQtdInsumos(s, 1000), 0);
        // The refused count of 1000 leaves the cached product count at 999.
        EXPECT_EQ(mod.QtdProdutos(), 999);
        EXPECT_EQ(mod.GravarProduto(1000, s, Produto(s, 1000), 2, 3), 0);
        EXPECT_EQ(mod.GravarInsumo(1000, s, Insumo(s, 1000)), 0);
    }
    m.Reabrir();

    for (int s = 0; s < 10; ++s) {
        SCOPED_TRACE(s);
        const auto produtos = mod.LerProdutosEtapa(s);
        const auto itensCUB = mod.LerItensCUBEtapa(s);
        const auto itensForaCUB = mod.LerItensForaCUBEtapa(s);
        const auto insumos = mod.LerInsumosEtapa(s);
        ASSERT_EQ(produtos.size(), 999u);
        ASSERT_EQ(itensCUB.size(), 999u);
        ASSERT_EQ(itensForaCUB.size(), 999u);
        ASSERT_EQ(insumos.size(), 999u);
        for (int i = 1; i <= 999; ++i) {
            // Items are written from 1 but read into vectors from 0, so item i is element i - 1.
            ASSERT_EQ(produtos[i - 1], Produto(s, i)) << i;
            ASSERT_EQ(itensCUB[i - 1], ItemCUB(s, i)) << i;
            ASSERT_EQ(itensForaCUB[i - 1], ItemForaCUB(s, i)) << i;
            ASSERT_EQ(insumos[i - 1], Insumo(s, i)) << i;
        }
        // The single-item readers agree and return copies, not a shared record.
        ASSERT_EQ(mod.CarregarProdutosEtapa(s), 1);
        const CProdutoRecord primeiro = mod.LerProduto(1, s);
        const CProdutoRecord ultimo = mod.LerProduto(999, s);
        EXPECT_EQ(primeiro, Produto(s, 1));
        EXPECT_EQ(ultimo, Produto(s, 999));
        EXPECT_EQ(mod.LerProduto(1000, s), CProdutoRecord{});
    }
}

TEST(ListasEtapa, ContagensDoArquivoEEtapasForaDaFaixa)
{
    ModeloNovo m(2);
    CModeloEmpImob& mod = *m.modelo;
    ASSERT_EQ(mod.GravarQtdItensCUB(0, 2), 1);
    ASSERT_EQ(mod.GravarItemCUB(1, 0, ItemCUB(0, 1)), 1);
    m.Dados().GravarInteiro(1, 16, 1200); // products of stage 1: a damaged count
    m.Dados().GravarInteiro(61, 16, -4);  // inputs of stage 1
    m.Reabrir();

    // A reader before its count was loaded gives an empty record (stage 1's count of 0 is cached).
    ASSERT_EQ(mod.GravarQtdItensCUB(1, 0), 1);
    EXPECT_EQ(mod.LerItemCUB(1, 0), CItemCUBRecord{});
    // Once stage 0 is loaded, its item 1 reads back, and items 0 and 2, outside 1..1, read as
    // empty.
    ASSERT_EQ(mod.CarregarItensCUBEtapa(0), 1);
    EXPECT_EQ(mod.LerItemCUB(1, 0), ItemCUB(0, 1));
    EXPECT_EQ(mod.LerItemCUB(0, 0), CItemCUBRecord{});
    EXPECT_EQ(mod.LerItemCUB(2, 0), CItemCUBRecord{});

    // Index 0 is the stage whose counts were damaged: 1200 is above the 999-item limit and -4 is
    // negative, so loading fails, the counts read 0 and the lists and totals are empty.
    EXPECT_EQ(mod.CarregarProdutosEtapa(0), 0);
    EXPECT_EQ(mod.QtdProdutos(), 0);
    EXPECT_TRUE(mod.LerProdutosEtapa(0).empty());
    EXPECT_EQ(mod.CarregarInsumosEtapa(0), 0);
    EXPECT_EQ(mod.QtdInsumos(), 0);
    EXPECT_EQ(mod.TotalInsumosEtapa(0).QtdInsumos, 0);

    // Stage 20 would read (21,16), stage 0's CUB-item count: refused before reading.
    EXPECT_EQ(mod.CarregarProdutosEtapa(20), 0);
    EXPECT_EQ(mod.QtdProdutos(), 0);
    // A negative stage is refused like one past the range.
    EXPECT_EQ(mod.CarregarItensCUBEtapa(-1), 0);
    ASSERT_EQ(mod.GravarQtdItensCUB(1, 5), 1);
    // Stage 10 lies outside the study's range, so both its item and its count are refused. The
    // cell checked at the end still holds 0.
    EXPECT_EQ(mod.GravarItemCUB(1, 10, ItemCUB(10, 1)), 0);
    EXPECT_EQ(mod.GravarQtdItensCUB(10, 5), 0);
    EXPECT_EQ(mod.LerItemCUB(1, -1), CItemCUBRecord{});
    EXPECT_EQ(m.Dados().LerInteiro(31, 16), 0);
}

TEST(ListasEtapa, ProdutoGravaAsUnidadesPermutadasSoPelaTabelaDePermuta)
{
    // For each pair of study type and table type, tells which swapped-unit columns the writer may
    // store: table 3 writes column 26 for every type, and only type 2 also writes 27 and 28.
    // Tables 0 and 4 write none.
    struct Caso {
        int tipoEstudo, tipoTabela;
        bool col26, col27e28;
    } casos[] = {
        {2, 0, false, false}, {1, 3, true, false}, {3, 3, true, false}, {2, 3, true, true}, {2, 4, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipoEstudo) + "/" + std::to_string(c.tipoTabela));
        ModeloNovo m(1, c.tipoEstudo);
        // Prefills the three columns with 7, so any column the writer skips still reads 7.
        for (int col = 26; col <= 28; ++col) m.Dados().GravarReal(1, col, 7.0);
        ASSERT_EQ(m.modelo->GravarQtdProdutos(0, 1), 1);
        CProdutoRecord p = Produto(0, 1);
        p.unidadesPermutadasTerreno = 1;
        p.unidadesPermutadasOrcamento = 2;
        p.unidadesPermutadasInsumos = 3;
        ASSERT_EQ(m.modelo->GravarProduto(1, 0, p, c.tipoEstudo, c.tipoTabela), 1);
        EXPECT_EQ(m.Dados().LerTexto(1, 17), "Apto 0.1");
        EXPECT_EQ(m.Dados().LerInteiro(1, 26), c.col26 ? 1 : 7);
        EXPECT_EQ(m.Dados().LerInteiro(1, 27), c.col27e28 ? 2 : 7);
        EXPECT_EQ(m.Dados().LerInteiro(1, 28), c.col27e28 ? 3 : 7);
    }
}

TEST(ListasEtapa, TotaisDePermuta)
{
    // Values computed by hand (see each line).
    CProdutoRecord p1;
    p1.area = 50;
    p1.valorMinimo = 1000, p1.valorMedio = 2000, p1.valorMaximo = 3000, p1.valorArbitrado = 4000;
    p1.unidadesPermutadasTerreno = 2, p1.unidadesPermutadasInsumos = 1;
    p1.quantidade = 99; // takes no part
    CProdutoRecord p2;
    p2.area = 80;
    p2.valorMinimo = 1100, p2.valorMedio = 2100, p2.valorMaximo = 3100, p2.valorArbitrado = 4100;
    p2.unidadesPermutadasOrcamento = 3;
    p2.unidadesPermutadasTerreno = -5; // not a swap
    const std::vector<CProdutoRecord> produtos{p1, p2};
    // Choices 7 and -1 price a swap as choice 1 does, at the average price. Choice 3 uses the
    // arbitrated price and 0 the minimum.
    for (int escolha : {1, 7, -1}) {
        SCOPED_TRACE(escolha);
        const TotaisProdutosEtapa t = CalcularTotaisProdutos(produtos, escolha);
        // The value is units × area × price: 2 × 50 × 2000 = 200000. Product 2's -5 land units
        // count for nothing.
        EXPECT_EQ(t.ValorPermutadoTerreno, 2 * 50 * 2000.0);
        EXPECT_EQ(t.ValorPermutadoOrcamento, 3 * 80 * 2100.0);
        EXPECT_EQ(t.ValorPermutadoInsumos, 1 * 50 * 2000.0);
        EXPECT_EQ(t.UnidadesPermutadasTerreno, 2);
        EXPECT_EQ(t.UnidadesPermutadasOrcamento, 3);
        EXPECT_EQ(t.UnidadesPermutadasInsumos, 1);
        // 2 + 3 + 1 = 6 units, over areas of 100 + 240 + 50 = 390.
        EXPECT_EQ(t.TotalUnidadesPermutadas, 6);
        EXPECT_EQ(t.AreaPermutadaTerreno, 100.0);
        EXPECT_EQ(t.AreaPermutadaOrcamento, 240.0);
        EXPECT_EQ(t.AreaPermutadaInsumos, 50.0);
        EXPECT_EQ(t.AreaPermutadaTotal, 390.0);
    }
    EXPECT_EQ(CalcularTotaisProdutos(produtos, 3).ValorPermutadoTerreno, 2 * 50 * 4000.0);
    EXPECT_EQ(CalcularTotaisProdutos(produtos, 0).ValorPermutadoOrcamento, 3 * 80 * 1100.0);
    // An empty list gives zero totals.
    const TotaisProdutosEtapa vazio = CalcularTotaisProdutos({}, 1);
    EXPECT_EQ(vazio.TotalUnidadesPermutadas, 0);
    EXPECT_EQ(vazio.AreaPermutadaTotal, 0.0);

    // CUB items at cub 2000: costs 1.5*100*2000 = 300000 and 50*2000 = 100000 (CUB cost 400000);
    // swapped 1.2*0.1*300000 + 0.5*100000 = 86000.
    const std::vector<CItemCUBRecord> cub{{L"a", 100, 1, 1.5, 0.2, 0.1}, {L"b", 50, 0, 1.0, 0.0, 0.5}};
    // Outside items: 10*100 + 0.05*400000 + 1000 = 22000, swapped 22000*0.2*1.1 = 4840; an item with only a CUB
    // share of 0.1 costs 40000, all swapped.
    const std::vector<CItemForaCUBRecord> fora{{L"c", 10, 100, 0, 0.05, 1000, 0.1, 0.2},
                                               {L"d", 0, 0, 0, 0.1, 0, 0.0, 1.0}};
    const TotaisOrcamentoEtapa o = CalcularTotaisOrcamento(cub, fora, 2000.0);
    EXPECT_EQ(o.QtdItensCUB, 2);
    EXPECT_EQ(o.QtdItensForaCUB, 2);
    EXPECT_NEAR(o.ValorPermutadoCUB, 86000.0, 1e-9);
    EXPECT_NEAR(o.ValorPermutadoForaCUB, 4840.0 + 40000.0, 1e-9);
    // The CUB share follows the CUB value passed.
    EXPECT_NEAR(CalcularTotaisOrcamento(cub, fora, 1000.0).ValorPermutadoForaCUB,
                4840.0 - 0.05 * 200000 * 0.2 * 1.1 + 20000.0, 1e-9);

    const std::vector<CInsumoRecord> insumos{{L"x", L"kg", 10, 2.5}, {L"y", L"un", 3, 100.0}};
    const TotaisInsumosEtapa i = CalcularTotaisInsumos(insumos);
    EXPECT_EQ(i.QtdInsumos, 2);
    // 10 × 2.5 + 3 × 100 = 325: quantity times unit price, summed.
    EXPECT_EQ(i.CustoTotal, 325.0);
}

TEST(ListasEtapa, TotaisLidosDoModelo)
{
    ModeloNovo m(2);
    CModeloEmpImob& mod = *m.modelo;
    // Only stage 1 gets a product.
    mod.GravarQtdProdutos(1, 1);
    CProdutoRecord p;
    p.area = 10;
    p.valorMaximo = 500;
    p.valorMedio = 1;
    p.unidadesPermutadasTerreno = 4;
    mod.GravarProduto(1, 1, p, 2, 3);
    m.Dados().GravarInteiro(24, 8, 2); // stage 2's price choice: maximum
    m.Reabrir();
    // The price choice of 2 prices with the maximum, so 4 × 10 × 500 = 20000. The average price of
    // 1 would have given 40.
    EXPECT_EQ(mod.TotalProdutosEtapa(1).ValorPermutadoTerreno, 4 * 10 * 500.0);
    EXPECT_EQ(mod.PrecoVendaListas(), 2);
    // Stage 0 has no products, and stage 10 is past the range: both give zero totals.
    EXPECT_EQ(mod.TotalProdutosEtapa(0).ValorPermutadoTerreno, 0.0);
    EXPECT_EQ(mod.TotalProdutosEtapa(10).TotalUnidadesPermutadas, 0);
}

TEST(ListasEtapa, ListasItemValor)
{
    ModeloNovo m(1);
    CModeloEmpImob& mod = *m.modelo;
    const std::vector<double> valores{0.1, 0.3, 0.6};
    const std::vector<std::wstring> itens{L"mês 1", L"mês 2"};
    // With false the existing schedule is not written: the call returns 0 and both cells stay 0.
    EXPECT_EQ(mod.GravarCronogramaExistente(false, valores, itens), 0);
    EXPECT_EQ(m.Dados().LerInteiro(2, 44), 0);
    EXPECT_EQ(m.Dados().LerReal(1, 46), 0.0);

    m.Dados().GravarTexto(1, 48, "antes");
    // The count stored is 3, the number of values, even though only two items are given. The text
    // cell prefilled with "antes" is left as it was.
    ASSERT_EQ(mod.GravarCronogramaExistente(true, valores, itens), 1);
    EXPECT_EQ(m.Dados().LerInteiro(2, 44), 3);
    EXPECT_EQ(m.Dados().LerTexto(1, 48), "antes");

    const std::vector<std::wstring> tres{L"a", L"b", L"c"};
    ASSERT_EQ(mod.GravarObraSimilar(false, valores, tres), 1);
    // Shrinking keeps the rows beyond the new count; they are never read.
    ASSERT_EQ(mod.GravarObraSimilar(false, {0.5, 0.5}, {L"x", L"y"}), 1);
    m.Reabrir();
    // Row 3 still holds the 0.6 from the longer write.
    EXPECT_EQ(m.Dados().LerReal(3, 45), 0.6);
    // The four 9s show that reading resizes the vector to the stored count of two.
    std::vector<double> lidos{9, 9, 9, 9};
    std::vector<std::wstring> textos;
    ASSERT_EQ(mod.LerObraSimilar(false, lidos, textos), 1);
    EXPECT_EQ(lidos, (std::vector<double>{0.5, 0.5}));
    EXPECT_EQ(textos, (std::vector<std::wstring>{L"x", L"y"}));
    EXPECT_EQ(mod.QtdItensObraSimilar(), 2);
    std::vector<std::wstring> semTextos{L"intocado"};
    // Reading the existing schedule gives back its three values and leaves the text vector as it
    // was.
    ASSERT_EQ(mod.LerCronogramaExistente(true, lidos, semTextos), 1);
    EXPECT_EQ(lidos, valores);
    EXPECT_EQ(semTextos.size(), 1u);

    // A count no schedule has is a damaged file: refused before it sizes anything.
    for (int qtd : {-1, 2000000000}) {
        SCOPED_TRACE(qtd);
        // Writes the damaged count straight into the cell, bypassing the writer. The read then
        // returns 0, leaves v as it was, and the item count reads 0.
        m.Dados().GravarInteiro(1, 44, qtd);
        std::vector<double> v{1.0};
        EXPECT_EQ(mod.LerObraSimilar(true, v, textos), 0);
        EXPECT_EQ(v, std::vector<double>{1.0});
        EXPECT_EQ(mod.QtdItensObraSimilar(), 0);
    }
}

} // namespace
