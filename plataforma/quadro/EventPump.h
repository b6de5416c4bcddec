#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace quadro {

// Keeps the one user-interface thread responsive during a long calculation that runs on it (iterations, scenarios,
// sample generation): the calculation calls pump() between its runs.
//
//     quadro::EventPump bomba;
//     quadro::EventPump::Run run(bomba, {botaoCalcular, botaoFechar, editTolerancia});
//     if (!run) return;                                     // a run is already going on: no re-entry
//     connect(progresso, &kit::ProgressWindow::cancelled, &bomba, &quadro::EventPump::cancel);
//     for (...) {
//         calcularUmaVez();
//         if (bomba.pump() != quadro::EventPump::Status::Continue) break;   // cancelled or quit
//     }
//
// pump() processes the waiting events (so windows repaint and Cancel can be clicked) and reports a cancel request
// or a request to quit the application. A quit that arrives during the run is held until the run ends (so the
// windows and documents the calculation uses are not closed under it) and then delivered. The Run disables the given
// inputs for its lifetime and gives them back their previous state, so a click on "Calcular" cannot start a second run
// from inside the first.
class EventPump : public QObject {
    Q_OBJECT
public:
    enum class Status {
        Continue,
        Cancelled,
        Quit
    };

    explicit EventPump(QObject* parent = nullptr);
    ~EventPump() override;

    // Starts a run: clears the cancel and quit requests and disables `inputs`. False (and nothing done) when a run
    // is already going on.
    bool begin(const QList<QWidget*>& inputs = {});
    // Ends the run and restores the inputs; harmless when no run is going on.
    void end();
    bool running() const { return m_running; }

    // Between two runs of the calculation (inside a Run). Continue, or why to stop. Reentrant calls (from an event
    // processed inside pump) do not process events again.
    Status pump();
    Status status() const;

    bool cancelRequested() const { return m_cancel; }
    bool quitRequested() const { return m_quit; }

    // Scope of one run.
    class Run {
    public:
        Run(EventPump& pump, const QList<QWidget*>& inputs = {}) : m_pump(pump), m_started(pump.begin(inputs)) {}
        ~Run()
        {
            if (m_started) m_pump.end();
        }
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        explicit operator bool() const { return m_started; }

    private:
        EventPump& m_pump;
        bool m_started;
    };

public slots:
    void cancel();
    // Stops the run as a quit would (the application's own quit event during a run also sets it).
    void requestQuit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_running = false;
    bool m_inPump = false;
    bool m_cancel = false;
    bool m_quit = false;
    bool m_quitHeld = false;
    std::vector<std::pair<QPointer<QWidget>, bool>> m_disabled;
};

} // namespace quadro
