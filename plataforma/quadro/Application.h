#pragma once

#include "plataforma/quadro/CommandRouter.h"
#include "plataforma/quadro/CommandTarget.h"
#include "plataforma/quadro/MainFrame.h"
#include "plataforma/quadro/RecentFileList.h"
#include "plataforma/quadro/Services.h"
#include "plataforma/quadro/StringTable.h"
#include "plataforma/quadro/UpdatePass.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

namespace quadro {

class ChildFrame;
class Document;
class DocumentTemplate;
class View;

// The application object: it owns the document templates, the string table, the recent-file list, the command router
// with its idle update pass, and hands the services to everything else. It is the last target on the command route,
// and its document manager handles new (FileNew: the first template), open (FileOpen, through the open dialog), the
// recent-file entries (FileMruFirst..FileMruLast), printer set-up (FilePrintSetup) and exit (AppExit).
//
// Route of a command: the active child frame's view, that view's document, the document's template, the child frame,
// the main frame, the application.
class Application : public QObject, public CommandTarget {
    Q_OBJECT
public:
    explicit Application(const Services& services, QObject* parent = nullptr);
    ~Application() override;

    const Services& services() const { return m_services; }
    StringTable& strings() { return m_strings; }
    CommandRouter& router() { return m_router; }
    UpdatePass& updatePass() { return m_updatePass; }
    RecentFileList& recentFiles() { return m_recent; }

    // Templates, in the order added; the first is the one new documents and opened files use.
    DocumentTemplate& addTemplate(std::unique_ptr<DocumentTemplate> t);
    const std::vector<std::unique_ptr<DocumentTemplate>>& templates() const { return m_templates; }

    void setMainFrame(MainFrame* frame);
    MainFrame* mainFrame() const { return m_mainFrame; }
    ChildFrame* activeChildFrame() const;
    View* activeView() const;
    Document* activeDocument() const;
    std::vector<Document*> documents() const;

    // Document manager.
    Document* newDocument();
    // A file already open is brought to the front; otherwise the template of its extension (or the first) opens it.
    Document* openDocumentFile(const QString& path);
    // The open dialog with the templates' filters; null when cancelled or the open failed.
    Document* promptOpen();
    bool saveAllModified();
    void closeAllDocuments();

    void addToRecentFiles(const QString& path);
    // The recent-file list from and to the settings; the program reads it at start and writes it at exit.
    void loadProfile();
    void saveProfile();

    QString commandTargetName() const override { return QStringLiteral("application"); }

private:
    std::vector<CommandTarget*> route() const;
    void openRecent(CommandId id);

    Services m_services;
    StringTable m_strings;
    CommandRouter m_router;
    UpdatePass m_updatePass;
    RecentFileList m_recent;
    std::vector<std::unique_ptr<DocumentTemplate>> m_templates;
    QPointer<MainFrame> m_mainFrame;
};

} // namespace quadro
