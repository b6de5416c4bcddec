/*
 * Turns a formula from the Portuguese dialect into its stored form in one left-to-right scan.
 * Quoted runs are copied whole, ';' becomes ',', a comma between two digits becomes '.', and each
 * name is looked up in a sorted table of Portuguese-to-English function names. The lookup
 * upper-cases the name first, accented letters included, so the table's keys must stay upper case
 * and in byte order for the binary search. A name is replaced only when '(' follows it or it is
 * TRUE/FALSE, and never when a '!' follows it.
 */
#include "plataforma/planilha/DialetoFormula.h"

#include "plataforma/planilha/ErroPlanilha.h"

#include <algorithm>
#include <array>
#include <utility>

namespace DialetoFormula {
namespace {

// Portuguese (Brazil) spreadsheet function names and their English file names, sorted for a binary search.
constexpr std::array<std::pair<std::string_view, std::string_view>, 66> Nomes = {{
    {"ABS", "ABS"},
    {"AGORA", "NOW"},
    {"ANO", "YEAR"},
    {"ARRED", "ROUND"},
    {"ARREDONDAR.PARA.BAIXO", "ROUNDDOWN"},
    {"ARREDONDAR.PARA.CIMA", "ROUNDUP"},
    {"ARRUMAR", "TRIM"},
    {"CONCATENAR", "CONCATENATE"},
    {"CONT.NÚM", "COUNT"},
    {"CONT.SE", "COUNTIF"},
    {"CONT.VALORES", "COUNTA"},
    {"CORRESP", "MATCH"},
    {"DATA", "DATE"},
    {"DESLOC", "OFFSET"},
    {"DESVPAD", "STDEV"},
    {"DIA", "DAY"},
    {"DIREITA", "RIGHT"},
    {"E", "AND"},
    {"ESQUERDA", "LEFT"},
    {"EXP", "EXP"},
    {"EXT.TEXTO", "MID"},
    {"FALSO", "FALSE"},
    {"HOJE", "TODAY"},
    {"INDIRETO", "INDIRECT"},
    {"INT", "INT"},
    {"LN", "LN"},
    {"LOG", "LOG"},
    {"MAIOR", "LARGE"},
    {"MAIÚSCULA", "UPPER"},
    {"MENOR", "SMALL"},
    {"MINÚSCULA", "LOWER"},
    {"MOD", "MOD"},
    {"MTIR", "MIRR"},
    {"MÁXIMO", "MAX"},
    {"MÉDIA", "AVERAGE"},
    {"MÊS", "MONTH"},
    {"MÍNIMO", "MIN"},
    {"NÃO", "NOT"},
    {"NÚM.CARACT", "LEN"},
    {"OU", "OR"},
    {"PGTO", "PMT"},
    {"POTÊNCIA", "POWER"},
    {"PROCH", "HLOOKUP"},
    {"PROCV", "VLOOKUP"},
    {"RAIZ", "SQRT"},
    {"SE", "IF"},
    {"SEERRO", "IFERROR"},
    {"SOMA", "SUM"},
    {"SOMARPRODUTO", "SUMPRODUCT"},
    {"SOMASE", "SUMIF"},
    {"TAXA", "RATE"},
    {"TEXTO", "TEXT"},
    {"TIR", "IRR"},
    {"VALOR", "VALUE"},
    {"VERDADEIRO", "TRUE"},
    {"VF", "FV"},
    {"VP", "PV"},
    {"VPL", "NPV"},
    {"XTIR", "XIRR"},
    {"XVPL", "XNPV"},
    {"ÉCÉL.VAZIA", "ISBLANK"},
    {"ÉERRO", "ISERR"},
    {"ÉERROS", "ISERROR"},
    {"ÉNÚM", "ISNUMBER"},
    {"ÉTEXTO", "ISTEXT"},
    {"ÍNDICE", "INDEX"},
}};

bool Digito(char c) { return c >= '0' && c <= '9'; }
bool DeNome(char c)
{
    // '$' and '.' keep "A$1" and "CONT.SE" as one name, and bytes from 0x80 up keep both bytes of
    // a UTF-8 accented letter inside it.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || Digito(c) || c == '_' || c == '.' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Upper case for ASCII and for the accented letters of Portuguese (two-byte UTF-8 from U+00E0 to U+00FE).
std::string Maiusculas(std::string_view nome)
{
    std::string s(nome);
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] >= 'a' && s[i] <= 'z') {
            s[i] = static_cast<char>(s[i] - 'a' + 'A');
        } else if (static_cast<unsigned char>(s[i]) == 0xC3 && i + 1 < s.size()) {
            const auto b = static_cast<unsigned char>(s[i + 1]);
            // After 0xC3, the lower-case letters U+00E0 to U+00FE are 0xA0 to 0xBE and their
            // capitals sit 0x20 lower, e.g. 'ç' (0xC3 0xA7) becomes 'Ç' (0xC3 0x87); 0xB7 is the
            // division sign, which has no capital.
            if (b >= 0xA0 && b <= 0xBE && b != 0xB7) s[i + 1] = static_cast<char>(b - 0x20);
            // The second byte is stepped over whether or not it changed.
            ++i;
        }
    }
    return s;
}

} // namespace

