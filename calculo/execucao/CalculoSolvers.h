#pragma once

// The solvers on the open model: what each solve runs, what it leaves in the model and what it stores. The dialogs
// call these; the cash-flow runs come through IExecucaoSolvers, so the same code serves the model's real cash flow
// and a test's synthetic one.
//
// A solve never leaves a half-done result: the model is changed only by the Gravar... functions, called for a
// result the user is to keep. Until then (cancel, quit, failure, a result not accepted) the model's results stay as
// they were, whatever the runs in between wrote.
//
// A kept solve becomes one results record (Concluir...: the last run, the solve's figures, the present values and
// the IRR), which enters the model in one call (ArmazenarCalculo).

#include "calculo/ResultadoCalculo.h"
#include "calculo/SolverInvolutivo.h"
#include "calculo/SolverTaxaRisco.h"
#include "calculo/SolverViabilidade.h"
#include "modelo/registros/ResultadosEstudo.h"

#include <memory>

class CModeloEmpImob;

// Cash-flow runs of one model, read once.
class IExecucaoSolvers {
public:
    virtual ~IExecucaoSolvers() = default;
    // One cash flow at a trial land value for a scenario (-1: the model's own inputs) at an annual discount rate:
    // its NPV, or nothing when the run cannot be made.
    virtual std::optional<double> FluxoCaixa(double valorTerreno, int cenario, double taxaAnual) = 0;
    // One feasibility run for the record (its index as set): updates the record's swap shares and gives the
    // present values of the cash flow it built at the run's monthly rate.
    virtual std::optional<ValoresPresentesViabilidade> Viabilidade(p_Viabilidade& viab, double taxaAnual) = 0;
    // Writes the last run into a results record and a tax record: the cash-flow matrix (and the financing matrix
    // after a feasibility run), the figures the series store, the land-fee money values, the NPV and the monthly
    // rate.
    virtual void GravarUltimaExecucao(ResultadosModelo& resultados, p_Impostos& impostos) = 0;
    // Another object running the same cash flows over a copy of its own, for a Monte Carlo worker on another
    // thread; nothing when the runs cannot be copied (the scenarios then run on this object alone).
    virtual std::unique_ptr<IExecucaoSolvers> CopiaParaTrabalhador() const { return nullptr; }
};

// ---- Involutive study ----

// The involutive iteration at the model's discount rate. Leaves the model as it was. These solves read the method
// stored at the time of the solve, which a dialog may have changed since the check before "Calcular": a
// discount-rate figure that method reads outside its kind comes back Recusado, the message naming it as that check
// does, with no run made.
SolucaoInvolutivo CalcularInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                     const ParametrosInvolutivo& parametros, const BombaEventos& bomba = {},
                                     const ProgressoInvolutivo& progresso = {});

// The results of a solve to keep: the model's results with the last run (made at the solved value), the calculated
// state, the involutive record (present, land value, runs made), the present values and the IRR.
ResultadoCalculo ConcluirInvolutivo(const CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                    const SolucaoInvolutivo& solucao);
// The same, kept in the model's memory (the Monte Carlo results flag keeps its value); gives what was kept.
ResultadoCalculo GravarInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, const SolucaoInvolutivo& solucao);

// Every Monte Carlo scenario from land value 0, on `trabalhadores` workers (0: one per core), each with its own
// copy of the runs; the same values whatever their number. The model's deterministic results are the same
// afterwards, whole. Refused as CalcularInvolutivo is.
SolucaoMonteCarloInvolutivo CalcularCenariosInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, int cenarios,
                                                       int iteracoes, double tolerancia, const BombaEventos& bomba = {},
                                                       const ProgressoCenarios& progresso = {}, int trabalhadores = 0);

// ---- Risk-adjusted rate ----

enum class VarianteTaxaRisco {
    Tdar = 0,
    TdarCapm = 1
};

// The rate at which the economic value without risk has a zero NPV. Leaves the model as it was. A solve whose
// figures the variant's block could not hold (a rate, an economic value or a standard deviation outside its field's
// kind) comes back Recusado, its message naming the figure found and the field's range: stored, it would block
// every later calculation of the study until the user retyped it.
SolucaoTaxaRisco CalcularTaxaRisco(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, VarianteTaxaRisco variante,
                                   const ParametrosTaxaRisco& parametros);

// The message refusing a figure of the solve that the variant's block cannot hold; nothing when all fit.
std::optional<std::string> FiguraTaxaRiscoRecusada(VarianteTaxaRisco variante, const ParametrosTaxaRisco& parametros,
                                                   const SolucaoTaxaRisco& solucao);

// Stores the variant's block: the rate, the standard deviation, the economic value and the number of deviations
// the rate was solved with. 0 when the block could not be written, or would hold a figure outside its kind
// (FiguraTaxaRiscoRecusada): nothing is stored then.
int GravarTaxaRisco(CModeloEmpImob& modelo, VarianteTaxaRisco variante, const ParametrosTaxaRisco& parametros,
                    const SolucaoTaxaRisco& solucao);

// ---- Feasibility ----

// The index of the record, at the model's discount rate; `viab` comes back as the final run left it. Leaves the
// model's results as they were. Refused as CalcularInvolutivo is.
SolucaoViabilidade CalcularViabilidadeModelo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, p_Viabilidade& viab);

// The results of a solve to keep: the final run's matrices and figures, the calculated state, the feasibility result
// record with the record's copy (index, land value, swap fields and shares, payment mode) and the minimiser's
// iteration count, the present values of the cash-flow and financing columns and the IRR.
ResultadoCalculo ConcluirViabilidade(const CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                     const p_Viabilidade& viab, const SolucaoViabilidade& solucao);
// The same, kept in the model's memory; gives what was kept.
ResultadoCalculo GravarViabilidade(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, const p_Viabilidade& viab,
                                   const SolucaoViabilidade& solucao);
