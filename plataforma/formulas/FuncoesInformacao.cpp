/*
 * Implements the information functions and publishes them through FuncoesInformacao as a table of
 * entries: type tests, parity tests, N, NA, TYPE and ERROR.TYPE. The type tests share one
 * template, E, which reads argument 0 and turns a predicate's answer into a boolean result. The
 * predicates below are the ones the table instantiates it with.
 */
#include "plataforma/formulas/FuncoesComuns.h"

#include <cmath>

namespace {

// Each instantiation is a distinct handler the table can store; the predicate sees the value
// argument 0 evaluates to.
template <bool (*Teste)(const ValorFormula&)>
ValorFormula E(const ArgumentosFuncao& a)
{
    return ValorFormula::Logico(Teste(a.Valor(0)));
}

bool Branco(const ValorFormula& v) { return v.EhVazio(); }
// Every error except #N/A.
bool ErroMenosNd(const ValorFormula& v) { return v.EhErro() && v.erro != ErroFormula::ND; }
bool QualquerErro(const ValorFormula& v) { return v.EhErro(); }
bool Nd(const ValorFormula& v) { return v.EhErro() && v.erro == ErroFormula::ND; }
bool Logico(const ValorFormula& v) { return v.EhLogico(); }
bool NaoTexto(const ValorFormula& v) { return !v.EhTexto(); }
bool Numero(const ValorFormula& v) { return v.EhNumero(); }
bool Texto(const ValorFormula& v) { return v.EhTexto(); }

// Booleans are rejected with #VALUE! before conversion, while texts go through ParaNumero. The
// fraction is dropped first: 3.7 counts as 3 and is odd, and -2.5 counts as -2 and is even, since
// fmod gives -0.0, which equals 0.0.
ValorFormula Paridade(const ArgumentosFuncao& a, bool par)
{
    const ValorFormula v = a.Valor(0);
    if (v.EhLogico()) return Erro(ErroFormula::Valor);
    const NumeroOuErro n = ParaNumero(v);
    if (Falhou(n.erro)) return Erro(n.erro);
    const bool ehPar = std::fmod(std::trunc(n.numero), 2.0) == 0.0;
    return ValorFormula::Logico(ehPar == par);
}
ValorFormula IsEven(const ArgumentosFuncao& a) { return Paridade(a, true); }
ValorFormula IsOdd(const ArgumentosFuncao& a) { return Paridade(a, false); }

// Errors and numbers pass through unchanged; TRUE becomes 1, and every other value, texts and
// FALSE included, becomes 0.
ValorFormula N(const ArgumentosFuncao& a)
{
    const ValorFormula v = a.Valor(0);
    if (v.EhErro() || v.EhNumero()) return v;
    return ValorFormula::Numero(v.EhLogico() && v.logico ? 1.0 : 0.0);
}

ValorFormula Na(const ArgumentosFuncao&) { return Erro(ErroFormula::ND); }

ValorFormula Type(const ArgumentosFuncao& a)
{
    const ValorFormula v = a.Valor(0);
    switch (v.tipo) {
    case TipoValorFormula::Texto: return ValorFormula::Numero(2);
    case TipoValorFormula::Logico: return ValorFormula::Numero(4);
    case TipoValorFormula::Erro: return ValorFormula::Numero(16);
    // Numbers, empty values and any other kind not listed above give 1.
    default: return ValorFormula::Numero(1);
    }
}

ValorFormula ErrorType(const ArgumentosFuncao& a)
{
    const ValorFormula v = a.Valor(0);
    // A value that is not an error, or an error kind not listed below, gives #N/A.
    if (!v.EhErro()) return Erro(ErroFormula::ND);
    switch (v.erro) {
    case ErroFormula::Div0: return ValorFormula::Numero(2);
    case ErroFormula::Valor: return ValorFormula::Numero(3);
    case ErroFormula::Ref: return ValorFormula::Numero(4);
    case ErroFormula::Nome: return ValorFormula::Numero(5);
    case ErroFormula::Num: return ValorFormula::Numero(6);
    case ErroFormula::ND: return ValorFormula::Numero(7);
    default: return Erro(ErroFormula::ND);
    }
}

constexpr auto I = CategoriaFuncao::Informacao;
const FuncaoFormula kFuncoes[] = {
    {"ERROR.TYPE", I, 1, 1, "error_val", "Returns a number matching an error value.", ErrorType},
    {"ISBLANK", I, 1, 1, "value", "Returns TRUE if the value refers to an empty cell.", E<Branco>},
    {"ISERR", I, 1, 1, "value", "Returns TRUE if the value is any error value except #N/A.", E<ErroMenosNd>},
    {"ISERROR", I, 1, 1, "value", "Returns TRUE if the value is any error value.", E<QualquerErro>},
    {"ISEVEN", I, 1, 1, "number", "Returns TRUE if the number is even.", IsEven},
    {"ISLOGICAL", I, 1, 1, "value", "Returns TRUE if the value is a logical value.", E<Logico>},
    {"ISNA", I, 1, 1, "value", "Returns TRUE if the value is the #N/A error value.", E<Nd>},
    {"ISNONTEXT", I, 1, 1, "value", "Returns TRUE if the value is not text.", E<NaoTexto>},
    {"ISNUMBER", I, 1, 1, "value", "Returns TRUE if the value is a number.", E<Numero>},
    {"ISODD", I, 1, 1, "number", "Returns TRUE if the number is odd.", IsOdd},
    {"ISTEXT", I, 1, 1, "value", "Returns TRUE if the value is text.", E<Texto>},
    {"N", I, 1, 1, "value", "Converts a value to a number.", N},
    {"NA", I, 0, 0, "", "Returns the error value #N/A.", Na},
    {"TYPE", I, 1, 1, "value", "Returns a number for the type of a value: 1 number, 2 text, 4 logical, 16 error.",
     Type},
};

} // namespace

std::span<const FuncaoFormula> FuncoesInformacao() { return kFuncoes; }
