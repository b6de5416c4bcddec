#pragma once

// The involutive land value: the initial investment at which the operating cash flow with land has a zero net
// present value. Fixed-point iteration x <- x + NPV(x): the land payment enters column 26 with a negative sign, so
// NPV falls roughly one for one with x and the step lands near the root (exactly on it when NPV is linear in x with
// slope -1).
//
// The solver knows nothing of the model: it is handed one cash-flow run as a function of the trial land value. The
// value it returns is always the last one evaluated, so the cash flow left in the model belongs to it, and the
// residual it reports is that run's NPV. It never calls a value converged that was not.

#include "calculo/EstadoSolver.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct ParametrosInvolutivo {
    double valorInicial = 0.0; // first trial land value
    int iteracoes = 15;        // cap on cash-flow runs, 0-1000; 0 still runs once
    double tolerancia = 0.001; // |NPV| at or below this is converged
};

// One cash-flow run at a trial land value: its NPV, or nothing when the run failed.
using ObjetivoInvolutivo = std::function<std::optional<double>(double valorTerreno)>;

// After every run: runs left, the run's NPV and the land value it ran at.
using ProgressoInvolutivo = std::function<void(int restantes, double residuo, double valorTerreno)>;

struct SolucaoInvolutivo {
    EstadoSolver estado = EstadoSolver::Falhou;
    double valorTerreno = 0.0; // land value of the last run
    double residuo = 0.0;      // NPV of that run
    int execucoes = 0;         // cash-flow runs made
    std::string mensagem;      // why, for Recusado
    // The NPV's change per unit of land value as the last runs measured it (-1 until two runs tell it): where a
    // neighbouring problem (another scenario) starts its first step.
    double inclinacao = -1.0;
};

// The message of the first invalid parameter, or nothing when all are usable.
std::optional<std::string> ValidarParametrosInvolutivo(const ParametrosInvolutivo& parametros);

// Runs the iteration. The pump is called between two runs (never before the first); Cancel or quit stop there
// with the last run's value and residual.
SolucaoInvolutivo ResolverInvolutivo(const ParametrosInvolutivo& parametros, const ObjetivoInvolutivo& objetivo,
                                     const BombaEventos& bomba = {}, const ProgressoInvolutivo& progresso = {});

// The same root by secant steps: from the initial value, the first step follows `inclinacao` (the NPV's change per
// unit of land value; -1, the fixed-point step, when it is not a finite negative number), every later one the
// slope of the last two runs; once two runs have NPVs of opposite signs the root is bracketed, and a step that
// would leave the bracket bisects it instead. NPV is nearly linear in the land value, so from a good start and
// slope a run or two suffice where the fixed-point step contracts only by the slope's distance from -1. The same
// contract as ResolverInvolutivo: the value is always the last one evaluated, the cap counts runs, the pump runs
// between two runs.
SolucaoInvolutivo ResolverInvolutivoSecante(const ParametrosInvolutivo& parametros, double inclinacao,
                                            const ObjetivoInvolutivo& objetivo, const BombaEventos& bomba = {},
                                            const ProgressoInvolutivo& progresso = {});

// Monte Carlo: the same root for every scenario. The base scenario (-1, the model's own inputs) is solved first,
// from land value 0; every scenario then starts from its answer and its slope, with the full run count, by
// ResolverInvolutivoSecante. Scenarios move the inputs a little, so their roots lie near the base's and a run or
// two each settle them. Each scenario's start is fixed before any scenario runs, so the values do not depend on the
// order or the worker the scenarios run on.

// One cash-flow run of one scenario at a trial land value.
using ObjetivoCenario = std::function<std::optional<double>(double valorTerreno, int cenario)>;

// After every finished scenario: its index (from 0).
using ProgressoCenarios = std::function<void(int cenario)>;

struct SolucaoMonteCarloInvolutivo {
    // Convergiu: every scenario converged. NaoConvergiu: every scenario ran, those listed did not converge (their
    // value is the last one evaluated). Cancelado, Encerrado, Falhou: the run stopped; valores holds the scenarios
    // finished before it and is not a result.
    EstadoSolver estado = EstadoSolver::Falhou;
    std::vector<double> valores;     // one land value per scenario, in scenario order
    std::vector<int> naoConvergidos; // scenarios whose residual stayed above the tolerance
    int cenarioFalho = -1;           // the scenario whose cash flow failed, for Falhou
    std::string mensagem;            // why, for Recusado
};

SolucaoMonteCarloInvolutivo ResolverCenariosInvolutivo(int cenarios, int iteracoes, double tolerancia,
                                                       const ObjetivoCenario& objetivo, const BombaEventos& bomba = {},
                                                       const ProgressoCenarios& progresso = {});

// The same on several workers, one objective each: every objective must have a run object of its own, so that
// they can run at the same time. Each scenario's inputs are fixed before the run and each scenario is solved alone,
// so the values are the same, bit for bit, whatever the number of workers. The scenarios go out in batches; while
// a batch runs, the calling thread (the user-interface thread) calls the pump every few milliseconds, and after
// each batch it reports the batch's scenarios in order. Cancel or quit stop the run at the end of the batch under
// way. Without `cenariosPorLote` the batches start at CenariosPorLotePadrao and grow while they take only a few
// milliseconds each. One objective runs every scenario on the calling thread, the pump called between runs as above.
SolucaoMonteCarloInvolutivo ResolverCenariosInvolutivo(int cenarios, int iteracoes, double tolerancia,
                                                       const std::vector<ObjetivoCenario>& objetivos,
                                                       const BombaEventos& bomba = {},
                                                       const ProgressoCenarios& progresso = {},
                                                       int cenariosPorLote = 0);

// Scenarios in the first batch when none is asked for: enough for every worker to stay busy, few enough for Cancel
// to act quickly.
int CenariosPorLotePadrao(int trabalhadores);
