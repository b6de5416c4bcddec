#pragma once

#include <string>

class CPlanilha;
class TabelaStrings;

// The worksheet member (xl/worksheets/sheetN.xml): cells in row-major order; texts go to the shared strings.
void EscreverPlanilhaXml(std::string& saida, const CPlanilha& planilha, TabelaStrings& strings);
