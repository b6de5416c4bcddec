/*
 * Stores a calculation's results in the model. The whole results record is replaced. From the
 * run's tax record, only the four computed land-fee values are merged into the model's current tax
 * record.
 */
#include "calculo/execucao/ArmazenamentoResultados.h"

#include "calculo/execucao/CalculoSolvers.h"
#include "modelo/CModeloEmpImob.h"

void ArmazenarExecucao(CModeloEmpImob& modelo, ResultadosModelo resultados, const p_Impostos& impostos)
{
    p_Impostos atuais = modelo.Impostos();
    atuais.IptuCalculado = impostos.IptuCalculado;
    atuais.ForoCalculado = impostos.ForoCalculado;
    atuais.ItbiCalculado = impostos.ItbiCalculado;
    atuais.LaudemioCalculado = impostos.LaudemioCalculado;
    modelo.DefinirImpostos(std::move(atuais));
    modelo.ArmazenarResultados(std::move(resultados));
}

void ArmazenarUltimaExecucao(CModeloEmpImob& modelo, IExecucaoSolvers& execucao)
{
    // The model's current results and tax records are the base the last run writes into.
    ResultadosModelo resultados = modelo.Resultados();
    p_Impostos impostos = modelo.Impostos();
    execucao.GravarUltimaExecucao(resultados, impostos);
    ArmazenarExecucao(modelo, std::move(resultados), impostos);
}

void ArmazenarCalculo(CModeloEmpImob& modelo, const ResultadoCalculo& calculo)
{
    ArmazenarExecucao(modelo, calculo.resultados, calculo.impostos);
}
