#pragma once

// The equivalent monthly and annual rates of compound interest, the one conversion every layer uses: the model
// stores annual rates, the calculation runs on monthly ones, the windows and reports show either.

// (1 + a)^(1/12) - 1 and (1 + m)^12 - 1.
double TaxaMensalDeAnual(double taxaAnual);
double TaxaAnualDeMensal(double taxaMensal);
