#include "plataforma/kit/NumericEdit.h"

#include "plataforma/kit/WheelGuard.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>
#include <cmath>

namespace kit {

namespace {

// The digits a fraction typed into a whole-number field may have: enough to show it as typed.
constexpr int kFractionDigits = 9;

} // namespace

NumericEdit::NumericEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setObjectName(QStringLiteral("editNumerico"));
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumericEdit::onTextEdited);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) { m_shownText = text; });
    // Where the next change goes in: the selection it replaces, or the cursor.
    const auto lembrarEdicao = [this] {
        QLineEdit* l = lineEdit();
        m_editStart = l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
        m_editRemoved = l->hasSelectedText() ? l->selectedText().size() : 0;
    };
    connect(lineEdit(), &QLineEdit::selectionChanged, this, lembrarEdicao);
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, lembrarEdicao);
    connect(this, &QAbstractSpinBox::editingFinished, this, &NumericEdit::onEditingFinished);
    WheelGuard::install(this);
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

int NumericEdit::typedDecimals() const { return m_decimals == 0 ? kFractionDigits : m_decimals; }

QString NumericEdit::textFromValue(double value) const
{
    const double shown = value * m_scale;
    // A fraction in a whole-number field shows as typed, until its owner refuses it: never as another number.
    if (m_decimals == 0 && std::isfinite(shown) && shown != std::round(shown)) {
        QString t = m_number.format(shown, kFractionDigits);
        while (t.endsWith(QLatin1Char('0'))) t.chop(1);
        return t;
    }
    return m_number.format(shown, m_decimals);
}

void NumericEdit::showText(const QString& text)
{
    const bool antes = m_showingText;
    m_showingText = true;
    lineEdit()->setText(text);
    m_showingText = antes;
}

void NumericEdit::refreshText()
{
    const QString text = textFromValue(m_value) + (m_focused ? QString() : m_note);
    const bool wider = text.size() != lineEdit()->text().size();
    showText(text);
    // A value wider than the digits (a bound with its note) widens the field rather than losing its first digits.
    if (wider) updateGeometry();
}

void NumericEdit::setValue(double value)
{
    const bool changed = value != m_value;
    m_value = value;
    m_typed = false;
    m_note.clear();
    refreshText();
    if (changed) emit valueChanged(m_value);
}

void NumericEdit::setValueNote(const QString& note)
{
    m_note = note;
    refreshText();
}

void NumericEdit::focusInEvent(QFocusEvent* event)
{
    // The number alone while the user edits it.
    m_focused = true;
    if (!m_note.isEmpty()) showText(textFromValue(m_value));
    QAbstractSpinBox::focusInEvent(event);
}

void NumericEdit::focusOutEvent(QFocusEvent* event)
{
    m_focused = false;
    QAbstractSpinBox::focusOutEvent(event);
    if (!m_note.isEmpty()) refreshText();
}

void NumericEdit::onTextEdited(const QString& text)
{
    const auto shown = m_number.parse(text);
    if (!shown) return;
    // What the user typed holds no more decimals than the field shows; in a whole-number field a fraction is kept
    // as typed, for the owner's check to refuse rather than take as the nearest whole number.
    const double p = std::pow(10.0, m_decimals);
    const double v = (m_decimals == 0 ? *shown : std::round(*shown * p) / p) / m_scale;
    if (v == m_value) return;
    m_value = v;
    m_typed = true;
    m_note.clear();
    emit valueChanged(m_value);
    emit valueEdited(m_value);
}

void NumericEdit::onEditingFinished()
{
    // Only what the user typed is brought into the range: a value set from code (a figure an old file holds) is
    // left for its owner to judge, never changed by passing through the field.
    const double clamped = m_typed ? clamp(m_value) : m_value;
    if (clamped != m_value) {
        m_value = clamped;
        emit valueChanged(m_value);
        emit valueEdited(m_value);
    }
    refreshText();
}

QValidator::State NumericEdit::validate(QString& input, int&) const
{
    // What the field shows for the value it holds is the program's text, not the user's typing: a figure a file
    // holds past the digits ("2.147.483.647 ou mais" in a three-digit field) is shown whole, never judged as typed,
    // and never said to be a paste that does not fit.
    if (m_showingText || input == textFromValue(m_value) ||
        (!m_note.isEmpty() && input == textFromValue(m_value) + m_note))
        return QValidator::Acceptable;
    bool complete = false;
    if (!m_number.acceptsPartial(input, m_integerDigits, typedDecimals(), minimum() < 0, &complete)) {
        // One key the field cannot take is simply not taken; several characters at once are a paste or a drop,
        // which the owner is told about (after this check, which must not be re-entered).
        // What came in replaced the selection (or went in at the cursor) the text had before the change.
        const QString& before = m_shownText;
        const qsizetype inicio = std::min(m_editStart, before.size());
        const qsizetype tamanho = input.size() - (before.size() - std::min(m_editRemoved, before.size() - inicio));
        const QString inserted =
            tamanho > 0 && input.left(inicio) == before.left(inicio) ? input.mid(inicio, tamanho) : QString();
        if (inserted.size() > 1 && !isReadOnly())
            QMetaObject::invokeMethod(
                const_cast<NumericEdit*>(this),
                [self = const_cast<NumericEdit*>(this), inserted] { emit self->pasteRefused(inserted.trimmed()); },
                Qt::QueuedConnection);
        return QValidator::Invalid;
    }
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
        m_typed = true;
        m_note.clear();
        refreshText();
        emit valueChanged(m_value);
        emit valueEdited(m_value);
    }
}

QAbstractSpinBox::StepEnabled NumericEdit::stepEnabled() const
{
    // Without up-down buttons the field is an edit box: the arrow keys do not step it either.
    if (isReadOnly() || buttonSymbols() == NoButtons) return StepNone;
    StepEnabled s = StepNone;
    if (m_value < maximum()) s |= StepUpEnabled;
    if (m_value > minimum()) s |= StepDownEnabled;
    return s;
}

void NumericEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ReadOnlyChange) applyReadOnlyLook();
    QAbstractSpinBox::changeEvent(event);
}

void NumericEdit::applyReadOnlyLook()
{
    // A figure the page works out is shown, not edited: Tab and clicks pass it by, and it shows on the window's
    // background like the labels around it rather than on an editable field's.
    if (isReadOnly() == m_readOnlyLook) return;
    m_readOnlyLook = isReadOnly();
    if (m_readOnlyLook) {
        m_editableFocus = focusPolicy();
        setFocusPolicy(Qt::NoFocus);
        lineEdit()->setFocusPolicy(Qt::NoFocus);
        QPalette p = palette();
        p.setBrush(QPalette::Base, p.brush(QPalette::Window));
        setPalette(p);
        if (hasFocus()) clearFocus();
    } else {
        setFocusPolicy(m_editableFocus);
        lineEdit()->setFocusPolicy(Qt::StrongFocus);
        setPalette(QPalette());
    }
}

QSize NumericEdit::sizeHint() const
{
    ensurePolished();
    const QFontMetrics fm(font());
    const QString widest = textFromValue(-digitLimit());
    int w = fm.horizontalAdvance(widest.size() > 18 ? widest.left(18) : widest) + 12;
    w = std::max(w, fm.horizontalAdvance(lineEdit()->text()) + 12);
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
