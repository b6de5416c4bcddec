// The cash flow of one scenario on synthetic series: the identities of its 27 columns, its NPV against an
// independent NPV of column 26, the taxes inside it, the failure without a tax record, and what a run keeps
// between trial land values.
#include "calculo/CExecucaoFluxoCaixa.h"
#include "calculo/FluxoCaixa.h"
#include "calculo/SeriesDespesas.h"
#include "calculo/SeriesTerreno.h"
#include "calculo/Tributos.h"
#include "testes/calculo/IdentidadesFluxoCaixa.h"

#include <gtest/gtest.h>

#include <cmath>

using Eigen::Index;
using Eigen::MatrixXd;

namespace {

constexpr double kJan2024 = 45292.0;

// Two stages; receipts and works of 40 months, land and expenses of other lengths, so that the longest series
// decides the row count.
class FontesSinteticas : public IFontesFluxoCaixa {
public:
    int chamadasVendasObras = 0;
    int chamadasTerreno = 0;
    int chamadasDespesas = 0;
    double percForo = 0.0; // FORO as a share of the land value (mode 2)

    void SeriesVendasObras(const MatrixXd* permutas, int, int cenario, MatrixXd& recebimentos, MatrixXd& cronograma,
                           double& vgvTotal) override
    {
        ++chamadasVendasObras;
        const double escala = cenario >= 0 ? 1.1 : 1.0;
        recebimentos = MatrixXd::Zero(40, 6);
        cronograma = MatrixXd::Zero(36, 6);
        for (Index i = 0; i < 40; ++i) {
            recebimentos(i, 2) = i >= 6 ? escala * (50000.0 + 1000.0 * i) : 0.0;
            recebimentos(i, 5) = i >= 12 ? 30000.0 : 0.0;
            recebimentos(i, 1) = 0.5; // shares are not money: must not enter
        }
        for (Index i = 4; i < 36; ++i) {
            cronograma(i, 2) = 40000.0;
            cronograma(i, 5) = i >= 10 ? 15000.0 : 0.0;
        }
        vgvTotal = recebimentos.col(2).sum() + recebimentos.col(5).sum();
        (void)permutas;
    }
    MatrixXd SerieTerreno(double valorTerreno, const p_Viabilidade*, int, p_Impostos& impostos) override
    {
        ++chamadasTerreno;
        MatrixXd t = MatrixXd::Zero(20, ColunaTerreno::Quantidade);
        t(0, ColunaTerreno::Pagamento) = valorTerreno;
        t(1, ColunaTerreno::Aquisicao) = 0.03 * valorTerreno;
        for (Index i = 0; i < 20; ++i) t(i, ColunaTerreno::IptuForo) = 500.0;
        t(2, ColunaTerreno::Outorga) = 12000.0;
        impostos.ForoCalculado = percForo * valorTerreno;
        return t;
    }
    MatrixXd SerieDespesas(const MatrixXd*, int, int, const p_Impostos& impostos) override
    {
        ++chamadasDespesas;
        MatrixXd d = MatrixXd::Zero(45, ColunaDespesa::Quantidade);
        for (Index i = 0; i < 45; ++i)
            for (int c = 0; c < ColunaDespesa::Quantidade; ++c) d(i, c) = 100.0 * (c + 1) + i;
        d(44, ColunaDespesa::CondominioEstoque) += impostos.ForoCalculado;
        return d;
    }
};

ContextoFluxoCaixa Contexto(int regime)
{
    ContextoFluxoCaixa c;
    c.tipoEstudo = 1;
    c.qtdEtapas = 2;
    c.dataEstudo = kJan2024 + 0.75; // a fraction of a day is dropped
    p_Impostos imp = p_Impostos::Padrao();
    imp.CofinsParRet = imp.RetCofins;
    imp.PisParRet = imp.RetPis;
    imp.Regime = regime;
    c.impostos = imp;
    return c;
}

// NPV of column 26 as a spreadsheet gives it: first value plus NPV(r; values of rows 1 .. n-2), each row i
// discounted by (1 + r)^i computed on its own.
double VplIndependente(const MatrixXd& fluxo, double r)
{
    double v = fluxo(0, FcFcoComTerreno);
    for (Index i = 1; i <= fluxo.rows() - 2; ++i) v += fluxo(i, FcFcoComTerreno) / std::pow(1.0 + r, double(i));
    return v;
}

} // namespace

