#pragma once

// What every solver dialog does while a solve runs on the user-interface thread: its inputs are disabled (only
// Cancel works), closing the dialog or Esc acts as Cancel, and an application quit stops the run. Between two
// cash-flow runs the solver calls Bomba(), which processes events and reports cancel or quit.

#include "calculo/EstadoSolver.h"
#include "plataforma/quadro/EventPump.h"

#include <QDialog>
#include <QList>

namespace quadro {
class IMessageService;
}

class CDlgSolver : public QDialog {
    Q_OBJECT
public:
    CDlgSolver(quadro::IMessageService& mensagens, QWidget* parent);

    bool Calculando() const { return m_bomba.running(); }
    quadro::EventPump& Pump() { return m_bomba; }

public slots:
    void reject() override;
    // Requests a stop of the run going on (the solver sees it after its current cash-flow run).
    void CancelarCalculo();

protected:
    void closeEvent(QCloseEvent* evento) override;
    // The pump as the solvers take it.
    BombaEventos Bomba();

    quadro::IMessageService& m_mensagens;
    quadro::EventPump m_bomba;
};
