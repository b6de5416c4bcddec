#pragma once

#include <string>

namespace pugi {
class xml_node;
}
class EscritorXml;

// Writes parsed XML back through the engine's one writer: the parts and elements the engine keeps from a file
// without understanding them.
namespace CopiaXml {

// The node with its attributes and everything inside it.
void Escrever(EscritorXml& xml, const pugi::xml_node& no);
// The node's attributes only, each as ' nome="valor"'.
void EscreverAtributos(EscritorXml& xml, const pugi::xml_node& no);
// The node as a text of its own.
std::string Texto(const pugi::xml_node& no);

} // namespace CopiaXml
