/*
 * Activation maximises the frame, makes it active in its MDI area if any, and focuses it.
 */
#include "aplicacao/CChildFrame.h"

#include <QMdiArea>

CChildFrame::CChildFrame(QWidget* parent) : quadro::ChildFrame(parent) { setObjectName(QStringLiteral("janelaModelo")); }

void CChildFrame::activateFrame()
{
    showMaximized();
    if (mdiArea())
        mdiArea()->setActiveSubWindow(this);
    setFocus();
}
