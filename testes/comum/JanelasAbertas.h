#pragma once

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

// Records every window that shows while it lives (an application-wide event filter): a widget meant to live
// inside another must never open as a window of its own, not even for the moment a real desktop would flash it.
class JanelasAbertas : public QObject {
public:
    JanelasAbertas() { qApp->installEventFilter(this); }
    ~JanelasAbertas() override { qApp->removeEventFilter(this); }

    // Class names of the windows shown, in order.
    QStringList classes;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(objeto); w && w->isWindow())
                classes << QString::fromLatin1(w->metaObject()->className());
        return false;
    }
};
