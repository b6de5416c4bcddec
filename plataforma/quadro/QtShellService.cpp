#include "plataforma/quadro/QtShellService.h"

#include <QDesktopServices>
#include <QFileInfo>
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
