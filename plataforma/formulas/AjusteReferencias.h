#pragma once

#include <string>
#include <string_view>
#include <vector>

// Rewrites the references of a formula text ("=A1+SUM(B2:B9)") for rows inserted before `linha` (`inserir`) or
// rows linha .. linha + quantidade - 1 deleted. Everything else of the text stays as typed. A reference into
// deleted rows becomes #REF!; a range loses its deleted rows, and becomes #REF! when none is left; rows inserted
// inside a range, or before its last row, widen it. A text that does not tokenize comes back unchanged.
std::string AjustarFormulaLinhas(std::string_view formula, int linha, int quantidade, bool inserir);

// The same for a set of deleted rows, given in ascending order without repeats (the rows 2 and 4 of a selection):
// the result is what deleting them one by one, highest first, would give.
std::string AjustarFormulaExclusao(std::string_view formula, const std::vector<int>& excluidas);

// The formula as it reads when copied deltaLinhas rows down and deltaColunas columns right: relative references
// move, "$" parts stay, a reference moved off the sheet becomes #REF!.
std::string DeslocarFormula(std::string_view formula, int deltaLinhas, int deltaColunas);
