#pragma once

// The document's calculation commands: Calculate (the involutive land value or the feasibility solve of the study
// kind, then the present values of every column and the IRR, stored with the results) and the risk-adjusted
// discount rate (TDAR, TDAR/CAPM) from the Monte Carlo statistics.

#include "aplicacao/ExecucaoDialogo.h"

#include <Eigen/Dense>

class CModeloEmpImob;
class CMontivelDoc;
class QWidget;
namespace quadro {
class IMessageService;
}

class ComandosCalculo {
public:
    explicit ComandosCalculo(CMontivelDoc& documento);

    // The solver dialogs are run through this (exec() by default).
    void DefinirExecucaoDialogo(ExecutarDialogo executar) { m_executar = std::move(executar); }

    void Calcular();
    // modo 0: TDAR; 1: TDAR/CAPM.
    void CalcularTDAR(int modo);

    // Present value of every column of `fluxo` (then of `financiamento`, when given) at the monthly rate: row 0 as
    // it is plus rows 1 to R - 1 discounted.
    static Eigen::VectorXd ValoresPresentes(const Eigen::MatrixXd& fluxo, const Eigen::MatrixXd* financiamento,
                                            double taxaMensal);

private:
    // Editing guard, then the header, rates and taxes from the model, then the checks before a calculation
    // (pending table edits are saved by the guard first, so the checks see them). Null when the command ends.
    CModeloEmpImob* PrepararCalculo();
    // Present values, IRR of column 26 and every store of a finished calculation.
    void GravarCalculo(CModeloEmpImob& modelo, bool viabilidade);
    QWidget* Janela() const;

    CMontivelDoc& m_doc;
    quadro::IMessageService& m_mensagens;
    ExecutarDialogo m_executar = &ExecutarModal;
};
