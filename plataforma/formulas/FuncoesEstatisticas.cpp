/*
 * Computes the spreadsheet statistical functions and publishes them through FuncoesEstatisticas as
 * a table. Each entry pairs a name with its category, argument counts, parameter names,
 * description and handler. Most handlers gather numbers through Coletar and return the first
 * collection error before doing any arithmetic. LARGE, SMALL, the COUNT functions and RANK instead
 * walk their arguments with ParaCada, whose callback returns true to keep going and false to stop.
 * COUNTBLANK and COUNTIF add ParaCada's return value, kept as vazias, to what the callback
 * counted, so cells never handed to the callback still count.
 */
#include "plataforma/formulas/FuncoesComuns.h"

#include <algorithm>
#include <cmath>

namespace {

// The numbers of every argument, or the error that stops the function.
struct Numeros {
    // The numbers in argument order, as ColetarNumeros appends them.
    std::vector<double> valores;
    // Nenhum when collection succeeded; otherwise the error the caller must return instead of a
    // result.
    ErroFormula erro = ErroFormula::Nenhum;
};

// Collects from argument primeiro onward; the default 0 takes every argument.
Numeros Coletar(const ArgumentosFuncao& a, std::size_t primeiro = 0)
{
    Numeros n;
    n.erro = ColetarNumeros(a, primeiro, n.valores);
    return n;
}

// Left-to-right sum; an empty list gives 0.
double Soma(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v) s += x;
    return s;
}

// Mean of the collected numbers: 2, 4 and 9 give 15 / 3 = 5. With no numbers the division would be
// by zero, so #DIV/0! is returned instead.
ValorFormula Average(const ArgumentosFuncao& a)
{
    const Numeros n = Coletar(a);
    if (Falhou(n.erro)) return Erro(n.erro);
    if (n.valores.empty()) return Erro(ErroFormula::Div0);
    return ValorFormula::Numero(Soma(n.valores) / static_cast<double>(n.valores.size()));
}

ValorFormula Extremo(const ArgumentosFuncao& a, bool maximo)
{
    const Numeros n = Coletar(a);
    if (Falhou(n.erro)) return Erro(n.erro);
    // MAX and MIN of no numbers are 0, not an error.
    if (n.valores.empty()) return ValorFormula::Numero(0.0);
    return ValorFormula::Numero(maximo ? *std::max_element(n.valores.begin(), n.valores.end())
                                       : *std::min_element(n.valores.begin(), n.valores.end()));
}
ValorFormula Max(const ArgumentosFuncao& a) { return Extremo(a, true); }
ValorFormula Min(const ArgumentosFuncao& a) { return Extremo(a, false); }

// Sorts the collected copy in place, then takes the middle. 3, 1, 2 sort to 1, 2, 3, and m = 1
// gives 2. 7, 1, 4, 2 sort to 1, 2, 4, 7, and m = 2 gives (2 + 4) / 2 = 3. No numbers gives #NUM!.
ValorFormula Median(const ArgumentosFuncao& a)
{
    Numeros n = Coletar(a);
    if (Falhou(n.erro)) return Erro(n.erro);
    if (n.valores.empty()) return Erro(ErroFormula::Num);
    auto& v = n.valores;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return ValorFormula::Numero(v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2);
}

// Variance with two passes over the numbers, which keeps large, close values exact.
ValorFormula Variancia(const ArgumentosFuncao& a, bool amostra, bool raiz)
{
    const Numeros n = Coletar(a);
    if (Falhou(n.erro)) return Erro(n.erro);
    const std::size_t k = n.valores.size();
    // A sample divides by k - 1 and so needs two values; a population divides by k and needs one.
    // Example: 2, 4, 6 have mean 4 and q = 4 + 0 + 4 = 8, so VAR is 8 / 2 = 4 and VARP is 8 / 3.
    if (k < (amostra ? 2u : 1u)) return Erro(ErroFormula::Div0);
    const double media = Soma(n.valores) / static_cast<double>(k);
    double q = 0;
    for (double x : n.valores) q += (x - media) * (x - media);
    const double var = q / static_cast<double>(amostra ? k - 1 : k);
    return ValorFormula::Numero(raiz ? std::sqrt(var) : var);
}
ValorFormula Var(const ArgumentosFuncao& a) { return Variancia(a, true, false); }
ValorFormula VarP(const ArgumentosFuncao& a) { return Variancia(a, false, false); }
ValorFormula StDev(const ArgumentosFuncao& a) { return Variancia(a, true, true); }
ValorFormula StDevP(const ArgumentosFuncao& a) { return Variancia(a, false, true); }

