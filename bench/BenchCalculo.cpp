// One full cash-flow run (every series rebuilt from the snapshot, then the taxes and the NPV), one trial of the
// involutive iteration (only what depends on the land value rebuilt), and one feasibility run with its financing
// matrix; on the example study and on a large model derived from it.
#include "ModelosBench.h"
#include "calculo/CExecucaoFluxoCaixa.h"
#include "calculo/CFontesInstantaneo.h"
#include "calculo/CalculoViabilidade.h"

#include <benchmark/benchmark.h>

#include "calculo/SolverInvolutivo.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using bench::Exemplo;
using bench::Grande;

// The large model stretched to a horizon of about `meses` months (the counter says how many): what the last stage's
// start and the 30 closing months leave is a third sales and two thirds monthly instalments; works over a quarter.
InstantaneoModelo Horizonte(int meses)
{
    InstantaneoModelo m = Grande();
    const int resto = std::max(3, meses - 87);
    for (EtapaInstantaneo& e : m.Etapas) {
        e.Vendas.Prazo = resto / 3;
        e.Vendas.MesFinal = e.Vendas.Inicio + e.Vendas.Prazo - 1;
        e.Recebimentos.ParcelasMensais = resto - resto / 3;
        e.Cronograma.Prazo = meses / 4;
        e.Cronograma.MesFinal = e.Cronograma.Inicio + e.Cronograma.Prazo - 1;
    }
    return m;
}

double TaxaAnual(const InstantaneoModelo& m)
{
    p_TaxaDesconto t = m.TaxaDesconto;
    return t.TaxaUtilizada(-1);
}

// A complete run: every series rebuilt.
void RodadaCompleta(benchmark::State& state, const InstantaneoModelo& m)
{
    CFontesInstantaneo fontes(m);
    CExecucaoFluxoCaixa execucao(fontes, fontes.Contexto());
    const p_Viabilidade viab = fontes.ParametrosViabilidade(0.0);
    const double taxa = TaxaAnual(m);
    for (auto _ : state) {
        execucao.Invalidar();
        benchmark::DoNotOptimize(execucao.Executar(0.0, &viab, nullptr, 1, -1, taxa));
    }
    state.counters["meses"] = static_cast<double>(execucao.Fluxo().rows());
}

// A trial of the involutive iteration: the sales side and the expenses are kept.
void RodadaInvolutiva(benchmark::State& state, const InstantaneoModelo& m)
{
    InstantaneoModelo involutivo = m;
    involutivo.TipoEstudo = 1;
    CFontesInstantaneo fontes(std::move(involutivo));
    CExecucaoFluxoCaixa execucao(fontes, fontes.Contexto());
    const double taxa = TaxaAnual(m);
    double terreno = 5.0e6;
    for (auto _ : state) {
        terreno += 1.0;
        benchmark::DoNotOptimize(execucao.Executar(terreno, nullptr, nullptr, 0, -1, taxa));
    }
}

// A feasibility run: the cash flow and the financing matrix (land financing, production financing, loans).
void RodadaViabilidade(benchmark::State& state, const InstantaneoModelo& m)
{
    CFontesInstantaneo fontes(m);
    CExecucaoFluxoCaixa execucao(fontes, fontes.Contexto());
    const EntradasFinanciamento entradas = fontes.Financiamento();
    const double taxa = TaxaAnual(m);
    Eigen::MatrixXd fluxo, financiamento;
    for (auto _ : state) {
        p_Viabilidade viab = fontes.ParametrosViabilidade(0.0);
        benchmark::DoNotOptimize(
            CalcularViabilidade(execucao, viab, nullptr, -1, taxa, entradas, fluxo, financiamento));
    }
}

