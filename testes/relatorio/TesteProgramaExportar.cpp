// The running program on the example model: the ribbon's "Exportar PDF" and "Exportar Excel" commands, routed from
// the main window to the open document, write their files with the templates beside the program and hand them to
// the shell service.

#include "testes/aplicacao_programa/AmbientePrograma.h"

#include "aplicacao/CMontivelApp.h"
#include "aplicacao/IdsComando.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(ProgramaExportar, PdfAndExcelFromTheRibbonWriteTheirFilesAndOpenThem)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Exemplo.mvlx")));
    ASSERT_TRUE(CopiarExemplo(arquivo));
    ServicosGravados s;
    {
        CMontivelApp app(s.servicos(), {QStringLiteral(MONTIVEL_BIN), {arquivo}, false, {}});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_EQ(app.documents().size(), 1u);
        const QString pdf = tmp.filePath(QStringLiteral("resumo.pdf"));
        const QString xlsx = tmp.filePath(QStringLiteral("relatorio.xlsx"));
        s.arquivos.scriptAnswers({xlsx, tmp.filePath(QStringLiteral("resumo"))});
        EXPECT_TRUE(app.router().execute(ID_EXPORTAR_EXCEL));
        EXPECT_TRUE(s.mensagens.entries().empty()) << s.mensagens.lastText().toStdString();
        EXPECT_EQ(s.shell.opened(), QList<QUrl>{QUrl::fromLocalFile(xlsx)});
        EXPECT_EQ(Openpyxl(xlsx, QStringLiteral("print(len(wb.sheetnames))")), QStringLiteral("15"));

        EXPECT_TRUE(app.router().execute(ID_EXPORTAR_PDF));
        EXPECT_TRUE(s.mensagens.entries().empty()) << s.mensagens.lastText().toStdString();
        EXPECT_EQ(s.shell.opened(), (QList<QUrl>{QUrl::fromLocalFile(xlsx), QUrl::fromLocalFile(pdf)}));
        EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
