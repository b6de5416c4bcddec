#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The one streaming XML writer of the engine. Every package member is written through it, and it does all the
// escaping, so no caller ever builds markup from raw text.
class EscritorXml {
public:
    // Receives the text written so far and takes it, leaving the string empty.
    using Destino = std::function<void(std::string&)>;

    explicit EscritorXml(std::string& saida) : m_saida(saida) {}
    // Streaming: at each Descarga point where the text holds at least `bloco` bytes it goes to the destination,
    // so a large member is never whole in memory. Concluir passes on the rest.
    EscritorXml(std::string& saida, Destino destino, std::size_t bloco)
        : m_saida(saida), m_destino(std::move(destino)), m_bloco(bloco)
    {
    }

    void Descarga()
    {
        if (m_destino && m_saida.size() >= m_bloco) m_destino(m_saida);
    }
    void Concluir()
    {
        if (m_destino && !m_saida.empty()) m_destino(m_saida);
    }

    void Declaracao();

    void Abrir(std::string_view nome) // "<nome"; finish with FecharAbertura or FecharVazio
    {
        m_saida.push_back('<');
        m_saida.append(nome);
    }
    void Atributo(std::string_view nome, std::string_view valor);
    void Atributo(std::string_view nome, std::uint64_t valor);
    void FecharAbertura() { m_saida.push_back('>'); }
    void FecharVazio() { m_saida.append("/>"); }
    void Fechar(std::string_view nome)
    {
        m_saida.append("</");
        m_saida.append(nome);
        m_saida.push_back('>');
    }

    // Element content: escaped, with the characters XML cannot carry encoded.
    void Texto(std::string_view texto);
    // Element content copied from a parsed file: only the XML markup characters are escaped, so the text reads
    // back exactly as it was read.
    void TextoLiteral(std::string_view texto);
    // A finite double, shortest exact form.
    void Numero(double valor);
    // Text known to need no escaping (generated references, numbers, fixed error codes).
    void Seguro(std::string_view texto) { m_saida.append(texto); }

    // <nome>texto</nome>, with xml:space="preserve" when the text's edge spaces must survive.
    void ElementoTexto(std::string_view nome, std::string_view texto);

    std::string& Saida() { return m_saida; }

private:
    std::string& m_saida;
    Destino m_destino;
    std::size_t m_bloco = 0;
};
