#pragma once

// The numeric fields of the solver dialogs: a digit limit, a number of decimals, a first value and a stable name.

class QWidget;

namespace kit {
class NumericEdit;
}

// An editable field takes values from 0 to the largest its digits allow; a read-only one shows whatever it is given.
kit::NumericEdit* NovaEdicaoNumerica(QWidget* pai, const char* nome, int digitos, int decimais, double valor,
                                     bool somenteLeitura = false);
