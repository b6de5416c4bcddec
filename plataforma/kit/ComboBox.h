#pragma once

#include <QComboBox>

namespace kit {

// A drop-down list the mouse wheel turns only while the user works in it (see WheelGuard): passing over it on the
// way down a page scrolls the page and leaves the choice as it was. Every list the program shows is one of these.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
};

} // namespace kit
