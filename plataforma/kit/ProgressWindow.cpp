/*
 * Builds the progress dialog and routes every way of cancelling through requestCancel, which sets
 * the flag and emits cancelled at most once, then hides the window. The status labels are kept in
 * m_lines in display order; setLines adds or deletes them at the end, and setLine grows the list
 * on demand. The bar and the labels only show what the calculation sets; nothing here reads them
 * back except line().
 */
#include "plataforma/kit/ProgressWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kit {

ProgressWindow::ProgressWindow(const QString& title, QWidget* parent)
    : QDialog(parent), m_linesLayout(new QVBoxLayout), m_bar(new QProgressBar), m_cancel(new QPushButton)
{
    setObjectName(QStringLiteral("janelaProgresso"));
    setWindowTitle(title);
    setModal(false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_bar->setObjectName(QStringLiteral("barraProgresso"));
    m_bar->setTextVisible(false);
    m_cancel->setObjectName(QStringLiteral("botaoCancelar"));
    m_cancel->setText(QStringLiteral("Cancelar"));
    connect(m_cancel, &QPushButton::clicked, this, &ProgressWindow::requestCancel);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_linesLayout);
    layout->addWidget(m_bar);
    layout->addLayout(botoes);
    setLines(1);
    setMinimumWidth(320);
}

void ProgressWindow::setLines(int count)
{
    while (m_lines.size() < count) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("linha%1").arg(m_lines.size()));
        m_linesLayout->addWidget(l);
        m_lines << l;
    }
    while (m_lines.size() > count) delete m_lines.takeLast();
}

void ProgressWindow::setLine(int index, const QString& text)
{
    // An index past the end adds labels up to it: setLine(2, ...) on a one-line window adds
    // "linha1" and "linha2".
    if (index >= m_lines.size()) setLines(index + 1);
    m_lines[index]->setText(text);
}

// An index with no label reads as an empty string.
QString ProgressWindow::line(int index) const { return index < m_lines.size() ? m_lines[index]->text() : QString(); }

void ProgressWindow::setRange(int minimum, int maximum) { m_bar->setRange(minimum, maximum); }

void ProgressWindow::setValue(int value) { m_bar->setValue(value); }

void ProgressWindow::requestCancel()
{
    // The flag is never cleared, so a second cancel only hides the window again and emits nothing.
    if (!m_cancelled) {
        m_cancelled = true;
        emit cancelled();
    }
    hide();
}

void ProgressWindow::closeEvent(QCloseEvent* event)
{
    // The window's close box is a cancel; close() from the calculation itself is not.
    if (event->spontaneous()) requestCancel();
    event->accept();
}

// Escape reaches reject(); sending it here makes it a cancel that hides the window instead of
// QDialog's own reject.
void ProgressWindow::reject() { requestCancel(); }

} // namespace kit
