#include "calculo/execucao/CalculoSolvers.h"

#include "calculo/execucao/ArmazenamentoResultados.h"
#include "calculo/execucao/CopiaResultadosModelo.h"
#include "modelo/CModeloEmpImob.h"

#include <algorithm>
#include <thread>

SolucaoInvolutivo CalcularInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                     const ParametrosInvolutivo& parametros, const BombaEventos& bomba,
                                     const ProgressoInvolutivo& progresso)
{
    const CopiaResultadosModelo copia(modelo);
    const double taxaAnual = modelo.TaxaDescontoAnual(1);
    return ResolverInvolutivo(
        parametros, [&](double x) { return execucao.FluxoCaixa(x, -1, taxaAnual); }, bomba, progresso);
}

ResultadoCalculo ConcluirInvolutivo(const CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                    const SolucaoInvolutivo& solucao)
{
    ResultadoCalculo calculo{modelo.Resultados(), modelo.Impostos()};
    ResultadosModelo& r = calculo.resultados;
    const int resultadoMC = r.Involutivo.ResultadoMC;
    r.Involutivo = ResultadoInvolutivo{};
    r.Involutivo.ResultadoMC = resultadoMC;
    execucao.GravarUltimaExecucao(r, calculo.impostos);
    r.Calculado = 1;
    r.Involutivo.Presente = 1;
    r.Involutivo.ValorTerreno = solucao.valorTerreno;
    r.Involutivo.VPL = solucao.residuo;
    r.Involutivo.Iteracoes = solucao.execucoes;
    CompletarResultados(calculo, false);
    return calculo;
}

ResultadoCalculo GravarInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, const SolucaoInvolutivo& solucao)
{
    ResultadoCalculo calculo = ConcluirInvolutivo(modelo, execucao, solucao);
    ArmazenarCalculo(modelo, calculo);
    return calculo;
}

SolucaoMonteCarloInvolutivo CalcularCenariosInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, int cenarios,
                                                       int iteracoes, double tolerancia, const BombaEventos& bomba,
                                                       const ProgressoCenarios& progresso, int trabalhadores)
{
    const CopiaResultadosModelo copia(modelo);
    const double taxaAnual = modelo.TaxaDescontoAnual(1);
    const int pedidos =
        trabalhadores > 0 ? trabalhadores : std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 64);
    // One run object per worker: the first is the caller's, the others its copies (made here, on this thread).
    std::vector<std::unique_ptr<IExecucaoSolvers>> copias;
    std::vector<ObjetivoCenario> objetivos;
    objetivos.push_back([&execucao, taxaAnual](double x, int c) { return execucao.FluxoCaixa(x, c, taxaAnual); });
    for (int w = 1; w < std::min(pedidos, std::max(1, cenarios)); ++w) {
        std::unique_ptr<IExecucaoSolvers> outra = execucao.CopiaParaTrabalhador();
        if (!outra) break;
        IExecucaoSolvers* p = outra.get();
        copias.push_back(std::move(outra));
        objetivos.push_back([p, taxaAnual](double x, int c) { return p->FluxoCaixa(x, c, taxaAnual); });
    }
    return ResolverCenariosInvolutivo(cenarios, iteracoes, tolerancia, objetivos, bomba, progresso);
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

SolucaoViabilidade CalcularViabilidadeModelo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, p_Viabilidade& viab)
{
    const CopiaResultadosModelo copia(modelo);
    const double taxaAnual = modelo.TaxaDescontoAnual(1);
    return ResolverViabilidade([&](double indice) {
        viab.Indice = indice;
        return execucao.Viabilidade(viab, taxaAnual);
    });
}

ResultadoCalculo ConcluirViabilidade(const CModeloEmpImob& modelo, IExecucaoSolvers& execucao,
                                     const p_Viabilidade& viab, const SolucaoViabilidade& solucao)
{
    ResultadoCalculo calculo{modelo.Resultados(), modelo.Impostos()};
    ResultadosModelo& resultados = calculo.resultados;
    execucao.GravarUltimaExecucao(resultados, calculo.impostos);
    resultados.Calculado = 1;
    ResultadoViabilidade& r = resultados.Viabilidade;
    r.Presente = 1;
    r.Iteracoes = solucao.iteracoes;
    const int tipoEstudo = r.Parametros.TipoEstudo;
    r.Parametros = viab;
    r.Parametros.Indice = solucao.indice;
    r.Parametros.TipoEstudo = tipoEstudo; // not part of the stored copy
    CompletarResultados(calculo, true);
    return calculo;
}

ResultadoCalculo GravarViabilidade(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, const p_Viabilidade& viab,
                                   const SolucaoViabilidade& solucao)
{
    ResultadoCalculo calculo = ConcluirViabilidade(modelo, execucao, viab, solucao);
    ArmazenarCalculo(modelo, calculo);
    return calculo;
}
