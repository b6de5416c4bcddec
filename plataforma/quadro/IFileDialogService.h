#pragma once

#include <QString>
#include <optional>

namespace quadro {

// Open and save dialogs. Filters use Qt's form: "Modelos do Montivel (*.mvlx);;Todos os arquivos (*)".
class IFileDialogService {
public:
    virtual ~IFileDialogService() = default;

    // The chosen existing file, or nothing when cancelled.
    virtual std::optional<QString> openFile(const QString& title, const QString& filter,
                                            const QString& directory = {}) = 0;

    // The chosen file name, or nothing when cancelled. A name typed without an extension gets `defaultSuffix`
    // (without the dot). With `confirmOverwrite`, choosing an existing file asks first, and "Não" asks again.
    virtual std::optional<QString> saveFile(const QString& title, const QString& filter, const QString& proposed,
                                            const QString& defaultSuffix, bool confirmOverwrite = true) = 0;
};

// "modelo" + "mvlx" -> "modelo.mvlx"; a name that already has an extension (or an empty suffix) stays as it is.
QString withDefaultSuffix(const QString& path, const QString& defaultSuffix);

// The question asked before a save dialog's choice replaces an existing file.
QString overwriteQuestion(const QString& path);

} // namespace quadro
