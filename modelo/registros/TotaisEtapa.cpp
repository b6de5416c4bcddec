/*
 * Totals a stage's list records for the swap series. Each function walks its spans once, adds
 * money in doubles and counts in 64 bits, then brings the counts into the int range through
 * SaturarInteiro. The functions share no state. CalcularTotaisProdutos prices each product through
 * PrecoProduto. CalcularTotaisOrcamento must finish the CUB items' bare cost before it can price
 * the outside-CUB items' share of it.
 */
#include "modelo/registros/TotaisEtapa.h"
#include "modelo/registros/Saturacao.h"

double PrecoProduto(const CProdutoRecord& produto, int escolhaPreco)
{
    // Choice 1 and any value outside 0..3 fall to the medium price, so an escolhaPreco of 7 or -1
    // prices at valorMedio.
    switch (escolhaPreco) {
    case 0: return produto.valorMinimo;
    case 2: return produto.valorMaximo;
    case 3: return produto.valorArbitrado;
    default: return produto.valorMedio;
    }
}

TotaisInsumosEtapa CalcularTotaisInsumos(std::span<const CInsumoRecord> insumos)
{
    TotaisInsumosEtapa totais;
    // size() is unsigned. Passing it through long long and saturating keeps a huge span from
    // wrapping to a negative count.
    totais.QtdInsumos = SaturarInteiro(static_cast<long long>(insumos.size()));
    for (const CInsumoRecord& insumo : insumos) totais.CustoTotal += insumo.quantidade * insumo.custoUnitario;
    return totais;
}

TotaisOrcamentoEtapa CalcularTotaisOrcamento(std::span<const CItemCUBRecord> itensCUB,
                                             std::span<const CItemForaCUBRecord> itensForaCUB, double cub)
{
    TotaisOrcamentoEtapa totais;
    totais.QtdItensCUB = SaturarInteiro(static_cast<long long>(itensCUB.size()));
    totais.QtdItensForaCUB = SaturarInteiro(static_cast<long long>(itensForaCUB.size()));
    double custoCUB = 0.0;
    for (const CItemCUBRecord& item : itensCUB) {
        // For example, factor 1.2, area 100 m² and cub 2000 give 240,000. custoCUB takes this bare
        // cost, while the swapped value adds BDI and the swap share on top.
        const double custo = item.fatorAreaEquivalente * item.areaConstruida * cub;
        custoCUB += custo;
        totais.ValorPermutadoCUB += (1.0 + item.bdi) * item.percentualPermutado * custo;
    }
    // This loop runs after the first because percentualCUB applies to the finished custoCUB sum.
    // In the other order, every item's CUB share would be priced at 0.
    for (const CItemForaCUBRecord& item : itensForaCUB) {
        const double custo = item.areaConstruida * item.unitario + item.percentualCUB * custoCUB + item.valorAbsoluto;
        totais.ValorPermutadoForaCUB += custo * item.percentualPermutado * (1.0 + item.bdi);
    }
    return totais;
}

TotaisProdutosEtapa CalcularTotaisProdutos(std::span<const CProdutoRecord> produtos, int escolhaPreco)
{
    TotaisProdutosEtapa totais;
    long long unidades[3] = {0, 0, 0};
    long long todas = 0;
    double* valores[3] = {&totais.ValorPermutadoTerreno, &totais.ValorPermutadoOrcamento,
                          &totais.ValorPermutadoInsumos};
    double* areas[3] = {&totais.AreaPermutadaTerreno, &totais.AreaPermutadaOrcamento, &totais.AreaPermutadaInsumos};
    for (const CProdutoRecord& produto : produtos) {
        const double preco = PrecoProduto(produto, escolhaPreco);
        const int permutadas[3] = {produto.unidadesPermutadasTerreno, produto.unidadesPermutadasOrcamento,
                                   produto.unidadesPermutadasInsumos};
        // forma indexes the three parallel arrays (0 land, 1 budget, 2 inputs) and writes through
        // valores and areas into the matching fields of totais.
        for (int forma = 0; forma < 3; ++forma) {
            const int u = permutadas[forma];
            // A zero or negative swapped count adds nothing, so a negative count never lowers any
            // total.
            if (u <= 0) continue;
            unidades[forma] += u;
            todas += u;
            *valores[forma] += u * produto.area * preco;
            *areas[forma] += u * produto.area;
            // Only positive units reach this line, so the total area equals the sum of the three
            // per-kind areas.
            totais.AreaPermutadaTotal += u * produto.area;
        }
    }
    // Counts build up in long long above and are clamped only here. Two products with INT_MAX
    // units each give INT_MAX, not a wrapped value.
    totais.UnidadesPermutadasTerreno = SaturarInteiro(unidades[0]);
    totais.UnidadesPermutadasOrcamento = SaturarInteiro(unidades[1]);
    totais.UnidadesPermutadasInsumos = SaturarInteiro(unidades[2]);
    totais.TotalUnidadesPermutadas = SaturarInteiro(todas);
    return totais;
}
