#pragma once

// The table editor's MDI child frame: it always opens maximised inside the main window and hands the focus to its
// grid.

#include "plataforma/quadro/ChildFrame.h"

namespace tabelas {

class CGridFrame : public quadro::ChildFrame {
    Q_OBJECT
public:
    explicit CGridFrame(QWidget* parent = nullptr);
    void activateFrame() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace tabelas
