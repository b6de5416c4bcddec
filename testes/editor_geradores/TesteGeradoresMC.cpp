/*
 * Checks the Monte Carlo generators. Sampled moments are compared with closed forms for each
 * distribution, the triangular quantile with its CDF, and truncated normal and lognormal samples
 * with their limits. It also checks the engine's standard output and repeatability by seed,
 * refusals that name the variable and leave the sample untouched, and set generation that delivers
 * every variable in order or none at all. Each test builds its own engine from kSemente, so every
 * run draws the same values.
 */
#include "editor/geradores/GeradoresMC.h"
#include "editor/geradores/TextosGeradores.h"

#include <boost/math/distributions/normal.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string>

using namespace geradores;

namespace {

// kN draws keep the tolerances narrow. For the uniform case, sd √(64/12) ≈ 2.309, so the mean may
// stray by 4 × 2.309 / √100000 ≈ 0.029.
constexpr int kN = 100'000;
constexpr std::uint32_t kSemente = 20261214;

struct Momentos {
    double media = 0.0;
    double desvio = 0.0;
};

// Returns the sample mean and the sample standard deviation with the n − 1 divisor. Callers pass
// kN values.
Momentos Medir(const std::vector<double>& v)
{
    const double media = std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
    double soma2 = 0.0;
    for (double x : v) soma2 += (x - media) * (x - media);
    return {media, std::sqrt(soma2 / static_cast<double>(v.size() - 1))};
}

// Only the first "%1" becomes the variable name. The refusal test fills "%2" itself.
std::string Mensagem(const char* modelo, const std::string& nome)
{
    std::string texto(modelo);
    texto.replace(texto.find("%1"), 2, nome);
    return texto;
}

} // namespace

// Expected moments from closed forms; tolerances are 4 standard errors (the sd's from the kurtosis).
TEST(GeradoresMC, MomentosDasQuatroDistribuicoes)
{
    const double cv2 = 0.4 * 0.4; // the LogNormal cases below have sd/mean = 0.4
    const double w = 1.0 + cv2;
    // Lognormal kurtosis is e^{4s²} + 2e^{3s²} + 3e^{2s²} − 3 with e^{s²} = 1 + cv². Here w =
    // 1.16, so the kurtosis ≈ 1.811 + 3.122 + 4.037 − 3 ≈ 5.97.
    const double curtoseLogNormal = w * w * w * w + 2 * w * w * w + 3 * w * w - 3;
    struct Caso {
        const char* nome;
        VariavelMC variavel;
        double media;
        double desvio;
        double curtose;
    };
    const double a = 2.0, m = 3.0, b = 10.0;
    // The media slot holds the mode for the triangular case and is unused by the uniform one.
    // Limits 0, 0 mean no truncation, and equal limits 5, 5 are expected to give the untruncated
    // moments too. Kurtosis is 1.8 for uniform, 2.4 for triangular and 3 for normal.
    const Caso casos[] = {
        {"uniforme", {"U", kDistUniforme, 0, 0, 2, 10}, 6.0, std::sqrt(64.0 / 12.0), 1.8},
        {"triangular",
         {"T", kDistTriangular, m, 0, a, b},
         (a + m + b) / 3,
         std::sqrt((a * a + m * m + b * b - a * m - a * b - m * b) / 18),
         2.4},
        {"normal sem limites", {"N", kDistNormal, 100, 15, 0, 0}, 100, 15, 3},
        {"normal com limites iguais", {"N", kDistNormal, 100, 15, 5, 5}, 100, 15, 3},
        // The same spread in two units: sd as entered, not ln(sd).
        {"lognormal em reais", {"L", kDistLogNormal, 50, 20, 0, 0}, 50, 20, curtoseLogNormal},
        {"lognormal em milhares", {"L", kDistLogNormal, 0.05, 0.02, 0, 0}, 0.05, 0.02, curtoseLogNormal},
        {"lognormal com desvio 1", {"L", kDistLogNormal, 2.5, 1, 0, 0}, 2.5, 1, curtoseLogNormal},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto motor = CriarMotor(kSemente);
        MCAmostra amostra;
        const auto resultado = GerarVariavel(motor, kN, caso.variavel, amostra);
        ASSERT_TRUE(resultado.Ok()) << resultado.mensagem;
        ASSERT_EQ(amostra.valores.size(), static_cast<std::size_t>(kN));
        const auto medido = Medir(amostra.valores);
        const double erroMedia = caso.desvio / std::sqrt(kN);
        // The standard error of a sample sd is about sd·√((κ − 1)/(4n)). For the normal with sd 15
        // this is 15 × √(2/400000) ≈ 0.0335, giving a tolerance of ≈ 0.134.
        const double erroDesvio = caso.desvio * std::sqrt((caso.curtose - 1) / (4.0 * kN));
        EXPECT_NEAR(medido.media, caso.media, 4 * erroMedia);
        EXPECT_NEAR(medido.desvio, caso.desvio, 4 * erroDesvio);
        // Only the bounded distributions get a range check. It is strict, so no draw in these
        // cases may land on a limit.
        if (caso.variavel.distribuicao == kDistUniforme || caso.variavel.distribuicao == kDistTriangular) {
            const auto [menor, maior] = std::minmax_element(amostra.valores.begin(), amostra.valores.end());
            EXPECT_GT(*menor, caso.variavel.inferior);
            EXPECT_LT(*maior, caso.variavel.superior);
        }
    }
}

