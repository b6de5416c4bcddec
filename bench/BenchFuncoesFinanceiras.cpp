// Present values of all 27 columns of a cash flow and the IRR of its net column, at the sizes of a long study.

#include "calculo/FuncoesFinanceiras.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Months of a study: outflows first, inflows later, like the net column of a development's cash flow.
Eigen::MatrixXd FluxoDeCaixa(int meses)
{
    Eigen::MatrixXd m(meses, 27);
    for (int i = 0; i < meses; ++i)
        for (int j = 0; j < 27; ++j) m(i, j) = (i < meses / 3 ? -1e6 : 8e5) * (1.0 + 0.01 * j) + 1e3 * std::sin(i + j);
    return m;
}

void BM_VPL27Colunas(benchmark::State& estado)
{
    const Eigen::MatrixXd m = FluxoDeCaixa(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        double soma = 0;
        for (int j = 0; j < 27; ++j) soma += CalcVPL(m, 0.0095, 1, static_cast<int>(m.rows()) - 2, j, false);
        benchmark::DoNotOptimize(soma);
    }
}
BENCHMARK(BM_VPL27Colunas)->Arg(120)->Arg(360)->Arg(2000);

void BM_TIR(benchmark::State& estado)
{
    const Eigen::VectorXd v = FluxoDeCaixa(static_cast<int>(estado.range(0))).col(26);
    for (auto _ : estado) benchmark::DoNotOptimize(CalcTIR(v, 0.0095));
}
BENCHMARK(BM_TIR)->Arg(120)->Arg(360)->Arg(2000);

} // namespace
