/*
 * Gathers the per-category tables into one catalogue, built on the first call and kept for the
 * rest of the program, ordered by category code and then by name. Every other query reads that
 * catalogue: the functions of a category, a case-insensitive lookup through an index built once
 * from it, the English category names, and the parameter names and signature text shown for a
 * function. The pointers handed out point into the catalogue, which is never changed after it is
 * built.
 */
#include "plataforma/formulas/CatalogoFuncoes.h"

#include "plataforma/formulas/TextoUtf8.h"

#include <algorithm>
#include <unordered_map>

namespace {

std::vector<FuncaoFormula> MontarFuncoes()
{
    std::vector<FuncaoFormula> todas;
    // Each table is appended in turn, so the catalogue holds every entry of every table,
    // duplicates included.
    for (auto tabela : {FuncoesLogicas(), FuncoesMatematicas(), FuncoesEstatisticas(), FuncoesTexto(),
                        FuncoesDataHora(), FuncoesProcuraReferencia(), FuncoesInformacao()})
        todas.insert(todas.end(), tabela.begin(), tabela.end());
    // Category compares by its numeric code, so the order follows the enum (Logical first,
    // Information last); names compare byte by byte.
    std::stable_sort(todas.begin(), todas.end(), [](const FuncaoFormula& a, const FuncaoFormula& b) {
        if (a.categoria != b.categoria) return a.categoria < b.categoria;
        return a.nome < b.nome;
    });
    return todas;
}

// Splits on "|" and keeps empty pieces between adjacent bars: "a||b" gives "a", "", "b". An empty
// input gives no pieces. A trailing bar adds no empty piece, because the loop stops once the rest
// is empty.
std::vector<std::string_view> Abreviacoes(std::string_view parametros)
{
    std::vector<std::string_view> partes;
    while (!parametros.empty()) {
        const auto barra = parametros.find('|');
        partes.push_back(parametros.substr(0, barra));
        if (barra == std::string_view::npos) break;
        parametros.remove_prefix(barra + 1);
    }
    return partes;
}

} // namespace

const std::vector<FuncaoFormula>& FuncoesFormula()
{
    static const std::vector<FuncaoFormula> funcoes = MontarFuncoes();
    return funcoes;
}

std::vector<const FuncaoFormula*> FuncoesDaCategoria(int categoria)
{
    std::vector<const FuncaoFormula*> r;
    for (const FuncaoFormula& f : FuncoesFormula())
        if (categoria < 0 || static_cast<int>(f.categoria) == categoria) r.push_back(&f);
    return r;
}

const FuncaoFormula* ProcurarFuncao(std::string_view nome)
{
    static const auto indice = [] {
        std::unordered_map<std::string, const FuncaoFormula*> m;
        // emplace keeps the first entry for a name, so when a name appears twice the entry that
        // sorts first is the one found.
        for (const FuncaoFormula& f : FuncoesFormula()) m.emplace(std::string(f.nome), &f);
        return m;
    }();
    // Only the query is upper-cased, and only its ASCII letters, so a function is found only if
    // its stored name is already upper case.
    const auto it = indice.find(MaiusculasAscii(nome));
    return it == indice.end() ? nullptr : it->second;
}

std::string_view NomeCategoria(CategoriaFuncao categoria)
{
    switch (categoria) {
    case CategoriaFuncao::Logica: return "Logical";
    case CategoriaFuncao::MatematicaTrigonometria: return "Math & Trig";
    case CategoriaFuncao::Estatistica: return "Statistical";
    case CategoriaFuncao::Texto: return "Text";
    case CategoriaFuncao::DataHora: return "Date & Time";
    case CategoriaFuncao::ProcuraReferencia: return "Lookup & Reference";
    case CategoriaFuncao::Informacao: return "Information";
    }
    // Reached only for a value outside the named enumerators; gives an empty view.
    return {};
}

std::vector<std::string> ParametrosFuncao(const FuncaoFormula& funcao)
{
    const auto abreviacoes = Abreviacoes(funcao.parametros);
    // Examples: max -1 and min 1 give 2 names; max 3 and min 1 give 3; max -1 and min 3 give 3.
    const int n = std::max(funcao.maxParametros < 0 ? 2 : funcao.maxParametros, funcao.minParametros);
    std::vector<std::string> nomes;
    std::string_view anterior;
    int numero = 0;
    for (int i = 0; i < n; ++i) {
        // With no abbreviations at all every parameter is "parm%d"; past the last abbreviation the
        // last one repeats.
        std::string_view a = abreviacoes.empty()                                ? std::string_view("parm%d")
                             : static_cast<std::size_t>(i) < abreviacoes.size() ? abreviacoes[i]
                                                                                : abreviacoes.back();
        // The count runs only over consecutive identical abbreviations and restarts at 1 on any
        // change: "number%d" repeated gives number1, number2.
        numero = a == anterior ? numero + 1 : 1;
        anterior = a;
        std::string nome(a);
        // Only the first "%d" is replaced; an abbreviation without one is used as it stands.
        if (const auto pos = nome.find("%d"); pos != std::string::npos) nome.replace(pos, 2, std::to_string(numero));
        nomes.push_back(std::move(nome));
    }
    return nomes;
}

std::string AssinaturaFuncao(const FuncaoFormula& funcao)
{
    const auto nomes = ParametrosFuncao(funcao);
    std::string s(funcao.nome);
    s += '(';
    if (!nomes.empty()) s += ' ';
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (i > 0) s += ", ";
        // Every parameter from index minParametros on is shown as optional. For SUM, with min 1
        // and max -1, this gives "number1, [number2]" before the ", ...".
        const bool opcional = static_cast<int>(i) >= funcao.minParametros;
        s += opcional ? "[" + nomes[i] + "]" : nomes[i];
    }
    // An unlimited function always has at least two names (see ParametrosFuncao), so the ", ..."
    // always follows a name.
    if (funcao.maxParametros < 0) s += ", ...";
    if (!nomes.empty()) s += ' ';
    s += ')';
    return s;
}