TEST(GeradoresMC, TipoDaUltimaGeracao)
{
    auto motor = CriarMotor(kSemente);
    MCAmostra amostra;
    const std::pair<VariavelMC, int> casos[] = {{{"N", kDistNormal, 1, 1, 0, 0}, kTipoNormal},
                                                {{"L", kDistLogNormal, 1, 1, 0, 0}, kTipoLogNormal},
                                                {{"T", kDistTriangular, 1, 0, 0, 2}, kTipoTriangular},
                                                {{"U", kDistUniforme, 0, 0, 0, 1}, kTipoUniforme}};
    // One engine serves all four calls. ultimoTipo must follow the latest generation, mapping each
    // kDist value to its kTipo.
    for (const auto& [variavel, tipo] : casos) {
        ASSERT_TRUE(GerarVariavel(motor, 10, variavel, amostra).Ok());
        EXPECT_EQ(amostra.ultimoTipo, tipo) << variavel.nome;
    }
}

TEST(GeradoresMC, QuantilTriangular)
{
    EXPECT_DOUBLE_EQ(QuantilTriangular(0, 5, 10, 0.5), 5.0);
    // Symmetric (0, 5, 10): below the mode, x = a + √(u(b − a)(m − a)) = √(0.125 × 10 × 5) = 2.5.
    EXPECT_DOUBLE_EQ(QuantilTriangular(0, 5, 10, 0.125), 2.5);
    // Asymmetric: the CDF at the mode is (m - a)/(b - a), and the quantile undoes the CDF on both sides.
    EXPECT_DOUBLE_EQ(QuantilTriangular(2, 3, 10, 1.0 / 8.0), 3.0);
    // CDF of (2, 3, 10): (x − 2)²/8 up to the mode, 1 − (10 − x)²/56 after it. Both sides give 1/8
    // at x = 3.
    const auto cdf = [](double x) { return x <= 3 ? (x - 2) * (x - 2) / 8.0 : 1 - (10 - x) * (10 - x) / 56.0; };
    for (double u : {1e-9, 0.01, 0.1, 0.5, 0.9, 0.999999})
        EXPECT_NEAR(cdf(QuantilTriangular(2, 3, 10, u)), u, 1e-12) << u;
}

// α = (80 − 100)/30 ≈ −0.667 and β = (150 − 100)/30 ≈ 1.667. Only the mean is checked; the
// truncated variance just sets the tolerance. The limits are inclusive here, unlike the uniform
// and triangular checks.
TEST(GeradoresMC, NormalTruncadaContraAFormula)
{
    const double mu = 100, sigma = 30, inf = 80, sup = 150;
    auto motor = CriarMotor(kSemente);
    MCAmostra amostra;
    ASSERT_TRUE(GerarNormal(motor, kN, inf, sup, amostra, mu, sigma, "N").Ok());
    const auto [menor, maior] = std::minmax_element(amostra.valores.begin(), amostra.valores.end());
    EXPECT_GE(*menor, inf);
    EXPECT_LE(*maior, sup);

    const boost::math::normal padrao;
    const double alfa = (inf - mu) / sigma, beta = (sup - mu) / sigma;
    const double z = boost::math::cdf(padrao, beta) - boost::math::cdf(padrao, alfa);
    const double fa = boost::math::pdf(padrao, alfa), fb = boost::math::pdf(padrao, beta);
    const double media = mu + sigma * (fa - fb) / z;
    const double variancia = sigma * sigma * (1 + (alfa * fa - beta * fb) / z - std::pow((fa - fb) / z, 2));
    EXPECT_NEAR(Medir(amostra.valores).media, media, 4 * std::sqrt(variancia / kN));
}

