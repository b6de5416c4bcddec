// The ".xls" export: LibreOffice converts the report for tens of seconds, and all that time the progress window
// stands over the study, modal, with the windows kept painted; it goes when the export ends, the file written or
// the conversion failed. A stand-in for LibreOffice's soffice, first on PATH, takes its time and then writes its
// output or fails.

#include "testes/comum/AmbientePrograma.h"

#include "aplicacao/documento/EsperaConversao.h"
#include "aplicacao/documento/TextosComandos.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "plataforma/kit/ProgressWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// PATH with the folder first, for the test's lifetime.
class CaminhoComPasta {
public:
    explicit CaminhoComPasta(const QString& pasta) : m_antes(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(pasta) + ':' + m_antes);
    }
    ~CaminhoComPasta() { qputenv("PATH", m_antes); }

private:
    QByteArray m_antes;
};

QByteArray Conteudo(const QString& caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

bool Executavel(const QString& caminho, const QByteArray& roteiro)
{
    return Escrever(caminho, roteiro) &&
           QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ExportarXls, AJanelaDeProgressoFicaSobreOEstudoDuranteAConversaoESai)
{
    QTemporaryDir tmp;
    const QString estudo = QDir::cleanPath(tmp.filePath(QStringLiteral("Exemplo.mvlx")));
    ASSERT_TRUE(CopiarExemplo(estudo));
    const struct {
        const char* nome;
        const char* roteiro; // run in the conversion's own folder, as LibreOffice is
        bool grava;
    } casos[] = {
        {"conversão que grava",
         "#!/bin/sh\nsleep 1\nmkdir -p saida && head -c 4096 /dev/zero | tr '\\0' x > saida/relatorio.xls\n", true},
        {"conversão que falha", "#!/bin/sh\nsleep 1\nexit 1\n", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString pasta = tmp.filePath(QString::fromUtf8(c.nome));
        ASSERT_TRUE(QDir().mkpath(pasta));
        ASSERT_TRUE(Executavel(QDir(pasta).filePath(QStringLiteral("soffice")), c.roteiro));
        const CaminhoComPasta caminho(pasta);

        ServicosGravados s;
        CMontivelApp app(s.servicos(), OpcoesInicio{QStringLiteral(MONTIVEL_BIN), {estudo}, false, {}});
        app.DefinirDialogoInicial([](CMontivelApp&) {});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_EQ(app.documents().size(), 1u);
        const QString destino = QDir(pasta).filePath(QStringLiteral("relatorio.xls"));
        s.arquivos.scriptAnswers({destino});

        // What the user sees while the export runs, looked at whenever the program lets events through.
        int vezes = 0;
        int comAJanela = 0;
        QString linha;
        QTimer olhar;
        QObject::connect(&olhar, &QTimer::timeout, [&] {
            ++vezes;
            auto* janela = qobject_cast<kit::ProgressWindow*>(QApplication::activeModalWidget());
            if (!janela || janela->objectName() != QLatin1String(EsperaConversao::kNomeJanela) || !janela->isVisible())
                return;
            ++comAJanela;
            linha = janela->line(0);
        });
        olhar.start(20);
        EXPECT_TRUE(app.router().execute(ID_EXPORTAR_EXCEL));
        olhar.stop();

        // The events went on during the conversion, each time under the window.
        EXPECT_GT(vezes, 5);
        EXPECT_EQ(comAJanela, vezes);
        EXPECT_EQ(linha, Utf8(kProgressoXls));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->objectName() == QLatin1String(EsperaConversao::kNomeJanela) && w->isVisible());
        EXPECT_TRUE(app.JanelaPrincipal()->isEnabled());
        if (c.grava) {
            EXPECT_TRUE(s.mensagens.messages().isEmpty()) << s.mensagens.lastText().toStdString();
            EXPECT_EQ(Conteudo(destino), QByteArray(4096, 'x'));
            EXPECT_EQ(s.shell.opened(), QList<QUrl>{QUrl::fromLocalFile(destino)});
        } else {
            EXPECT_EQ(PrimeirasLinhas(s.mensagens.messages()),
                      PrimeirasLinhas({Utf8(kMsgFalhaExportar).arg(QDir::toNativeSeparators(destino), QString())}));
            EXPECT_FALSE(QFileInfo::exists(destino));
        }
        app.ExitInstance();
    }
}

} // namespace
