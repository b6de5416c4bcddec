#pragma once

// A Monte Carlo variable's samples replace a figure of the study in every scenario: a price, a month, a term, a CUB
// value, an item outside the CUB. The limits its distribution draws between (and the mean or most likely value)
// must therefore lie in that figure's domain, or a scenario calculates a study no one could type. The editor refuses
// such a limit where it is typed and the check before the runs refuses it in a stored file, both from this rule.

#include "modelo/registros/LimitesCampos.h"
#include "modelo/registros/MCVariavel.h"

#include <optional>

// The domain of the figure the variable's samples replace; null where it replaces none (no origin, or a code
// outside the list).
const DominioCampo* DominioDaVariavelMC(int origem, int escolhaValor);

// Which parameter of the variable a limit is.
enum class LimiteMC {
    Media,    // the mean, or the most likely value of a triangular distribution
    Inferior, // the lower limit
    Superior, // the upper limit
};

struct LimiteMCForaDoDominio {
    LimiteMC limite;
    double valor;
    const DominioCampo* dominio;
};

// Whether `valor` may stand as parameter `limite` of a variable with this distribution and origin (and these limits):
// always for a variable that replaces no figure, or a parameter that places no draw: a uniform variable's mean, the
// limits of a normal or lognormal one that make no interval (0 and 0) and so truncate nothing, or its mean when they
// do (the draw then falls between them). A limit may fall between whole months: a sample is rounded to a month when
// applied.
bool LimiteMCNoDominio(int distribuicao, int origem, int escolhaValor, LimiteMC limite, double valor, double inferior,
                       double superior);

// The first of the mean (or most likely value), the lower and the upper limit that lies outside its figure's
// domain, or nothing. A removed or
// disabled variable draws nothing and has none.
std::optional<LimiteMCForaDoDominio> LimiteForaDoDominioMC(const MCVariavel& variavel);
