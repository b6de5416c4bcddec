/*
 * Runs a compiled formula as a stack machine: each instruction either pushes an operand or
 * replaces operands on top of the stack with a result. References stay on the stack as unresolved
 * ranges until an operator or the end needs one value, which ValorEscalar then picks. Function
 * calls receive the ranges themselves, as a span of the stack handed to ArgumentosFuncao. Binario
 * applies the operators, and CompararValores gives the ordering used by the comparisons. A
 * finished formula must leave exactly one operand.
 */
#include "plataforma/formulas/AvaliadorFormula.h"

#include "plataforma/formulas/CatalogoFuncoes.h"
#include "plataforma/formulas/TextoUtf8.h"

#include <cmath>
#include <span>

namespace {

// Values of different types compare by this rank: numbers below texts, texts below booleans,
// anything else last; so 5 < "a" is TRUE.
int Ordem(TipoValorFormula tipo)
{
    switch (tipo) {
    case TipoValorFormula::Numero: return 0;
    case TipoValorFormula::Texto: return 1;
    case TipoValorFormula::Logico: return 2;
    default: return 3;
    }
}

// An empty value compared with another takes that value's type: "" for text, FALSE for boolean, 0
// otherwise.
ValorFormula VazioComo(TipoValorFormula tipo)
{
    switch (tipo) {
    case TipoValorFormula::Texto: return ValorFormula::Texto("");
    case TipoValorFormula::Logico: return ValorFormula::Logico(false);
    default: return ValorFormula::Numero(0.0);
    }
}

ValorFormula Binario(OperadorFormula op, const ValorFormula& a, const ValorFormula& b)
{
    // The left error is checked first, so when both sides are errors, a's error is returned.
    if (a.EhErro()) return a;
    if (b.EhErro()) return b;
    switch (op) {
    case OperadorFormula::Concatenacao: {
        // Texts are joined where they are: long texts are copied once, into the result.
        const std::string textoA = a.EhTexto() ? std::string() : TextoDoValor(a);
        const std::string textoB = b.EhTexto() ? std::string() : TextoDoValor(b);
        const std::string& parteA = a.EhTexto() ? a.texto : textoA;
        const std::string& parteB = b.EhTexto() ? b.texto : textoB;
        std::string t;
        t.reserve(parteA.size() + parteB.size());
        t.append(parteA).append(parteB);
        // The byte count is checked first because a UTF-8 text never has more characters than
        // bytes; characters are counted only when the bytes exceed the limit.
        if (t.size() > MaxCaracteresTexto && ContarCaracteres(t) > MaxCaracteresTexto)
            return ValorFormula::Erro(ErroFormula::Valor);
        return ValorFormula::Texto(std::move(t));
    }
    case OperadorFormula::Igual: return ValorFormula::Logico(CompararValores(a, b) == 0);
    case OperadorFormula::Diferente: return ValorFormula::Logico(CompararValores(a, b) != 0);
    case OperadorFormula::Menor: return ValorFormula::Logico(CompararValores(a, b) < 0);
    case OperadorFormula::Maior: return ValorFormula::Logico(CompararValores(a, b) > 0);
    case OperadorFormula::MenorIgual: return ValorFormula::Logico(CompararValores(a, b) <= 0);
    case OperadorFormula::MaiorIgual: return ValorFormula::Logico(CompararValores(a, b) >= 0);
    default: break;
    }
    // Conversion errors are checked left operand first.
    const NumeroOuErro x = ParaNumero(a);
    if (x.erro != ErroFormula::Nenhum) return ValorFormula::Erro(x.erro);
    const NumeroOuErro y = ParaNumero(b);
    if (y.erro != ErroFormula::Nenhum) return ValorFormula::Erro(y.erro);
    switch (op) {
    case OperadorFormula::Soma: return ValorFormula::Numero(x.numero + y.numero);
    case OperadorFormula::Subtracao: return ValorFormula::Numero(x.numero - y.numero);
    case OperadorFormula::Multiplicacao: return ValorFormula::Numero(x.numero * y.numero);
    case OperadorFormula::Divisao:
        // Only an exact zero divisor gives #DIV/0!.
        if (y.numero == 0.0) return ValorFormula::Erro(ErroFormula::Div0);
        return ValorFormula::Numero(x.numero / y.numero);
    case OperadorFormula::Potencia:
        // Zero raised to a negative power gives #NUM!; every other pair goes to std::pow.
        if (x.numero == 0.0 && y.numero < 0.0) return ValorFormula::Erro(ErroFormula::Num);
        return ValorFormula::Numero(std::pow(x.numero, y.numero));
    default: break;
    }
    // Reached only by an operator neither switch handles.
    return ValorFormula::Erro(ErroFormula::Valor);
}

} // namespace

