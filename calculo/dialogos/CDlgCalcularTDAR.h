#pragma once

// "Calcular Taxa de Desconto ajustada ao Risco - TDAR" (or "- TDAR/CAPM"): from the Monte Carlo mean and standard
// deviation of the land value and k deviations, the economic value without risk, and the annual rate at which it
// has a zero NPV. The rate is stored in the variant's block of the discount-rate record only for a solve that
// converged, or one the user accepts; otherwise the old block stays and the dialog says why.

#include "calculo/dialogos/CDlgSolver.h"
#include "calculo/execucao/CalculoSolvers.h"

#include <array>
#include <functional>

class QPushButton;

namespace kit {
class NumericEdit;
}

class CDlgCalcularTDAR : public CDlgSolver {
    Q_OBJECT
public:
    // estatisticas: mean, minimum, maximum and standard deviation of the Monte Carlo land values.
    CDlgCalcularTDAR(CModeloEmpImob& modelo, IExecucaoSolvers& execucao, VarianteTaxaRisco variante,
                     const QString& titulo, const std::array<double, 4>& estatisticas,
                     quadro::IMessageService& mensagens, QWidget* parent = nullptr);

    // How the stored rate is shown (CDlgExibirTaxaCalculada, modal, by default): rate in percent, iterations,
    // squared error, reason.
    using ExibicaoTaxa = std::function<void(double, int, double, const QString&)>;
    void DefinirExibicao(ExibicaoTaxa exibir) { m_exibir = std::move(exibir); }

    const SolucaoTaxaRisco& Solucao() const { return m_solucao; }

public slots:
    void Calcular() override;

private:
    void AtualizarMeta();

    CModeloEmpImob& m_Modelo;
    IExecucaoSolvers& m_Execucao;
    VarianteTaxaRisco m_variante;
    double m_media;
    double m_desvioPadrao;
    kit::NumericEdit* m_editDesvios;
    kit::NumericEdit* m_editMeta;
    kit::NumericEdit* m_editTaxaInicial;
    kit::NumericEdit* m_editResiduo;
    kit::NumericEdit* m_editIteracoes;
    ExibicaoTaxa m_exibir;
    SolucaoTaxaRisco m_solucao;
};
