#pragma once

#include <memory>
#include <string>
#include <vector>

class CPlanilha;
struct ContextoPasta;
struct PacoteModelo;

// The whole .xlsx package of a workbook, in memory, zipped. Without a package read from a file: content types,
// relationships, workbook, a minimal style sheet, shared strings and one member per worksheet. With one: every
// member the engine does not rewrite is copied as it was read (styles, theme, properties, printer settings,
// drawings of worksheets without new charts...), and the workbook part keeps its settings, with the defined
// names as they now are and the recalculate-on-open flag when a formula was written. Texts are numbered while
// the sheets are written, so the shared strings are complete before they are zipped.
std::string GerarXlsx(const std::vector<std::shared_ptr<CPlanilha>>& planilhas, const ContextoPasta& contexto,
                      const PacoteModelo* pacote);
