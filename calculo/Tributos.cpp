#include "calculo/Tributos.h"

#include "calculo/FuncoesFinanceiras.h"
#include "calculo/SeriesObras.h" // DataSerialValida
#include "modelo/registros/Datas.h"

#include <cmath>

using Eigen::Index;
using Eigen::MatrixXd;

namespace {

MatrixXd ZeroUmPorUm() { return MatrixXd::Zero(1, 1); }

bool SerieValida(const RefSerie& s) { return s.cols() == 1 && s.rows() >= 1; }

double FatorBruto(double numerador, double denominador) { return denominador != 0.0 ? numerador / denominador : 0.0; }

bool MesTrimestral(int mes) { return mes == 1 || mes == 4 || mes == 7 || mes == 10; }

int ProximoMes(int mes) { return mes == 12 ? 1 : mes + 1; }

// The month (1-12) of a tax date, a serial day truncated to a whole day; false for a date the kernels refuse.
bool MesDaDataTributos(double dataSerial, int& mes)
{
    if (!DataSerialValida(dataSerial)) return false;
    int dia = 0, ano = 0;
    SerialParaData(static_cast<int>(std::trunc(dataSerial)), dia, mes, ano);
    return true;
}

} // namespace

MatrixXd CalcPisCofins(int seletor, double receitaLucroRealObrigatorio, double aliquotaCofins, double aliquotaCofinsRet,
                       double aliquotaPis, double aliquotaPisRet, const RefSerie& receita, double numerador,
                       double denominador)
{
    if (!SerieValida(receita)) return ZeroUmPorUm();
    const double g = FatorBruto(numerador, denominador);
    const Index n = receita.rows();
    const double total = receita.sum();
    const Index mesesComReceita = (receita.array() > 0.0).count();
    const bool aliquotaCheia = seletor == SeletorLucroPresumido || seletor == SeletorLucroReal ||
                               total > static_cast<double>(mesesComReceita) * receitaLucroRealObrigatorio * 12.0;
    const double aliquota = aliquotaCheia ? aliquotaPis + aliquotaCofins : aliquotaPisRet + aliquotaCofinsRet;
    MatrixXd out = MatrixXd::Zero(n, 1);
    for (Index i = 1; i < n; ++i) out(i, 0) = aliquota * receita(i - 1, 0) * g;
    return out;
}

MatrixXd CalcTributosRet(const RefSerie& receita, double numerador, double denominador, double retIrpj, double retCsll,
                         double /*retPis*/, double /*retCofins*/)
{
    if (!SerieValida(receita)) return ZeroUmPorUm();
    const double g = FatorBruto(numerador, denominador);
    const Index n = receita.rows();
    MatrixXd out = MatrixXd::Zero(n, 1);
    const double aliquota = retIrpj + retCsll;
    for (Index i = 1; i < n; ++i) out(i, 0) = aliquota * receita(i - 1, 0) * g;
    return out;
}

MatrixXd CalcIrpjCsllLucroPresumido(double dataSerial, const ParametrosIrpjCsll& p, double numerador,
                                    double denominador, const RefSerie& receita, double saida)
{
    int mes = 0;
    if (!MesDaDataTributos(dataSerial, mes) || receita.cols() != 1 || receita.rows() < 1) return ZeroUmPorUm();
    const double g = FatorBruto(numerador, denominador);
    const Index n = receita.rows();
    MatrixXd w = MatrixXd::Zero(n, 3);
    const double limiteTrimestre = 3.0 * p.limiteIrAdicional;
    double acumulado = 0.0;
    for (Index i = 0; i < n; ++i) {
        if (i > 0) acumulado += receita(i - 1, 0);
        const bool trimestre = MesTrimestral(mes);
        double base = 0.0;
        if (trimestre) {
            base = acumulado;
            acumulado = 0.0;
        }
        const double baseIr = base * g * p.presuncaoIr;
        const double baseCsll = base * g * p.presuncaoCsll;
        w(i, 1) = baseIr;
        w(i, 2) = baseCsll;
        if (trimestre) {
            double imposto = baseIr * p.aliquotaIr + baseCsll * p.aliquotaCsll;
            if (baseIr > limiteTrimestre) imposto += (baseIr - limiteTrimestre) * p.aliquotaIrAdicional;
            w(i, 0) = imposto;
        }
        mes = ProximoMes(mes);
    }
    if (saida == SaidaMatrizTrabalho) return w;
    return w.col(0);
}

