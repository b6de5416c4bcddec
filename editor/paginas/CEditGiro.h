#pragma once

// A whole-number edit whose up-down buttons keep to their own range, narrower than what may be typed: the works
// curve's duration steps through 1-500 but takes up to 1000 typed, the preview's sample size steps through 100-500.
// Without a button range it is the kit's numeric edit unchanged. The buttons never step out of their range; from a
// typed value beyond it, the first step brings it back to the nearest end.

#include "plataforma/kit/NumericEdit.h"

#include <optional>

class CEditGiro : public kit::NumericEdit {
    Q_OBJECT
public:
    explicit CEditGiro(QWidget* pai = nullptr);

    void DefinirFaixaGiro(int minimo, int maximo);
    int MinimoGiro() const { return m_minimoGiro.value_or(0); }
    int MaximoGiro() const { return m_maximoGiro.value_or(0); }
    // The step of the buttons (1 by default).
    void DefinirPasso(int passo);

protected:
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    std::optional<int> m_minimoGiro;
    std::optional<int> m_maximoGiro;
    int m_passo = 1;
};
