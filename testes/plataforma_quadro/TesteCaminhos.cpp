// A path the user chose, made absolute as the kernel reads it: ".." goes up from the folder a link leads to, never
// from the link's own folder as text would, so that what the program asks about, shows and writes is the file the
// file dialog and every file call mean.
#include "plataforma/quadro/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(Caminhos, PontoPontoSobeDaPastaQueOCaminhoAlcanca)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("/dados/estudos")));
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/dados/estudos"), base + QStringLiteral("/atalho")));
    struct Caso {
        const char* nome;
        QString caminho;
        QString esperado;
    };
    const Caso casos[] = {
        {"link seguido de ..", base + QStringLiteral("/atalho/../x.mvlx"), base + QStringLiteral("/dados/x.mvlx")},
        {".. depois de outro .. pelo link", base + QStringLiteral("/atalho/../../dados/./estudos/../y.mvlx"),
         base + QStringLiteral("/dados/y.mvlx")},
        {"sem link", base + QStringLiteral("/dados/estudos/../z.mvlx"), base + QStringLiteral("/dados/z.mvlx")},
        {"sem ..", base + QStringLiteral("//atalho/./w.mvlx"), base + QStringLiteral("/atalho/w.mvlx")},
        // What is not there cannot be gone up from: the path stays, and a file call on it fails as it should.
        {"pasta que não existe antes de ..", base + QStringLiteral("/nada/../v.mvlx"),
         base + QStringLiteral("/nada/../v.mvlx")},
        {"vazio", QString(), QString()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(quadro::absolutePath(caso.caminho).toStdString(), caso.esperado.toStdString());
    }

    // A relative path starts at the current folder, there too through its links.
    const QString atual = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(base + QStringLiteral("/atalho")));
    const QString relativo = quadro::absolutePath(QStringLiteral("../r.mvlx"));
    const QString simples = quadro::absolutePath(QStringLiteral("s.mvlx"));
    QDir::setCurrent(atual);
    EXPECT_EQ(relativo.toStdString(), (base + QStringLiteral("/dados/r.mvlx")).toStdString());
    EXPECT_EQ(simples.toStdString(), (base + QStringLiteral("/dados/estudos/s.mvlx")).toStdString());
}

} // namespace
