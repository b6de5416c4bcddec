#pragma once
// The 27-column monthly cash flow of one scenario, laid out from the series of the builders, with its three tax
// columns and its net present value at the monthly discount rate.

#include "modelo/registros/ColunasFluxoCaixa.h"
#include "modelo/registros/p_Impostos.h"

#include <Eigen/Core>

#include <string>

// Months added after the longest series, so that the taxes of the last revenue months fall inside the matrix.
inline constexpr int MesesAposSeries = 30;

// The series one run lays side by side. Every series is months x columns from month 0; a series shorter (or
// narrower) than the matrix fills its own rows and leaves the rest zero.
struct SeriesFluxoCaixa {
    Eigen::MatrixXd terreno;      // ColunaTerreno
    Eigen::MatrixXd despesas;     // ColunaDespesa
    Eigen::MatrixXd recebimentos; // 3 per stage; the value column of each stage is summed
    Eigen::MatrixXd cronograma;   // 3 per stage; the value column of each stage is summed
    // Those two sums, when the caller keeps them beside the series (SomaValoresEtapas); a sum of another length than
    // its series is worked out again.
    Eigen::VectorXd somaRecebimentos;
    Eigen::VectorXd somaCronograma;
};

// Sum over the stages of column 3s + 2 (the money of the month) of a three-column-per-stage series, into `soma`.
void SomaValoresEtapas(const Eigen::MatrixXd& serie, int qtdEtapas, Eigen::VectorXd& soma);

struct ParametrosFluxoCaixa {
    int qtdEtapas = 0;
    p_Impostos impostos;       // as reloaded from the model (the RET pair rates set)
    double vgvTotal = 0.0;     // sum over the stages of the VGV
    double vgvPermutado = 0.0; // VGV handed over in swaps (feasibility studies with a swap matrix)
    double dataEstudo = 0.0;   // serial day of the study date
    double taxaMensal = 0.0;   // monthly discount rate
};

// Fills `fluxo` (resized to the longest series + MesesAposSeries rows, 27 columns, zeroed first) and returns the
// NPV of column 26: element 0 plus elements 1 .. n-2 discounted at the monthly rate.
double MontarFluxoCaixa(const SeriesFluxoCaixa& series, const ParametrosFluxoCaixa& parametros, Eigen::MatrixXd& fluxo);

// Rows the cash flow gets for these series.
Eigen::Index LinhasFluxoCaixa(const SeriesFluxoCaixa& series);
