#pragma once

// "Simulações de Monte Carlo - Involutivo": the involutive iteration for every Monte Carlo scenario, each from land
// value 0. After Accepted the creator reads one land value per scenario from Resultados() and stores them; the
// model's deterministic results are the same as before, and its Monte Carlo results flag is set.

#include "calculo/dialogos/CDlgSolver.h"
#include "calculo/dialogos/CRotuloCor.h"
#include "calculo/execucao/CalculoSolvers.h"

#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace kit {
class NumericEdit;
}

class CDlgCalcularInvolutivoMC : public CDlgSolver {
    Q_OBJECT
public:
    CDlgCalcularInvolutivoMC(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, int variaveis, int cenarios,
                             quadro::IMessageService& mensagens, QWidget* parent = nullptr);

    const std::vector<double>& Resultados() const { return m_resultados; }
    const SolucaoMonteCarloInvolutivo& Solucao() const { return m_solucao; }

public slots:
    void Calcular() override;

private:
    void MostrarBotoesExecucao(bool executando);

    CModeloEmpImob& m_Modelo;
    IExecucaoSolvers& m_Execucao;
    int m_cenarios;
    QLabel* m_rotuloStatus;
    CRotuloCor m_corCenarios;
    CRotuloCor m_corVariaveis;
    CRotuloCor m_corStatus;
    QProgressBar* m_barra;
    kit::NumericEdit* m_editResiduo;
    kit::NumericEdit* m_editIteracoes;
    QPushButton* m_botaoCancelar;
    std::vector<double> m_resultados;
    SolucaoMonteCarloInvolutivo m_solucao;
};
