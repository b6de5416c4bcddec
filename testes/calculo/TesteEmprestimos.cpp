// Loan and financing tables: identities of every repayment kind (each row's payment and balance, a balance of 0
// after the last repayment), a spreadsheet's PMT, late schedules, fees, the production-financing releases, and
// releases that come after the first repayment (random tables of the three kernels).
#include "calculo/Emprestimos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using Eigen::Index;
using Eigen::MatrixXd;

namespace {

// 100,000 released at once in month a, repaid in k months from t0, 1 % a month in both periods.
ParametrosCredito Emprestimo(int sistema, int a = 0, int m = 1, int t0 = 3, int k = 12)
{
    ParametrosCredito p;
    p.valor = 100000.0;
    p.inicioLiberacao = a;
    p.qtdLiberacoes = m;
    p.fimLiberacao = a + m - 1;
    p.inicioAmortizacao = t0;
    p.qtdAmortizacoes = k;
    p.fimAmortizacao = t0 + k - 1;
    p.sistema = sistema;
    p.parcelas = {0.1, 0.1, 0.1};
    p.taxaCarencia = 0.01;
    p.taxaAmortizacao = 0.01;
    return p;
}

// PMT(1 %, 12, -100000) of a spreadsheet.
constexpr double kPmt = 8884.878867834166;

// Payment = amortisation + fees + interest; balance = previous balance + inflow - amortisation (except where kinds 3
// and 4 restart it at the capitalised amount).
void ConferirIdentidades(const MatrixXd& t, const ParametrosCredito& p)
{
    for (Index i = 0; i < t.rows(); ++i) {
        SCOPED_TRACE(testing::Message() << "linha " << i);
        EXPECT_NEAR(t(i, TabPagamento), t(i, TabAmortizacao) + t(i, TabTarifas) + t(i, TabJuros), 1e-9);
        const bool reinicio =
            (p.sistema == SistemaPriceSemJuros || p.sistema == SistemaMontante) && i == p.inicioAmortizacao - 1;
        if (i > 0 && !reinicio) {
            EXPECT_NEAR(t(i, TabSaldo), t(i - 1, TabSaldo) + t(i, TabAporte) - t(i, TabAmortizacao), 1e-6);
        }
    }
}

// Present value at month 0 of what the borrower receives less what it repays (fees apart), each month discounted
// at the rate its interest runs at (r1 up to t0 - 1, r2 from t0 on): zero for a table that charges interest on
// what it has released and nothing else, whatever the timing of releases and repayments.
double ValorPresenteLiquido(const MatrixXd& t, const ParametrosCredito& p)
{
    double fator = 1.0, vp = 0.0;
    for (Index i = 0; i < t.rows(); ++i) {
        if (i > 0) fator /= 1.0 + (i < p.inicioAmortizacao ? p.taxaCarencia : p.taxaAmortizacao);
        vp += fator * (t(i, TabAporte) - (t(i, TabPagamento) - t(i, TabTarifas)));
    }
    return vp;
}

bool Renivela(int sistema) { return sistema == SistemaPriceComJuros || sistema == SistemaPriceSemJuros; }

// Invariants of a table whose last release comes no later than its last repayment: the Price kinds always close,
// the kinds that repay shares of a fixed base close whenever nothing is released from t0 on; a closed table has
// each row's identities and a zero net present value.
void ConferirInvariantes(const MatrixXd& t, const ParametrosCredito& p)
{
    Index ultimaLiberacao = -1;
    for (Index i = 0; i < t.rows(); ++i)
        if (t(i, TabAporte) != 0.0) ultimaLiberacao = i;
    ASSERT_LE(ultimaLiberacao, p.fimAmortizacao);
    const bool quitada = TabelaCreditoQuitada(t);
    if (Renivela(p.sistema) || ultimaLiberacao < p.inicioAmortizacao) {
        EXPECT_TRUE(quitada);
    }
    if (!quitada) return;
    const double liberado = t.col(TabAporte).sum();
    EXPECT_NEAR(ValorPresenteLiquido(t, p), 0.0, 1e-9 * liberado);
    for (Index i = 0; i < t.rows(); ++i) {
        SCOPED_TRACE(testing::Message() << "linha " << i);
        ASSERT_NEAR(t(i, TabPagamento), t(i, TabAmortizacao) + t(i, TabTarifas) + t(i, TabJuros), 1e-9 * liberado);
        const bool reinicio =
            (p.sistema == SistemaPriceSemJuros || p.sistema == SistemaMontante) && i == p.inicioAmortizacao - 1;
        if (i > 0 && !reinicio) {
            ASSERT_NEAR(t(i, TabSaldo), t(i - 1, TabSaldo) + t(i, TabAporte) - t(i, TabAmortizacao), 1e-9 * liberado);
        }
    }
}

} // namespace

