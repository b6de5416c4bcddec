#pragma once

#include <string>
#include <vector>

class CPlanilha;
struct NomeDefinido;
struct PacoteModelo;

// A worksheet drawn on one PDF page, the bytes of the file: column widths, row heights, merges, borders, fills,
// fonts and the cells' number and date formats as a Brazilian reader expects them, scaled to fit the page.
// The formats come from the style sheet of the package the workbook was read from. Needs a running
// QGuiApplication (the program's, or a test's) for its fonts.
// The worksheet's print area, when the defined names give it one for the first sheet, is what the page shows.
std::string RenderizarPdf(const CPlanilha& planilha, const PacoteModelo* pacote,
                          const std::vector<NomeDefinido>& nomes);
