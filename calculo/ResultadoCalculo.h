#pragma once

// What a finished calculation hands to the model: the results record (cash flow, financing, present value of every
// column, IRR, totals, feasibility fields), the tax record with the run's land-fee money values, and whether the
// IRR could be found. Built by the calculation, stored whole by the model's side (ArmazenarCalculo).

#include "calculo/FuncoesFinanceiras.h"
#include "modelo/registros/ResultadosModelo.h"
#include "modelo/registros/p_Impostos.h"

#include <Eigen/Core>

struct ResultadoCalculo {
    ResultadosModelo resultados;
    p_Impostos impostos;
    StatusTIR statusTir = StatusTIR::SemFluxos;
};

// Present value of every column of `fluxo` (then of `financiamento`, when given) at the monthly rate: row 0 as it
// is plus rows 1 to R - 1 discounted.
Eigen::VectorXd ValoresPresentes(const Eigen::MatrixXd& fluxo, const Eigen::MatrixXd* financiamento, double taxaMensal);

// The present values and the IRR of the net result (column 26) of a finished run, at the monthly rate of the study
// kind's record: a feasibility study discounts its financing columns too when the financing matrix follows the
// cash flow. A rate that was not found is stored as NaN, never as a plausible 0 % or a last guess.
void CompletarResultados(ResultadoCalculo& calculo, bool viabilidade);
