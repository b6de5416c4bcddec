#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

namespace kit {

// A modeless window that follows a long calculation: status lines, a bar and "Cancelar". Cancel (Escape, or the
// window's close box) sets the cancel flag, emits cancelled and hides the window; the calculation sees the request at
// its next check (connect cancelled to quadro::EventPump::cancel, or test isCancelled()).
//
//     kit::ProgressWindow prog(QStringLiteral("Involutivo"), this);
//     prog.setLines(3);
//     prog.setRange(0, n);
//     prog.show();
//     ... prog.setLine(1, QStringLiteral("Iterações restantes: %1").arg(k)); prog.setValue(k); bomba.pump(); ...
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(const QString& title, QWidget* parent = nullptr);

    // Number of status lines (labels "linha0", "linha1", ...), shown above the bar.
    void setLines(int count);
    void setLine(int index, const QString& text);
    QString line(int index) const;

    void setRange(int minimum, int maximum);
    void setValue(int value);

    bool isCancelled() const { return m_cancelled; }

    QPushButton* cancelButton() const { return m_cancel; }

signals:
    void cancelled();

public slots:
    void requestCancel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QVBoxLayout* m_linesLayout;
    QList<QLabel*> m_lines;
    QProgressBar* m_bar;
    QPushButton* m_cancel;
    bool m_cancelled = false;
};

} // namespace kit
