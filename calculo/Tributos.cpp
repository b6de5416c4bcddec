/*
 * Computes monthly tax columns from cash-flow series held in Eigen matrices: PIS/COFINS and RET on
 * revenue paid a month late, IRPJ/CSLL under Lucro Presumido in quarter months, IRPJ/CSLL under
 * Lucro Real as monthly estimates with a January adjustment, and the sum of PIS/COFINS with one
 * regime's column. Each kernel has two forms. One writes into a column the caller owns and, on a
 * refusal, zeroes it and returns false. The other wraps that form and returns a new column, or the
 * 1 x 1 zero matrix. The two IRPJ/CSLL kernels share a month-by-month loop that can also fill a
 * working matrix; it takes the month from the start date and advances it by one per row.
 */
#include "calculo/Tributos.h"

#include "calculo/FuncoesFinanceiras.h"
#include "calculo/SeriesObras.h" // DataSerialValida
#include "modelo/registros/Datas.h"

#include <cmath>

using Eigen::Index;
using Eigen::MatrixXd;

namespace {

// The refusal value of every allocating form.
MatrixXd ZeroUmPorUm() { return MatrixXd::Zero(1, 1); }

// At least one row, so that tail(n - 1) is valid; with n = 1 it is empty and only row 0 is
// written.
bool SerieValida(const RefSerie& s) { return s.cols() == 1 && s.rows() >= 1; }

// Example: 120 / 100 gives 1.2. A 0 denominator gives 0, which zeroes every tax computed from
// revenue.
double FatorBruto(double numerador, double denominador) { return denominador != 0.0 ? numerador / denominador : 0.0; }

// The months in which Lucro Presumido pays, each for the three months before it.
bool MesTrimestral(int mes) { return mes == 1 || mes == 4 || mes == 7 || mes == 10; }

// December wraps to January, so 12 gives 1.
int ProximoMes(int mes) { return mes == 12 ? 1 : mes + 1; }

// The month (1-12) of a tax date, a serial day truncated to a whole day; false for a date the kernels refuse.
bool MesDaDataTributos(double dataSerial, int& mes)
{
    if (!DataSerialValida(dataSerial)) return false;
    int dia = 0, ano = 0;
    // The fraction is dropped before conversion, so a serial of 45000.7 is read as day 45000.
    SerialParaData(static_cast<int>(std::trunc(dataSerial)), dia, mes, ano);
    return true;
}

} // namespace

namespace {

// A kernel's refusal into the caller's column: all zero.
bool Recusar(SaidaSerie saida)
{
    // A refused column is zeroed, so it never keeps the values of an earlier run.
    saida.setZero();
    return false;
}

// Column `saida` (the rows of `serie`) from a kernel that writes it; a refusal gives the 1 x 1 zero matrix.
template <class Kernel>
MatrixXd NovaColuna(const RefSerie& serie, Kernel&& kernel)
{
    // The shape is checked before allocating, so `out` has the revenue's rows and the kernel's
    // size check passes.
    if (!SerieValida(serie)) return ZeroUmPorUm();
    MatrixXd out(serie.rows(), 1);
    // The kernel writes through a Ref into out's column. On a refusal that partly written column
    // is discarded.
    if (!kernel(SaidaSerie(out.col(0)))) return ZeroUmPorUm();
    return out;
}

} // namespace

bool CalcPisCofins(int seletor, double receitaLucroRealObrigatorio, double aliquotaCofins, double aliquotaCofinsRet,
                   double aliquotaPis, double aliquotaPisRet, const RefSerie& receita, double numerador,
                   double denominador, SaidaSerie saida)
{
    if (!SerieValida(receita) || saida.size() != receita.rows()) return Recusar(saida);
    const double g = FatorBruto(numerador, denominador);
    const Index n = receita.rows();
    const double total = receita.sum();
    // Months with positive revenue; a month of 0 or a negative month does not count.
    const Index mesesComReceita = (receita.array() > 0.0).count();
    // Under any other selector (RET or lowest tax), the full rates still apply once the total
    // exceeds months-with-revenue × threshold × 12. Example: 3 such months and a threshold of 1000
    // give a limit of 36000, so a total of 40000 takes the full rates.
    const bool aliquotaCheia = seletor == SeletorLucroPresumido || seletor == SeletorLucroReal ||
                               total > static_cast<double>(mesesComReceita) * receitaLucroRealObrigatorio * 12.0;
    const double aliquota = aliquotaCheia ? aliquotaPis + aliquotaCofins : aliquotaPisRet + aliquotaCofinsRet;
    saida(0) = 0.0;
    // Row i is taxed on revenue row i - 1, and the last revenue row never enters. Example: revenue
    // [100, 200, 300], rate 0.04 and g = 1 give [0, 4, 8].
    saida.tail(n - 1) = aliquota * receita.col(0).head(n - 1) * g;
    return true;
}

