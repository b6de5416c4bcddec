/*
 * Limits the up-down stepping of a numeric edit to an integer range, while typing keeps the edit's
 * own limits. Until DefinirFaixaGiro runs, stepping works as in the base edit. After that, a step
 * moves by m_passo, is clamped to the range and is reported as a user edit.
 */
#include "editor/paginas/CEditGiro.h"

#include <algorithm>
#include <cmath>

CEditGiro::CEditGiro(QWidget* pai) : kit::NumericEdit(pai) {}

void CEditGiro::DefinirFaixaGiro(int minimo, int maximo)
{
    // Swapped bounds are accepted: (10, 1) gives the range 1..10.
    m_minimoGiro = std::min(minimo, maximo);
    m_maximoGiro = std::max(minimo, maximo);
    setSpinButtons(true);
}

void CEditGiro::DefinirPasso(int passo)
{
    m_passo = std::max(1, passo);
    setSingleStep(m_passo);
}

void CEditGiro::stepBy(int steps)
{
    if (!m_minimoGiro) {
        kit::NumericEdit::stepBy(steps);
        return;
    }
    if (isReadOnly()) return;
    // A non-finite value steps from the minimum; a fractional one is rounded first, so 2.6 stepped
    // up once with step 1 gives 4.
    const double atual = std::isfinite(value()) ? std::round(value()) : *m_minimoGiro;
    // Never a step away from the range (the buttons offer none: see stepEnabled).
    if ((steps > 0 && atual >= *m_maximoGiro) || (steps < 0 && atual <= *m_minimoGiro)) return;
    const double novo =
        std::clamp(atual + static_cast<double>(steps) * m_passo, double(*m_minimoGiro), double(*m_maximoGiro));
    if (novo == value()) return;
    setValue(novo);
    emit valueEdited(novo);
}

QAbstractSpinBox::StepEnabled CEditGiro::stepEnabled() const
{
    if (!m_minimoGiro) return kit::NumericEdit::stepEnabled();
    if (isReadOnly()) return StepNone;
    StepEnabled s = StepNone;
    if (value() < *m_maximoGiro) s |= StepUpEnabled;
    if (value() > *m_minimoGiro) s |= StepDownEnabled;
    return s;
}
