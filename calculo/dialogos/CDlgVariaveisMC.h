#pragma once

// "Correlações - Variavies de Monte Carlo": a scatter chart of two chosen variables, the Pearson correlation matrix
// of all variables and their names and descriptions; "Correlacionar" reorders the samples of chosen variables
// towards target rank correlations. After the dialog closes the creator reads Amostras() and, when
// AmostrasAlteradas(), offers to store them.

#include "modelo/registros/MCVariavel.h"
#include "plataforma/kit/ResizableDialog.h"

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <vector>

class CDlgAgruparVarMC;
class CModeloEmpImob;

namespace kit {
class ChartWidget;
class PropertyGrid;
class ReadOnlyGrid;
} // namespace kit
namespace quadro {
class IMessageService;
}

class CDlgVariaveisMC : public kit::ResizableDialog {
    Q_OBJECT
public:
    // Loads the samples (with the results column last when the model has Monte Carlo results) from the model.
    CDlgVariaveisMC(CModeloEmpImob& modelo, const std::vector<MCVariavel>& variaveis,
                    quadro::IMessageService& mensagens, QWidget* parent = nullptr);

    const Eigen::MatrixXd& Amostras() const { return m_amostras; }
    bool AmostrasAlteradas() const { return m_alteradas; }
    int QtdVariaveis() const { return m_n; }

    // How the grouping dialog is run (modal by default; true for OK) and where each correlation's shuffle seed
    // comes from (the system's entropy by default): tests replace both.
    void DefinirAgrupamento(std::function<bool(CDlgAgruparVarMC&)> executar) { m_executar = std::move(executar); }
    void DefinirSemente(std::function<std::uint64_t()> semente) { m_semente = std::move(semente); }

    kit::ChartWidget* Grafico() const { return m_grafico; }
    kit::ReadOnlyGrid* Grade() const { return m_grade; }
    kit::PropertyGrid* Propriedades() const { return m_propriedades; }
    int EixoY() const { return m_y; }
    int EixoX() const { return m_x; }

public slots:
    void Correlacionar();

private:
    void PreencherDispersao();
    void PreencherGrade();
    void AoMudarPropriedade(int id);

    const std::vector<MCVariavel>& m_variaveis;
    quadro::IMessageService& m_mensagens;
    Eigen::MatrixXd m_amostras;
    int m_n = 0;
    bool m_alteradas = false;
    int m_y = 0;
    int m_x = 1;
    kit::ChartWidget* m_grafico;
    kit::ReadOnlyGrid* m_grade;
    kit::PropertyGrid* m_propriedades;
    int m_serie = -1;
    std::function<bool(CDlgAgruparVarMC&)> m_executar;
    std::function<std::uint64_t()> m_semente;
};
