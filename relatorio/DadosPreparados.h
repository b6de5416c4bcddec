#pragma once

// The values the Excel report and the PDF summary share, prepared once per export from the stored model.

#include "modelo/registros/ResultadosEstudo.h"

#include <Eigen/Dense>

#include <string>
#include <vector>

struct DadosPreparados {
    // The result record of the study kind is present (kind 1 involutive, kinds 2 and 3 feasibility).
    bool resultadosPresentes = false;
    // Kinds 2 and 3: the stored feasibility parameters (or those of the inputs when nothing was calculated), with
    // the stage swap share, the effective cash share and the land value paid in money applied; zero for kind 1.
    p_Viabilidade viabilidade{};
    // 15 x stages; empty unless the feasibility record swaps something.
    Eigen::MatrixXd permutas;
    std::vector<int> qtdProdutos;  // per stage
    std::vector<int> escolhaPreco; // per stage: 0 minimum, 1 medium, 2 maximum, 3 arbitrated
    int totalProdutos = 0;
    // 5 x stages: VGV, units, area, VGV per area, VGV per unit.
    Eigen::MatrixXd vgv;
    double taxaAnual = 0.0;  // fraction per year, the stored method's
    double taxaMensal = 0.0; // (1 + annual)^(1/12) - 1
    std::string textoRegime; // the report's regime wording; empty for a code outside 0-3
    std::string textoMetodo; // the discount-rate method label; empty for a code outside 0-7
    int formaPagamento = 0;  // stored payment mode, 0 when outside 0-2
    std::string textoFormaPagamento;
};
