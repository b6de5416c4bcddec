#pragma once

// The model window's child frame: it always opens maximised inside the main window.

#include "plataforma/quadro/ChildFrame.h"

class CChildFrame : public quadro::ChildFrame {
    Q_OBJECT
public:
    explicit CChildFrame(QWidget* parent = nullptr);

    void activateFrame() override;
};