std::string_view NomeIngles(std::string_view nome)
{
    const std::string chave = Maiusculas(nome);
    // string_view compares bytes as unsigned, which is why "MÁXIMO" sits after "MTIR" and the É
    // and Í entries come last: 0xC3 is above every ASCII letter.
    const auto it = std::lower_bound(Nomes.begin(), Nomes.end(), std::string_view(chave),
                                     [](const auto& par, std::string_view k) { return par.first < k; });
    // An empty view means no exact match; a found view points into the static table, not into
    // chave.
    return it != Nomes.end() && it->first == chave ? it->second : std::string_view();
}

std::string ParaArquivo(std::string_view f)
{
    const auto invalida = [&](const char* porque) {
        return ErroPlanilha(StatusPlanilha::ArgumentoInvalido, "IPlanilha",
                            std::string(porque) + ": \"" + std::string(f) + "\"");
    };
    if (!f.empty() && f.front() == '=') f.remove_prefix(1);
    // An empty formula, a lone "=" and "=   " are all refused here.
    if (f.find_first_not_of(" ") == std::string_view::npos) throw invalida("fórmula vazia");

    std::string saida;
    saida.reserve(f.size());
    for (std::size_t i = 0; i < f.size();) {
        const char c = f[i];
        if (c == '"' || c == '\'') {
            // A text or a quoted sheet name, doubled quotes inside.
            std::size_t j = i + 1;
            while (true) {
                // Running out of text before a lone closing quote throws; a doubled quote is
                // content, not the end.
                if (j >= f.size()) throw invalida("aspas sem fechamento");
                if (f[j] == c) {
                    if (j + 1 < f.size() && f[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // The whole quoted run, both quotes included, is copied untouched, so "\"1,5\"" keeps
            // its comma.
            saida.append(f.substr(i, j + 1 - i));
            i = j + 1;
        } else if (c == ';') {
            saida.push_back(',');
            ++i;
        } else if (c == ',') {
            // Between digits a comma is the decimal mark; anywhere else it stays (the file's union operator).
            const bool decimal = i > 0 && Digito(f[i - 1]) && i + 1 < f.size() && Digito(f[i + 1]);
            // "2,5" becomes "2.5", while in "A1,B1" the comma stays because a letter follows it.
            saida.push_back(decimal ? '.' : ',');
            ++i;
        } else if (DeNome(c) && (i == 0 || !DeNome(f[i - 1]))) {
            std::size_t j = i;
            while (j < f.size() && DeNome(f[j])) ++j;
            const std::string_view nome = f.substr(i, j - i);
            const std::string_view ingles = NomeIngles(nome);
            // A name with no '(' after it is left as written, so a column "E" in "E:E" is not
            // turned into AND, while VERDADEIRO and FALSO translate even without parentheses.
            const bool funcao = j < f.size() && f[j] == '(';
            const bool logico = ingles == "TRUE" || ingles == "FALSE";
            // A '!' after the name marks a sheet name, so "SOMA!A1" keeps "SOMA".
            if (!ingles.empty() && (funcao || logico) && !(j < f.size() && f[j] == '!'))
                saida.append(ingles);
            else
                saida.append(nome);
            // Digits start names too, so "12" goes through the lookup, finds nothing and is copied
            // as written.
            i = j;
        } else {
            saida.push_back(c);
            ++i;
        }
    }
    return saida;
}

} // namespace DialetoFormula
