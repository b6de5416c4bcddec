/*
 * Loads the workbook engine by absolute path from the editor library's folder, keeps its Start
 * entry and the engine object Start returns, and releases all three together.
 */
#include "editor/CCorvimedApp.h"

#include "editor/TextosOpcoes.h"

#include <QDir>
#include <QFileInfo>
#include <dlfcn.h>

CCorvimedApp& CCorvimedApp::Instancia()
{
    // A function-local static, built on first use; its destructor unloads the engine at program
    // exit.
    static CCorvimedApp app;
    return app;
}

CCorvimedApp::~CCorvimedApp() { ExitInstance(); }

bool CCorvimedApp::InitInstance(const void* enderecoNaBiblioteca)
{
    CarregarTextosOpcoes();
    Dl_info info{};
    // A zero from dladdr, or a missing or empty file name, leaves the folder unknown.
    if (dladdr(enderecoNaBiblioteca, &info) == 0 || !info.dli_fname || !*info.dli_fname) return false;
    const QFileInfo arquivo(QString::fromLocal8Bit(info.dli_fname));
    if (!arquivo.isAbsolute()) return false;
    return IniciarNaPasta(arquivo.absolutePath());
}

bool CCorvimedApp::IniciarNaPasta(const QString& pasta)
{
    // Releases any earlier engine first, so calling again replaces it rather than holding two.
    ExitInstance();
    CarregarTextosOpcoes();
    m_pastaBiblioteca = QDir::cleanPath(pasta);
    // By absolute path only: never the working directory or the search path.
    m_moduloMotor =
        CBibliotecaDinamica::Carregar(QDir(m_pastaBiblioteca).filePath(QString::fromUtf8(kBibliotecaMotor)));
    if (!m_moduloMotor) return false;
    m_funcaoStart = m_moduloMotor->Funcao<FuncaoStart>("Start");
    IMotorPlanilha* motor = m_funcaoStart ? m_funcaoStart() : nullptr;
    // On failure the module is unloaded again, so false always leaves nothing held.
    if (!motor) {
        ExitInstance();
        return false;
    }
    m_motor.reset(motor);
    return true;
}

void CCorvimedApp::ExitInstance()
{
    // The engine object goes before the code that implements it.
    m_motor.reset();
    m_funcaoStart = nullptr;
    m_moduloMotor.reset();
}
