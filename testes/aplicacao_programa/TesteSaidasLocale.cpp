// What the program writes reads the same whatever the user's locale: the PDF summary, the Excel report, the saved
// study, a result sheet copied and printed. Qt sets the process's C locale from the environment, and under a
// Brazilian one printf and strtod write and read a decimal comma; so each locale runs the program in a process of
// its own, started with LANG and LC_ALL set, and the outputs of pt_BR.UTF-8 are compared with those of C.UTF-8.
#include "ProgramaCalculado.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "plataforma/quadro/ChildFrame.h"
#include "resultados/CResultadosView.h"
#include "testes/comum/EsperaMaxima.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>

namespace {

constexpr const char* kExemplos[] = {"Exemplo.mvlx", "ExemploInvolutivo.mvlx"};

QByteArray Ler(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What pdftotext reads from a PDF, page layout kept (an empty text when the PDF is missing or unreadable).
QString TextoPdf(const QString& pdf)
{
    QProcess leitor;
    leitor.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!leitor.waitForFinished(kEsperaMaximaMs) || leitor.exitCode() != 0) return {};
    return QString::fromUtf8(leitor.readAllStandardOutput());
}

// The workbook members (xl/...) in which two packages differ, or "iguais". The package's document properties are
// left out: they carry the time of writing. openpyxl opens the first package, so it is a workbook to begin with.
QString MembrosDiferentes(const QString& a, const QString& b)
{
    return Openpyxl(a, QStringLiteral("import zipfile\n"
                                      "x, y = zipfile.ZipFile(sys.argv[1]), zipfile.ZipFile('%1')\n"
                                      "nomes = sorted(n for n in set(x.namelist()) | set(y.namelist()) "
                                      "if n.startswith('xl/'))\n"
                                      "def membro(z, n):\n"
                                      "    return z.read(n) if n in z.namelist() else None\n"
                                      "dif = [n for n in nomes if membro(x, n) != membro(y, n)]\n"
                                      "print(' '.join(dif) if dif else 'iguais')\n")
                           .arg(b));
}

// The first line in which two texts differ, for a readable failure.
std::string PrimeiraDiferenca(const QString& a, const QString& b)
{
    const QStringList x = a.split(QLatin1Char('\n')), y = b.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i)
        if (x.value(i) != y.value(i))
            return QStringLiteral("linha %1:\n  C.UTF-8:     %2\n  pt_BR.UTF-8: %3")
                .arg(i + 1)
                .arg(x.value(i), y.value(i))
                .toStdString();
    return {};
}

bool LocaleExiste(const char* nome)
{
    const locale_t l = newlocale(LC_ALL_MASK, nome, locale_t(nullptr));
    if (!l) return false;
    freelocale(l);
    return true;
}

} // namespace

