/*
 * Sets the main frame's title, themed icon and 1280×800 starting size; the destructor deletes each
 * MDI subwindow itself.
 */
#include "aplicacao/CMainFrame.h"

#include "aplicacao/TextosPrograma.h"

#include <QApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>

CMainFrame::CMainFrame(quadro::Application& app, QWidget* parent) : quadro::MainFrame(app, parent)
{
    setBaseTitle(QString::fromUtf8(kTituloAplicacao));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet")));
    resize(1280, 800);
}

CMainFrame::~CMainFrame()
{
    // Iterates a local copy of the list, since deleting a subwindow changes the area's own list.
    const QList<QMdiSubWindow*> janelas = mdiArea()->subWindowList();
    for (QMdiSubWindow* janela : janelas)
        delete janela;
}
