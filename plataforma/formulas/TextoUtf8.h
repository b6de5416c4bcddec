#pragma once

#include <string>
#include <string_view>

// The text functions count and cut characters, not bytes: cell texts are UTF-8 and Portuguese ("ção" is three
// characters). Invalid bytes are read as U+FFFD.
std::u32string DecodificarUtf8(std::string_view texto);
std::string CodificarUtf8(std::u32string_view texto);

// Cells hold at most this many characters: longer results are #VALUE!, so that no chain of joins can grow a
// text without bound.
inline constexpr std::size_t MaxCaracteresTexto = 32767;
// Characters (not bytes) of a UTF-8 text.
std::size_t ContarCaracteres(std::string_view texto);

// Case mapping of ASCII, Latin-1 and Latin Extended-A, which covers Portuguese and its neighbours.
char32_t MaiusculaCaractere(char32_t c);
char32_t MinusculaCaractere(char32_t c);
std::u32string MaiusculasUtf32(std::u32string_view texto);
std::u32string MinusculasUtf32(std::u32string_view texto);

// Upper case of the ASCII letters only: function names, TRUE and FALSE.
std::string MaiusculasAscii(std::string_view texto);

// Compares two texts as a spreadsheet sorts them: ignoring case, accented letters beside their base letter
// ("água" before "banana"), and only where two texts differ in nothing else, the unaccented one first.
// Negative, zero or positive.
int CompararSemCaixa(std::string_view a, std::string_view b);
