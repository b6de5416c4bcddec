// Receivable model of one sale and the receivables matrix of a stage.
//
// Expected numbers come from hand calculation (the worked example), from the identity "payments discounted at
// their own rate add up to the principal" evaluated in the test by a plain discount loop (independent of the
// closed forms in the code), and from conservation: without correction and appreciation, and with shares that add
// up to 1, a stage receives exactly what it sold.

#include "calculo/Recebiveis.h"
#include "testes/comum/FixturesVendas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using C = CondicaoRecebimento;

using fixtures::LinhaVendas;
using fixtures::TermosBase;

// Money received in month `mes` (from 1) out of a matrix built from month 1.
double NoMes(const Eigen::MatrixXd& R, int mes) { return mes - 1 < R.rows() ? R.row(mes - 1).sum() : 0.0; }

// Payments of one sale, month by month, through the per-month kernel.
std::vector<double> Pagamentos(p_Recebimentos r, int mesChaves, int s, double V, int ate)
{
    r.UltimoMesObra = mesChaves - 1;
    r.MesVenda = s;
    r.ValorVenda = V;
    std::vector<double> p(static_cast<size_t>(ate + 1), 0.0);
    for (int m = 0; m <= ate; ++m) {
        r.MesAvaliado = m;
        p[static_cast<size_t>(m)] = CalcRecebimentoMes(r);
    }
    return p;
}

// Present value at month `em` of the payments, discounted at rate i.
double ValorPresente(const std::vector<double>& p, double i, int em)
{
    double vp = 0.0;
    for (size_t m = 0; m < p.size(); ++m) vp += p[m] / std::pow(1.0 + i, static_cast<double>(static_cast<int>(m) - em));
    return vp;
}

} // namespace

TEST(Recebiveis, ExemploTrabalhado)
{
    // V = 100,000 sold in month 2, keys in month 10, 20 % "A Vista" over 1 month, 30 % in 12 monthly instalments,
    // 50 % financing in one instalment: 20,000 in month 2, 2,500 in months 3-14, 50,000 in month 10.
    p_Recebimentos r = TermosBase();
    r.PercentualCondicao[C::AVista] = 0.2;
    r.MesesAVista = 1;
    r.PercentualCondicao[C::Mensais] = 0.3;
    r.ParcelasMensais = 12;
    r.PercentualCondicao[C::Financiamento] = 0.5;
    r.ParcelasFinanciamento = 1;

    const Eigen::MatrixXd R = CalcMatrizRecebimentos(LinhaVendas({0.0, 100000.0}), 10, 2, r);
    ASSERT_EQ(R.cols(), 2);
    ASSERT_GE(R.rows(), 14);
    for (int m = 1; m <= R.rows(); ++m) {
        SCOPED_TRACE("mes " + std::to_string(m));
        double esperado = 0.0;
        if (m == 2) esperado = 20000.0;
        if (m >= 3 && m <= 14) esperado += 2500.0;
        if (m == 10) esperado += 50000.0;
        EXPECT_NEAR(NoMes(R, m), esperado, 1e-9);
    }
    EXPECT_NEAR(R.sum(), 100000.0, 1e-9);
}

