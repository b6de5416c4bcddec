// The program. A start that names a file while the program is already running hands the file to it and ends.
#include "aplicacao/CInstanciaUnica.h"
#include "aplicacao/CMainFrame.h"
#include "aplicacao/CMontivelApp.h"
#include "aplicacao/TextosPrograma.h"
#include "plataforma/quadro/QtServices.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QString::fromUtf8(kTituloAplicacao));
    QApplication::setOrganizationName(QStringLiteral("Kembar"));

    const QStringList argumentos = QApplication::arguments().mid(1);
    const QString arquivo = CMontivelApp::ArquivoDaLinhaDeComando(argumentos);
    const QString nomeInstancia = CInstanciaUnica::NomePadrao();
    if (!arquivo.isEmpty() && CInstanciaUnica(nomeInstancia).EncaminharParaPrimeira(arquivo, 1000))
        return 0;

    quadro::QtServices servicos;
    CMontivelApp app(servicos.services(), OpcoesInicio{{}, argumentos, true, nomeInstancia});
    if (!app.InitInstance())
        return 1;
    servicos.setParentWindow(app.JanelaPrincipal());
    const int resultado = QApplication::exec();
    app.ExitInstance();
    return resultado;
}
