/*
 * Keeps copied pictures in a per-user folder: PastaImagensCopia creates the folder with owner-only
 * access and accepts it only if it checks out, and GravarImagemCopia writes each picture there
 * under a fresh unique name.
 */
#include "resultados/grade/ImagensCopia.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool PastaSegura(const QByteArray& caminho)
{
    struct stat info {};
    // lstat does not follow a symbolic link, so a link in the folder's place fails the S_ISDIR
    // test.
    if (lstat(caminho.constData(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

QString PastaImagensCopia(const QString& base)
{
    QString raiz = base;
    if (raiz.isEmpty()) raiz = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (raiz.isEmpty()) return {};
    if (!QDir().mkpath(raiz)) return {};
    const QString pasta = QDir(raiz).filePath(QStringLiteral("montivel-imagens"));
    const QByteArray nativo = QFile::encodeName(pasta);
    // An existing folder is accepted here and judged by PastaSegura next.
    if (mkdir(nativo.constData(), 0700) != 0 && errno != EEXIST) return {};
    return PastaSegura(nativo) ? pasta : QString();
}

QString GravarImagemCopia(const QString& pasta, int numero, const QImage& imagem)
{
    if (pasta.isEmpty() || imagem.isNull()) return {};
    // QTemporaryFile replaces XXXXXX with a unique part and creates the file exclusively.
    QTemporaryFile arquivo(QDir(pasta).filePath(QStringLiteral("MontivelImg_%1_XXXXXX.png").arg(numero)));
    // Kept on disk after the object goes away, since the pasted copy reads it later.
    arquivo.setAutoRemove(false);
    if (!arquivo.open()) return {};
    if (!imagem.save(&arquivo, "PNG")) {
        // A failed save removes the partial file.
        arquivo.remove();
        return {};
    }
    arquivo.close();
    return arquivo.fileName();
}
