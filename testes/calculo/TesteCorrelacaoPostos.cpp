// Iman-Conover rank correlation and the Pearson matrix of the samples dialog.

#include "calculo/CorrelacaoPostos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace {

// N x K independent samples, sorted per column as the dialog hands them over.
Eigen::MatrixXd Amostras(Eigen::Index N, Eigen::Index K, unsigned semente)
{
    // A fixed seed makes each call with the same arguments return the same matrix, so the tests
    // that compare outputs for equality depend only on the seed handed to the code under test.
    std::mt19937 g(semente);
    std::lognormal_distribution<double> d(0.0, 0.5);
    Eigen::MatrixXd X(N, K);
    for (Eigen::Index c = 0; c < K; ++c) {
        // Scaling by c + 1 gives each column a different spread while keeping every value
        // positive.
        for (Eigen::Index i = 0; i < N; ++i) X(i, c) = d(g) * (c + 1);
        // Column 0 comes out ascending, which the check that the first variable keeps its order
        // depends on.
        std::sort(X.col(c).begin(), X.col(c).end());
    }
    return X;
}

Eigen::VectorXd Postos(const Eigen::VectorXd& v)
{
    std::vector<Eigen::Index> ordem(static_cast<std::size_t>(v.size()));
    std::iota(ordem.begin(), ordem.end(), Eigen::Index{0});
    // Ranks come from the order of the indices sorted by value. Example: v = {3, 1, 2} gives ordem
    // = {1, 2, 0} and r = {2, 0, 1}.
    std::sort(ordem.begin(), ordem.end(), [&](Eigen::Index a, Eigen::Index b) { return v[a] < v[b]; });
    Eigen::VectorXd r(v.size());
    for (std::size_t k = 0; k < ordem.size(); ++k) r[ordem[k]] = static_cast<double>(k);
    return r;
}

double Spearman(const Eigen::VectorXd& a, const Eigen::VectorXd& b)
{
    // Spearman is computed as the Pearson correlation of the two rank vectors.
    const Eigen::VectorXd ra = Postos(a), rb = Postos(b);
    const Eigen::VectorXd ca = ra.array() - ra.mean(), cb = rb.array() - rb.mean();
    // Ranks are always distinct, so the denominator is nonzero for two or more entries even when a
    // column is constant.
    return ca.dot(cb) / std::sqrt(ca.squaredNorm() * cb.squaredNorm());
}

bool MesmaColunaPermutada(Eigen::VectorXd a, Eigen::VectorXd b)
{
    // Both arguments are copies, so sorting them compares the values as multisets, ignoring their
    // order.
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

} // namespace

TEST(CorrelacaoPostos, VanDerWaerdenScoresForFourScenarios)
{
    // Standard normal quantiles of 0.2, 0.4, 0.6, 0.8 (normal tables: 0.841621, 0.253347).
    const Eigen::VectorXd s = EscoresVanDerWaerden(4);
    ASSERT_EQ(s.size(), 4);
    EXPECT_NEAR(s[0], -0.8416212, 1e-6);
    EXPECT_NEAR(s[1], -0.2533471, 1e-6);
    EXPECT_NEAR(s[2], 0.2533471, 1e-6);
    EXPECT_NEAR(s[3], 0.8416212, 1e-6);
}

TEST(CorrelacaoPostos, TargetIsReachedAndEveryColumnKeepsItsValues)
{
    // N = 2,000: the rank correlation of normal scores correlated rho is (6/pi) asin(rho/2), within 0.02 of rho
    // here, and sampling noise is about 1/sqrt(N) = 0.022; 0.05 holds both.
    const Eigen::Index N = 2000;
    Eigen::Matrix3d C;
    C << 1.0, 0.7, -0.3, 0.7, 1.0, 0.2, -0.3, 0.2, 1.0;
    const Eigen::MatrixXd X = Amostras(N, 3, 11);
    Eigen::MatrixXd Y;
    // A returned error text means refusal, so an empty optional is success.
    ASSERT_FALSE(InduzirCorrelacaoImanConover(X, C, Y, 3, 20261214));
    ASSERT_EQ(Y.rows(), N);
    ASSERT_EQ(Y.cols(), 3);
    EXPECT_EQ(Y.col(0), X.col(0)); // the first variable keeps its ascending order
    // Induction may only reorder each column, never change its values.
    for (Eigen::Index c = 0; c < 3; ++c) EXPECT_TRUE(MesmaColunaPermutada(X.col(c), Y.col(c))) << c;
    for (Eigen::Index a = 0; a < 3; ++a)
        for (Eigen::Index b = a + 1; b < 3; ++b) {
            SCOPED_TRACE(testing::Message() << a << "," << b);
            EXPECT_NEAR(Spearman(Y.col(a), Y.col(b)), C(a, b), 0.05);
        }
}

