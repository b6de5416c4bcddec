#include "plataforma/quadro/ChildFrame.h"

#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/Document.h"
#include "plataforma/quadro/Guarded.h"
#include "plataforma/quadro/View.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace quadro {

ChildFrame::ChildFrame(QWidget* parent) : QMdiSubWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("janelaFilha"));
}

ChildFrame::~ChildFrame() = default;

void ChildFrame::setView(View* view)
{
    m_view = view;
    setWidget(view);
    if (Document* doc = document()) {
        setWindowTitle(doc->title());
        connect(doc, &Document::titleChanged, this, &QWidget::setWindowTitle);
    }
}

Document* ChildFrame::document() const { return m_view ? m_view->document() : nullptr; }

void ChildFrame::activateFrame()
{
    show();
    if (mdiArea()) mdiArea()->setActiveSubWindow(this);
    setFocus();
}

void ChildFrame::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    Document* doc = document();
    if (doc && !doc->isClosing()) {
        bool mayClose = false;
        const bool ok = guarded(*doc->application().services().messages, [&] { mayClose = doc->canCloseFrame(this); });
        if (!ok || !mayClose) {
            event->ignore();
            return;
        }
    }
    m_closing = true;
    event->accept();
    bool last = false;
    if (doc && !doc->isClosing()) {
        last = true;
        for (ChildFrame* f : doc->frames())
            if (f != this && !f->m_closing) last = false;
    }
    // The window in front goes: another window of its own document takes its place. Left alone, the focus would
    // move on along the focus chain, often into a window of another document, which would then take the commands.
    if (doc && !last && mdiArea() && mdiArea()->currentSubWindow() == this) {
        for (ChildFrame* f : doc->frames())
            if (f != this && !f->m_closing) {
                mdiArea()->setActiveSubWindow(f);
                break;
            }
    }
    // The view goes now, not later: it may clear references to this frame that its document checks right after.
    if (m_view) {
        View* v = m_view;
        m_view = nullptr;
        setWidget(nullptr);
        delete v;
    }
    if (last) guarded(*doc->application().services().messages, [doc] { doc->onCloseDocument(); });
    QMdiSubWindow::closeEvent(event);
    if (Application* app = doc ? &doc->application() : nullptr) app->updatePass().requestUpdate();
}

} // namespace quadro
