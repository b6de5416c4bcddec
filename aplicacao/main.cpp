// The program. A start that names a file while the program is already running on this display hands the file to
// it, says on stderr what became of it and ends: with 0 only when the running program confirmed it opened it.
#include "aplicacao/documento/TextosPrograma.h"
#include "aplicacao/programa/CInstanciaUnica.h"
#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "plataforma/formato/CFormatoNumero.h"
#include "plataforma/quadro/QtServices.h"

#include <QApplication>
#include <QLocale>
#include <QTextStream>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kTituloAplicacao));
    QApplication::setOrganizationName(QStringLiteral("Kembar"));
    // Qt's own widgets (dates, spin boxes, the file dialog) in the locale every number of the program is shown in.
    QLocale::setDefault(DadosLocaleNumero::LocaleDoUsuario());
    CMontivelApp::InstalarTraducoesQt(qapp);

    // The bytes, not QApplication::arguments(): those read a name that is not UTF-8 as another one. QApplication
    // has taken its own options out of argv.
    const LinhaDeComando argumentos(QList<QByteArray>(argv + 1, argv + argc));
    const QByteArray arquivo = CMontivelApp::ArquivoDaLinhaDeComando(argumentos);
    const QString nomeInstancia = CInstanciaUnica::NomePadrao();
    QTextStream erro(stderr);
    if (!arquivo.isEmpty()) {
        // Success only when the running program says it opened the file.
        const CInstanciaUnica::Entrega entrega = CInstanciaUnica(nomeInstancia).EntregarArquivo(arquivo, erro);
        if (entrega == CInstanciaUnica::Entrega::Aberto) return 0;
        if (entrega == CInstanciaUnica::Entrega::NaoAberto) return 1;
    }

    quadro::QtServices servicos;
    CMontivelApp app(servicos.services(), OpcoesInicio{{}, argumentos, true, nomeInstancia});
    if (!app.InitInstance()) return 1;
    servicos.setParentWindow(app.JanelaPrincipal());
    const int resultado = QApplication::exec();
    app.ExitInstance();
    return resultado;
}
