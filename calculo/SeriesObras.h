#pragma once

// Kernels of the works side: the budgeted cost of a stage and the spread of a cost over the stage's works months by
// one of the four schedule kinds (TipoCronograma). Free functions; refusals give the 1 x 1 zero matrix.

#include "modelo/registros/BlocosObras.h"
#include "modelo/registros/CItemCUBRecord.h"

#include <Eigen/Core>

#include <span>

// A serial day (1900 system) that names a real date: day below 32, month below 13, year 1900 or later.
bool DataSerialValida(double serial);

// The CUB part of a stage's budget at CUB value `cub`: B = sum of area x factor x cub (without BDI) and
// P = sum of (1 + BDI) x area x factor x cub.
struct CustoCUBEtapa {
    double Orcamento = 0.0;   // B
    double Precificado = 0.0; // P
};
CustoCUBEtapa CalcCustoCUB(double cub, std::span<const CItemCUBRecord> itens);

// One item outside the CUB, priced: (1 + BDI) x (unit cost x area + share of the CUB x B + absolute value).
double CalcCustoItemForaCUB(double bdi, double unitario, double area, double percentualCUB, double valorAbsoluto,
                            double orcamentoCUB);

// The stage's schedule from month 0 to its last works month: (Inicio + Prazo) x 3 (cumulative share, share of the
// month, cost of the month = share x CustoDistribuir). `etapa.Inicio` already includes the months before the works.
// `obraSimilar` and `cronogramaExistente` are single columns of monthly values. Refused (1 x 1 zero matrix): an
// invalid budget date (prazos.DataOrcamento) or study date; no rows; an unknown kind; kind 3 with a similar-works
// list that is empty, not one column or sums to 0, or a term of 0; kind 4 with an existing schedule that is empty,
// not one column, sums to 0 or whose count differs from the term. An S curve whose inflection or shape is not
// above 0, or that gives no finite share, spreads nothing (all zeros).
// Kind 3 reaches the whole cost in the last works month: the reference days are computed per month, not summed.
Eigen::MatrixXd CalcCronogramaEntreDatas(p_CronogramaEtapa etapa, p_PrazosObra prazos,
                                         const Eigen::Ref<const Eigen::MatrixXd>& obraSimilar,
                                         const Eigen::Ref<const Eigen::MatrixXd>& cronogramaExistente, int diasPorMes,
                                         double dataEstudo);

// Cumulative share of the S curve at x = elapsed fraction of the term: 1 - (1 - x^log10(inflection))^shape; 0 when
// either parameter is not above 0.
double CurvaS(double x, double inflexao, double forma);