TEST(Recebiveis, ConservacaoSemCorrecao)
{
    // Sum of receipts = sum of sales, for condition mixes whose shares add up to 1 (tolerance 1e-7 on ~10^6).
    struct Caso {
        const char* nome;
        int mesChaves;
        std::vector<double> vendas; // months 1..n
        void (*ajuste)(p_Recebimentos&);
    };
    const std::vector<double> vendasCurtas{0, 50000, 80000, 120000, 0, 70000};
    std::vector<double> vendasTardias(30, 0.0);
    for (int j = 14; j < 30; ++j) vendasTardias[static_cast<size_t>(j)] = 10000.0 + 100.0 * j;
    const Caso casos[] = {
        {"100% a vista em 0 meses", 8, vendasCurtas, [](p_Recebimentos& r) { r.PercentualCondicao[C::AVista] = 1.0; }},
        {"a vista em 3 meses e mensais", 8, vendasCurtas,
         [](p_Recebimentos& r) {
             r.PercentualCondicao[C::AVista] = 0.1;
             r.MesesAVista = 3;
             r.PercentualCondicao[C::Mensais] = 0.9;
             r.ParcelasMensais = 36;
         }},
        {"a vista em 0 meses abaixo de 100%", 8, vendasCurtas,
         [](p_Recebimentos& r) {
             r.PercentualCondicao[C::AVista] = 0.25;
             r.PercentualCondicao[C::Mensais] = 0.75;
             r.ParcelasMensais = 10;
         }},
        {"30/60/90 e extras longe", 5, vendasCurtas,
         [](p_Recebimentos& r) {
             r.PercentualCondicao[C::Dias30] = 0.1;
             r.PercentualCondicao[C::Dias60] = 0.1;
             r.PercentualCondicao[C::Dias90] = 0.1;
             r.PercentualCondicao[C::Extra1] = 0.2;
             r.MesExtra[0] = 40;
             r.PercentualCondicao[C::Extra2] = 0.2;
             r.MesExtra[1] = 0;
             r.PercentualCondicao[C::Extra3] = 0.3;
             r.MesExtra[2] = 95;
         }},
        {"semestrais e anuais", 12, vendasCurtas,
         [](p_Recebimentos& r) {
             r.PercentualCondicao[C::Semestrais] = 0.4;
             r.ParcelasSemestrais = 7;
             r.PercentualCondicao[C::Anuais] = 0.6;
             r.ParcelasAnuais = 5;
         }},
        {"repasse com deslocamento depois das chaves", 20, vendasCurtas,
         [](p_Recebimentos& r) {
             r.PercentualCondicao[C::AVista] = 0.1;
             r.MesesAVista = 1;
             r.PercentualCondicao[C::Repasse] = 0.9;
             r.ParcelasRepasse = 4;
             r.InicioRepasse = 7;
         }},
        {"vendas depois das chaves com financiamento e repasse", 10, vendasTardias,
         [](p_Recebimentos& r) {
             r.PercentualCondicao[C::AVista] = 0.2;
             r.MesesAVista = 2;
             r.PercentualCondicao[C::Mensais] = 0.1;
             r.ParcelasMensais = 24;
             r.PercentualCondicao[C::Repasse] = 0.3;
             r.ParcelasRepasse = 2;
             r.InicioRepasse = 3;
             r.PercentualCondicao[C::Financiamento] = 0.4;
             r.ParcelasFinanciamento = 120;
         }},
        {"securitizacao total com prazo curto nao corta", 10, vendasCurtas,
         [](p_Recebimentos& r) {
             r.PercentualCondicao[C::Financiamento] = 1.0;
             r.ParcelasFinanciamento = 60;
             r.Securitizacao = 1;
             r.PercentualSecuritizado = 1.0;
             r.InicioSecuritizacao = 0;
             r.PrazoSecuritizacao = 1;
         }},
        {"sistemas escolhidos nao mudam nada sem correcao", 10, vendasCurtas,
         [](p_Recebimentos& r) {
             r.AmortizacaoMensais = 1;
             r.AmortizacaoFinanciamento = 2;
             r.PercentualCondicao[C::Mensais] = 0.5;
             r.ParcelasMensais = 30;
             r.PercentualCondicao[C::Financiamento] = 0.5;
             r.ParcelasFinanciamento = 30;
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        p_Recebimentos r = TermosBase();
        c.ajuste(r);
        double vendido = 0.0;
        for (double v : c.vendas) vendido += v;
        const int n = static_cast<int>(c.vendas.size());
        const Eigen::MatrixXd R = CalcMatrizRecebimentos(LinhaVendas(c.vendas), c.mesChaves, n, r);
        ASSERT_EQ(R.cols(), n);
        EXPECT_NEAR(R.sum(), vendido, 1e-7);
        // Column by column too: every sale is received whole.
        for (int j = 0; j < n; ++j)
            EXPECT_NEAR(R.col(j).sum(), c.vendas[static_cast<size_t>(j)], 1e-7) << "venda do mes " << j + 1;
        // And from month 0 on, as the receipts series builds it.
        const Eigen::MatrixXd R0 = CalcMatrizRecebimentosDesde(LinhaVendas(c.vendas), c.mesChaves, 0, r);
        EXPECT_NEAR(R0.sum(), vendido, 1e-7);
        // The monthly sums without the matrix are its row sums.
        const Eigen::VectorXd mensal = CalcRecebimentosMensais(LinhaVendas(c.vendas), c.mesChaves, 0, r);
        ASSERT_EQ(mensal.size(), R0.rows());
        EXPECT_LE((mensal - R0.rowwise().sum()).cwiseAbs().maxCoeff(), 1e-9);
    }
}

TEST(Recebiveis, ValorPresenteIgualAoPrincipal)
{
    // With correction on, the instalments discounted at their own rate give back the financed principal.
    struct Caso {
        const char* nome;
        int condicao;
        int sistema;
        int s;       // sale month
        int chaves;  // K
        double taxa; // iu = ia
        int parcelas;
    };
    const Caso casos[] = {
        {"financiamento Price, venda antes das chaves", C::Financiamento, 0, 3, 10, 0.01, 12},
        {"financiamento SAC, venda antes das chaves", C::Financiamento, 1, 3, 10, 0.01, 12},
        {"financiamento SAC, venda depois das chaves", C::Financiamento, 1, 14, 10, 0.01, 12},
        {"financiamento Gradiente, venda nas chaves", C::Financiamento, 2, 10, 10, 0.008, 240},
        {"financiamento Price, venda depois das chaves", C::Financiamento, 0, 20, 10, 0.0075, 36},
        {"mensais Price atravessando as chaves", C::Mensais, 0, 2, 10, 0.01, 24},
        {"mensais SAC atravessando as chaves", C::Mensais, 1, 2, 10, 0.01, 24},
        {"mensais SAC terminando antes das chaves", C::Mensais, 1, 2, 30, 0.01, 6},
        {"mensais Price terminando antes das chaves", C::Mensais, 0, 2, 30, 0.01, 6},
        {"mensais SAC depois das chaves", C::Mensais, 1, 20, 10, 0.012, 18},
        {"mensais taxa zero", C::Mensais, 0, 2, 10, 0.0, 24},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        p_Recebimentos r = TermosBase();
        r.PercentualCondicao[c.condicao] = 1.0;
        r.JurosCondicao[c.condicao] = 1;
        r.AmortizacaoMensais = c.sistema;
        r.AmortizacaoFinanciamento = c.sistema;
        r.TaxaMensalAteChaves = c.taxa;
        r.TaxaMensalAposChaves = c.taxa;
        r.ParcelasMensais = c.parcelas;
        r.ParcelasFinanciamento = c.parcelas;
        r.CarenciaJuros = 0;
        const std::vector<double> p = Pagamentos(r, c.chaves, c.s, 1000.0, c.s + c.chaves + c.parcelas + 5);
        // The financing principal grows from the sale to the keys at iu before it is repaid; monthly instalments
        // are valued at the sale. With iu = ia both reduce to "present value at the sale = 1000".
        EXPECT_NEAR(ValorPresente(p, c.taxa, c.s), 1000.0, 1e-8);
    }
}

TEST(Recebiveis, FinanciamentoSacAposAsChavesNaoPassaDoPrincipal)
{
    // 1,000 financed by SAC over 12 months at 1 % a month, sold after the keys. The payments' present value at
    // the contract rate is 1,000.00 (the letter of the rule gave 1,019.47, computed with a discount loop in
    // Python: sum(1000*(1/12+0.01-(j-1)*0.01/12)/1.01**j for j in range(12))).
    p_Recebimentos r = TermosBase();
    r.PercentualCondicao[C::Financiamento] = 1.0;
    r.JurosCondicao[C::Financiamento] = 1;
    r.AmortizacaoFinanciamento = SistemaAmortizacaoRecebimento::SAC;
    r.TaxaMensalAposChaves = 0.01;
    r.ParcelasFinanciamento = 12;
    const std::vector<double> p = Pagamentos(r, 10, 15, 1000.0, 40);
    EXPECT_NEAR(ValorPresente(p, 0.01, 15), 1000.0, 1e-9);
    EXPECT_EQ(p[14], 0.0);
    EXPECT_GT(p[15], 0.0);
    EXPECT_GT(p[26], 0.0);
    EXPECT_EQ(p[27], 0.0);
    // First SAC instalment at the start of the period: (1/12 + 0.01) / 1.01 of the principal.
    EXPECT_NEAR(p[15], 1000.0 * (1.0 / 12 + 0.01) / 1.01, 1e-9);
}

TEST(Recebiveis, MensaisQueTerminamAntesDasChavesNaoSaoPagasAMais)
{
    // 6 monthly instalments from month 3 with the keys in month 30: all six fall before the keys (N1 = 6, not
    // K + 1 - F = 28), so Price pays PMT(1 %, 6) of the principal grown over the down-payment months and nothing
    // after month 8.
    p_Recebimentos r = TermosBase();
    r.PercentualCondicao[C::AVista] = 0.0;
    r.MesesAVista = 1;
    r.PercentualCondicao[C::Mensais] = 1.0;
    r.JurosCondicao[C::Mensais] = 1;
    r.ParcelasMensais = 6;
    r.TaxaMensalAteChaves = 0.01;
    r.TaxaMensalAposChaves = 0.02;
    const std::vector<double> p = Pagamentos(r, 30, 2, 6000.0, 60);
    // F = 3; principal at F = 6000 * 1.01; annuity-due payment = P * i / (1 - 1.01^-6) / 1.01.
    const double pmt = 6000.0 * 1.01 * 0.01 / (1.0 - std::pow(1.01, -6)) / 1.01;
    for (int m = 0; m <= 60; ++m) {
        SCOPED_TRACE(m);
        EXPECT_NEAR(p[static_cast<size_t>(m)], (m >= 3 && m <= 8) ? pmt : 0.0, 1e-9);
    }
}

TEST(Recebiveis, CasosDeBorda)
{
    // Semiannual count 2 pays in s + 6 and s + 12 only.
    {
        p_Recebimentos r = TermosBase();
        r.PercentualCondicao[C::Semestrais] = 1.0;
        r.ParcelasSemestrais = 2;
        const std::vector<double> p = Pagamentos(r, 10, 4, 1000.0, 30);
        for (int m = 0; m <= 30; ++m)
            EXPECT_NEAR(p[static_cast<size_t>(m)], (m == 10 || m == 16) ? 500.0 : 0.0, 1e-12) << m;
    }
    // A Repasse offset of 0 for a sale before the keys starts in the keys month.
    {
        p_Recebimentos r = TermosBase();
        r.PercentualCondicao[C::Repasse] = 1.0;
        r.ParcelasRepasse = 2;
        const std::vector<double> p = Pagamentos(r, 12, 4, 1000.0, 30);
        for (int m = 0; m <= 30; ++m)
            EXPECT_NEAR(p[static_cast<size_t>(m)], (m == 12 || m == 13) ? 500.0 : 0.0, 1e-12) << m;
    }
    // Appreciation of 1 % a month multiplies every term of a sale in month 12 by 1.01^12.
    {
        p_Recebimentos r = TermosBase();
        r.PercentualCondicao[C::AVista] = 0.5;
        r.MesesAVista = 2;
        r.PercentualCondicao[C::Dias60] = 0.5;
        r.UsarValorizacao = 1;
        r.TaxaValorizacaoMensal = 0.01;
        const std::vector<double> p = Pagamentos(r, 5, 12, 1000.0, 20);
        const double f = std::pow(1.01, 12);
        EXPECT_NEAR(p[12], 250.0 * f, 1e-9);
        EXPECT_NEAR(p[13], 250.0 * f, 1e-9);
        EXPECT_NEAR(p[14], 500.0 * f, 1e-9);
    }
    // A down payment over 0 months below 100 % is paid whole in the sale month; the instalments start there too.
    {
        p_Recebimentos r = TermosBase();
        r.PercentualCondicao[C::AVista] = 0.4;
        r.MesesAVista = 0;
        r.PercentualCondicao[C::Mensais] = 0.6;
        r.ParcelasMensais = 3;
        const std::vector<double> p = Pagamentos(r, 20, 5, 1000.0, 10);
        EXPECT_NEAR(p[5], 400.0 + 200.0, 1e-12);
        EXPECT_NEAR(p[6], 200.0, 1e-12);
        EXPECT_NEAR(p[7], 200.0, 1e-12);
        EXPECT_NEAR(p[8], 0.0, 1e-12);
    }
    // Grace: a sale in month 3 with a grace period of 3 months is not corrected (s > g fails).
    {
        p_Recebimentos r = TermosBase();
        r.PercentualCondicao[C::Dias90] = 1.0;
        r.JurosCondicao[C::Dias90] = 1;
        r.TaxaMensalAteChaves = 0.05;
        r.CarenciaJuros = 3;
        EXPECT_NEAR(Pagamentos(r, 20, 3, 1000.0, 10)[6], 1000.0, 1e-12);
        EXPECT_NEAR(Pagamentos(r, 20, 4, 1000.0, 10)[7], 1000.0 * std::pow(1.05, 3), 1e-9);
    }
    // A sale of 0 contributes nothing; its column is zero.
    {
        p_Recebimentos r = TermosBase();
        r.PercentualCondicao[C::AVista] = 1.0;
        const Eigen::MatrixXd R = CalcMatrizRecebimentos(LinhaVendas({0.0, 10.0, 0.0}), 4, 3, r);
        EXPECT_EQ(R.col(0).sum(), 0.0);
        EXPECT_EQ(R.col(2).sum(), 0.0);
        EXPECT_EQ(R(1, 1), 10.0);
    }
}

TEST(Recebiveis, HorizonteAlcancaOUltimoPagamento)
{
    // Extras, financing and Repasse far after the last sale: the matrix has a row for the last payment.
    p_Recebimentos r = TermosBase();
    r.PercentualCondicao[C::Extra1] = 0.5;
    r.MesExtra[0] = 100;
    r.PercentualCondicao[C::Repasse] = 0.5;
    r.ParcelasRepasse = 3;
    r.InicioRepasse = 50;
    const Eigen::MatrixXd R = CalcMatrizRecebimentos(LinhaVendas({100.0, 0.0, 200.0}), 10, 3, r);
    // Last sale in month 3: extra in month 103; Repasse in K + o .. K + o + 2 = 60..62.
    ASSERT_EQ(R.rows(), 103);
    EXPECT_NEAR(NoMes(R, 103), 100.0, 1e-12);
    EXPECT_NEAR(NoMes(R, 101), 50.0, 1e-12);
    EXPECT_NEAR(NoMes(R, 62), 50.0, 1e-12);
    EXPECT_NEAR(R.sum(), 300.0, 1e-12);
}

TEST(Recebiveis, FormasErradasDaoZero1x1)
{
    p_Recebimentos r = TermosBase();
    r.PercentualCondicao[C::AVista] = 1.0;
    const Eigen::MatrixXd duasLinhas = Eigen::MatrixXd::Ones(2, 3);
    const Eigen::MatrixXd vazia(1, 0);
    for (const Eigen::MatrixXd& R :
         {CalcMatrizRecebimentos(duasLinhas, 5, 3, r), CalcMatrizRecebimentos(vazia, 5, 0, r),
          CalcMatrizRecebimentos(LinhaVendas({1.0, 2.0}), 5, 3, r)}) {
        ASSERT_EQ(R.rows(), 1);
        ASSERT_EQ(R.cols(), 1);
        EXPECT_EQ(R(0, 0), 0.0);
    }
    EXPECT_EQ(CalcParcelaCondicao(99, r), 0.0);
}

TEST(Recebiveis, ContagensAbsurdasNaoEstouram)
{
    // Counts and offsets a damaged file could hold: no overflow, no crash, a bounded horizon, finite money.
    const int grande = std::numeric_limits<int>::max();
    p_Recebimentos r = TermosBase();
    r.PercentualCondicao[C::Financiamento] = 0.5;
    r.ParcelasFinanciamento = grande;
    r.PercentualCondicao[C::Extra1] = 0.25;
    r.MesExtra[0] = grande;
    r.PercentualCondicao[C::Semestrais] = 0.25;
    r.ParcelasSemestrais = grande;
    r.InicioRepasse = std::numeric_limits<int>::min();
    const Eigen::VectorXd mensal = CalcRecebimentosMensais(LinhaVendas({100.0, 100.0}), grande, 0, r);
    EXPECT_TRUE(mensal.allFinite());
    EXPECT_LE(mensal.size(), 200000);
    r.MesVenda = grande;
    r.MesAvaliado = grande;
    r.ValorVenda = 1.0;
    r.UltimoMesObra = grande;
    EXPECT_TRUE(std::isfinite(CalcRecebimentoMes(r)));
}

TEST(Recebiveis, SomasMensaisIguaisAsDoMesAMes)
{
    // The stage's monthly sums are worked out a term at a time for all the sales at once (stretch by stretch where
    // corrected); the matrix still adds every payment month by month through the per-month kernel. Both must give the
    // same money in every month (to 1e-12 of the largest month, the rounding of long running sums) and exact zeros
    // where no payment falls. Many sales of uneven value, keys in the middle of the sales, and every kind of stretch:
    // level, SAC lines, growth at the rate before and after the keys, grace in the middle of a window, periodic
    // payments with and without correction.
    struct Caso {
        const char* nome;
        int mesChaves;
        void (*ajuste)(p_Recebimentos&);
    };
    const Caso casos[] = {
        {"sem correcao", 40,
         [](p_Recebimentos& r) {
             r.PercentualCondicao[C::AVista] = 0.1;
             r.MesesAVista = 4;
             r.PercentualCondicao[C::Mensais] = 0.3;
             r.ParcelasMensais = 50;
             r.PercentualCondicao[C::Semestrais] = 0.1;
             r.ParcelasSemestrais = 5;
             r.PercentualCondicao[C::Anuais] = 0.1;
             r.ParcelasAnuais = 3;
             r.PercentualCondicao[C::Repasse] = 0.1;
             r.ParcelasRepasse = 6;
             r.InicioRepasse = 2;
             r.PercentualCondicao[C::Financiamento] = 0.2;
             r.ParcelasFinanciamento = 90;
             r.PercentualCondicao[C::Extra2] = 0.1;
             r.MesExtra[1] = 7;
         }},
        {"sem correcao, janelas longas e repasse antes do primeiro mes", 40,
         [](p_Recebimentos& r) {
             r.UsarValorizacao = 1;
             r.TaxaValorizacaoMensal = 0.003;
             r.PercentualCondicao[C::AVista] = 0.1;
             r.MesesAVista = 12;
             r.PercentualCondicao[C::Dias30] = 0.05;
             r.PercentualCondicao[C::Anuais] = 0.15;
             r.ParcelasAnuais = 20;
             r.PercentualCondicao[C::Repasse] = 0.3;
             r.ParcelasRepasse = 70;
             r.InicioRepasse = -55;
             r.PercentualCondicao[C::Financiamento] = 0.4;
             r.ParcelasFinanciamento = 1;
         }},
        {"sem correcao, termos curtos e chaves antes das vendas", -5,
         [](p_Recebimentos& r) {
             r.PercentualCondicao[C::AVista] = 0.2;
             r.MesesAVista = 3;
             r.PercentualCondicao[C::Mensais] = 0.3;
             r.ParcelasMensais = 9;
             r.PercentualCondicao[C::Repasse] = 0.2;
             r.ParcelasRepasse = 8;
             r.InicioRepasse = 4;
             r.PercentualCondicao[C::Financiamento] = 0.3;
             r.ParcelasFinanciamento = 200;
         }},
        {"corrigidos, Price, valorizacao e carencia no meio", 40,
         [](p_Recebimentos& r) {
             for (int c = 0; c < C::Quantidade; ++c) r.JurosCondicao[c] = 1;
             r.TaxaMensalAteChaves = 0.004;
             r.TaxaMensalAposChaves = 0.009;
             r.CarenciaJuros = 12;
             r.UsarValorizacao = 1;
             r.TaxaValorizacaoMensal = 0.002;
             r.PercentualCondicao[C::AVista] = 0.1;
             r.MesesAVista = 20;
             r.PercentualCondicao[C::Mensais] = 0.3;
             r.ParcelasMensais = 50;
             r.PercentualCondicao[C::Semestrais] = 0.1;
             r.ParcelasSemestrais = 5;
             r.PercentualCondicao[C::Anuais] = 0.1;
             r.ParcelasAnuais = 3;
             r.PercentualCondicao[C::Repasse] = 0.1;
             r.ParcelasRepasse = 30;
             r.InicioRepasse = 2;
             r.PercentualCondicao[C::Financiamento] = 0.2;
             r.ParcelasFinanciamento = 90;
             r.PercentualCondicao[C::Dias60] = 0.1;
         }},
        {"corrigidos, SAC e Gradiente", 40,
         [](p_Recebimentos& r) {
             for (int c = 0; c < C::Quantidade; ++c) r.JurosCondicao[c] = 1;
             r.TaxaMensalAteChaves = 0.006;
             r.TaxaMensalAposChaves = 0.011;
             r.CarenciaJuros = 3;
             r.AmortizacaoMensais = 1;
             r.AmortizacaoFinanciamento = 2;
             r.PercentualCondicao[C::Mensais] = 0.5;
             r.ParcelasMensais = 70;
             r.MesesAVista = 2;
             r.PercentualCondicao[C::AVista] = 0.1;
             r.PercentualCondicao[C::Financiamento] = 0.4;
             r.ParcelasFinanciamento = 120;
         }},
        {"taxas iguais e nulas", 25,
         [](p_Recebimentos& r) {
             for (int c = 0; c < C::Quantidade; ++c) r.JurosCondicao[c] = 1;
             r.AmortizacaoMensais = 1;
             r.PercentualCondicao[C::AVista] = 0.2;
             r.MesesAVista = 10;
             r.PercentualCondicao[C::Mensais] = 0.4;
             r.ParcelasMensais = 30;
             r.PercentualCondicao[C::Repasse] = 0.4;
             r.ParcelasRepasse = 12;
         }},
    };
    const std::vector<double> vendas = fixtures::VendasIrregulares(80);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        p_Recebimentos r = TermosBase();
        c.ajuste(r);
        const Eigen::MatrixXd R = CalcMatrizRecebimentosDesde(LinhaVendas(vendas), c.mesChaves, 0, r);
        const Eigen::VectorXd porMes = R.rowwise().sum();
        const Eigen::VectorXd mensal = CalcRecebimentosMensais(LinhaVendas(vendas), c.mesChaves, 0, r);
        ASSERT_EQ(mensal.size(), porMes.size());
        const double escala = porMes.cwiseAbs().maxCoeff();
        ASSERT_GT(escala, 0.0);
        for (Eigen::Index i = 0; i < mensal.size(); ++i) {
            if (porMes(i) == 0.0 && R.row(i).cwiseAbs().maxCoeff() == 0.0)
                EXPECT_EQ(mensal(i), 0.0) << "mes " << i;
            else
                EXPECT_NEAR(mensal(i), porMes(i), 1e-12 * escala) << "mes " << i;
        }
    }
}
