#pragma once

#include "plataforma/quadro/CommandTarget.h"
#include "plataforma/quadro/DocumentStrings.h"

#include <QObject>
#include <functional>
#include <vector>

namespace quadro {

class Application;
class ChildFrame;
class Document;
class View;

// Pairs the document class with one kind of child frame and view, and creates them. A program may register several
// templates over the same document class; each keeps the documents it created. On the command route it comes right
// after the document.
class DocumentTemplate : public QObject, public CommandTarget {
    Q_OBJECT
public:
    using DocumentFactory = std::function<Document*(Application&)>;
    using FrameFactory = std::function<ChildFrame*()>;
    using ViewFactory = std::function<View*(Document&)>;

    DocumentTemplate(Application& app, const QString& packedStrings, DocumentFactory makeDocument,
                     FrameFactory makeFrame, ViewFactory makeView);
    ~DocumentTemplate() override;

    const DocumentStrings& strings() const { return m_strings; }
    Application& application() const { return m_app; }
    const std::vector<Document*>& documents() const { return m_documents; }

    // New document (empty path: onNewDocument, titled with the document name and a running number) or the file at
    // `path` (onOpenDocument, then titled after the file and put on the recent list). Its first frame is created
    // before the document step and dropped when the step fails; then null is returned.
    Document* openDocumentFile(const QString& path, bool makeVisible = true);

    // A new frame of this template's kind over `document` (a second window onto it), in the main frame's MDI area.
    // It is shown and activated unless `makeVisible` is false; the caller owns nothing (the frame deletes itself).
    ChildFrame* createFrame(Document& document, bool makeVisible = true);

    // Whether `path` has this template's extension.
    bool matches(const QString& path) const;

    QString commandTargetName() const override { return QStringLiteral("template"); }

    // Bookkeeping: documents leave their template when they close or are destroyed.
    void addDocument(Document* doc);
    void removeDocument(Document* doc);

private:
    ChildFrame* buildFrame(Document& document);
    void initialUpdateFrame(ChildFrame* frame, bool makeVisible);
    Application& m_app;
    DocumentStrings m_strings;
    DocumentFactory m_makeDocument;
    FrameFactory m_makeFrame;
    ViewFactory m_makeView;
    std::vector<Document*> m_documents;
    int m_untitled = 0;
};

} // namespace quadro
