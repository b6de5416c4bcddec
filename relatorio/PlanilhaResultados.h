#pragma once

// The results worksheet of the Excel report: the paybacks of the cash flow and, for the feasibility studies, the
// land's money and swap shares and the swapped VGV. The template's own formulas show the headline figures.

#include "relatorio/PlanilhaFluxoCaixa.h"

class IPlanilha;

struct EntradasResultadosRelatorio {
    int tipoEstudo = 1;
    double percDinheiroEfetivo = 0.0; // kinds 2 and 3
    double percPermutaEtapas = 0.0;
    double vgvPermutado = 0.0;
    Paybacks paybacks; // none found: month 0, an empty label and 0.0
};

void PreencherResultados(IPlanilha& folha, const EntradasResultadosRelatorio& entradas);
