#include "plataforma/planilha/FormatoNumeroPtBr.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const Meses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                             "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char* const MesesCurtos[] = {"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
const char* const Dias[] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                            "quinta-feira", "sexta-feira",   "sábado"};
const char* const DiasCurtos[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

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

std::string Geral(double valor)
{
    char buffer[64];
    if (std::fabs(valor) < 1e11 && valor == std::trunc(valor)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", valor);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.10g", valor);
    }
    std::string texto = buffer;
    for (char& c : texto)
        if (c == '.') c = ',';
    return texto == "-0" ? "0" : texto;
}

// Day, month, year of a 1900-system serial day.
void Data(long serial, int& dia, int& mes, int& ano, int& semana)
{
    semana = static_cast<int>(((serial + 6) % 7 + 7) % 7); // serial 1 (1 Jan 1900) was a Sunday in this system
    if (serial == 60) {
        dia = 29, mes = 2, ano = 1900;
        return;
    }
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

std::string Dois(int n)
{
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string FormatarData(double valor, const std::string& secao)
{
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
            saida += n <= 2 ? Dois(ano % 100) : std::to_string(ano);
            i += n;
        } else if (m == 'd') {
            const std::size_t n = repeticoes();
            saida += n == 1 ? std::to_string(dia) : n == 2 ? Dois(dia) : n == 3 ? DiasCurtos[semana] : Dias[semana];
            i += n;
        } else if (m == 'm') {
            const std::size_t n = repeticoes();
            // "m" right after hours or before seconds is minutes.
            std::size_t j = i + n;
            while (j < secao.size() && !std::isalpha(static_cast<unsigned char>(secao[j]))) ++j;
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
            continue;
        } else if (m == 'h') {
            const std::size_t n = repeticoes();
            saida += n == 1 ? std::to_string(hora) : Dois(hora);
            i += n;
            ultimoHora = true;
            continue;
        } else if (m == 's') {
            const std::size_t n = repeticoes();
            saida += n == 1 ? std::to_string(segundo) : Dois(segundo);
            i += n;
        } else if (c == '@' || c == '_' || c == '*') {
            i += c == '@' ? 1 : 2;
        } else {
            saida += c;
            ++i;
        }
        if (m != 'h') ultimoHora = ultimoHora && !std::isalpha(static_cast<unsigned char>(c));
    }
    return saida;
}

std::string Agrupar(const std::string& inteiro)
{
    std::string saida;
    const std::size_t n = inteiro.size();
    for (std::size_t i = 0; i < n; ++i) {
        saida += inteiro[i];
        if ((n - i - 1) % 3 == 0 && i + 1 < n) saida += '.';
    }
    return saida;
}

std::string FormatarNumerico(double valor, const std::string& secao, bool sinal)
{
    // The literals before and after the digit placeholders, and the placeholders themselves.
    std::string prefixo, sufixo;
    int inteirosMinimos = 0, decimaisMinimos = 0, decimaisMaximos = 0;
    bool milhar = false, percentual = false, depoisPonto = false, vistoDigito = false, temDigito = false;
    for (std::size_t i = 0; i < secao.size(); ++i) {
        const char c = secao[i];
        std::string literal;
        if (c == '"') {
            const std::size_t fim = secao.find('"', i + 1);
            literal = secao.substr(i + 1, (fim == std::string::npos ? secao.size() : fim) - i - 1);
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
            if (vistoDigito) milhar = true;
        } else if (c == '%') {
            percentual = true;
            literal = "%";
        } else if (c == '@') {
        } else {
            literal = std::string(1, c);
        }
        if (!literal.empty()) (vistoDigito ? sufixo : prefixo) += literal;
    }
    if (!temDigito) return prefixo + sufixo;
    double v = std::fabs(valor) * (percentual ? 100.0 : 1.0);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimaisMaximos, v);
    std::string numero = buffer;
    std::string inteiro = numero.substr(0, numero.find('.'));
    std::string decimais = numero.find('.') == std::string::npos ? std::string() : numero.substr(numero.find('.') + 1);
    while (static_cast<int>(decimais.size()) > decimaisMinimos && !decimais.empty() && decimais.back() == '0')
        decimais.pop_back();
    if (inteiro == "0" && inteirosMinimos == 0) inteiro.clear();
    while (static_cast<int>(inteiro.size()) < inteirosMinimos) inteiro.insert(0, "0");
    if (milhar) inteiro = Agrupar(inteiro);
    std::string texto = inteiro + (decimais.empty() ? std::string() : "," + decimais);
    const bool zero = texto.find_first_not_of("0,.") == std::string::npos;
    return (sinal && valor < 0 && !zero ? "-" : "") + prefixo + texto + sufixo;
}

} // namespace

std::string FormatarNumeroPtBr(double valor, std::string_view formato)
{
    if (!std::isfinite(valor)) return "#NUM!";
    const std::vector<std::string> secoes = Secoes(formato);
    std::string secao = secoes[0];
    bool sinal = true;
    if (valor < 0 && secoes.size() >= 2) {
        secao = secoes[1];
        sinal = false; // the negative section shows the sign its own way
    } else if (valor == 0 && secoes.size() >= 3) {
        secao = secoes[2];
    }
    std::string teste = secao;
    for (char& c : teste) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (teste.empty() || teste == "general" || teste == "geral" || teste == "@") return Geral(valor);
    if (EhData(secao)) return valor < 0 || valor > 2958465 ? Geral(valor) : FormatarData(valor, secao);
    return FormatarNumerico(valor, secao, sinal);
}