TEST(FluxoCaixa, IdentidadesDasColunasEVpl)
{
    for (int regime : {0, 1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "regime " << regime);
        FontesSinteticas fontes;
        CExecucaoFluxoCaixa execucao(fontes, Contexto(regime));
        const std::optional<double> vpl = execucao.Executar(800000.0, nullptr, nullptr, 0, -1, 0.12);
        ASSERT_TRUE(vpl.has_value());
        const MatrixXd& f = execucao.Fluxo();
        ASSERT_EQ(f.cols(), QtdColunasFluxoCaixa);
        ASSERT_EQ(f.rows(), 45 + MesesAposSeries); // the expenses are the longest series
        const double tol = 1e-6;
        ConferirIdentidadesFluxoCaixa(f, tol);
        // the receipts and works of the stages are the value columns 3s + 2 only
        EXPECT_NEAR(f(20, FcReceitaVendas), 50000.0 + 20000.0 + 30000.0, tol);
        EXPECT_NEAR(f(20, FcObras), 55000.0, tol);
        EXPECT_NEAR(f(0, FcPagamentoTerreno), 800000.0, tol);
        EXPECT_NEAR(f(44, FcLegalizacao), 900.0 + 44.0, tol);
        EXPECT_EQ(f(45, FcLegalizacao), 0.0);
        // no tax in month 0, so the first cash-flow term is the EBITDA's
        for (int c : {FcPisCofins, FcLucroReal, FcLucroPresumido, FcRet, FcTotalTributos}) EXPECT_EQ(f(0, c), 0.0);
        EXPECT_NEAR(f(0, FcFcoComTerreno), f(0, FcEbitda), tol);
        // after the last series month only taxes remain
        for (int c = FcReceitaVendas; c <= FcLegalizacao; ++c)
            if (c != FcPisCofins && c != FcReceitaLiquida) {
                EXPECT_EQ(f.col(c).tail(MesesAposSeries).norm(), 0.0) << c;
            }
        // NPV of column 26 against an independent computation
        const double r = std::pow(1.12, 1.0 / 12.0) - 1.0;
        EXPECT_NEAR(execucao.TaxaMensal(), r, 1e-15);
        EXPECT_NEAR(*vpl, VplIndependente(f, r), 1e-6 * std::abs(*vpl) + 1e-6);
    }
}

