// Tax kernels: worked numbers by hand (the tax defaults of a new model), identities, and the lowest-tax choice.
#include "calculo/Tributos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Eigen::MatrixXd;

namespace {

// Tax defaults of a new model.
constexpr double kRetIrpj = 0.0126, kRetCsll = 0.0066, kRetPis = 0.0037, kRetCofins = 0.0171;
constexpr double kCofins = 0.03, kPis = 0.0065, kObrigatorio = 6500000.0;

ParametrosIrpjCsll PadraoIrpjCsll()
{
    ParametrosIrpjCsll p;
    p.aliquotaIr = 0.15;
    p.aliquotaIrAdicional = 0.10;
    p.aliquotaCsll = 0.09;
    p.limiteIrAdicional = 20000.0;
    p.compensacaoPrejuizo = 0.30;
    p.indiceCorrecao = 0.0;
    p.receitaLucroRealObrigatorio = kObrigatorio;
    p.presuncaoIr = 0.08;
    p.presuncaoCsll = 0.12;
    return p;
}

MatrixXd Serie(std::vector<double> v)
{
    MatrixXd m(static_cast<Eigen::Index>(v.size()), 1);
    for (std::size_t i = 0; i < v.size(); ++i) m(static_cast<Eigen::Index>(i), 0) = v[i];
    return m;
}

// Serial days (1900 system): 1 Nov 2023, 1 Jan 2024, 1 Feb 2024.
constexpr double kNov2023 = 45231.0, kJan2024 = 45292.0, kFev2024 = 45323.0;

} // namespace

TEST(Tributos, RetComPadroesSaoQuatroPorCentoNoMesSeguinte)
{
    // RET total = PIS/COFINS at the RET shares (0.37 % + 1.71 %) + IRPJ/CSLL (1.26 % + 0.66 %) = 4.00 %.
    const MatrixXd receita = Serie({100000.0, 250000.0, 0.0, 80000.0, 0.0});
    const MatrixXd pisCofins =
        CalcPisCofins(SeletorRet, kObrigatorio, kCofins, kRetCofins, kPis, kRetPis, receita, 1.0, 1.0);
    const MatrixXd ret = CalcTributosRet(receita, 1.0, 1.0, kRetIrpj, kRetCsll, kRetPis, kRetCofins);
    const MatrixXd zero = MatrixXd::Zero(receita.rows(), 1);
    const MatrixXd total = CalcTributosRegime(0.01, SeletorRet, kObrigatorio, receita, pisCofins, zero, zero, ret);
    ASSERT_EQ(total.rows(), receita.rows());
    EXPECT_EQ(total(0, 0), 0.0);
    for (Eigen::Index i = 1; i < receita.rows(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(total(i, 0), 0.04 * receita(i - 1, 0), 1e-9);
    }
}

TEST(Tributos, PisCofinsAliquotaPorRegimeELimite)
{
    // Under the limit (months with revenue x limit x 12) lowest-tax and RET pay the RET shares; Lucro Presumido and
    // Lucro Real always pay PIS + COFINS; above the limit everybody pays PIS + COFINS.
    const double cheia = kPis + kCofins, ret = kRetPis + kRetCofins;
    struct Caso {
        int seletor;
        double receitaMes;
        double aliquota;
    } casos[] = {
        {SeletorMenorImposto, 1.0e6, ret},     {SeletorRet, 1.0e6, ret},
        {SeletorLucroPresumido, 1.0e6, cheia}, {SeletorLucroReal, 1.0e6, cheia},
        {SeletorMenorImposto, 1.0e8, cheia},   {SeletorRet, 1.0e8, cheia},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "seletor " << c.seletor << " receita " << c.receitaMes);
        const MatrixXd receita = Serie({c.receitaMes, 0.0, c.receitaMes, 0.0});
        const MatrixXd out = CalcPisCofins(c.seletor, kObrigatorio, kCofins, kRetCofins, kPis, kRetPis, receita, 1, 1);
        EXPECT_EQ(out(0, 0), 0.0);
        EXPECT_NEAR(out(1, 0), c.aliquota * c.receitaMes, 1e-6);
        EXPECT_EQ(out(2, 0), 0.0);
        EXPECT_NEAR(out(3, 0), c.aliquota * c.receitaMes, 1e-6);
    }
}

