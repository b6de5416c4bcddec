/*
 * Implements the math and trigonometry functions and publishes them through FuncoesMatematicas.
 * Functions of one number are built from Unaria or UnariaRestrita, templates over a plain double
 * function and, for the latter, a domain test; the table stores their instantiations. ROUND,
 * ROUNDDOWN, ROUNDUP and TRUNC share Arredondar. It scales the number by a power of ten, cleans
 * binary noise with Aproximar15, rounds in the chosen mode and scales back. Sums and products
 * collect numbers with ColetarNumeros, while SUMIF and SUMPRODUCT walk ranges cell by cell.
 */
#include "plataforma/formulas/FuncoesComuns.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// A function of one number.
template <double (*F)(double)>
ValorFormula Unaria(const ArgumentosFuncao& a)
{
    // A conversion error of argument 0 is returned; otherwise F's result is passed on as it is.
    const NumeroOuErro n = a.Numero(0);
    return Falhou(n.erro) ? Erro(n.erro) : ValorFormula::Numero(F(n.numero));
}

// The same, refusing arguments outside the domain with #NUM!.
template <double (*F)(double), bool (*Dominio)(double)>
ValorFormula UnariaRestrita(const ArgumentosFuncao& a)
{
    // The domain test runs before F, so F never sees a rejected value.
    const NumeroOuErro n = a.Numero(0);
    if (Falhou(n.erro)) return Erro(n.erro);
    if (!Dominio(n.numero)) return Erro(ErroFormula::Num);
    return ValorFormula::Numero(F(n.numero));
}

double Abs(double x) { return std::fabs(x); }
double Int(double x) { return std::floor(x); }
// Zero gives 0 rather than a sign.
double Sinal(double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; }
double Graus(double x) { return x * 180.0 / std::numbers::pi; }
double Radianos(double x) { return x * std::numbers::pi / 180.0; }
double Sqrt(double x) { return std::sqrt(x); }
double Ln(double x) { return std::log(x); }
double Log10(double x) { return std::log10(x); }
double Exp(double x) { return std::exp(x); }
double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }
double Tan(double x) { return std::tan(x); }
double Asin(double x) { return std::asin(x); }
double Acos(double x) { return std::acos(x); }
double Atan(double x) { return std::atan(x); }
// SQRT accepts zero, LN and LOG10 require a strictly positive number, and ASIN and ACOS take -1 to
// 1 inclusive.
bool NaoNegativo(double x) { return x >= 0; }
bool Positivo(double x) { return x > 0; }
bool EntreMenos1e1(double x) { return x >= -1 && x <= 1; }

// The product as decimal arithmetic would give it: 2.675 * 100 is 267.49999999999997 in binary, 267.5 on paper.
// Rounding the scaled value to 15 significant digits first makes ROUND(2.675, 2) give 2.68, as spreadsheets do.
double Aproximar15(double x)
{
    std::array<char, 40> buf{};
    // Precision 14 after the point in scientific form is 15 significant digits; if the text does
    // not fit the buffer, x is kept as it is.
    auto [fim, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific, 14);
    if (ec != std::errc()) return x;
    double r = x;
    // r starts as x, so if parsing fails x is returned.
    std::from_chars(buf.data(), fim, r);
    return r;
}

// How Arredondar turns the scaled value into a whole number. Proximo rounds halves away from zero,
// ParaZero drops the fraction, and ContraZero raises the magnitude to the next integer.
enum class Modo {
    Proximo,
    ParaZero,
    ContraZero
};

