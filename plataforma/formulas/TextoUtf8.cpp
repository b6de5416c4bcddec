/*
 * Maps case one wide character at a time for ASCII, Latin-1 and Latin Extended-A, and builds
 * whole-text conversions and a case- and accent-insensitive comparison on top of that mapping.
 * Separately, it upper-cases ASCII only and counts UTF-8 characters by their lead bytes.
 */
#include "plataforma/formulas/TextoUtf8.h"

#include <algorithm>

wchar_t MaiusculaCaractere(wchar_t c)
{
    if (c >= L'a' && c <= L'z') return c - 32;
    // U+00F7 is the division sign, not a letter, and the capital of U+00FF lies outside Latin-1 at
    // U+0178.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    // In these Latin Extended-A runs each pair is capital then small. The unpaired code points
    // 0x138 and 0x149 flip which parity is the small letter.
    if (c >= 0x100 && c <= 0x137 && (c & 1)) return c - 1;
    if (c >= 0x139 && c <= 0x148 && !(c & 1)) return c - 1;
    if (c >= 0x14A && c <= 0x177 && (c & 1)) return c - 1;
    if (c == 0x17A || c == 0x17C || c == 0x17E) return c - 1;
    return c;
}

wchar_t MinusculaCaractere(wchar_t c)
{
    if (c >= L'A' && c <= L'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x137 && !(c & 1)) return c + 1;
    if (c >= 0x139 && c <= 0x148 && (c & 1)) return c + 1;
    if (c >= 0x14A && c <= 0x177 && !(c & 1)) return c + 1;
    if (c == 0x179 || c == 0x17B || c == 0x17D) return c + 1;
    return c;
}

std::wstring MaiusculasLargo(std::wstring_view texto)
{
    std::wstring r(texto);
    for (wchar_t& c : r) c = MaiusculaCaractere(c);
    return r;
}

std::wstring MinusculasLargo(std::wstring_view texto)
{
    std::wstring r(texto);
    for (wchar_t& c : r) c = MinusculaCaractere(c);
    return r;
}

namespace {

// The base letter of a lower-case Latin-1 letter with a diacritic.
wchar_t LetraBase(wchar_t c)
{
    static const wchar_t bases[] = L"aaaaaaaceeeeiiii"
                                   L"dnooooo\u00F7ouuuuyty"; // U+00E0 .. U+00FF
    if (c >= 0xE0 && c <= 0xFF && c != 0xF7) return bases[c - 0xE0];
    return c;
}

} // namespace

int CompararSemCaixa(std::string_view a, std::string_view b)
{
    const std::wstring x = MinusculasLargo(Utf8ParaLargo(a));
    const std::wstring y = MinusculasLargo(Utf8ParaLargo(b));
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Base letters are compared first, so "água" sorts among the "a" words. Only texts of
        // equal length with equal bases reach the exact comparison, where the unaccented letter's
        // lower code point puts it first: "avo" before "avó".
        const wchar_t p = LetraBase(x[i]), q = LetraBase(y[i]);
        if (p != q) return p < q ? -1 : 1;
    }
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    const int c = x.compare(y);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

std::string MaiusculasAscii(std::string_view texto)
{
    std::string r(texto);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::size_t ContarCaracteres(std::string_view texto)
{
    std::size_t n = 0;
    for (char c : texto)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}
