/*
 * Turns a double into the text a cell shows, using the decimal and thousands separators, sign
 * placement and leading-zero rule read from the user's locale. DoLocale reads those conventions
 * from a QLocale, DoUsuario keeps them for the rest of the process, and each CFormatoNumero copies
 * them when built. Formatar builds m_saida from locale-free fixed digits, grouping them and
 * placing the sign. AplicarUnidade then decorates that same m_saida in place, so it is called
 * after Formatar.
 */
#include "plataforma/formato/CFormatoNumero.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

const QString kErro = QStringLiteral("Erro");

// Separators longer than this are cut, as the stored settings hold at most four characters.
constexpr int kMaxSeparador = 4;

// Where the locale puts the sign, told by how it writes minus one: Qt keeps no order number of its own.
int OrdemNegativoDe(const QLocale& locale, const QString& sinal)
{
    // The locale's order is inferred from its text for one and minus one; an empty sign, or a
    // minus one written like one, falls back to SinalAntes.
    const QString um = locale.toString(1);
    const QString menosUm = locale.toString(-1);
    if (sinal.isEmpty() || menosUm == um) return DadosLocaleNumero::SinalAntes;
    if (menosUm.startsWith(QLatin1Char('(')) && menosUm.endsWith(QLatin1Char(')')))
        return DadosLocaleNumero::Parenteses;
    // The spaced form is tested before the plain one because "1 -" also ends with "-"; only "1-"
    // reaches the next test.
    if (menosUm.endsWith(QLatin1Char(' ') + sinal)) return DadosLocaleNumero::EspacoSinalDepois;
    if (menosUm.endsWith(sinal)) return DadosLocaleNumero::SinalDepois;
    // "- 1" is sign, space, digits; "-1" matches nothing here and ends as SinalAntes.
    if (menosUm.startsWith(sinal + QLatin1Char(' '))) return DadosLocaleNumero::SinalEspacoAntes;
    return DadosLocaleNumero::SinalAntes;
}

} // namespace

DadosLocaleNumero DadosLocaleNumero::DoLocale(const QLocale& locale)
{
    DadosLocaleNumero dados;
    dados.separadorDecimal = locale.decimalPoint().left(kMaxSeparador);
    dados.separadorMilhar = locale.groupSeparator().left(kMaxSeparador);
    // An empty sign from the locale keeps the default "-".
    if (!locale.negativeSign().isEmpty()) dados.sinalNegativo = locale.negativeSign();
    // Qt writes fractions below one with their zero in every locale it knows; ask anyway rather than assume.
    const QString meio = locale.toString(0.5, 'f', 1);
    // Leading zero is off only when 0.5 came out starting with the decimal point, as ".5".
    dados.zeroInicial = !meio.startsWith(locale.decimalPoint());
    dados.ordemNegativo = OrdemNegativoDe(locale, dados.sinalNegativo);
    return dados;
}

QLocale DadosLocaleNumero::LocaleDoUsuario()
{
    const QLocale sistema = QLocale::system();
    if (sistema.language() == QLocale::C || sistema.language() == QLocale::AnyLanguage)
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return sistema;
}

const DadosLocaleNumero& DadosLocaleNumero::DoUsuario()
{
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe.
    static const DadosLocaleNumero dados = DoLocale(LocaleDoUsuario());
    return dados;
}

CFormatoNumero::CFormatoNumero(int decimais, int unidade)
    : CFormatoNumero(decimais, unidade, DadosLocaleNumero::DoUsuario())
{
}

CFormatoNumero::CFormatoNumero(int decimais, int unidade, const DadosLocaleNumero& dados)
    : m_dados(dados), m_decimais(decimais), m_unidade(unidade)
{
}

