#pragma once

// The sheets of the last calculation's outcome: the monthly cash flow (kind 14), the headline results (kind 15) and
// the accumulated revenues and expenses with four charts (kind 16). They read the stored cash-flow and financing
// matrices, present values and result records, of whatever shape they are.

#include "resultados/IFonteResultados.h"
#include "resultados/grade/FolhaResultado.h"

void MontarPlanilhaFluxoCaixa(FolhaResultado& folha, const IFonteResultados& fonte);
void MontarPlanilhaResultados(FolhaResultado& folha, const IFonteResultados& fonte);
void MontarPlanilhaGraficos(FolhaResultado& folha, const IFonteResultados& fonte);
