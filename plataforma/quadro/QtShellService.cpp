#include "plataforma/quadro/QtShellService.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace quadro {

bool isOpenableUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"));
}

bool QtShellService::openFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) return false;
    // Qt hands the file to xdg-open and reports success once it has started, whether or not any program takes the
    // file's type: that is asked first, so a file nothing can open is reported as not opened.
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgOpen.isEmpty()) return false;
    if (!xdgMime.isEmpty()) {
        const QString tipo = QMimeDatabase().mimeTypeForFile(info).name();
        QProcess consulta;
        consulta.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), tipo});
        if (consulta.waitForFinished(5000) && consulta.exitStatus() == QProcess::NormalExit &&
            QString::fromLocal8Bit(consulta.readAllStandardOutput()).trimmed().isEmpty())
            return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool QtShellService::openUrl(const QUrl& url)
{
    if (!isOpenableUrl(url)) return false;
    // Qt hands the address to xdg-open (or $BROWSER) and reports success as long as something could be started;
    // with neither there is nothing to start, and the caller must know.
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty() && qEnvironmentVariableIsEmpty("BROWSER"))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace quadro
