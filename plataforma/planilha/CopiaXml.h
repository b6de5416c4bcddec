#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <string>

class EscritorXml;

// Parses the parts the engine keeps from a file and writes parsed XML back through the engine's one writer: the
// parts and elements the engine keeps from a file without understanding them.
namespace CopiaXml {

// pugixml's parse, except that memory running out throws std::bad_alloc, as every other allocation of the engine
// does: a part that could not be parsed for want of memory is no broken part, and the user is told to free memory
// rather than that the file is damaged (or, where a broken part is replaced, loses it without a word).
pugi::xml_parse_result Analisar(pugi::xml_document& documento, const void* dados, std::size_t tamanho,
                                unsigned int opcoes = pugi::parse_default);
// The same, parsing in place: the document points into `dados`.
pugi::xml_parse_result AnalisarNoLugar(pugi::xml_document& documento, void* dados, std::size_t tamanho,
                                       unsigned int opcoes);

// The node with its attributes and everything inside it.
void Escrever(EscritorXml& xml, const pugi::xml_node& no);
// The node's attributes only, each as ' nome="valor"'.
void EscreverAtributos(EscritorXml& xml, const pugi::xml_node& no);
// The node as a text of its own.
std::string Texto(const pugi::xml_node& no);

} // namespace CopiaXml