// Only argument 0 supplies values. Numbers are always kept, other values from a range are skipped,
// and values given directly are converted with ParaNumero. Argument 1 is k.
ValorFormula Ordenado(const ArgumentosFuncao& a, bool maiores)
{
    std::vector<double> v;
    a.ParaCada(0, [&](const ValorFormula& x, bool doIntervalo) {
        if (x.EhNumero())
            v.push_back(x.numero);
        else if (!doIntervalo)
            v.push_back(ParaNumero(x).numero);
        return true;
    });
    const NumeroOuErro k = a.Numero(1);
    if (Falhou(k.erro)) return Erro(k.erro);
    // k is rounded up, so 2.1 asks for the third value; a position outside 1 to the count of
    // values is #NUM!.
    const double posicao = std::ceil(k.numero);
    if (posicao < 1 || posicao > static_cast<double>(v.size())) return Erro(ErroFormula::Num);
    const auto i = static_cast<std::size_t>(posicao) - 1;
    // nth_element only partly orders v, but it leaves at index i the value a full sort would put
    // there. For 5, 1, 9, 3 and k = 2, LARGE gives 5 and SMALL gives 3.
    if (maiores)
        std::nth_element(v.begin(), v.begin() + i, v.end(), std::greater<>());
    else
        std::nth_element(v.begin(), v.begin() + i, v.end());
    return ValorFormula::Numero(v[i]);
}
ValorFormula Large(const ArgumentosFuncao& a) { return Ordenado(a, true); }
ValorFormula Small(const ArgumentosFuncao& a) { return Ordenado(a, false); }

// COUNT counts numbers: in ranges only numbers, given directly also booleans and texts that read as numbers.
// Errors are not counted and do not stop it.
ValorFormula Count(const ArgumentosFuncao& a)
{
    double n = 0;
    for (std::size_t i = 0; i < a.Quantidade(); ++i) {
        if (a.Omitido(i)) continue;
        a.ParaCada(i, [&](const ValorFormula& v, bool doIntervalo) {
            if (v.EhNumero() || (!doIntervalo && (v.EhLogico() || (v.EhTexto() && TextoParaNumero(v.texto))))) ++n;
            return true;
        });
    }
    return ValorFormula::Numero(n);
}

// Counts every value that is not empty, texts and errors included, whether from a range or given
// directly; omitted arguments add nothing.
ValorFormula CountA(const ArgumentosFuncao& a)
{
    double n = 0;
    for (std::size_t i = 0; i < a.Quantidade(); ++i) {
        if (a.Omitido(i)) continue;
        a.ParaCada(i, [&](const ValorFormula& v, bool) {
            if (!v.EhVazio()) ++n;
            return true;
        });
    }
    return ValorFormula::Numero(n);
}

ValorFormula CountBlank(const ArgumentosFuncao& a)
{
    // Argument 0 must be a range, otherwise #VALUE!.
    if (!a[0].intervalo) return Erro(ErroFormula::Valor);
    double n = 0;
    const std::int64_t vazias = a.ParaCada(0, [&](const ValorFormula& v, bool) {
        // A text of length zero counts as blank, along with the cells ParaCada reports in vazias.
        if (v.EhTexto() && v.texto.empty()) ++n;
        return true;
    });
    return ValorFormula::Numero(n + static_cast<double>(vazias));
}

ValorFormula CountIf(const ArgumentosFuncao& a)
{
    if (!a[0].intervalo) return Erro(ErroFormula::Valor);
    const CriterioFormula criterio(a.Valor(1));
    double n = 0;
    const std::int64_t vazias = a.ParaCada(0, [&](const ValorFormula& v, bool) {
        if (criterio.Atende(v)) ++n;
        return true;
    });
    // The criterion is tested once against an empty value; when it accepts it, every cell in
    // vazias is counted at once.
    if (criterio.Atende(ValorFormula{})) n += static_cast<double>(vazias);
    return ValorFormula::Numero(n);
}

