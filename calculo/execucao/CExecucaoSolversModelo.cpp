/*
 * Provides the solver interface's runs on a snapshot without ever writing the model. Each run
 * fills m_Fluxo, m_Financiamento and the last-run flag, and GravarUltimaExecucao copies them into
 * a record the caller passes. Preparar is shared by the public constructor, which reads the model,
 * and the private one, which takes a snapshot for a worker copy. Valido needs the run object,
 * which is made only when the snapshot's context has a tax record.
 */
#include "calculo/execucao/CExecucaoSolversModelo.h"

#include "calculo/CalculoViabilidade.h"
#include "calculo/execucao/ParametrosViabilidadeModelo.h"
#include "modelo/CModeloEmpImob.h"

CExecucaoSolversModelo::CExecucaoSolversModelo(CModeloEmpImob& modelo, const std::vector<MCVariavel>* variaveis,
                                               const Eigen::MatrixXd* amostras)
    : m_Modelo(modelo), m_Variaveis(variaveis), m_Amostras(amostras)
{
    InstantaneoModelo instantaneo;
    if (!modelo.PlanilhaAberta() || modelo.LerInstantaneo(instantaneo) != 1) return;
    Preparar(std::move(instantaneo));
}

CExecucaoSolversModelo::CExecucaoSolversModelo(CModeloEmpImob& modelo, InstantaneoModelo instantaneo,
                                               const std::vector<MCVariavel>* variaveis,
                                               const Eigen::MatrixXd* amostras)
    : m_Modelo(modelo), m_Variaveis(variaveis), m_Amostras(amostras)
{
    Preparar(std::move(instantaneo));
}

void CExecucaoSolversModelo::Preparar(InstantaneoModelo instantaneo)
{
    m_Fontes = std::make_unique<CFontesInstantaneo>(std::move(instantaneo), m_Variaveis, m_Amostras);
    const ContextoFluxoCaixa contexto = m_Fontes->Contexto();
    if (!contexto.impostos) return; // no run can be made without the tax record
    m_Execucao = std::make_unique<CExecucaoFluxoCaixa>(*m_Fontes, contexto);
}

std::unique_ptr<IExecucaoSolvers> CExecucaoSolversModelo::CopiaParaTrabalhador() const
{
    // Each copy gets its own CFontesInstantaneo over a copy of the snapshot, so workers share no
    // run state. They do share the variable and sample pointers.
    if (!Valido()) return nullptr;
    // the copy reads nothing from the model: its runs never touch it
    return std::unique_ptr<IExecucaoSolvers>(
        new CExecucaoSolversModelo(m_Modelo, m_Fontes->Modelo(), m_Variaveis, m_Amostras));
}

p_Viabilidade CExecucaoSolversModelo::ParametrosViabilidade() const
{
    // m_Fontes may exist while Valido is false (no tax record). The parameters are still read in
    // that case.
    return m_Fontes ? ParametrosViabilidadeAtuais(*m_Fontes, m_Modelo) : p_Viabilidade{};
}

p_Viabilidade CExecucaoSolversModelo::ParametrosViabilidade(double valorInvolutivo) const
{
    return m_Fontes ? ParametrosViabilidadeAtuais(*m_Fontes, m_Modelo, valorInvolutivo) : p_Viabilidade{};
}

std::optional<double> CExecucaoSolversModelo::FluxoCaixa(double valorTerreno, int cenario, double taxaAnual)
{
    if (!Valido()) return std::nullopt;
    // The flag is cleared before the run, so a failed run also forgets an earlier feasibility run.
    // GravarUltimaExecucao then writes no stale feasibility matrices.
    m_UltimaViabilidade = false;
    return m_Execucao->Executar(valorTerreno, nullptr, nullptr, 0, cenario, taxaAnual);
}

std::optional<ValoresPresentesViabilidade> CExecucaoSolversModelo::Viabilidade(p_Viabilidade& viab, double taxaAnual)
{
    if (!Valido()) return std::nullopt;
    m_UltimaViabilidade = false;
    if (!m_Fontes->ExecutarViabilidade(*m_Execucao, viab, -1, taxaAnual, m_Fluxo, m_Financiamento)) return std::nullopt;
    // The flag is set only once the run has succeeded, together with a copy of its parameters.
    m_UltimaViabilidade = true;
    m_Viabilidade = viab;
    // The present values come from the feasibility cash flow at the run's monthly rate.
    return CalcularValoresPresentesViabilidade(m_Fluxo, m_Execucao->TaxaMensal());
}

void CExecucaoSolversModelo::GravarUltimaExecucao(ResultadosModelo& r, p_Impostos& impostos)
{
    if (!Valido()) return;
    m_Execucao->GravarResultados(r, impostos);
    // A feasibility run's cash flow may have grown to the financing's length.
    if (m_UltimaViabilidade) GravarViabilidadeResultados(r, m_Viabilidade, m_Fluxo, m_Financiamento);
}
