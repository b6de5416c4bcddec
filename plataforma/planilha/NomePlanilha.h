#pragma once

#include <string>
#include <string_view>

// Worksheet names as other spreadsheet programs accept them: 1 to 31 characters, none of : \ / ? * [ ] and no
// control character, not starting or ending with an apostrophe. Two names that differ only in letter case are the
// same sheet.
namespace NomePlanilha {

// Empty when the name is acceptable, else why it is not (in Portuguese).
std::string Problema(std::string_view nome);

// Equal ignoring case (ASCII and the accented Latin letters).
bool Iguais(std::string_view a, std::string_view b);

} // namespace NomePlanilha
