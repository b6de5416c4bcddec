#pragma once

// The feasibility parameters of a run over the open model: the feasibility dialog changes the acquisition mode, the
// payment mode and the involutive appraisal in the model while the run's snapshot stands, so those three are read
// from the model as it stores them now and the rest from the snapshot.

#include "calculo/CFontesInstantaneo.h"

#include <optional>

class CModeloEmpImob;

// `valorInvolutivo`, when given, is the appraisal as the user typed it; else the one stored with the land
// (CModeloEmpImob::LerValorInvolutivoTerreno).
p_Viabilidade ParametrosViabilidadeAtuais(const CFontesInstantaneo& fontes, CModeloEmpImob& modelo,
                                          std::optional<double> valorInvolutivo = std::nullopt);
