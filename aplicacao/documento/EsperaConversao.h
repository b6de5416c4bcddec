#pragma once

// While a report goes to ".xls": LibreOffice converts it for tens of seconds. The progress window the long
// calculations show stands over the study, modal, so the user sees the program at work and cannot act on the
// document meanwhile; the engine calls back during the conversion to keep the windows painted (a quit asked
// meanwhile waits for the end). Everything is undone when the object goes, however the export ended.

#include "plataforma/quadro/EventPump.h"

#include <QString>

#include <memory>

class IMotorPlanilha;
class QWidget;
namespace kit {
class ProgressWindow;
}

class EsperaConversao {
public:
    // `janela`: the window the progress stands over (may be null); `motor`: the engine that converts.
    EsperaConversao(QWidget* janela, IMotorPlanilha* motor, const QString& destino);
    ~EsperaConversao();
    EsperaConversao(const EsperaConversao&) = delete;
    EsperaConversao& operator=(const EsperaConversao&) = delete;

    static constexpr const char* kNomeJanela = "progressoConversaoXls";

private:
    IMotorPlanilha* m_motor;
    quadro::EventPump m_bomba;
    std::unique_ptr<quadro::EventPump::Run> m_execucao;
    std::unique_ptr<kit::ProgressWindow> m_janela;
};
