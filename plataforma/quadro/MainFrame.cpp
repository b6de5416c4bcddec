/*
 * Keeps the main window's caption in step with the active child frame and, on close, closes the
 * window only once every modified document has been saved and every document is closed. Activating
 * a subwindow both requests an update pass and moves the title link to the new subwindow, so later
 * renames of that subwindow also reach the caption.
 */
#include "plataforma/quadro/MainFrame.h"

#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/Document.h"
#include "plataforma/quadro/Guarded.h"
#include "plataforma/quadro/UpdatePass.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace quadro {

MainFrame::MainFrame(Application& app, QWidget* parent) : QMainWindow(parent), m_app(app), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("janelaPrincipal"));
    m_mdi->setObjectName(QStringLiteral("areaMdi"));
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, &app.updatePass(), &UpdatePass::requestUpdate);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &MainFrame::followActiveTitle);
}

void MainFrame::setBaseTitle(const QString& title)
{
    m_baseTitle = title;
    refreshTitle();
}

void MainFrame::followActiveTitle()
{
    // Drops the link to the previously active subwindow, so only the current one's title changes
    // refresh the caption.
    disconnect(m_titleLink);
    if (QMdiSubWindow* w = m_mdi->currentSubWindow())
        m_titleLink = connect(w, &QWidget::windowTitleChanged, this, &MainFrame::refreshTitle);
    refreshTitle();
}

void MainFrame::refreshTitle()
{
    const ChildFrame* child = activeChildFrame();
    const QString doc = child ? child->windowTitle() : QString();
    // With base "Montivel v2" and child title "estudo.mvlx" this gives "Montivel v2 -
    // estudo.mvlx"; no child frame, or an empty title, leaves just the base.
    setWindowTitle(doc.isEmpty() ? m_baseTitle : m_baseTitle + QStringLiteral(" - ") + doc);
}

MainFrame::~MainFrame() = default;

ChildFrame* MainFrame::activeChildFrame() const { return qobject_cast<ChildFrame*>(m_mdi->currentSubWindow()); }

void MainFrame::closeEvent(QCloseEvent* event)
{
    // Quitting saves every changed document: a save that fails (out of memory, say) has said so, and the program
    // stays, with every document still open, rather than end with the work unsaved.
    bool fechar = false;
    guarded(*m_app.services().messages, [&] {
        if (!m_app.saveAllModified()) return;
        m_app.closeAllDocuments();
        fechar = m_app.documents().empty();
    });
    // The flag is set only after a successful save of all and a close that left no document open;
    // any other outcome keeps the window open.
    if (!fechar) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace quadro
