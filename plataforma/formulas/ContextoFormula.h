#pragma once

#include "plataforma/formulas/ValorFormula.h"

#include <functional>

// What a formula sees of its sheet while it is calculated.
class ContextoFormula {
public:
    virtual ~ContextoFormula() = default;
    virtual const ValorFormula& ValorCelula(int linha, int coluna) const = 0;
    // The cells of a range that hold a value, in no fixed order, so that a range as large as the sheet costs what
    // the sheet holds; the visitor gets row, column and value, and returns false to stop.
    using VisitanteCelula = std::function<bool(int linha, int coluna, const ValorFormula& valor)>;
    virtual void ParaCadaValor(int linha1, int coluna1, int linha2, int coluna2,
                               const VisitanteCelula& visitar) const = 0;
    // No cell lies below this row in the columns given, nor right of this column: loops over positions stop there.
    virtual int UltimaLinhaUsada(int coluna1, int coluna2) const = 0;
    virtual int UltimaColunaUsada() const = 0;
    // Serial day of now, its fraction the time of day (TODAY and NOW).
    virtual double Agora() const = 0;

    int linha = 0; // the cell being calculated
    int coluna = 0;
};
