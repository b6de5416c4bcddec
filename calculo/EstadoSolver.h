#pragma once

// What every solver of the calculation reports besides its number. A solver never hands back a value without one
// of these: callers store a result only on Convergiu (or after asking the user, for Duvidoso).

#include <functional>

enum class EstadoSolver {
    Convergiu,    // the residual is within the tolerance at the returned value
    NaoConvergiu, // the evaluation cap ran out; the returned value is the last one evaluated, with its residual
    Duvidoso,     // the minimiser stopped on a finite value whose residual is larger than asked for
    Cancelado,    // the user pressed Cancel between two runs
    Encerrado,    // the application is quitting
    Falhou,       // a run of the objective failed or gave a non-finite number
    Recusado,     // the input makes the problem meaningless; see the message
};

// What the event pump tells a long run between two evaluations.
enum class SinalBomba {
    Continuar,
    Cancelar,
    Encerrar
};

// Called between two evaluations of a long run: processes waiting events (so the window repaints and Cancel can
// be clicked) and says whether to go on. An empty function means "never interrupted".
using BombaEventos = std::function<SinalBomba()>;

inline SinalBomba Bombear(const BombaEventos& bomba) { return bomba ? bomba() : SinalBomba::Continuar; }
