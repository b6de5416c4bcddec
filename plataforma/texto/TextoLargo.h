#pragma once

// An owned wide text as it crosses the editor library's boundary. Null and empty differ: the editor treats an
// empty output slot ("no text yet") apart from a text that was deliberately cleared. Copies are deep; nobody
// frees anything by hand.

#include <optional>
#include <string>
#include <string_view>

class TextoLargo {
public:
    TextoLargo() = default; // null
    TextoLargo(std::wstring texto) : m_texto(std::move(texto)) {}
    TextoLargo(const wchar_t* texto)
    {
        if (texto) m_texto = std::wstring(texto);
    }

    static TextoLargo DeUtf8(std::string_view utf8);
    std::string Utf8() const; // null gives ""

    bool Nulo() const { return !m_texto.has_value(); }
    bool Vazio() const { return !m_texto || m_texto->empty(); } // null or ""
    const std::wstring& Texto() const;                          // null gives ""
    void Limpar() { m_texto.reset(); }

    bool operator==(const TextoLargo&) const = default;

private:
    std::optional<std::wstring> m_texto;
};

// UTF-8 <-> wide conversions used wherever a boundary text meets the model or the engine. Invalid UTF-8 becomes
// U+FFFD rather than being dropped silently or crashing.
std::wstring Utf8ParaLargo(std::string_view utf8);
std::string LargoParaUtf8(std::wstring_view largo);
// The text with every byte that is not part of valid UTF-8 replaced by U+FFFD, as the conversions above read it:
// for messages that quote names read from a file, since what shows them takes UTF-8.
std::string Utf8Valido(std::string_view utf8);
