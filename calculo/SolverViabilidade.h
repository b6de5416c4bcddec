#pragma once

// The feasibility index: the ratio of the present value of the effective sales revenue to the present value of
// everything that revenue must pay. The swap series read the index, so the index is the fixed point
// index = ratio(index), solved by Levenberg-Marquardt on index - ratio(index) = 0.

#include "calculo/AjusteLevenbergMarquardt.h"

#include <Eigen/Core>

#include <string>

struct ValoresPresentesViabilidade {
    double receitas = 0.0; // PV of column 2, effective sales revenue
    double custos = 0.0;   // PV of columns 3, 24 and 6 to 19
};

// Present values of one cash-flow matrix (27 columns) at a monthly rate: row 0 undiscounted, rows 1 to n - 1
// discounted by (1 + r)^i (the last row enters, unlike the cash flow's own NPV).
ValoresPresentesViabilidade CalcularValoresPresentesViabilidade(const Eigen::Ref<const Eigen::MatrixXd>& fluxo,
                                                                double taxaMensal);

// One feasibility run at a trial index: the two present values of the cash flow it left, or nothing on failure.
using ObjetivoViabilidade = std::function<std::optional<ValoresPresentesViabilidade>(double indice)>;

struct SolucaoViabilidade {
    // Convergiu: |index - ratio| <= 1e-8 at the final run. Duvidoso: a finite index whose ratio still differs;
    // store it, but warn with mensagem. Falhou, Recusado: store nothing; mensagem says why.
    EstadoSolver estado = EstadoSolver::Falhou;
    double indice = 0.0;                 // solved index; the last run of the objective was made at it
    double razao = 0.0;                  // ratio of that run
    ValoresPresentesViabilidade valores; // present values of that run
    int iteracoes = 0;
    std::string mensagem;
};

constexpr double ToleranciaViabilidade = 1e-8;

// First run at index 1; refuses when the cost present value is not positive; then solves. The objective's last
// call is always at the returned index, so the record and matrices it leaves are those of the solution.
SolucaoViabilidade ResolverViabilidade(const ObjetivoViabilidade& objetivo, int iteracoes = 20);