namespace {

double ImpostoSobreBase(double base, double limite, const ParametrosIrpjCsll& p)
{
    double imposto = base * p.aliquotaIr + base * p.aliquotaCsll;
    if (base > limite) imposto += (base - limite) * p.aliquotaIrAdicional;
    return imposto;
}

} // namespace

MatrixXd CalcIrpjCsllLucroReal(double dataSerial, const ParametrosIrpjCsll& p, const RefSerie& resultado,
                               const RefSerie& custo, double saida)
{
    int mes = 0;
    if (!MesDaDataTributos(dataSerial, mes) || resultado.cols() != 1 || custo.cols() != 1 ||
        resultado.rows() != custo.rows() || resultado.rows() < 1)
        return ZeroUmPorUm();
    const Index n = resultado.rows();
    const double L = p.compensacaoPrejuizo;
    const double mc = TaxaMensalDeAnual(p.indiceCorrecao);
    const double fatorAjuste = std::pow(1.0 + mc, 6.0);
    const double limiteAnual = 12.0 * p.limiteIrAdicional;
    int mesAnterior = mes == 1 ? 12 : mes - 1;

    MatrixXd w = MatrixXd::Zero(n, QtdColunasLucroReal);
    double acumuladoAno = 0.0;
    bool temTopo = false;
    double topo = 0.0;
    double pagoAno = 0.0;

    for (Index i = 0; i < n; ++i) {
        const double r = resultado(i, 0) - custo(i, 0);
        // a. year-to-date result
        w(i, LrResultadoAcumulado) = (i == 0 || mes == 1) ? r : w(i - 1, LrResultadoAcumulado) + r;
        // b. the loss of the year before enters in January
        if (mes == 1) {
            w(i, LrPrejuizoTrazido) = acumuladoAno < 0.0 ? acumuladoAno : 0.0;
            acumuladoAno = 0.0;
        }
        acumuladoAno += r;
        // c. loss balance, reduced by what each month offsets
        w(i, LrSaldoPrejuizo) = i == 0
                                    ? w(0, LrPrejuizoTrazido)
                                    : w(i, LrPrejuizoTrazido) + w(i - 1, LrSaldoPrejuizo) + w(i - 1, LrCompensacaoMes);
        // d. taxable base: the offset is capped at the share L of the result
        const double acumuladoMes = w(i, LrResultadoAcumulado);
        const double saldo = w(i, LrSaldoPrejuizo);
        const double base = (saldo != 0.0 && -saldo > L * acumuladoMes) ? (1.0 - L) * acumuladoMes : acumuladoMes;
        w(i, LrBaseTributavel) = base;
        // e. only the part of the base above the year's highest base so far is taxed again
        if (base > 0.0) {
            const bool tinhaTopo = temTopo;
            const double topoAntes = topo;
            const bool novoTopo = !temTopo || topo < base;
            if (novoTopo) {
                topo = base;
                temTopo = true;
            }
            double incremento = 0.0;
            if (novoTopo) {
                if (i == 0)
                    incremento = 0.0;
                else if (w(i - 1, LrBaseTributavel) < 0.0 || mes == 1)
                    incremento = base;
                else
                    // Without a top this year nothing of the base has been taxed yet: the whole base is the increment.
                    incremento = tinhaTopo ? base - topoAntes : base;
            }
            w(i, LrIncrementoBase) = incremento;
        }
        // f. the year's top ends with December
        if (mes == 12) temTopo = false;
        // g. monthly estimate
        const double incremento = w(i, LrIncrementoBase);
        const double impostoMes = ImpostoSobreBase(incremento, p.limiteIrAdicional, p);
        w(i, LrImpostoMensal) = impostoMes;
        // h. loss used up by this month's estimate
        w(i, LrCompensacaoMes) = (impostoMes != 0.0 && L != 1.0) ? incremento * L / (1.0 - L) : 0.0;
        // i. December base
        w(i, LrBaseDezembro) = (mes == 12 && base > 0.0) ? base : 0.0;
        // j. annual tax on the base of the December before
        const bool janeiro = mesAnterior == 12;
        const double baseDezembro = i > 0 ? w(i - 1, LrBaseTributavel) : 0.0;
        const double impostoAnual =
            (i > 0 && janeiro && baseDezembro > 0.0) ? ImpostoSobreBase(baseDezembro, limiteAnual, p) : 0.0;
        w(i, LrImpostoAnual) = impostoAnual;
        // k. tax due: last month's estimate, and every January the year's adjustment
        if (i > 0) {
            const double estimativa = w(i - 1, LrImpostoMensal);
            double devido = estimativa;
            pagoAno += estimativa;
            if (janeiro) {
                devido += (impostoAnual - pagoAno) * fatorAjuste;
                pagoAno = 0.0;
            }
            w(i, LrImpostoDevido) = devido;
        }
        // l.
        mes = ProximoMes(mes);
        mesAnterior = ProximoMes(mesAnterior);
    }
    if (saida == SaidaMatrizTrabalho) return w;
    return w.col(LrImpostoDevido);
}

