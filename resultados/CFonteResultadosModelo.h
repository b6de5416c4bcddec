#pragma once

// The results window's source: the model's inputs read once into a snapshot when the window opens, its stored
// results copied, and the series built by the calculation's series builders over that snapshot. Nothing is
// written back: land-fee values that a land series recomputes stay in the snapshot. The source is made for one build
// and reads what only some sheets need (CUB names, Monte Carlo data) from the model when asked.

#include "resultados/IFonteResultados.h"

#include <memory>

class CModeloEmpImob;
class CFontesInstantaneo;

class CFonteResultadosModelo : public IFonteResultados {
public:
    // Reads the model (may throw the engine's or the model's errors).
    explicit CFonteResultadosModelo(CModeloEmpImob& modelo);
    ~CFonteResultadosModelo() override;

    int TipoEstudo() const override;
    int QtdEtapas() const override;
    double DataEstudo() const override;
    const InstantaneoModelo& Entradas() const override;
    const ResultadoInvolutivo& Involutivo() const override { return m_Involutivo; }
    const ResultadoViabilidade& Viabilidade() const override { return m_Viabilidade; }
    const Eigen::MatrixXd& FluxoCaixa() const override { return m_FluxoCaixa; }
    const Eigen::MatrixXd& Financiamento() const override { return m_Financiamento; }
    const Eigen::VectorXd& VPL() const override { return m_VPL; }
    Eigen::MatrixXd Serie(SerieResultado serie) const override;
    std::vector<std::wstring> NomesCUBEtapas() const override;
    DadosMonteCarlo MonteCarlo() const override;

private:
    // Read on demand while the sheet is built; the model outlives the build.
    CModeloEmpImob* m_pModelo;
    std::unique_ptr<CFontesInstantaneo> m_pFontes;
    ResultadoInvolutivo m_Involutivo;
    ResultadoViabilidade m_Viabilidade;
    Eigen::MatrixXd m_FluxoCaixa;
    Eigen::MatrixXd m_Financiamento;
    Eigen::VectorXd m_VPL;
};
