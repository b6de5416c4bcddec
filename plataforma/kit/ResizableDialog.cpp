/*
 * Makes a dialog resizable and, on its first show only, fixes its minimum size to what its layout
 * asks for then.
 */
#include "plataforma/kit/ResizableDialog.h"

#include <QLayout>
#include <QShowEvent>

namespace kit {

ResizableDialog::ResizableDialog(QWidget* parent) : QDialog(parent)
{
    setSizeGripEnabled(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void ResizableDialog::showEvent(QShowEvent* event)
{
    if (!m_minimumFixed) {
        m_minimumFixed = true;
        // A dialog without a layout gets no minimum.
        if (layout()) setMinimumSize(layout()->minimumSize());
    }
    QDialog::showEvent(event);
}

} // namespace kit
