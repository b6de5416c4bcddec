#include "plataforma/formulas/FuncoesComuns.h"

std::span<const FuncaoFormula> FuncoesProcuraReferencia() { return {}; }