TEST(Emprestimos, CadaSistemaQuitaOSaldo)
{
    // a release spread over 3 months, grace until month 6, 24 repayments
    for (int sistema : {SistemaAmericano, SistemaPriceComJuros, SistemaPriceSemJuros, SistemaMontante}) {
        SCOPED_TRACE(testing::Message() << "sistema " << sistema);
        const ParametrosCredito p = Emprestimo(sistema, 1, 3, 6, 24);
        const MatrixXd t = CalcTabelaEmprestimo(p);
        ASSERT_EQ(t.rows(), p.fimAmortizacao + 1);
        ASSERT_EQ(t.cols(), QtdColunasTabelaCredito);
        EXPECT_NEAR(t.col(TabAporte).sum(), 100000.0, 1e-6);
        EXPECT_NEAR(t(p.fimAmortizacao, TabSaldo), 0.0, 1e-6);
        ConferirIdentidades(t, p);
        // nothing is repaid before t0
        EXPECT_EQ(t.col(TabAmortizacao).head(p.inicioAmortizacao).norm(), 0.0);
    }
}

TEST(Emprestimos, PriceComJurosNaCarenciaPagaOPmt)
{
    const ParametrosCredito p = Emprestimo(SistemaPriceComJuros);
    const MatrixXd t = CalcTabelaEmprestimo(p);
    // interest of the grace paid month by month on the unchanged balance
    EXPECT_NEAR(t(1, TabJuros), 1000.0, 1e-9);
    EXPECT_NEAR(t(2, TabPagamento), 1000.0, 1e-9);
    for (int i = 3; i <= 14; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(t(i, TabPagamento), kPmt, 1e-6);
    }
    EXPECT_NEAR(t(14, TabSaldo), 0.0, 1e-6);
}

TEST(Emprestimos, PriceSemJurosCapitalizaAteT0)
{
    // 100,000 in month 0 grows to 1.01^2 x 100,000 = 102,010 by month t0 - 1 = 2, without interest paid
    const ParametrosCredito p = Emprestimo(SistemaPriceSemJuros);
    const MatrixXd t = CalcTabelaEmprestimo(p);
    EXPECT_EQ(t.block(0, TabJuros, 3, 1).norm(), 0.0);
    EXPECT_NEAR(t(2, TabSaldo), 102010.0, 1e-6);
    for (int i = 3; i <= 14; ++i) EXPECT_NEAR(t(i, TabPagamento), kPmt * 1.0201, 1e-6);
    EXPECT_NEAR(t(14, TabSaldo), 0.0, 1e-6);
}

TEST(Emprestimos, AmericanoEMontantePorParcelas)
{
    // shares 10 %, 10 %, 10 % and 70 % over the other 9 repayments; a single repayment repays everything
    const MatrixXd t = CalcTabelaEmprestimo(Emprestimo(SistemaAmericano));
    EXPECT_NEAR(t(3, TabAmortizacao), 10000.0, 1e-9);
    EXPECT_NEAR(t(5, TabAmortizacao), 10000.0, 1e-9);
    EXPECT_NEAR(t(6, TabAmortizacao), 70000.0 / 9.0, 1e-9);
    EXPECT_NEAR(t(4, TabJuros), 900.0, 1e-9); // 1 % on 90,000 still owed
    const MatrixXd unica = CalcTabelaEmprestimo(Emprestimo(SistemaAmericano, 0, 1, 5, 1));
    EXPECT_NEAR(unica(5, TabAmortizacao), 100000.0, 1e-9);
    EXPECT_NEAR(unica(5, TabSaldo), 0.0, 1e-9);
    const MatrixXd montante = CalcTabelaEmprestimo(Emprestimo(SistemaMontante));
    EXPECT_NEAR(montante(3, TabAmortizacao), 10201.0, 1e-6); // 10 % of 102,010
}

