#pragma once

// Rank correlation of Monte Carlo samples (Iman-Conover): van der Waerden scores, a random permutation of the
// scores per column, the Cholesky factors of the target and of the scores' own correlation, and a reordering of
// each sample column by the ranks of the transformed scores. The values of every column stay the same; only
// their order changes.

#include <Eigen/Core>

#include <cstdint>
#include <optional>
#include <string>

// Normal quantiles of i / (N + 1), i = 1..N, ascending (not yet scaled to unit variance).
Eigen::VectorXd EscoresVanDerWaerden(Eigen::Index n);

// The message for a target correlation matrix the procedure cannot use (not square, not finite, not symmetric, not
// positive definite), or nothing.
std::optional<std::string> ValidarMatrizCorrelacao(const Eigen::Ref<const Eigen::MatrixXd>& C);

// Reorders the N x K samples X (the caller's columns, sorted here ascending first) towards the K x K target rank
// correlation C and writes the result into Y. passes 1-3 (anything else is 2) is how many extra shuffle sweeps
// are made. All shuffling draws from one generator seeded with `semente`, so a seed reproduces the result.
// Refuses with a message, leaving Y untouched, when the target is not a symmetric positive definite matrix of the
// right size, when there are not more scenarios than variables, or when the shuffled scores are degenerate.
std::optional<std::string> InduzirCorrelacaoImanConover(const Eigen::Ref<const Eigen::MatrixXd>& X,
                                                        const Eigen::Ref<const Eigen::MatrixXd>& C, Eigen::MatrixXd& Y,
                                                        int passes, std::uint64_t semente);

// Pearson correlation matrix (n x n) of the columns of M (N x n), population form; a column without spread
// correlates 0 with every other. With fewer than 2 rows or 2 columns R is left untouched.
void CalcMatrizCorrelacao(const Eigen::Ref<const Eigen::MatrixXd>& M, Eigen::MatrixXd& R);
