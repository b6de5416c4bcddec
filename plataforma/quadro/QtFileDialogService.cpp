/*
 * Runs Qt's open and save dialogs modal to the parent window, if one is set. The save dialog asks
 * its own overwrite question through the message service, using the real path that would be
 * replaced, and reopens at the chosen name when the answer is not Yes.
 */
#include "plataforma/quadro/QtFileDialogService.h"

#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/Paths.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace quadro {

QString withDefaultSuffix(const QString& path, const QString& defaultSuffix)
{
    // An empty path or suffix is returned as is; a leading dot on the suffix is dropped, so
    // "modelo" with ".mvlx" gives "modelo.mvlx".
    if (path.isEmpty() || defaultSuffix.isEmpty()) return path;
    const QFileInfo info(path);
    // QFileInfo looks only at the file name, so a dot in a folder name does not count as an
    // extension.
    if (!info.suffix().isEmpty()) return path;
    QString suffix = defaultSuffix;
    if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
    return path + QLatin1Char('.') + suffix;
}

QString overwriteQuestion(const QString& path)
{
    return QStringLiteral("O arquivo %1 já existe.\nDeseja substituí-lo?").arg(QDir::toNativeSeparators(path));
}

std::optional<QString> QtFileDialogService::openFile(const QString& title, const QString& filter,
                                                     const QString& directory)
{
    QFileDialog dlg(m_parent, title, directory, filter);
    dlg.setObjectName(QStringLiteral("dialogoAbrirArquivo"));
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().front();
}

std::optional<QString> QtFileDialogService::saveFile(const QString& title, const QString& filter,
                                                     const QString& proposed, const QString& defaultSuffix,
                                                     bool confirmOverwrite)
{
    QString start = proposed;
    for (;;) {
        QFileDialog dlg(m_parent, title, start, filter);
        dlg.setObjectName(QStringLiteral("dialogoSalvarArquivo"));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        // Qt's own confirmation is turned off because the question below is asked after the suffix
        // has been added.
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
        dlg.setDefaultSuffix(defaultSuffix);
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
        const QString chosen = withDefaultSuffix(dlg.selectedFiles().front(), defaultSuffix);
        if (chosen.trimmed().isEmpty()) return std::nullopt;
        // With confirmOverwrite false no lookup happens; an empty result means nothing would be
        // replaced, so no question is asked.
        if (const QString replaced = confirmOverwrite ? replacedFile(chosen) : QString(); !replaced.isEmpty()) {
            const auto answer = m_messages.ask(overwriteQuestion(replaced), IMessageService::Buttons::YesNo,
                                               IMessageService::Icon::Warning);
            if (answer != IMessageService::Answer::Yes) {
                // Reopening at the rejected name lets the user edit it instead of starting over.
                start = chosen;
                continue;
            }
        }
        return chosen;
    }
}

} // namespace quadro