TEST(Emprestimos, CronogramaDepoisDoMes200)
{
    // released in months 250-259, repaid from month 270: nothing is cut at month 200
    const ParametrosCredito p = Emprestimo(SistemaPriceComJuros, 250, 10, 270, 24);
    const MatrixXd t = CalcTabelaEmprestimo(p);
    ASSERT_EQ(t.rows(), 294);
    EXPECT_NEAR(t.col(TabAporte).segment(250, 10).sum(), 100000.0, 1e-6);
    EXPECT_GT(t(260, TabJuros), 0.0);
    EXPECT_NEAR(t.col(TabAmortizacao).sum(), 100000.0, 1e-6);
    EXPECT_NEAR(t(293, TabSaldo), 0.0, 1e-6);
    ConferirIdentidades(t, p);
}

TEST(Emprestimos, ForaDeUsoEValorZero)
{
    ParametrosCredito p = Emprestimo(SistemaAmericano);
    p.emUso = false;
    const MatrixXd t = CalcTabelaEmprestimo(p);
    EXPECT_EQ(t.rows(), 1);
    EXPECT_EQ(t.cols(), 6);
    EXPECT_EQ(t.norm(), 0.0);
    // amount 0 with rates and fees: a table of zeros, fees included
    ParametrosCredito zero = Emprestimo(SistemaPriceComJuros);
    zero.valor = 0.0;
    zero.tarifasValor = {100, 100, 100, 100, 100, 100};
    EXPECT_EQ(CalcTabelaEmprestimo(zero).norm(), 0.0);
    // land financing not in use: zeros over its whole length
    ParametrosCredito terreno = Emprestimo(SistemaAmericano);
    terreno.emUso = false;
    const MatrixXd tt = CalcTabelaAmortizacao(terreno, 40);
    EXPECT_EQ(tt.rows(), 41);
    EXPECT_EQ(tt.norm(), 0.0);
}

TEST(Emprestimos, Tarifas)
{
    // first release in month 1: one-off fees in month 0, release fee in month 1, each once; monthly fee in 1..t0-1
    ParametrosCredito p = Emprestimo(SistemaAmericano, 1, 1, 4, 2);
    p.tarifasPercentual[TarifaTAC] = 0.01; // 1,000 + 50
    p.tarifasValor[TarifaTAC] = 50.0;
    p.tarifasValor[TarifaTAO] = 10.0;
    p.tarifasPercentual[TarifaEVT] = 0.002; // 200 + 300 + 7
    p.tarifasValor[TarifaAJUR] = 300.0;
    p.tarifasValor[TarifaOutras] = 7.0;
    const MatrixXd t = CalcTabelaEmprestimo(p);
    EXPECT_NEAR(t(0, TabTarifas), 507.0, 1e-9);
    EXPECT_NEAR(t(1, TabTarifas), 1050.0 + 10.0, 1e-9);
    EXPECT_NEAR(t(2, TabTarifas), 10.0, 1e-9);
    EXPECT_NEAR(t(3, TabTarifas), 10.0, 1e-9);
    EXPECT_EQ(t(4, TabTarifas), 0.0);
    EXPECT_NEAR(t.col(TabTarifas).sum(), 507.0 + 1050.0 + 30.0, 1e-9);
}

