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
// (or Enter) clamps what the user typed to the range and shows the value in its canonical form; a value set from
// code stays as it was set.
//
// A whole-number field (no decimals) takes a fraction typed or pasted as it is, never rounded to the nearest whole
// number: its owner's check refuses it with the field's range, as it refuses a negative. A paste (or a drop) the
// field cannot take at all, such as "1500" in a three-digit field, is not dropped in silence: pasteRefused tells the
// owner, which says why. A read-only field looks read-only: it takes no focus and shows the window's background.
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
    // Up-down buttons; the step is in shown units (1 by default). Without them (the default) the field never steps,
    // by the wheel or by the arrow keys; with them, the wheel steps it only while it has the focus.
    void setSpinButtons(bool on);
    void setSingleStep(double shownStep) { m_step = shownStep; }
    void setNumberLocale(const QLocale& locale);

    double value() const { return m_value; }
    // From code: shows `value`, emits valueChanged when it differs, never valueEdited.
    void setValue(double value);
    // Words shown after the number while the value stays the one set last (" ou mais" after a value that is only a
    // bound of what a file holds); gone while the user edits, and for good once they change the value. Empty: none.
    void setValueNote(const QString& note);

    // The text as shown for the current value.
    QString textFromValue(double value) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(double value);
    // Only for changes the user made (typing or the up-down buttons).
    void valueEdited(double value);
    // A paste or drop of more than one character that the field cannot take (too many digits, not a number); the
    // field keeps what it showed.
    void pasteRefused(const QString& text);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void onTextEdited(const QString& text);
    void onEditingFinished();
    void refreshText();
    // Sets the text the field shows for its value (never taken for typing).
    void showText(const QString& text);
    double clamp(double value) const;
    double digitLimit() const;
    // Decimals typing may use: a whole-number field takes a fraction's digits too, for its owner to refuse.
    int typedDecimals() const;
    void applyReadOnlyLook();

    LocaleNumber m_number;
    int m_integerDigits = 11;
    int m_decimals = 2;
    double m_scale = 1.0;
    double m_step = 1.0;
    bool m_customRange = false;
    double m_min = 0;
    double m_max = 0;
    double m_value = 0;
    QString m_note;
    bool m_typed = false; // the value came from the user, not from setValue
    bool m_focused = false;
    bool m_showingText = false; // the field is putting up its own text
    QString m_shownText;        // the text before a change the validator looks at
    qsizetype m_editStart = 0;
    qsizetype m_editRemoved = 0;
    bool m_readOnlyLook = false;
    Qt::FocusPolicy m_editableFocus = Qt::StrongFocus;
};

} // namespace kit
