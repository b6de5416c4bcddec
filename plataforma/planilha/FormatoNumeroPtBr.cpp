/*
 * Formats a number through a spreadsheet format code the way a Brazilian reader expects it.
 * FormatarNumeroPtBr splits the code into its ';' sections and picks one by the value's sign. It
 * then sends the value to one of three paths: the general form (Geral), a date and time (EhData
 * decides; Data and FormatarData render it) or a digit pattern (FormatarNumerico). The digit path
 * reads the placeholders and literals itself, but leaves rounding and thousands grouping to
 * CFormatoNumero with fixed pt-BR separators, then trims optional decimals and pads required
 * leading zeros.
 */
#include "plataforma/planilha/FormatoNumeroPtBr.h"

#include "plataforma/formato/CFormatoNumero.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Indexed by mes - 1, since Data yields months 1 to 12.
const char* const Meses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                             "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* const MesesCurtos[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
// Indexed by the weekday Data computes, 0 being Sunday.
const char* const Dias[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                            "quinta-feira", "sexta-feira",   "sábado"};
const char* const DiasCurtos[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

// Returns at least one section, so an empty code gives {""}; "0;-0;\"zero\"" gives three.
std::vector<std::string> Secoes(std::string_view formato)
{
    std::vector<std::string> secoes(1);
    bool aspas = false, colchete = false;
    for (std::size_t i = 0; i < formato.size(); ++i) {
        const char c = formato[i];
        if (c == '"' && !colchete)
            aspas = !aspas;
        else if (c == '[' && !aspas)
            colchete = true;
        else if (c == ']' && !aspas)
            colchete = false;
        // An escaped pair is copied whole, so "\;" never splits a section and "\"" never opens a
        // quote.
        if (c == '\\' && !aspas && i + 1 < formato.size()) {
            secoes.back() += formato.substr(i, 2);
            ++i;
            continue;
        }
        if (c == ';' && !aspas && !colchete)
            secoes.emplace_back();
        else
            secoes.back() += c;
    }
    return secoes;
}

// The digits come from to_chars, never from printf: the program runs under the user's C locale (Qt sets it from
// the environment), and a Brazilian one would already write a decimal comma here.
std::string Geral(double valor)
{
    char buffer[64];
    // Whole numbers below 1e11 print with no decimals; anything else keeps up to 10 significant
    // digits, so 1234.5 becomes "1234,5" after the point is swapped.
    const auto [fim, erro] = std::fabs(valor) < 1e11 && valor == std::trunc(valor)
                                 ? std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed, 0)
                                 : std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::general, 10);
    if (erro != std::errc()) return "#NUM!";
    std::string texto(buffer, fim);
    for (char& c : texto)
        if (c == '.') c = ',';
    // A negative zero prints as "-0" in fixed notation and is shown as "0".
    return texto == "-0" ? "0" : texto;
}

// Day, month, year of a 1900-system serial day.
void Data(long serial, int& dia, int& mes, int& ano, int& semana)
{
    // Serial 1 gives (7 % 7) = 0, Sunday; the extra + 7 and % 7 keep negative serials within 0 to
    // 6.
    semana = static_cast<int>(((serial + 6) % 7 + 7) % 7); // serial 1 (1 Jan 1900) was a Sunday in this system
    // Serial 60 is the phantom 29 February, which no civil calendar holds, so it is answered
    // before the conversion.
    if (serial == 60) {
        dia = 29, mes = 2, ano = 1900;
        return;
    }
    // Past the phantom day one more is taken off: serial 61 gives 59 days, which is 1 March 1900.
    long dias = serial < 60 ? serial - 1 : serial - 2; // days since 1 January 1900
    // Civil date from days since 1970-01-01 (H. Hinnant's algorithm).
    long z = dias - 25567 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    ano = static_cast<int>(yoe + era * 400 + (mes <= 2 ? 1 : 0));
}

