#pragma once
// One calculation command on an open model: the model is read once into a snapshot when the object is built, and
// every cash-flow or feasibility run of the command (each solver step, each Monte Carlo scenario) works on it and
// writes its results into the model as the document's calculation does. The document's CalcularFluxoCaixa,
// CalcularViabilidade, ObterParametrosViabilidade and ValidarDados delegate here, and the solvers take it as their
// runs (IExecucaoSolvers: runs that leave the model alone until the result is kept).

#include "calculo/CExecucaoFluxoCaixa.h"
#include "calculo/CFontesInstantaneo.h"
#include "calculo/Validacao.h"
#include "calculo/execucao/CalculoSolvers.h"
#include "modelo/registros/InstantaneoModelo.h"

#include <Eigen/Core>

#include <memory>
#include <vector>

class CModeloEmpImob;

class CExecucaoModelo : public IExecucaoSolvers {
public:
    // Reads the snapshot (Valido() tells whether it could be read: an open model with 1 to 10 stages and its tax and
    // rate records). The Monte Carlo variables and samples, when given, must outlive the object.
    explicit CExecucaoModelo(CModeloEmpImob& modelo, const std::vector<MCVariavel>* variaveis = nullptr,
                             const Eigen::MatrixXd* amostras = nullptr);
    CExecucaoModelo(const CExecucaoModelo&) = delete;
    CExecucaoModelo& operator=(const CExecucaoModelo&) = delete;

    bool Valido() const { return m_Fontes != nullptr; }
    const InstantaneoModelo* Instantaneo() const { return m_Fontes ? &m_Fontes->Modelo() : nullptr; }

    // The cash flow of one scenario at a trial land value, written into the model (matrix, VGV figures, NPV and
    // monthly rate). recarregarTaxa 1 takes the stored discount rate, 0 the record in the model's memory (where the
    // rate solver puts its trial rates). 1, or 0 when no run could be made.
    int CalcularFluxoCaixa(double valorTerreno, const p_Viabilidade* viab, const Eigen::MatrixXd* permutas, int modo,
                           int cenario, int recarregarTaxa);
    // NPV of the last successful run.
    double Vpl() const { return m_Execucao ? m_Execucao->Vpl() : 0.0; }

    // A feasibility run (its swap matrix, the cash flow at land value 0, the financing matrix), written into the
    // model. 1, or 0 when the cash flow could not run (nothing written then).
    int CalcularViabilidade(p_Viabilidade* viab, int cenario, int recarregarTaxa);

    // The feasibility parameters from the inputs as the model stores them now; the involutive appraisal the land
    // record may refer to is the one stored with the land (CModeloEmpImob::LerValorInvolutivoTerreno), which cleared
    // results leave alone.
    void ObterParametrosViabilidade(p_Viabilidade* saida) const;

    // The checks before a calculation. A model without a readable snapshot (no stages) is checked on its study kind.
    ResultadoValidacao ValidarDados() const;
    // The checks before the Monte Carlo runs: the variables against the model's stages, then those of ValidarDados
    // with each figure a variable replaces taken from the variable (the variables alone without a readable
    // snapshot).
    ResultadoValidacao ValidarVariaveisMC(const std::vector<MCVariavel>& variaveis) const;

    // The solvers' runs: nothing is written into the model until GravarUltimaExecucao.
    std::optional<double> FluxoCaixa(double valorTerreno, int cenario, double taxaAnual) override;
    std::optional<ValoresPresentesViabilidade> Viabilidade(p_Viabilidade& viab, double taxaAnual) override;
    void GravarUltimaExecucao(ResultadosModelo& resultados, p_Impostos& impostos) override;

private:
    double TaxaAnual(int recarregarTaxa) const;
    // The checks' data: the snapshot and the development data as stored, each figure a variable replaces taken
    // from the variable.
    DadosValidacao DadosValidacaoModelo(const std::vector<MCVariavel>& variaveis) const;

    CModeloEmpImob& m_Modelo;
    std::unique_ptr<CFontesInstantaneo> m_Fontes;
    std::unique_ptr<CExecucaoFluxoCaixa> m_Execucao;
    Eigen::MatrixXd m_Fluxo;
    Eigen::MatrixXd m_Financiamento;
    bool m_UltimaFoiViabilidade = false;
    p_Viabilidade m_UltimaViabilidade;
};
