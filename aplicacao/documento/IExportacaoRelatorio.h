#pragma once

// The report export: fills the report of a mode (0 Excel and 1 PDF of the involutive study, 2 Excel and 3 PDF of
// the feasibility studies) for the document's model, writes it to the output path and opens it.

#include <QString>

class CMontivelDoc;

class IExportacaoRelatorio {
public:
    virtual ~IExportacaoRelatorio() = default;

    virtual bool Disponivel() const = 0;
    virtual int Exportar(CMontivelDoc& documento, const QString& saida, int modo) = 0;
};
