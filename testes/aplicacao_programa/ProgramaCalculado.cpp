#include "ProgramaCalculado.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/ComandosDocumento.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMontivelApp.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QPushButton>

int ClicarCalcular(QDialog& dialogo)
{
    dialogo.show();
    if (auto* b = dialogo.findChild<QPushButton*>(QStringLiteral("botaoCalcular"))) b->click();
    const int r = dialogo.result();
    dialogo.hide();
    return r;
}

ProgramaCalculado::ProgramaCalculado() = default;

ProgramaCalculado::~ProgramaCalculado()
{
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ProgramaCalculado::Abrir()
{
    const QString arquivo = QDir::cleanPath(pasta.filePath(QStringLiteral("Exemplo.mvlx")));
    if (!CopiarExemplo(arquivo)) return false;
    const OpcoesInicio opcoes{QStringLiteral(MONTIVEL_BIN), {arquivo}, false, {}};
    app = std::make_unique<CMontivelApp>(servicos.servicos(), opcoes);
    if (!app->InitInstance() || app->documents().size() != 1) return false;
    doc = static_cast<CMontivelDoc*>(app->documents().front());
    doc->Comandos().DefinirExecucaoDialogo(&ClicarCalcular);
    return doc->runCommand(ID_CALCULAR) && doc->Modelo()->Calculado();
}
