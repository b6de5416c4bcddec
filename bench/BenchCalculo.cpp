// One full cash-flow run (every series rebuilt from the snapshot, then the taxes and the NPV), one trial of the
// involutive iteration (only what depends on the land value rebuilt), and one feasibility run with its financing
// matrix; on the example study and on a large model derived from it.
#include "calculo/CExecucaoFluxoCaixa.h"
#include "calculo/CFontesInstantaneo.h"
#include "calculo/CalculoViabilidade.h"
#include "exemplos/ExemploResidencial.h"
#include "modelo/TotaisEtapa.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

const InstantaneoModelo& Exemplo() {
  static const InstantaneoModelo instantaneo = [] {
    static std::unique_ptr<IMotorPlanilha> motor(Start());
    exemplo::InteracaoSilenciosa interacao;
    // A copy: closing a model writes its file, and the example is the input of every other run.
    const std::filesystem::path copia =
        std::filesystem::temp_directory_path() / ("bench_calculo_" + std::to_string(::getpid()) + ".mvlx");
    std::filesystem::copy_file(std::string(MONTIVEL_EXEMPLOS) + "/Exemplo.mvlx", copia,
                               std::filesystem::copy_options::overwrite_existing);
    CModeloEmpImob modelo(*motor, interacao, copia.string(), "2.0.0");
    InstantaneoModelo m;
    const bool lido = modelo.AbrirModelo() && modelo.LerInstantaneo(m);
    if (lido) modelo.FecharPlanilha();
    std::filesystem::remove(copia);
    if (!lido) throw std::runtime_error("exemplo ilegível");
    return m;
  }();
  return instantaneo;
}

// Ten stages of the example's first stage, staggered by six months: 60 products, 40 CUB items and 40 items outside
// the CUB each, ten years of sales paid in 120 monthly instalments, five years of works, ten loans.
const InstantaneoModelo& Grande() {
  static const InstantaneoModelo instantaneo = [] {
    InstantaneoModelo m = Exemplo();
    const EtapaInstantaneo base = m.Etapas[0];
    m.QtdEtapas = 10;
    m.Etapas.assign(10, base);
    for (int s = 0; s < 10; ++s) {
      EtapaInstantaneo& e = m.Etapas[static_cast<std::size_t>(s)];
      e.Vendas.Inicio = 3 + 6 * s;
      e.Vendas.Prazo = 120;
      e.Vendas.MesFinal = e.Vendas.Inicio + e.Vendas.Prazo - 1;
      e.DistribuicaoVendas = 0;
      e.Recebimentos.ParcelasMensais = 120;
      e.Cronograma.Inicio = 2 + 6 * s;
      e.Cronograma.Prazo = 60;
      e.Cronograma.MesFinal = e.Cronograma.Inicio + e.Cronograma.Prazo - 1;
      std::vector<CProdutoRecord> produtos;
      for (int k = 0; k < 30; ++k)
        for (const CProdutoRecord& p : base.Produtos) {
          CProdutoRecord q = p;
          q.quantidade = 2;
          q.area = p.area + k;
          produtos.push_back(q);
        }
      e.Produtos = produtos;
      std::vector<CItemCUBRecord> cub;
      std::vector<CItemForaCUBRecord> fora;
      for (int k = 0; k < 20; ++k) {
        cub.insert(cub.end(), base.ItensCUB.begin(), base.ItensCUB.end());
        fora.insert(fora.end(), base.ItensForaCUB.begin(), base.ItensForaCUB.end());
      }
      e.ItensCUB = cub;
      e.ItensForaCUB = fora;
      e.TotaisProdutos = CalcularTotaisProdutos(e.Produtos, e.PrecoVendas);
      e.TotaisOrcamento = CalcularTotaisOrcamento(e.ItensCUB, e.ItensForaCUB, e.ValorCUB);
    }
    m.QtdEmprestimos = 10;
    m.Emprestimos.assign(10, m.Emprestimos.at(0));
    for (int k = 0; k < 10; ++k) m.Emprestimos[static_cast<std::size_t>(k)].MesLiberacao = 2 + 12 * k;
    return m;
  }();
  return instantaneo;
}

// The large model stretched to a horizon of about `meses` months (the counter says how many): what the last stage's
// start and the 30 closing months leave is a third sales and two thirds monthly instalments; works over a quarter.
InstantaneoModelo Horizonte(int meses) {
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

double TaxaAnual(const InstantaneoModelo& m) {
  p_TaxaDesconto t = m.TaxaDesconto;
  return t.TaxaUtilizada(-1);
}

// A complete run: every series rebuilt.
void RodadaCompleta(benchmark::State& state, const InstantaneoModelo& m) {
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
void RodadaInvolutiva(benchmark::State& state, const InstantaneoModelo& m) {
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
void RodadaViabilidade(benchmark::State& state, const InstantaneoModelo& m) {
  CFontesInstantaneo fontes(m);
  CExecucaoFluxoCaixa execucao(fontes, fontes.Contexto());
  const EntradasFinanciamento entradas = fontes.Financiamento();
  const double taxa = TaxaAnual(m);
  Eigen::MatrixXd fluxo, financiamento;
  for (auto _ : state) {
    p_Viabilidade viab = fontes.ParametrosViabilidade(0.0);
    benchmark::DoNotOptimize(CalcularViabilidade(execucao, viab, nullptr, -1, taxa, entradas, fluxo, financiamento));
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

}  // namespace

BENCHMARK(BM_FluxoCaixaExemplo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluxoCaixaGrande)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FluxoCaixaMeses)->Arg(120)->Arg(360)->Arg(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TentativaInvolutivaExemplo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TentativaInvolutivaGrande)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViabilidadeExemplo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViabilidadeGrande)->Unit(benchmark::kMicrosecond);
