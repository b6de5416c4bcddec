#pragma once

// "Opções de Cálculo - Método Involutivo": the discount-rate method, the tax regime and the stopping criteria of the
// involutive iteration, and "Calcular", which runs it with a progress window and keeps the result in the model's
// memory (the calculate command then stores it). The dialog ends Accepted only with a result kept.

#include "calculo/dialogos/CDlgSolver.h"
#include "calculo/execucao/CalculoSolvers.h"

class CSeletorTaxaRegime;
class QPushButton;

namespace kit {
class NumericEdit;
}

class CDlgCalcularInvolutivo : public CDlgSolver {
    Q_OBJECT
public:
    CDlgCalcularInvolutivo(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, quadro::IMessageService& mensagens,
                           QWidget* parent = nullptr);

    const SolucaoInvolutivo& Solucao() const { return m_solucao; }
    // What was kept in the model when the dialog ended Accepted.
    const ResultadoCalculo& Resultado() const { return m_resultado; }

public slots:
    void Calcular() override;

private:
    CModeloEmpImob& m_Modelo;
    IExecucaoSolvers& m_Execucao;
    CSeletorTaxaRegime* m_seletor;
    kit::NumericEdit* m_editResiduo;
    kit::NumericEdit* m_editIteracoes;
    kit::NumericEdit* m_editValorInicial;
    SolucaoInvolutivo m_solucao;
    ResultadoCalculo m_resultado;
};
