#pragma once

#include "plataforma/formulas/ContextoFormula.h"
#include "plataforma/formulas/ValorFormula.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// One argument of a function as the evaluator hands it over: a value, or a range of cells read on demand.
struct Operando {
    ValorFormula valor;
    bool intervalo = false;
    bool omitido = false; // left empty, as the second argument of ROUND(A1,)
    int linha1 = 0, coluna1 = 0, linha2 = 0, coluna2 = 0;

    int Linhas() const { return linha2 - linha1 + 1; }
    int Colunas() const { return coluna2 - coluna1 + 1; }
};

struct NumeroOuErro {
    double numero = 0.0;
    ErroFormula erro = ErroFormula::Nenhum;
};
struct TextoOuErro {
    std::string texto;
    ErroFormula erro = ErroFormula::Nenhum;
};
struct LogicoOuErro {
    bool logico = false;
    ErroFormula erro = ErroFormula::Nenhum;
};

// Conversions of a single value as the arithmetic operators make them: empty is 0 or "", booleans 1 and 0, a
// text must read whole as a number.
NumeroOuErro ParaNumero(const ValorFormula& valor);
TextoOuErro ParaTexto(const ValorFormula& valor);
LogicoOuErro ParaLogico(const ValorFormula& valor);

// The value of an operand where one value is wanted: a one-cell range gives its cell; a one-column range the
// cell on the formula's row, a one-row range the cell in its column (implicit intersection); else #VALUE!.
ValorFormula ValorEscalar(const Operando& operando, const ContextoFormula& contexto);

class ArgumentosFuncao {
public:
    ArgumentosFuncao(const ContextoFormula& contexto, std::span<const Operando> operandos)
        : m_contexto(contexto), m_operandos(operandos)
    {
    }

    const ContextoFormula& Contexto() const { return m_contexto; }
    std::size_t Quantidade() const { return m_operandos.size(); }
    const Operando& operator[](std::size_t i) const { return m_operandos[i]; }
    // Absent, or left empty between separators.
    bool Omitido(std::size_t i) const { return i >= m_operandos.size() || m_operandos[i].omitido; }

    ValorFormula Valor(std::size_t i) const { return ValorEscalar(m_operandos[i], m_contexto); }
    NumeroOuErro Numero(std::size_t i) const { return ParaNumero(Valor(i)); }
    TextoOuErro Texto(std::size_t i) const { return ParaTexto(Valor(i)); }
    LogicoOuErro Logico(std::size_t i) const { return ParaLogico(Valor(i)); }
    // An optional number: the default when omitted.
    NumeroOuErro Numero(std::size_t i, double padrao) const
    {
        return Omitido(i) ? NumeroOuErro{padrao, ErroFormula::Nenhum} : Numero(i);
    }

    // Visits the values of argument i that are not empty: each such cell of a range, or the one value. The visitor
    // gets the value and whether it came from a range, and returns false to stop. Returns how many cells of the
    // range were empty (0 for a single value).
    template <class Visitante>
    std::int64_t ParaCada(std::size_t i, Visitante&& visitar) const
    {
        const Operando& o = m_operandos[i];
        if (!o.intervalo) {
            visitar(o.valor, false);
            return 0;
        }
        std::int64_t visitadas = 0;
        m_contexto.ParaCadaValor(o.linha1, o.coluna1, o.linha2, o.coluna2, [&](int, int, const ValorFormula& v) {
            ++visitadas;
            return visitar(v, true);
        });
        return std::int64_t{o.Linhas()} * o.Colunas() - visitadas;
    }

    // How many rows and columns of argument i (a range) can hold a value; past them every cell is empty.
    int LinhasUsadas(std::size_t i) const;
    int ColunasUsadas(std::size_t i) const;

    // The value at (row, column) of argument i counted from 0, whether a range or a single value.
    ValorFormula Celula(std::size_t i, int linha, int coluna) const;

private:
    const ContextoFormula& m_contexto;
    std::span<const Operando> m_operandos;
};
