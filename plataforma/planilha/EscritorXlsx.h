#pragma once

#include <memory>
#include <string>
#include <vector>

class CPlanilha;

// The whole .xlsx package of a workbook, in memory: content types, relationships, workbook, styles, shared
// strings and one member per worksheet, zipped. Texts are numbered while the sheets are written, so the shared
// strings are complete before they are zipped.
std::string GerarXlsx(const std::vector<std::shared_ptr<CPlanilha>>& planilhas);
