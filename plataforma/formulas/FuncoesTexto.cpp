#include "plataforma/formulas/FuncoesComuns.h"

std::span<const FuncaoFormula> FuncoesTexto() { return {}; }
