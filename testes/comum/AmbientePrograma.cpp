/*
 * Helpers for program tests: copying the example model whose path the build defines, reading a
 * workbook through a separate Python process running openpyxl, keeping each message's first line,
 * and writing raw bytes to a file.
 */
#include "testes/comum/AmbientePrograma.h"
#include "testes/comum/EsperaMaxima.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

bool CopiarExemplo(const QString& destino)
{
    QDir().mkpath(QFileInfo(destino).absolutePath());
    // QFile::copy does not overwrite an existing file, so any old copy is removed first.
    QFile::remove(destino);
    return QFile::copy(QStringLiteral(MONTIVEL_EXEMPLO), destino);
}

QString Openpyxl(const QString& caminho, const QString& codigo)
{
    QProcess python;
    const QString script =
        QStringLiteral("import sys, openpyxl\nwb = openpyxl.load_workbook(open(sys.argv[1], 'rb'))\n") + codigo;
    python.start(QStringLiteral(MONTIVEL_PYTHON), {QStringLiteral("-c"), script, caminho});
    // A process still running at the wait limit yields an error text instead of output.
    if (!python.waitForFinished(kEsperaMaximaMs)) return QStringLiteral("ERRO: python não terminou");
    if (python.exitCode() != 0) return QStringLiteral("ERRO: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

QString Utf8(const char* texto) { return QString::fromUtf8(texto); }

QStringList PrimeirasLinhas(const QStringList& mensagens)
{
    QStringList linhas;
    for (const QString& m : mensagens) linhas << m.section(QLatin1Char('\n'), 0, 0);
    return linhas;
}

bool Escrever(const QString& caminho, const QByteArray& bytes)
{
    QFile f(caminho);
    // True only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
