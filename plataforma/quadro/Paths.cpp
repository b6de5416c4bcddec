/*
 * Makes paths absolute, resolving only the part up to the last ".." through PercorrerCaminho, and
 * finds what a save would replace.
 */
#include "plataforma/quadro/Paths.h"

#include "plataforma/caminho/DestinoCaminho.h"
#include "plataforma/caminho/ErroPercurso.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace quadro {

namespace {

QString fromLocal(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

} // namespace

QString absolutePath(const QString& path)
{
    if (path.isEmpty()) return {};
    const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::currentPath() + QLatin1Char('/') + path;
    const QStringList parts = absolute.split(QLatin1Char('/'));
    // Only the last ".." matters: any earlier ones lie inside the prefix that is walked, e.g.
    // "/a/b/../c" walks "/a/b/.." and then appends "c".
    const qsizetype up = parts.lastIndexOf(QStringLiteral(".."));
    if (up < 0) return QDir::cleanPath(absolute);
    QString folder;
    try {
        const QByteArray walked = QFile::encodeName(parts.mid(0, up + 1).join(QLatin1Char('/')));
        folder = fromLocal(PercorrerCaminho(walked.toStdString(), true).Caminho());
    } catch (const ErroPercurso&) {
        // On failure the path is returned absolute but not cleaned, exactly as built above.
        return absolute;
    }
    return QDir::cleanPath(folder + QLatin1Char('/') + parts.mid(up + 1).join(QLatin1Char('/')));
}

QString replacedFile(const QString& path)
{
    if (path.isEmpty()) return {};
    try {
        const DestinoCaminho destino = PercorrerCaminho(QFile::encodeName(path).toStdString());
        // Empty unless the walk reports something found at the path.
        return destino.achado ? fromLocal(destino.Caminho()) : QString();
    } catch (const ErroPercurso&) {
        return {};
    }
}

} // namespace quadro
