// The risk-adjusted rate over a synthetic development whose rate of return is known by an independent search.

#include "calculo/SolverTaxaRisco.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Column 26 of a small development: land and start-up at month 0, two years of works, two years of sales,
// then the 30 empty months every cash flow ends with.
std::vector<double> Fluxo(double terreno)
{
    std::vector<double> f(1 + 24 + 24 + 30, 0.0);
    f[0] = -terreno - 200'000.0;
    for (int i = 1; i <= 24; ++i) f[i] = -150'000.0;
    for (int i = 25; i <= 48; ++i) f[i] = 400'000.0;
    return f;
}

// The cash flow's NPV: row 0 undiscounted, rows 1 to n - 2 discounted (the last row never enters).
double Vpl(const std::vector<double>& f, double taxaMensal)
{
    double v = f[0];
    for (std::size_t i = 1; i + 1 < f.size(); ++i) v += f[i] / std::pow(1.0 + taxaMensal, static_cast<double>(i));
    return v;
}

double Mensal(double anual) { return std::pow(1.0 + anual, 1.0 / 12.0) - 1.0; }

// Monthly rate of return by bisection: the second method the solver is checked against.
double TirPorBissecao(const std::vector<double>& f)
{
    double lo = 0.0, hi = 0.2; // NPV > 0 at lo, < 0 at hi for these flows
    for (int i = 0; i < 200; ++i) {
        const double m = 0.5 * (lo + hi);
        (Vpl(f, m) > 0.0 ? lo : hi) = m;
    }
    return 0.5 * (lo + hi);
}

struct Chamadas {
    std::vector<double> terrenos;
};

ObjetivoTaxaRisco ObjetivoDoFluxo(Chamadas& c)
{
    return [&c](double terreno, double anual) -> std::optional<double> {
        c.terrenos.push_back(terreno);
        return Vpl(Fluxo(terreno), Mensal(anual));
    };
}

} // namespace

TEST(SolverTaxaRisco, NumberOfDeviationsMustLieInZeroToThree)
{
    const struct {
        double k;
        bool aceito;
    } casos[] = {{3.0, true},  {1.0, true},   {1e-9, true},         {3.0001, false},
                 {0.0, false}, {-1.0, false}, {std::nan(""), false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(!ValidarDesviosTaxaRisco(c.k).has_value(), c.aceito);
    }
    Chamadas chamadas;
    ParametrosTaxaRisco p;
    p.desvios = 0.0;
    const SolucaoTaxaRisco s = ResolverTaxaRisco(p, ObjetivoDoFluxo(chamadas));
    EXPECT_EQ(s.estado, EstadoSolver::Recusado);
    EXPECT_EQ(s.mensagem.rfind("Reveja a quantidade de DP", 0), 0u);
    EXPECT_TRUE(chamadas.terrenos.empty());
}

TEST(SolverTaxaRisco, AnnualRateIsTheCompoundedRateOfReturnAtTheEconomicValue)
{
    for (const double k : {1.0, 3.0}) {
        SCOPED_TRACE(k);
        ParametrosTaxaRisco p;
        p.media = 2'000'000.0;
        p.desvioPadrao = 400'000.0;
        p.desvios = k;
        Chamadas chamadas;
        const SolucaoTaxaRisco s = ResolverTaxaRisco(p, ObjetivoDoFluxo(chamadas));
        ASSERT_EQ(s.estado, EstadoSolver::Convergiu) << s.mensagem;
        EXPECT_DOUBLE_EQ(s.meta, 2'000'000.0 - k * 400'000.0);
        for (double t : chamadas.terrenos) EXPECT_EQ(t, s.meta);
        const double esperada = std::pow(1.0 + TirPorBissecao(Fluxo(s.meta)), 12.0) - 1.0;
        // NPV within 0.001 of 0.001 on flows of millions pins the rate far below 1e-9.
        EXPECT_NEAR(s.taxa, esperada, 1e-9);
        EXPECT_LE(std::abs(s.ajuste.residuo), p.tolerancia);
        EXPECT_STREQ(TextoMotivoParada(s.ajuste), "Erro Quadrático Minimizado");
    }
}

TEST(SolverTaxaRisco, DoubtfulAndFailedSolvesAreNotPassedOffAsRates)
{
    ParametrosTaxaRisco p;
    p.media = 1'600'000.0;
    p.desvioPadrao = 0.0;

    // The iteration cap runs out far from the root: a finite rate, flagged, with the cap as the reason.
    ParametrosTaxaRisco curto = p;
    curto.taxaInicial = 3.0;
    curto.iteracoes = 1;
    Chamadas c1;
    const SolucaoTaxaRisco limite = ResolverTaxaRisco(curto, ObjetivoDoFluxo(c1));
    EXPECT_EQ(limite.estado, EstadoSolver::Duvidoso);
    EXPECT_TRUE(limite.ajuste.limiteAtingido);
    EXPECT_TRUE(std::isfinite(limite.taxa));
    EXPECT_STREQ(TextoMotivoParada(limite.ajuste), "Máximo iterações");
    EXPECT_FALSE(limite.mensagem.empty());

    // An NPV that does not depend on the rate can never reach zero.
    const SolucaoTaxaRisco plano =
        ResolverTaxaRisco(p, [](double, double) -> std::optional<double> { return 5'000.0; });
    EXPECT_EQ(plano.estado, EstadoSolver::Duvidoso);
    EXPECT_STREQ(TextoMotivoParada(plano.ajuste), "Erro nos cálculos");

    // A cash flow that fails midway: nothing to store.
    int n = 0;
    const SolucaoTaxaRisco falha = ResolverTaxaRisco(p, [&](double t, double a) -> std::optional<double> {
        if (++n == 3) return std::nullopt;
        return Vpl(Fluxo(t), Mensal(a));
    });
    EXPECT_EQ(falha.estado, EstadoSolver::Falhou);
    EXPECT_FALSE(falha.mensagem.empty());

    // Non-finite at the starting rate: nothing to fall back on.
    const SolucaoTaxaRisco nan =
        ResolverTaxaRisco(p, [](double, double) -> std::optional<double> { return std::nan(""); });
    EXPECT_EQ(nan.estado, EstadoSolver::Falhou);
}