double ValorPresenteMensal(const RefSerie& serie, double taxaMensal)
{
    const Index n = serie.rows();
    if (n < 1 || serie.cols() < 1) return 0.0;
    // element 0 undiscounted, elements 1 .. n-2 discounted; the last row does not enter
    return serie(0, 0) + CalcVPL(serie, taxaMensal, 1, static_cast<int>(n) - 2, 0, false);
}

int EscolherMenorRegime(double pvLucroReal, double pvLucroPresumido, double pvRet)
{
    if (pvLucroPresumido < pvLucroReal) return pvRet < pvLucroPresumido ? SeletorRet : SeletorLucroPresumido;
    return pvRet < pvLucroReal ? SeletorRet : SeletorLucroReal;
}

MatrixXd CalcTributosRegime(double taxaMensal, int seletor, double /*receitaLucroRealObrigatorio*/,
                            const RefSerie& receita, const RefSerie& pisCofins, const RefSerie& lucroReal,
                            const RefSerie& lucroPresumido, const RefSerie& ret)
{
    if (!SerieValida(receita)) return ZeroUmPorUm();
    const Index n = receita.rows();
    for (const RefSerie* x : {&pisCofins, &lucroReal, &lucroPresumido, &ret})
        if (x->cols() != 1 || x->rows() != n) return ZeroUmPorUm();

    int regime = seletor;
    if (seletor == SeletorMenorImposto) {
        const double pvB = ValorPresenteMensal(pisCofins, taxaMensal);
        regime = EscolherMenorRegime(pvB + ValorPresenteMensal(lucroReal, taxaMensal),
                                     pvB + ValorPresenteMensal(lucroPresumido, taxaMensal),
                                     pvB + ValorPresenteMensal(ret, taxaMensal));
    }
    MatrixXd out = MatrixXd::Zero(n, 1);
    const RefSerie* irpj = nullptr;
    switch (regime) {
    case SeletorLucroReal: irpj = &lucroReal; break;
    case SeletorLucroPresumido: irpj = &lucroPresumido; break;
    case SeletorRet: irpj = &ret; break;
    default: return out;
    }
    out.bottomRows(n - 1) = pisCofins.bottomRows(n - 1) + irpj->bottomRows(n - 1);
    return out;
}
