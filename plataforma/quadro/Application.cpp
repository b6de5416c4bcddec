/*
 * Runs the document manager and the top of the command route: the constructor binds the file
 * commands to handlers on this target and gives the router a provider that rebuilds the route on
 * every call. Opening goes promptOpen, then openDocumentFile, then a template's openDocumentFile,
 * reusing a document already open under the same absolute path. The recent-file list is shared by
 * the MRU handlers, addToRecentFiles and the profile methods, and changes that alter what its
 * controls show ask the update pass for a refresh.
 */
#include "plataforma/quadro/Application.h"

#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/Document.h"
#include "plataforma/quadro/DocumentTemplate.h"
#include "plataforma/quadro/FileNames.h"
#include "plataforma/quadro/IFileDialogService.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/IPrintService.h"
#include "plataforma/quadro/ISettings.h"
#include "plataforma/quadro/MainFrame.h"
#include "plataforma/quadro/Paths.h"
#include "plataforma/quadro/View.h"

#include <QStringList>

namespace quadro {

Application::Application(const Services& services, QObject* parent)
    : QObject(parent), m_services(services), m_router(*services.messages), m_updatePass(m_router)
{
    setObjectName(QStringLiteral("aplicacao"));
    // The provider runs again for each query and execute, so the route follows whichever frame is
    // active at that moment.
    m_router.setRouteProvider([this] { return route(); });
    onCommand(ids::FileNew, [this] { newDocument(); });
    onCommand(ids::FileOpen, [this] { promptOpen(); });
    onCommandRange(ids::FileMruFirst, ids::FileMruLast, [this](CommandId id) { openRecent(id); });
    // Entry i answers to FileMruFirst+i: with three entries, FileMruFirst+2 is enabled and
    // FileMruFirst+3 is not.
    onUpdateRange(ids::FileMruFirst, ids::FileMruLast,
                  [this](CommandState& st) { st.enable(st.id() - ids::FileMruFirst < m_recent.count()); });
    onCommand(ids::FilePrintSetup, [this] { m_services.printing->setup(m_mainFrame); });
    onCommand(ids::AppExit, [this] {
        if (m_mainFrame) m_mainFrame->close();
    });
}

Application::~Application()
{
    // Documents are children of their templates; close them before the templates go.
    m_templates.clear();
}

DocumentTemplate& Application::addTemplate(std::unique_ptr<DocumentTemplate> t)
{
    m_templates.push_back(std::move(t));
    return *m_templates.back();
}

void Application::setMainFrame(MainFrame* frame)
{
    m_mainFrame = frame;
    m_updatePass.requestUpdate();
}

ChildFrame* Application::activeChildFrame() const { return m_mainFrame ? m_mainFrame->activeChildFrame() : nullptr; }

View* Application::activeView() const
{
    ChildFrame* f = activeChildFrame();
    return f ? f->activeView() : nullptr;
}

Document* Application::activeDocument() const
{
    View* v = activeView();
    return v ? v->document() : nullptr;
}

std::vector<Document*> Application::documents() const
{
    std::vector<Document*> out;
    for (const auto& t : m_templates)
        for (Document* d : t->documents())
            if (!d->isClosing()) out.push_back(d);
    return out;
}

std::vector<CommandTarget*> Application::route() const
{
    std::vector<CommandTarget*> r;
    ChildFrame* frame = activeChildFrame();
    View* view = frame ? frame->activeView() : nullptr;
    Document* doc = view ? view->document() : nullptr;
    if (view) r.push_back(view);
    // A closing document and its template leave the route, while its view and frame stay on it as
    // long as they exist.
    if (doc && !doc->isClosing()) {
        r.push_back(doc);
        if (doc->documentTemplate()) r.push_back(doc->documentTemplate());
    }
    if (frame) r.push_back(frame);
    if (m_mainFrame) r.push_back(m_mainFrame);
    r.push_back(const_cast<Application*>(this));
    return r;
}

Document* Application::newDocument()
{
    if (m_templates.empty()) return nullptr;
    // New documents always come from the first template, asked with an empty path.
    return m_templates.front()->openDocumentFile({});
}

Document* Application::openDocumentFile(const QString& path)
{
    if (m_templates.empty() || path.isEmpty()) return nullptr;
    // Both the search below and the template's open use this absolute form, so an already open
    // document is found by it.
    const QString clean = absolutePath(path);
    for (Document* d : documents()) {
        if (!d->pathName().isEmpty() && d->pathName() == clean) {
            const auto frames = d->frames();
            if (!frames.empty()) frames.front()->activateFrame();
            return d;
        }
    }
    // Without a matching template the first one is used; among several matches the first added
    // wins.
    DocumentTemplate* chosen = m_templates.front().get();
    for (const auto& t : m_templates)
        if (t->matches(clean)) {
            chosen = t.get();
            break;
        }
    return chosen->openDocumentFile(clean);
}

Document* Application::promptOpen()
{
    QStringList filters;
    for (const auto& t : m_templates)
        if (const QString f = t->strings().fileFilter(); !f.isEmpty() && !filters.contains(f)) filters << f;
    filters << QStringLiteral("Todos os arquivos (*)");
    auto path = m_services.files->openFile(QStringLiteral("Abrir"), filters.join(QStringLiteral(";;")));
    if (!path) return nullptr;
    return openDocumentFile(*path);
}

void Application::openRecent(CommandId id)
{
    // The index is the command's offset in the MRU block: 0 for FileMruFirst, 15 for FileMruLast.
    const int index = id - ids::FileMruFirst;
    const QString path = m_recent.path(index);
    if (path.isEmpty()) return;
    if (m_recent.isUnreadable(index)) {
        m_services.messages->show(cannotOpenMessage(path, unreadableNameReason()));
        m_recent.remove(index);
        return;
    }
    if (!openDocumentFile(path))
        // An entry that no longer opens leaves the list, as users expect of it.
        m_recent.remove(index);
}

bool Application::saveAllModified()
{
    // Stops at the first document whose saveModified returns false, so the later documents are not
    // asked.
    for (Document* d : documents())
        if (!d->saveModified()) return false;
    return true;
}

void Application::closeAllDocuments()
{
    // Iterates the vector documents() returned, so documents that close during the loop do not
    // change what it walks.
    for (Document* d : documents()) d->onCloseDocument();
}

void Application::addToRecentFiles(const QString& path)
{
    m_recent.add(path);
    // Refreshes the controls so the new entry shows on its MRU command.
    m_updatePass.requestUpdate();
}

void Application::loadProfile()
{
    m_recent.read(*m_services.settings);
    // The store would write such an entry back as the text it showed, which names another file: it leaves now.
    if (m_recent.hasUnreadable()) m_recent.write(*m_services.settings);
}

void Application::saveProfile() { m_recent.write(*m_services.settings); }

} // namespace quadro
