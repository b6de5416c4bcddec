#pragma once

#include "plataforma/quadro/CommandTarget.h"

#include <QMainWindow>

class QMdiArea;

namespace quadro {

class Application;
class ChildFrame;

// The program's main window: an MDI area holding the child frames. On the command route it comes after the active
// child frame and before the application. Closing it asks every modified document to save and closes them all; a
// subclass that must do something first (store its settings) overrides closeEvent and calls this one.
class MainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit MainFrame(Application& app, QWidget* parent = nullptr);
    ~MainFrame() override;

    Application& application() const { return m_app; }
    QMdiArea* mdiArea() const { return m_mdi; }
    // The frame that commands go to: the MDI area's current child frame (also while a dialog has the focus).
    ChildFrame* activeChildFrame() const;

    // The caption is this title followed by " - " and the active document's title ("Montivel v2 - estudo.mvlx").
    void setBaseTitle(const QString& title);
    QString baseTitle() const { return m_baseTitle; }

    QString commandTargetName() const override { return QStringLiteral("main frame"); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshTitle();
    void followActiveTitle();

    Application& m_app;
    QMdiArea* m_mdi;
    QString m_baseTitle;
    QMetaObject::Connection m_titleLink;
};

} // namespace quadro
