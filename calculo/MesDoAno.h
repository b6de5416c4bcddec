#pragma once

// Month-of-year windows of the annual fees (IPTU, FORO and the like): a fee paid in `parcelas` monthly payments
// from calendar month `primeiroMes` runs on past December into the next year, and a year never holds more than
// 12 payments, so a year's payments always add up to the annual amount.

// Payments actually charged in a year: `parcelas` limited to 0..12.
int ParcelasNoAno(int parcelas);

// Whether calendar month `mes` (1..12) is one of the year's payment months.
bool MesNaJanelaAnual(int mes, int primeiroMes, int parcelas);

// Calendar month (1..12) of row `linha` of a monthly series whose row 0 is calendar month `mesInicial`.
int MesDoAnoDaLinha(int mesInicial, int linha);

// Calendar month (1..12) of a serial day; 1 for a serial day that names no date.
int MesDoAnoDaData(double serial);