MatrixXd CalcPisCofins(int seletor, double receitaLucroRealObrigatorio, double aliquotaCofins, double aliquotaCofinsRet,
                       double aliquotaPis, double aliquotaPisRet, const RefSerie& receita, double numerador,
                       double denominador)
{
    return NovaColuna(receita, [&](SaidaSerie saida) {
        return CalcPisCofins(seletor, receitaLucroRealObrigatorio, aliquotaCofins, aliquotaCofinsRet, aliquotaPis,
                             aliquotaPisRet, receita, numerador, denominador, saida);
    });
}

bool CalcTributosRet(const RefSerie& receita, double numerador, double denominador, double retIrpj, double retCsll,
                     double /*retPis*/, double /*retCofins*/, SaidaSerie saida)
{
    if (!SerieValida(receita) || saida.size() != receita.rows()) return Recusar(saida);
    const double g = FatorBruto(numerador, denominador);
    const Index n = receita.rows();
    // Only IRPJ and CSLL enter; the PIS and COFINS shares are ignored.
    const double aliquota = retIrpj + retCsll;
    saida(0) = 0.0;
    saida.tail(n - 1) = aliquota * receita.col(0).head(n - 1) * g;
    return true;
}

MatrixXd CalcTributosRet(const RefSerie& receita, double numerador, double denominador, double retIrpj, double retCsll,
                         double retPis, double retCofins)
{
    return NovaColuna(receita, [&](SaidaSerie saida) {
        return CalcTributosRet(receita, numerador, denominador, retIrpj, retCsll, retPis, retCofins, saida);
    });
}

namespace {

// Lucro Presumido month by month: the tax into `imposto` and, when given, the working matrix (n x 3).
bool LucroPresumido(double dataSerial, const ParametrosIrpjCsll& p, double numerador, double denominador,
                    const RefSerie& receita, SaidaSerie imposto, MatrixXd* w)
{
    int mes = 0;
    if (!MesDaDataTributos(dataSerial, mes) || receita.cols() != 1 || receita.rows() < 1 ||
        imposto.size() != receita.rows())
        return false;
    const double g = FatorBruto(numerador, denominador);
    const Index n = receita.rows();
    // The working matrix is resized to n x 3 and zeroed, so rows are complete even outside quarter
    // months.
    if (w != nullptr) w->setZero(n, 3);
    // The surcharge limit is monthly, so a quarter allows three times it.
    const double limiteTrimestre = 3.0 * p.limiteIrAdicional;
    double acumulado = 0.0;
    for (Index i = 0; i < n; ++i) {
        // The current month's revenue is excluded. Example starting in January: row 0 pays on 0,
        // and row 3 (April) pays on rows 0 to 2, January to March.
        if (i > 0) acumulado += receita(i - 1, 0);
        const bool trimestre = MesTrimestral(mes);
        double base = 0.0;
        if (trimestre) {
            base = acumulado;
            acumulado = 0.0;
        }
        // Outside quarter months `base` stays 0, so both bases written there are 0.
        const double baseIr = base * g * p.presuncaoIr;
        const double baseCsll = base * g * p.presuncaoCsll;
        double valor = 0.0;
        if (trimestre) {
            valor = baseIr * p.aliquotaIr + baseCsll * p.aliquotaCsll;
            // The surcharge applies only to the IR base above the quarter limit; CSLL has none.
            if (baseIr > limiteTrimestre) valor += (baseIr - limiteTrimestre) * p.aliquotaIrAdicional;
        }
        imposto(i) = valor;
        if (w != nullptr) {
            (*w)(i, 0) = valor;
            (*w)(i, 1) = baseIr;
            (*w)(i, 2) = baseCsll;
        }
        mes = ProximoMes(mes);
    }
    return true;
}

} // namespace

