// The feasibility fixed point over synthetic present values with a closed-form solution.

#include "calculo/SolverViabilidade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A swap whose cost falls as the index rises: ratio(i) = R / (C0 + w / i). The fixed point i = ratio(i) solves
// i C0 + w = R, so i = (R - w) / C0.
struct ObjetivoPermuta {
    double R, C0, w;
    std::vector<double>* indices;
    std::optional<ValoresPresentesViabilidade> operator()(double i) const
    {
        indices->push_back(i);
        return ValoresPresentesViabilidade{R, C0 + w / i};
    }
};

} // namespace

TEST(SolverViabilidade, IndexEqualsRatioAtTheFinalRun)
{
    const struct {
        const char* nome;
        double R, C0, w;
    } casos[] = {
        {"swap", 12e6, 8e6, 2e6},        // i = 1.25
        {"no swap", 12e6, 8e6, 0.0},     // ratio does not depend on the index: i = 1.5
        {"unfeasible", 5e6, 8e6, 0.5e6}, // i = 0.5625
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<double> indices;
        const SolucaoViabilidade s = ResolverViabilidade(ObjetivoPermuta{c.R, c.C0, c.w, &indices});
        ASSERT_EQ(s.estado, EstadoSolver::Convergiu) << s.mensagem;
        EXPECT_NEAR(s.indice, (c.R - c.w) / c.C0, 1e-8);
        EXPECT_NEAR(s.indice, s.razao, ToleranciaViabilidade);
        ASSERT_GE(indices.size(), 2u);
        EXPECT_EQ(indices.front(), 1.0);
        // The record and matrices the caller copies are those of a run at the stored index, not of a probe.
        EXPECT_EQ(indices.back(), s.indice);
        EXPECT_DOUBLE_EQ(s.valores.custos, c.C0 + c.w / s.indice);
    }
}

TEST(SolverViabilidade, NonPositiveCostIsRefusedAndAFailedRunStoresNothing)
{
    for (const double custo : {0.0, -1.0, std::nan("")}) {
        SCOPED_TRACE(custo);
        int chamadas = 0;
        const SolucaoViabilidade s = ResolverViabilidade([&](double) {
            ++chamadas;
            return std::optional<ValoresPresentesViabilidade>({1e6, custo});
        });
        EXPECT_EQ(s.estado, EstadoSolver::Recusado);
        EXPECT_EQ(chamadas, 1);
        EXPECT_NE(s.mensagem.find("custos"), std::string::npos);
    }

    int chamadas = 0;
    const SolucaoViabilidade falha = ResolverViabilidade([&](double i) -> std::optional<ValoresPresentesViabilidade> {
        if (++chamadas == 3) return std::nullopt;
        return ValoresPresentesViabilidade{12e6, 8e6 + 2e6 / i};
    });
    EXPECT_EQ(falha.estado, EstadoSolver::Falhou);
    EXPECT_FALSE(falha.mensagem.empty());

    // A steep swap (fixed point 1.5, first ratio 1.043) with a one-iteration cap: a finite index that is stored
    // with a warning, its ratio still apart.
    std::vector<double> indices;
    const SolucaoViabilidade curto = ResolverViabilidade(ObjetivoPermuta{12e6, 1e6, 10.5e6, &indices}, 1);
    EXPECT_EQ(curto.estado, EstadoSolver::Duvidoso);
    EXPECT_FALSE(curto.mensagem.empty());
    EXPECT_GT(std::abs(curto.indice - curto.razao), ToleranciaViabilidade);
    EXPECT_EQ(indices.back(), curto.indice);
}

TEST(SolverViabilidade, PresentValuesIncludeTheLastRow)
{
    Eigen::MatrixXd fluxo = Eigen::MatrixXd::Zero(3, 27);
    fluxo.col(2) << 100.0, 202.0, 408.04;
    fluxo.col(3) << 1.0, 1.01, 0.0;
    fluxo.col(24) << 0.0, 0.0, 1.0201;
    fluxo.col(6) << 10.0, 0.0, 0.0;
    fluxo.col(19) << 0.0, 0.0, 10.201;
    fluxo.col(20) << 1e9, 1e9, 1e9; // EBITDA is a result, not a cost
    fluxo.col(5) << 1e9, 1e9, 1e9;
    // At 1 % a month each row discounts to: revenue 100 + 200 + 400; costs (1 + 10) + 1 + (1 + 10).
    const ValoresPresentesViabilidade v = CalcularValoresPresentesViabilidade(fluxo, 0.01);
    EXPECT_NEAR(v.receitas, 700.0, 1e-9);
    EXPECT_NEAR(v.custos, 23.0, 1e-12);
}
