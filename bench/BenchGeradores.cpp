// Speed of sample generation: the largest scenario count the dialog allows over twenty variables of the four
// distributions.

#include "editor/geradores/GeradoresMC.h"

#include <benchmark/benchmark.h>

using namespace geradores;

namespace {

// Twenty variables, five of each distribution, the Normal and LogNormal ones truncated as a model would.
std::vector<VariavelMC> VinteVariaveis()
{
    std::vector<VariavelMC> variaveis;
    for (int i = 0; i < 5; ++i) {
        const double base = 1000.0 * (i + 1);
        variaveis.push_back({"Normal", kDistNormal, base, 0.05 * base, 0.9 * base, 1.1 * base});
        variaveis.push_back({"LogNormal", kDistLogNormal, base, 0.1 * base, 0.8 * base, 1.3 * base});
        variaveis.push_back({"Triangular", kDistTriangular, base, 0, 0.8 * base, 1.5 * base});
        variaveis.push_back({"Uniforme", kDistUniforme, 0, 0, 0.9 * base, 1.2 * base});
    }
    return variaveis;
}

void BM_GerarVariaveis(benchmark::State& estado)
{
    const int cenarios = static_cast<int>(estado.range(0));
    const auto variaveis = VinteVariaveis();
    auto motor = CriarMotor(5489);
    double soma = 0.0;
    const Sumidouro sumidouro = [&soma](int, const std::vector<double>& amostra) { soma += amostra.back(); };
    for (auto _ : estado) {
        const auto resultado = GerarVariaveis(motor, cenarios, variaveis, sumidouro, [](int, int) { return true; });
        benchmark::DoNotOptimize(resultado);
    }
    benchmark::DoNotOptimize(soma);
    estado.SetItemsProcessed(estado.iterations() * cenarios * static_cast<long long>(variaveis.size()));
}

} // namespace

BENCHMARK(BM_GerarVariaveis)->Arg(10'000)->Unit(benchmark::kMillisecond);
