#pragma once

// The Monte Carlo sheet (kind 17): the stored variables side by side with their definitions, every scenario's
// samples and, when the scenario results are stored, the initial investment of each scenario with its statistics;
// one histogram per column beside the table. It shows stored data only.

#include "resultados/IFonteResultados.h"
#include "resultados/grade/FolhaResultado.h"

void MontarPlanilhaMonteCarlo(FolhaResultado& folha, const IFonteResultados& fonte);
