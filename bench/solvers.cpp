// Solver benchmarks on the example study (turned into an involutive study, as the involutive solve needs), read once
// into its snapshot: the involutive solve, and a 1,000-scenario Monte Carlo involutive run with two variables (the
// CUB of each stage, Normal with a 5 % deviation, fixed seed). A synthetic objective of the same shape (a 27-column
// matrix of 150 months rebuilt and discounted per run) is kept beside them to separate the solver's own cost.

#include "ModelosBench.h"
#include "calculo/execucao/CExecucaoSolversModelo.h"
#include "calculo/execucao/CalculoSolvers.h"
#include "exemplos/ExemploResidencial.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace {

IMotorPlanilha& Motor()
{
    static std::unique_ptr<IMotorPlanilha> motor(Start());
    return *motor;
}

// The example in a scratch folder, as an involutive study.
class ExemploInvolutivo {
public:
    ExemploInvolutivo()
    {
        std::string modelo = (std::filesystem::temp_directory_path() / "montivel_bench_XXXXXX").string();
        m_pasta = mkdtemp(modelo.data());
        const std::string caminho = (m_pasta / "Exemplo.mvlx").string();
        if (!exemplo::GerarExemploResidencial(Motor(), caminho)) return;
        m_modelo = std::make_unique<CModeloEmpImob>(Motor(), m_interacao, caminho, "2.0.0");
        if (m_modelo->AbrirModelo() != 1 || m_modelo->LerPropriedades() != 1) return;
        {
            p_Propriedades propriedades = m_modelo->Propriedades();
            propriedades.TipoEstudo = 1;
            propriedades.CabecalhoAlterado = 1;
            m_modelo->DefinirPropriedades(std::move(propriedades));
        }
        m_ok = m_modelo->GravarPropriedades() == 1;
    }
    ~ExemploInvolutivo()
    {
        m_modelo.reset();
        std::filesystem::remove_all(m_pasta);
    }
    bool Ok() const { return m_ok; }
    CModeloEmpImob& Modelo() { return *m_modelo; }

private:
    std::filesystem::path m_pasta;
    exemplo::InteracaoSilenciosa m_interacao;
    std::unique_ptr<CModeloEmpImob> m_modelo;
    bool m_ok = false;
};

void BM_InvolutivoExemplo(benchmark::State& estado)
{
    ExemploInvolutivo exemplo;
    if (!exemplo.Ok()) {
        estado.SkipWithError("example model not built");
        return;
    }
    CExecucaoSolversModelo execucao(exemplo.Modelo());
    int execucoes = 0;
    for (auto _ : estado) {
        const SolucaoInvolutivo s = CalcularInvolutivo(exemplo.Modelo(), execucao, {0.0, 15, 0.001});
        execucoes = s.execucoes;
        benchmark::DoNotOptimize(s.valorTerreno);
    }
    estado.counters["execucoes"] = execucoes;
}
BENCHMARK(BM_InvolutivoExemplo)->Unit(benchmark::kMicrosecond);

void BM_InvolutivoExemploComLeitura(benchmark::State& estado)
{
    // The same solve with the snapshot read from the model each time, as one "Calcular" does.
    ExemploInvolutivo exemplo;
    if (!exemplo.Ok()) {
        estado.SkipWithError("example model not built");
        return;
    }
    for (auto _ : estado) {
        CExecucaoSolversModelo execucao(exemplo.Modelo());
        const SolucaoInvolutivo s = CalcularInvolutivo(exemplo.Modelo(), execucao, {0.0, 15, 0.001});
        benchmark::DoNotOptimize(s.valorTerreno);
    }
}
BENCHMARK(BM_InvolutivoExemploComLeitura)->Unit(benchmark::kMicrosecond);

void BM_MonteCarloExemplo(benchmark::State& estado)
{
    ExemploInvolutivo exemplo;
    if (!exemplo.Ok()) {
        estado.SkipWithError("example model not built");
        return;
    }
    const int cenarios = static_cast<int>(estado.range(0));
    InstantaneoModelo instantaneo;
    exemplo.Modelo().LerInstantaneo(instantaneo);
    std::vector<MCVariavel> variaveis;
    Eigen::MatrixXd amostras;
    bench::VariaveisCUB(instantaneo, 2, cenarios, variaveis, amostras);
    CExecucaoSolversModelo execucao(exemplo.Modelo(), &variaveis, &amostras);
    std::size_t naoConvergidos = 0;
    for (auto _ : estado) {
        const SolucaoMonteCarloInvolutivo s =
            CalcularCenariosInvolutivo(exemplo.Modelo(), execucao, cenarios, 15, 0.001);
        naoConvergidos = s.naoConvergidos.size();
        benchmark::DoNotOptimize(s.valores.data());
    }
    estado.counters["nao_convergidos"] = static_cast<double>(naoConvergidos);
}
BENCHMARK(BM_MonteCarloExemplo)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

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

    // Land value x paid in month 0, fees of 3 % of it the month after; the net column 26 and its NPV.
    double operator()(double x)
    {
        fluxo = base;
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

} // namespace