TEST(CorrelacaoPostos, OneSeedOneResult)
{
    Eigen::Matrix2d C;
    C << 1.0, 0.5, 0.5, 1.0;
    const Eigen::MatrixXd X = Amostras(200, 2, 3);
    Eigen::MatrixXd Y1, Y2, Y3;
    ASSERT_FALSE(InduzirCorrelacaoImanConover(X, C, Y1, 3, 42));
    ASSERT_FALSE(InduzirCorrelacaoImanConover(X, C, Y2, 3, 42));
    ASSERT_FALSE(InduzirCorrelacaoImanConover(X, C, Y3, 3, 43));
    // The same seed must reproduce the output exactly; a different seed must change it.
    EXPECT_EQ(Y1, Y2);
    EXPECT_NE(Y1, Y3);
}

TEST(CorrelacaoPostos, ImpossibleTargetsAndTooFewScenariosAreRefusedLeavingTheOutputAlone)
{
    Eigen::Matrix3d incoerente; // each pair is allowed on its own, the three together are not
    // The determinant is 1 + 2(0.9)(0.9)(-0.9) - 3(0.81) = -2.888, so the matrix cannot be a
    // correlation matrix.
    incoerente << 1.0, 0.9, 0.9, 0.9, 1.0, -0.9, 0.9, -0.9, 1.0;
    Eigen::Matrix3d assimetrica = Eigen::Matrix3d::Identity();
    assimetrica(0, 1) = 0.5;
    assimetrica(1, 0) = 0.4;
    Eigen::Matrix3d valida = Eigen::Matrix3d::Identity();
    valida(0, 1) = valida(1, 0) = 0.5;
    Eigen::Matrix2d pequena = Eigen::Matrix2d::Identity();
    Eigen::Matrix3d nan = valida;
    // The non-finite case expects the same message fragment as the asymmetric one.
    nan(2, 1) = nan(1, 2) = std::nan("");

    const struct {
        const char* nome;
        Eigen::MatrixXd X, C;
        const char* trecho;
    } casos[] = {
        {"not positive definite", Amostras(100, 3, 1), incoerente, "positiva definida"},
        {"not symmetric", Amostras(100, 3, 1), assimetrica, "simétrica"},
        {"not finite", Amostras(100, 3, 1), nan, "simétrica"},
        {"N = K", Amostras(3, 3, 1), valida, "cenários"},
        {"N < K", Amostras(2, 3, 1), valida, "cenários"},
        {"wrong size", Amostras(100, 3, 1), pequena, "não corresponde"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A 2 x 2 block of 7s acts as a sentinel: any write to the output on refusal would change
        // it.
        Eigen::MatrixXd Y = Eigen::MatrixXd::Constant(2, 2, 7.0);
        const std::optional<std::string> erro = InduzirCorrelacaoImanConover(c.X, c.C, Y, 3, 1);
        ASSERT_TRUE(erro);
        EXPECT_NE(erro->find(c.trecho), std::string::npos) << *erro;
        EXPECT_EQ(Y, Eigen::MatrixXd::Constant(2, 2, 7.0));
    }
}

TEST(CorrelacaoPostos, SingleVariableIsReturnedSorted)
{
    Eigen::MatrixXd X(4, 1);
    X << 3.0, 1.0, 4.0, 2.0;
    Eigen::MatrixXd Y;
    ASSERT_FALSE(InduzirCorrelacaoImanConover(X, Eigen::MatrixXd::Identity(1, 1), Y, 7, 1));
    // With K = 1 there is nothing to correlate; the only column comes back in ascending order.
    EXPECT_EQ(Y, (Eigen::MatrixXd(4, 1) << 1.0, 2.0, 3.0, 4.0).finished());
}

TEST(CorrelacaoPostos, PearsonMatrixOfTheSamples)
{
    // Column 1 = 2 x column 0 (correlation 1), column 2 reversed (-1), column 3 constant (0 with every other).
    Eigen::MatrixXd M(4, 4);
    // The comma initializer fills row by row, so column 0 is 1..4, column 1 is 2, 4, 6, 8, column
    // 2 is 4, 3, 2, 1 and column 3 is all 5s.
    M << 1, 2, 4, 5, 2, 4, 3, 5, 3, 6, 2, 5, 4, 8, 1, 5;
    Eigen::MatrixXd R;
    CalcMatrizCorrelacao(M, R);
    ASSERT_EQ(R.rows(), 4);
    EXPECT_NEAR(R(0, 1), 1.0, 1e-12);
    EXPECT_NEAR(R(0, 2), -1.0, 1e-12);
    EXPECT_NEAR(R(1, 2), -1.0, 1e-12);
    for (int j = 0; j < 3; ++j) {
        // A constant column has zero variance; the expected entry is exactly 0, not NaN.
        EXPECT_EQ(R(j, 3), 0.0);
        EXPECT_EQ(R(3, j), 0.0);
        EXPECT_NEAR(R(j, j), 1.0, 1e-12);
    }
    EXPECT_EQ(R, R.transpose());

    Eigen::MatrixXd intocada = Eigen::MatrixXd::Constant(1, 1, 9.0);
    // A single row gives no correlation, so the output matrix must keep its prior value.
    CalcMatrizCorrelacao(M.topRows(1), intocada);
    EXPECT_EQ(intocada(0, 0), 9.0);
}