void BM_FluxoCaixaExemplo(benchmark::State& s) { RodadaCompleta(s, Exemplo()); }
void BM_FluxoCaixaGrande(benchmark::State& s) { RodadaCompleta(s, Grande()); }
// How a full run grows with the horizon: 120, 360 and 1,200 months.
void BM_FluxoCaixaMeses(benchmark::State& s) { RodadaCompleta(s, Horizonte(static_cast<int>(s.range(0)))); }
void BM_TentativaInvolutivaExemplo(benchmark::State& s) { RodadaInvolutiva(s, Exemplo()); }
void BM_TentativaInvolutivaGrande(benchmark::State& s) { RodadaInvolutiva(s, Grande()); }
void BM_ViabilidadeExemplo(benchmark::State& s) { RodadaViabilidade(s, Exemplo()); }
void BM_ViabilidadeGrande(benchmark::State& s) { RodadaViabilidade(s, Grande()); }

// The large model as an involutive study, 10,000 Monte Carlo scenarios over the CUB of each of its ten stages
// (Normal, 5 % deviation, fixed seed), on `range(0)` workers, each with its own run over a copy of the snapshot, as
// the program runs them. The counter says how many cash-flow runs a scenario took on average.
void BM_MonteCarloGrande(benchmark::State& state)
{
    const int trabalhadores = static_cast<int>(state.range(0));
    const int cenarios = 10000;
    InstantaneoModelo m = Grande();
    m.TipoEstudo = 1;
    const int etapas = m.QtdEtapas;
    std::vector<MCVariavel> variaveis;
    Eigen::MatrixXd amostras;
    bench::VariaveisCUB(m, etapas, cenarios, variaveis, amostras);
    const double taxa = TaxaAnual(m);
    std::vector<std::unique_ptr<CFontesInstantaneo>> fontes;
    std::vector<std::unique_ptr<CExecucaoFluxoCaixa>> execucoes;
    // Each worker counts its runs on a cache line of its own: a counter they all bumped would be measured too.
    struct alignas(64) Contador {
        long long execucoes = 0;
    };
    std::vector<Contador> execucoesFeitas(static_cast<std::size_t>(trabalhadores));
    std::vector<ObjetivoCenario> objetivos;
    for (int w = 0; w < trabalhadores; ++w) {
        fontes.push_back(std::make_unique<CFontesInstantaneo>(m, &variaveis, &amostras));
        execucoes.push_back(std::make_unique<CExecucaoFluxoCaixa>(*fontes.back(), fontes.back()->Contexto()));
        CExecucaoFluxoCaixa* e = execucoes.back().get();
        long long* contador = &execucoesFeitas[static_cast<std::size_t>(w)].execucoes;
        objetivos.push_back([e, taxa, contador](double x, int c) {
            ++*contador;
            return e->Executar(x, nullptr, nullptr, 0, c, taxa);
        });
    }
    std::size_t naoConvergidos = 0;
    long long rodadas = 0;
    for (auto _ : state) {
        for (Contador& c : execucoesFeitas) c.execucoes = 0;
        const SolucaoMonteCarloInvolutivo s = ResolverCenariosInvolutivo(cenarios, 15, 0.001, objetivos);
        naoConvergidos = s.naoConvergidos.size();
        if (s.valores.size() != static_cast<std::size_t>(cenarios)) {
            state.SkipWithError("Monte Carlo interrupted before its last scenario");
            break;
        }
        benchmark::DoNotOptimize(s.valores.data());
        for (const Contador& c : execucoesFeitas) rodadas += c.execucoes;
    }
    state.counters["nao_convergidos"] = static_cast<double>(naoConvergidos);
    state.counters["execucoes_por_cenario"] =
        static_cast<double>(rodadas) / (static_cast<double>(cenarios) * static_cast<double>(state.iterations()));
}

} // namespace

BENCHMARK(BM_FluxoCaixaExemplo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluxoCaixaGrande)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluxoCaixaMeses)->Arg(120)->Arg(360)->Arg(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TentativaInvolutivaExemplo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TentativaInvolutivaGrande)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViabilidadeExemplo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViabilidadeGrande)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonteCarloGrande)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
