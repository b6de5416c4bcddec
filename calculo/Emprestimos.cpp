#include "calculo/Emprestimos.h"

#include "calculo/FuncoesFinanceiras.h"

#include <algorithm>
#include <cmath>

using Eigen::Index;
using Eigen::MatrixXd;

double TarifaLiberacao(const ParametrosCredito& p)
{
    return p.tarifasPercentual[TarifaTAC] * p.valor + p.tarifasValor[TarifaTAC];
}

double TarifaMensal(const ParametrosCredito& p)
{
    return p.tarifasPercentual[TarifaTAO] * p.valor + p.tarifasValor[TarifaTAO];
}

double TarifasUnicas(const ParametrosCredito& p)
{
    double soma = 0.0;
    for (int t : {TarifaEVT, TarifaAJUR, TarifaAOPER, TarifaOutras})
        soma += p.tarifasPercentual[t] * p.valor + p.tarifasValor[t];
    return soma;
}

namespace {

// When the fees fall: the release fee in one month, the one-off fees two months before it (or in month 0), the
// monthly fee from the release to the month before fimMensal.
struct JanelaTarifas {
    int liberacao = 0;
    int fimMensal = 0;
};

// Repayment of month i (t0 <= i <= n) for the kinds that repay shares of a base.
double AmortizacaoPorParcelas(const ParametrosCredito& p, Index i, double base)
{
    const int k = p.qtdAmortizacoes;
    const Index j = i - p.inicioAmortizacao;
    const double s1 = p.parcelas[0], s2 = p.parcelas[1], s3 = p.parcelas[2];
    switch (j) {
    case 0: return k == 1 ? base : s1 * base;
    case 1: return k == 2 ? (1.0 - s1) * base : s2 * base;
    case 2: return k == 3 ? (1.0 - s1 - s2) * base : s3 * base;
    default: return (1.0 - s1 - s2 - s3) * base / static_cast<double>(k - 3);
    }
}

// Steps shared by the three tables. Column TabAporte holds the inflows; the other columns are filled here.
// Whether a release falls in a repayment month (t0..n).
bool LiberaDuranteAmortizacao(const ParametrosCredito& p, const MatrixXd& t)
{
    const Index inicio = std::max<Index>(p.inicioAmortizacao, 0);
    const Index fim = std::min<Index>(p.fimAmortizacao, t.rows() - 1);
    return inicio <= fim && (t.col(TabAporte).segment(inicio, fim - inicio + 1).array() != 0.0).any();
}

void PreencherTabela(const ParametrosCredito& p, MatrixXd& t, Index ultimoCapitalizacao, JanelaTarifas janela)
{
    const Index linhas = t.rows();
    const int t0 = p.inicioAmortizacao;
    const int k = p.qtdAmortizacoes;
    const int n = p.fimAmortizacao;
    const double r1 = p.taxaCarencia;
    const double r2 = p.taxaAmortizacao;
    const int sistema = p.sistema;
    const bool capitaliza = sistema == SistemaPriceSemJuros || sistema == SistemaMontante;

    // A release from the first repayment month on (up to the last) joins the outstanding balance, and the level
    // instalments are levelled again over the months that remain: without it the Price kinds would repay the whole
    // amount from t0 whatever had been released by then, and the capitalised amount would count those releases twice.
    const Index primeiroNivelamento = std::max<Index>(t0, 0);
    const bool renivela =
        (sistema == SistemaPriceComJuros || sistema == SistemaPriceSemJuros) && k > 0 && LiberaDuranteAmortizacao(p, t);
    if (renivela) ultimoCapitalizacao = std::min<Index>(ultimoCapitalizacao, Index{t0} - 1);

    double G = 0.0;
    double prestacaoNivelada = 0.0;
    if (capitaliza) {
        const int ultimo = static_cast<int>(std::clamp<Index>(ultimoCapitalizacao, -1, linhas - 1));
        // month t0 - 1 taken in double and Index below: a stored t0 may be the smallest int
        G = std::pow(1.0 + r1, t0 - 1.0) * (t(0, TabAporte) + CalcVPL(t, r1, 1, ultimo, TabAporte, false));
        if (sistema == SistemaPriceSemJuros) prestacaoNivelada = CalcPMT(r2, k, G, 0);
    }
    double prestacaoPrice = sistema == SistemaPriceComJuros ? CalcPMT(r2, k, p.valor, 0) : 0.0;

    const bool cobraTarifas = p.valor > 0.0;
    const double tarifaLiberacao = TarifaLiberacao(p);
    const double tarifaMensal = TarifaMensal(p);
    const double tarifasUnicas = TarifasUnicas(p);
    const int mesTarifasUnicas = janela.liberacao >= 2 ? janela.liberacao - 2 : 0;

    double aporteAcumulado = 0.0;      // CI: inflows of the months before i
    double amortizacaoAcumulada = 0.0; // CA: repayments of the months before i
    for (Index i = 0; i < linhas; ++i) {
        const double aporte = t(i, TabAporte);
        const bool carencia = i < t0;
        double juros = 0.0;
        if (i > 0) {
            switch (sistema) {
            case SistemaAmericano: juros = (aporteAcumulado - amortizacaoAcumulada) * (carencia ? r1 : r2); break;
            case SistemaPriceComJuros: juros = t(i - 1, TabSaldo) * (carencia ? r1 : r2); break;
            case SistemaPriceSemJuros: juros = carencia ? 0.0 : t(i - 1, TabSaldo) * r2; break;
            case SistemaMontante: juros = carencia ? 0.0 : (G - amortizacaoAcumulada) * r2; break;
            default: break;
            }
        }
        double amortizacao = 0.0;
        if (renivela && i >= primeiroNivelamento && i <= n && (i == primeiroNivelamento || aporte != 0.0)) {
            // the balance before this month plus this month's release, one month early, repaid from this month to n
            const double saldoAnterior = i > 0 ? t(i - 1, TabSaldo) : 0.0;
            const double prestacao =
                CalcPMT(r2, static_cast<int>(Index{n} - i + 1), saldoAnterior + aporte / (1.0 + r2), 0);
            (sistema == SistemaPriceComJuros ? prestacaoPrice : prestacaoNivelada) = prestacao;
        }
        if (i >= t0 && i <= n && k > 0) {
            switch (sistema) {
            case SistemaAmericano: amortizacao = AmortizacaoPorParcelas(p, i, p.valor); break;
            case SistemaMontante: amortizacao = AmortizacaoPorParcelas(p, i, G); break;
            case SistemaPriceComJuros: amortizacao = prestacaoPrice - juros; break;
            case SistemaPriceSemJuros: amortizacao = prestacaoNivelada - juros; break;
            default: break;
            }
        }
        double saldo;
        if (i == 0)
            saldo = aporte - amortizacao;
        else if (capitaliza && i + 1 == t0)
            saldo = G;
        else
            saldo = t(i - 1, TabSaldo) + aporte - amortizacao;

        double tarifas = 0.0;
        if (cobraTarifas) {
            if (i == janela.liberacao) tarifas += tarifaLiberacao;
            if (i == mesTarifasUnicas) tarifas += tarifasUnicas;
            if (i >= janela.liberacao && i < janela.fimMensal) tarifas += tarifaMensal;
        }
        t(i, TabSaldo) = saldo;
        t(i, TabTarifas) = tarifas;
        t(i, TabAmortizacao) = amortizacao;
        t(i, TabJuros) = juros;
        t(i, TabPagamento) = amortizacao + tarifas + juros;
        aporteAcumulado += aporte;
        amortizacaoAcumulada += amortizacao;
    }
}

// Equal releases P / m in months a..b.
void LiberarEmParcelasIguais(const ParametrosCredito& p, MatrixXd& t)
{
    if (p.qtdLiberacoes <= 0) return;
    const double parcela = p.valor / static_cast<double>(p.qtdLiberacoes);
    const Index inicio = std::max(0, p.inicioLiberacao);
    const Index fim = std::min<Index>(p.fimLiberacao, t.rows() - 1);
    for (Index i = inicio; i <= fim; ++i) t(i, TabAporte) = parcela;
}

} // namespace