ValorFormula AverageIf(const ArgumentosFuncao& a)
{
    if (!a[0].intervalo) return Erro(ErroFormula::Valor);
    const CriterioFormula criterio(a.Valor(1));
    // With no average range, index 0 makes the tested range also the one averaged. A given average
    // range must be a range, otherwise #VALUE!.
    const std::size_t media = a.Omitido(2) ? 0 : 2;
    if (media && !a[2].intervalo) return Erro(ErroFormula::Valor);
    double s = 0, n = 0;
    const ErroFormula e = ParaCadaCorrespondente(a, 0, criterio, media, [&](const ValorFormula& v) {
        if (v.EhNumero()) {
            s += v.numero;
            ++n;
        }
    });
    if (Falhou(e)) return Erro(e);
    // Only numbers among the matching cells are averaged; if none is a number the result is
    // #DIV/0!.
    if (n == 0) return Erro(ErroFormula::Div0);
    return ValorFormula::Numero(s / n);
}

// Rank of argument 0 in the range given as argument 1. Order 0, the default, counts the numbers
// greater than it; any other order counts the smaller ones. The rank is that count plus 1: for 5
// in 9, 5, 7, 1 it is 3 descending and 2 ascending, and equal values share a rank.
ValorFormula Rank(const ArgumentosFuncao& a)
{
    const NumeroOuErro x = a.Numero(0);
    if (Falhou(x.erro)) return Erro(x.erro);
    const NumeroOuErro ordem = a.Numero(2, 0.0);
    if (Falhou(ordem.erro)) return Erro(ordem.erro);
    if (!a[1].intervalo) return Erro(ErroFormula::Valor);
    double posicao = 1;
    bool achou = false;
    ErroFormula erro = ErroFormula::Nenhum;
    a.ParaCada(1, [&](const ValorFormula& v, bool) {
        // An error in the range stops the walk and becomes the result.
        if (v.EhErro()) {
            erro = v.erro;
            return false;
        }
        if (!v.EhNumero()) return true;
        if (v.numero == x.numero)
            achou = true;
        else if (ordem.numero == 0 ? v.numero > x.numero : v.numero < x.numero)
            ++posicao;
        return true;
    });
    if (Falhou(erro)) return Erro(erro);
    // A number absent from the range is #N/A.
    if (!achou) return Erro(ErroFormula::ND);
    return ValorFormula::Numero(posicao);
}

constexpr auto E = CategoriaFuncao::Estatistica;
// Entries are listed in alphabetical order of name.
const FuncaoFormula kFuncoes[] = {
    {"AVERAGE", E, 1, -1, "number%d", "Returns the average (arithmetic mean) of its arguments.", Average},
    {"AVERAGEIF", E, 2, 3, "range|criteria|average_range",
     "Returns the average of the cells that meet a given criterion.", AverageIf},
    {"COUNT", E, 1, -1, "value%d", "Counts how many numbers are in the list of arguments.", Count},
    {"COUNTA", E, 1, -1, "value%d", "Counts how many values are in the list of arguments.", CountA},
    {"COUNTBLANK", E, 1, 1, "range", "Counts the empty cells in a range.", CountBlank},
    {"COUNTIF", E, 2, 2, "range|criteria", "Counts the cells of a range that meet a given criterion.", CountIf},
    {"LARGE", E, 2, 2, "array|k", "Returns the k-th largest value in a data set.", Large},
    {"MAX", E, 1, -1, "number%d", "Returns the largest value in a set of values.", Max},
    {"MEDIAN", E, 1, -1, "number%d", "Returns the median of the given numbers.", Median},
    {"MIN", E, 1, -1, "number%d", "Returns the smallest value in a set of values.", Min},
    {"RANK", E, 2, 3, "number|ref|order", "Returns the rank of a number in a list of numbers.", Rank},
    {"SMALL", E, 2, 2, "array|k", "Returns the k-th smallest value in a data set.", Small},
    {"STDEV", E, 1, -1, "number%d", "Estimates the standard deviation based on a sample.", StDev},
    {"STDEVP", E, 1, -1, "number%d", "Calculates the standard deviation based on the entire population.", StDevP},
    {"VAR", E, 1, -1, "number%d", "Estimates the variance based on a sample.", Var},
    {"VARP", E, 1, -1, "number%d", "Calculates the variance based on the entire population.", VarP},
};

} // namespace

// Returns a view of the static table, so it stays valid for the whole run.
std::span<const FuncaoFormula> FuncoesEstatisticas() { return kFuncoes; }
