#pragma once

#include "plataforma/formulas/ValorFormula.h"

// Whether a value meets a criterion of COUNTIF and SUMIF: "<5", ">=2", "<>x", "=abc", "abc" (with * and ?
// wildcards, ignoring case) or a number.
class CriterioFormula {
public:
    explicit CriterioFormula(const ValorFormula& criterio);
    bool Atende(const ValorFormula& valor) const;

private:
    enum class Comparacao {
        Igual,
        Diferente,
        Menor,
        Maior,
        MenorIgual,
        MaiorIgual
    };
    Comparacao m_comparacao = Comparacao::Igual;
    ValorFormula m_valor;
    bool m_curinga = false;
};