TEST(Emprestimos, LiberacaoDoFinanciamentoDaProducao)
{
    ParametrosFinanciamentoProducao f;
    f.credito = Emprestimo(SistemaAmericano, 0, 0, 8, 2);
    f.inicio = 2;
    f.fimObras = 4;
    MatrixXd w = MatrixXd::Zero(6, 1);
    w(3, 0) = 0.5;
    w(4, 0) = 0.5;
    // along the works, one month ahead: P/2 in month 2 and P/2 in month 3
    f.modoLiberacao = LiberacaoNaExecucao;
    MatrixXd t = CalcTabelaFinanciamento(f, w);
    ASSERT_EQ(t.rows(), 10);
    EXPECT_NEAR(t(2, TabAporte), 50000.0, 1e-9);
    EXPECT_NEAR(t(3, TabAporte), 50000.0, 1e-9);
    EXPECT_NEAR(t.col(TabAporte).sum(), 100000.0, 1e-9);
    EXPECT_NEAR(t(9, TabSaldo), 0.0, 1e-6);
    // at the start of the works: everything in month s
    f.modoLiberacao = LiberacaoNoInicio;
    t = CalcTabelaFinanciamento(f, w);
    EXPECT_NEAR(t(2, TabAporte), 100000.0, 1e-9);
    EXPECT_NEAR(t.col(TabAporte).sum(), 100000.0, 1e-9);
    // a release month at the works' end gets what is left of the shares
    f.modoLiberacao = LiberacaoNaExecucao;
    f.inicio = 5;
    t = CalcTabelaFinanciamento(f, w);
    EXPECT_NEAR(t(5, TabAporte), 100000.0, 1e-9);
    // shares of more than one column, or none, are refused
    EXPECT_EQ(CalcTabelaFinanciamento(f, MatrixXd::Ones(4, 2)).size(), 1);
    EXPECT_EQ(CalcTabelaFinanciamento(f, MatrixXd(0, 1)).size(), 1);
}

TEST(Emprestimos, FinanciamentoDoTerrenoCobreOCustoDoTerreno)
{
    // rows = max(t0 + k, m, land cost rows) + 1; capitalised over all release months
    ParametrosCredito p = Emprestimo(SistemaMontante, 0, 4, 10, 6);
    const MatrixXd t = CalcTabelaAmortizacao(p, 50);
    ASSERT_EQ(t.rows(), 51);
    EXPECT_NEAR(t.col(TabAporte).head(4).sum(), 100000.0, 1e-9);
    const double G =
        std::pow(1.01, 9) * (25000.0 * (1.0 + 1.0 / 1.01 + 1.0 / std::pow(1.01, 2) + 1.0 / std::pow(1.01, 3)));
    EXPECT_NEAR(t(9, TabSaldo), G, 1e-6);
    EXPECT_NEAR(t(15, TabSaldo), 0.0, 1e-6);
    ConferirIdentidades(t, p);
}

TEST(Emprestimos, LiberacoesDepoisDoInicioDaAmortizacao)
{
    // 1,000,000 released in months 1-12, 24 repayments from month 7, 1 % a month. Before, "Price com juros na
    // carência" ended at -21,640.88 having the borrower pay 16,055.87 more than it received (present value), and the
    // capitalising kinds ended at 613,226.44 and 500,000.00.
    for (int sistema : {SistemaAmericano, SistemaPriceComJuros, SistemaPriceSemJuros, SistemaMontante}) {
        SCOPED_TRACE(testing::Message() << "sistema " << sistema);
        ParametrosCredito p = Emprestimo(sistema, 1, 12, 7, 24);
        p.valor = 1000000.0;
        const MatrixXd t = CalcTabelaEmprestimo(p);
        ASSERT_EQ(t.rows(), 31);
        if (sistema == SistemaMontante) {
            // shares of an amount capitalised at t0 - 1 leave what comes later unpaid: validation refuses it
            EXPECT_FALSE(TabelaCreditoQuitada(t));
            continue;
        }
        ConferirInvariantes(t, p);
        EXPECT_NEAR(t(30, TabSaldo), 0.0, 1e-6);
        EXPECT_GE(t.col(TabSaldo).minCoeff(), 0.0);
        if (Renivela(sistema)) {
            // the instalment follows the balance: level from the last release on, and larger after each release
            for (Index i = 13; i <= 30; ++i) EXPECT_NEAR(t(i, TabPagamento), t(12, TabPagamento), 1e-6);
            for (Index i = 8; i <= 12; ++i) EXPECT_GT(t(i, TabPagamento), t(i - 1, TabPagamento));
        }
    }
    // released in the month of the first repayment, as a production financing formalised in the last works month
    // without grace: all 12 instalments are paid, the first one included
    for (int sistema : {SistemaPriceComJuros, SistemaPriceSemJuros}) {
        SCOPED_TRACE(testing::Message() << "liberado em t0, sistema " << sistema);
        ParametrosFinanciamentoProducao f;
        f.credito = Emprestimo(sistema, 0, 0, 6, 12);
        f.credito.valor = 1000000.0;
        f.inicio = 6;
        f.fimObras = 6;
        f.modoLiberacao = LiberacaoNoInicio;
        const MatrixXd t = CalcTabelaFinanciamento(f, MatrixXd::Constant(7, 1, 1.0 / 7.0));
        ConferirInvariantes(t, f.credito);
        EXPECT_NEAR(t(17, TabSaldo), 0.0, 1e-6);
        // the whole amount repaid over the 12 months from t0: PMT(1 %, 12) of the amount one month earlier
        for (Index i = 6; i <= 17; ++i) EXPECT_NEAR(t(i, TabPagamento), kPmt * 10.0 / 1.01, 1e-6);
    }
}

