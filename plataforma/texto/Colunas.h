#pragma once

#include <string>
#include <string_view>

// Spreadsheet column numbers and their letters, shared by the result sheets, the report and the table editor.
// Numbering starts at 1 ("A"); letters are bijective base 26 ("Z", "AA", ..., "ZZ", "AAA").

// 1 -> "A", 27 -> "AA", 16384 -> "XFD"; 0 or a negative number -> "".
std::string NumeroParaColuna(int coluna);

// "A" -> 1, "aa" -> 27; an empty text, a character that is not a letter or a value past int's range -> 0.
int ColunaParaNumero(std::string_view letras);