void CFormatoNumero::Formatar(double valor)
{
    if (!std::isfinite(valor) || m_decimais < 0) {
        m_saida = kErro;
        return;
    }

    // Fixed-point digits without any locale (the C locale may have been switched by Qt); correctly rounded.
    char buffer[kCapacidade + 1];
    // to_chars writes at most kCapacidade characters; digits that would not fit give an error
    // code, and the text becomes "Erro". Example: -1234.567 with 2 decimals gives "-1234.57".
    const auto [fim, erro] = std::to_chars(buffer, buffer + kCapacidade, valor, std::chars_format::fixed, m_decimais);
    if (erro != std::errc()) {
        m_saida = kErro;
        return;
    }
    std::string_view digitos(buffer, static_cast<size_t>(fim - buffer));

    bool negativo = false;
    // The sign is taken off so the digits can be grouped alone; it is put back later in the
    // locale's order.
    if (!digitos.empty() && digitos.front() == '-') {
        negativo = true;
        digitos.remove_prefix(1);
    }
    const size_t ponto = digitos.find('.');
    const std::string_view inteira = digitos.substr(0, ponto);
    // With 0 decimals to_chars writes no point, so the fraction is empty and no decimal separator
    // is added.
    const std::string_view fracao = ponto == std::string_view::npos ? std::string_view() : digitos.substr(ponto + 1);
    // A value that rounds to zero shows no sign ("-0,00" reads as a loss that is not there).
    if (digitos.find_first_not_of("0.") == std::string_view::npos) negativo = false;

    QString numero;
    numero.reserve(static_cast<qsizetype>(digitos.size() + digitos.size() / 3 * m_dados.separadorMilhar.size() + 8));
    // Only an integer part of exactly "0" followed by a fraction is dropped; with 0 decimals the
    // "0" stays.
    const bool omitirZero = !m_dados.zeroInicial && inteira == "0" && !fracao.empty();
    if (!omitirZero) {
        for (size_t i = 0; i < inteira.size(); ++i) {
            // A separator goes before digit i when the digits left from i onward are a multiple of
            // three: "1234567" gets one before i=1 (6 left) and i=4 (3 left), giving "1.234.567".
            if (i > 0 && (inteira.size() - i) % 3 == 0) numero += m_dados.separadorMilhar;
            numero += QLatin1Char(inteira[i]);
        }
    }
    if (!fracao.empty()) {
        numero += m_dados.separadorDecimal;
        numero += QLatin1String(fracao.data(), static_cast<qsizetype>(fracao.size()));
    }

    if (negativo) {
        const QString& s = m_dados.sinalNegativo;
        switch (m_dados.ordemNegativo) {
        case DadosLocaleNumero::Parenteses: numero = QLatin1Char('(') + numero + QLatin1Char(')'); break;
        case DadosLocaleNumero::SinalEspacoAntes: numero = s + QLatin1Char(' ') + numero; break;
        case DadosLocaleNumero::SinalDepois: numero = numero + s; break;
        case DadosLocaleNumero::EspacoSinalDepois: numero = numero + QLatin1Char(' ') + s; break;
        case DadosLocaleNumero::SinalAntes: numero = s + numero; break;
        // ordemNegativo is a plain int and may come from caller-supplied data, so a value outside
        // the enum is possible.
        default: m_saida = kErro; return; // an order the settings do not define
        }
    }

    // The length is checked again because separators and the sign were added after the to_chars
    // bound.
    if (numero.size() > kCapacidade) {
        m_saida = kErro;
        return;
    }
    m_saida = numero;
}

const QString& CFormatoNumero::AplicarUnidade()
{
    switch (m_unidade) {
    // Dinheiro is the only unit written before the number; an unknown unit leaves the text
    // unchanged.
    case Porcentagem: m_saida += QStringLiteral("%"); break;
    case Dinheiro: m_saida.prepend(QStringLiteral("R$ ")); break;
    case DinheiroPorM2: m_saida += QStringLiteral(" R$/m²"); break;
    case AoAno: m_saida += QStringLiteral(" a.a."); break;
    case AoMes: m_saida += QStringLiteral(" a.m."); break;
    default: break;
    }
    return m_saida;
}
