// The involutive iteration over synthetic objectives whose root is known in closed form.

#include "calculo/SolverInvolutivo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace {

// NPV(x) = a + b x: the cash flow of a development whose land is paid b per unit of land value in present-value
// terms (b = -1: paid in month 0). Records every land value it was run at.
struct ObjetivoLinear {
    double a;
    double b;
    std::vector<double>* chamadas;
    std::optional<double> operator()(double x) const
    {
        chamadas->push_back(x);
        return a + b * x;
    }
};

} // namespace

TEST(SolverInvolutivo, LandPaidAtMonthZeroIsSolvedInOneStep)
{
    // NPV(x) = NPV(0) - x: the first correction lands on the root, the second run confirms it.
    std::vector<double> chamadas;
    ParametrosInvolutivo p;
    const SolucaoInvolutivo s = ResolverInvolutivo(p, ObjetivoLinear{1'234'567.89, -1.0, &chamadas});
    EXPECT_EQ(s.estado, EstadoSolver::Convergiu);
    EXPECT_DOUBLE_EQ(s.valorTerreno, 1'234'567.89);
    EXPECT_EQ(s.residuo, 0.0);
    EXPECT_EQ(s.execucoes, 2);
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(chamadas.back(), s.valorTerreno); // the model's last cash flow is the one at the stored value
}

