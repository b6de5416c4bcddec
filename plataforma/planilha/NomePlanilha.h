#pragma once

#include <string>
#include <string_view>

// Worksheet names as other spreadsheet programs accept them: 1 to 31 characters, none of : \ / ? * [ ] and no
// control character, not starting or ending with an apostrophe. Two names that differ only in letter case are the
// same sheet.
namespace NomePlanilha {

// Empty when the name is acceptable, else why it is not (in Portuguese).
std::string Problema(std::string_view nome);

// The name folded to lower case (ASCII and the accented Latin letters): two names are the same sheet when their
// keys are equal. Bytes that are not valid UTF-8 are kept apart from every character.
std::u32string Chave(std::string_view nome);

inline bool Iguais(std::string_view a, std::string_view b) { return Chave(a) == Chave(b); }

} // namespace NomePlanilha
