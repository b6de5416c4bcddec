// Solver benchmarks. The objective here is a synthetic cash flow (a 27-column matrix of 150 months built and
// discounted per run, land paid in month 0 and its fees in proportion), standing in for the example model's run.

#include "calculo/SolverInvolutivo.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

struct FluxoSintetico {
    Eigen::MatrixXd base;
    Eigen::MatrixXd fluxo;
    Eigen::VectorXd desconto;

    explicit FluxoSintetico(int meses = 120)
        : base(Eigen::MatrixXd::Zero(meses + 30, 27)), fluxo(base), desconto(meses + 30)
    {
        for (int i = 0; i < meses; ++i) {
            base(i, 2) = i >= 24 ? 900'000.0 + 1'000.0 * (i % 7) : 0.0;
            base(i, 11) = i < 60 ? 600'000.0 : 0.0;
            for (int c = 12; c < 20; ++c) base(i, c) = 5'000.0 + c;
        }
        const double r = std::pow(1.12, 1.0 / 12.0) - 1.0;
        desconto[0] = 1.0;
        for (Eigen::Index i = 1; i < desconto.size(); ++i) desconto[i] = desconto[i - 1] / (1.0 + r);
        desconto[desconto.size() - 1] = 0.0; // the last row never enters the NPV
    }

    // One run: land value x paid in month 0, fees of 3 % of it the month after; the net column 26 and its NPV.
    double operator()(double x, double escalaReceita = 1.0)
    {
        fluxo = base;
        fluxo.col(2) *= escalaReceita;
        fluxo(0, 6) = x;
        fluxo(1, 8) = 0.03 * x;
        fluxo.col(20) = fluxo.col(2) - fluxo.middleCols(6, 14).rowwise().sum();
        fluxo.col(26) = fluxo.col(20);
        return fluxo.col(26).dot(desconto);
    }
};

void BM_InvolutivoSintetico(benchmark::State& estado)
{
    FluxoSintetico f;
    for (auto _ : estado) {
        const SolucaoInvolutivo s =
            ResolverInvolutivo({0.0, 15, 0.001}, [&](double x) { return std::optional<double>(f(x)); });
        benchmark::DoNotOptimize(s.valorTerreno);
    }
}
BENCHMARK(BM_InvolutivoSintetico)->Unit(benchmark::kMicrosecond);

void BM_MonteCarloInvolutivoSintetico(benchmark::State& estado)
{
    FluxoSintetico f;
    const int cenarios = static_cast<int>(estado.range(0));
    for (auto _ : estado) {
        const SolucaoMonteCarloInvolutivo s = ResolverCenariosInvolutivo(
            cenarios, 15, 0.001,
            [&](double x, int i) { return std::optional<double>(f(x, 0.9 + 0.0002 * i)); });
        benchmark::DoNotOptimize(s.valores.data());
    }
}
BENCHMARK(BM_MonteCarloInvolutivoSintetico)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
