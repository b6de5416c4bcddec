#pragma once

// The document's editing, export, calculation and Monte Carlo commands on its command route: one handler per
// command, delegating to the command classes, and the update handlers of every document command, which ask the
// enable rules about the open model (and keep the document's copy of the study kind current while idle).

#include "aplicacao/documento/ComandoExportar.h"
#include "aplicacao/documento/ComandosCalculo.h"
#include "aplicacao/documento/ComandosEditor.h"
#include "aplicacao/documento/ComandosMonteCarlo.h"
#include "aplicacao/documento/RegrasHabilitacao.h"

class CModeloEmpImob;
class CMontivelDoc;

class ComandosDocumento {
public:
    // Registers the handlers on the document (which must outlive this object).
    explicit ComandosDocumento(CMontivelDoc& documento);
    ComandosDocumento(const ComandosDocumento&) = delete;
    ComandosDocumento& operator=(const ComandosDocumento&) = delete;

    // What the enable rules look at, from the model's memory (no cell is read on the idle pass).
    static EstadoHabilitacao Estado(const CModeloEmpImob* modelo);

    // How the commands run their modal dialogs (exec() by default).
    void DefinirExecucaoDialogo(const ExecutarDialogo& executar);

private:
    CMontivelDoc& m_doc;
    ComandosEditor m_editor;
    ComandoExportar m_exportar;
    ComandosCalculo m_calculo;
    ComandosMonteCarlo m_monteCarlo;
};
