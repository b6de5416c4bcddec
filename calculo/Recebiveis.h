#pragma once

// Receivable model of one sale: how the value V of a sale made in month s is paid under a stage's twelve payment
// conditions, month by month, and the receivables matrix of a stage (month x sale month) that the receipts series
// sums. Free functions without state: a term block in, doubles or a matrix out; they never throw.
//
// The term block is the stage's p_Recebimentos with its four calculation fields set by the caller:
// UltimoMesObra (k; the keys month is K = k + 1), MesAvaliado (m), MesVenda (s) and ValorVenda (V).
// Shares are fractions of the sale value; TaxaMensalAteChaves (iu) applies while m <= K, TaxaMensalAposChaves (ia)
// afterwards; the amortisation systems are used as stored (0 Price, 1 SAC, 2 Gradiente).
//
// Where this model differs from the letter of the original rules, so that no money is lost or overpaid:
// - a down payment over 0 months is paid whole in the sale month (the monthly instalments still start there);
// - monthly instalments that end before the keys are all in the first part (N1 = min(n, K + 1 - F));
// - SAC/"Gradiente" financing of a sale in or after the keys month uses the same formula as a sale before it, with
//   the sale month in place of the keys, so its present value at the contract rate is the principal;
// - the matrix horizon reaches the latest payment of every term of every sale; securitisation never shortens it.

#include "modelo/registros/BlocosVendas.h"

#include <Eigen/Core>

double CalcParcelaAVista(p_Recebimentos termos);
double CalcParcelasMensais(p_Recebimentos termos);
double CalcParcelasSemestrais(p_Recebimentos termos);
double CalcParcelasAnuais(p_Recebimentos termos);
double CalcParcelasRepasse(p_Recebimentos termos);
double CalcParcelasFinanciamento(p_Recebimentos termos);
// The money of one condition (CondicaoRecebimento) in month MesAvaliado; 0 for an unknown condition.
double CalcParcelaCondicao(int condicao, const p_Recebimentos& termos);
// Sum of the twelve conditions in month MesAvaliado.
double CalcRecebimentoMes(p_Recebimentos termos);

// Latest month in which a sale of month `mesVenda` receives money (terms with a non-zero share only); the sale
// month itself when no term pays anything. `mesChaves` is K.
int UltimoMesRecebimento(const p_Recebimentos& termos, int mesChaves, int mesVenda);

// The stage's receivables: element (i, j) is the money received in month i + 1 from the sales of month j + 1.
// `vendas` is a 1 x n_s row whose element j is the value sold in month j + 1; more than one row, or no columns,
// gives the 1 x 1 zero matrix. `mesChaves` is K (the block's UltimoMesObra is set to K - 1); `ultimoMesVendas` is
// n_s and must agree with the row's width (otherwise the 1 x 1 zero matrix).
Eigen::MatrixXd CalcMatrizRecebimentos(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int mesChaves,
                                       int ultimoMesVendas, p_Recebimentos termos);

// The same with the month numbering starting at `primeiroMes` (0 or 1): element (i, j) is the money received in
// month primeiroMes + i from the sales of month primeiroMes + j. The receipts series uses 0, so that sales of the
// study's first month are received as well.
Eigen::MatrixXd CalcMatrizRecebimentosDesde(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int mesChaves,
                                            int primeiroMes, p_Recebimentos termos);

// The row sums of CalcMatrizRecebimentosDesde (money received per month from all the sales), without building the
// matrix; a malformed sales row gives a single zero.
Eigen::VectorXd CalcRecebimentosMensais(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int mesChaves, int primeiroMes,
                                        p_Recebimentos termos);
// The same in two steps, so that a caller can size its series once: the rows it takes (1 for a malformed sales
// row), then the money added into the first rows of `destino`.
int LinhasRecebimentosMensais(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int mesChaves, int primeiroMes,
                              p_Recebimentos termos);
void SomarRecebimentosMensais(const Eigen::Ref<const Eigen::MatrixXd>& vendas, int mesChaves, int primeiroMes,
                              p_Recebimentos termos, Eigen::Ref<Eigen::VectorXd> destino);