int CompararValores(const ValorFormula& a, const ValorFormula& b)
{
    if (a.EhVazio() && b.EhVazio()) return 0;
    // Example: empty = "" compares "" with "" and gives 0; empty < 1 compares 0 with 1 and gives
    // -1.
    if (a.EhVazio()) return CompararValores(VazioComo(b.tipo), b);
    if (b.EhVazio()) return CompararValores(a, VazioComo(a.tipo));
    if (a.tipo != b.tipo) return Ordem(a.tipo) < Ordem(b.tipo) ? -1 : 1;
    switch (a.tipo) {
    case TipoValorFormula::Numero: return a.numero < b.numero ? -1 : a.numero > b.numero ? 1 : 0;
    case TipoValorFormula::Texto: return CompararSemCaixa(a.texto, b.texto);
    // FALSE orders below TRUE.
    case TipoValorFormula::Logico: return static_cast<int>(a.logico) - static_cast<int>(b.logico);
    default: return 0;
    }
}

ValorFormula AvaliarFormula(const FormulaCompilada& formula, const ContextoFormula& contexto)
{
    // One stack for every evaluation of the thread: a formula never evaluates another one while it runs.
    thread_local std::vector<Operando> pilha;
    // Cleared on entry so operands left by an earlier formula on this thread are not counted.
    pilha.clear();
    for (const InstrucaoFormula& i : formula.instrucoes) {
        switch (i.tipo) {
        case TipoInstrucao::Valor: {
            Operando o;
            o.valor = i.valor;
            pilha.push_back(std::move(o));
            break;
        }
        case TipoInstrucao::Omitido: {
            Operando o;
            o.omitido = true;
            pilha.push_back(std::move(o));
            break;
        }
        case TipoInstrucao::Referencia:
        case TipoInstrucao::Intervalo: {
            Operando o;
            o.intervalo = true;
            o.linha1 = i.intervalo.inicio.linha;
            o.coluna1 = i.intervalo.inicio.coluna;
            o.linha2 = i.intervalo.fim.linha;
            o.coluna2 = i.intervalo.fim.coluna;
            pilha.push_back(std::move(o));
            break;
        }
        case TipoInstrucao::Negacao:
        case TipoInstrucao::Percentual: {
            // Unary operators rewrite the top operand in place, first reducing a range to one
            // value. Example: 50% becomes 0.5; negating a text "x" gives #VALUE!.
            Operando& o = pilha.back();
            const NumeroOuErro n = ParaNumero(ValorEscalar(o, contexto));
            o.intervalo = false;
            o.valor = n.erro != ErroFormula::Nenhum
                          ? ValorFormula::Erro(n.erro)
                          : ValorFormula::Numero(i.tipo == TipoInstrucao::Negacao ? -n.numero : n.numero / 100.0);
            break;
        }
        case TipoInstrucao::Binario: {
            // The right operand was pushed last, so it is taken off first; the left one stays on
            // top and is overwritten with the result.
            const ValorFormula b = ValorEscalar(pilha.back(), contexto);
            pilha.pop_back();
            Operando& o = pilha.back();
            o.valor = Binario(i.operador, ValorEscalar(o, contexto), b);
            o.intervalo = false;
            break;
        }
        case TipoInstrucao::Chamada:
        case TipoInstrucao::SemValor: {
            // The arguments are the top i.argumentos operands. Example: with stack [x, a, b, c]
            // and 3 arguments, base is 1 and the span is a, b, c.
            const std::size_t base = pilha.size() - static_cast<std::size_t>(i.argumentos);
            // SemValor also removes its arguments but yields #NAME?.
            ValorFormula r = i.tipo == TipoInstrucao::Chamada
                                 ? i.funcao->implementacao(ArgumentosFuncao(
                                       contexto, std::span<const Operando>(pilha.data() + base, i.argumentos)))
                                 : ValorFormula::Erro(ErroFormula::Nome);
            // The arguments are removed only after the call returns, because the span handed to
            // the function points into the stack.
            pilha.resize(base);
            Operando o;
            o.valor = std::move(r);
            pilha.push_back(std::move(o));
            break;
        }
        }
    }
    if (pilha.size() != 1) return ValorFormula::Erro(ErroFormula::Valor);
    ValorFormula r = ValorEscalar(pilha.back(), contexto);
    // An empty final value becomes 0, so "=A1" with A1 empty gives 0.
    if (r.EhVazio()) return ValorFormula::Numero(0.0);
    return r;
}
