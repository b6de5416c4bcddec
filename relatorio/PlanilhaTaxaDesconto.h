#pragma once

// The discount-rate worksheet of the Excel report: the stored method, the annual rate in use, the rate each method
// gives and every method's inputs. The template computes the monthly rate beside the annual one, and the cash-flow
// worksheet's present value reads it there.

#include "modelo/registros/p_TaxaDesconto.h"

class IPlanilha;

// Nothing of `taxa` changes: the rates are computed on a copy.
void PreencherTaxaDesconto(IPlanilha& folha, const p_TaxaDesconto& taxa);