ValorFormula Arredondar(const ArgumentosFuncao& a, Modo modo, double casasPadrao)
{
    const NumeroOuErro x = a.Numero(0);
    if (Falhou(x.erro)) return Erro(x.erro);
    const NumeroOuErro d = a.Numero(1, casasPadrao);
    if (Falhou(d.erro)) return Erro(d.erro);
    // The digits are clamped and then truncated toward zero, so the int cast stays in range: 2.9
    // digits means 2 and -1.5 means -1.
    const int casas = static_cast<int>(std::trunc(std::clamp(d.numero, -400.0, 400.0)));
    // Past the double's range every digit is kept (to the right) or none is (to the left).
    if (casas > 308) return ValorFormula::Numero(x.numero);
    if (casas < -308) return ValorFormula::Numero(0.0);
    const double escala = std::pow(10.0, std::abs(casas));
    // Positive digits multiply and negative ones divide: ROUND(1234, -2) scales to 12.34, rounds
    // to 12 and gives 1200.
    double v = casas >= 0 ? x.numero * escala : x.numero / escala;
    // If scaling overflows, the number is returned unrounded.
    if (!std::isfinite(v)) return ValorFormula::Numero(x.numero);
    v = Aproximar15(v);
    switch (modo) {
    case Modo::Proximo: v = std::round(v); break;
    case Modo::ParaZero: v = std::trunc(v); break;
    // ROUNDUP(-3.21, 1): v is -32.1, the ceiling of 32.1 is 33, so v becomes -33 and the result is
    // -3.3.
    case Modo::ContraZero: v = v < 0 ? -std::ceil(-v) : std::ceil(v); break;
    }
    return ValorFormula::Numero(casas >= 0 ? v / escala : v * escala);
}

ValorFormula Round(const ArgumentosFuncao& a) { return Arredondar(a, Modo::Proximo, 0); }
ValorFormula RoundDown(const ArgumentosFuncao& a) { return Arredondar(a, Modo::ParaZero, 0); }
ValorFormula RoundUp(const ArgumentosFuncao& a) { return Arredondar(a, Modo::ContraZero, 0); }
// TRUNC behaves as ROUNDDOWN: both drop digits toward zero.
ValorFormula Trunc(const ArgumentosFuncao& a) { return Arredondar(a, Modo::ParaZero, 0); }

// No numbers gives 0.
ValorFormula Sum(const ArgumentosFuncao& a)
{
    std::vector<double> n;
    if (const ErroFormula e = ColetarNumeros(a, 0, n); Falhou(e)) return Erro(e);
    double s = 0;
    for (double x : n) s += x;
    return ValorFormula::Numero(s);
}

ValorFormula SumSq(const ArgumentosFuncao& a)
{
    std::vector<double> n;
    if (const ErroFormula e = ColetarNumeros(a, 0, n); Falhou(e)) return Erro(e);
    double s = 0;
    for (double x : n) s += x * x;
    return ValorFormula::Numero(s);
}

ValorFormula Product(const ArgumentosFuncao& a)
{
    std::vector<double> n;
    if (const ErroFormula e = ColetarNumeros(a, 0, n); Falhou(e)) return Erro(e);
    // Unlike an empty sum, an empty product is 0 here, not 1.
    if (n.empty()) return ValorFormula::Numero(0.0);
    double p = 1;
    for (double x : n) p *= x;
    return ValorFormula::Numero(p);
}

ValorFormula Potencia(double base, double expoente)
{
    // Zero to a negative power is #NUM!; every other pair goes to std::pow.
    if (base == 0.0 && expoente < 0.0) return Erro(ErroFormula::Num);
    return ValorFormula::Numero(std::pow(base, expoente));
}

ValorFormula Power(const ArgumentosFuncao& a)
{
    const NumeroOuErro b = a.Numero(0), e = a.Numero(1);
    if (Falhou(b.erro)) return Erro(b.erro);
    if (Falhou(e.erro)) return Erro(e.erro);
    return Potencia(b.numero, e.numero);
}

ValorFormula Mod(const ArgumentosFuncao& a)
{
    const NumeroOuErro x = a.Numero(0), y = a.Numero(1);
    if (Falhou(x.erro)) return Erro(x.erro);
    if (Falhou(y.erro)) return Erro(y.erro);
    // A zero divisor is #DIV/0!. With the floor, MOD(3, -2) is 3 - (-2) * floor(-1.5) = 3 - 4 =
    // -1.
    if (y.numero == 0.0) return Erro(ErroFormula::Div0);
    // The result takes the divisor's sign: MOD(-3, 2) is 1.
    return ValorFormula::Numero(x.numero - y.numero * std::floor(x.numero / y.numero));
}

ValorFormula Log(const ArgumentosFuncao& a)
{
    // The base defaults to 10. A number or base of zero or less is #NUM!, checked before a base of
    // 1, whose logarithm of 0 would divide by zero. Change of base then gives LOG(8, 2) as ln 8 /
    // ln 2 = 3.
    const NumeroOuErro x = a.Numero(0), b = a.Numero(1, 10.0);
    if (Falhou(x.erro)) return Erro(x.erro);
    if (Falhou(b.erro)) return Erro(b.erro);
    if (x.numero <= 0 || b.numero <= 0) return Erro(ErroFormula::Num);
    if (b.numero == 1.0) return Erro(ErroFormula::Div0);
    return ValorFormula::Numero(std::log(x.numero) / std::log(b.numero));
}

