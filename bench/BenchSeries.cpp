// Speed of the monthly series: the receivables matrix and the monthly receipts of one stage with long terms (the
// sale fixtures the receivables tests use), and the builders of a large model (ten stages, long lists, long terms),
// deterministic and for a Monte Carlo scenario.

#include "calculo/CConstrutorSeries.h"
#include "calculo/Recebiveis.h"
#include "modelo/registros/Datas.h"
#include "testes/comum/FixturesVendas.h"

#include <benchmark/benchmark.h>

namespace {

using fixtures::TermosLongos;

// Builds ten stages with 50 products, 100 CUB items and 100 items outside the CUB each: 500
// products and 2,000 items in all. Stage timings shift with the stage index s.
InstantaneoModelo ModeloGrande()
{
    InstantaneoModelo m;
    m.QtdEtapas = 10;
    m.TipoEstudo = 1;
    m.DataEstudo = DataParaSerial(1, 3, 2024);
    m.PrazosObra.DataOrcamento = DataParaSerial(1, 1, 2024);
    m.PrazoPreObras = 6;
    m.RecebimentosConformeCronograma = 0;
    m.Etapas.resize(10);
    for (int s = 0; s < 10; ++s) {
        EtapaInstantaneo& e = m.Etapas[static_cast<size_t>(s)];
        for (int i = 0; i < 50; ++i) {
            CProdutoRecord p;
            // Quantity cycles through 4 to 8 with i % 5, and area runs from 50 to 99.
            p.quantidade = 4 + i % 5;
            p.area = 50.0 + i;
            p.valorMinimo = 5000;
            p.valorMedio = 5500 + 10 * i;
            p.valorMaximo = 6000;
            p.valorArbitrado = 5800;
            e.Produtos.push_back(p);
        }
        e.PrecoVendas = 1;
        // The third value is the first plus 35. Stage 0 gives 3, 36, 38 and stage 9 gives 21, 36,
        // 56; the remaining eight entries are zero.
        e.Vendas = {3 + 2 * s, 36, 3 + 2 * s + 35, 0, 0, 0, 0, 0, 0, 0, 0};
        e.Recebimentos = TermosLongos();
        // Stages alternate between schedule types 1 and 2. Inicio is 1 + s, while MesFinal is s +
        // 36.
        e.Cronograma.TipoCronograma = 1 + s % 2;
        e.Cronograma.Inflexao = 50;
        e.Cronograma.Forma = 2.5;
        e.Cronograma.Inicio = 1 + s;
        e.Cronograma.Prazo = 36;
        e.Cronograma.MesFinal = s + 36;
        e.ValorCUB = 2200;
        for (int i = 0; i < 100; ++i) {
            CItemCUBRecord c;
            c.areaConstruida = 100 + i;
            c.fatorAreaEquivalente = 1.0;
            c.bdi = 0.1;
            e.ItensCUB.push_back(c);
            CItemForaCUBRecord f;
            f.unitario = 30;
            f.areaConstruida = 20;
            f.percentualCUB = 0.001;
            f.valorAbsoluto = 500;
            e.ItensForaCUB.push_back(f);
        }
    }
    m.CondicoesTerreno = {0, 12, 0.2, true, 0.1, 0.008};
    m.Impostos.InicioIptu = 2;
    m.Impostos.ParcelasIptu = 10;
    m.Impostos.ValorIptu = 20000;
    m.Despesas.ModoCorretagem = 1;
    m.Despesas.PercPremios = 0.04;
    m.Despesas.CorretagemParcelada = 1;
    m.Despesas.ParcelasCorretagem = 3;
    m.Despesas.ParcelasSeguros = 36;
    m.Despesas.PercRiscoEngenharia = 0.01;
    m.Despesas.PercInadimplencia = 0.01;
    m.CorretagemInclusa = 1;
    return m;
}

void BM_MatrizRecebimentos(benchmark::State& st)
{
    // A single row of 36 months, 100,000 each, with the first three months set to zero, so sales
    // fall in 33 months.
    Eigen::MatrixXd vendas = Eigen::MatrixXd::Constant(1, 36, 100000.0);
    vendas.leftCols(3).setZero();
    const p_Recebimentos r = TermosLongos();
    for (auto _ : st) {
        Eigen::MatrixXd R = CalcMatrizRecebimentos(vendas, 30, 36, r);
        benchmark::DoNotOptimize(R.data());
    }
}
BENCHMARK(BM_MatrizRecebimentos)->Unit(benchmark::kMicrosecond);

// A stage's monthly receipts without the matrix, over 360 months of the tests' uneven sales: the long terms
// corrected (sale by sale) and the same terms without correction (all the sales at once).
void BM_RecebimentosMensais(benchmark::State& st)
{
    p_Recebimentos r = TermosLongos();
    // The argument picks the variant: 0 clears every JurosCondicao entry of this copy, and 1
    // leaves TermosLongos as it is.
    if (st.range(0) == 0)
        for (int& juros : r.JurosCondicao) juros = 0;
    const Eigen::MatrixXd vendas = fixtures::LinhaVendas(fixtures::VendasIrregulares(360));
    for (auto _ : st) {
        Eigen::VectorXd mensal = CalcRecebimentosMensais(vendas, 200, 0, r);
        benchmark::DoNotOptimize(mensal.data());
    }
}
// ArgName labels the two runs as corrigidos:1 and corrigidos:0.
BENCHMARK(BM_RecebimentosMensais)->Arg(1)->Arg(0)->ArgName("corrigidos")->Unit(benchmark::kMicrosecond);

void BM_RecebimentosModeloGrande(benchmark::State& st)
{
    // The model and builder are made once outside the loop, so only CalcularRecebimentos is timed;
    // scenario -1 is the deterministic case, as in the deterministic benchmark below.
    const InstantaneoModelo m = ModeloGrande();
    const CConstrutorSeries c(m);
    for (auto _ : st) {
        Eigen::MatrixXd R = c.CalcularRecebimentos(false, nullptr, false, nullptr, -1);
        benchmark::DoNotOptimize(R.data());
    }
}
BENCHMARK(BM_RecebimentosModeloGrande)->Unit(benchmark::kMicrosecond);

// The builders one cash-flow run calls (works twice, land, expenses, receipts).
void ExecutarSeries(const CConstrutorSeries& c, int cenario)
{
    // The same TotaisSeries goes to every builder in the order shown, so the second works schedule
    // runs after land, expenses and receipts have each been given it.
    TotaisSeries t;
    Eigen::MatrixXd o = c.CalcularCronogramaObras(nullptr, false, &t, cenario);
    Eigen::MatrixXd l = c.CalcularPagamentosTerreno(1.0e7, nullptr, cenario, &t);
    Eigen::MatrixXd d = c.CalcularDespesas(nullptr, false, &t, cenario);
    Eigen::MatrixXd r = c.CalcularRecebimentos(false, nullptr, false, &t, cenario);
    Eigen::MatrixXd o2 = c.CalcularCronogramaObras(nullptr, false, &t, cenario);
    // DoNotOptimize is used on each result's data, so none of the five matrices can be discarded
    // as unused.
    benchmark::DoNotOptimize(o.data());
    benchmark::DoNotOptimize(l.data());
    benchmark::DoNotOptimize(d.data());
    benchmark::DoNotOptimize(r.data());
    benchmark::DoNotOptimize(o2.data());
}

void BM_SeriesDeUmaExecucaoModeloGrande(benchmark::State& st)
{
    const InstantaneoModelo m = ModeloGrande();
    const CConstrutorSeries c(m);
    for (auto _ : st) ExecutarSeries(c, -1);
}
BENCHMARK(BM_SeriesDeUmaExecucaoModeloGrande)->Unit(benchmark::kMicrosecond);

void BM_SeriesDeUmCenarioMonteCarlo(benchmark::State& st)
{
    const InstantaneoModelo m = ModeloGrande();
    // Three variables, one per origin (sales start, CUB, sale price), on stages 1, 2 and 3; only
    // the third sets EscolhaValor.
    std::vector<MCVariavel> vars(3);
    vars[0].Origem = OrigemMC::InicioVendas;
    vars[0].Etapa = 1;
    vars[1].Origem = OrigemMC::CUB;
    vars[1].Etapa = 2;
    vars[2].Origem = OrigemMC::PrecoVenda;
    vars[2].Etapa = 3;
    vars[2].EscolhaValor = 1;
    Eigen::MatrixXd amostras(100, 3);
    // Each row is one scenario. For example, i = 7 gives 5, 2107, 5421: the start cycles through 3
    // to 7 while the other two rise steadily.
    for (int i = 0; i < 100; ++i) amostras.row(i) << 3 + i % 5, 2100 + i, 5400 + 3 * i;
    // The builder receives pointers to vars and amostras, both of which outlive the loop.
    const CConstrutorSeries c(m, &vars, &amostras);
    int cenario = 0;
    for (auto _ : st) {
        ExecutarSeries(c, cenario);
        // The scenario cycles through 0 to 99, so consecutive iterations use different rows and
        // iterations past the hundredth reuse them.
        cenario = (cenario + 1) % 100;
    }
}
BENCHMARK(BM_SeriesDeUmCenarioMonteCarlo)->Unit(benchmark::kMicrosecond);

} // namespace
