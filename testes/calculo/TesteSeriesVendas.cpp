// Sales kernels: weighted VGV totals, the spread of a stage's VGV over its sales months, and the swap kernels.
// Expected numbers are hand calculations stated per case.

#include "AuxiliaresSeries.h"
#include "calculo/SeriesVendas.h"

#include <gtest/gtest.h>

namespace {

Eigen::MatrixXd Produtos()
{
    Eigen::MatrixXd p(2, 6);
    p << 10, 60, 5000, 5500, 6000, 5800, //
        4, 90, 4800, 5200, 5600, 5400;
    return p;
}

Eigen::MatrixXd ColunaVgv(double vgv, double unidades, double area)
{
    Eigen::MatrixXd c(5, 1);
    c << vgv, unidades, area, area > 0 ? vgv / area : 0, unidades > 0 ? vgv / unidades : 0;
    return c;
}

} // namespace

TEST(SeriesVendas, TotaisPonderados)
{
    // Area 10 x 60 + 4 x 90 = 960; units 14. Medium: 600 x 5500 + 360 x 5200 = 5,172,000.
    struct Caso {
        int escolha;
        double vgv;
    };
    const Caso casos[] = {{1, 600 * 5000.0 + 360 * 4800.0}, {2, 5172000.0},
                          {3, 600 * 6000.0 + 360 * 5600.0}, {4, 600 * 5800.0 + 360 * 5400.0},
                          {0, 600 * 5000.0 + 360 * 4800.0}, {9, 600 * 5000.0 + 360 * 4800.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escolha);
        const Eigen::MatrixXd t = CalcTotaisPonderados(c.escolha, Produtos());
        ASSERT_EQ(t.rows(), 5);
        EXPECT_DOUBLE_EQ(t(0, 0), c.vgv);
        EXPECT_DOUBLE_EQ(t(1, 0), 14);
        EXPECT_DOUBLE_EQ(t(2, 0), 960);
        EXPECT_DOUBLE_EQ(t(3, 0), c.vgv / 960);
        EXPECT_DOUBLE_EQ(t(4, 0), c.vgv / 14);
    }
    for (const Eigen::MatrixXd& p : {Eigen::MatrixXd(0, 6), Eigen::MatrixXd(Eigen::MatrixXd::Ones(2, 5))}) {
        const Eigen::MatrixXd t = CalcTotaisPonderados(2, p);
        ASSERT_EQ(t.rows(), 5);
        EXPECT_EQ(t.cwiseAbs().sum(), 0.0);
    }
}

TEST(SeriesVendas, DistribuicaoPorFases)
{
    // Uniform: 6 months from month 2 at 1/6 each.
    Eigen::MatrixXd d = CalcDistribuicaoPorFases(1, 600.0, VendasTeste(2, 6));
    ASSERT_EQ(d.rows(), 8);
    EXPECT_EQ(d(1, 2), 0.0);
    EXPECT_NEAR(d(2, 2), 100.0, 1e-12);
    EXPECT_NEAR(d.col(2).sum(), 600.0, 1e-9);
    EXPECT_NEAR(d(7, 0), 1.0, 1e-12);
    // Periods of 2 (60 %) and 3 (40 %) months from month 4: 0.3, 0.3, then 0.4/3 three times.
    p_VendasEtapa v = VendasTeste(4, 5);
    v.PrazoPeriodo1 = 2;
    v.PercentualPeriodo1 = 0.6;
    v.PrazoPeriodo2 = 3;
    v.PercentualPeriodo2 = 0.4;
    d = CalcDistribuicaoPorFases(2, 1000.0, v);
    ASSERT_EQ(d.rows(), 9);
    EXPECT_NEAR(d(4, 1), 0.3, 1e-15);
    EXPECT_NEAR(d(5, 1), 0.3, 1e-15);
    EXPECT_NEAR(d(6, 2), 400.0 / 3, 1e-9);
    EXPECT_NEAR(d(8, 0), 1.0, 1e-12);
    // Periods shorter than the term: the fourth period's share goes on until the end of the term.
    v = VendasTeste(0, 6);
    v.PrazoPeriodo1 = 1;
    v.PercentualPeriodo1 = 0.5;
    v.PrazoPeriodo4 = 2;
    v.PercentualPeriodo4 = 0.5;
    d = CalcDistribuicaoPorFases(2, 100.0, v);
    EXPECT_NEAR(d(5, 2), 25.0, 1e-12);
    // Refusals.
    EXPECT_EQ(CalcDistribuicaoPorFases(3, 100.0, VendasTeste(0, 6)).size(), 1);
    EXPECT_EQ(CalcDistribuicaoPorFases(1, 100.0, VendasTeste(0, 0)).size(), 1);
}

