#include "calculo/FuncoesFinanceiras.h"

#include <algorithm>
#include <cmath>
#include <limits>

double CalcVPL(const Eigen::Ref<const Eigen::MatrixXd>& m, double taxa, int primeiro, int ultimo, int indice,
               bool aoLongoDaLinha)
{
    const Eigen::Index comprimento = aoLongoDaLinha ? m.cols() : m.rows();
    const Eigen::Index linhas = aoLongoDaLinha ? m.rows() : m.cols();
    if (indice < 0 || indice >= linhas || primeiro < 0) return 0.0;
    const Eigen::Index fim = std::min<Eigen::Index>(ultimo, comprimento - 1);
    // Horner in the discount factor, from the last element back: one multiply-add per month, no pow, which
    // matters when every Monte Carlo scenario discounts every column.
    const double v = 1.0 / (1.0 + taxa);
    double soma = 0.0;
    for (Eigen::Index i = fim; i >= primeiro; --i) soma = (soma + (aoLongoDaLinha ? m(indice, i) : m(i, indice))) * v;
    return soma;
}

double ValorPresenteFluxos(const Eigen::Ref<const Eigen::VectorXd>& fluxos, double taxa)
{
    // Horner in the discount factor: one pass, no pow per term, and a factor that overflows near -100 % keeps
    // the sign of the latest flow instead of producing inf - inf.
    const double v = 1.0 / (1.0 + taxa);
    double p = 0.0;
    for (Eigen::Index k = fluxos.size() - 1; k >= 0; --k) p = p * v + fluxos[k];
    return p;
}

namespace {

constexpr int kMaxAvaliacoes = 400;
constexpr int kMaxExpansoes = 60;
constexpr double kTolRelativa = 1e-13;

int Sinal(double x) { return (x > 0) - (x < 0); }

// Brent's method on a bracket [a, b] with f(a), f(b) of opposite signs.
ResultadoTIR Refinar(const Eigen::Ref<const Eigen::VectorXd>& fluxos, double a, double fa, double b, double fb,
                     int avaliacoes)
{
    ResultadoTIR r;
    double c = a, fc = fa, d = b - a, e = d;
    while (avaliacoes < kMaxAvaliacoes) {
        if (Sinal(fb) == Sinal(fc)) {
            c = a;
            fc = fa;
            d = e = b - a;
        }
        if (std::abs(fc) < std::abs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol = 2.0 * std::numeric_limits<double>::epsilon() * std::abs(b) +
                           0.5 * kTolRelativa * std::max(1.0, std::abs(b));
        const double meio = 0.5 * (c - b);
        if (std::abs(meio) <= tol || fb == 0.0) {
            r.status = StatusTIR::Convergiu;
            r.taxa = b;
            r.avaliacoes = avaliacoes;
            r.limiteInferior = std::min(b, c);
            r.limiteSuperior = std::max(b, c);
            return r;
        }
        if (std::abs(e) >= tol && std::abs(fa) > std::abs(fb)) {
            double p, q;
            const double s = fb / fa;
            if (a == c) {
                p = 2.0 * meio * s;
                q = 1.0 - s;
            } else {
                const double qa = fa / fc, rr = fb / fc;
                p = s * (2.0 * meio * qa * (qa - rr) - (b - a) * (rr - 1.0));
                q = (qa - 1.0) * (rr - 1.0) * (s - 1.0);
            }
            if (p > 0) q = -q;
            p = std::abs(p);
            if (2.0 * p < std::min(3.0 * meio * q - std::abs(tol * q), std::abs(e * q))) {
                e = d;
                d = p / q;
            } else {
                d = meio;
                e = d;
            }
        } else {
            d = meio;
            e = d;
        }
        a = b;
        fa = fb;
        b += std::abs(d) > tol ? d : (meio > 0 ? tol : -tol);
        fb = ValorPresenteFluxos(fluxos, b);
        ++avaliacoes;
    }
    r.status = StatusTIR::LimiteIteracoes;
    r.taxa = 0.5 * (b + c);
    r.avaliacoes = avaliacoes;
    r.limiteInferior = std::min(b, c);
    r.limiteSuperior = std::max(b, c);
    return r;
}

} // namespace

ResultadoTIR CalcTIR(const Eigen::Ref<const Eigen::VectorXd>& fluxos, double palpite)
{
    ResultadoTIR r;
    if (fluxos.size() == 0) return r;
    if (!fluxos.allFinite()) {
        r.status = StatusTIR::FluxosInvalidos;
        return r;
    }
    if (!((fluxos.array() > 0).any() && (fluxos.array() < 0).any())) {
        r.status = StatusTIR::SemTrocaDeSinal;
        return r;
    }

    const double x0 = std::isfinite(palpite) && palpite > -0.99 ? palpite : 0.0;
    double f0 = ValorPresenteFluxos(fluxos, x0);
    int avaliacoes = 1;
    if (f0 == 0.0) {
        r.status = StatusTIR::Convergiu;
        r.taxa = r.limiteInferior = r.limiteSuperior = x0;
        r.avaliacoes = avaliacoes;
        return r;
    }
    // Walk outward from the guess on both sides by doubling steps (downward never more than half the way left to
    // -100 %), and take the first interval across which the present value changes sign: with several rates of
    // return, one near the guess.
    double dir = x0, fdir = f0, esq = x0, fesq = f0;
    double passo = std::max(0.01, 0.5 * std::abs(x0));
    for (int k = 0; k < kMaxExpansoes; ++k) {
        const double novoDir = dir + passo;
        const double fNovoDir = ValorPresenteFluxos(fluxos, novoDir);
        ++avaliacoes;
        if (Sinal(fNovoDir) != Sinal(fdir) && !std::isnan(fNovoDir))
            return Refinar(fluxos, dir, fdir, novoDir, fNovoDir, avaliacoes);
        dir = novoDir;
        fdir = fNovoDir;

        const double novoEsq = std::max(esq - passo, -1.0 + 0.5 * (esq + 1.0));
        const double fNovoEsq = ValorPresenteFluxos(fluxos, novoEsq);
        ++avaliacoes;
        if (Sinal(fNovoEsq) != Sinal(fesq) && !std::isnan(fNovoEsq))
            return Refinar(fluxos, novoEsq, fNovoEsq, esq, fesq, avaliacoes);
        esq = novoEsq;
        fesq = fNovoEsq;
        passo *= 2.0;
    }
    r.status = StatusTIR::SemIntervalo;
    r.avaliacoes = avaliacoes;
    r.limiteInferior = esq;
    r.limiteSuperior = dir;
    return r;
}

double CalcPMT(double taxa, int periodos, double valorPresente, int momento)
{
    if (periodos <= 0 || !(taxa > -1.0)) return 0.0;
    if (taxa == 0.0) return valorPresente / periodos;
    // 1 - (1+r)^-n cancels: at small rates 1+r keeps only the leading digits of r, so the instalment drifts (r = 1e-15
    // over 360 periods gives 2,502 instead of 2,778 per 1,000,000) and reaches inf once 1+r rounds to 1. log1p and
    // expm1 keep r's digits whatever its size.
    double pmt = taxa * valorPresente / -std::expm1(-static_cast<double>(periodos) * std::log1p(taxa));
    if (momento == 1) pmt /= 1.0 + taxa;
    return pmt;
}
