// Speed of the formula engine of the table editor's grid: loading a sheet of 12,000 dependent formulas and
// calculating it once, and one edit that recalculates its dependants.

#include "plataforma/formulas/FolhaFormulas.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kFormulas = 12000;

// Column A: a chain, each row the one above plus one. Column B: a price times the chain's row, so every formula
// of B depends on a cell of A and on the one price in C1.
void Carregar(FolhaFormulas& f)
{
    f.IniciarLote();
    f.DefinirEntrada(1, 1, "1");
    f.DefinirEntrada(1, 3, "2.5");
    for (int l = 2; l <= kFormulas / 2; ++l) f.DefinirEntrada(l, 1, "=A" + std::to_string(l - 1) + "+1");
    for (int l = 1; l <= kFormulas / 2; ++l) f.DefinirEntrada(l, 2, "=A" + std::to_string(l) + "*$C$1");
    f.ConcluirLote();
}

void BM_CarregarECalcular(benchmark::State& state)
{
    for (auto _ : state) {
        FolhaFormulas f;
        Carregar(f);
        benchmark::DoNotOptimize(f.Valor(kFormulas / 2, 2));
    }
    state.SetItemsProcessed(state.iterations() * kFormulas);
}
BENCHMARK(BM_CarregarECalcular)->Unit(benchmark::kMillisecond);

// A chain of 12,000 formulas, each one reading the one above: the longest dependency path there can be.
void BM_CadeiaDe12000(benchmark::State& state)
{
    for (auto _ : state) {
        FolhaFormulas f;
        f.IniciarLote();
        f.DefinirEntrada(1, 1, "1");
        for (int l = 2; l <= kFormulas + 1; ++l) f.DefinirEntrada(l, 1, "=A" + std::to_string(l - 1) + "+1");
        f.ConcluirLote();
        benchmark::DoNotOptimize(f.Valor(kFormulas + 1, 1));
    }
    state.SetItemsProcessed(state.iterations() * kFormulas);
}
BENCHMARK(BM_CadeiaDe12000)->Unit(benchmark::kMillisecond);

// One price typed in: all 6,000 formulas of column B recalculate, the chain in A does not.
void BM_EdicaoRecalculaDependentes(benchmark::State& state)
{
    FolhaFormulas f;
    Carregar(f);
    double preco = 2.5;
    for (auto _ : state) {
        preco += 1;
        f.DefinirValor(1, 3, ValorFormula::Numero(preco));
        benchmark::DoNotOptimize(f.Valor(kFormulas / 2, 2));
    }
    state.counters["recalculadas"] = static_cast<double>(f.FormulasCalculadas());
}
BENCHMARK(BM_EdicaoRecalculaDependentes)->Unit(benchmark::kMicrosecond);

// One cell at the bottom of the chain edited: only the formula of B on its row depends on it.
void BM_EdicaoLocal(benchmark::State& state)
{
    FolhaFormulas f;
    Carregar(f);
    for (auto _ : state) {
        f.DefinirEntrada(kFormulas / 2, 1, "=A" + std::to_string(kFormulas / 2 - 1) + "+2");
        benchmark::DoNotOptimize(f.Valor(kFormulas / 2, 2));
    }
    state.counters["recalculadas"] = static_cast<double>(f.FormulasCalculadas());
}
BENCHMARK(BM_EdicaoLocal)->Unit(benchmark::kMicrosecond);

// Sums over growing ranges: each row totals the column above it, as a running total in a table does.
void BM_TotaisAcumulados(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        FolhaFormulas f;
        f.IniciarLote();
        for (int l = 1; l <= n; ++l) {
            f.DefinirEntrada(l, 1, std::to_string(l));
            f.DefinirEntrada(l, 2, "=SUM($A$1:A" + std::to_string(l) + ")");
        }
        f.ConcluirLote();
        f.DefinirEntrada(1, 1, "5");
        benchmark::DoNotOptimize(f.Valor(n, 2));
    }
}
BENCHMARK(BM_TotaisAcumulados)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