bool CalcIrpjCsllLucroPresumido(double dataSerial, const ParametrosIrpjCsll& p, double numerador, double denominador,
                                const RefSerie& receita, SaidaSerie imposto)
{
    // On false the right operand zeroes the column and returns false.
    return LucroPresumido(dataSerial, p, numerador, denominador, receita, imposto, nullptr) || Recusar(imposto);
}

MatrixXd CalcIrpjCsllLucroPresumido(double dataSerial, const ParametrosIrpjCsll& p, double numerador,
                                    double denominador, const RefSerie& receita, double saida)
{
    // Only exactly 1.0 returns the working matrix; any other value returns the tax column.
    if (receita.cols() != 1 || receita.rows() < 1) return ZeroUmPorUm();
    Eigen::VectorXd imposto(receita.rows());
    MatrixXd w;
    // The working matrix is filled only when it will be returned.
    if (!LucroPresumido(dataSerial, p, numerador, denominador, receita, imposto,
                        saida == SaidaMatrizTrabalho ? &w : nullptr))
        return ZeroUmPorUm();
    if (saida == SaidaMatrizTrabalho) return w;
    return imposto;
}

namespace {

// Used with the monthly limit for estimates and with twelve times it for the January adjustment.
double ImpostoSobreBase(double base, double limite, const ParametrosIrpjCsll& p)
{
    double imposto = base * p.aliquotaIr + base * p.aliquotaCsll;
    if (base > limite) imposto += (base - limite) * p.aliquotaIrAdicional;
    return imposto;
}

} // namespace

