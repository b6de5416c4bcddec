#pragma once

// The construction side of the study: the works budget of every stage (kind 5), the monthly works schedule with a
// chart per stage (kind 6) and the land-swap values per stage (kind 7). They read the saved inputs and the series
// of the model's own inputs; no calculated result is needed.

#include "resultados/IFonteResultados.h"
#include "resultados/grade/FolhaResultado.h"

void MontarPlanilhaOrcamento(FolhaResultado& folha, const IFonteResultados& fonte);
void MontarPlanilhaCronograma(FolhaResultado& folha, const IFonteResultados& fonte);
void MontarPlanilhaPermuta(FolhaResultado& folha, const IFonteResultados& fonte);
