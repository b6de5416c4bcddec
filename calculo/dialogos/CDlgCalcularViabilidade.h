#pragma once

// "Opções de Cálculo - Estudos de Viabilidade": discount-rate method, tax regime, land-acquisition mode (with the
// involutive appraisal value for mode 2) and land-payment mode, and "Calcular", which solves the feasibility index
// and keeps the final run's results in the model's memory (the calculate command then stores them), with the
// appraisal value of mode 2 as typed (CModeloEmpImob::GravarValorInvolutivoTerreno).

#include "calculo/dialogos/CDlgSolver.h"
#include "calculo/execucao/CalculoSolvers.h"

#include <functional>

class CSeletorTaxaRegime;
class QComboBox;
class QPushButton;

namespace kit {
class NumericEdit;
}

class CDlgCalcularViabilidade : public CDlgSolver {
    Q_OBJECT
public:
    // Fills the record from the model's inputs as they are stored now, the land of acquisition mode 2 being worth
    // the given involutive appraisal value.
    using PreenchimentoViabilidade = std::function<p_Viabilidade(double valorInvolutivo)>;

    CDlgCalcularViabilidade(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, p_Viabilidade& viab,
                            PreenchimentoViabilidade preencher, quadro::IMessageService& mensagens,
                            QWidget* parent = nullptr);

    static constexpr int kAquisicaoInvolutivo = 2;

    const SolucaoViabilidade& Solucao() const { return m_solucao; }
    // What was kept in the model when the dialog ended Accepted.
    const ResultadoCalculo& Resultado() const { return m_resultado; }

public slots:
    void Calcular() override;

private:
    void AoMudarAquisicao(int indice);
    void AoMudarPagamento(int indice);
    void Preencher();

    CModeloEmpImob& m_Modelo;
    IExecucaoSolvers& m_Execucao;
    p_Viabilidade& m_viab;
    PreenchimentoViabilidade m_preencher;
    CSeletorTaxaRegime* m_seletor;
    QComboBox* m_comboAquisicao;
    QComboBox* m_comboPagamento;
    kit::NumericEdit* m_editValorInvolutivo;
    int m_aquisicao = 0;
    int m_pagamento = -1;
    SolucaoViabilidade m_solucao;
    ResultadoCalculo m_resultado;
};
