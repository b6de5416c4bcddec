#include "calculo/CorrelacaoPostos.h"

#include <Eigen/Cholesky>
#include <Eigen/Dense>
#include <boost/math/special_functions/erf.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

Eigen::VectorXd EscoresVanDerWaerden(Eigen::Index n)
{
    Eigen::VectorXd s(std::max<Eigen::Index>(0, n));
    for (Eigen::Index i = 1; i <= n; ++i) {
        const double p = static_cast<double>(i) / static_cast<double>(n + 1);
        // Phi^-1(p) = -sqrt(2) erfc^-1(2p); erfc_inv takes (0, 2) and is exact on both halves.
        s[i - 1] = -std::sqrt(2.0) * boost::math::erfc_inv(2.0 * p);
    }
    return s;
}

namespace {

// The upper factor U of A = U^T U, or nothing when A is not (numerically) positive definite. Eigen's LLT only
// notices a non-positive pivot; a pivot that is positive but negligible is refused here as well.
std::optional<Eigen::MatrixXd> FatorSuperior(const Eigen::MatrixXd& A)
{
    if (!A.allFinite()) return std::nullopt;
    const Eigen::LLT<Eigen::MatrixXd> llt(A);
    if (llt.info() != Eigen::Success) return std::nullopt;
    Eigen::MatrixXd U = llt.matrixU();
    const double escala = A.diagonal().cwiseAbs().maxCoeff();
    if (!(U.diagonal().minCoeff() > 1e-8 * std::sqrt(escala))) return std::nullopt;
    return U;
}

// Uniform integer in [0, limite] without modulo bias, independent of the standard library's distributions so a
// seed gives the same shuffle everywhere.
Eigen::Index SortearAte(std::mt19937_64& gerador, Eigen::Index limite)
{
    const unsigned __int128 produto =
        static_cast<unsigned __int128>(gerador()) * static_cast<unsigned __int128>(limite + 1);
    return static_cast<Eigen::Index>(produto >> 64);
}

} // namespace

std::optional<std::string> ValidarMatrizCorrelacao(const Eigen::Ref<const Eigen::MatrixXd>& C)
{
    if (C.rows() != C.cols()) return "A matriz de correlação precisa ser quadrada.";
    if (!C.allFinite() || !C.isApprox(C.transpose(), 1e-12))
        return "A matriz de correlação precisa ser simétrica e a diagonal com valores iguais a 1.";
    if (C.rows() > 0 && !FatorSuperior(C))
        return "A matriz de correlação informada não é positiva definida: as correlações entre as variáveis são "
               "incompatíveis entre si.\nReveja os valores informados.";
    return std::nullopt;
}

std::optional<std::string> InduzirCorrelacaoImanConover(const Eigen::Ref<const Eigen::MatrixXd>& X,
                                                        const Eigen::Ref<const Eigen::MatrixXd>& C, Eigen::MatrixXd& Y,
                                                        int passes, std::uint64_t semente)
{
    const Eigen::Index N = X.rows();
    const Eigen::Index K = X.cols();
    if (C.rows() != K || C.cols() != K) return "A matriz de correlação não corresponde às variáveis selecionadas.";

    Eigen::MatrixXd ordenadas = X;
    for (Eigen::Index c = 0; c < K; ++c) std::sort(ordenadas.col(c).begin(), ordenadas.col(c).end());
    if (K < 2 || N < 2) {
        Y = ordenadas;
        return std::nullopt;
    }
    if (auto erro = ValidarMatrizCorrelacao(C)) return erro;
    const std::optional<Eigen::MatrixXd> P = FatorSuperior(C);
    if (N <= K) return "O número de cenários deve ser maior que o número de variáveis a correlacionar.";

    if (passes < 1 || passes > 3) passes = 2;
    Eigen::VectorXd s = EscoresVanDerWaerden(N);
    s /= std::sqrt(s.squaredNorm() / static_cast<double>(N));
    Eigen::MatrixXd S = s.replicate(1, K);

    std::mt19937_64 gerador(semente);
    for (int varredura = 0; varredura <= passes; ++varredura)
        for (Eigen::Index c = 1; c < K; ++c)
            for (Eigen::Index f = N - 1; f >= 1; --f) std::swap(S(f, c), S(SortearAte(gerador, f), c));

    const Eigen::MatrixXd E = (S.transpose() * S) / static_cast<double>(N);
    const std::optional<Eigen::MatrixXd> Q = FatorSuperior(E);
    if (!Q)
        return "Não foi possível correlacionar as amostras: os escores sorteados ficaram dependentes entre si.\n"
               "Tente novamente.";
    // T = S Q^-1 P: Q is triangular, so a triangular solve takes the place of an inverse.
    const Eigen::MatrixXd T = Q->triangularView<Eigen::Upper>().solve<Eigen::OnTheRight>(S) * (*P);

    Eigen::MatrixXd resultado(N, K);
    resultado.col(0) = ordenadas.col(0);
    std::vector<Eigen::Index> ordem(static_cast<std::size_t>(N));
    for (Eigen::Index c = 1; c < K; ++c) {
        std::iota(ordem.begin(), ordem.end(), Eigen::Index{0});
        std::stable_sort(ordem.begin(), ordem.end(), [&](Eigen::Index a, Eigen::Index b) { return T(a, c) < T(b, c); });
        for (Eigen::Index posto = 0; posto < N; ++posto)
            resultado(ordem[static_cast<std::size_t>(posto)], c) = ordenadas(posto, c);
    }
    Y = std::move(resultado);
    return std::nullopt;
}

void CalcMatrizCorrelacao(const Eigen::Ref<const Eigen::MatrixXd>& M, Eigen::MatrixXd& R)
{
    const Eigen::Index N = M.rows();
    const Eigen::Index n = M.cols();
    if (N < 2 || n < 2) return;
    const Eigen::RowVectorXd media = M.colwise().mean();
    Eigen::MatrixXd Z = M.rowwise() - media;
    Eigen::RowVectorXd dp = (Z.colwise().squaredNorm() / static_cast<double>(N)).cwiseSqrt();
    // A column without spread would divide by zero; it is left centred (all zero) so it correlates 0.
    for (Eigen::Index j = 0; j < n; ++j)
        if (!(dp[j] > 5e-11)) dp[j] = 1.0;
    Z = Z.array().rowwise() / (dp.array() * std::sqrt(static_cast<double>(N)));
    R.noalias() = Z.transpose() * Z;
    R(n - 1, n - 1) = 1.0;
}
