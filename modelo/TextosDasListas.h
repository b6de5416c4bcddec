#pragma once

// The texts of a study's lists as the readers hand them out, each decoded from UTF-8 once for the whole study rather
// than once per read: every window, sheet and calculation reads the lists again, and a list of long texts would
// cost each of them the decoding (and a copy) of all of it. Items that repeat a text, in any list, stage or column,
// share the one decoded copy.
//
// A cell's text is found by the number the workbook gives it (IdentidadeTexto), which a file cannot choose; a text
// the study has not seen yet is decoded and matched by content under a hash keyed per process, so texts built to
// collide under the standard hash fall into buckets of their own.

#include "modelo/registros/TextoPartilhado.h"

#include "plataforma/texto/HashChaveado.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>

class IPlanilha;

class TextosDasListas {
public:
    // The text of the cell, or an empty one; a number in the cell reads as its text.
    TextoPartilhado Ler(const IPlanilha& dados, int linha, int coluna);
    // Lets go of every text (after a list is written, so that replaced texts are not held).
    void Esquecer();

private:
    std::unordered_map<std::uint64_t, TextoPartilhado> m_porIdentidade;
    // Keyed by views into the values' own buffers, which the map keeps alive.
    std::unordered_map<std::wstring_view, TextoPartilhado, HashChaveado> m_porConteudo;
};
