// Building result sheets from calculated data: the cash-flow sheet of the large ten-stage model (its feasibility
// cash flow and financing matrices) and the Monte Carlo sheet of 10,000 scenarios of 22 variables and the results,
// with its 20 histograms. Building only: the grid shows the sheet as any other (bench_resultados).
#include "ModelosBench.h"
#include "calculo/CExecucaoFluxoCaixa.h"
#include "calculo/CFontesInstantaneo.h"
#include "calculo/CalculoViabilidade.h"
#include "resultados/ConstrutoresFolha.h"
#include "testes/resultados/FonteFixa.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

const FonteFixa& FonteGrande()
{
    // The lambda runs once, on first call. If CalcularViabilidade fails, it throws instead of
    // returning a source with empty cash-flow and financing matrices.
    static const FonteFixa fonte = [] {
        FonteFixa f;
        f.entradas = bench::Grande();
        // The study type is written to both the entries and the source, each set to 2.
        f.entradas.TipoEstudo = f.tipoEstudo = 2;
        f.etapas = f.entradas.QtdEtapas;
        CFontesInstantaneo fontes(f.entradas);
        CExecucaoFluxoCaixa execucao(fontes, fontes.Contexto());
        p_Viabilidade viab = fontes.ParametrosViabilidade(0.0);
        p_TaxaDesconto taxa = f.entradas.TaxaDesconto;
        if (!CalcularViabilidade(execucao, viab, nullptr, -1, taxa.TaxaUtilizada(-1), fontes.Financiamento(), f.fluxo,
                                 f.financiamento))
            throw std::runtime_error("fluxo de caixa do modelo grande");
        // LinSpaced(34, 1.0, 34.0) gives 1, 2, …, 34, one step of 1 per entry.
        f.vpl = Eigen::VectorXd::LinSpaced(34, 1.0, 34.0);
        return f;
    }();
    return fonte;
}

// Builds the Monte Carlo source once, on first call, from the example model, with 22 Normal
// variables of mean 100 and deviation 10 and a 10,000-row sample matrix.
const FonteFixa& FonteMonteCarlo()
{
    static const FonteFixa fonte = [] {
        FonteFixa f;
        f.entradas = bench::Exemplo();
        constexpr int kVariaveis = 22;
        constexpr int kCenarios = 10000;
        // A fixed seed makes every run draw the same samples.
        std::mt19937 gerador(20231101);
        std::normal_distribution<double> normal(100.0, 10.0);
        for (int k = 0; k < kVariaveis; ++k) {
            MCVariavel v;
            v.Distribuicao = DistribuicaoMC::Normal;
            // Origem cycles through 1 to 7 and Etapa alternates between 1 and 2, so k = 8 gives
            // Origem 2 and Etapa 1.
            v.Origem = 1 + k % 7;
            v.Etapa = 1 + k % 2;
            v.Media = 100.0;
            v.DesvioPadrao = 10.0;
            v.Nome = TextoLargo(L"Variável " + std::to_wstring(k + 1));
            f.monteCarlo.variaveis.push_back(v);
        }
        // The matrix has one column more than there are variables, and the loop below fills every
        // column, the extra one included.
        f.monteCarlo.amostras.resize(kCenarios, kVariaveis + 1);
        for (Eigen::Index j = 0; j < f.monteCarlo.amostras.cols(); ++j)
            for (Eigen::Index s = 0; s < kCenarios; ++s) f.monteCarlo.amostras(s, j) = normal(gerador);
        f.monteCarlo.resultado = true;
        return f;
    }();
    return fonte;
}

void BM_FolhaFluxoCaixaGrande(benchmark::State& state)
{
    const FonteFixa& fonte = FonteGrande();
    // A new sheet is built in each iteration. Passing its row count to DoNotOptimize keeps the
    // build from being dropped.
    for (auto _ : state) {
        FolhaResultado folha;
        MontarFolha(14, folha, fonte);
        benchmark::DoNotOptimize(folha.QtdLinhas());
    }
    state.counters["meses"] = static_cast<double>(fonte.fluxo.rows());
}

void BM_FolhaMonteCarlo10000(benchmark::State& state)
{
    const FonteFixa& fonte = FonteMonteCarlo();
    for (auto _ : state) {
        FolhaResultado folha;
        MontarFolha(17, folha, fonte);
        benchmark::DoNotOptimize(folha.Graficos().size());
    }
    // There are 23 columns: the 22 variables plus the extra one.
    state.counters["celulas"] = 10000.0 * 23;
}

} // namespace

BENCHMARK(BM_FolhaFluxoCaixaGrande)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FolhaMonteCarlo10000)->Unit(benchmark::kMillisecond);
