/*
 * Appends pieces of XML to m_saida: callers open an element, add attributes, then end its opening
 * or close it empty, and close it by name. Text and attribute values are escaped through
 * TextoXlsx, except in TextoLiteral, which escapes by itself.
 */
#include "plataforma/planilha/EscritorXml.h"

#include "plataforma/planilha/TextoXlsx.h"

// The declaration ends with a newline, so the root element starts on the next line.
void EscritorXml::Declaracao() { m_saida.append("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"); }

// The value is escaped for use inside double quotes; the name is written as given.
void EscritorXml::Atributo(std::string_view nome, std::string_view valor)
{
    m_saida.push_back(' ');
    m_saida.append(nome);
    m_saida.append("=\"");
    TextoXlsx::AcrescentarAtributo(m_saida, valor);
    m_saida.push_back('"');
}

// Digits need no escaping, so the formatted number is appended directly.
void EscritorXml::Atributo(std::string_view nome, std::uint64_t valor)
{
    char buffer[TextoXlsx::TamanhoNumero];
    m_saida.push_back(' ');
    m_saida.append(nome);
    m_saida.append("=\"");
    m_saida.append(TextoXlsx::FormatarInteiro(buffer, valor));
    m_saida.push_back('"');
}

void EscritorXml::Texto(std::string_view texto) { TextoXlsx::AcrescentarConteudo(m_saida, texto); }

void EscritorXml::Numero(double valor)
{
    char buffer[TextoXlsx::TamanhoNumero];
    m_saida.append(TextoXlsx::FormatarNumero(buffer, valor));
}

// xml:space="preserve" is added only when the text has spaces that would otherwise be lost.
void EscritorXml::ElementoTexto(std::string_view nome, std::string_view texto)
{
    Abrir(nome);
    if (TextoXlsx::PrecisaPreservarEspacos(texto)) Atributo("xml:space", "preserve");
    FecharAbertura();
    Texto(texto);
    Fechar(nome);
}

// A carriage return is written as &#13; so that it survives the parser's line-end normalization;
// quotes stay as they are, which is allowed in element content.
void EscritorXml::TextoLiteral(std::string_view texto)
{
    for (char ch : texto) {
        switch (ch) {
        case '&': m_saida.append("&amp;"); break;
        case '<': m_saida.append("&lt;"); break;
        case '>': m_saida.append("&gt;"); break;
        case '\r': m_saida.append("&#13;"); break;
        default: m_saida.push_back(ch); break;
        }
    }
}
