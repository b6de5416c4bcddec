#pragma once

// Monte Carlo helpers shared by the model's readers and the calculation: which variable applies where, how a
// sample becomes a month count, the scenario overrides of the sales and works bands, and the statistics of the
// scenario results. Pure functions: no cells are read here.

#include "modelo/registros/BlocosObras.h"
#include "modelo/registros/BlocosVendas.h"
#include "modelo/registros/MCVariavel.h"

#include <Eigen/Core>

#include <array>
#include <span>
#include <vector>

// What a file may declare before it sizes anything. The generation dialog offers 500..10,000 scenarios; the
// bounds leave room above that while keeping a hostile file from asking for gigabytes.
inline constexpr int MaxVariaveisMC = 1000;
inline constexpr int MaxCenariosMC = 100000;
inline constexpr long long MaxCelulasAmostrasMC = 20'000'000; // scenarios × columns of the sample matrix

// Nearest integer, halves away from zero, saturated to the int range. False (valor untouched) for NaN or
// infinity: such a sample never becomes a month count.
bool ArredondarAmostraMC(double amostra, int& valor);

// True when `v` drives `origem` for the 0-based stage `etapa` of a model with `qtdEtapas` stages: not removed, the
// same origin, and its 1-based stage within 1..qtdEtapas and equal to etapa + 1.
bool VariavelAplicaMC(const MCVariavel& v, int origem, int etapa, int qtdEtapas);

// Sample of variable k in scenario `cenario`: false when either index is outside the matrix or the value is not
// finite.
bool AmostraCenarioMC(const Eigen::MatrixXd& amostras, int cenario, int k, double& valor);

// Scenario overrides of a stage's sales (origins 2 and 3) and works (origins 6 and 7), applied in list order, a later
// variable overwriting an earlier one. Nothing happens when cenario < 0 or either list is missing. The end month is
// recomputed afterwards; a term sample also makes period 4 the rest of the term.
void AplicarMCVendas(p_VendasEtapa& vendas, int etapa, int cenario, int qtdEtapas,
                     const std::vector<MCVariavel>* variaveis, const Eigen::MatrixXd* amostras);
void AplicarMCCronograma(p_CronogramaEtapa& cronograma, int etapa, int cenario, int qtdEtapas,
                         const std::vector<MCVariavel>* variaveis, const Eigen::MatrixXd* amostras);

// Statistics of the scenario results, in the order they are stored: mean, minimum (the first smallest), maximum
// (the first greatest), sample standard deviation (NaN for a single result). All zero for no result.
std::array<double, 4> CalcularEstatisticasMC(std::span<const double> resultados);
