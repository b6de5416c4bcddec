#pragma once

#include <string>
#include <string_view>

// The Portuguese formula dialect the report writes ("=SOMA(A1:A3;2,5)", "=SE(A1<>0;A2;0)", "=MÁXIMO(...)")
// turned into the form the file stores ("SUM(A1:A3,2.5)", "IF(A1<>0,A2,0)", "MAX(...)"): function names
// translated, ";" between arguments, "," as the decimal mark, the leading "=" dropped. English names pass as they
// are; texts in quotes and quoted sheet names are never touched.
namespace DialetoFormula {

// Raises ErroPlanilha(ArgumentoInvalido) for an empty formula or an unclosed quote.
std::string ParaArquivo(std::string_view formula);

// The file's name of a Portuguese function ("SOMA" -> "SUM", case and accents as written in Portuguese), or ""
// when the name is not in the table.
std::string_view NomeIngles(std::string_view nome);

} // namespace DialetoFormula