TEST(FluxoCaixa, TributosDoRegime)
{
    FontesSinteticas fontes;
    // RET with the defaults: 4.00 % of each month's effective revenue, the month after
    CExecucaoFluxoCaixa ret(fontes, Contexto(1));
    ASSERT_TRUE(ret.Executar(100000.0, nullptr, nullptr, 0, -1, 0.1));
    const MatrixXd& f = ret.Fluxo();
    for (Index i = 1; i < f.rows(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NEAR(f(i, FcTotalTributos), 0.04 * f(i - 1, FcReceitaEfetiva), 1e-6);
    }
    // Lucro Real: the land payment leaves the taxable base once. Its column equals the kernel on the EBITDA (which
    // already paid the land) with no further cost.
    CExecucaoFluxoCaixa real(fontes, Contexto(3));
    ASSERT_TRUE(real.Executar(5000000.0, nullptr, nullptr, 0, -1, 0.1));
    const MatrixXd& g = real.Fluxo();
    ParametrosIrpjCsll p;
    const p_Impostos imp = p_Impostos::Padrao();
    p.aliquotaIr = imp.IrLucroReal;
    p.aliquotaIrAdicional = imp.IrAdicional;
    p.aliquotaCsll = imp.CsllLucroReal;
    p.limiteIrAdicional = imp.LimiteAdicionalIr;
    p.compensacaoPrejuizo = imp.PrejuizosCompensar;
    p.indiceCorrecao = imp.IndiceCorrecao;
    const MatrixXd esperado =
        CalcIrpjCsllLucroReal(kJan2024, p, g.col(FcEbitda), MatrixXd::Zero(g.rows(), 1), SaidaSoImposto);
    ASSERT_EQ(esperado.rows(), g.rows());
    for (Index i = 0; i < g.rows(); ++i) ASSERT_NEAR(g(i, FcLucroReal), esperado(i, 0), 1e-6) << i;
    EXPECT_GT(g.col(FcLucroReal).sum(), 0.0);
    EXPECT_NEAR(g.col(FcTotalTributos).sum(), g.col(FcPisCofins).sum() + g.col(FcLucroReal).sum(), 1e-6);
}

TEST(FluxoCaixa, MatrizGuardadaNaoMisturaExecucoes)
{
    // A run writes every cell of the matrix it keeps: one left full of NaN from elsewhere gives the same cash flow
    // as a new one, for every regime, and for a study date the tax kernels refuse (their columns all zero).
    FontesSinteticas fontes;
    SeriesFluxoCaixa series;
    double vgv = 0.0;
    fontes.SeriesVendasObras(nullptr, 0, -1, series.recebimentos, series.cronograma, vgv);
    p_Impostos impostos = p_Impostos::Padrao();
    series.terreno = fontes.SerieTerreno(900000.0, nullptr, -1, impostos);
    series.despesas = fontes.SerieDespesas(nullptr, 0, -1, impostos);
    for (double data : {kJan2024, -3.0})
        for (int regime : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << "data " << data << ", regime " << regime);
            ParametrosFluxoCaixa p;
            p.qtdEtapas = 2;
            p.impostos = *Contexto(regime).impostos;
            p.vgvTotal = vgv;
            p.vgvPermutado = 0.1 * vgv;
            p.dataEstudo = data;
            p.taxaMensal = 0.008;
            MatrixXd nova;
            const double vpl = MontarFluxoCaixa(series, p, nova);
            MatrixXd guardada = MatrixXd::Constant(nova.rows(), nova.cols(), std::nan(""));
            EXPECT_EQ(MontarFluxoCaixa(series, p, guardada), vpl);
            ASSERT_TRUE(guardada.allFinite());
            EXPECT_TRUE(guardada == nova);
            if (data < 0.0) {
                EXPECT_EQ(nova.col(FcLucroReal).norm() + nova.col(FcLucroPresumido).norm(), 0.0);
            }
        }
}

TEST(FluxoCaixa, SemRegistroDeTributosNaoCalcula)
{
    FontesSinteticas fontes;
    ContextoFluxoCaixa c = Contexto(1);
    c.impostos.reset();
    CExecucaoFluxoCaixa execucao(fontes, c);
    EXPECT_FALSE(execucao.Executar(1000.0, nullptr, nullptr, 0, -1, 0.1).has_value());
    EXPECT_EQ(fontes.chamadasVendasObras + fontes.chamadasTerreno + fontes.chamadasDespesas, 0);
}

