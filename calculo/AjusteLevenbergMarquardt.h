#pragma once

// One equation in one unknown, f(p) = meta, solved by Levenberg-Marquardt with a forward-difference derivative
// (the residual meta - f(p) is minimised in the least-squares sense). The risk-adjusted rate and the feasibility
// index are both found this way; each evaluation of f is one run of the cash flow.
//
// The returned value is re-evaluated once after the minimiser stops, so the residual reported (and whatever the
// objective leaves in the model) belongs to exactly that value, never to a finite-difference probe.

#include "calculo/EstadoSolver.h"

#include <optional>

struct ParametrosAjusteLM {
    double inicial = 0.0;     // starting value of p
    double meta = 0.0;        // the value f should reach
    int iteracoes = 100;      // cap on the minimiser's iterations (about three evaluations each)
    double tolerancia = 1e-8; // |meta - f(p)| at or below this is converged
};

// f(p), or nothing when its run failed.
using FuncaoAjuste = std::function<std::optional<double>(double p)>;

struct SolucaoAjusteLM {
    // Convergiu; Duvidoso (finite value, residual above the tolerance: the cap ran out or the minimiser stalled);
    // Falhou (a run failed or gave a non-finite number; valor is then not a result).
    EstadoSolver estado = EstadoSolver::Falhou;
    double valor = 0.0;
    double residuo = 0.0;        // meta - f(valor)
    double erroQuadratico = 0.0; // residuo squared
    int iteracoes = 0;           // the minimiser's successful steps
    int avaliacoes = 0;          // runs of f, the final one included
    bool limiteAtingido = false; // stopped because the cap ran out
};

SolucaoAjusteLM AjustarLevenbergMarquardt(const ParametrosAjusteLM& parametros, const FuncaoAjuste& funcao);
