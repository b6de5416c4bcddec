#pragma once

#include <string>
#include <tuple>
#include <vector>

class CPlanilha;
class NomesPartes;
struct PacoteModelo;

// The drawing of a worksheet as it is written: the part, the relationship the worksheet gains when the drawing
// is new, and the members to add (drawing, its relationships, charts), each with its content type ("" for
// relationships).
struct Desenho {
    std::string parte;
    std::string idNovo;
    std::vector<std::tuple<std::string, std::string, std::string>> membros; // part, bytes, content type
};

// Writes the drawing of the worksheet when it has new charts or when rows were inserted under a drawing kept
// from its file (whose anchors then move); otherwise the kept drawing passes through untouched and nothing is
// filled in.
void PrepararDesenho(const CPlanilha& planilha, const std::string& partePlanilha, const PacoteModelo* pacote,
                     NomesPartes& nomes, Desenho& desenho);
