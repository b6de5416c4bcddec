// A path the user chose, made absolute as the kernel reads it: ".." goes up from the folder a link leads to, never
// from the link's own folder as text would, so that what the program asks about, shows and writes is the file the
// file dialog and every file call mean.
#include "plataforma/quadro/Paths.h"
#include "testes/plataforma_planilha/UsuarioComum.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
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

// A link another user planted in a shared folder (sticky and writable by all) never leaves a path, whether ".."
// then leaves the link or not: the path keeps it, so that the save that walks the path refuses it, and nothing is
// asked about the file it leads to. The user's own links and the folder owner's lead where the kernel goes. The user
// is the ordinary one, in a child (see UsuarioComum.h), so that the link's owner, the folder's owner (root) and the
// user are three users. Needs root to set them up.
TEST(Caminhos, LinkDeOutroUsuarioNaPastaCompartilhadaNaoSaiDoCaminho)
{
    if (!usuario_comum::SouRoot()) GTEST_SKIP() << "só root pode montar links de três usuários";
    constexpr uid_t kOutro = 1; // daemon
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString base = QDir(dir.path()).canonicalPath();
    const QString vitima = base + QStringLiteral("/vitima");
    ASSERT_TRUE(QDir().mkpath(vitima + QStringLiteral("/sub/fundo")));
    const QString relatorio = vitima + QStringLiteral("/relatorio.xlsx");
    {
        QFile f(relatorio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    usuario_comum::EntregarPasta(QFile::encodeName(base).toStdString());
    const QString comp = base + QStringLiteral("/comp");
    ASSERT_TRUE(QDir().mkpath(comp));
    ASSERT_EQ(::chmod(QFile::encodeName(comp).constData(), 01777), 0);
    struct Link {
        const char* nome;
        QString alvo;
        uid_t dono;
    };
    const Link links[] = {
        {"d", vitima + QStringLiteral("/sub"), kOutro}, {"meu", vitima + QStringLiteral("/sub"), usuario_comum::kId},
        {"dono", vitima + QStringLiteral("/sub"), 0},   {"meuParaD", QStringLiteral("d"), usuario_comum::kId},
        {"dParaMeu", QStringLiteral("meu"), kOutro},    {"arquivo", relatorio, kOutro},
        {"meuArquivo", relatorio, usuario_comum::kId},
    };
    for (const Link& l : links) {
        const QByteArray link = QFile::encodeName(comp + QLatin1Char('/') + QLatin1String(l.nome));
        ASSERT_EQ(::symlink(QFile::encodeName(l.alvo).constData(), link.constData()), 0) << l.nome;
        ASSERT_EQ(::lchown(link.constData(), l.dono, l.dono), 0) << l.nome;
    }

    struct Caso {
        const char* nome;
        QString caminho;
        QString absoluto;    // what absolutePath gives; the path as given where a planted link is on the way
        QString substituido; // what replacedFile gives
    };
    const QString c = comp + QLatin1Char('/');
    const Caso casos[] = {
        {"link plantado seguido de ..", c + "d/../relatorio.xlsx", c + "d/../relatorio.xlsx", {}},
        {"link plantado, .. duas pastas abaixo",
         c + "d/fundo/../../relatorio.xlsx",
         c + "d/fundo/../../relatorio.xlsx",
         {}},
        {"link plantado que .. não deixa", c + "d/fundo/../relatorio.xlsx", c + "d/fundo/../relatorio.xlsx", {}},
        {"link do usuário para o plantado", c + "meuParaD/../relatorio.xlsx", c + "meuParaD/../relatorio.xlsx", {}},
        {"link plantado para o do usuário", c + "dParaMeu/../relatorio.xlsx", c + "dParaMeu/../relatorio.xlsx", {}},
        {"link plantado depois de ..", c + "meu/../../comp/d/relatorio.xlsx", base + "/comp/d/relatorio.xlsx", {}},
        {".. além da raiz e link plantado",
         "/../.." + c + "d/../relatorio.xlsx",
         "/../.." + c + "d/../relatorio.xlsx",
         {}},
        {"link plantado no fim", c + "arquivo", c + "arquivo", {}},
        {"link do usuário seguido de ..", c + "meu/../relatorio.xlsx", relatorio, relatorio},
        {"link do dono da pasta seguido de ..", c + "dono/../relatorio.xlsx", relatorio, relatorio},
        {"link do usuário, .. em várias profundidades", c + "meu/fundo/../../../vitima/./relatorio.xlsx", relatorio,
         relatorio},
        {".. além da raiz e link do usuário", "/../.." + c + "meu/../relatorio.xlsx", relatorio, relatorio},
        {"link do usuário no fim", c + "meuArquivo", c + "meuArquivo", relatorio},
        {"arquivo novo pelo link do usuário", c + "meu/../novo.xlsx", vitima + "/novo.xlsx", {}},
        {"sem link", base + "/comp/../vitima/relatorio.xlsx", relatorio, relatorio},
    };
    // The child answers each case on a line of its own: what absolutePath gave, a tab, what replacedFile gave.
    const std::string resposta = usuario_comum::Executar([&] {
        QStringList linhas;
        for (const Caso& caso : casos)
            linhas << quadro::absolutePath(caso.caminho) + QLatin1Char('\t') + quadro::replacedFile(caso.caminho);
        return linhas.join(QLatin1Char('\n')).toStdString();
    });
    const QStringList linhas = QString::fromStdString(resposta).split(QLatin1Char('\n'));
    ASSERT_EQ(linhas.size(), qsizetype(std::size(casos))) << resposta;
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].nome);
        EXPECT_EQ(linhas[qsizetype(i)].toStdString(), (casos[i].absoluto + '\t' + casos[i].substituido).toStdString());
    }
}

} // namespace