TEST(SolverInvolutivo, OutcomesOverATableOfObjectives)
{
    struct Caso {
        const char* nome;
        double a, b;
        ParametrosInvolutivo p;
        EstadoSolver estado;
        int execucoes;
    };
    // Slope -0.8 contracts by 0.2 a step: from a residual of 1e6 it needs 1 + ceil(log(1e6/1e-3)/log(5)) = 14 runs
    // to get below 0.001.
    const Caso casos[] = {
        {"contracting slope", 1e6, -0.8, {0.0, 15, 0.001}, EstadoSolver::Convergiu, 14},
        {"cap reached", 1e6, -0.8, {0.0, 5, 0.001}, EstadoSolver::NaoConvergiu, 5},
        {"zero iterations: one run", 1e6, -1.0, {0.0, 0, 0.001}, EstadoSolver::NaoConvergiu, 1},
        {"first run already within tolerance", 0.0005, -1.0, {0.0, 15, 0.001}, EstadoSolver::Convergiu, 1},
        // With a fixed 0.001 step threshold a tolerance below it could never be met; every step moves now.
        {"tolerance below 0.001", 1e3, -0.8, {0.0, 40, 1e-6}, EstadoSolver::Convergiu, 14},
        {"diverging slope", 100.0, -2.5, {0.0, 15, 0.001}, EstadoSolver::NaoConvergiu, 15},
        {"starting at the root", 500.0, -1.0, {500.0, 15, 0.001}, EstadoSolver::Convergiu, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<double> chamadas;
        const ObjetivoLinear f{c.a, c.b, &chamadas};
        const SolucaoInvolutivo s = ResolverInvolutivo(c.p, f);
        EXPECT_EQ(s.estado, c.estado);
        EXPECT_EQ(s.execucoes, c.execucoes);
        ASSERT_FALSE(chamadas.empty());
        // Whatever the outcome, value and residual are those of the last run: never an unevaluated iterate.
        EXPECT_EQ(chamadas.back(), s.valorTerreno);
        EXPECT_EQ(s.residuo, c.a + c.b * s.valorTerreno);
        if (s.estado == EstadoSolver::Convergiu)
            EXPECT_LE(std::abs(s.residuo), c.p.tolerancia);
        else
            EXPECT_GT(std::abs(s.residuo), c.p.tolerancia);
    }
}

TEST(SolverInvolutivo, FailedOrNonFiniteRunIsAFailureNotARoot)
{
    int n = 0;
    const SolucaoInvolutivo falha = ResolverInvolutivo(
        {}, [&](double) -> std::optional<double> { return ++n == 2 ? std::nullopt : std::optional<double>(10.0); });
    EXPECT_EQ(falha.estado, EstadoSolver::Falhou);

    // NaN compares false with the tolerance: it must not pass for convergence.
    const SolucaoInvolutivo nan = ResolverInvolutivo({}, [](double) -> std::optional<double> { return std::nan(""); });
    EXPECT_EQ(nan.estado, EstadoSolver::Falhou);
    EXPECT_EQ(nan.execucoes, 0);
}

TEST(SolverInvolutivo, CancelAndQuitStopBetweenRuns)
{
    for (const SinalBomba sinal : {SinalBomba::Cancelar, SinalBomba::Encerrar}) {
        std::vector<double> chamadas;
        int bombeadas = 0;
        std::vector<int> restantes;
        const SolucaoInvolutivo s = ResolverInvolutivo(
            {0.0, 15, 0.001}, ObjetivoLinear{1e6, -0.8, &chamadas},
            [&] { return ++bombeadas == 3 ? sinal : SinalBomba::Continuar; },
            [&](int r, double, double) { restantes.push_back(r); });
        EXPECT_EQ(s.estado, sinal == SinalBomba::Cancelar ? EstadoSolver::Cancelado : EstadoSolver::Encerrado);
        // The pump runs between runs: three pumps, the third interrupting, means three runs.
        EXPECT_EQ(s.execucoes, 3);
        EXPECT_EQ(chamadas.size(), 3u);
        EXPECT_EQ(chamadas.back(), s.valorTerreno);
        EXPECT_EQ(restantes, (std::vector<int>{14, 13, 12}));
    }
}

TEST(SolverInvolutivo, InvalidParametersAreRefusedWithoutARun)
{
    struct Caso {
        ParametrosInvolutivo p;
        const char* inicio;
    };
    const Caso casos[] = {
        {{-1.0, 15, 0.001}, "O valor do investimento inicial não pode ser negativo."},
        {{0.0, -1, 0.001}, "Número de iterações inválido."},
        {{0.0, 1001, 0.001}, "Número de iterações inválido."},
        {{0.0, 15, -0.1}, "O resíduo não pode ser negativo."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.inicio);
        int n = 0;
        const SolucaoInvolutivo s = ResolverInvolutivo(c.p, [&](double) { return std::optional<double>(++n); });
        EXPECT_EQ(s.estado, EstadoSolver::Recusado);
        EXPECT_EQ(s.mensagem.rfind(c.inicio, 0), 0u) << s.mensagem;
        EXPECT_EQ(n, 0);
    }
    EXPECT_FALSE(ValidarParametrosInvolutivo({0.0, 0, 0.0}));
    EXPECT_FALSE(ValidarParametrosInvolutivo({0.0, 1000, 0.0}));
}

TEST(SolverInvolutivoSecante, OutcomesOverATableOfObjectives)
{
    // Slopes far from -1 (which the fixed-point step takes 14 runs or diverges on), curved NPVs, a start on either
    // side of the root, a steep S whose secant steps overshoot (the bracket then bisects), a rootless NPV.
    struct Caso {
        const char* nome;
        double x0;
        double inclinacao;
        double (*npv)(double);
        EstadoSolver estado;
        int maxExecucoes;
    };
    const Caso casos[] = {
        {"slope -0.8 from 0", 0.0, -1.0, [](double x) { return 1e6 - 0.8 * x; }, EstadoSolver::Convergiu, 3},
        {"slope -2.5 from 0", 0.0, -1.0, [](double x) { return 100.0 - 2.5 * x; }, EstadoSolver::Convergiu, 3},
        {"slope known: one step", 0.0, -2.5, [](double x) { return 100.0 - 2.5 * x; }, EstadoSolver::Convergiu, 2},
        {"curved, start above the root", 3e6, -1.0,
         [](double x) { return 1.3e6 - x - 1.0e-7 * x * x + 3.0 * std::cos(x / 1.0e5); }, EstadoSolver::Convergiu, 8},
        {"steep S: overshoots bisected", 0.0, -1.0, [](double x) { return 1.0e3 * std::tanh((5.0e5 - x) / 1.0e4); },
         EstadoSolver::Convergiu, 60},
        {"no root", 0.0, -1.0, [](double) { return 100.0; }, EstadoSolver::NaoConvergiu, 15},
        {"a positive slope is not trusted", 0.0, 3.0, [](double x) { return 10.0 - x; }, EstadoSolver::Convergiu, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<double> chamadas;
        const ParametrosInvolutivo p{c.x0, c.estado == EstadoSolver::NaoConvergiu ? 15 : 100, 0.001};
        const SolucaoInvolutivo s = ResolverInvolutivoSecante(p, c.inclinacao, [&](double x) {
            chamadas.push_back(x);
            return std::optional<double>(c.npv(x));
        });
        EXPECT_EQ(s.estado, c.estado);
        EXPECT_LE(s.execucoes, c.maxExecucoes);
        ASSERT_EQ(chamadas.size(), static_cast<std::size_t>(s.execucoes));
        EXPECT_EQ(chamadas.front(), c.x0);
        // never an unevaluated iterate: the value is the last run's, and so is the residual
        EXPECT_EQ(chamadas.back(), s.valorTerreno);
        EXPECT_EQ(s.residuo, c.npv(s.valorTerreno));
        if (s.estado == EstadoSolver::Convergiu)
            EXPECT_LE(std::abs(s.residuo), 0.001);
        else
            EXPECT_GT(std::abs(s.residuo), 0.001);
    }
}

TEST(SolverInvolutivoSecante, FailureCancelAndRefusalAsTheFixedPointStep)
{
    const SolucaoInvolutivo nan =
        ResolverInvolutivoSecante({}, -1.0, [](double) -> std::optional<double> { return std::nan(""); });
    EXPECT_EQ(nan.estado, EstadoSolver::Falhou);
    EXPECT_EQ(nan.execucoes, 0);
    for (const SinalBomba sinal : {SinalBomba::Cancelar, SinalBomba::Encerrar}) {
        int bombeadas = 0;
        const SolucaoInvolutivo s = ResolverInvolutivoSecante(
            {0.0, 15, 0.001}, -1.0, [](double) { return std::optional<double>(100.0); },
            [&] { return ++bombeadas == 2 ? sinal : SinalBomba::Continuar; });
        EXPECT_EQ(s.estado, sinal == SinalBomba::Cancelar ? EstadoSolver::Cancelado : EstadoSolver::Encerrado);
        EXPECT_EQ(s.execucoes, 2);
    }
    int n = 0;
    const SolucaoInvolutivo recusa =
        ResolverInvolutivoSecante({0.0, 1001, 0.001}, -1.0, [&](double) { return std::optional<double>(++n); });
    EXPECT_EQ(recusa.estado, EstadoSolver::Recusado);
    EXPECT_EQ(n, 0);
}

TEST(SolverInvolutivoMonteCarlo, EveryScenarioFromTheBaseAnswerAndUnconvergedOnesCounted)
{
    // The base (-1): NPV = 2500 - 0.8 x, root 3125. Scenario i: NPV = 0.8 (1000 (i + 1) - x), same slope, except
    // scenario 2, which has no root.
    std::vector<std::pair<int, double>> chamadas;
    const auto objetivo = [&](double x, int i) -> std::optional<double> {
        chamadas.emplace_back(i, x);
        if (i == -1) return 2500.0 - 0.8 * x;
        return i == 2 ? 100.0 : 0.8 * (1000.0 * (i + 1) - x);
    };
    std::vector<int> terminados;
    const SolucaoMonteCarloInvolutivo s =
        ResolverCenariosInvolutivo(5, 15, 0.001, objetivo, {}, [&](int i) { terminados.push_back(i); });
    EXPECT_EQ(s.estado, EstadoSolver::NaoConvergiu);
    EXPECT_EQ(s.naoConvergidos, std::vector<int>{2});
    ASSERT_EQ(s.valores.size(), 5u);
    for (int i : {0, 1, 3, 4}) EXPECT_NEAR(s.valores[i], 1000.0 * (i + 1), 0.001 / 0.8);
    EXPECT_EQ(terminados, (std::vector<int>{0, 1, 2, 3, 4}));
    // The base first, then each scenario from the base's root; the base's slope makes one step enough.
    ASSERT_FALSE(chamadas.empty());
    EXPECT_EQ(chamadas.front(), std::make_pair(-1, 0.0));
    std::map<int, std::vector<double>> porCenario;
    for (const auto& [i, x] : chamadas) porCenario[i].push_back(x);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(porCenario[i].empty());
        EXPECT_NEAR(porCenario[i].front(), 3125.0, 0.001 / 0.8);
        if (i != 2) {
            EXPECT_EQ(porCenario[i].size(), 2u);
        }
    }
    EXPECT_EQ(porCenario[2].size(), 15u);
}

TEST(SolverInvolutivoMonteCarlo, ZeroScenariosCancelQuitAndFailure)
{
    const auto linear = [](double x, int) -> std::optional<double> { return 10.0 - x; };
    const SolucaoMonteCarloInvolutivo vazio = ResolverCenariosInvolutivo(0, 15, 0.001, linear);
    EXPECT_EQ(vazio.estado, EstadoSolver::Convergiu);
    EXPECT_TRUE(vazio.valores.empty());

    for (const SinalBomba sinal : {SinalBomba::Cancelar, SinalBomba::Encerrar}) {
        int bombeadas = 0;
        const SolucaoMonteCarloInvolutivo s = ResolverCenariosInvolutivo(
            100, 15, 0.001, linear, [&] { return ++bombeadas == 7 ? sinal : SinalBomba::Continuar; });
        EXPECT_EQ(s.estado, sinal == SinalBomba::Cancelar ? EstadoSolver::Cancelado : EstadoSolver::Encerrado);
        EXPECT_LT(s.valores.size(), 100u);
    }

    const SolucaoMonteCarloInvolutivo falha =
        ResolverCenariosInvolutivo(10, 15, 0.001, [](double x, int i) -> std::optional<double> {
            if (i == 4) return std::nullopt;
            return 10.0 - x;
        });
    EXPECT_EQ(falha.estado, EstadoSolver::Falhou);
    EXPECT_EQ(falha.cenarioFalho, 4);
    EXPECT_EQ(falha.valores.size(), 4u);

    const SolucaoMonteCarloInvolutivo recusa = ResolverCenariosInvolutivo(3, 2000, 0.001, linear);
    EXPECT_EQ(recusa.estado, EstadoSolver::Recusado);
}

TEST(SolverInvolutivoMonteCarlo, WorkersGiveTheSameValuesBitForBit)
{
    // A curved NPV, so that each scenario takes several runs and rounds its own way; scenario 7 never converges.
    const auto npv = [](double x, int i) -> std::optional<double> {
        if (i == 7) return 100.0 + 1.0e-9 * x * x;
        const double alvo = 1.0e6 * (1.0 + 0.37 * std::sin(i));
        return alvo - x - 1.0e-7 * x * x + 3.0 * std::cos(x / 1.0e5);
    };
    std::vector<std::vector<double>> valores;
    for (const int trabalhadores : {1, 2, 8}) {
        SCOPED_TRACE(trabalhadores);
        std::vector<int> porTrabalhador(static_cast<std::size_t>(trabalhadores), 0);
        std::vector<ObjetivoCenario> objetivos;
        for (int w = 0; w < trabalhadores; ++w)
            objetivos.push_back([&, w](double x, int i) {
                ++porTrabalhador[static_cast<std::size_t>(w)];
                return npv(x, i);
            });
        std::vector<int> terminados;
        const SolucaoMonteCarloInvolutivo s = ResolverCenariosInvolutivo(
            203, 25, 1e-6, objetivos, {}, [&](int i) { terminados.push_back(i); }, 16);
        EXPECT_EQ(s.estado, EstadoSolver::NaoConvergiu);
        EXPECT_EQ(s.naoConvergidos, std::vector<int>{7});
        ASSERT_EQ(terminados.size(), 203u);
        for (int i = 0; i < 203; ++i) ASSERT_EQ(terminados[static_cast<std::size_t>(i)], i);
        valores.push_back(s.valores);
        int chamadas = 0;
        for (int n : porTrabalhador) chamadas += n;
        EXPECT_GE(chamadas, 203);
    }
    // bit for bit: == on doubles, not a tolerance
    EXPECT_TRUE(valores[0] == valores[1]);
    EXPECT_TRUE(valores[0] == valores[2]);
}

TEST(SolverInvolutivoMonteCarlo, WorkersStopAtTheEndOfTheBatchOnCancelAndReportTheFirstFailure)
{
    const auto linear = [](double x, int) -> std::optional<double> { return 10.0 - x; };
    const std::vector<ObjetivoCenario> quatro(4, linear);
    for (const SinalBomba sinal : {SinalBomba::Cancelar, SinalBomba::Encerrar}) {
        SCOPED_TRACE(static_cast<int>(sinal));
        // the pump answers before the second batch at the latest (or while the first one runs)
        const SolucaoMonteCarloInvolutivo s = ResolverCenariosInvolutivo(
            1000, 15, 0.001, quatro, [&] { return sinal; }, {}, 8);
        EXPECT_EQ(s.estado, sinal == SinalBomba::Cancelar ? EstadoSolver::Cancelado : EstadoSolver::Encerrado);
        EXPECT_EQ(s.valores.size(), 8u);
    }
    const std::vector<ObjetivoCenario> comFalha(3, [](double x, int i) -> std::optional<double> {
        if (i == 4 || i == 6) return std::nullopt;
        return 10.0 - x;
    });
    const SolucaoMonteCarloInvolutivo falha = ResolverCenariosInvolutivo(20, 15, 0.001, comFalha, {}, {}, 8);
    EXPECT_EQ(falha.estado, EstadoSolver::Falhou);
    EXPECT_EQ(falha.cenarioFalho, 4);
    EXPECT_EQ(falha.valores.size(), 4u);
    EXPECT_EQ(ResolverCenariosInvolutivo(3, 2000, 0.001, quatro).estado, EstadoSolver::Recusado);
    EXPECT_EQ(ResolverCenariosInvolutivo(0, 15, 0.001, quatro).estado, EstadoSolver::Convergiu);
}

// A scenario's cash flow runs out of memory on a worker (or on the calling thread, with one objective): the batch
// ends, the workers stop, and the failure comes to the calling thread as std::bad_alloc, whatever worker and
// batch it happened in. Nothing leaves a worker's thread.
TEST(SolverInvolutivoMonteCarlo, MemoryRunningOutOnAWorkerComesToTheCaller)
{
    struct Caso {
        int trabalhadores;
        int cenario; // the scenario whose run runs out of memory
    };
    for (const Caso caso : {Caso{4, 0}, Caso{4, 13}, Caso{2, 39}, Caso{1, 5}}) {
        SCOPED_TRACE("trabalhadores " + std::to_string(caso.trabalhadores) + ", cenário " +
                     std::to_string(caso.cenario));
        const std::vector<ObjetivoCenario> objetivos(static_cast<std::size_t>(caso.trabalhadores),
                                                     [&](double x, int i) -> std::optional<double> {
                                                         if (i == caso.cenario) throw std::bad_alloc();
                                                         return 10.0 - x;
                                                     });
        EXPECT_THROW(ResolverCenariosInvolutivo(40, 15, 0.001, objetivos, {}, {}, 8), std::bad_alloc);
        // The same workers' kind of run, with memory to spare, goes through afterwards.
        const std::vector<ObjetivoCenario> sadios(static_cast<std::size_t>(caso.trabalhadores),
                                                  [](double x, int) -> std::optional<double> { return 10.0 - x; });
        EXPECT_EQ(ResolverCenariosInvolutivo(40, 15, 0.001, sadios, {}, {}, 8).estado, EstadoSolver::Convergiu);
    }
}
