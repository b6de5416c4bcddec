#pragma once

// The model window's child frame: it always opens maximised inside the main window and keeps two hidden floating
// bars for its view's grid, the field chooser (a list) and the filter box (a line edit). The frame never shows them
// itself; the view takes over their list and edit box.

#include "plataforma/quadro/ChildFrame.h"

class QLineEdit;
class QListWidget;

class CChildFrame : public quadro::ChildFrame {
    Q_OBJECT
public:
    static constexpr int kIdBarraCampos = 33068;
    static constexpr int kIdBarraFiltro = 33067;
    static constexpr int kIdListaCampos = 19601;
    static constexpr int kIdEditFiltro = 19602;

    explicit CChildFrame(QWidget* parent = nullptr);

    // Ignores the requested state: the model window is always maximised.
    void activateFrame() override;

    QWidget* BarraCampos() const { return m_barraCampos; }
    QWidget* BarraFiltro() const { return m_barraFiltro; }
    QListWidget* ListaCampos() const { return m_listaCampos; }
    QLineEdit* EditFiltro() const { return m_editFiltro; }

private:
    QWidget* m_barraCampos;
    QWidget* m_barraFiltro;
    QListWidget* m_listaCampos;
    QLineEdit* m_editFiltro;
};
