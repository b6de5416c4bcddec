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

class QDialogButtonBox;
class QFormLayout;
class QPushButton;

class CDlgSolver : public QDialog {
    Q_OBJECT
public:
    CDlgSolver(quadro::IMessageService& mensagens, QWidget* parent);

    bool Calculando() const { return m_bomba.running(); }
    quadro::EventPump& Pump() { return m_bomba; }

public slots:
    // "Calcular": runs the solve.
    virtual void Calcular() = 0;
    void reject() override;
    // Requests a stop of the run going on (the solver sees it after its current cash-flow run).
    void CancelarCalculo();

protected:
    void closeEvent(QCloseEvent* evento) override;
    // The pump as the solvers take it.
    BombaEventos Bomba();
    // "Calcular" (default, runs Calcular) and "Fechar" (Cancel), kept in m_botaoCalcular and m_botaoFechar.
    QDialogButtonBox* CriarBotoes();
    // Ends the dialog after a run the user or the application stopped ("Cálculos Cancelados." for a cancel, nothing
    // for a quit) and says true; false for any other outcome.
    bool EncerrarSeInterrompido(EstadoSolver estado);
    // Has every number field of `formulario` say a paste it cannot take, naming the field by its caption and giving
    // the range the field takes, as the editor's fields do.
    void DizerColagensRecusadas(QFormLayout* formulario);

    QPushButton* m_botaoCalcular = nullptr;
    QPushButton* m_botaoFechar = nullptr;

    quadro::IMessageService& m_mensagens;
    quadro::EventPump m_bomba;
};