TEST(SeriesVendas, PermutaTerreno)
{
    // Stage VGV 1,000,000 with 10 units and 800 m²; W = 150,000; stage share 0.3; index p = 1.2.
    const Eigen::MatrixXd vgv = ColunaVgv(1.0e6, 10, 800);
    p_EntradaPermutaTerreno e;
    e.TipoEstudo = 2;
    e.PercPermutaTotal = 0.3;
    e.PercPermutaEtapa = 0.3;
    e.ValorUnidades = 90000;
    e.QtdUnidades = 1;
    e.AreaUnidades = 70;
    e.IndiceViabilidade = 1.2;
    e.ValorTerrenoPermutado = 150000;
    struct Caso {
        int tipo;
        double vgv, unidades, area, valor;
    };
    const Caso casos[] = {
        {0, 0, 0, 0, 0},
        {1, 45000, 0.45, 36, 45000},   // b = 0.3 x 150,000; not x p; money = b
        {2, 54000, 0.54, 43.2, 45000}, // b = 45,000 x 1.2; money = b / p
        {3, 90000, 1, 70, 90000},      // the swapped units' value
        {4, 90000, 1, 70, 75000},      // money = value / p
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        e.TipoPermuta = c.tipo;
        const Eigen::MatrixXd r = CalcPermutaTerreno(e, vgv);
        ASSERT_EQ(r.rows(), 4);
        EXPECT_NEAR(r(0, 0), c.vgv, 1e-9);
        EXPECT_NEAR(r(1, 0), c.unidades, 1e-12);
        EXPECT_NEAR(r(2, 0), c.area, 1e-9);
        EXPECT_NEAR(r(3, 0), c.valor, 1e-9);
    }
    // Study kind 1, or no land swap share: zeros.
    e.TipoPermuta = 1;
    e.TipoEstudo = 1;
    EXPECT_EQ(CalcPermutaTerreno(e, vgv).cwiseAbs().sum(), 0.0);
    e.TipoEstudo = 3;
    e.PercPermutaTotal = 0;
    EXPECT_EQ(CalcPermutaTerreno(e, vgv).cwiseAbs().sum(), 0.0);
    e.PercPermutaTotal = 0.3;
    EXPECT_EQ(CalcPermutaTerreno(e, Eigen::MatrixXd::Ones(4, 1)).cwiseAbs().sum(), 0.0);
}

TEST(SeriesVendas, PermutaCustos)
{
    const Eigen::MatrixXd vgv = ColunaVgv(2.0e6, 20, 1400);
    p_EntradaPermutaCustos e;
    e.TipoEstudo = 2;
    e.PermutaAtiva = 1;
    e.ValorUnidades = 100000;
    e.QtdUnidades = 1;
    e.AreaUnidades = 70;
    e.ValorPermutado = 60000;
    e.IndiceViabilidade = 1.5;
    e.CustoObraEtapa = 1.2e6;
    struct Caso {
        int tipo;
        double vgv, unidades, area, valor;
    };
    const Caso casos[] = {
        {1, 60000, 0.6, 42, 60000}, // h = A
        {2, 90000, 0.9, 63, 60000}, // h = A x p; money = h / p
        {3, 100000, 1, 70, 100000}, // units
        {4, 100000, 1, 70, 100000 / 1.5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        e.TipoPermuta = c.tipo;
        const Eigen::MatrixXd r = CalcPermutaCustos(e, vgv);
        ASSERT_EQ(r.rows(), 5);
        EXPECT_NEAR(r(0, 0), c.vgv, 1e-9);
        EXPECT_NEAR(r(1, 0), c.unidades, 1e-12);
        EXPECT_NEAR(r(2, 0), c.area, 1e-9);
        EXPECT_NEAR(r(3, 0), c.valor, 1e-9);
        EXPECT_NEAR(r(4, 0), c.valor / 1.2e6, 1e-15);
    }
    // Only study kind 2 swaps budget items and inputs; the flag must be set.
    for (int tipoEstudo : {0, 1, 3}) {
        e.TipoEstudo = tipoEstudo;
        EXPECT_EQ(CalcPermutaCustos(e, vgv).cwiseAbs().sum(), 0.0) << tipoEstudo;
    }
    e.TipoEstudo = 2;
    e.PermutaAtiva = 0;
    EXPECT_EQ(CalcPermutaCustos(e, vgv).cwiseAbs().sum(), 0.0);
}
