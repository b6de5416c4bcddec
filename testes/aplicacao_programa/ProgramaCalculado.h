#pragma once

// The program of the results tests: a copy of the example opened from the command line and calculated through
// "Calcular", with the calculation dialog run by a click on its button.

#include "testes/comum/AmbientePrograma.h"

#include <QMap>
#include <gtest/gtest.h>

#include <memory>

class CMontivelApp;
class CMontivelDoc;
class QDialog;

class CModeloEmpImob;

// Two Monte Carlo variables with 300 scenarios of samples and results, stored as a run stores them; false when a
// store failed.
bool GravarMonteCarloExemplo(CModeloEmpImob& modelo);

// Runs test `teste` of this executable in a process of its own: offscreen, under the parent's environment less its
// LC_ALL and LC_NUMERIC, plus `variaveis` (the locale is read once per process, so a locale needs a process). A
// failure carries the child's output.
::testing::AssertionResult RodarNoProcesso(const QString& teste, const QMap<QString, QString>& variaveis);

// Runs a calculation dialog the document opens by clicking its "Calcular" button; the dialog's result.
int ClicarCalcular(QDialog& dialogo);

struct ProgramaCalculado {
    QTemporaryDir pasta;
    ServicosGravados servicos;
    std::unique_ptr<CMontivelApp> app;
    CMontivelDoc* doc = nullptr;

    ProgramaCalculado();
    ~ProgramaCalculado();
    // False when the example (a file beside the feasibility one) could not be copied, opened or calculated.
    bool Abrir(const QString& exemplo = QStringLiteral("Exemplo.mvlx"));
};
