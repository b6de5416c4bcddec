#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A worksheet row as the fast lane reads it: the attributes of <row> and, for each <c>, its r, t and s attributes
// and the text of its first <v>, all pointing into the bytes read.
struct AtributoVarrido {
    std::string_view nome, valor;
};

struct CelulaVarrida {
    std::string_view r, t, s, v;
    bool temR = false, temS = false, temV = false;
};

struct LinhaVarrida {
    std::vector<AtributoVarrido> atributos;
    std::vector<CelulaVarrida> celulas;
};

// Reads the rows of a worksheet's cell table the way they are nearly always written (<row r="1"><c r="A1"
// t="s" s="2"><v>0</v></c>...</row>) without an XML parser: plain ASCII names and attribute values, no
// references, comments or CDATA, white space but no carriage return. Whatever else a row holds (a formula, an
// inline text, an accent, an entity, any other element) makes it Desconhecida, and the caller hands it to the
// parser. A row it takes is well formed for certain: names and quotes match, attributes are set apart by white space
// and never repeated.
class VarredorLinhas {
public:
    enum class Resultado {
        Linha,        // the row was read whole; usado says how many bytes it took
        Cortada,      // the bytes end inside what may still be a row it knows
        Desconhecida, // not a row this reader knows
    };

    // dados starts where the row's start tag would.
    static Resultado Varrer(const char* dados, std::size_t tamanho, LinhaVarrida& linha, std::size_t& usado);

    // The same for an item of the shared strings as nearly every writer spells it, <si><t>text</t></si> (the <t>
    // with any attributes, xml:space="preserve" most often, or none at all): texto is what the <t> holds, as the
    // file spells it. The text may be UTF-8 beyond ASCII, as long as the parser would take it as it is.
    // Linha here means the item was read whole.
    static Resultado VarrerItemTexto(const char* dados, std::size_t tamanho, std::string_view& texto,
                                     std::size_t& usado);
};
