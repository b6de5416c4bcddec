#pragma once

// The one-page PDF summary: the values of a study into the summary template's worksheet. The template holds the
// labels, formats and page; this writes values only.

#include "relatorio/DadosPreparados.h"

class CModeloEmpImob;
class IPlanilha;

// Study kind 1 involutive, 2 feasibility, 3 feasibility for the land value paid by swap; any other kind leaves
// the kind cell blank. Without calculated results the works total is 0.0 and the present values keep the
// template's content.
void PreencherResumoPdf(IPlanilha& folha, CModeloEmpImob& modelo, const DadosPreparados& dados, int tipoEstudo,
                        int etapas);