namespace {

// Lucro Real month by month: the tax due into `devido` and, when given, the working matrix (ColunaLucroReal). Each
// month reads only the month before, so the columns the tax needs are carried from one month to the next.
bool LucroReal(double dataSerial, const ParametrosIrpjCsll& p, const RefSerie& resultado, const RefSerie& custo,
               SaidaSerie devido, MatrixXd* w)
{
    int mes = 0;
    // Result and cost must be single columns of equal length, matching the output.
    if (!MesDaDataTributos(dataSerial, mes) || resultado.cols() != 1 || custo.cols() != 1 ||
        resultado.rows() != custo.rows() || resultado.rows() < 1 || devido.size() != resultado.rows())
        return false;
    const Index n = resultado.rows();
    const double L = p.compensacaoPrejuizo;
    const double mc = TaxaMensalDeAnual(p.indiceCorrecao);
    // The adjustment is corrected by six months of the monthly rate. Example: mc = 0.01 gives
    // 1.01^6, about 1.0615.
    const double fatorAjuste = std::pow(1.0 + mc, 6.0);
    const double limiteAnual = 12.0 * p.limiteIrAdicional;
    // Tracks the month before, so `janeiro` below holds exactly when the current month is January.
    int mesAnterior = mes == 1 ? 12 : mes - 1;
    if (w != nullptr) w->setZero(n, QtdColunasLucroReal);

    // acumuladoAno feeds the loss carried into January; topo is the year's highest base; pagoAno
    // holds the estimates paid since the last adjustment.
    double acumuladoAno = 0.0;
    bool temTopo = false;
    double topo = 0.0;
    double pagoAno = 0.0;
    // the month before's year-to-date result, loss balance, offset, taxable base and monthly estimate
    double acumuladoAntes = 0.0, saldoAntes = 0.0, compensacaoAntes = 0.0, baseAntes = 0.0, impostoMesAntes = 0.0;

    for (Index i = 0; i < n; ++i) {
        const double r = resultado(i, 0) - custo(i, 0);
        // a. year-to-date result
        const double acumuladoMes = (i == 0 || mes == 1) ? r : acumuladoAntes + r;
        // b. the loss of the year before enters in January
        double prejuizoTrazido = 0.0;
        if (mes == 1) {
            // Only a negative year result is carried, as a negative value. A run that starts in
            // January carries 0.
            prejuizoTrazido = acumuladoAno < 0.0 ? acumuladoAno : 0.0;
            acumuladoAno = 0.0;
        }
        acumuladoAno += r;
        // c. loss balance, reduced by what each month offsets
        const double saldo = i == 0 ? prejuizoTrazido : prejuizoTrazido + saldoAntes + compensacaoAntes;
        // d. taxable base: the offset is capped at the share L of the result
        const double base = (saldo != 0.0 && -saldo > L * acumuladoMes) ? (1.0 - L) * acumuladoMes : acumuladoMes;
        // e. only the part of the base above the year's highest base so far is taxed again
        double incremento = 0.0;
        if (base > 0.0) {
            const bool tinhaTopo = temTopo;
            const double topoAntes = topo;
            const bool novoTopo = !temTopo || topo < base;
            if (novoTopo) {
                topo = base;
                temTopo = true;
            }
            if (novoTopo) {
                // Row 0 is never taxed on its base, even when it sets the first top.
                if (i == 0)
                    incremento = 0.0;
                else if (baseAntes < 0.0 || mes == 1)
                    incremento = base;
                else
                    // Without a top this year nothing of the base has been taxed yet: the whole base is the increment.
                    incremento = tinhaTopo ? base - topoAntes : base;
            }
        }
        // f. the year's top ends with December
        if (mes == 12) temTopo = false;
        // g. monthly estimate
        const double impostoMes = ImpostoSobreBase(incremento, p.limiteIrAdicional, p);
        // h. loss used up by this month's estimate
        const double compensacao = (impostoMes != 0.0 && L != 1.0) ? incremento * L / (1.0 - L) : 0.0;
        // j. annual tax on the base of the December before
        const bool janeiro = mesAnterior == 12;
        // In January the previous row is December, so its base is the year's base taxed against
        // the annual limit.
        const double baseDezembro = i > 0 ? baseAntes : 0.0;
        const double impostoAnual =
            (i > 0 && janeiro && baseDezembro > 0.0) ? ImpostoSobreBase(baseDezembro, limiteAnual, p) : 0.0;
        // k. tax due: last month's estimate, and every January the year's adjustment
        double valor = 0.0;
        // Row 0 owes nothing. Each later row pays the previous month's estimate; in January it
        // adds the annual tax minus every estimate of the year, that January's included, corrected
        // by the factor.
        if (i > 0) {
            const double estimativa = impostoMesAntes;
            valor = estimativa;
            pagoAno += estimativa;
            if (janeiro) {
                valor += (impostoAnual - pagoAno) * fatorAjuste;
                pagoAno = 0.0;
            }
        }
        devido(i) = valor;
        if (w != nullptr) {
            auto linha = w->row(i);
            linha(LrImpostoDevido) = valor;
            linha(LrIncrementoBase) = incremento;
            linha(LrPrejuizoTrazido) = prejuizoTrazido;
            linha(LrResultadoAcumulado) = acumuladoMes;
            linha(LrSaldoPrejuizo) = saldo;
            linha(LrBaseTributavel) = base;
            linha(LrCompensacaoMes) = compensacao;
            linha(LrImpostoMensal) = impostoMes;
            // i. December base
            linha(LrBaseDezembro) = (mes == 12 && base > 0.0) ? base : 0.0;
            linha(LrImpostoAnual) = impostoAnual;
        }
        // These values become the month before for the next row; the loop reads nothing older.
        acumuladoAntes = acumuladoMes;
        saldoAntes = saldo;
        compensacaoAntes = compensacao;
        baseAntes = base;
        impostoMesAntes = impostoMes;
        // l.
        mes = ProximoMes(mes);
        mesAnterior = ProximoMes(mesAnterior);
    }
    return true;
}

} // namespace

bool CalcIrpjCsllLucroReal(double dataSerial, const ParametrosIrpjCsll& p, const RefSerie& resultado,
                           const RefSerie& custo, SaidaSerie imposto)
{
    return LucroReal(dataSerial, p, resultado, custo, imposto, nullptr) || Recusar(imposto);
}

