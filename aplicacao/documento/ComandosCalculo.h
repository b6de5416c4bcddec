#pragma once

// The document's calculation commands: Calculate (the involutive land value or the feasibility solve of the study
// kind, whose results record carries the present values of every column and the IRR) and the risk-adjusted
// discount rate (TDAR, TDAR/CAPM) from the Monte Carlo statistics.

#include "aplicacao/documento/ExecucaoDialogo.h"

class CModeloEmpImob;
struct ResultadoCalculo;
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

private:
    // Editing guard, then the header, rates and taxes from the model, then the checks before a calculation
    // (pending table edits are saved by the guard first, so the checks see them). Null when the command ends.
    CModeloEmpImob* PrepararCalculo();
    // Every store of a finished calculation the dialog kept in the model's memory, and the IRR's warning.
    void GravarCalculo(CModeloEmpImob& modelo, const ResultadoCalculo& calculo, bool viabilidade);
    QWidget* Janela() const;

    CMontivelDoc& m_doc;
    quadro::IMessageService& m_mensagens;
    ExecutarDialogo m_executar = &ExecutarModal;
};
