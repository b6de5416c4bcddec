#pragma once

// The document's Monte Carlo chain: define the variables and generate their samples in the editor library,
// correlate the samples, run the involutive calculation over every scenario and show the results. Samples, scenario
// results and variables are kept consistent: new samples end the old scenario results, a changed definition makes
// the samples stale, and no run starts without a complete set of samples for the variables as defined.

#include "aplicacao/documento/ExecucaoDialogo.h"

class CModeloEmpImob;
class CMontivelDoc;
class QWidget;
namespace quadro {
class IMessageService;
}

class ComandosMonteCarlo {
public:
    explicit ComandosMonteCarlo(CMontivelDoc& documento);

    // The correlation and scenario dialogs are run through this (exec() by default).
    void DefinirExecucaoDialogo(ExecutarDialogo executar) { m_executar = std::move(executar); }

    void DefinirVariaveis();
    void GerarVariaveis();
    void CorrelacionarVariaveis();
    void CalcularCenarios();
    void ExibirResultados();

private:
    // The document's variable list read from the model; the number of enabled variables, or 0 after saying why
    // (the list is then emptied).
    int LerVariaveisHabilitadas(CModeloEmpImob& modelo);
    QWidget* Janela() const;

    CMontivelDoc& m_doc;
    quadro::IMessageService& m_mensagens;
    ExecutarDialogo m_executar = &ExecutarModal;
};
