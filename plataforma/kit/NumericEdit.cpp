#include "plataforma/kit/NumericEdit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cmath>

namespace kit {

NumericEdit::NumericEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setObjectName(QStringLiteral("editNumerico"));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumericEdit::onTextEdited);
    connect(this, &QAbstractSpinBox::editingFinished, this, &NumericEdit::onEditingFinished);
    refreshText();
}

double NumericEdit::digitLimit() const
{
    // The largest number the digits allow, in stored units.
    return (std::pow(10.0, m_integerDigits) - std::pow(10.0, -m_decimals)) / m_scale;
}

double NumericEdit::minimum() const { return m_customRange ? m_min : -digitLimit(); }

double NumericEdit::maximum() const { return m_customRange ? m_max : digitLimit(); }

double NumericEdit::clamp(double value) const
{
    if (!std::isfinite(value)) return value;
    return std::clamp(value, minimum(), maximum());
}

void NumericEdit::setIntegerDigits(int digits)
{
    m_integerDigits = std::clamp(digits, 1, 15);
    refreshText();
}

void NumericEdit::setDecimals(int decimals)
{
    m_decimals = std::clamp(decimals, 0, 10);
    refreshText();
}

void NumericEdit::setPercent(bool percent)
{
    m_scale = percent ? 100.0 : 1.0;
    refreshText();
}

void NumericEdit::setRange(double minimum, double maximum)
{
    m_customRange = true;
    m_min = std::min(minimum, maximum);
    m_max = std::max(minimum, maximum);
}

void NumericEdit::setSpinButtons(bool on)
{
    setButtonSymbols(on ? QAbstractSpinBox::UpDownArrows : QAbstractSpinBox::NoButtons);
}

void NumericEdit::setNumberLocale(const QLocale& locale)
{
    m_number = LocaleNumber(locale);
    refreshText();
}

QString NumericEdit::textFromValue(double value) const { return m_number.format(value * m_scale, m_decimals); }

void NumericEdit::refreshText() { lineEdit()->setText(textFromValue(m_value)); }

void NumericEdit::setValue(double value)
{
    const bool changed = value != m_value;
    m_value = value;
    refreshText();
    if (changed) emit valueChanged(m_value);
}

void NumericEdit::onTextEdited(const QString& text)
{
    const auto shown = m_number.parse(text);
    if (!shown) return;
    // What the user typed holds no more decimals than the field shows ("12.5" read with a point in a whole-number
    // field is 13, as it will be displayed).
    const double p = std::pow(10.0, m_decimals);
    const double v = std::round(*shown * p) / p / m_scale;
    if (v == m_value) return;
    m_value = v;
    emit valueChanged(m_value);
    emit valueEdited(m_value);
}

void NumericEdit::onEditingFinished()
{
    const double clamped = clamp(m_value);
    if (clamped != m_value) {
        m_value = clamped;
        emit valueChanged(m_value);
        emit valueEdited(m_value);
    }
    refreshText();
}

QValidator::State NumericEdit::validate(QString& input, int&) const
{
    bool complete = false;
    if (!m_number.acceptsPartial(input, m_integerDigits, m_decimals, minimum() < 0, &complete))
        return QValidator::Invalid;
    return complete ? QValidator::Acceptable : QValidator::Intermediate;
}

void NumericEdit::fixup(QString& input) const { input = textFromValue(m_value); }

void NumericEdit::stepBy(int steps)
{
    if (isReadOnly()) return;
    double shown = std::round(m_value * m_scale * std::pow(10.0, m_decimals)) / std::pow(10.0, m_decimals);
    const double v = clamp((shown + steps * m_step) / m_scale);
    if (v != m_value) {
        m_value = v;
        refreshText();
        emit valueChanged(m_value);
        emit valueEdited(m_value);
    }
}

QAbstractSpinBox::StepEnabled NumericEdit::stepEnabled() const
{
    if (isReadOnly()) return StepNone;
    StepEnabled s = StepNone;
    if (m_value < maximum()) s |= StepUpEnabled;
    if (m_value > minimum()) s |= StepDownEnabled;
    return s;
}

QSize NumericEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics fm(font());
    const QString widest = textFromValue(-digitLimit());
    int w = fm.horizontalAdvance(widest.size() > 18 ? widest.left(18) : widest) + 12;
    int h = lineEdit()->sizeHint().height();
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, QSize(w, h), this);
}

QSize NumericEdit::minimumSizeHint() const
{
    QSize s = sizeHint();
    s.setWidth(std::min(s.width(), 60));
    return s;
}

} // namespace kit
