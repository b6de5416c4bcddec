#include "plataforma/quadro/DocumentTemplate.h"

#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/Document.h"
#include "plataforma/quadro/Guarded.h"
#include "plataforma/quadro/MainFrame.h"
#include "plataforma/quadro/View.h"

#include <QFileInfo>
#include <QMdiArea>
#include <algorithm>

namespace quadro {

DocumentTemplate::DocumentTemplate(Application& app, const QString& packedStrings, DocumentFactory makeDocument,
                                   FrameFactory makeFrame, ViewFactory makeView)
    : QObject(nullptr), m_app(app), m_strings(DocumentStrings::parse(packedStrings)),
      m_makeDocument(std::move(makeDocument)), m_makeFrame(std::move(makeFrame)), m_makeView(std::move(makeView))
{
}

DocumentTemplate::~DocumentTemplate()
{
    // Documents still open are children of the template; they must not call back into it while it goes.
    for (Document* d : m_documents) d->setDocumentTemplate(nullptr);
}

bool DocumentTemplate::matches(const QString& path) const
{
    return !m_strings.suffix().isEmpty() &&
           QFileInfo(path).suffix().compare(m_strings.suffix(), Qt::CaseInsensitive) == 0;
}

void DocumentTemplate::addDocument(Document* doc)
{
    if (std::find(m_documents.begin(), m_documents.end(), doc) == m_documents.end()) m_documents.push_back(doc);
    doc->setDocumentTemplate(this);
}

void DocumentTemplate::removeDocument(Document* doc) { std::erase(m_documents, doc); }

ChildFrame* DocumentTemplate::buildFrame(Document& document)
{
    ChildFrame* frame = m_makeFrame ? m_makeFrame() : new ChildFrame;
    try {
        // Asked before the view goes in: the subwindow then takes the view's icon, Qt's default when it has none.
        const bool iconeProprio = frame->testAttribute(Qt::WA_SetWindowIcon);
        frame->setDocumentTemplate(this);
        View* view = m_makeView(document);
        frame->setView(view);
        if (MainFrame* main = m_app.mainFrame()) {
            main->mdiArea()->addSubWindow(frame);
            // A frame without an icon of its own shows the program's, never the toolkit's default.
            if (!iconeProprio) frame->setWindowIcon(main->windowIcon());
        }
    } catch (...) {
        // Memory ran out making the window: no half-made window is left behind.
        delete frame;
        throw;
    }
    return frame;
}

void DocumentTemplate::initialUpdateFrame(ChildFrame* frame, bool makeVisible)
{
    if (View* v = frame->activeView()) v->onInitialUpdate();
    if (makeVisible) frame->activateFrame();
    m_app.updatePass().requestUpdate();
}

ChildFrame* DocumentTemplate::createFrame(Document& document, bool makeVisible)
{
    ChildFrame* frame = buildFrame(document);
    initialUpdateFrame(frame, makeVisible);
    return frame;
}

Document* DocumentTemplate::openDocumentFile(const QString& path, bool makeVisible)
{
    Document* doc = m_makeDocument(m_app);
    ChildFrame* frame = nullptr;
    try {
        doc->setParent(this);
        addDocument(doc);
        frame = buildFrame(*doc);
    } catch (...) {
        // Memory ran out before the document was read: it goes as one that failed to open, never left among the
        // open documents without a window.
        removeDocument(doc);
        delete doc;
        throw;
    }
    bool ok = false;
    if (path.isEmpty()) {
        doc->setTitle(m_strings.docName + QString::number(++m_untitled));
        guarded(*m_app.services().messages, [&] { ok = doc->onNewDocument(); });
    } else {
        guarded(*m_app.services().messages, [&] { ok = doc->onOpenDocument(path); });
    }
    const auto descartar = [&] {
        // The frame goes first (its view leaves the document), then the document; nobody is asked anything.
        delete frame;
        removeDocument(doc);
        delete doc;
    };
    if (!ok) {
        descartar();
        return nullptr;
    }
    try {
        if (!path.isEmpty()) doc->setPathName(path, true);
    } catch (...) {
        // A study read but nameless would be saved elsewhere than its file: memory running out here fails the open.
        descartar();
        throw;
    }
    try {
        initialUpdateFrame(frame, makeVisible);
    } catch (...) {
        // A study read but never shown would stay open where the user cannot see it: memory running out while its
        // window is first filled fails the open too.
        descartar();
        throw;
    }
    return doc;
}

} // namespace quadro
