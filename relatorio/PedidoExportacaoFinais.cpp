// The Excel report's worksheets 11 to 15, in this order: discount rate, cash flow, results (which shows the cash
// flow's paybacks), Monte Carlo, and the cash-flow charts over the cash-flow worksheet.

#include "relatorio/PedidoExportacao.h"

#include "relatorio/ColunasFluxoRelatorio.h"
#include "relatorio/GraficosFluxoCaixa.h"
#include "relatorio/PlanilhaFluxoCaixa.h"
#include "relatorio/PlanilhaMonteCarlo.h"
#include "relatorio/PlanilhaResultados.h"
#include "relatorio/PlanilhaTaxaDesconto.h"

#include "modelo/CModeloEmpImob.h"

namespace {

constexpr int kPlanilhaTaxa = 11;
constexpr int kPlanilhaFluxo = 12;
constexpr int kPlanilhaResultados = 13;
constexpr int kPlanilhaMonteCarlo = 14;
constexpr int kPlanilhaGraficos = 15;

} // namespace

void PedidoExportacao::PreencherPlanilhasFinais(IPastaTrabalho& pasta, const DadosPreparados& dados, int tipoEstudo)
{
    CModeloEmpImob& m = *modelo;
    PreencherTaxaDesconto(*pasta.PlanilhaPorIndice(kPlanilhaTaxa), m.TaxaDesconto());

    // Without results the cash-flow worksheet keeps the template's band, which the charts then cover.
    ResultadoFluxoRelatorio fluxo;
    if (dados.resultadosPresentes) {
        EntradasFluxoRelatorio e;
        e.tipoEstudo = tipoEstudo;
        e.fluxo = &m.FluxoCaixa();
        e.financiamento = &m.Financiamento();
        e.valoresPresentes = &m.VPL();
        e.dataEstudo = m.Propriedades().DataEstudo;
        e.taxaMensal = dados.taxaMensal;
        fluxo = PreencherFluxoCaixa(*pasta.PlanilhaPorIndice(kPlanilhaFluxo), e);
    }

    EntradasResultadosRelatorio r;
    r.tipoEstudo = tipoEstudo;
    r.percDinheiroEfetivo = dados.viabilidade.PercDinheiroEfetivo;
    r.percPermutaEtapas = dados.viabilidade.PercPermutaEtapas;
    r.vgvPermutado = m.Viabilidade().VGVTotal;
    r.paybacks = fluxo.paybacks;
    PreencherResultados(*pasta.PlanilhaPorIndice(kPlanilhaResultados), r);

    if (const auto mc = LerMonteCarloRelatorio(m))
        PreencherMonteCarlo(*pasta.PlanilhaPorIndice(kPlanilhaMonteCarlo), *mc);

    GerarGraficosFluxoCaixa(*pasta.PlanilhaPorIndice(kPlanilhaGraficos), tipoEstudo,
                            dados.resultadosPresentes ? fluxo.meses : ColunasFluxoRelatorio::kLinhasModelo);
}