TEST(Tributos, FatorBrutoEFormasErradas)
{
    const MatrixXd receita = Serie({1000.0, 1000.0});
    // gross-up 1.25 = total VGV / VGV net of swaps
    EXPECT_NEAR(CalcTributosRet(receita, 125.0, 100.0, kRetIrpj, kRetCsll, 0, 0)(1, 0), 1000.0 * 0.0192 * 1.25, 1e-9);
    // a zero denominator zeroes the revenue taxes
    EXPECT_EQ(CalcTributosRet(receita, 125.0, 0.0, kRetIrpj, kRetCsll, 0, 0).norm(), 0.0);
    EXPECT_EQ(CalcPisCofins(SeletorRet, kObrigatorio, kCofins, kRetCofins, kPis, kRetPis, receita, 1, 0).norm(), 0.0);
    EXPECT_EQ(CalcIrpjCsllLucroPresumido(kJan2024, PadraoIrpjCsll(), 1, 0, receita, SaidaSoImposto).norm(), 0.0);
    // wrong shapes give the 1 x 1 zero
    const MatrixXd duasColunas = MatrixXd::Ones(3, 2);
    for (const MatrixXd& m : {CalcTributosRet(duasColunas, 1, 1, 0.1, 0.1, 0, 0),
                              CalcPisCofins(1, 1, 0.1, 0.1, 0.1, 0.1, duasColunas, 1, 1),
                              CalcIrpjCsllLucroPresumido(kJan2024, PadraoIrpjCsll(), 1, 1, duasColunas, 2.0),
                              CalcIrpjCsllLucroReal(kJan2024, PadraoIrpjCsll(), receita, Serie({1, 2, 3}), 2.0),
                              CalcTributosRegime(0.01, 1, 0, receita, receita, receita, receita, Serie({1}))}) {
        EXPECT_EQ(m.rows(), 1);
        EXPECT_EQ(m.cols(), 1);
        EXPECT_EQ(m(0, 0), 0.0);
    }
    // an invalid date (before 1900) refuses
    EXPECT_EQ(CalcIrpjCsllLucroPresumido(0.0, PadraoIrpjCsll(), 1, 1, receita, 2.0).rows(), 1);
    EXPECT_EQ(CalcIrpjCsllLucroReal(-5.0, PadraoIrpjCsll(), receita, receita, 2.0).rows(), 1);
}

