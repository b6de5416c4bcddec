#pragma once

// The risk-adjusted discount rate (TDAR, TDAR/CAPM): the annual rate at which a land value equal to the economic
// value without risk, mean - k x standard deviation of the Monte Carlo land values, gives a zero net present value
// (the stored models aim at 0.001, which is kept).

#include "calculo/AjusteLevenbergMarquardt.h"

#include <string>

struct ParametrosTaxaRisco {
    double media = 0.0;        // mean of the Monte Carlo land values
    double desvioPadrao = 0.0; // their standard deviation
    double desvios = 1.0;      // k, in (0, 3]
    double taxaInicial = 0.10; // starting annual rate, as a fraction
    int iteracoes = 1000;      // the minimiser's iteration cap
    double tolerancia = 0.001; // |0.001 - NPV| accepted at the solved rate
};

// NPV of one cash-flow run with the given land value and annual discount rate; nothing when the run failed.
using ObjetivoTaxaRisco = std::function<std::optional<double>(double valorTerreno, double taxaAnual)>;

struct SolucaoTaxaRisco {
    // Convergiu: store the rate. Duvidoso: a finite rate whose NPV missed the tolerance; store only when the user
    // accepts it. Falhou, Recusado: store nothing; mensagem says why.
    EstadoSolver estado = EstadoSolver::Falhou;
    double meta = 0.0; // the economic value without risk the rate was solved for
    double taxa = 0.0; // annual, fraction
    SolucaoAjusteLM ajuste;
    std::string mensagem;
};

// The message for a number of deviations outside (0, 3], or nothing.
std::optional<std::string> ValidarDesviosTaxaRisco(double desvios);

// mean - k x standard deviation.
double MetaTaxaRisco(double media, double desvioPadrao, double desvios);

SolucaoTaxaRisco ResolverTaxaRisco(const ParametrosTaxaRisco& parametros, const ObjetivoTaxaRisco& objetivo);

// The stop reason shown beside the solved rate: "Erro Quadrático Minimizado", "Máximo iterações" or
// "Erro nos cálculos".
const char* TextoMotivoParada(const SolucaoAjusteLM& ajuste);
