#pragma once

#include "plataforma/quadro/CommandTarget.h"
#include "plataforma/quadro/View.h"

#include <QMdiSubWindow>
#include <QPointer>

namespace quadro {

class Document;
class DocumentTemplate;

// An MDI child window holding one view. Closing it asks the document (canCloseFrame); when it is the document's last
// frame the document closes with it. Its view is destroyed at once when the close goes through, so references the
// view clears in its destructor are gone when close() returns. The frame deletes itself.
class ChildFrame : public QMdiSubWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit ChildFrame(QWidget* parent = nullptr);
    ~ChildFrame() override;

    View* activeView() const { return m_view; }
    // Takes the view (it becomes the frame's widget).
    void setView(View* view);
    Document* document() const;
    DocumentTemplate* documentTemplate() const { return m_template; }
    void setDocumentTemplate(DocumentTemplate* t) { m_template = t; }

    // Shows and activates the frame. Default: shown normally; a frame that must open maximised overrides it.
    virtual void activateFrame();

    QString commandTargetName() const override { return QStringLiteral("frame"); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<View> m_view;
    DocumentTemplate* m_template = nullptr;
    bool m_closing = false;
};

} // namespace quadro