ValorFormula Pi(const ArgumentosFuncao&) { return ValorFormula::Numero(std::numbers::pi); }

ValorFormula Fact(const ArgumentosFuncao& a)
{
    const NumeroOuErro x = a.Numero(0);
    if (Falhou(x.erro)) return Erro(x.erro);
    // The fraction is dropped, so FACT(4.9) is 24; above 170 the product would exceed the largest
    // double, hence #NUM!.
    const double n = std::trunc(x.numero);
    if (n < 0 || n > 170) return Erro(ErroFormula::Num);
    double f = 1;
    for (int i = 2; i <= static_cast<int>(n); ++i) f *= i;
    return ValorFormula::Numero(f);
}

ValorFormula Atan2(const ArgumentosFuncao& a)
{
    // Arguments come as x then y, while std::atan2 takes y first; both zero give #DIV/0!.
    const NumeroOuErro x = a.Numero(0), y = a.Numero(1);
    if (Falhou(x.erro)) return Erro(x.erro);
    if (Falhou(y.erro)) return Erro(y.erro);
    if (x.numero == 0 && y.numero == 0) return Erro(ErroFormula::Div0);
    return ValorFormula::Numero(std::atan2(y.numero, x.numero));
}

ValorFormula SumIf(const ArgumentosFuncao& a)
{
    // The tested argument must be a range. The sum range is optional and, when omitted, index 0
    // makes the tested range the one summed. Matching cells that are not numbers add nothing, and
    // no match gives 0.
    if (!a[0].intervalo) return Erro(ErroFormula::Valor);
    const CriterioFormula criterio(a.Valor(1));
    const std::size_t somados = a.Omitido(2) ? 0 : 2;
    if (somados && !a[2].intervalo) return Erro(ErroFormula::Valor);
    double s = 0;
    const ErroFormula e = ParaCadaCorrespondente(a, 0, criterio, somados, [&](const ValorFormula& v) {
        if (v.EhNumero()) s += v.numero;
    });
    return Falhou(e) ? Erro(e) : ValorFormula::Numero(s);
}

ValorFormula SumProduct(const ArgumentosFuncao& a)
{
    // The first argument fixes the shape, and a value given directly counts as one row by one
    // column. Every argument must have that shape and none may be omitted, otherwise #VALUE!.
    const int linhas = a[0].intervalo ? a[0].Linhas() : 1;
    const int colunas = a[0].intervalo ? a[0].Colunas() : 1;
    for (std::size_t i = 0; i < a.Quantidade(); ++i) {
        if (a.Omitido(i)) return Erro(ErroFormula::Valor);
        const int li = a[i].intervalo ? a[i].Linhas() : 1, ci = a[i].intervalo ? a[i].Colunas() : 1;
        if (li != linhas || ci != colunas) return Erro(ErroFormula::Valor);
    }
    // Anything but a number counts as 0, so only the places where every array holds a number add to the sum;
    // those are found from the first array's values. An error anywhere in the arrays is the result.
    for (std::size_t i = 0; i < a.Quantidade(); ++i) {
        ErroFormula erro = ErroFormula::Nenhum;
        a.ParaCada(i, [&](const ValorFormula& v, bool) {
            if (v.EhErro()) erro = v.erro;
            return !Falhou(erro);
        });
        if (Falhou(erro)) return Erro(erro);
    }
    double s = 0;
    // Multiplies the cells at offset (l, c) of every argument; once the product is 0 the remaining
    // arguments are not read. Example: A1:A2 holding 2 and 3 with B1:B2 holding 4 and a text gives
    // 2 * 4 + 3 * 0 = 8.
    auto somar = [&](int l, int c) {
        double p = 1;
        for (std::size_t i = 0; i < a.Quantidade() && p != 0; ++i) {
            const ValorFormula v = a.Celula(i, l, c);
            p *= v.EhNumero() ? v.numero : 0.0;
        }
        s += p;
    };
    if (!a[0].intervalo) {
        somar(0, 0);
    } else {
        a.Contexto().ParaCadaValor(a[0].linha1, a[0].coluna1, a[0].linha2, a[0].coluna2,
                                   [&](int l, int c, const ValorFormula&) {
                                       // ParaCadaValor gives sheet coordinates; subtracting the
                                       // range's top-left corner turns them into the offsets somar
                                       // passes to Celula.
                                       somar(l - a[0].linha1, c - a[0].coluna1);
                                       return true;
                                   });
    }
    return ValorFormula::Numero(s);
}

