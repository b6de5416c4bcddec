#pragma once

// The program's report export: the document's model written by the report request with the templates of the
// program's "form" folder, the finished file handed to the desktop through the shell service (as a file URL).

#include "aplicacao/documento/IExportacaoRelatorio.h"

#include <QString>

class CExportacaoRelatorio : public IExportacaoRelatorio {
public:
    // The folder that holds montivel_REL_A..D.formx.
    void DefinirPastaModelos(const QString& pasta) { m_pastaModelos = pasta; }
    const QString& PastaModelos() const { return m_pastaModelos; }

    bool Disponivel() const override { return true; }
    // Raises the engine's or the report's error when the report cannot be written; nothing is written then.
    int Exportar(CMontivelDoc& documento, const QString& saida, int modo) override;

private:
    QString m_pastaModelos;
};
