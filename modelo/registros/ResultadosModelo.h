#pragma once

// Everything a calculation leaves in the model: the calculated state and its headline values, both result records,
// the cash-flow and financing matrices and the present values. A calculation fills one and the model takes it whole
// (CModeloEmpImob::ArmazenarResultados), so what goes stale together is replaced together.

#include "modelo/registros/ResultadosEstudo.h"

#include <Eigen/Core>

struct ResultadosModelo {
    int Calculado = 0;
    double ValorA = 0;
    double ValorB = 0;
    double ValorVenal = 0;      // copy of the land's declared value kept with the results
    double ValorNaoGravado = 0; // zeroed with the carried values, never stored
    ResultadoInvolutivo Involutivo;
    ResultadoViabilidade Viabilidade;
    Eigen::MatrixXd FluxoCaixa;    // months x 27 (ColunaFluxoCaixa)
    Eigen::MatrixXd Financiamento; // months x 7 (ColunaFinanciamento), study kinds 2 and 3
    Eigen::VectorXd VPL;           // one present value per cash-flow column, then per financing column
};
