/*
 * Keeps the table editor's MDI child maximised and passes the focus on to its active view, both
 * when the frame is activated and whenever the frame itself gains focus.
 */
#include "tabelas/CGridFrame.h"

#include <QMdiArea>

namespace tabelas {

CGridFrame::CGridFrame(QWidget* parent) : quadro::ChildFrame(parent) { setObjectName(QStringLiteral("GridFrame")); }

void CGridFrame::activateFrame()
{
    showMaximized();
    if (mdiArea()) mdiArea()->setActiveSubWindow(this);
    if (quadro::View* vista = activeView()) vista->setFocus();
}

void CGridFrame::focusInEvent(QFocusEvent* event)
{
    quadro::ChildFrame::focusInEvent(event);
    if (quadro::View* vista = activeView()) vista->setFocus();
}

} // namespace tabelas
