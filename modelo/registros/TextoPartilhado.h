#pragma once

// A text of a list record. A stage's items often repeat one text (every product of one kind), and a text may be as
// long as a cell holds (32,767 characters): copies share one immutable buffer, so a record copied into a snapshot,
// a sheet or a report costs a pointer, not the text. Assigning a new text replaces the buffer; nobody writes
// through a shared one. An empty text holds no buffer at all.

#include <cstddef>
#include <memory>
#include <string>

class TextoPartilhado {
public:
    TextoPartilhado() = default;
    TextoPartilhado(std::wstring texto)
        : m_texto(texto.empty() ? nullptr : std::make_shared<const std::wstring>(std::move(texto)))
    {
    }
    TextoPartilhado(const wchar_t* texto) : TextoPartilhado(texto ? std::wstring(texto) : std::wstring()) {}

    const std::wstring& Texto() const { return m_texto ? *m_texto : Vazio(); }
    operator const std::wstring&() const { return Texto(); }

    bool empty() const { return !m_texto; }
    std::size_t size() const { return Texto().size(); }

    // The buffer itself, to convert a shared text once per buffer rather than once per item: null when empty.
    const std::wstring* Armazenamento() const { return m_texto.get(); }
    bool PartilhaCom(const TextoPartilhado& outro) const { return m_texto && m_texto == outro.m_texto; }

    friend bool operator==(const TextoPartilhado& a, const TextoPartilhado& b)
    {
        return a.m_texto == b.m_texto || a.Texto() == b.Texto();
    }

private:
    static const std::wstring& Vazio()
    {
        static const std::wstring vazio;
        return vazio;
    }

    std::shared_ptr<const std::wstring> m_texto;
};
