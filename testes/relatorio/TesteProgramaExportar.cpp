// The running program on the example model: the ribbon's "Exportar PDF" and "Exportar Excel" commands, routed from
// the main window to the open document, write their files with the templates beside the program and hand them to
// the shell service.

#include "testes/comum/AmbientePrograma.h"

#include "aplicacao/documento/TextosPrograma.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "testes/comum/EsperaMaxima.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Both commands are run through the router on one open document. The shell records each file it is
// asked to open, in order.
TEST(ProgramaExportar, PdfAndExcelFromTheRibbonWriteTheirFilesAndOpenThem)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Exemplo.mvlx")));
    ASSERT_TRUE(CopiarExemplo(arquivo));
    // The recorded services stand in for the file dialogs, the messages shown and the shell.
    ServicosGravados s;
    {
        CMontivelApp app(s.servicos(), {QStringLiteral(MONTIVEL_BIN), {arquivo}, false, {}});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_EQ(app.documents().size(), 1u);
        const QString pdf = tmp.filePath(QStringLiteral("resumo.pdf"));
        const QString xlsx = tmp.filePath(QStringLiteral("relatorio.xlsx"));
        // These are answered in order, Excel first. The PDF answer has no extension, and the
        // expected path gets ".pdf" added.
        s.arquivos.scriptAnswers({xlsx, tmp.filePath(QStringLiteral("resumo"))});
        EXPECT_TRUE(app.router().execute(ID_EXPORTAR_EXCEL));
        EXPECT_TRUE(s.mensagens.entries().empty()) << s.mensagens.lastText().toStdString();
        EXPECT_EQ(s.shell.opened(), QList<QUrl>{QUrl::fromLocalFile(xlsx)});
        // The workbook must have 15 sheets, and the charts sheet 8 charts.
        EXPECT_EQ(Openpyxl(xlsx, QStringLiteral("print(len(wb.sheetnames), len(wb['19-Gráficos']._charts))")),
                  QStringLiteral("15 8"));
        // LibreOffice opens it too, and writes it again with its own values.
        if (QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("command -v soffice")}) ==
            0) {
            QProcess soffice;
            // A profile inside the temporary directory keeps the conversion from using the user's
            // own LibreOffice profile.
            soffice.start(QStringLiteral("soffice"),
                          {QStringLiteral("-env:UserInstallation=file://") + tmp.filePath(QStringLiteral("perfil")),
                           QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                           QStringLiteral("ods"), QStringLiteral("--outdir"), tmp.filePath(QStringLiteral("ods")),
                           xlsx});
            // The wait is bounded, so a converter that hangs fails the test instead of stalling
            // it.
            ASSERT_TRUE(soffice.waitForFinished(kEsperaMaximaMs));
            EXPECT_EQ(soffice.exitCode(), 0);
            EXPECT_GT(QFileInfo(tmp.filePath(QStringLiteral("ods/relatorio.ods"))).size(), 0)
                << soffice.readAll().toStdString();
        }

        EXPECT_TRUE(app.router().execute(ID_EXPORTAR_PDF));
        EXPECT_TRUE(s.mensagens.entries().empty()) << s.mensagens.lastText().toStdString();
        // The opened list keeps the earlier Excel entry, so the PDF must come second.
        EXPECT_EQ(s.shell.opened(), (QList<QUrl>{QUrl::fromLocalFile(xlsx), QUrl::fromLocalFile(pdf)}));
        EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    }
    // Runs while s and tmp still exist, so objects queued with deleteLater during the app's
    // teardown are deleted before the services and files go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A desktop with no program for .xlsx or .pdf: each report is still written, and the user is told where.
TEST(ProgramaExportar, SemProgramaParaAbrirDizOndeORelatorioFoiGravado)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Exemplo.mvlx")));
    ASSERT_TRUE(CopiarExemplo(arquivo));
    ServicosGravados s;
    // The shell then has no program to open a file with.
    s.shell.setFileOpenerAvailable(false);
    {
        CMontivelApp app(s.servicos(), {QStringLiteral(MONTIVEL_BIN), {arquivo}, false, {}});
        ASSERT_TRUE(app.InitInstance());
        const QString xlsx = QDir::cleanPath(tmp.filePath(QStringLiteral("relatorio.xlsx")));
        const QString pdf = QDir::cleanPath(tmp.filePath(QStringLiteral("resumo.pdf")));
        s.arquivos.scriptAnswers({xlsx, pdf});
        EXPECT_TRUE(app.router().execute(ID_EXPORTAR_EXCEL));
        EXPECT_TRUE(app.router().execute(ID_EXPORTAR_PDF));
        EXPECT_GT(QFileInfo(xlsx).size(), 0);
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        // There is exactly one message per report, each carrying the path it was saved to, in the
        // order of the exports.
        EXPECT_EQ(s.mensagens.messages(),
                  (QStringList{Utf8(kMsgRelatorioNaoAberto).arg(xlsx), Utf8(kMsgRelatorioNaoAberto).arg(pdf)}));
        EXPECT_TRUE(s.shell.opened().isEmpty());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
