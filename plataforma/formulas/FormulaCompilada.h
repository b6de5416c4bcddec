#pragma once

#include "plataforma/formulas/LexicoFormula.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FuncaoFormula;

// A formula in postfix order: the evaluator runs it with a stack of operands and no recursion, however long the
// formula, so no formula can overflow the call stack while it is calculated.
enum class TipoInstrucao : std::uint8_t {
    Valor,      // a constant operand
    Omitido,    // an argument left empty
    Referencia, // one cell
    Intervalo,  // a range of cells
    Negacao,
    Binario,
    Percentual,
    Chamada,  // a known function with its argument count
    SemValor, // an unknown name or function: its arguments are dropped and #NAME? pushed
};

struct InstrucaoFormula {
    TipoInstrucao tipo = TipoInstrucao::Valor;
    OperadorFormula operador = OperadorFormula::Soma;
    int argumentos = 0;
    const FuncaoFormula* funcao = nullptr;
    ReferenciaIntervalo intervalo;
    ValorFormula valor;
};

struct FormulaCompilada {
    std::vector<InstrucaoFormula> instrucoes;
    // What the formula reads, for the sheet's dependency graph.
    std::vector<ReferenciaCelula> celulas;
    std::vector<ReferenciaIntervalo> intervalos;
};

// Nesting of parentheses, function calls and signs that a formula may have.
inline constexpr int MaxAninhamentoFormula = 100;

// The formula of a text after its "=" ("SUM(A1:A3;2)"); nothing when it does not parse: an unknown character, an
// unbalanced parenthesis, a missing operand, a known function with too few or too many arguments, or nesting
// deeper than MaxAninhamentoFormula.
// A text longer than MaxCaracteresFormula is refused before it is parsed, and motivo, when given, says why in
// Portuguese.
std::optional<FormulaCompilada> CompilarFormula(std::string_view texto, std::string* motivo = nullptr);
