#pragma once

#include <QString>

namespace quadro {

// The texts of a document template, stored as one string with its fields separated by line feeds, in the order
// window title, document name, file-new name, filter name, filter extension, file type id, file type name
// ("\nMontivel\nMontivel\nModelos do Montivel (*.mvlx)\n.mvlx\nMontivel2.Document\nModelo do Montivel").
struct DocumentStrings {
    QString windowTitle;
    QString docName;
    QString fileNewName;
    QString filterName;
    QString filterExtension;
    QString typeId;
    QString typeName;

    static DocumentStrings parse(const QString& packed);

    // A Qt file-dialog filter ("Modelos do Montivel (*.mvlx)"); empty when the template has no file type.
    QString fileFilter() const;
    // The extension without its dot ("mvlx").
    QString suffix() const;
};

} // namespace quadro