TEST(Tributos, LucroPresumidoTrimestral)
{
    // Study from February: 100,000 in February (row 0) and 200,000 in March (row 1) are paid in April (row 2):
    // 300,000 x 8 % x 15 % + 300,000 x 12 % x 9 % = 3,600 + 3,240 = 6,840 (IR base 24,000 under 3 x 20,000).
    const MatrixXd receita = Serie({100000.0, 200000.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    const MatrixXd out = CalcIrpjCsllLucroPresumido(kFev2024, PadraoIrpjCsll(), 1.0, 1.0, receita, SaidaSoImposto);
    ASSERT_EQ(out.cols(), 1);
    ASSERT_EQ(out.rows(), receita.rows());
    for (Eigen::Index i = 0; i < out.rows(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(out(i, 0), i == 2 ? 6840.0 : 0.0, 1e-9);
    }
    // the working matrix: tax, IR base, CSLL base
    const MatrixXd w = CalcIrpjCsllLucroPresumido(kFev2024, PadraoIrpjCsll(), 1.0, 1.0, receita, SaidaMatrizTrabalho);
    ASSERT_EQ(w.cols(), 3);
    EXPECT_NEAR(w(2, 1), 24000.0, 1e-9);
    EXPECT_NEAR(w(2, 2), 36000.0, 1e-9);

    // Surcharge: 3,000,000 in a quarter -> IR base 240,000, 180,000 above 3 x 20,000 at 10 %:
    // 36,000 + 360,000 x 9 % + 18,000 = 86,400, paid in April for January to March (study from January).
    const MatrixXd grande = Serie({1000000.0, 1000000.0, 1000000.0, 0.0, 0.0});
    const MatrixXd t = CalcIrpjCsllLucroPresumido(kJan2024, PadraoIrpjCsll(), 1.0, 1.0, grande, SaidaSoImposto);
    EXPECT_EQ(t(0, 0), 0.0); // a January row 0 has nothing behind it
    EXPECT_NEAR(t(3, 0), 86400.0, 1e-6);
    EXPECT_NEAR(t.sum(), 86400.0, 1e-6);
}

TEST(Tributos, LucroRealViradaDoAno)
{
    // From November: 100,000 in November, 50,000 in December, nothing after.
    // November (row 0) has no increment; December's increment is 50,000 -> estimate 50,000 x 24 % + 30,000 x 10 %
    // = 15,000, paid in January together with the adjustment: annual tax on 150,000 = 36,000 (under 12 x 20,000),
    // minus the year's estimates (15,000) -> January pays 15,000 + 21,000 = 36,000.
    const MatrixXd resultado = Serie({100000.0, 50000.0, 0.0, 0.0, 0.0});
    const MatrixXd custo = MatrixXd::Zero(5, 1);
    const MatrixXd w = CalcIrpjCsllLucroReal(kNov2023, PadraoIrpjCsll(), resultado, custo, SaidaMatrizTrabalho);
    ASSERT_EQ(w.cols(), QtdColunasLucroReal);
    EXPECT_NEAR(w(1, LrIncrementoBase), 50000.0, 1e-9);
    EXPECT_NEAR(w(1, LrImpostoMensal), 15000.0, 1e-9);
    EXPECT_NEAR(w(1, LrBaseDezembro), 150000.0, 1e-9);
    EXPECT_NEAR(w(2, LrImpostoAnual), 36000.0, 1e-9);
    EXPECT_NEAR(w(2, LrImpostoDevido), 36000.0, 1e-9);
    EXPECT_NEAR(w.col(LrImpostoDevido).sum(), 36000.0, 1e-9); // with index 0 the year pays exactly its annual tax

    // With a correction index of 10 % a year the adjustment is carried half a year: x 1.1^(1/2).
    ParametrosIrpjCsll p = PadraoIrpjCsll();
    p.indiceCorrecao = 0.10;
    const MatrixXd so = CalcIrpjCsllLucroReal(kNov2023, p, resultado, custo, SaidaSoImposto);
    ASSERT_EQ(so.cols(), 1);
    EXPECT_NEAR(so(2, 0), 15000.0 + 21000.0 * std::sqrt(1.1), 1e-6);
    // the cost series is subtracted from the result
    const MatrixXd mil = MatrixXd::Constant(5, 1, 1000.0);
    const MatrixXd dividido = CalcIrpjCsllLucroReal(kNov2023, PadraoIrpjCsll(), resultado + mil, mil, 2.0);
    EXPECT_NEAR(dividido(2, 0), 36000.0, 1e-9);
}

TEST(Tributos, LucroRealPrejuizoLevadoAJaneiro)
{
    // -100,000 in November and +20,000 in December leave -80,000 for the year; January earns 50,000:
    // the loss enters column 2 in January, the base is capped at (1 - 30 %) x 50,000 = 35,000, whose estimate
    // 35,000 x 24 % + 15,000 x 10 % = 9,900 is paid in February; nothing is due in January.
    const MatrixXd resultado = Serie({-100000.0, 20000.0, 50000.0, 0.0, 0.0});
    const MatrixXd w =
        CalcIrpjCsllLucroReal(kNov2023, PadraoIrpjCsll(), resultado, MatrixXd::Zero(5, 1), SaidaMatrizTrabalho);
    EXPECT_NEAR(w(2, LrPrejuizoTrazido), -80000.0, 1e-9);
    EXPECT_NEAR(w(2, LrSaldoPrejuizo), -80000.0, 1e-9);
    EXPECT_NEAR(w(2, LrBaseTributavel), 35000.0, 1e-9);
    EXPECT_NEAR(w(2, LrImpostoMensal), 9900.0, 1e-9);
    EXPECT_NEAR(w(2, LrCompensacaoMes), 15000.0, 1e-9); // 35,000 x 0.3 / 0.7 of the loss used up
    EXPECT_EQ(w(2, LrImpostoDevido), 0.0);
    EXPECT_NEAR(w(3, LrImpostoDevido), 9900.0, 1e-9);
    EXPECT_EQ(w(0, LrImpostoDevido), 0.0);
}

TEST(Tributos, EscolhaDoMenorImpostoEEmpates)
{
    struct Caso {
        double real, presumido, ret;
        int escolhido;
    } casos[] = {
        {10, 10, 10, SeletorLucroReal},    // all equal: Lucro Real
        {10, 9, 9, SeletorLucroPresumido}, // Presumido ties RET: Presumido
        {10, 10, 9, SeletorRet},
        {9, 10, 9, SeletorLucroReal}, // Real ties RET: Real
        {10, 9, 8, SeletorRet},
        {8, 9, 10, SeletorLucroReal},
        {9, 8, 10, SeletorLucroPresumido},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.real << " " << c.presumido << " " << c.ret);
        EXPECT_EQ(EscolherMenorRegime(c.real, c.presumido, c.ret), c.escolhido);
    }

    // Through the regime kernel: equal present values (rate 0, so the tie is exact) of Lucro Real and Lucro
    // Presumido select Lucro Real; their timings differ so that the choice is visible.
    const MatrixXd receita = Serie({1, 1, 1, 1, 1});
    const MatrixXd b = Serie({0, 1, 1, 1, 0});
    const MatrixXd real = Serie({0, 3, 0, 0, 0});
    MatrixXd presumido = Serie({0, 0, 0, 0, 0});
    presumido(2, 0) = 3.0;
    const MatrixXd ret = Serie({0, 10, 10, 10, 0});
    const MatrixXd total = CalcTributosRegime(0.0, SeletorMenorImposto, 0, receita, b, real, presumido, ret);
    EXPECT_NEAR(total(1, 0), 1.0 + 3.0, 1e-12);
    EXPECT_NEAR(total(2, 0), 1.0, 1e-12);
    // an unknown selector pays nothing
    EXPECT_EQ(CalcTributosRegime(0.01, 7, 0, receita, b, real, presumido, ret).norm(), 0.0);
}

TEST(Tributos, ValorPresenteMensalSemAUltimaLinha)
{
    // 100 + 110 / 1.1 + 121 / 1.21; the last row (1000) does not enter
    EXPECT_NEAR(ValorPresenteMensal(Serie({100, 110, 121, 1000}), 0.10), 300.0, 1e-9);
    EXPECT_NEAR(ValorPresenteMensal(Serie({5, 1, 2, 3}), 0.0), 8.0, 1e-12); // rate 0: the plain sum
}
