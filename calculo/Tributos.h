#pragma once
// Monthly taxes of the development, computed from series of the cash flow.
//
// Every kernel returns a new single-column matrix with one row per month of its revenue input, 0 in row 0 (no tax
// falls in the first month), or the 1 x 1 zero matrix when an input has the wrong shape. Rates and shares are
// fractions. Revenue kernels multiply the revenue by the gross-up factor numerator / denominator (0 when the
// denominator is 0), so that money receipts are grossed up to include the units handed over in swaps.

#include <Eigen/Core>

// Selector of the tax kernels: the stored regime + 1.
enum SeletorTributacao : int {
    SeletorMenorImposto = 1,
    SeletorRet = 2,
    SeletorLucroPresumido = 3,
    SeletorLucroReal = 4,
};

// The nine values of the tax record that the IRPJ/CSLL kernels take, in the record's order.
struct ParametrosIrpjCsll {
    double aliquotaIr = 0.0;                  // IR rate, Lucro Real
    double aliquotaIrAdicional = 0.0;         // IR surcharge rate
    double aliquotaCsll = 0.0;                // CSLL rate, Lucro Real
    double limiteIrAdicional = 0.0;           // money per month above which the surcharge applies
    double compensacaoPrejuizo = 0.0;         // share of the taxable result that earlier losses may offset
    double indiceCorrecao = 0.0;              // annual index that corrects the year-end adjustment
    double receitaLucroRealObrigatorio = 0.0; // monthly revenue from which Lucro Real is compulsory
    double presuncaoIr = 0.0;                 // IR presumption rate (share of revenue)
    double presuncaoCsll = 0.0;               // CSLL presumption rate (share of revenue)
};

// Output choice of the two IRPJ/CSLL kernels: exactly this value returns the whole working matrix.
inline constexpr double SaidaMatrizTrabalho = 1.0;
inline constexpr double SaidaSoImposto = 2.0;

using RefSerie = Eigen::Ref<const Eigen::MatrixXd>;

// PIS/COFINS on revenue, paid the month after.
Eigen::MatrixXd CalcPisCofins(int seletor, double receitaLucroRealObrigatorio, double aliquotaCofins,
                              double aliquotaCofinsRet, double aliquotaPis, double aliquotaPisRet,
                              const RefSerie& receita, double numerador, double denominador);

// IRPJ + CSLL of the special regime (RET), paid the month after. The PIS and COFINS shares are not used here.
Eigen::MatrixXd CalcTributosRet(const RefSerie& receita, double numerador, double denominador, double retIrpj,
                                double retCsll, double retPis, double retCofins);

// IRPJ + CSLL under Lucro Presumido, paid in January, April, July and October for the quarter before.
// With saida == SaidaMatrizTrabalho: n x 3 (tax, IR base, CSLL base).
Eigen::MatrixXd CalcIrpjCsllLucroPresumido(double dataSerial, const ParametrosIrpjCsll& p, double numerador,
                                           double denominador, const RefSerie& receita, double saida);

// IRPJ + CSLL under Lucro Real: monthly estimates on the year-to-date result R - K, adjusted every January.
// With saida == SaidaMatrizTrabalho: the n x 10 working matrix (ColunaLucroReal).
Eigen::MatrixXd CalcIrpjCsllLucroReal(double dataSerial, const ParametrosIrpjCsll& p, const RefSerie& resultado,
                                      const RefSerie& custo, double saida);

// Working columns of the Lucro Real kernel.
enum ColunaLucroReal : int {
    LrImpostoDevido = 0,
    LrIncrementoBase = 1,
    LrPrejuizoTrazido = 2,
    LrResultadoAcumulado = 3,
    LrSaldoPrejuizo = 4,
    LrBaseTributavel = 5,
    LrCompensacaoMes = 6,
    LrImpostoMensal = 7,
    LrBaseDezembro = 8,
    LrImpostoAnual = 9,
    QtdColunasLucroReal = 10,
};

// PIS/COFINS plus the IRPJ/CSLL of the chosen regime; for the lowest-tax selector, of the regime whose total has the
// lowest present value at the monthly rate (ties: Lucro Real, then Lucro Presumido, then RET).
Eigen::MatrixXd CalcTributosRegime(double taxaMensal, int seletor, double receitaLucroRealObrigatorio,
                                   const RefSerie& receita, const RefSerie& pisCofins, const RefSerie& lucroReal,
                                   const RefSerie& lucroPresumido, const RefSerie& ret);

// The same kernels into a column the caller keeps, with the revenue's rows and overlapping no input, so that a run
// allocates nothing: the tax column alone (as SaidaSoImposto gives it). A refusal zeroes the column and gives false.
using SaidaSerie = Eigen::Ref<Eigen::VectorXd>;
bool CalcPisCofins(int seletor, double receitaLucroRealObrigatorio, double aliquotaCofins, double aliquotaCofinsRet,
                   double aliquotaPis, double aliquotaPisRet, const RefSerie& receita, double numerador,
                   double denominador, SaidaSerie saida);
bool CalcTributosRet(const RefSerie& receita, double numerador, double denominador, double retIrpj, double retCsll,
                     double retPis, double retCofins, SaidaSerie saida);
bool CalcIrpjCsllLucroPresumido(double dataSerial, const ParametrosIrpjCsll& p, double numerador, double denominador,
                                const RefSerie& receita, SaidaSerie imposto);
bool CalcIrpjCsllLucroReal(double dataSerial, const ParametrosIrpjCsll& p, const RefSerie& resultado,
                           const RefSerie& custo, SaidaSerie imposto);
bool CalcTributosRegime(double taxaMensal, int seletor, double receitaLucroRealObrigatorio, const RefSerie& receita,
                        const RefSerie& pisCofins, const RefSerie& lucroReal, const RefSerie& lucroPresumido,
                        const RefSerie& ret, SaidaSerie saida);

// Present value at a monthly rate of a monthly series: element 0 undiscounted plus elements 1 .. n-2 discounted
// (the last row does not enter), the measure of the cash flow's NPV and of the lowest-tax choice.
double ValorPresenteMensal(const RefSerie& serie, double taxaMensal);

// Which regime the lowest-tax choice takes for these totals (SeletorRet, SeletorLucroPresumido or SeletorLucroReal).
int EscolherMenorRegime(double pvLucroReal, double pvLucroPresumido, double pvRet);