MatrixXd CalcIrpjCsllLucroReal(double dataSerial, const ParametrosIrpjCsll& p, const RefSerie& resultado,
                               const RefSerie& custo, double saida)
{
    // Only the result's shape is checked here. LucroReal refuses a cost of another shape.
    if (resultado.cols() != 1 || resultado.rows() < 1) return ZeroUmPorUm();
    Eigen::VectorXd devido(resultado.rows());
    MatrixXd w;
    if (!LucroReal(dataSerial, p, resultado, custo, devido, saida == SaidaMatrizTrabalho ? &w : nullptr))
        return ZeroUmPorUm();
    if (saida == SaidaMatrizTrabalho) return w;
    return devido;
}

double ValorPresenteMensal(const RefSerie& serie, double taxaMensal)
{
    const Index n = serie.rows();
    // An empty series is worth 0.
    if (n < 1 || serie.cols() < 1) return 0.0;
    // element 0 undiscounted, elements 1 .. n-2 discounted; the last row does not enter
    return serie(0, 0) + CalcVPL(serie, taxaMensal, 1, static_cast<int>(n) - 2, 0, false);
}

int EscolherMenorRegime(double pvLucroReal, double pvLucroPresumido, double pvRet)
{
    // Strict comparisons settle ties: Lucro Real wins over Lucro Presumido, and either wins over
    // RET.
    if (pvLucroPresumido < pvLucroReal) return pvRet < pvLucroPresumido ? SeletorRet : SeletorLucroPresumido;
    return pvRet < pvLucroReal ? SeletorRet : SeletorLucroReal;
}

bool CalcTributosRegime(double taxaMensal, int seletor, double /*receitaLucroRealObrigatorio*/, const RefSerie& receita,
                        const RefSerie& pisCofins, const RefSerie& lucroReal, const RefSerie& lucroPresumido,
                        const RefSerie& ret, SaidaSerie saida)
{
    if (!SerieValida(receita) || saida.size() != receita.rows()) return Recusar(saida);
    const Index n = receita.rows();
    // All four tax series must be single columns with the revenue's rows.
    for (const RefSerie* x : {&pisCofins, &lucroReal, &lucroPresumido, &ret})
        if (x->cols() != 1 || x->rows() != n) return Recusar(saida);

    int regime = seletor;
    if (seletor == SeletorMenorImposto) {
        // The PIS/COFINS value is added alike to every total, so it shifts all three equally.
        const double pvB = ValorPresenteMensal(pisCofins, taxaMensal);
        regime = EscolherMenorRegime(pvB + ValorPresenteMensal(lucroReal, taxaMensal),
                                     pvB + ValorPresenteMensal(lucroPresumido, taxaMensal),
                                     pvB + ValorPresenteMensal(ret, taxaMensal));
    }
    const RefSerie* irpj = nullptr;
    switch (regime) {
    case SeletorLucroReal: irpj = &lucroReal; break;
    case SeletorLucroPresumido: irpj = &lucroPresumido; break;
    case SeletorRet: irpj = &ret; break;
    // A selector matching no regime gives an all-zero column, yet returns true rather than a
    // refusal.
    default: saida.setZero(); return true;
    }
    saida(0) = 0.0;
    // The input series are already shifted by their kernels. Their row 0 is dropped and row 0 of
    // the output is set to 0.
    saida.tail(n - 1) = pisCofins.col(0).tail(n - 1) + irpj->col(0).tail(n - 1);
    return true;
}

MatrixXd CalcTributosRegime(double taxaMensal, int seletor, double receitaLucroRealObrigatorio, const RefSerie& receita,
                            const RefSerie& pisCofins, const RefSerie& lucroReal, const RefSerie& lucroPresumido,
                            const RefSerie& ret)
{
    return NovaColuna(receita, [&](SaidaSerie saida) {
        return CalcTributosRegime(taxaMensal, seletor, receitaLucroRealObrigatorio, receita, pisCofins, lucroReal,
                                  lucroPresumido, ret, saida);
    });
}
