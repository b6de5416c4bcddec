#pragma once

// Whether a command of the model document is enabled, from what the document knows of its study: the kind of
// study and which results are stored. One pure function, so the ribbon's idle pass, the document's update
// handlers and the tests all ask the same thing.

// What the rules look at, read from the open model.
struct EstadoHabilitacao {
    int tipoEstudo = 0;               // 1 involutive land value; 2 and 3 the two feasibility studies
    bool involutivoPresente = false;  // the involutive result is stored
    bool viabilidadePresente = false; // the feasibility result is stored
    int resultadosMonteCarlo = 0;     // the involutive result's Monte Carlo flag as stored; only 1 means "run"
};

// True for every command the model document handles (those are the ones it answers for while it is active;
// without an active document they have no handler and show disabled).
bool ComandoDoDocumento(int idComando);

// Enabled state of a document command while a document is active. A document command without a rule is always
// enabled; a command the document does not handle gives false (it is not the document's to enable).
bool ComandoHabilitado(const EstadoHabilitacao& estado, int idComando);
