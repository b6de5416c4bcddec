#include "calculo/SolverInvolutivo.h"

#include <algorithm>
#include <cmath>

std::optional<std::string> ValidarParametrosInvolutivo(const ParametrosInvolutivo& parametros)
{
    if (!(parametros.valorInicial >= 0.0) || !std::isfinite(parametros.valorInicial))
        return "O valor do investimento inicial não pode ser negativo.\nFavor informar novo valor.";
    if (parametros.iteracoes < 0 || parametros.iteracoes > 1000)
        return "Número de iterações inválido. O valor deve estar entre 0 (sem iterações) e 1000.\n"
               "Favor informar novo valor.";
    if (!(parametros.tolerancia >= 0.0) || !std::isfinite(parametros.tolerancia))
        return "O resíduo não pode ser negativo.\nFavor informar novo valor.";
    return std::nullopt;
}

SolucaoInvolutivo ResolverInvolutivo(const ParametrosInvolutivo& parametros, const ObjetivoInvolutivo& objetivo,
                                     const BombaEventos& bomba, const ProgressoInvolutivo& progresso)
{
    SolucaoInvolutivo solucao;
    if (auto erro = ValidarParametrosInvolutivo(parametros)) {
        solucao.estado = EstadoSolver::Recusado;
        solucao.mensagem = std::move(*erro);
        return solucao;
    }
    // "0 iterations" has always meant one run with no correction after it.
    const int maximo = std::max(1, parametros.iteracoes);
    double x = parametros.valorInicial;
    for (;;) {
        const std::optional<double> npv = objetivo(x);
        solucao.valorTerreno = x;
        if (!npv || !std::isfinite(*npv)) {
            // A NaN residual compares false with the tolerance and would otherwise pass for converged.
            solucao.estado = EstadoSolver::Falhou;
            return solucao;
        }
        const double r = *npv;
        solucao.residuo = r;
        ++solucao.execucoes;
        if (progresso) progresso(maximo - solucao.execucoes, r, x);
        if (std::abs(r) <= parametros.tolerancia) {
            solucao.estado = EstadoSolver::Convergiu;
            return solucao;
        }
        if (solucao.execucoes >= maximo) {
            solucao.estado = EstadoSolver::NaoConvergiu;
            return solucao;
        }
        switch (Bombear(bomba)) {
        case SinalBomba::Continuar: break;
        case SinalBomba::Cancelar: solucao.estado = EstadoSolver::Cancelado; return solucao;
        case SinalBomba::Encerrar: solucao.estado = EstadoSolver::Encerrado; return solucao;
        }
        // Every step that is still outside the tolerance moves x: a step that is skipped for being "small" only
        // repeats the same run until the count is spent.
        x += r;
    }
}

SolucaoMonteCarloInvolutivo ResolverCenariosInvolutivo(int cenarios, int iteracoes, double tolerancia,
                                                       const ObjetivoCenario& objetivo, const BombaEventos& bomba,
                                                       const ProgressoCenarios& progresso)
{
    SolucaoMonteCarloInvolutivo solucao;
    ParametrosInvolutivo parametros;
    parametros.valorInicial = 0.0;
    parametros.iteracoes = iteracoes;
    parametros.tolerancia = tolerancia;
    if (auto erro = ValidarParametrosInvolutivo(parametros)) {
        solucao.estado = EstadoSolver::Recusado;
        solucao.mensagem = std::move(*erro);
        return solucao;
    }
    solucao.valores.reserve(static_cast<std::size_t>(std::max(0, cenarios)));
    for (int i = 0; i < cenarios; ++i) {
        // Between scenarios too: a scenario that converges on its first run never reaches the inner pump.
        if (i > 0) {
            switch (Bombear(bomba)) {
            case SinalBomba::Continuar: break;
            case SinalBomba::Cancelar: solucao.estado = EstadoSolver::Cancelado; return solucao;
            case SinalBomba::Encerrar: solucao.estado = EstadoSolver::Encerrado; return solucao;
            }
        }
        const SolucaoInvolutivo cenario = ResolverInvolutivo(
            parametros, [&](double x) { return objetivo(x, i); }, bomba);
        switch (cenario.estado) {
        case EstadoSolver::Convergiu: break;
        case EstadoSolver::NaoConvergiu: solucao.naoConvergidos.push_back(i); break;
        case EstadoSolver::Falhou: solucao.cenarioFalho = i; [[fallthrough]];
        default: solucao.estado = cenario.estado; return solucao;
        }
        solucao.valores.push_back(cenario.valorTerreno);
        if (progresso) progresso(i);
    }
    solucao.estado = solucao.naoConvergidos.empty() ? EstadoSolver::Convergiu : EstadoSolver::NaoConvergiu;
    return solucao;
}
