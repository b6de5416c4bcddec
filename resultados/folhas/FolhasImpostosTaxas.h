#pragma once

// The result sheets of the stored tax settings (kind 12) and of the discount rate the cash flow uses (kind 13).
// They compute nothing but unit conversions: shares x 100, monthly equivalents of annual rates.

#include "resultados/IFonteResultados.h"
#include "resultados/grade/FolhaResultado.h"

void MontarPlanilhaImpostos(FolhaResultado& folha, const IFonteResultados& fonte);
void MontarPlanilhaTaxasDesconto(FolhaResultado& folha, const IFonteResultados& fonte);
