#include "plataforma/formulas/TextoUtf8.h"

#include <algorithm>

std::u32string DecodificarUtf8(std::string_view texto)
{
    std::u32string r;
    r.reserve(texto.size());
    std::size_t i = 0;
    while (i < texto.size()) {
        const auto b = static_cast<unsigned char>(texto[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        } else {
            r.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        bool valido = true;
        for (std::size_t k = 1; valido && k <= static_cast<std::size_t>(extra); ++k) {
            if (i + k >= texto.size()) {
                valido = false;
                break;
            }
            const auto cont = static_cast<unsigned char>(texto[i + k]);
            if ((cont & 0xC0) != 0x80) valido = false;
            else c = (c << 6) | (cont & 0x3F);
        }
        if (!valido) {
            r.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        r.push_back(c);
        i += 1 + extra;
    }
    return r;
}

std::string CodificarUtf8(std::u32string_view texto)
{
    std::string r;
    r.reserve(texto.size());
    for (char32_t c : texto) {
        if (c < 0x80) {
            r.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            r.push_back(static_cast<char>(0xC0 | (c >> 6)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            r.push_back(static_cast<char>(0xE0 | (c >> 12)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            r.push_back(static_cast<char>(0xF0 | (c >> 18)));
            r.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return r;
}

char32_t MaiusculaCaractere(char32_t c)
{
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x137 && (c & 1)) return c - 1;
    if (c >= 0x139 && c <= 0x148 && !(c & 1)) return c - 1;
    if (c >= 0x14A && c <= 0x177 && (c & 1)) return c - 1;
    if (c == 0x17A || c == 0x17C || c == 0x17E) return c - 1;
    return c;
}

char32_t MinusculaCaractere(char32_t c)
{
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x137 && !(c & 1)) return c + 1;
    if (c >= 0x139 && c <= 0x148 && (c & 1)) return c + 1;
    if (c >= 0x14A && c <= 0x177 && !(c & 1)) return c + 1;
    if (c == 0x179 || c == 0x17B || c == 0x17D) return c + 1;
    return c;
}

std::u32string MaiusculasUtf32(std::u32string_view texto)
{
    std::u32string r(texto);
    for (char32_t& c : r) c = MaiusculaCaractere(c);
    return r;
}

std::u32string MinusculasUtf32(std::u32string_view texto)
{
    std::u32string r(texto);
    for (char32_t& c : r) c = MinusculaCaractere(c);
    return r;
}

namespace {

// The base letter of a lower-case Latin-1 letter with a diacritic.
char32_t LetraBase(char32_t c)
{
    static const char32_t bases[] = U"aaaaaaaceeeeiiii" U"dnooooo\u00F7ouuuuyty"; // U+00E0 .. U+00FF
    if (c >= 0xE0 && c <= 0xFF && c != 0xF7) return bases[c - 0xE0];
    return c;
}

} // namespace

int CompararSemCaixa(std::string_view a, std::string_view b)
{
    const std::u32string x = MinusculasUtf32(DecodificarUtf8(a));
    const std::u32string y = MinusculasUtf32(DecodificarUtf8(b));
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t p = LetraBase(x[i]), q = LetraBase(y[i]);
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
