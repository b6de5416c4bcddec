// The ".xls" export: LibreOffice converts the report for tens of seconds, and all that time the progress window
// stands over the study, modal, with the windows kept painted; it goes when the export ends, the file written or
// the conversion failed. A stand-in for LibreOffice's soffice, first on PATH, waits until the test has seen the
// window and then writes its output or fails.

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
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        const char* fim; // run in the conversion's own folder, as LibreOffice is
        bool grava;
    } casos[] = {
        {"conversão que grava", "mkdir -p saida && head -c 4096 /dev/zero | tr '\\0' x > saida/relatorio.xls\n", true},
        {"conversão que falha", "exit 1\n", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString pasta = QDir::cleanPath(tmp.filePath(QString::fromUtf8(c.nome)));
        ASSERT_TRUE(QDir().mkpath(pasta));
        // The conversion says it has begun, then waits until the test has seen the window over the study: however
        // slow the machine, the window is looked at while the conversion runs.
        const QByteArray iniciada = QFile::encodeName(QDir(pasta).filePath(QStringLiteral("iniciada")));
        const QByteArray vista = QFile::encodeName(QDir(pasta).filePath(QStringLiteral("vista")));
        ASSERT_EQ(::mkfifo(vista.constData(), 0600), 0);
        ASSERT_TRUE(Executavel(QDir(pasta).filePath(QStringLiteral("soffice")),
                               "#!/bin/sh\n: > '" + iniciada + "'\nread resposta < '" + vista + "'\n" + c.fim));
        const CaminhoComPasta caminho(pasta);

        ServicosGravados s;
        CMontivelApp app(s.servicos(), OpcoesInicio{QStringLiteral(MONTIVEL_BIN), {estudo}, false, {}});
        app.DefinirDialogoInicial([](CMontivelApp&) {});
        ASSERT_TRUE(app.InitInstance());
        ASSERT_EQ(app.documents().size(), 1u);
        const QString destino = QDir(pasta).filePath(QStringLiteral("relatorio.xls"));
        s.arquivos.scriptAnswers({destino});

        // What the user sees while the export runs, looked at whenever the program lets events through; once the
        // window stands over the study with the conversion begun, the conversion is let go on.
        bool semAJanela = false;
        bool liberada = false;
        QString linha;
        QTimer olhar;
        QObject::connect(&olhar, &QTimer::timeout, [&] {
            auto* janela = qobject_cast<kit::ProgressWindow*>(QApplication::activeModalWidget());
            if (!janela || janela->objectName() != QLatin1String(EsperaConversao::kNomeJanela) ||
                !janela->isVisible()) {
                semAJanela = true;
                return;
            }
            if (liberada || !QFileInfo::exists(QFile::decodeName(iniciada))) return;
            linha = janela->line(0);
            // Opens only once the conversion waits at the other end; else the next look tries again.
            const int fifo = ::open(vista.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fifo < 0) return;
            liberada = ::write(fifo, "\n", 1) == 1;
            ::close(fifo);
        });
        olhar.start(20);
        EXPECT_TRUE(app.router().execute(ID_EXPORTAR_EXCEL));
        olhar.stop();

        // The window stood over the study while the conversion ran, and whenever events went through.
        EXPECT_TRUE(liberada);
        EXPECT_FALSE(semAJanela);
        EXPECT_EQ(linha, Utf8(kProgressoXls));
        // And went with it.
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
