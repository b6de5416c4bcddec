#pragma once

#include <string>

class CPlanilha;
struct PacoteModelo;

// A worksheet drawn on one PDF page, the bytes of the file: column widths, row heights, merges, borders, fills,
// fonts and the cells' number and date formats as a Brazilian reader expects them, scaled to fit the page.
// The formats come from the style sheet of the package the workbook was read from. Needs a running
// QGuiApplication (the program's, or a test's) for its fonts.
std::string RenderizarPdf(const CPlanilha& planilha, const PacoteModelo* pacote);
