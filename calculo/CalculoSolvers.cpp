/*
 * Wraps the model's solvers: each Calcular function saves the model's results with
 * CopiaResultadosModelo, fixes the year-1 discount rate where the solve needs one, and hands a
 * solver a lambda that runs one trial through IExecucaoSolvers. The saved results are written back
 * when the function returns, so trial runs leave no trace. The matching Gravar functions write the
 * chosen solution into the model's results or discount-rate block.
 */
#include "calculo/CalculoSolvers.h"

#include "calculo/CopiaResultadosModelo.h"
#include "modelo/CModeloEmpImob.h"

SolucaoInvolutivo CalcularInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                     const ParametrosInvolutivo& parametros, const BombaEventos& bomba,
                                     const ProgressoInvolutivo& progresso)
{
    // Puts the model's results back when this function returns, so the solver's trial cash flows
    // do not stay behind; only GravarInvolutivo records the outcome.
    const CopiaResultadosModelo copia(modelo);
    // Read once before solving, so every trial discounts at the same rate; -1 is the scenario
    // passed here, where the scenario solve passes its index.
    const double taxaAnual = modelo.TaxaDescontoAnual(1);
    return ResolverInvolutivo(
        parametros, [&](double x) { return execucao.FluxoCaixa(x, -1, taxaAnual); }, bomba, progresso);
}

void GravarInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, const SolucaoInvolutivo& solucao)
{
    {
        // The previous involutive result is cleared and stored before GravarUltimaExecucao runs,
        // so that call never sees the old solution as present.
        ResultadosModelo r = modelo.Resultados();
        r.Involutivo = ResultadoInvolutivo{};
        modelo.ArmazenarResultados(std::move(r));
    }
    execucao.GravarUltimaExecucao(modelo);
    // Read again after GravarUltimaExecucao, so whatever that call stored is kept and not
    // overwritten by the copy taken above.
    ResultadosModelo r = modelo.Resultados();
    r.Calculado = 1;
    r.Involutivo.Presente = 1;
    r.Involutivo.ValorTerreno = solucao.valorTerreno;
    r.Involutivo.VPL = solucao.residuo;
    r.Involutivo.Iteracoes = solucao.execucoes;
    modelo.ArmazenarResultados(std::move(r));
}

SolucaoMonteCarloInvolutivo CalcularCenariosInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                                       int cenarios, int iteracoes, double tolerancia,
                                                       const BombaEventos& bomba, const ProgressoCenarios& progresso)
{
    const CopiaResultadosModelo copia(modelo);
    const double taxaAnual = modelo.TaxaDescontoAnual(1);
    return ResolverCenariosInvolutivo(
        cenarios, iteracoes, tolerancia,
        [&](double x, int cenario) { return execucao.FluxoCaixa(x, cenario, taxaAnual); }, bomba, progresso);
}

double DesviosTaxaRisco(const CModeloEmpImob& modelo, VarianteTaxaRisco variante)
{
    return variante == VarianteTaxaRisco::Tdar ? modelo.TaxaDesconto().TdarQtdDesvios
                                               : modelo.TaxaDesconto().CapmTdarQtdDesvios;
}

SolucaoTaxaRisco CalcularTaxaRisco(CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                   const ParametrosTaxaRisco& parametros)
{
    const CopiaResultadosModelo copia(modelo);
    // Unlike the involutive solve, no rate is fixed here: each trial passes both the land value
    // and the annual rate.
    return ResolverTaxaRisco(parametros, [&](double valorTerreno, double taxaAnual) {
        return execucao.FluxoCaixa(valorTerreno, -1, taxaAnual);
    });
}

int GravarTaxaRisco(CModeloEmpImob& modelo, VarianteTaxaRisco variante, const ParametrosTaxaRisco& parametros,
                    const SolucaoTaxaRisco& solucao)
{
    p_TaxaDesconto t = modelo.TaxaDesconto();
    if (variante == VarianteTaxaRisco::Tdar) {
        t.TdarTaxa = solucao.taxa;
        t.TdarDesvioPadrao = parametros.desvioPadrao;
        t.TdarValorEconomico = solucao.meta;
        t.TdarQtdDesvios = parametros.desvios;
        modelo.DefinirTaxaDesconto(std::move(t));
        return modelo.GravarResultadoTDAR();
    }
    t.CapmTdarTaxa = solucao.taxa;
    t.CapmTdarDesvioPadrao = parametros.desvioPadrao;
    t.CapmTdarValorEconomico = solucao.meta;
    t.CapmTdarQtdDesvios = parametros.desvios;
    modelo.DefinirTaxaDesconto(std::move(t));
    return modelo.GravarResultadoTDARCAPM();
}

SolucaoViabilidade CalcularViabilidadeModelo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                             p_Viabilidade& viab)
{
    const CopiaResultadosModelo copia(modelo);
    const double taxaAnual = modelo.TaxaDescontoAnual(1);
    // Each trial writes its index into the caller's viab, so afterwards viab holds the last
    // trial's index, not necessarily the solution's; GravarViabilidade takes the index from the
    // solution.
    return ResolverViabilidade([&](double indice) {
        viab.Indice = indice;
        return execucao.Viabilidade(viab, taxaAnual);
    });
}

void GravarViabilidade(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, const p_Viabilidade& viab,
                       const SolucaoViabilidade& solucao)
{
    execucao.GravarUltimaExecucao(modelo);
    ResultadosModelo resultados = modelo.Resultados();
    resultados.Calculado = 1;
    ResultadoViabilidade& r = resultados.Viabilidade;
    r.Presente = 1;
    r.Iteracoes = solucao.iteracoes;
    // The study kind already stored is kept across the replacement of the whole parameter block.
    const int tipoEstudo = r.Parametros.TipoEstudo;
    r.Parametros = viab;
    r.Parametros.Indice = solucao.indice;
    r.Parametros.TipoEstudo = tipoEstudo; // not part of the stored copy
    modelo.ArmazenarResultados(std::move(resultados));
}
