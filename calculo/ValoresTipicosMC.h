#pragma once
// The study the checks before the Monte Carlo runs look at. Every scenario replaces some figures with its samples (a
// price, a month, a term, a CUB value, an item outside the CUB): a stored value there never reaches a run, so the
// checks take such a figure from the variable that replaces it, and hold every other figure as stored, as
// "Calcular" does.

#include "modelo/registros/InstantaneoModelo.h"
#include "modelo/registros/MCVariavel.h"

#include <vector>

struct p_Propriedades;

// A value the variable's draws hold, for the figure it replaces: the mean (the most likely value of a triangular
// distribution) where it places the draw, brought inside the limits where they cut a normal or lognormal one, and
// the middle of a uniform's limits. Within the figure's domain whenever the variable's own check holds.
double ValorTipicoMC(const MCVariavel& variavel);

// Sets each figure an applied variable replaces (not removed, its stage and item in the study; a later variable
// overwriting an earlier one, as the runs do) to the variable's typical value, in the snapshot and, when given, in
// the development data that holds the same stage's months.
void AplicarValoresTipicosMC(const std::vector<MCVariavel>& variaveis, InstantaneoModelo& modelo,
                             p_Propriedades* propriedades);
