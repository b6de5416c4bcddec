/*
 * Computes the two present values a feasibility run yields and solves the index as a fixed point
 * of index = ratio(index). The caller's objective runs the model at a trial index and returns
 * those sums. ResolverViabilidade first runs at index 1 to check the costs and to seed the start
 * with that run's ratio. It then lets the Levenberg-Marquardt minimiser drive index - ratio(index)
 * to zero, and keeps each run's sums in a captured variable so the result carries those of the run
 * made last.
 */
#include "calculo/SolverViabilidade.h"

#include <cmath>
#include <limits>

ValoresPresentesViabilidade CalcularValoresPresentesViabilidade(const Eigen::Ref<const Eigen::MatrixXd>& fluxo,
                                                                double taxaMensal)
{
    ValoresPresentesViabilidade valores;
    const Eigen::Index n = fluxo.rows();
    // An empty matrix, or one too narrow to have column 24, gives both sums as 0, which
    // ResolverViabilidade refuses as a cost that is not positive.
    if (n == 0 || fluxo.cols() < 25) return valores;
    // Discount factors built once, applied by dot products.
    Eigen::VectorXd desconto(n);
    const double fator = 1.0 / (1.0 + taxaMensal);
    desconto[0] = 1.0;
    // Each row's factor is the previous one times 1/(1 + r): at 1 % a month that gives 1,
    // 0.990099, 0.980296 and so on.
    for (Eigen::Index i = 1; i < n; ++i) desconto[i] = desconto[i - 1] * fator;
    // Column 2: effective sales revenue. Costs: brokerage (3), the regime's taxes (24), and land payment to
    // post-works legalisation (6 to 19).
    valores.receitas = fluxo.col(2).dot(desconto);
    // middleCols(6, 14) spans 14 columns, 6 through 19 inclusive.
    Eigen::VectorXd custos = fluxo.col(3) + fluxo.col(24) + fluxo.middleCols(6, 14).rowwise().sum();
    valores.custos = custos.dot(desconto);
    return valores;
}

namespace {

bool CustosPositivos(const ValoresPresentesViabilidade& v)
{
    // NaN or infinite sums fail isfinite, so they count as unusable together with zero or negative
    // costs.
    return std::isfinite(v.receitas) && std::isfinite(v.custos) && v.custos > 0.0;
}

} // namespace

SolucaoViabilidade ResolverViabilidade(const ObjetivoViabilidade& objetivo, int iteracoes)
{
    SolucaoViabilidade solucao;
    const std::optional<ValoresPresentesViabilidade> inicial = objetivo(1.0);
    if (!inicial) {
        // The state stays at its default, Falhou.
        solucao.mensagem = "Não foi possível calcular o fluxo de caixa do empreendimento.";
        return solucao;
    }
    if (!CustosPositivos(*inicial)) {
        // A ratio over a cost that is zero or negative is no index at all.
        solucao.estado = EstadoSolver::Recusado;
        solucao.mensagem = "O valor presente dos custos do empreendimento não é positivo: o índice de viabilidade "
                           "não pode ser calculado.\nReveja os dados do empreendimento.";
        return solucao;
    }

    ValoresPresentesViabilidade ultimos = *inicial;
    ParametrosAjusteLM ajuste;
    // The start is the ratio measured at index 1: revenue PV 1.2 million over cost PV 1.0 million
    // starts at 1.2.
    ajuste.inicial = inicial->receitas / inicial->custos;
    ajuste.meta = 0.0;
    ajuste.iteracoes = iteracoes;
    ajuste.tolerancia = ToleranciaViabilidade;
    const SolucaoAjusteLM resultado = AjustarLevenbergMarquardt(ajuste, [&](double indice) -> std::optional<double> {
        const std::optional<ValoresPresentesViabilidade> v = objetivo(indice);
        if (!v) return std::nullopt;
        // Stored before the cost check, so ultimos matches the last run even when that run's
        // residual is NaN.
        ultimos = *v;
        // A cost that is not positive gives a NaN residual rather than nothing, which keeps it
        // apart from a run that failed.
        if (!CustosPositivos(*v)) return std::numeric_limits<double>::quiet_NaN();
        return indice - v->receitas / v->custos;
    });
    solucao.iteracoes = resultado.iteracoes;
    if (resultado.estado == EstadoSolver::Falhou) {
        solucao.mensagem = "Não foi possível calcular o índice de viabilidade: o fluxo de caixa falhou ou deu um "
                           "valor inválido durante a iteração. Nenhum resultado foi gravado.";
        return solucao;
    }
    // The minimiser's last call was the run at its final index: those are the values the record now carries.
    solucao.indice = resultado.valor;
    solucao.valores = ultimos;
    // Recomputed from ultimos, so the ratio is the one at the returned index.
    solucao.razao = ultimos.receitas / ultimos.custos;
    solucao.estado = resultado.estado;
    if (solucao.estado == EstadoSolver::Duvidoso)
        solucao.mensagem = "O índice de viabilidade não convergiu: ao fim do cálculo o índice ainda difere da razão "
                           "entre os valores presentes das receitas e dos custos.";
    return solucao;
}