MatrixXd CalcTabelaEmprestimo(const ParametrosCredito& p)
{
    if (!p.emUso) return MatrixXd::Zero(1, QtdColunasTabelaCredito);
    // Every release and every repayment is kept, however late: the table reaches the last of both.
    const Index linhas = std::max<Index>({p.fimAmortizacao, p.fimLiberacao, 0}) + 1;
    if (linhas > MaxMesesTabelaCredito) return MatrixXd::Zero(1, QtdColunasTabelaCredito);
    MatrixXd t = MatrixXd::Zero(linhas, QtdColunasTabelaCredito);
    LiberarEmParcelasIguais(p, t);
    PreencherTabela(p, t, Index{p.fimAmortizacao} - 1, {p.inicioLiberacao, p.inicioAmortizacao});
    return t;
}

MatrixXd CalcTabelaFinanciamento(const ParametrosFinanciamentoProducao& f,
                                 const Eigen::Ref<const Eigen::MatrixXd>& parcelasObra)
{
    if (parcelasObra.cols() != 1 || parcelasObra.rows() < 1) return MatrixXd::Zero(1, 1);
    const ParametrosCredito& p = f.credito;
    const Index n = p.fimAmortizacao;
    const Index linhas = std::max<Index>(n, 0) + 1;
    if (linhas > MaxMesesTabelaCredito) return MatrixXd::Zero(1, 1);
    MatrixXd t = MatrixXd::Zero(linhas, QtdColunasTabelaCredito);
    const Index u = parcelasObra.rows();
    auto w = [&](Index j) { return j >= 0 && j < u ? parcelasObra(j, 0) : 0.0; };
    const Index s = f.inicio;
    if (s >= 0 && s < linhas) {
        if (f.modoLiberacao == LiberacaoNoInicio) {
            t(s, TabAporte) = p.valor;
        } else if (f.modoLiberacao == LiberacaoNaExecucao) {
            // each month's works are funded one month ahead; the last month of the table, and every month from u - 1
            // on, has nothing more ahead of it
            auto semAdiante = [&](Index i) { return i == n || i >= u - 1; };
            double acumulado = 0.0;
            for (Index j = 0; j <= s; ++j) acumulado += w(j);
            if (!semAdiante(s)) acumulado += w(s + 1);
            t(s, TabAporte) = p.valor * acumulado;
            for (Index i = s + 1; i < linhas; ++i)
                if (!semAdiante(i)) t(i, TabAporte) = p.valor * w(i + 1);
        }
    }
    PreencherTabela(p, t, n - 1, {f.inicio, f.fimObras});
    return t;
}

