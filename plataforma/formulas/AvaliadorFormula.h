#pragma once

#include "plataforma/formulas/ArgumentosFuncao.h"
#include "plataforma/formulas/FormulaCompilada.h"

#include <vector>

// Runs a compiled formula in the cell the context names. An empty result (a reference to an empty cell) is 0, as
// a cell shows it.
ValorFormula AvaliarFormula(const FormulaCompilada& formula, const ContextoFormula& contexto);

// How "=" and the other comparisons order two values: numbers before texts before booleans, texts without regard
// to case, an empty value as 0, "" or FALSE after the other side's kind. Negative, zero or positive.
int CompararValores(const ValorFormula& a, const ValorFormula& b);