TEST(Emprestimos, TabelasAleatoriasComSobreposicao)
{
    // Random tables of the three kernels, a third of them releasing after the first repayment.
    std::mt19937 gerador(20261214);
    auto inteiro = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
    auto real = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
    int sobrepostas = 0;
    for (int caso = 0; caso < 3000; ++caso) {
        ParametrosCredito p;
        p.valor = real(1e3, 1e7);
        p.sistema = inteiro(SistemaAmericano, SistemaMontante);
        p.inicioLiberacao = inteiro(0, 24);
        p.qtdLiberacoes = inteiro(1, 24);
        p.fimLiberacao = p.inicioLiberacao + p.qtdLiberacoes - 1;
        p.inicioAmortizacao = inteiro(0, 2) == 0 ? inteiro(std::max(1, p.inicioLiberacao), p.fimLiberacao + 1)
                                                 : inteiro(p.fimLiberacao + 1, p.fimLiberacao + 24);
        p.qtdAmortizacoes = inteiro(std::max(1, p.fimLiberacao - p.inicioAmortizacao + 1), 120);
        p.fimAmortizacao = p.inicioAmortizacao + p.qtdAmortizacoes - 1;
        const double s1 = real(0.0, 0.3), s2 = real(0.0, 0.3), s3 = real(0.0, 0.3);
        p.parcelas = {s1, s2, s3};
        p.taxaCarencia = inteiro(0, 4) == 0 ? 0.0 : real(0.0, 0.03);
        p.taxaAmortizacao = inteiro(0, 4) == 0 ? 0.0 : real(0.0, 0.03);
        p.tarifasPercentual[TarifaTAC] = 0.01;
        p.tarifasValor[TarifaTAO] = 50.0;
        if (p.fimLiberacao >= p.inicioAmortizacao) ++sobrepostas;
        SCOPED_TRACE(testing::Message() << "caso " << caso << " sistema " << p.sistema << " liberacoes "
                                        << p.inicioLiberacao << ".." << p.fimLiberacao << " amortizacao "
                                        << p.inicioAmortizacao << ".." << p.fimAmortizacao << " taxas "
                                        << p.taxaCarencia << " " << p.taxaAmortizacao);
        switch (caso % 3) {
        case 0: ConferirInvariantes(CalcTabelaEmprestimo(p), p); break;
        case 1: ConferirInvariantes(CalcTabelaAmortizacao(p, inteiro(0, 80)), p); break;
        default: {
            // Works in months a..E, repaid from E on at the earliest (the end of the works plus the grace); released
            // in one lump at the formalisation month, or along the works one month ahead, the lump falling among the
            // repayments a third of the time.
            ParametrosFinanciamentoProducao f;
            const int E = p.fimLiberacao + 1;
            f.credito = p;
            f.credito.inicioAmortizacao = std::max(p.inicioAmortizacao, E);
            f.credito.fimAmortizacao = f.credito.inicioAmortizacao + p.qtdAmortizacoes - 1;
            f.inicio =
                inteiro(0, 2) == 0 ? inteiro(f.credito.inicioAmortizacao, f.credito.fimAmortizacao) : p.inicioLiberacao;
            f.fimObras = E;
            f.modoLiberacao = inteiro(LiberacaoNaExecucao, LiberacaoNoInicio);
            MatrixXd w = MatrixXd::Zero(E + 1, 1);
            for (Index i = p.inicioLiberacao; i <= E; ++i) w(i, 0) = real(0.0, 1.0);
            w /= w.sum();
            ConferirInvariantes(CalcTabelaFinanciamento(f, w), f.credito);
        }
        }
        if (testing::Test::HasFatalFailure()) return;
    }
    EXPECT_GT(sobrepostas, 500);
}
