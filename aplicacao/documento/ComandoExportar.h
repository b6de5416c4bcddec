#pragma once

// The two export commands (Excel and PDF report): a file name asked with the save dialog, the report written by the
// report export. The old file of that name is never removed first: the engine writes a temporary file beside it and
// renames it over the target, so a failed export leaves the old file (and the document) as they were.

class CMontivelDoc;
class QString;

class ComandoExportar {
public:
    enum class Formato {
        Excel,
        Pdf
    };

    explicit ComandoExportar(CMontivelDoc& documento) : m_doc(documento) {}

    void Exportar(Formato formato);

    // "Modelo - " and the document's title up to its first ".".
    static QString NomeProposto(const QString& titulo);
    // The report-export mode: 0 and 1 (Excel, PDF) for the involutive study, 2 and 3 for any other kind.
    static int Modo(int tipoEstudo, Formato formato);
    // The path with the format's extension: a name without it gets it appended. An Excel report may also end in
    // ".xls" when `comXls` (the engine can write that format).
    static QString ComExtensao(const QString& caminho, Formato formato, bool comXls = false);

private:
    // Whether the engine can write ".xls" (LibreOffice is installed to convert to it).
    bool XlsDisponivel() const;
    // Whether `caminho` names the model file of this or another open document (the same file, however named).
    bool ArquivoDeModelo(const QString& caminho) const;

    CMontivelDoc& m_doc;
};
