#include "calculo/ResultadoCalculo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ValoresPresentes, RowZeroAsItIsTheRestDiscounted)
{
    Eigen::MatrixXd fluxo(3, 2);
    fluxo << -100, 5, 60, 0, 60, 10;
    Eigen::MatrixXd fin = Eigen::MatrixXd::Constant(3, 1, 1.0);
    const Eigen::VectorXd vp = ValoresPresentes(fluxo, &fin, 0.1);
    ASSERT_EQ(vp.size(), 3);
    // By hand: -100 + 60/1.1 + 60/1.21; 5 + 10/1.21; 1 + 1/1.1 + 1/1.21.
    EXPECT_NEAR(vp[0], -100 + 60 / 1.1 + 60 / 1.21, 1e-12);
    EXPECT_NEAR(vp[1], 5 + 10 / 1.21, 1e-12);
    EXPECT_NEAR(vp[2], 1 + 1 / 1.1 + 1 / 1.21, 1e-12);
    // One row: each present value is the column's single element.
    const Eigen::VectorXd um = ValoresPresentes(fluxo.topRows(1), nullptr, 0.1);
    EXPECT_EQ(um, Eigen::Vector2d(-100, 5));
}

// The net result's IRR goes to the study kind's record, NaN with its reason when there is none; the financing
// columns are discounted only for a feasibility study whose financing follows the cash flow.
TEST(CompletarResultados, IrrOfColumn26AndPresentValuesByStudyKind)
{
    struct Caso {
        const char* nome;
        bool viabilidade;
        Eigen::Index linhasFinanciamento;
        std::vector<double> liquido; // column 26
        StatusTIR status;
        Eigen::Index qtdVpl;
    };
    const Caso casos[] = {
        {"involutive, sign change", false, 4, {-100, 30, 40, 50}, StatusTIR::Convergiu, 27},
        {"feasibility with financing", true, 4, {-100, 30, 40, 50}, StatusTIR::Convergiu, 34},
        {"feasibility, financing of another length", true, 3, {-100, 30, 40, 50}, StatusTIR::Convergiu, 27},
        {"no sign change", false, 0, {100, 30, 40, 50}, StatusTIR::SemTrocaDeSinal, 27},
        {"no months", true, 0, {}, StatusTIR::SemFluxos, 34},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ResultadoCalculo calculo;
        ResultadosModelo& r = calculo.resultados;
        const auto meses = static_cast<Eigen::Index>(c.liquido.size());
        r.FluxoCaixa = Eigen::MatrixXd::Zero(meses, 27);
        for (Eigen::Index i = 0; i < meses; ++i) r.FluxoCaixa(i, 26) = c.liquido[static_cast<size_t>(i)];
        r.Financiamento = Eigen::MatrixXd::Ones(c.linhasFinanciamento, 7);
        r.Involutivo.TaxaMensal = c.viabilidade ? 0.5 : 0.01;
        r.Viabilidade.TaxaMensal = c.viabilidade ? 0.01 : 0.5;
        CompletarResultados(calculo, c.viabilidade);

        EXPECT_EQ(calculo.statusTir, c.status);
        ASSERT_EQ(r.VPL.size(), c.qtdVpl);
        const double tir = c.viabilidade ? r.Viabilidade.TIR : r.Involutivo.TIR;
        const double outra = c.viabilidade ? r.Involutivo.TIR : r.Viabilidade.TIR;
        EXPECT_EQ(outra, 0.0);
        if (c.status != StatusTIR::Convergiu) {
            EXPECT_TRUE(std::isnan(tir));
            continue;
        }
        // At the IRR the net result is worth nothing; at the record's rate (1 %) its present value is column 26's.
        const Eigen::VectorXd liquido = r.FluxoCaixa.col(26);
        EXPECT_NEAR(ValorPresenteFluxos(liquido, tir), 0.0, 1e-9);
        EXPECT_DOUBLE_EQ(r.VPL[26], ValorPresenteFluxos(liquido, 0.01));
        if (c.qtdVpl == 34) {
            EXPECT_DOUBLE_EQ(r.VPL[27], ValorPresenteFluxos(Eigen::VectorXd::Ones(4), 0.01));
        }
    }
}

} // namespace
