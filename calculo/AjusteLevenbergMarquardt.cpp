#include "calculo/AjusteLevenbergMarquardt.h"

#include <Eigen/Dense>
#include <unsupported/Eigen/NonLinearOptimization>
#include <unsupported/Eigen/NumericalDiff>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

struct EstadoAvaliacao {
    const FuncaoAjuste* funcao = nullptr;
    double meta = 0.0;
    int avaliacoes = 0;
    bool falhou = false;
};

// The residual as Eigen's minimiser wants it: m = n = 1.
struct ResiduoLM {
    using Scalar = double;
    enum {
        InputsAtCompileTime = Eigen::Dynamic,
        ValuesAtCompileTime = Eigen::Dynamic
    };
    using InputType = Eigen::VectorXd;
    using ValueType = Eigen::VectorXd;
    using JacobianType = Eigen::MatrixXd;

    EstadoAvaliacao* estado = nullptr;

    int inputs() const { return 1; }
    int values() const { return 1; }

    int operator()(const InputType& p, ValueType& r) const
    {
        r.resize(1);
        // Once a run has failed nothing more is evaluated: the minimiser is told to stop at its next call.
        if (!estado->falhou) {
            const std::optional<double> v = (*estado->funcao)(p[0]);
            ++estado->avaliacoes;
            if (v && std::isfinite(*v)) {
                r[0] = estado->meta - *v;
                return 0;
            }
            // A trial step that lands outside the objective's domain (a rate at or below -100 %) gives NaN, which
            // the minimiser rejects as a step that did not reduce the error. At the starting point there is
            // nothing to fall back on, and a failed run is a failure wherever it happens.
            if (v && estado->avaliacoes > 1) {
                r[0] = std::numeric_limits<double>::quiet_NaN();
                return 0;
            }
            estado->falhou = true;
        }
        r[0] = std::numeric_limits<double>::quiet_NaN();
        return -1;
    }
};

// NumericalDiff ignores the functor's failure; passing it on here keeps a NaN derivative out of the minimiser.
struct DerivadaNumerica : Eigen::NumericalDiff<ResiduoLM> {
    DerivadaNumerica(const ResiduoLM& residuo, double epsfcn) : Eigen::NumericalDiff<ResiduoLM>(residuo, epsfcn) {}
    int df(const InputType& p, JacobianType& jacobiano) const
    {
        const int n = Eigen::NumericalDiff<ResiduoLM>::df(p, jacobiano);
        if (!jacobiano.allFinite()) estado->falhou = true;
        return estado->falhou ? -1 : n;
    }
};

} // namespace

SolucaoAjusteLM AjustarLevenbergMarquardt(const ParametrosAjusteLM& parametros, const FuncaoAjuste& funcao)
{
    SolucaoAjusteLM solucao;
    EstadoAvaliacao estado;
    estado.funcao = &funcao;
    estado.meta = parametros.meta;

    ResiduoLM residuo;
    residuo.estado = &estado;
    // Relative difference step 1e-6, as the stored models were always solved with.
    DerivadaNumerica derivada(residuo, 1e-12);
    Eigen::LevenbergMarquardt<DerivadaNumerica> lm(derivada);
    lm.parameters.ftol = 1e-15;
    lm.parameters.xtol = 1e-15;
    lm.parameters.maxfev = 3 * std::max(1, parametros.iteracoes);

    Eigen::VectorXd p(1);
    p[0] = parametros.inicial;
    const Eigen::LevenbergMarquardtSpace::Status status = lm.minimize(p);
    solucao.iteracoes = static_cast<int>(lm.iter);
    solucao.limiteAtingido = status == Eigen::LevenbergMarquardtSpace::TooManyFunctionEvaluation;

    if (estado.falhou || !std::isfinite(p[0])) {
        solucao.estado = EstadoSolver::Falhou;
        solucao.avaliacoes = estado.avaliacoes;
        return solucao;
    }
    solucao.valor = p[0];
    Eigen::VectorXd r(1);
    const int ok = residuo(p, r);
    solucao.avaliacoes = estado.avaliacoes;
    if (ok < 0 || !std::isfinite(r[0])) {
        solucao.estado = EstadoSolver::Falhou;
        return solucao;
    }
    solucao.residuo = r[0];
    solucao.erroQuadratico = r[0] * r[0];
    solucao.estado = std::abs(r[0]) <= parametros.tolerancia ? EstadoSolver::Convergiu : EstadoSolver::Duvidoso;
    return solucao;
}
