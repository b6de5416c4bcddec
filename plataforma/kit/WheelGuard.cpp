#include "plataforma/kit/WheelGuard.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QWidget>

namespace kit {

void WheelGuard::install(QWidget* field)
{
    // Qt gives the wheel focus to spin boxes and combos; a field that has no focus at all (read-only) keeps none.
    if (field->focusPolicy() == Qt::WheelFocus) field->setFocusPolicy(Qt::StrongFocus);
    field->installEventFilter(new WheelGuard(field));
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel) return false;
    const auto* field = static_cast<QWidget*>(watched);
    const auto* spin = qobject_cast<const QAbstractSpinBox*>(field);
    const bool editBox = spin && spin->buttonSymbols() == QAbstractSpinBox::NoButtons;
    if (field->hasFocus() && !editBox) return false;
    // Taken from the field but left unaccepted: Qt hands it on to the field's parents, up to the scroll area.
    event->ignore();
    return true;
}

} // namespace kit
