/*
 * A QComboBox that installs WheelGuard on itself when built.
 */
#include "plataforma/kit/ComboBox.h"

#include "plataforma/kit/WheelGuard.h"

namespace kit {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) { WheelGuard::install(this); }

} // namespace kit
