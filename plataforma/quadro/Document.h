#pragma once

#include "plataforma/quadro/CommandTarget.h"

#include <QObject>
#include <QString>
#include <vector>

namespace quadro {

class Application;
class ChildFrame;
class DocumentTemplate;
class View;

// Why the file at `path` cannot be opened for reading, as a sentence for the user ("O arquivo não existe."); empty
// when it can. Looks without waiting: a FIFO is named as such, never opened.
QString whyNotReadable(const QString& path);
// The message of an open that failed: the path, and the reason below it.
QString cannotOpenMessage(const QString& path, const QString& reason);

// One open document. It is created by its template (open or new) and lives until onCloseDocument, which closes its
// frames and deletes it. Its views register themselves. On the command route it comes after the active view and
// before its template; it handles save (FileSave), save as (FileSaveAs) and close (FileClose) unless a subclass
// replaces those handlers.
class Document : public QObject, public CommandTarget {
    Q_OBJECT
public:
    explicit Document(Application& app, QObject* parent = nullptr);
    ~Document() override;

    Application& application() const { return m_app; }
    DocumentTemplate* documentTemplate() const { return m_template; }

    QString title() const { return m_title; }
    virtual void setTitle(const QString& title);
    QString pathName() const { return m_path; }
    // Sets the file of the document and titles it after the file name; `addToRecent` puts it on the recent list.
    virtual void setPathName(const QString& path, bool addToRecent = true);

    bool isModified() const { return m_modified; }
    void setModified(bool modified = true);

    const std::vector<View*>& views() const { return m_views; }
    std::vector<ChildFrame*> frames() const;
    // Asks every view (but `sender`) to show the document again.
    void updateAllViews(View* sender = nullptr, int hint = 0);

    // Framework steps a program's document overrides; each returns false on failure.
    virtual bool onNewDocument();
    // Default: the file must exist and be readable, else a message that says why and false.
    virtual bool onOpenDocument(const QString& path);
    // Default: clears the modified flag and succeeds (the document writes nothing of its own).
    virtual bool onSaveDocument(const QString& path);
    // Closes every frame of the document and deletes it (later, when control is back in the event loop).
    virtual void onCloseDocument();
    // Whether `frame` may close: for the document's last frame, the save question of saveModified().
    virtual bool canCloseFrame(ChildFrame* frame);
    // When modified: "Deseja salvar as alterações em ...?" (Sim/Não/Cancelar); Sim saves. False to stay open.
    virtual bool saveModified();

    // Save: to the document's file, or through the save dialog when it has none.
    bool doFileSave();
    // Save under `path`, or ask a name with the template's filter when `path` is empty.
    bool doSave(const QString& path);

    QString commandTargetName() const override { return QStringLiteral("document"); }

    // The framework's own bookkeeping (templates and views call these).
    void setDocumentTemplate(DocumentTemplate* t) { m_template = t; }
    void addView(View* view);
    void removeView(View* view);
    bool isClosing() const { return m_closing; }

signals:
    void titleChanged(const QString& title);
    void modifiedChanged(bool modified);

private:
    Application& m_app;
    DocumentTemplate* m_template = nullptr;
    QString m_title;
    QString m_path;
    bool m_modified = false;
    bool m_closing = false;
    std::vector<View*> m_views;
};

} // namespace quadro
