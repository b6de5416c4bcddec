/*
 * Ties a view widget to its document for the view's lifetime and finds the child frame that holds
 * it.
 */
#include "plataforma/quadro/View.h"

#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/Document.h"

namespace quadro {

View::View(Document& document, QWidget* parent) : QWidget(parent), m_document(&document) { document.addView(this); }

View::~View()
{
    // The pointer reads null if the document was destroyed first, so no call reaches it.
    if (m_document) m_document->removeView(this);
}

ChildFrame* View::frame() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* f = qobject_cast<ChildFrame*>(w)) return f;
    return nullptr;
}

void View::onInitialUpdate() { onUpdate(nullptr, 0); }

void View::onUpdate(View*, int) { update(); }

} // namespace quadro
