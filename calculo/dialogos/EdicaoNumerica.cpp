/*
 * Creates a named NumericEdit with its digit and decimal limits and first value.
 */
#include "calculo/dialogos/EdicaoNumerica.h"

#include "plataforma/kit/NumericEdit.h"

#include <cmath>

kit::NumericEdit* NovaEdicaoNumerica(QWidget* pai, const char* nome, int digitos, int decimais, double valor,
                                     bool somenteLeitura)
{
    auto* e = new kit::NumericEdit(pai);
    e->setObjectName(nome);
    e->setIntegerDigits(digitos);
    e->setDecimals(decimais);
    // With 3 digits and 2 decimals the range is 0 to 1000 − 0.01 = 999.99. A read-only field gets
    // no range here.
    if (!somenteLeitura) e->setRange(0.0, std::pow(10.0, digitos) - std::pow(10.0, -decimais));
    e->setValue(valor);
    e->setReadOnly(somenteLeitura);
    return e;
}
