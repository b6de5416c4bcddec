#pragma once

#include <QObject>

class QWidget;

namespace kit {

// The mouse wheel turns a field only while the user works in it. Over a field the pointer merely passes on its way
// down a page, and over a number field without up-down buttons (an edit box, which never steps), the wheel goes on
// to what holds the field, so the page scrolls and no figure changes unseen. A field the wheel may turn takes the
// keyboard focus by a click or by Tab, never by the wheel itself, or its first notch would already change it.
//
//     auto* copias = new QSpinBox(this);
//     kit::WheelGuard::install(copias);
//
// The kit's fields (NumericEdit, ComboBox, and the ribbon's combo) carry it already.
class WheelGuard : public QObject {
    Q_OBJECT
public:
    // Lives as long as `field`.
    static void install(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace kit
