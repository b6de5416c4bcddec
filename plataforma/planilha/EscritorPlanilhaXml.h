#pragma once

#include <string>
#include <string_view>

class CPlanilha;
class EscritorXml;
class TabelaStrings;

// The worksheet member (xl/worksheets/sheetN.xml): the elements kept from the file it was read from, in the
// order the format wants them, with the dimension, the column widths, the cells (values, formats, formulas) in
// row-major order with their rows' formats, and the merges written from what the worksheet holds now. Texts go
// to the shared strings. idDesenho, when not empty, is the relationship of a drawing the file did not have.
// The member goes through xml, a row at a time when xml streams.
void EscreverPlanilhaXml(EscritorXml& xml, const CPlanilha& planilha, TabelaStrings& strings,
                         std::string_view idDesenho = {});
// The member as one text.
void EscreverPlanilhaXml(std::string& saida, const CPlanilha& planilha, TabelaStrings& strings,
                         std::string_view idDesenho = {});
