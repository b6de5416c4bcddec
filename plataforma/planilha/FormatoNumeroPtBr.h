#pragma once

#include <string>
#include <string_view>

// A cell's number shown through its format code as a Brazilian reader expects it: "." between thousands, ","
// before decimals, month and day names in Portuguese, dates from the 1900 serial days (with its phantom 29
// February). Sections for positive, negative and zero values, quoted and escaped literals, percentages, locale
// and colour tags are understood; anything else falls back to the general form.
std::string FormatarNumeroPtBr(double valor, std::string_view formato);
