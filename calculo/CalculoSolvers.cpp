#include "calculo/CalculoSolvers.h"

#include "calculo/CopiaResultadosModelo.h"
#include "modelo/CModeloEmpImob.h"

SolucaoInvolutivo CalcularInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                     const ParametrosInvolutivo& parametros, const BombaEventos& bomba,
                                     const ProgressoInvolutivo& progresso)
{
    const CopiaResultadosModelo copia(modelo);
    const double taxaAnual = modelo.TaxaDescontoAnual(1);
    return ResolverInvolutivo(
        parametros, [&](double x) { return execucao.FluxoCaixa(x, -1, taxaAnual); }, bomba, progresso);
}

void GravarInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, const SolucaoInvolutivo& solucao)
{
    const int resultadoMC = modelo.m_ResultadoInvolutivo.ResultadoMC;
    modelo.m_ResultadoInvolutivo = ResultadoInvolutivo{};
    modelo.m_ResultadoInvolutivo.ResultadoMC = resultadoMC;
    execucao.GravarUltimaExecucao(modelo);
    modelo.m_nCalculado = 1;
    modelo.m_ResultadoInvolutivo.Presente = 1;
    modelo.m_ResultadoInvolutivo.ValorTerreno = solucao.valorTerreno;
    modelo.m_ResultadoInvolutivo.VPL = solucao.residuo;
    modelo.m_ResultadoInvolutivo.Iteracoes = solucao.execucoes;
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
    return variante == VarianteTaxaRisco::Tdar ? modelo.m_TaxaDesconto.TdarQtdDesvios
                                               : modelo.m_TaxaDesconto.CapmTdarQtdDesvios;
}

SolucaoTaxaRisco CalcularTaxaRisco(CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                   const ParametrosTaxaRisco& parametros)
{
    const CopiaResultadosModelo copia(modelo);
    return ResolverTaxaRisco(parametros, [&](double valorTerreno, double taxaAnual) {
        return execucao.FluxoCaixa(valorTerreno, -1, taxaAnual);
    });
}

int GravarTaxaRisco(CModeloEmpImob& modelo, VarianteTaxaRisco variante, const ParametrosTaxaRisco& parametros,
                    const SolucaoTaxaRisco& solucao)
{
    p_TaxaDesconto& t = modelo.m_TaxaDesconto;
    if (variante == VarianteTaxaRisco::Tdar) {
        t.TdarTaxa = solucao.taxa;
        t.TdarDesvioPadrao = parametros.desvioPadrao;
        t.TdarValorEconomico = solucao.meta;
        t.TdarQtdDesvios = parametros.desvios;
        return modelo.GravarResultadoTDAR();
    }
    t.CapmTdarTaxa = solucao.taxa;
    t.CapmTdarDesvioPadrao = parametros.desvioPadrao;
    t.CapmTdarValorEconomico = solucao.meta;
    t.CapmTdarQtdDesvios = parametros.desvios;
    return modelo.GravarResultadoTDARCAPM();
}

SolucaoViabilidade CalcularViabilidadeModelo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                             p_Viabilidade& viab)
{
    const CopiaResultadosModelo copia(modelo);
    const double taxaAnual = modelo.TaxaDescontoAnual(1);
    return ResolverViabilidade([&](double indice) {
        viab.Indice = indice;
        return execucao.Viabilidade(viab, taxaAnual);
    });
}

void GravarViabilidade(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, const p_Viabilidade& viab,
                       const SolucaoViabilidade& solucao)
{
    execucao.GravarUltimaExecucao(modelo);
    modelo.m_nCalculado = 1;
    ResultadoViabilidade& r = modelo.m_ResultadoViabilidade;
    r.Presente = 1;
    r.Iteracoes = solucao.iteracoes;
    const int tipoEstudo = r.Parametros.TipoEstudo;
    r.Parametros = viab;
    r.Parametros.Indice = solucao.indice;
    r.Parametros.TipoEstudo = tipoEstudo; // not part of the stored copy
}