TEST(SaidasLocale, PtBrEscreveOMesmoQueC)
{
    if (!LocaleExiste("pt_BR.UTF-8")) {
        // CI sets its machine up with the locale (scripts/dependencias.sh): there, its absence is a fault.
        if (qEnvironmentVariable("CI") == QStringLiteral("true"))
            FAIL() << "locale pt_BR.UTF-8 ausente: scripts/dependencias.sh o gera";
        GTEST_SKIP() << "locale pt_BR.UTF-8 ausente nesta máquina (scripts/dependencias.sh o gera)";
    }
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QStringList locales = {QStringLiteral("C.UTF-8"), QStringLiteral("pt_BR.UTF-8")};
    for (const QString& locale : locales) {
        SCOPED_TRACE(locale.toStdString());
        ASSERT_TRUE(RodarNoProcesso(QStringLiteral("SaidasLocale.GravarNoProcessoDoLocale"),
                                    {{QStringLiteral("LANG"), locale},
                                     {QStringLiteral("LC_ALL"), locale},
                                     {QStringLiteral("MONTIVEL_SAIDAS"), pasta.filePath(locale)}}));
    }
    // The child really ran under the locale: a Brazilian C locale writes a decimal comma.
    EXPECT_EQ(Ler(pasta.filePath(QStringLiteral("C.UTF-8/ponto"))), QByteArray("."));
    EXPECT_EQ(Ler(pasta.filePath(QStringLiteral("pt_BR.UTF-8/ponto"))), QByteArray(","));

    for (const char* exemplo : kExemplos) {
        SCOPED_TRACE(exemplo);
        const QDir c(pasta.filePath(QStringLiteral("C.UTF-8/") + QLatin1String(exemplo)));
        const QDir br(pasta.filePath(QStringLiteral("pt_BR.UTF-8/") + QLatin1String(exemplo)));

        // The PDF summary: the same text, its amounts written as "18.894.400,00".
        const QString resumo = TextoPdf(c.filePath(QStringLiteral("resumo.pdf")));
        const QString resumoBr = TextoPdf(br.filePath(QStringLiteral("resumo.pdf")));
        EXPECT_TRUE(resumo.contains(QRegularExpression(QStringLiteral("\\b\\d{1,3}(\\.\\d{3})+,\\d\\d\\b"))))
            << resumo.toStdString();
        EXPECT_EQ(resumoBr, resumo) << PrimeiraDiferenca(resumo, resumoBr);
        EXPECT_FALSE(resumoBr.contains(QRegularExpression(QStringLiteral("\\d\\.,")))) << resumoBr.toStdString();

        // The Excel report and the saved study, member by member.
        EXPECT_EQ(MembrosDiferentes(c.filePath(QStringLiteral("relatorio.xlsx")),
                                    br.filePath(QStringLiteral("relatorio.xlsx"))),
                  QStringLiteral("iguais"));
        EXPECT_EQ(
            MembrosDiferentes(c.filePath(QStringLiteral("estudo.mvlx")), br.filePath(QStringLiteral("estudo.mvlx"))),
            QStringLiteral("iguais"));

        // The cash-flow sheet as copied and as printed.
        const QString copia = QString::fromUtf8(Ler(c.filePath(QStringLiteral("copia.txt"))));
        const QString copiaBr = QString::fromUtf8(Ler(br.filePath(QStringLiteral("copia.txt"))));
        EXPECT_FALSE(copia.isEmpty());
        EXPECT_EQ(copiaBr, copia) << PrimeiraDiferenca(copia, copiaBr);
        const QString impresso = TextoPdf(c.filePath(QStringLiteral("impressao.pdf")));
        const QString impressoBr = TextoPdf(br.filePath(QStringLiteral("impressao.pdf")));
        EXPECT_FALSE(impresso.isEmpty());
        EXPECT_EQ(impressoBr, impresso) << PrimeiraDiferenca(impresso, impressoBr);
    }
}

// Run by the test above, in a process started under one locale: the example studies calculated, exported, saved,
// and their cash-flow sheet copied and printed, into MONTIVEL_SAIDAS/<example>/.
TEST(SaidasLocale, GravarNoProcessoDoLocale)
{
    const QString saidas = qEnvironmentVariable("MONTIVEL_SAIDAS");
    if (saidas.isEmpty()) GTEST_SKIP() << "parte do teste PtBrEscreveOMesmoQueC";
    ASSERT_TRUE(QDir().mkpath(saidas));
    QFile ponto(QDir(saidas).filePath(QStringLiteral("ponto")));
    ASSERT_TRUE(ponto.open(QIODevice::WriteOnly));
    ponto.write(std::localeconv()->decimal_point);
    ponto.close();

    for (const char* exemplo : kExemplos) {
        SCOPED_TRACE(exemplo);
        const QDir destino(QDir(saidas).filePath(QLatin1String(exemplo)));
        ASSERT_TRUE(destino.mkpath(QStringLiteral(".")));
        ProgramaCalculado p;
        ASSERT_TRUE(p.Abrir(QLatin1String(exemplo)));
        p.servicos.mensagens.clear(); // what "Calcular" said

        p.servicos.arquivos.scriptAnswers(
            {destino.filePath(QStringLiteral("relatorio.xlsx")), destino.filePath(QStringLiteral("resumo"))});
        EXPECT_TRUE(p.app->router().execute(ID_EXPORTAR_EXCEL));
        EXPECT_TRUE(p.app->router().execute(ID_EXPORTAR_PDF));

        ASSERT_TRUE(p.doc->runCommand(ID_RES_FLUXO_CAIXA));
        auto* vista = qobject_cast<CResultadosView*>(p.doc->FrameResultados()->activeView());
        ASSERT_NE(vista, nullptr);
        vista->DefinirPastaImagens(p.pasta.filePath(QStringLiteral("imagens")));
        vista->Copiar();
        QFile copia(destino.filePath(QStringLiteral("copia.txt")));
        ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
        copia.write(p.servicos.clipboard.text().toUtf8());
        copia.close();
        p.servicos.impressao.setOutputFile(destino.filePath(QStringLiteral("impressao.pdf")));
        EXPECT_TRUE(vista->Imprimir());

        ASSERT_TRUE(p.doc->Salvar());
        ASSERT_TRUE(QFile::copy(p.doc->pathName(), destino.filePath(QStringLiteral("estudo.mvlx"))));
        EXPECT_EQ(p.servicos.mensagens.messages(), QStringList());
    }
}
