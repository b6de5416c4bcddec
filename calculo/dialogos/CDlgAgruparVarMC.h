#pragma once

// "Reagrupar Variáveis de Monte Carlo": the variables to correlate, ticked in a list, and their target correlations
// typed in a grid. After Accepted the creator reads the ticked variables and the target matrix (1 on the diagonal).

#include "modelo/registros/MCVariavel.h"
#include "plataforma/kit/ResizableDialog.h"

#include <Eigen/Core>

#include <vector>

namespace kit {
class CheckList;
class NumericGrid;
} // namespace kit
namespace quadro {
class IMessageService;
}

class CDlgAgruparVarMC : public kit::ResizableDialog {
    Q_OBJECT
public:
    // The first n variables of the list are offered.
    CDlgAgruparVarMC(const std::vector<MCVariavel>& variaveis, int n, quadro::IMessageService& mensagens,
                     QWidget* parent = nullptr);

    const std::vector<int>& Indices() const { return m_indices; }
    const Eigen::MatrixXd& Alvo() const { return m_alvo; }

    kit::CheckList* Lista() const { return m_lista; }
    kit::NumericGrid* Grade() const { return m_grade; }

public slots:
    void accept() override;

private:
    void Reconstruir();
    void VerificarValor(int linha, int coluna);

    quadro::IMessageService& m_mensagens;
    kit::CheckList* m_lista;
    kit::NumericGrid* m_grade;
    std::vector<int> m_indices;
    Eigen::MatrixXd m_alvo;
};
