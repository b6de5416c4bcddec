/*
 * Runs cash-flow and feasibility calculations on a snapshot read in the constructor. Without a
 * snapshot (model not open, or LerInstantaneo not returning 1) each run reports failure.
 * CalcularFluxoCaixa and CalcularViabilidade store each successful run in the model at once.
 * FluxoCaixa and Viabilidade only run, leaving storage to a later GravarUltimaExecucao.
 * m_UltimaFoiViabilidade and m_UltimaViabilidade record whether the last successful run was a
 * feasibility run, so the feasibility results are written only in that case.
 */
#include "calculo/execucao/CExecucaoModelo.h"

#include "calculo/CalculoViabilidade.h"
#include "calculo/ValoresTipicosMC.h"
#include "calculo/execucao/ArmazenamentoResultados.h"
#include "calculo/execucao/ParametrosViabilidadeModelo.h"
#include "modelo/CModeloEmpImob.h"

CExecucaoModelo::CExecucaoModelo(CModeloEmpImob& modelo, const std::vector<MCVariavel>* variaveis,
                                 const Eigen::MatrixXd* amostras)
    : m_Modelo(modelo)
{
    InstantaneoModelo instantaneo;
    if (!modelo.PlanilhaAberta() || modelo.LerInstantaneo(instantaneo) != 1) return;
    m_Fontes = std::make_unique<CFontesInstantaneo>(std::move(instantaneo), variaveis, amostras);
    m_Execucao = std::make_unique<CExecucaoFluxoCaixa>(*m_Fontes, m_Fontes->Contexto());
}

double CExecucaoModelo::TaxaAnual(int recarregarTaxa) const
{
    // The stored record was read with the snapshot; reading it again per run would only read the same cells.
    p_TaxaDesconto taxa = recarregarTaxa ? m_Fontes->Modelo().TaxaDesconto : m_Modelo.TaxaDesconto();
    return taxa.TaxaUtilizada(-1);
}

int CExecucaoModelo::CalcularFluxoCaixa(double valorTerreno, const p_Viabilidade* viab, const Eigen::MatrixXd* permutas,
                                        int modo, int cenario, int recarregarTaxa)
{
    if (!Valido()) return 0;
    // A failed run returns before any flag or model change, so the previous run's results stay in
    // the model.
    if (!m_Execucao->Executar(valorTerreno, viab, permutas, modo, cenario, TaxaAnual(recarregarTaxa))) return 0;
    m_UltimaFoiViabilidade = false;
    // The flag is set before storing because GravarUltimaExecucao, called back through *this,
    // reads it to decide whether to write the feasibility matrices.
    ArmazenarUltimaExecucao(m_Modelo, *this);
    return 1;
}

int CExecucaoModelo::CalcularViabilidade(p_Viabilidade* viab, int cenario, int recarregarTaxa)
{
    if (!Valido() || viab == nullptr) return 0;
    if (!m_Fontes->ExecutarViabilidade(*m_Execucao, *viab, cenario, TaxaAnual(recarregarTaxa), m_Fluxo,
                                       m_Financiamento))
        return 0;
    m_UltimaFoiViabilidade = true;
    // A copy of the parameters is kept for GravarViabilidadeResultados, which GravarUltimaExecucao
    // calls later.
    m_UltimaViabilidade = *viab;
    ArmazenarUltimaExecucao(m_Modelo, *this);
    return 1;
}

void CExecucaoModelo::ObterParametrosViabilidade(p_Viabilidade* saida) const
{
    if (saida == nullptr || !Valido()) return;
    *saida = ParametrosViabilidadeAtuais(*m_Fontes, m_Modelo);
}

DadosValidacao CExecucaoModelo::DadosValidacaoModelo(const std::vector<MCVariavel>& variaveis) const
{
    // The development data as the file holds it now, not as it was cached: a file written elsewhere is held to the
    // pages' domains as much as the lists are.
    m_Modelo.LerPropriedades();
    // With no variables, the snapshot is checked as read. Otherwise a copy is overwritten with the
    // variables' typical values, leaving the snapshot the runs use unchanged.
    if (variaveis.empty()) return ColetarDadosValidacao(m_Fontes->Modelo(), &m_Modelo.Propriedades());
    InstantaneoModelo cenario = m_Fontes->Modelo();
    p_Propriedades propriedades = m_Modelo.Propriedades();
    AplicarValoresTipicosMC(variaveis, cenario, &propriedades);
    return ColetarDadosValidacao(cenario, &propriedades);
}

ResultadoValidacao CExecucaoModelo::ValidarDados() const
{
    if (Valido()) return ::ValidarDados(DadosValidacaoModelo({}));
    // Without stages there is nothing but the study kind to check.
    DadosValidacao d;
    // The study kind comes from the model's cached properties, which LerPropriedades does not
    // refresh on this path.
    d.tipoEstudo = m_Modelo.Propriedades().TipoEstudo;
    return ::ValidarDados(d);
}

ResultadoValidacao CExecucaoModelo::ValidarVariaveisMC(const std::vector<MCVariavel>& variaveis) const
{
    // Without a snapshot, the variables are checked against an empty stage list.
    if (!Valido()) return ::ValidarVariaveisMC(variaveis, std::vector<EtapaValidacao>{});
    return ::ValidarVariaveisMC(variaveis, DadosValidacaoModelo(variaveis));
}

std::optional<double> CExecucaoModelo::FluxoCaixa(double valorTerreno, int cenario, double taxaAnual)
{
    if (!Valido()) return std::nullopt;
    const std::optional<double> vpl = m_Execucao->Executar(valorTerreno, nullptr, nullptr, 0, cenario, taxaAnual);
    // A failed run leaves the flag as it was.
    if (vpl) m_UltimaFoiViabilidade = false;
    return vpl;
}

std::optional<ValoresPresentesViabilidade> CExecucaoModelo::Viabilidade(p_Viabilidade& viab, double taxaAnual)
{
    if (!Valido()) return std::nullopt;
    if (!m_Fontes->ExecutarViabilidade(*m_Execucao, viab, -1, taxaAnual, m_Fluxo, m_Financiamento)) return std::nullopt;
    m_UltimaFoiViabilidade = true;
    m_UltimaViabilidade = viab;
    // The present values come from the feasibility cash flow at the run's monthly rate.
    return CalcularValoresPresentesViabilidade(m_Fluxo, m_Execucao->TaxaMensal());
}

void CExecucaoModelo::GravarUltimaExecucao(ResultadosModelo& r, p_Impostos& impostos)
{
    if (!Valido()) return;
    m_Execucao->GravarResultados(r, impostos);
    if (m_UltimaFoiViabilidade) GravarViabilidadeResultados(r, m_UltimaViabilidade, m_Fluxo, m_Financiamento);
}
