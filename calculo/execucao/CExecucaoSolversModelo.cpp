#include "calculo/execucao/CExecucaoSolversModelo.h"

#include "calculo/CalculoViabilidade.h"
#include "calculo/execucao/ParametrosViabilidadeModelo.h"
#include "modelo/CModeloEmpImob.h"

CExecucaoSolversModelo::CExecucaoSolversModelo(CModeloEmpImob& modelo, const std::vector<MCVariavel>* variaveis,
                                               const Eigen::MatrixXd* amostras)
    : m_Modelo(modelo)
{
    InstantaneoModelo instantaneo;
    if (!modelo.PlanilhaAberta() || modelo.LerInstantaneo(instantaneo) != 1) return;
    m_Fontes = std::make_unique<CFontesInstantaneo>(std::move(instantaneo), variaveis, amostras);
    const ContextoFluxoCaixa contexto = m_Fontes->Contexto();
    if (!contexto.impostos) return; // no run can be made without the tax record
    m_Execucao = std::make_unique<CExecucaoFluxoCaixa>(*m_Fontes, contexto);
}

p_Viabilidade CExecucaoSolversModelo::ParametrosViabilidade() const
{
    return m_Fontes ? ParametrosViabilidadeAtuais(*m_Fontes, m_Modelo) : p_Viabilidade{};
}

p_Viabilidade CExecucaoSolversModelo::ParametrosViabilidade(double valorInvolutivo) const
{
    return m_Fontes ? ParametrosViabilidadeAtuais(*m_Fontes, m_Modelo, valorInvolutivo) : p_Viabilidade{};
}

std::optional<double> CExecucaoSolversModelo::FluxoCaixa(double valorTerreno, int cenario, double taxaAnual)
{
    if (!Valido()) return std::nullopt;
    m_UltimaViabilidade = false;
    return m_Execucao->Executar(valorTerreno, nullptr, nullptr, 0, cenario, taxaAnual);
}

std::optional<ValoresPresentesViabilidade> CExecucaoSolversModelo::Viabilidade(p_Viabilidade& viab,
                                                                                double taxaAnual)
{
    if (!Valido()) return std::nullopt;
    m_UltimaViabilidade = false;
    if (!m_Fontes->ExecutarViabilidade(*m_Execucao, viab, -1, taxaAnual, m_Fluxo, m_Financiamento))
        return std::nullopt;
    m_UltimaViabilidade = true;
    m_Viabilidade = viab;
    return CalcularValoresPresentesViabilidade(m_Fluxo, m_Execucao->TaxaMensal());
}

void CExecucaoSolversModelo::GravarUltimaExecucao(ResultadosModelo& r, p_Impostos& impostos)
{
    if (!Valido()) return;
    m_Execucao->GravarResultados(r, impostos);
    // A feasibility run's cash flow may have grown to the financing's length.
    if (m_UltimaViabilidade) GravarViabilidadeResultados(r, m_Viabilidade, m_Fluxo, m_Financiamento);
}
