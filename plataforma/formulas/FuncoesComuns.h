#pragma once

// Helpers shared by the function tables; not part of the engine's interface.

#include "plataforma/formulas/ArgumentosFuncao.h"
#include "plataforma/formulas/CatalogoFuncoes.h"
#include "plataforma/formulas/CriterioFormula.h"

#include <functional>
#include <string_view>
#include <vector>

inline ValorFormula Erro(ErroFormula e) { return ValorFormula::Erro(e); }
inline bool Falhou(ErroFormula e) { return e != ErroFormula::Nenhum; }

// The numbers of arguments primeiro.. as SUM and its kin take them: a number, a boolean or a text that reads as a
// number given directly counts (any other text is #VALUE!); in a range only numbers count. The first error met
// is returned.
ErroFormula ColetarNumeros(const ArgumentosFuncao& a, std::size_t primeiro, std::vector<double>& numeros);

// SUMIF and AVERAGEIF: calls `usar` with each value of the range `somados` (the shape of `criterios`, from its
// top-left cell) whose cell of `criterios` at the same place meets the criterion. Only the places where one of
// the two ranges holds a value are looked at. Returns the first error met in a value used.
ErroFormula ParaCadaCorrespondente(const ArgumentosFuncao& a, std::size_t criterios, const CriterioFormula& criterio,
                                   std::size_t somados, const std::function<void(const ValorFormula&)>& usar);

// Wildcard match ignoring case: "*" any run, "?" one character, "~" escapes the next.
bool CorrespondeCuringa(std::wstring_view padrao, std::wstring_view texto);
