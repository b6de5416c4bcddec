#pragma once

// The real program, with its real libraries loaded from the build, started on one study with the services recorded
// and no start dialog: what the tests of the editor library's windows drive.

#include "testes/comum/AmbientePrograma.h"

#include "aplicacao/programa/CMontivelApp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>

struct ProgramaReal {
    explicit ProgramaReal(const QString& arquivo)
        : app(s.servicos(), OpcoesInicio{QStringLiteral(MONTIVEL_BIN), {arquivo}, false, {}})
    {
        app.DefinirDialogoInicial([](CMontivelApp&) {});
    }
    ~ProgramaReal() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    ServicosGravados s;
    CMontivelApp app;
};
