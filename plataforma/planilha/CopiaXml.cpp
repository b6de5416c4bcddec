/*
 * Wraps pugixml parsing so that running out of memory becomes std::bad_alloc while any other
 * failure comes back in the result, and writes a parsed node back out through EscritorXml by
 * walking its tree recursively. Elements go out with their attributes, pcdata and cdata go out as
 * literal text, and every other node kind is dropped. Texto runs the same walk into a fresh
 * string.
 */
#include "plataforma/planilha/CopiaXml.h"

#include "plataforma/planilha/EscritorXml.h"

#include <new>

namespace CopiaXml {
namespace {

pugi::xml_parse_result SemFaltaDeMemoria(pugi::xml_parse_result resultado)
{
    // Only the out-of-memory status throws; a malformed part still returns its result for the
    // caller to judge.
    if (resultado.status == pugi::status_out_of_memory) throw std::bad_alloc();
    return resultado;
}

void EscreverNo(EscritorXml& xml, const pugi::xml_node& no, int profundidade)
{
    switch (no.type()) {
    case pugi::node_element: {
        xml.Abrir(no.name());
        EscreverAtributos(xml, no);
        const bool temTextoProprio = *no.value() != '\0'; // parse_embed_pcdata keeps a leading text here
        // An element with neither children nor text of its own is written self-closed, e.g. <b/>
        // rather than <b></b>.
        if (!no.first_child() && !temTextoProprio) {
            xml.FecharVazio();
            break;
        }
        xml.FecharAbertura();
        if (temTextoProprio) xml.TextoLiteral(no.value());
        // The reader bounds nesting already; this guards a caller that hands in a deeper tree.
        if (profundidade < 256)
            for (pugi::xml_node filho = no.first_child(); filho; filho = filho.next_sibling())
                EscreverNo(xml, filho, profundidade + 1);
        // Past depth 256 the children are skipped, but the element is still closed, so the output
        // stays well formed.
        xml.Fechar(no.name());
        break;
    }
    case pugi::node_pcdata:
    // CDATA content goes through the same call as plain text, so it is written as text and its
    // CDATA wrapper is not kept.
    case pugi::node_cdata: xml.TextoLiteral(no.value()); break;
    default: break; // comments, processing instructions and declarations carry nothing a reader needs
    }
}

} // namespace

pugi::xml_parse_result Analisar(pugi::xml_document& documento, const void* dados, std::size_t tamanho,
                                unsigned int opcoes)
{
    return SemFaltaDeMemoria(documento.load_buffer(dados, tamanho, opcoes));
}

pugi::xml_parse_result AnalisarNoLugar(pugi::xml_document& documento, void* dados, std::size_t tamanho,
                                       unsigned int opcoes)
{
    return SemFaltaDeMemoria(documento.load_buffer_inplace(dados, tamanho, opcoes));
}

void EscreverAtributos(EscritorXml& xml, const pugi::xml_node& no)
{
    for (pugi::xml_attribute a = no.first_attribute(); a; a = a.next_attribute()) xml.Atributo(a.name(), a.value());
}

void Escrever(EscritorXml& xml, const pugi::xml_node& no) { EscreverNo(xml, no, 0); }

std::string Texto(const pugi::xml_node& no)
{
    std::string s;
    // The writer appends into s, and the walk starts at depth 0, as in Escrever.
    EscritorXml xml(s);
    Escrever(xml, no);
    return s;
}

} // namespace CopiaXml
