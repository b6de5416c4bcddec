#include "plataforma/quadro/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace quadro {

QString absolutePath(const QString& path)
{
    if (path.isEmpty()) return {};
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    const QStringList parts = absolute.split(QLatin1Char('/'));
    const qsizetype up = parts.lastIndexOf(QStringLiteral(".."));
    if (up < 0) return QDir::cleanPath(absolute);
    const QString folder = QFileInfo(parts.mid(0, up + 1).join(QLatin1Char('/'))).canonicalFilePath();
    if (folder.isEmpty()) return absolute;
    return QDir::cleanPath(folder + QLatin1Char('/') + parts.mid(up + 1).join(QLatin1Char('/')));
}

} // namespace quadro