TEST(GeradoresMC, LogNormalTruncadaFicaNosLimites)
{
    auto motor = CriarMotor(kSemente);
    MCAmostra amostra;
    // Mean 50 with sd 20, cut to [40, 60]. Every draw must fall inside, endpoints allowed.
    ASSERT_TRUE(GerarLogNormal(motor, 10'000, 40, 60, amostra, 50, 20, "L").Ok());
    const auto [menor, maior] = std::minmax_element(amostra.valores.begin(), amostra.valores.end());
    EXPECT_GE(*menor, 40);
    EXPECT_LE(*maior, 60);
}

// The engine is the standard one: the C++ standard fixes its 10,000th output for the default seed.
TEST(GeradoresMC, MotorPadraoESorteiosSucessivos)
{
    auto motor = CriarMotor(std::mt19937::default_seed);
    // discard(9999) skips to the 10,000th output, the value the standard fixes for a
    // default-seeded mt19937.
    motor.discard(9999);
    EXPECT_EQ(motor(), 4123659995u);

    // One engine per run, drawn successively: no repeated values, and two variables with the same parameters
    // get different samples.
    std::vector<std::vector<double>> recebidas;
    const VariavelMC cub{"CUB", kDistNormal, 1500, 75, 0, 0};
    auto run = CriarMotor(kSemente);
    // The sink receives each variable's index and values. Both variables share parameters, so
    // differing samples show the second continues drawing from the same engine.
    ASSERT_TRUE(GerarVariaveis(run, 10'000, {cub, cub}, [&](int, const std::vector<double>& v) {
                    recebidas.push_back(v);
                }).Ok());
    ASSERT_EQ(recebidas.size(), 2u);
    // The set is as large as the sample only if none of the 10,000 values repeats.
    std::set<double> distintos(recebidas[0].begin(), recebidas[0].end());
    EXPECT_EQ(distintos.size(), recebidas[0].size());
    EXPECT_NE(recebidas[0], recebidas[1]);

    // Tests inject the seed: the same seed gives the same run.
    auto outro = CriarMotor(kSemente);
    MCAmostra repetida;
    ASSERT_TRUE(GerarVariavel(outro, 10'000, cub, repetida).Ok());
    // A new engine with the same seed reproduces the first variable of the set. So set generation
    // draws that variable first, with no draws before it.
    EXPECT_EQ(repetida.valores, recebidas[0]);
}

TEST(GeradoresMC, RecusasNomeiamAVariavelENaoTocamODestino)
{
    struct Caso {
        const char* nome;
        VariavelMC variavel;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"limites sem probabilidade", {"Preço", kDistNormal, 100, 10, 500, 600}, kMsgLimitesSemProbabilidade},
        {"lognormal sem probabilidade", {"Preço", kDistLogNormal, 100, 10, 1e6, 2e6}, kMsgLimitesSemProbabilidade},
        // Some probability, too little to be drawn: the redraws are bounded.
        {"probabilidade ínfima", {"Preço", kDistNormal, 0, 1, 8, 9}, kMsgLimitesSemProbabilidadeTentativas},
        {"lognormal com média zero", {"Prazo", kDistLogNormal, 0, 1, 1, 2}, kMsgMediaLogNormal},
        {"lognormal com média negativa", {"Prazo", kDistLogNormal, -3, 1, 0, 0}, kMsgMediaLogNormal},
        {"limite inferior negativo", {"CUB", kDistNormal, 0, 1, -5, 5}, kMsgLimiteNegativo},
        {"limite superior negativo", {"CUB", kDistLogNormal, 1, 1, 0, -1}, kMsgLimiteNegativo},
        {"uniforme negativa", {"CUB", kDistUniforme, 0, 0, -5, 5}, kMsgLimiteNegativo},
        {"limites invertidos", {"CUB", kDistNormal, 10, 1, 12, 8}, kMsgLimitesInvertidos},
        {"uniforme com limites iguais", {"Taxa", kDistUniforme, 0, 0, 10, 10}, kMsgLimitesUniforme},
        {"triangular com moda no limite", {"Início", kDistTriangular, 0, 0, 0, 10}, kMsgMediaForaDosLimites},
        {"desvio zero", {"Início", kDistNormal, 5, 0, 0, 0}, kMsgDesvioNaoPositivo},
        {"desvio negativo", {"Início", kDistLogNormal, 5, -1, 0, 0}, kMsgDesvioNaoPositivo},
        {"sem distribuição", {"Duração", 0, 5, 1, 0, 0}, kMsgSemDistribuicao},
        {"não é número", {"Duração", kDistNormal, std::nan(""), 1, 0, 0}, kMsgParametroInvalido},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto motor = CriarMotor(kSemente);
        // The sample is prefilled with values and type 7 so any write by a refused call shows.
        MCAmostra amostra{{1.0, 2.0, 3.0}, 7};
        const auto resultado = GerarVariavel(motor, 1000, caso.variavel, amostra);
        EXPECT_EQ(resultado.situacao, Situacao::Recusado);
        std::string esperada = Mensagem(caso.mensagem, caso.variavel.nome);
        // Only the bounded-redraw message carries "%2", filled with kMaxTentativasPorValor. Limits
        // with no probability at all, such as 500–600 around mean 100, get the plain message
        // instead.
        if (const auto pos = esperada.find("%2"); pos != std::string::npos)
            esperada.replace(pos, 2, std::to_string(kMaxTentativasPorValor));
        EXPECT_EQ(resultado.mensagem, esperada);
        EXPECT_EQ(amostra.valores, (std::vector<double>{1.0, 2.0, 3.0}));
        EXPECT_EQ(amostra.ultimoTipo, 7);
    }
}

// Three variables, one per bounded or unbounded kind, a sink that records (index, values) and a
// seeded engine, all rebuilt for each test.
class GeracaoDoConjunto : public ::testing::Test {
protected:
    std::vector<VariavelMC> variaveis{{"CUB Etapa 1", kDistNormal, 1500, 75, 1000, 2000},
                                      {"Preço", kDistLogNormal, 5000, 500, 0, 0},
                                      {"Prazo", kDistTriangular, 24, 0, 18, 36}};
    std::vector<std::pair<int, std::vector<double>>> recebidas;
    Sumidouro sumidouro = [this](int i, const std::vector<double>& v) { recebidas.emplace_back(i, v); };
    std::mt19937 motor = CriarMotor(kSemente);
};

TEST_F(GeracaoDoConjunto, EntregaTodasEmOrdem)
{
    const auto resultado = GerarVariaveis(motor, 1000, variaveis, sumidouro);
    ASSERT_TRUE(resultado.Ok()) << resultado.mensagem;
    ASSERT_EQ(recebidas.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(recebidas[i].first, i);
        EXPECT_EQ(recebidas[i].second.size(), 1000u);
    }
}

TEST_F(GeracaoDoConjunto, UmaRecusaNaoEntregaNenhuma)
{
    // Mode 40 lies above the upper limit 36. The refusal comes before any delivery, so the valid
    // variables 0 and 1 are not delivered either.
    variaveis[2].media = 40; // the mode beyond the upper limit
    const auto resultado = GerarVariaveis(motor, 1000, variaveis, sumidouro);
    EXPECT_EQ(resultado.situacao, Situacao::Recusado);
    EXPECT_EQ(resultado.mensagem, Mensagem(kMsgMediaForaDosLimites, "Prazo"));
    EXPECT_TRUE(recebidas.empty());
}

TEST_F(GeracaoDoConjunto, UmaParadaNoMeioNaoEntregaNenhuma)
{
    int consultas = 0;
    const auto resultado = GerarVariaveis(motor, 10'000, variaveis, sumidouro, [&](int variavel, int feitos) {
        ++consultas;
        // Returning false stops the run. Variable 0 completes and variable 1 stops midway, yet
        // nothing is delivered: delivery waits until every variable has finished.
        return !(variavel == 1 && feitos > 0 && feitos < 10'000);
    });
    EXPECT_EQ(resultado.situacao, Situacao::Interrompido);
    EXPECT_GT(consultas, 2);
    EXPECT_TRUE(recebidas.empty());
}

// A stop is honoured inside the redraws of one value too, long before their bound.
TEST_F(GeracaoDoConjunto, UmaParadaDuranteOsNovosSorteios)
{
    // Limits 8 and 9 standard deviations above the mean. Almost every draw is redrawn, and the
    // callback stops the run at once.
    variaveis = {{"Preço", kDistNormal, 0, 1, 8, 9}};
    int feitosVistos = -1;
    const auto resultado = GerarVariaveis(motor, 1000, variaveis, sumidouro, [&](int, int feitos) {
        feitosVistos = feitos;
        return false;
    });
    EXPECT_EQ(resultado.situacao, Situacao::Interrompido);
    // The last feitos seen is 0, so the stop came before any value was completed.
    EXPECT_EQ(feitosVistos, 0);
    EXPECT_TRUE(recebidas.empty());
}
