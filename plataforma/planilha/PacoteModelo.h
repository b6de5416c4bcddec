#pragma once

#include "plataforma/planilha/EstruturaPlanilha.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// What the engine keeps of the package a workbook was read from, to write it back whole: every member it does
// not rewrite, byte for byte, and the package-level lists it rewrites (content types, the workbook part and its
// relationships). The worksheets, their drawings, the shared strings and the workbook part are written anew.
struct PacoteModelo {
    std::map<std::string, std::string> partes;                // part name (no leading "/") -> bytes
    std::vector<std::pair<std::string, std::string>> padroes; // content type by extension
    std::map<std::string, std::string> sobrescritas;          // content type by part name (no leading "/")
    std::vector<RelacaoParte> relacoesRaiz;                   // _rels/.rels
    std::string parteWorkbook;                                // "xl/workbook.xml"
    std::string xmlWorkbook;                                  // its text as read
    std::vector<RelacaoParte> relacoesWorkbook;               // but worksheets, shared strings, calc chain
    std::string parteStrings;                                 // the shared strings' part name, "" when absent
    std::vector<std::string> relacaoPlanilha;                 // relationship id of each worksheet read, in order
};