TEST(FluxoCaixa, ExecucaoGuardaOQueNaoDependeDoTerreno)
{
    FontesSinteticas fontes;
    CExecucaoFluxoCaixa execucao(fontes, Contexto(2));
    for (double terreno : {100000.0, 200000.0, 300000.0})
        ASSERT_TRUE(execucao.Executar(terreno, nullptr, nullptr, 0, -1, 0.1));
    EXPECT_EQ(fontes.chamadasVendasObras, 1);
    EXPECT_EQ(fontes.chamadasTerreno, 3);
    EXPECT_EQ(fontes.chamadasDespesas, 1); // FORO in money: the expenses do not move with the land
    // a kept run gives exactly what a fresh run gives
    FontesSinteticas outras;
    CExecucaoFluxoCaixa nova(outras, Contexto(2));
    ASSERT_TRUE(nova.Executar(300000.0, nullptr, nullptr, 0, -1, 0.1));
    EXPECT_TRUE(nova.Fluxo() == execucao.Fluxo());
    EXPECT_EQ(nova.Vpl(), execucao.Vpl());
    // FORO as a share of the land value moves the expenses
    fontes.percForo = 0.01;
    ASSERT_TRUE(execucao.Executar(400000.0, nullptr, nullptr, 0, -1, 0.1));
    EXPECT_EQ(fontes.chamadasDespesas, 2);
    EXPECT_NEAR(execucao.Fluxo()(44, FcCondominioNaoVendidas), 800.0 + 44.0 + 4000.0, 1e-9);
    // a Monte Carlo scenario or a swap matrix rebuilds the sales side
    ASSERT_TRUE(execucao.Executar(400000.0, nullptr, nullptr, 0, 3, 0.1));
    EXPECT_EQ(fontes.chamadasVendasObras, 2);
    MatrixXd permutas = MatrixXd::Zero(15, 2);
    ASSERT_TRUE(execucao.Executar(400000.0, nullptr, &permutas, 1, 3, 0.1));
    EXPECT_EQ(fontes.chamadasVendasObras, 3);
    ASSERT_TRUE(execucao.Executar(400000.0, nullptr, &permutas, 1, 3, 0.1));
    EXPECT_EQ(fontes.chamadasVendasObras, 3);
    permutas(0, 1) = 5.0; // same matrix object, new content
    ASSERT_TRUE(execucao.Executar(400000.0, nullptr, &permutas, 1, 3, 0.1));
    EXPECT_EQ(fontes.chamadasVendasObras, 4);
}

TEST(FluxoCaixa, VgvPermutadoEFatorBruto)
{
    MatrixXd permutas = MatrixXd::Zero(15, 2);
    permutas(0, 0) = 100.0; // land swap
    permutas(5, 0) = 20.0;  // budget items
    permutas(10, 1) = 3.0;  // inputs
    permutas(4, 0) = 0.5;   // a share, not a VGV
    EXPECT_EQ(VgvPermutado(2, 2, &permutas), 123.0);
    EXPECT_EQ(VgvPermutado(3, 1, &permutas), 120.0);
    EXPECT_EQ(VgvPermutado(1, 2, &permutas), 0.0); // involutive studies have no swaps
    EXPECT_EQ(VgvPermutado(2, 2, nullptr), 0.0);

    // A feasibility study whose swaps hand over a quarter of the VGV grosses its revenue taxes up by 4/3.
    FontesSinteticas fontes;
    ContextoFluxoCaixa c = Contexto(1);
    c.tipoEstudo = 2;
    CExecucaoFluxoCaixa semPermuta(fontes, c), comPermuta(fontes, c);
    ASSERT_TRUE(semPermuta.Executar(0.0, nullptr, nullptr, 1, -1, 0.1));
    MatrixXd p = MatrixXd::Zero(15, 2);
    p(0, 0) = 0.25 * semPermuta.VgvTotal();
    ASSERT_TRUE(comPermuta.Executar(0.0, nullptr, &p, 1, -1, 0.1));
    EXPECT_NEAR(comPermuta.VgvPermutado(), 0.25 * semPermuta.VgvTotal(), 1e-6);
    EXPECT_NEAR(comPermuta.Fluxo().col(FcRet).sum(), semPermuta.Fluxo().col(FcRet).sum() * 4.0 / 3.0, 1e-6);
}

TEST(FluxoCaixa, TitulosDasColunas)
{
    EXPECT_STREQ(kDescritoresColunasFluxo[FcReceitaVendas].fluxo, "Receita de Vendas($)");
    EXPECT_STREQ(kDescritoresColunasFluxo[FcTotalTributos].fluxo, "∑ PIS, COFINS, IRPJ, CSLL e %1");
    EXPECT_STREQ(kDescritoresColunasFluxo[FcFcoComTerreno].fluxo,
                 "FCO - Fluxo de Caixa Operacional Líquido c / Terreno($)");
    // Every column keyed by its own index, cash flow first, then the financing.
    for (int c = 0; c < QtdColunasFluxoFinanciamento; ++c) EXPECT_EQ(kDescritoresColunasFluxo[c].chave, c);
    EXPECT_STREQ(kDescritoresColunasFluxo[int{QtdColunasFluxoCaixa} + FinFcle].fluxo,
                 "FCLE - Fluxo de Caixa Líquido do Empreendimento c / Terreno($)");
}