constexpr auto M = CategoriaFuncao::MatematicaTrigonometria;
// Entries are listed in alphabetical order of name.
const FuncaoFormula kFuncoes[] = {
    {"ABS", M, 1, 1, "number", "Returns the absolute value of a number.", Unaria<Abs>},
    {"ACOS", M, 1, 1, "number", "Returns the arccosine of a number, in radians.", UnariaRestrita<Acos, EntreMenos1e1>},
    {"ASIN", M, 1, 1, "number", "Returns the arcsine of a number, in radians.", UnariaRestrita<Asin, EntreMenos1e1>},
    {"ATAN", M, 1, 1, "number", "Returns the arctangent of a number, in radians.", Unaria<Atan>},
    {"ATAN2", M, 2, 2, "x_num|y_num", "Returns the arctangent of the x and y coordinates, in radians.", Atan2},
    {"COS", M, 1, 1, "number", "Returns the cosine of an angle given in radians.", Unaria<Cos>},
    {"DEGREES", M, 1, 1, "angle", "Converts radians to degrees.", Unaria<Graus>},
    {"EXP", M, 1, 1, "number", "Returns e raised to the power of a number.", Unaria<Exp>},
    {"FACT", M, 1, 1, "number", "Returns the factorial of a number.", Fact},
    {"INT", M, 1, 1, "number", "Rounds a number down to the nearest integer.", Unaria<Int>},
    {"LN", M, 1, 1, "number", "Returns the natural logarithm of a number.", UnariaRestrita<Ln, Positivo>},
    {"LOG", M, 1, 2, "number|base", "Returns the logarithm of a number to the base you specify (10 if omitted).", Log},
    {"LOG10", M, 1, 1, "number", "Returns the base-10 logarithm of a number.", UnariaRestrita<Log10, Positivo>},
    {"MOD", M, 2, 2, "number|divisor", "Returns the remainder after a number is divided by a divisor.", Mod},
    {"PI", M, 0, 0, "", "Returns the value of pi, 3.14159265358979.", Pi},
    {"POWER", M, 2, 2, "number|power", "Returns the result of a number raised to a power.", Power},
    {"PRODUCT", M, 1, -1, "number%d", "Multiplies all the numbers given as arguments.", Product},
    {"RADIANS", M, 1, 1, "angle", "Converts degrees to radians.", Unaria<Radianos>},
    {"ROUND", M, 1, 2, "number|num_digits", "Rounds a number to a specified number of digits.", Round},
    {"ROUNDDOWN", M, 1, 2, "number|num_digits", "Rounds a number down, toward zero.", RoundDown},
    {"ROUNDUP", M, 1, 2, "number|num_digits", "Rounds a number up, away from zero.", RoundUp},
    {"SIGN", M, 1, 1, "number", "Returns the sign of a number: 1, 0 or -1.", Unaria<Sinal>},
    {"SIN", M, 1, 1, "number", "Returns the sine of an angle given in radians.", Unaria<Sin>},
    {"SQRT", M, 1, 1, "number", "Returns the square root of a number.", UnariaRestrita<Sqrt, NaoNegativo>},
    {"SUM", M, 1, -1, "number%d", "Adds all the numbers in a range of cells.", Sum},
    {"SUMIF", M, 2, 3, "range|criteria|sum_range", "Adds the cells that meet a given criterion.", SumIf},
    {"SUMPRODUCT", M, 1, -1, "array%d", "Returns the sum of the products of corresponding ranges.", SumProduct},
    {"SUMSQ", M, 1, -1, "number%d", "Returns the sum of the squares of the arguments.", SumSq},
    {"TAN", M, 1, 1, "number", "Returns the tangent of an angle given in radians.", Unaria<Tan>},
    {"TRUNC", M, 1, 2, "number|num_digits", "Truncates a number to an integer or to the digits given.", Trunc},
};

} // namespace

// Returns a view of the static table, valid for the whole run.
std::span<const FuncaoFormula> FuncoesMatematicas() { return kFuncoes; }
