#pragma once

// The result sheets of the expenses and the credit: expenses by group and month (kind 8), production financing by
// month in total and per stage (kind 9), loans by month in total and per loan (kind 11).

#include "resultados/IFonteResultados.h"
#include "resultados/grade/FolhaResultado.h"

void MontarPlanilhaDespesas(FolhaResultado& folha, const IFonteResultados& fonte);
void MontarPlanilhaFinanciamentoProducao(FolhaResultado& folha, const IFonteResultados& fonte);
void MontarPlanilhaEmprestimos(FolhaResultado& folha, const IFonteResultados& fonte);

// Geometry of the credit sheets: block 0 (the total) at columns 3-8, block b (stage or loan b) six columns further
// on each step; the six quantities of a block in the order of the series.
inline constexpr int kMaxEmprestimosFolha = 10;
inline int ColunaBlocoCredito(int bloco) { return 3 + 6 * bloco; }