MatrixXd CalcTabelaAmortizacao(const ParametrosCredito& p, Index linhasCustoTerreno)
{
    // A credit not taken keeps its months as stored, unread: they must not lengthen the run.
    const Index linhas = p.emUso ? std::max<Index>({static_cast<Index>(p.inicioAmortizacao) + p.qtdAmortizacoes,
                                                    static_cast<Index>(p.qtdLiberacoes), linhasCustoTerreno,
                                                    static_cast<Index>(p.fimLiberacao), 0}) +
                                       1
                                 : std::max<Index>(linhasCustoTerreno, 0) + 1;
    if (linhas > MaxMesesTabelaCredito) return MatrixXd::Zero(1, QtdColunasTabelaCredito);
    MatrixXd t = MatrixXd::Zero(linhas, QtdColunasTabelaCredito);
    if (!p.emUso) return t;
    LiberarEmParcelasIguais(p, t);
    PreencherTabela(p, t, p.fimLiberacao, {p.inicioLiberacao, p.inicioAmortizacao});
    return t;
}

bool TabelaCreditoQuitada(const Eigen::Ref<const MatrixXd>& t)
{
    if (t.cols() < QtdColunasTabelaCredito || t.rows() == 0) return true;
    const double tolerancia = 1e-7 * std::max(1.0, t.col(TabAporte).cwiseAbs().sum());
    return t.col(TabSaldo).allFinite() && t.col(TabSaldo).minCoeff() >= -tolerancia &&
           std::abs(t(t.rows() - 1, TabSaldo)) <= tolerancia;
}
