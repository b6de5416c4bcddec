/*
 * Implements the logical functions and publishes them through FuncoesLogicas. AND, OR and XOR
 * share Combinacao, which folds each boolean read from every argument into a running result with a
 * combining lambda. NOT, IF, IFERROR and IFNA read single arguments through the accessors of
 * ArgumentosFuncao, and IF picks its branch through Ramo.
 */
#include "plataforma/formulas/FuncoesComuns.h"

namespace {

// AND, OR and XOR read booleans and numbers; texts in ranges are skipped, a text given directly must say TRUE or
// FALSE; with nothing to read the answer is #VALUE!.
template <class Combinar>
ValorFormula Combinacao(const ArgumentosFuncao& a, bool inicial, Combinar&& combinar)
{
    // Starts at true for AND and at false for OR and XOR, the value that leaves the first boolean
    // unchanged.
    bool resultado = inicial;
    bool algum = false;
    ErroFormula erro = ErroFormula::Nenhum;
    // The loop condition stops at the first error, which also ends the walk inside ParaCada by
    // returning false.
    for (std::size_t i = 0; i < a.Quantidade() && !Falhou(erro); ++i) {
        if (a.Omitido(i)) continue;
        a.ParaCada(i, [&](const ValorFormula& v, bool doIntervalo) {
            if (v.EhErro()) {
                erro = v.erro;
                return false;
            }
            // Empty values are skipped wherever they come from; algum stays false if nothing else
            // is read.
            if (v.EhVazio() || (doIntervalo && v.EhTexto())) return true;
            const LogicoOuErro l = ParaLogico(v);
            if (Falhou(l.erro)) {
                erro = l.erro;
                return false;
            }
            resultado = combinar(resultado, l.logico);
            algum = true;
            return true;
        });
    }
    if (Falhou(erro)) return Erro(erro);
    if (!algum) return Erro(ErroFormula::Valor);
    return ValorFormula::Logico(resultado);
}

ValorFormula And(const ArgumentosFuncao& a)
{
    return Combinacao(a, true, [](bool r, bool v) { return r && v; });
}
ValorFormula Or(const ArgumentosFuncao& a)
{
    return Combinacao(a, false, [](bool r, bool v) { return r || v; });
}
ValorFormula Xor(const ArgumentosFuncao& a)
{
    // Each TRUE flips the result, so it is TRUE when the count of TRUE values is odd: three TRUEs
    // give true, two give false.
    return Combinacao(a, false, [](bool r, bool v) { return r != v; });
}

ValorFormula Not(const ArgumentosFuncao& a)
{
    const LogicoOuErro l = a.Logico(0);
    return Falhou(l.erro) ? Erro(l.erro) : ValorFormula::Logico(!l.logico);
}

ValorFormula True(const ArgumentosFuncao&) { return ValorFormula::Logico(true); }
ValorFormula False(const ArgumentosFuncao&) { return ValorFormula::Logico(false); }

// An argument left empty between separators is 0; one not given at all is the boolean the test gave.
ValorFormula Ramo(const ArgumentosFuncao& a, std::size_t i, bool teste)
{
    // IF(TRUE) with no second argument gives TRUE, and IF(FALSE) with only two arguments gives
    // FALSE.
    if (i >= a.Quantidade()) return ValorFormula::Logico(teste);
    if (a[i].omitido) return ValorFormula::Numero(0.0);
    return a.Valor(i);
}

ValorFormula If(const ArgumentosFuncao& a)
{
    const LogicoOuErro l = a.Logico(0);
    if (Falhou(l.erro)) return Erro(l.erro);
    // Index 1 holds the value for TRUE and index 2 the value for FALSE; only the chosen one is
    // read.
    return Ramo(a, l.logico ? 1 : 2, l.logico);
}

ValorFormula IfError(const ArgumentosFuncao& a)
{
    const ValorFormula v = a.Valor(0);
    // Any error, #N/A included, is replaced by argument 1.
    return v.EhErro() ? a.Valor(1) : v;
}

ValorFormula IfNa(const ArgumentosFuncao& a)
{
    const ValorFormula v = a.Valor(0);
    // Only #N/A is replaced; other errors pass through.
    return v.EhErro() && v.erro == ErroFormula::ND ? a.Valor(1) : v;
}

constexpr auto L = CategoriaFuncao::Logica;
const FuncaoFormula kFuncoes[] = {
    {"AND", L, 1, -1, "logical%d", "Returns TRUE if all of its arguments are TRUE.", And},
    {"FALSE", L, 0, 0, "", "Returns the logical value FALSE.", False},
    {"IF", L, 1, 3, "logical_test|value_if_true|value_if_false",
     "Returns one value if a condition is TRUE and another value if it is FALSE.", If},
    {"IFERROR", L, 2, 2, "value|value_if_error",
     "Returns value_if_error if the value is an error, otherwise the value itself.", IfError},
    {"IFNA", L, 2, 2, "value|value_if_na", "Returns value_if_na if the value is #N/A, otherwise the value itself.",
     IfNa},
    {"NOT", L, 1, 1, "logical", "Reverses the logic of its argument.", Not},
    {"OR", L, 1, -1, "logical%d", "Returns TRUE if any argument is TRUE.", Or},
    {"TRUE", L, 0, 0, "", "Returns the logical value TRUE.", True},
    {"XOR", L, 1, -1, "logical%d", "Returns TRUE if an odd number of its arguments are TRUE.", Xor},
};

} // namespace

std::span<const FuncaoFormula> FuncoesLogicas() { return kFuncoes; }
