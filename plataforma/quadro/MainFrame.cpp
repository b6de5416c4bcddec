#include "plataforma/quadro/MainFrame.h"

#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/ChildFrame.h"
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
}

MainFrame::~MainFrame() = default;

ChildFrame* MainFrame::activeChildFrame() const { return qobject_cast<ChildFrame*>(m_mdi->currentSubWindow()); }

void MainFrame::closeEvent(QCloseEvent* event)
{
    if (!m_app.saveAllModified()) {
        event->ignore();
        return;
    }
    m_app.closeAllDocuments();
    event->accept();
}

}  // namespace quadro
