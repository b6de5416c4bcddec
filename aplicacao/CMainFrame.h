#pragma once

// The program's main window: the MDI frame that holds every model window, table editor and results window.

#include "plataforma/quadro/MainFrame.h"

class CMainFrame : public quadro::MainFrame {
    Q_OBJECT
public:
    explicit CMainFrame(quadro::Application& app, QWidget* parent = nullptr);
    // The child windows go while the frame is still whole: their last activation signals reach it.
    ~CMainFrame() override;
};
