#pragma once

// The solvers' cash-flow runs on an open model: the model is read once into a snapshot, every run (each solver
// step, each Monte Carlo scenario) works on it without touching the model, and GravarUltimaExecucao hands the last
// run over in a results record.

#include "calculo/CFontesInstantaneo.h"
#include "calculo/execucao/CalculoSolvers.h"

#include <memory>
#include <vector>

class CExecucaoSolversModelo : public IExecucaoSolvers {
public:
    // The Monte Carlo variables and samples, when given, must outlive the object.
    explicit CExecucaoSolversModelo(CModeloEmpImob& modelo, const std::vector<MCVariavel>* variaveis = nullptr,
                                    const Eigen::MatrixXd* amostras = nullptr);

    // False when the snapshot could not be read (no open model, no stages, no tax or rate record).
    bool Valido() const { return m_Execucao != nullptr; }
    // The feasibility parameters from the inputs as the model stores them now (the land choices too, which the
    // feasibility dialog changes after the snapshot was read), the land of acquisition mode 2 being worth its
    // stored involutive appraisal (CModeloEmpImob::LerValorInvolutivoTerreno), or `valorInvolutivo` when given.
    p_Viabilidade ParametrosViabilidade() const;
    p_Viabilidade ParametrosViabilidade(double valorInvolutivo) const;

    std::optional<double> FluxoCaixa(double valorTerreno, int cenario, double taxaAnual) override;
    std::optional<ValoresPresentesViabilidade> Viabilidade(p_Viabilidade& viab, double taxaAnual) override;
    void GravarUltimaExecucao(ResultadosModelo& resultados, p_Impostos& impostos) override;
    // Runs over a copy of this object's snapshot, with the same Monte Carlo variables and samples.
    std::unique_ptr<IExecucaoSolvers> CopiaParaTrabalhador() const override;

private:
    CExecucaoSolversModelo(CModeloEmpImob& modelo, InstantaneoModelo instantaneo,
                           const std::vector<MCVariavel>* variaveis, const Eigen::MatrixXd* amostras);
    void Preparar(InstantaneoModelo instantaneo);

    CModeloEmpImob& m_Modelo;
    const std::vector<MCVariavel>* m_Variaveis = nullptr;
    const Eigen::MatrixXd* m_Amostras = nullptr;
    std::unique_ptr<CFontesInstantaneo> m_Fontes;
    std::unique_ptr<CExecucaoFluxoCaixa> m_Execucao;
    bool m_UltimaViabilidade = false;
    p_Viabilidade m_Viabilidade;
    Eigen::MatrixXd m_Fluxo;
    Eigen::MatrixXd m_Financiamento;
};
