#pragma once

#include "plataforma/kit/LocaleNumber.h"

#include <QAbstractSpinBox>

namespace kit {

// A number field: Brazilian separators for display and typing whatever the process locale, a limit on integer
// digits and on decimals, optional up-down buttons, and an optional percent display (the value is a fraction,
// shown and typed × 100: 0.1234 shows "12,34").
//
//     kit::NumericEdit* tol = new kit::NumericEdit(this);
//     tol->setObjectName("editResiduo");
//     tol->setIntegerDigits(7);
//     tol->setDecimals(4);
//     tol->setValue(0.001);                        // a load from code: valueEdited is not emitted
//     connect(tol, &kit::NumericEdit::valueEdited, this, &Dlg::aoEditarTolerancia);   // only what the user did
//     double t = tol->value();
//
// value() is the stored value at full precision until the user types: a load does not round it to the decimals
// shown. While the text is incomplete ("", "-", "12,") value() keeps the last complete number. Leaving the field
// (or Enter) clamps to the range and shows the value in its canonical form.
class NumericEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit NumericEdit(QWidget* parent = nullptr);

    void setIntegerDigits(int digits);
    int integerDigits() const { return m_integerDigits; }
    void setDecimals(int decimals);
    int decimals() const { return m_decimals; }
    void setPercent(bool percent);
    bool isPercent() const { return m_scale != 1.0; }
    // In stored units. Without a call, the range is what the digit limits allow (negative values included).
    void setRange(double minimum, double maximum);
    double minimum() const;
    double maximum() const;
    // Up-down buttons; the step is in shown units (1 by default).
    void setSpinButtons(bool on);
    void setSingleStep(double shownStep) { m_step = shownStep; }
    void setNumberLocale(const QLocale& locale);

    double value() const { return m_value; }
    // From code: shows `value`, emits valueChanged when it differs, never valueEdited.
    void setValue(double value);

    // The text as shown for the current value.
    QString textFromValue(double value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(double value);
    // Only for changes the user made (typing or the up-down buttons).
    void valueEdited(double value);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    void onTextEdited(const QString& text);
    void onEditingFinished();
    void refreshText();
    double clamp(double value) const;
    double digitLimit() const;

    LocaleNumber m_number;
    int m_integerDigits = 11;
    int m_decimals = 2;
    double m_scale = 1.0;
    double m_step = 1.0;
    bool m_customRange = false;
    double m_min = 0;
    double m_max = 0;
    double m_value = 0;
};

} // namespace kit
