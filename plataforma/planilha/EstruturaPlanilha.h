#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// What a worksheet holds besides its cells, kept from the file it was read from so that writing it again loses
// nothing: row and column formats, merges, and every other element of the worksheet as the file had it.

struct AtributosLinha {
    double altura = 0.0; // points; 0 when the row has no height of its own
    bool alturaPersonalizada = false;
    std::uint32_t estilo = 0;
    bool estiloPersonalizado = false;
    bool oculta = false;
    std::uint32_t nivel = 0; // outline level
};

struct ColunaLargura {
    std::uint32_t min = 0, max = 0; // 1-based, inclusive
    double largura = 0.0;           // characters; 0 when the columns keep the default width
    bool personalizada = false;
    std::uint32_t estilo = 0;
    bool oculta = false;
    std::uint32_t nivel = 0;
};

struct AreaCelulas {
    std::uint32_t linha1 = 0, coluna1 = 0, linha2 = 0, coluna2 = 0; // 1-based, inclusive

    bool Contem(std::uint32_t linha, std::uint32_t coluna) const
    {
        return linha >= linha1 && linha <= linha2 && coluna >= coluna1 && coluna <= coluna2;
    }
    bool Cruza(const AreaCelulas& outra) const
    {
        return linha1 <= outra.linha2 && outra.linha1 <= linha2 && coluna1 <= outra.coluna2 && outra.coluna1 <= coluna2;
    }
};

// A relationship of a package part, as the file spells it (the target relative to the part's folder).
struct RelacaoParte {
    std::string id, tipo, alvo;
    bool externa = false;
};

// A child element of <worksheet> that the engine does not rewrite, serialised as it was read.
struct ElementoXml {
    std::string nome; // local name, to put it back in schema order
    std::string xml;
};

struct ExtrasPlanilha {
    std::string atributosRaiz; // the <worksheet> attributes (namespace declarations), serialised
    std::map<std::uint32_t, AtributosLinha> linhas;
    std::vector<ColunaLargura> colunas; // sorted, not overlapping
    std::vector<AreaCelulas> mesclas;
    std::vector<ElementoXml> elementos;
    std::vector<RelacaoParte> relacoes; // of the worksheet part, but its drawing's
    std::string parte;                  // the worksheet's part name in the package it was read from
    std::string parteDesenho;           // its drawing part, "" when it has none
    double larguraPadrao = 0.0;         // sheetFormatPr defaultColWidth, 0 when absent
};

// A defined name of the workbook: its <definedName> attributes as read and its formula.
struct NomeDefinido {
    std::vector<std::pair<std::string, std::string>> atributos;
    std::string formula;
};