// The first letter outside quotes and brackets decides: d, m, y, h, s or a (AM/PM) mean a date. A
// '0' or '#' met first means a number, so "[$R$-416] #,##0.00" is numeric.
bool EhData(const std::string& secao)
{
    bool aspas = false, colchete = false;
    for (std::size_t i = 0; i < secao.size(); ++i) {
        const char c = secao[i];
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '"')
            aspas = !aspas;
        else if (c == '[')
            colchete = true;
        else if (c == ']')
            colchete = false;
        else if (!aspas && !colchete) {
            const char m = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (m == 'd' || m == 'm' || m == 'y' || m == 'h' || m == 's' || m == 'a') return true;
            if (c == '0' || c == '#') return false;
        }
    }
    return false;
}

// 5 gives "05"; three or more digits are left as they are.
std::string Dois(int n)
{
    const std::string digitos = std::to_string(n);
    return digitos.size() < 2 ? "0" + digitos : digitos;
}

std::string FormatarData(double valor, const std::string& secao)
{
    // The fraction of a day becomes whole seconds, rounded: 0.5 gives 43200, that is 12:00:00.
    const long serial = static_cast<long>(std::floor(valor));
    const double fracao = valor - static_cast<double>(serial);
    long segundosDia = std::lround(fracao * 86400.0);
    int dia = 0, mes = 0, ano = 0, semana = 0;
    Data(serial, dia, mes, ano, semana);
    const int hora = static_cast<int>(segundosDia / 3600), minuto = static_cast<int>(segundosDia / 60 % 60),
              segundo = static_cast<int>(segundosDia % 60);
    std::string saida;
    bool ultimoHora = false;
    for (std::size_t i = 0; i < secao.size();) {
        const char c = secao[i];
        const char m = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto repeticoes = [&] {
            std::size_t n = 0;
            while (i + n < secao.size() && std::tolower(static_cast<unsigned char>(secao[i + n])) == m) ++n;
            return n;
        };
        // The quoted text is copied without its quotes; an unclosed quote runs to the end of the
        // section.
        if (c == '"') {
            const std::size_t fim = secao.find('"', i + 1);
            saida += secao.substr(i + 1, (fim == std::string::npos ? secao.size() : fim) - i - 1);
            i = fim == std::string::npos ? secao.size() : fim + 1;
        } else if (c == '\\') {
            if (i + 1 < secao.size()) saida += secao[i + 1];
            i += 2;
        } else if (c == '[') {
            const std::size_t fim = secao.find(']', i);
            i = fim == std::string::npos ? secao.size() : fim + 1;
        } else if (m == 'y') {
            const std::size_t n = repeticoes();
            // "y" or "yy" gives the year's last two digits (2024 gives "24"); three or more
            // letters give the full year.
            saida += n <= 2 ? Dois(ano % 100) : std::to_string(ano);
            i += n;
        } else if (m == 'd') {
            const std::size_t n = repeticoes();
            // "d" and "dd" are the day of the month, "ddd" the short weekday and four or more the
            // full weekday.
            saida += n == 1 ? std::to_string(dia) : n == 2 ? Dois(dia) : n == 3 ? DiasCurtos[semana] : Dias[semana];
            i += n;
        } else if (m == 'm') {
            const std::size_t n = repeticoes();
            // "m" right after hours or before seconds is minutes.
            std::size_t j = i + n;
            while (j < secao.size() && !std::isalpha(static_cast<unsigned char>(secao[j]))) ++j;
            // Two or fewer m's are minutes after an hour or before the next letter 's'. So "hh:mm"
            // and "mm:ss" show minutes, while "dd/mm/yyyy" shows the month because 'y' is the next
            // letter.
            const bool minutos = n <= 2 && (ultimoHora || (j < secao.size() && std::tolower(secao[j]) == 's'));
            if (minutos)
                saida += n == 1 ? std::to_string(minuto) : Dois(minuto);
            else
                saida += n == 1   ? std::to_string(mes)
                         : n == 2 ? Dois(mes)
                         : n == 3 ? MesesCurtos[mes - 1]
                                  : Meses[mes - 1];
            i += n;
            ultimoHora = false;
            // The continue skips the update at the bottom, so ultimoHora is cleared here.
            continue;
        } else if (m == 'h') {
            const std::size_t n = repeticoes();
            saida += n == 1 ? std::to_string(hora) : Dois(hora);
            i += n;
            ultimoHora = true;
            // Kept true past the bottom update, so the following 'm' reads as minutes.
            continue;
        } else if (m == 's') {
            const std::size_t n = repeticoes();
            saida += n == 1 ? std::to_string(segundo) : Dois(segundo);
            i += n;
        } else if (c == '@' || c == '_' || c == '*') {
            // '_' and '*' take the next character with them, as a padding width or a fill
            // character that is not drawn.
            i += c == '@' ? 1 : 2;
        } else {
            saida += c;
            ++i;
        }
        // Non-letters such as ':' keep an hour pending, so "h:mm" works; any other letter clears
        // it.
        if (m != 'h') ultimoHora = ultimoHora && !std::isalpha(static_cast<unsigned char>(c));
    }
    return saida;
}

