#pragma once

// The editor library's application object: one per loaded library. Its start-up finds the library's own folder,
// takes the workbook engine beside it by absolute path, calls the engine's Start once and holds the engine object
// for the library's lifetime; it also loads the option texts the pages share. No dialog uses the engine: holding
// it keeps the library and the program on one engine installation.

#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/quadro/CBibliotecaDinamica.h"

#include <QString>
#include <memory>

class CCorvimedApp {
public:
    static constexpr const char* kBibliotecaMotor = "libplanilha.so";

    CCorvimedApp() = default;
    ~CCorvimedApp();
    CCorvimedApp(const CCorvimedApp&) = delete;
    CCorvimedApp& operator=(const CCorvimedApp&) = delete;

    // The one object of the loaded library.
    static CCorvimedApp& Instancia();

    // `enderecoNaBiblioteca` is any address inside the library's own code, from which the loader names the file.
    // False, holding nothing, when the folder cannot be found, the engine is not beside the library, it lacks
    // Start, or Start gives no engine object.
    bool InitInstance(const void* enderecoNaBiblioteca);
    // Start-up from a known folder (the loader's answer of InitInstance, or a test's folder).
    bool IniciarNaPasta(const QString& pasta);
    void ExitInstance();

    bool Iniciada() const { return m_motor != nullptr; }
    const QString& PastaBiblioteca() const { return m_pastaBiblioteca; }

private:
    std::unique_ptr<CBibliotecaDinamica> m_moduloMotor;
    FuncaoStart m_funcaoStart = nullptr;
    std::unique_ptr<IMotorPlanilha> m_motor;
    QString m_pastaBiblioteca;
};
