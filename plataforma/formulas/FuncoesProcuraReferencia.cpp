/*
 * Implements the lookup and reference functions and publishes them through
 * FuncoesProcuraReferencia. VLOOKUP and HLOOKUP share Procura, and MATCH uses the same two
 * searches. One is a linear exact search through Igual; the other is Aproximada, which scans a
 * sorted list and stops at the first value past the one sought. Both scan only up to the last used
 * row or column that LinhasUsadas or ColunasUsadas reports, reading cells through Celula with
 * offsets from the range's top-left corner. INDEX, ROW, COLUMN, ROWS and COLUMNS read the shape
 * and corner of argument 0 directly.
 */
#include "plataforma/formulas/AvaliadorFormula.h"
#include "plataforma/formulas/FuncoesComuns.h"
#include "plataforma/formulas/TextoUtf8.h"

#include <cmath>

namespace {

ValorFormula Choose(const ArgumentosFuncao& a)
{
    const NumeroOuErro n = a.Numero(0);
    if (Falhou(n.erro)) return Erro(n.erro);
    const double i = std::trunc(n.numero);
    // The index is truncated, so CHOOSE(2.7, "a", "b", "c") picks "b"; any index below 1 or past
    // the last value is #VALUE!.
    if (i < 1 || i >= static_cast<double>(a.Quantidade())) return Erro(ErroFormula::Valor);
    const auto k = static_cast<std::size_t>(i);
    // A chosen argument left empty between separators is 0.
    if (a.Omitido(k)) return ValorFormula::Numero(0.0);
    return a.Valor(k);
}

ValorFormula Posicao(const ArgumentosFuncao& a, bool linha)
{
    // With no argument the result is the row or column held by the evaluation context. A range
    // gives its top-left corner, and anything else gives #VALUE!.
    if (a.Omitido(0)) return ValorFormula::Numero(linha ? a.Contexto().linha : a.Contexto().coluna);
    if (!a[0].intervalo) return Erro(ErroFormula::Valor);
    return ValorFormula::Numero(linha ? a[0].linha1 : a[0].coluna1);
}
ValorFormula Row(const ArgumentosFuncao& a) { return Posicao(a, true); }
ValorFormula Column(const ArgumentosFuncao& a) { return Posicao(a, false); }

ValorFormula Dimensao(const ArgumentosFuncao& a, bool linhas)
{
    // A value given directly counts as one row and one column, unless it is an error, which is
    // returned.
    if (!a[0].intervalo) return a[0].valor.EhErro() ? a[0].valor : ValorFormula::Numero(1.0);
    return ValorFormula::Numero(linhas ? a[0].Linhas() : a[0].Colunas());
}
ValorFormula Rows(const ArgumentosFuncao& a) { return Dimensao(a, true); }
ValorFormula Columns(const ArgumentosFuncao& a) { return Dimensao(a, false); }

ValorFormula Index(const ArgumentosFuncao& a)
{
    // Row and column default to 0.
    const NumeroOuErro l = a.Numero(1, 0.0), c = a.Numero(2, 0.0);
    if (Falhou(l.erro)) return Erro(l.erro);
    if (Falhou(c.erro)) return Erro(c.erro);
    const int linhas = a[0].intervalo ? a[0].Linhas() : 1, colunas = a[0].intervalo ? a[0].Colunas() : 1;
    double linha = std::trunc(l.numero), coluna = std::trunc(c.numero);
    // In a single row the one index given picks the column.
    if (linhas == 1 && a.Omitido(2)) {
        coluna = linha;
        linha = 1;
    }
    // A zero index in a dimension of size 1 means its only row or column. Example: in a range of 1
    // row by 5 columns, INDEX(r, 3) reaches here as row 1, column 3.
    if (linha == 0 && linhas == 1) linha = 1;
    if (coluna == 0 && colunas == 1) coluna = 1;
    // Negative indexes are #VALUE!; zero in a larger dimension, or an index past the range, is
    // #REF!.
    if (linha < 1 || coluna < 1) return Erro(linha < 0 || coluna < 0 ? ErroFormula::Valor : ErroFormula::Ref);
    if (linha > linhas || coluna > colunas) return Erro(ErroFormula::Ref);
    return a.Celula(0, static_cast<int>(linha) - 1, static_cast<int>(coluna) - 1);
}

// Exact comparison of lookups: same kind, texts without regard to case and with wildcards.
bool Igual(const ValorFormula& procurado, const ValorFormula& v)
{
    // Kinds must match exactly, so the number 1 never equals the text "1".
    if (procurado.tipo != v.tipo) return false;
    if (procurado.EhTexto()) return CorrespondeCuringa(Utf8ParaLargo(procurado.texto), Utf8ParaLargo(v.texto));
    return CompararValores(procurado, v) == 0;
}

// Position (from 0) in a sorted list of the last value not greater than the one looked for (or, descending, the
// last not smaller); values of another kind are skipped. -1 when there is none.
template <class Ler>
int Aproximada(const ValorFormula& procurado, int n, Ler&& ler, bool descendente)
{
    // Stops at the first value of the same kind past the one sought: looking for 6 in 1, 3, 5, 7
    // keeps index 2 (the 5) and stops at 7.
    int achado = -1;
    for (int i = 0; i < n; ++i) {
        const ValorFormula v = ler(i);
        if (v.tipo != procurado.tipo) continue;
        const int c = CompararValores(v, procurado);
        if (descendente ? c >= 0 : c <= 0)
            achado = i;
        else
            break;
    }
    return achado;
}

ValorFormula Procura(const ArgumentosFuncao& a, bool vertical)
{
    const ValorFormula procurado = a.Valor(0);
    // An error looked for is the result, and a table that is not a range is #N/A.
    if (procurado.EhErro()) return procurado;
    if (!a[1].intervalo) return Erro(ErroFormula::ND);
    const NumeroOuErro indice = a.Numero(2);
    if (Falhou(indice.erro)) return Erro(indice.erro);
    // The fourth argument defaults to TRUE, the approximate search over a sorted first column or
    // row.
    bool aproximada = true;
    if (!a.Omitido(3)) {
        const LogicoOuErro l = a.Logico(3);
        if (Falhou(l.erro)) return Erro(l.erro);
        aproximada = l.logico;
    }
    const int k = static_cast<int>(std::trunc(indice.numero));
    // Past the last used row or column every cell is empty, which neither kind of search can match.
    const int n = vertical ? a.LinhasUsadas(1) : a.ColunasUsadas(1);
    const int largura = vertical ? a[1].Colunas() : a[1].Linhas();
    // The index is checked against the table's width. Below 1 is #VALUE!, and past the last column
    // (VLOOKUP) or row (HLOOKUP) is #REF!.
    if (k < 1) return Erro(ErroFormula::Valor);
    if (k > largura) return Erro(ErroFormula::Ref);
    auto ler = [&](int i) { return vertical ? a.Celula(1, i, 0) : a.Celula(1, 0, i); };
    int achado = -1;
    if (aproximada) {
        achado = Aproximada(procurado, n, ler, false);
    } else {
        // The exact search keeps the first match.
        for (int i = 0; i < n && achado < 0; ++i)
            if (Igual(procurado, ler(i))) achado = i;
    }
    if (achado < 0) return Erro(ErroFormula::ND);
    const ValorFormula r = vertical ? a.Celula(1, achado, k - 1) : a.Celula(1, k - 1, achado);
    // An empty cell found is returned as 0.
    return r.EhVazio() ? ValorFormula::Numero(0.0) : r;
}
ValorFormula VLookup(const ArgumentosFuncao& a) { return Procura(a, true); }
ValorFormula HLookup(const ArgumentosFuncao& a) { return Procura(a, false); }

ValorFormula Match(const ArgumentosFuncao& a)
{
    const ValorFormula procurado = a.Valor(0);
    if (procurado.EhErro()) return procurado;
    // The lookup array must be a single row or column, and a 1 by 1 range is read as a column.
    if (!a[1].intervalo || (a[1].Linhas() > 1 && a[1].Colunas() > 1)) return Erro(ErroFormula::ND);
    const NumeroOuErro tipo = a.Numero(2, 1.0);
    if (Falhou(tipo.erro)) return Erro(tipo.erro);
    const bool vertical = a[1].Colunas() == 1;
    const int n = vertical ? a.LinhasUsadas(1) : a.ColunasUsadas(1);
    auto ler = [&](int i) { return vertical ? a.Celula(1, i, 0) : a.Celula(1, 0, i); };
    int achado = -1;
    // Type 0 is exact; a negative type searches a descending list and a positive one an ascending
    // list. The default is 1.
    if (tipo.numero == 0) {
        for (int i = 0; i < n && achado < 0; ++i)
            if (Igual(procurado, ler(i))) achado = i;
    } else {
        achado = Aproximada(procurado, n, ler, tipo.numero < 0);
    }
    if (achado < 0) return Erro(ErroFormula::ND);
    // Positions are reported counting from 1.
    return ValorFormula::Numero(achado + 1);
}

constexpr auto P = CategoriaFuncao::ProcuraReferencia;
// Entries are listed in alphabetical order of name.
const FuncaoFormula kFuncoes[] = {
    {"CHOOSE", P, 2, -1, "index_num|value%d", "Chooses a value from a list of values by its position.", Choose},
    {"COLUMN", P, 0, 1, "reference", "Returns the column number of a reference.", Column},
    {"COLUMNS", P, 1, 1, "array", "Returns the number of columns in a reference.", Columns},
    {"HLOOKUP", P, 3, 4, "lookup_value|table_array|row_index_num|range_lookup",
     "Looks for a value in the top row of a table and returns the value in the same column of a given row.", HLookup},
    {"INDEX", P, 2, 3, "array|row_num|column_num",
     "Returns the value of the cell at the intersection of a row and a column of a range.", Index},
    {"MATCH", P, 2, 3, "lookup_value|lookup_array|match_type",
     "Returns the relative position of an item in a range that matches a value.", Match},
    {"ROW", P, 0, 1, "reference", "Returns the row number of a reference.", Row},
    {"ROWS", P, 1, 1, "array", "Returns the number of rows in a reference.", Rows},
    {"VLOOKUP", P, 3, 4, "lookup_value|table_array|col_index_num|range_lookup",
     "Looks for a value in the first column of a table and returns the value in the same row of a given column.",
     VLookup},
};

} // namespace

// Returns a view of the static table, valid for the whole run.
std::span<const FuncaoFormula> FuncoesProcuraReferencia() { return kFuncoes; }