// The separators a Brazilian reader expects, whatever the user's own locale: the report is written in pt-BR.
const DadosLocaleNumero& SeparadoresPtBr(bool milhar)
{
    // Built once on first use; semMilhar is the same data with no thousands separator.
    static const DadosLocaleNumero comMilhar = [] {
        DadosLocaleNumero d;
        d.separadorDecimal = QStringLiteral(",");
        d.separadorMilhar = QStringLiteral(".");
        d.sinalNegativo = QStringLiteral("-");
        d.zeroInicial = true;
        d.ordemNegativo = DadosLocaleNumero::SinalAntes;
        return d;
    }();
    static const DadosLocaleNumero semMilhar = [] {
        DadosLocaleNumero d = comMilhar;
        d.separadorMilhar.clear();
        return d;
    }();
    return milhar ? comMilhar : semMilhar;
}

// sinal is false when the negative section was chosen, since that section writes its own sign;
// only the absolute value is formatted here.
std::string FormatarNumerico(double valor, const std::string& secao, bool sinal)
{
    // The literals before and after the digit placeholders, and the placeholders themselves.
    std::string prefixo, sufixo;
    // '0' before the point counts as a required whole digit. After the point, every placeholder
    // counts toward the maximum, but only '0' and '?' toward the minimum.
    int inteirosMinimos = 0, decimaisMinimos = 0, decimaisMaximos = 0;
    bool milhar = false, percentual = false, depoisPonto = false, vistoDigito = false, temDigito = false;
    for (std::size_t i = 0; i < secao.size(); ++i) {
        const char c = secao[i];
        std::string literal;
        if (c == '"') {
            const std::size_t fim = secao.find('"', i + 1);
            literal = secao.substr(i + 1, (fim == std::string::npos ? secao.size() : fim) - i - 1);
            // i is left on the closing quote; the loop's ++i steps past it.
            i = fim == std::string::npos ? secao.size() : fim;
        } else if (c == '\\') {
            if (i + 1 < secao.size()) literal = secao.substr(i + 1, 1);
            ++i;
        } else if (c == '[') {
            const std::size_t fim = secao.find(']', i);
            const std::string tag = secao.substr(i + 1, (fim == std::string::npos ? secao.size() : fim) - i - 1);
            // "[$R$-416]": a currency symbol with its locale.
            if (tag.size() > 1 && tag[0] == '$')
                literal = tag.substr(1, tag.find('-') == std::string::npos ? std::string::npos : tag.find('-') - 1);
            i = fim == std::string::npos ? secao.size() : fim;
        } else if (c == '_') {
            literal = " ";
            ++i;
        } else if (c == '*') {
            ++i;
        } else if (c == '0' || c == '#' || c == '?') {
            temDigito = vistoDigito = true;
            if (depoisPonto) {
                ++decimaisMaximos;
                if (c != '#') ++decimaisMinimos;
            } else if (c == '0') {
                ++inteirosMinimos;
            }
        } else if (c == '.') {
            depoisPonto = true;
        } else if (c == ',') {
            // A ',' before any placeholder does nothing.
            if (vistoDigito) milhar = true;
        } else if (c == '%') {
            percentual = true;
            literal = "%";
        } else if (c == '@') {
        } else {
            literal = std::string(1, c);
        }
        // Text before the first placeholder is the prefix; everything after it, including text
        // between placeholders, joins the suffix.
        if (!literal.empty()) (vistoDigito ? sufixo : prefixo) += literal;
    }
    // A section without placeholders shows only its text, so "\"zero\"" gives "zero".
    if (!temDigito) return prefixo + sufixo;
    // With '%', 0.125 under "0.0%" is formatted as 12.5, showing "12,5%".
    const double v = std::fabs(valor) * (percentual ? 100.0 : 1.0);
    // The number rule of the whole program rounds and groups the digits; the format code only adds its optional
    // decimals ("#") and its least count of whole digits ("000").
    CFormatoNumero numero(decimaisMaximos, CFormatoNumero::SemUnidade, SeparadoresPtBr(milhar));
    numero.Formatar(v);
    // The number rule gives "Erro" when the digits do not fit; the general form is shown instead.
    if (numero.Texto() == QStringLiteral("Erro")) return Geral(valor); // too long to show in full
    const std::string formatado = numero.Texto().toStdString();
    const std::size_t virgula = formatado.find(',');
    std::string inteiro = formatado.substr(0, virgula);
    std::string decimais = virgula == std::string::npos ? std::string() : formatado.substr(virgula + 1);
    // Trailing zeros beyond the required decimals go: under "0.0#", a text "1,50" becomes "1,5".
    while (static_cast<int>(decimais.size()) > decimaisMinimos && !decimais.empty() && decimais.back() == '0')
        decimais.pop_back();
    // With no required whole digit, 0.5 under "#.##" shows ",5".
    if (inteiro == "0" && inteirosMinimos == 0) inteiro.clear();
    // Leading zeros the code asks for are grouped like the rest ("#,0000": "0.005").
    for (auto digitos = std::count_if(inteiro.begin(), inteiro.end(), [](char c) { return c != '.'; });
         digitos < inteirosMinimos; ++digitos)
        inteiro.insert(0, milhar && digitos > 0 && digitos % 3 == 0 ? "0." : "0");
    std::string texto = inteiro + (decimais.empty() ? std::string() : "," + decimais);
    // A value that rounds to all zeros, such as -0.001 under "0.00", gets no minus sign.
    const bool zero = texto.find_first_not_of("0,.") == std::string::npos;
    // The sign goes before the prefix, so a currency literal follows it.
    return (sinal && valor < 0 && !zero ? "-" : "") + prefixo + texto + sufixo;
}

} // namespace

std::string FormatarNumeroPtBr(double valor, std::string_view formato)
{
    // NaN and the infinities have no digits to show.
    if (!std::isfinite(valor)) return "#NUM!";
    const std::vector<std::string> secoes = Secoes(formato);
    // Secoes always returns a first section, so this index is valid.
    std::string secao = secoes[0];
    bool sinal = true;
    // A zero uses its own section only when there are three; with two, it falls back to the first.
    if (valor < 0 && secoes.size() >= 2) {
        secao = secoes[1];
        sinal = false; // the negative section shows the sign its own way
    } else if (valor == 0 && secoes.size() >= 3) {
        secao = secoes[2];
    }
    std::string teste = secao;
    for (char& c : teste) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // An empty section, "General" in English or Portuguese, and the text format "@" all show the
    // general form.
    if (teste.empty() || teste == "general" || teste == "geral" || teste == "@") return Geral(valor);
    // Negative serials and serials above 2958465 are not drawn as dates and fall back to the
    // general form.
    if (EhData(secao)) return valor < 0 || valor > 2958465 ? Geral(valor) : FormatarData(valor, secao);
    return FormatarNumerico(valor, secao, sinal);
}
