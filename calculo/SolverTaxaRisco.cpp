/*
 * Checks the deviation count k, turns the Monte Carlo mean and standard deviation into the target
 * land value mean - k x deviation, and hands the rate search to the Levenberg-Marquardt minimiser.
 * The minimiser's objective is one cash-flow run at that fixed target land value and a trial
 * annual rate, aimed at an NPV of 0.001. The minimiser's state passes through unchanged, and
 * Falhou and Duvidoso get a message. TextoMotivoParada turns a minimiser result into the stop
 * reason shown beside the rate.
 */
#include "calculo/SolverTaxaRisco.h"

#include <cmath>
#include <limits>

std::optional<std::string> ValidarDesviosTaxaRisco(double desvios)
{
    // Written as a negation so NaN, which fails both comparisons, is refused as well: 0 and 3.5
    // are refused, 3.0 is accepted.
    if (!(desvios > 0.0 && desvios <= 3.0))
        return "Reveja a quantidade de DP para calculo do Valor Econômico sem Risco. O valor deve ser no máximo 3,0 "
               "e superior a 0";
    return std::nullopt;
}

double MetaTaxaRisco(double media, double desvioPadrao, double desvios) { return media - desvios * desvioPadrao; }

SolucaoTaxaRisco ResolverTaxaRisco(const ParametrosTaxaRisco& parametros, const ObjetivoTaxaRisco& objetivo)
{
    SolucaoTaxaRisco solucao;
    if (auto erro = ValidarDesviosTaxaRisco(parametros.desvios)) {
        solucao.estado = EstadoSolver::Recusado;
        solucao.mensagem = std::move(*erro);
        return solucao;
    }
    // For example, mean 1000, deviation 200 and k 1.5 give 1000 - 1.5 x 200 = 700.
    solucao.meta = MetaTaxaRisco(parametros.media, parametros.desvioPadrao, parametros.desvios);
    // An infinite or NaN target, or a start at or below -100 % a year, is refused before any cash
    // flow runs.
    if (!std::isfinite(solucao.meta) || !std::isfinite(parametros.taxaInicial) || parametros.taxaInicial <= -1.0) {
        solucao.estado = EstadoSolver::Recusado;
        solucao.mensagem = "Os valores informados não permitem calcular a taxa: reveja a taxa inicial e os "
                           "resultados da Simulação de Monte Carlo.";
        return solucao;
    }
    ParametrosAjusteLM ajuste;
    ajuste.inicial = parametros.taxaInicial;
    ajuste.meta = 0.001;
    ajuste.iteracoes = parametros.iteracoes;
    ajuste.tolerancia = parametros.tolerancia;
    const double meta = solucao.meta;
    solucao.ajuste = AjustarLevenbergMarquardt(ajuste, [&](double taxa) -> std::optional<double> {
        // Below -100 % a year the monthly rate has no real value.
        if (!(taxa > -1.0)) return std::numeric_limits<double>::quiet_NaN();
        return objetivo(meta, taxa);
    });
    solucao.taxa = solucao.ajuste.valor;
    solucao.estado = solucao.ajuste.estado;
    // Every state other than Falhou and Duvidoso leaves the message as it is.
    switch (solucao.estado) {
    case EstadoSolver::Falhou:
        solucao.mensagem = "Não foi possível calcular a taxa: o fluxo de caixa falhou ou deu um valor inválido "
                           "durante a iteração. A taxa anterior foi mantida.";
        break;
    case EstadoSolver::Duvidoso:
        solucao.mensagem = solucao.ajuste.limiteAtingido
                               ? "O número máximo de iterações foi atingido sem que o VPL chegasse a zero."
                               : "O cálculo parou sem que o VPL chegasse a zero.";
        break;
    default: break;
    }
    return solucao;
}

const char* TextoMotivoParada(const SolucaoAjusteLM& ajuste)
{
    switch (ajuste.estado) {
    case EstadoSolver::Convergiu: return "Erro Quadrático Minimizado";
    case EstadoSolver::Duvidoso:
        // Duvidoso without the iteration cap reached, and every state other than Convergiu and
        // Duvidoso, read as a calculation error.
        if (ajuste.limiteAtingido) return "Máximo iterações";
        return "Erro nos cálculos";
    default: return "Erro nos cálculos";
    }
}
