#pragma once

#include <QApplication>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>
#include <QWidget>

// Turns the mouse wheel by `entalhes` notches (negative: towards the user, down a page) with the pointer resting on
// the middle of `alvo`, as the window system delivers it: to the innermost widget under the pointer, with Qt then
// handing it up the parents until one takes it and giving the wheel's focus on the way. An event sent straight to
// the field would skip both, and say nothing of what a user sees.
inline void Rodar(QWidget* alvo, int entalhes = -1)
{
    QWidget* janela = alvo->window();
    const QPoint ponto = alvo->mapTo(janela, alvo->rect().center());
    QWidget* sob = janela->childAt(ponto);
    if (!sob) sob = janela;
    const QPointF local = sob->mapFrom(janela, ponto);
    QWheelEvent roda(local, sob->mapToGlobal(local), QPoint(), QPoint(0, 120 * entalhes), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&roda);
    qApp->notify(sob, &roda);
}
