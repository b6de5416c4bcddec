#pragma once

#include "plataforma/quadro/QtClipboard.h"
#include "plataforma/quadro/QtFileDialogService.h"
#include "plataforma/quadro/QtMessageService.h"
#include "plataforma/quadro/QtPrintService.h"
#include "plataforma/quadro/QtSettings.h"
#include "plataforma/quadro/QtShellService.h"
#include "plataforma/quadro/Services.h"
#include "plataforma/quadro/SystemClock.h"

namespace quadro {

// The real services of the running program, owned together.
class QtServices {
public:
    QtServices() : m_files(m_messages) {}

    Services services() { return {&m_messages, &m_files, &m_shell, &m_settings, &m_clipboard, &m_printing, &m_clock}; }
    // Message boxes and file dialogs become modal to this window.
    void setParentWindow(QWidget* w)
    {
        m_messages.setParentWindow(w);
        m_files.setParentWindow(w);
    }

private:
    QtMessageService m_messages;
    QtFileDialogService m_files;
    QtShellService m_shell;
    QtSettings m_settings;
    QtClipboard m_clipboard;
    QtPrintService m_printing;
    SystemClock m_clock;
};

} // namespace quadro
