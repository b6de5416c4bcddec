#pragma once

// The text functions count and cut characters, not bytes: cell texts are UTF-8 and Portuguese ("ção" is three
// characters), so they work on wide texts (one wchar_t per character, Utf8ParaLargo and LargoParaUtf8).

#include "plataforma/texto/TextoLargo.h"

#include <cstddef>
#include <string>
#include <string_view>

// Cells hold at most this many characters: longer results are #VALUE!, so that no chain of joins can grow a
// text without bound.
inline constexpr std::size_t MaxCaracteresTexto = 32767;
// Characters (not bytes) of a UTF-8 text.
std::size_t ContarCaracteres(std::string_view texto);

// Case mapping of ASCII, Latin-1 and Latin Extended-A, which covers Portuguese and its neighbours.
wchar_t MaiusculaCaractere(wchar_t c);
wchar_t MinusculaCaractere(wchar_t c);
std::wstring MaiusculasLargo(std::wstring_view texto);
std::wstring MinusculasLargo(std::wstring_view texto);

// Upper case of the ASCII letters only: function names, TRUE and FALSE.
std::string MaiusculasAscii(std::string_view texto);

// Compares two texts as a spreadsheet sorts them: ignoring case, accented letters beside their base letter
// ("água" before "banana"), and only where two texts differ in nothing else, the unaccented one first.
// Negative, zero or positive.
int CompararSemCaixa(std::string_view a, std::string_view b);
