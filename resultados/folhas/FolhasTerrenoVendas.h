#pragma once

// The result sheets of the land and the sales: land costs by month (kind 1), land financing by month (kind 2), the
// sales value of all stages and of each stage with its products (kind 3), and the sales speed (kind 4) and sales
// receipts (kind 10) by month and stage with one chart per stage.

#include "resultados/IFonteResultados.h"
#include "resultados/grade/FolhaResultado.h"

void MontarPlanilhaTerreno(FolhaResultado& folha, const IFonteResultados& fonte);
void MontarPlanilhaFinanciamentoTerreno(FolhaResultado& folha, const IFonteResultados& fonte);
void MontarPlanilhaVgv(FolhaResultado& folha, const IFonteResultados& fonte);
// recebimentos false: the sales speed; true: the sales receipts.
void MontarPlanilhaVendas(FolhaResultado& folha, const IFonteResultados& fonte, bool recebimentos);
void MontarPlanilhaVelocidadeVendas(FolhaResultado& folha, const IFonteResultados& fonte);
void MontarPlanilhaRecebimentos(FolhaResultado& folha, const IFonteResultados& fonte);

// Rows of the sales-value sheet: the totals block on rows 3-7, then one block per stage of 8 rows and its products.
inline constexpr int kLinhaPrimeiraEtapaVgv = 9;
