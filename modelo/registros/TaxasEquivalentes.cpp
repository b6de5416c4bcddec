/*
 * Compound-rate conversions: an annual 0.12 becomes a monthly 1.12^(1/12) - 1 ≈ 0.00949.
 */
#include "modelo/registros/TaxasEquivalentes.h"

#include <cmath>

double TaxaMensalDeAnual(double taxaAnual) { return std::pow(1.0 + taxaAnual, 1.0 / 12.0) - 1.0; }

double TaxaAnualDeMensal(double taxaMensal) { return std::pow(1.0 + taxaMensal, 12.0) - 1.0; }
