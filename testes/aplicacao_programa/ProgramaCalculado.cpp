/*
 * Supports program-level tests. RodarNoProcesso reruns a single gtest case in a child copy of this
 * executable with the offscreen platform. ClicarCalcular replaces the modal run of a document's
 * dialogs by pressing the calculate button. ProgramaCalculado::Abrir copies an example into its
 * folder, starts CMontivelApp on that copy and runs the calculate command. GravarMonteCarloExemplo
 * stores a fixed Monte Carlo set of variables, samples and results into a model.
 */
#include "ProgramaCalculado.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/ComandosDocumento.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "modelo/CModeloEmpImob.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

::testing::AssertionResult RodarNoProcesso(const QString& teste, const QMap<QString, QString>& variaveis)
{
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The child drops the caller's locale overrides.
    ambiente.remove(QStringLiteral("LC_ALL"));
    ambiente.remove(QStringLiteral("LC_NUMERIC"));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The caller's variables go in last, so they override anything set above, including
    // QT_QPA_PLATFORM.
    for (auto v = variaveis.begin(); v != variaveis.end(); ++v) ambiente.insert(v.key(), v.value());
    QProcess filho;
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + teste});
    // A whole test in the child takes as long as the machine makes it: the runner's own bound catches a hang.
    if (!filho.waitForFinished(-1)) return ::testing::AssertionFailure() << "o processo não terminou";
    const QString saida = QString::fromUtf8(filho.readAll());
    // Both a zero exit code and a summary of exactly one passed test are needed, so a filter that
    // matches no test fails.
    if (filho.exitCode() != 0 || !saida.contains(QStringLiteral("[  PASSED  ] 1 test")))
        return ::testing::AssertionFailure() << saida.toStdString();
    return ::testing::AssertionSuccess();
}

int ClicarCalcular(QDialog& dialogo)
{
    dialogo.show();
    // Without a button of that name nothing is clicked and the dialog's result is returned
    // unchanged.
    if (auto* b = dialogo.findChild<QPushButton*>(QStringLiteral("botaoCalcular"))) b->click();
    const int r = dialogo.result();
    dialogo.hide();
    return r;
}

ProgramaCalculado::ProgramaCalculado() = default;

ProgramaCalculado::~ProgramaCalculado()
{
    // The app is destroyed first, then the deferred deletions it posted are flushed, so those
    // objects go before the test ends.
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ProgramaCalculado::Abrir(const QString& exemplo)
{
    const QString arquivo = QDir::cleanPath(pasta.filePath(exemplo));
    const QString origem = QFileInfo(QStringLiteral(MONTIVEL_EXEMPLO)).dir().filePath(exemplo);
    // QFile::copy refuses an existing target, so opening the same example twice in one fixture
    // fails here.
    if (!QFile::copy(origem, arquivo)) return false;
    const OpcoesInicio opcoes{QStringLiteral(MONTIVEL_BIN), {arquivo}, false, {}};
    app = std::make_unique<CMontivelApp>(servicos.servicos(), opcoes);
    // The only document expected is the one opened from the file argument.
    if (!app->InitInstance() || app->documents().size() != 1) return false;
    doc = static_cast<CMontivelDoc*>(app->documents().front());
    doc->Comandos().DefinirExecucaoDialogo(&ClicarCalcular);
    return doc->runCommand(ID_CALCULAR) && doc->Modelo()->Calculado();
}

bool GravarMonteCarloExemplo(CModeloEmpImob& modelo)
{
    std::vector<MCVariavel> variaveis(2);
    for (int k = 0; k < 2; ++k) {
        variaveis[std::size_t(k)].Distribuicao = DistribuicaoMC::Normal;
        variaveis[std::size_t(k)].Etapa = k + 1;
        variaveis[std::size_t(k)].Origem = k == 0 ? OrigemMC::CUB : OrigemMC::PrecoVenda;
        variaveis[std::size_t(k)].Media = 100.0;
        variaveis[std::size_t(k)].DesvioPadrao = 5.0;
        variaveis[std::size_t(k)].Nome = TextoLargo(k == 0 ? L"CUB" : L"Preço");
    }
    constexpr int kCenarios = 300;
    Eigen::MatrixXd amostras(kCenarios, 2);
    std::vector<double> resultados(kCenarios);
    for (int i = 0; i < kCenarios; ++i) {
        // Row 0 gives 92 and 95; the columns cycle through 92 to 108 and 95 to 105.
        amostras(i, 0) = 100.0 + (i % 17) - 8.0;
        amostras(i, 1) = 100.0 + (i % 11) - 5.0;
        resultados[std::size_t(i)] = 1.0e6 + 1000.0 * (i % 23);
    }
    // Each store reports success as 1, and the second is skipped if the first fails.
    if (modelo.GravarVariaveisMC(variaveis) != 1 || modelo.GravarAmostrasMC(amostras) != 1) return false;
    modelo.DefinirResultadoMC(1);
    return modelo.GravarResultadoMC(resultados, 0) == 1;
}
