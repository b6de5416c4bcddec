/*
 * Converts between UTF-8 and wide text at one code point per wchar_t, replacing anything that is
 * not a valid scalar value with U+FFFD. It also wraps a wide text that may be null.
 */
#include "plataforma/texto/TextoLargo.h"

namespace {
constexpr wchar_t kSubstituto = 0xFFFD;
}

TextoLargo TextoLargo::DeUtf8(std::string_view utf8) { return TextoLargo(Utf8ParaLargo(utf8)); }

std::string TextoLargo::Utf8() const { return m_texto ? LargoParaUtf8(*m_texto) : std::string(); }

const std::wstring& TextoLargo::Texto() const
{
    // A static empty string, so the returned reference stays valid when the text is null.
    static const std::wstring vazio;
    return m_texto ? *m_texto : vazio;
}

std::wstring Utf8ParaLargo(std::string_view s)
{
    std::wstring r;
    r.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t minimo = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
            minimo = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
            minimo = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
            minimo = 0x10000;
        } else {
            r.push_back(kSubstituto);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
            cp = (cp << 6) | (cc & 0x3F);
        }
        // minimo rejects overlong forms: C0 80 decodes to 0, which is below 0x80, so it gives
        // U+FFFD.
        if (!ok || cp < minimo || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            r.push_back(kSubstituto);
            // Only the lead byte is consumed on failure, so the bytes after it are read again; C0
            // 80 thus yields two U+FFFD.
            ++i;
            continue;
        }
        r.push_back(static_cast<wchar_t>(cp));
        i += extra + 1;
    }
    return r;
}

std::string LargoParaUtf8(std::wstring_view w)
{
    std::string r;
    // One byte per unit is a lower bound; longer code points grow the string.
    r.reserve(w.size());
    for (wchar_t wc : w) {
        char32_t cp = static_cast<char32_t>(wc);
        // Lone surrogates and values past U+10FFFF cannot be encoded, so they are written as
        // U+FFFD (EF BF BD).
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kSubstituto;
        if (cp < 0x80) {
            r.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            r.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            r.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            r.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            r.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return r;
}

// A round trip through the wide form, so the result carries exactly the replacements that
// Utf8ParaLargo makes.
std::string Utf8Valido(std::string_view utf8) { return LargoParaUtf8(Utf8ParaLargo(utf8)); }
