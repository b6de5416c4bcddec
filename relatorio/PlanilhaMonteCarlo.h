#pragma once

// The Monte Carlo worksheet of the Excel report: one column per variable with its description, the scenario
// result's statistics, every scenario's samples and result, and a scatter chart of result against each variable
// (the first 25 variables).

#include "modelo/registros/MCVariavel.h"

#include <Eigen/Dense>

#include <array>
#include <optional>
#include <vector>

class CModeloEmpImob;
class IPlanilha;

struct DadosMonteCarloRelatorio {
    std::vector<MCVariavel> variaveis;
    Eigen::MatrixXd amostras;             // scenarios x (variables, then the result when there are results)
    std::array<double, 4> estatisticas{}; // of the results: mean, minimum, maximum, standard deviation
    bool comResultados = false;           // the last sample column holds each scenario's result
};

// The model's variables and complete samples; nothing when either is missing or unreadable.
std::optional<DadosMonteCarloRelatorio> LerMonteCarloRelatorio(CModeloEmpImob& modelo);

void PreencherMonteCarlo(IPlanilha& folha, const DadosMonteCarloRelatorio& dados);
