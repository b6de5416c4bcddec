#pragma once

#include "plataforma/quadro/CommandTarget.h"
#include "plataforma/quadro/Document.h"

#include <QPointer>
#include <QWidget>

namespace quadro {

class ChildFrame;

// A window onto a document, shown inside a child frame; the first target on the command route. It registers with its
// document when constructed and leaves it when destroyed (which happens as soon as its frame closes).
class View : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    explicit View(Document& document, QWidget* parent = nullptr);
    ~View() override;

    Document* document() const { return m_document; }
    ChildFrame* frame() const;

    // Called once, after the frame is created and before it is shown. Default: onUpdate(nullptr, 0).
    virtual void onInitialUpdate();
    // The document changed (Document::updateAllViews).
    virtual void onUpdate(View* sender, int hint);

    QString commandTargetName() const override { return QStringLiteral("view"); }

private:
    QPointer<Document> m_document;
};

} // namespace quadro
