#pragma once

#include "plataforma/quadro/IMessageService.h"

#include <QPointer>
#include <QWidget>

namespace quadro {

// Message boxes with Portuguese buttons ("OK", "Sim", "Não", "Cancelar") and the application title as caption.
class QtMessageService : public IMessageService {
public:
    explicit QtMessageService(QString title = QStringLiteral("Montivel v2"));

    // The window the boxes are modal to (the main frame once it exists); none means the active window.
    void setParentWindow(QWidget* parent) { m_parent = parent; }

    void show(const QString& text, Icon icon = Icon::Warning) override;
    Answer ask(const QString& text, Buttons buttons = Buttons::YesNo, Icon icon = Icon::Question) override;
    // The caption is "<title> - <subject>".
    Answer askAbout(const QString& subject, const QString& text, Buttons buttons = Buttons::YesNo,
                    Icon icon = Icon::Question) override;

private:
    Answer askWithTitle(const QString& title, const QString& text, Buttons buttons, Icon icon);

    QString m_title;
    QPointer<QWidget> m_parent;
};

} // namespace quadro
