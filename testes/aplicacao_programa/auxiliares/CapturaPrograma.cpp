// Draws the program's main window, opened on the example model, into a PNG:
//   captura_programa saida.png [modelo.mvlx]
// It starts the program the way it starts for a user (libraries from its folder, the file as on the command line),
// with recorded messages in place of message boxes so nothing waits for a click.
#include "testes/comum/AmbientePrograma.h"

#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CMontivelApp.h"

#include <QApplication>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s saida.png [modelo.mvlx]\n", argv[0]);
        return 2;
    }
    const QString modelo = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(MONTIVEL_EXEMPLO);
    ServicosGravados s;
    CMontivelApp app(s.servicos(), OpcoesInicio{{}, {modelo}, false, {}});
    app.DefinirDialogoInicial([](CMontivelApp&) { std::fprintf(stderr, "(diálogo inicial)\n"); });
    const auto mostrarMensagens = [&s] {
        for (const QString& m : s.mensagens.messages()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(m));
    };
    if (!app.InitInstance()) {
        mostrarMensagens();
        return 1;
    }
    app.JanelaPrincipal()->resize(1280, 800);
    QTest::qWait(300);
    mostrarMensagens();
    const bool ok = app.JanelaPrincipal()->grab().save(QString::fromLocal8Bit(argv[1]));
    app.ExitInstance();
    return ok ? 0 : 1;
}
