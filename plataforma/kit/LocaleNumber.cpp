/*
 * Formats and reads numbers in one locale's conventions. Formatting goes through CFormatoNumero
 * with the locale's DadosLocaleNumero, and formatProperty first rounds half-up on the six-decimal
 * text before formatting. parse reads a finished entry, accepting both the locale's separators and
 * a plain dot. acceptsPartial checks text while it is typed and uses parse only to say whether the
 * text is complete.
 */
#include "plataforma/kit/LocaleNumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kit {

LocaleNumber::LocaleNumber(QLocale locale) : m_locale(std::move(locale)), m_dados(DadosLocaleNumero::DoLocale(m_locale))
{
    m_locale.setNumberOptions(QLocale::DefaultNumberOptions);
}

QLocale LocaleNumber::brazil() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

QLocale LocaleNumber::userLocale() { return DadosLocaleNumero::LocaleDoUsuario(); }

QChar LocaleNumber::decimalPoint() const
{
    const QString s = m_locale.decimalPoint();
    return s.isEmpty() ? QLatin1Char('.') : s.front();
}

QChar LocaleNumber::groupSeparator() const
{
    const QString s = m_locale.groupSeparator();
    return s.isEmpty() ? QLatin1Char(',') : s.front();
}

QString LocaleNumber::format(double value, int decimals, bool grouping) const
{
    DadosLocaleNumero dados = m_dados;
    if (!grouping) dados.separadorMilhar.clear();
    CFormatoNumero numero(decimals < 0 ? 0 : decimals, CFormatoNumero::SemUnidade, dados);
    numero.Formatar(value);
    return numero.Texto();
}

QString LocaleNumber::formatProperty(double value, int decimals) const
{
    if (!std::isfinite(value)) return QStringLiteral("Erro");
    decimals = decimals < 0 ? 0 : decimals;
    char texto[400];
    const auto fim = std::to_chars(texto, texto + sizeof texto, value, std::chars_format::fixed, 6);
    // Six or more decimals, or a failed conversion, skip the text rounding and go straight to
    // format.
    if (fim.ec != std::errc() || decimals >= 6) return format(value, decimals);
    // The six-decimal text is rounded half-up as text, so what it shows is what a reader of that text expects.
    std::string t(texto, fim.ptr);
    const bool negativo = !t.empty() && t.front() == '-';
    if (negativo) t.erase(0, 1);
    const std::size_t ponto = t.find('.');
    std::string digitos = t.substr(0, ponto) + t.substr(ponto + 1, static_cast<std::size_t>(decimals));
    // The digit after the kept ones decides the rounding. 2.345 prints as "2.345000", so with 2
    // decimals "234" followed by a 5 becomes "235", giving 2.35, though the stored double is
    // slightly below 2.345.
    if (t[ponto + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = digitos.size();
        while (i > 0 && digitos[i - 1] == '9') digitos[--i] = '0';
        if (i == 0)
            digitos.insert(digitos.begin(), '1');
        else
            ++digitos[i - 1];
    }
    const std::size_t inteiros = digitos.size() - static_cast<std::size_t>(decimals);
    std::string arredondado = (negativo ? "-" : "") + digitos.substr(0, inteiros);
    if (decimals > 0) arredondado += "." + digitos.substr(inteiros);
    double v = value;
    std::from_chars(arredondado.data(), arredondado.data() + arredondado.size(), v);
    return format(v, decimals);
}

namespace {

// "1.234.567" groups thousands with `sep` (1-3 digits, then groups of exactly 3).
bool groupsThousands(const QString& digits, QChar sep)
{
    // With '.', "1.234.567" passes, while "12.34" and "1234" do not.
    const QStringList parts = digits.split(sep);
    if (parts.size() < 2) return false;
    if (parts.front().isEmpty() || parts.front().size() > 3) return false;
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (parts[i].size() != 3) return false;
    return true;
}

} // namespace

std::optional<double> LocaleNumber::parse(const QString& text) const
{
    QString t = text.trimmed();
    t.remove(QLatin1Char(' '));
    t.remove(QChar(0x00A0));
    if (t.isEmpty()) return std::nullopt;
    for (QChar c : t)
        if (!(c.isDigit() || c == decimalPoint() || c == groupSeparator() || c == QLatin1Char('-') ||
              c == QLatin1Char('+') || c == QLatin1Char('.')))
            return std::nullopt; // no "nan", "inf", exponents or stray letters
    bool ok = false;
    double v = 0;
    const QString unsignedPart = (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) ? t.mid(1) : t;
    // In pt-BR (decimal ',', group '.'), "1,5" and "1.234" take the locale path, while "1.5" forms
    // no exact thousands groups and the C locale reads it as 1.5. Where the group separator is not
    // '.', every entry takes the locale path.
    if (unsignedPart.contains(decimalPoint()) || groupSeparator() != QLatin1Char('.') ||
        groupsThousands(unsignedPart, groupSeparator())) {
        QString plain = t;
        if (!unsignedPart.contains(decimalPoint()) || plain.indexOf(groupSeparator()) < plain.indexOf(decimalPoint()))
            plain.remove(groupSeparator());
        QLocale l = m_locale;
        v = l.toDouble(plain, &ok);
    } else {
        v = QLocale::c().toDouble(t, &ok);
    }
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool LocaleNumber::acceptsPartial(const QString& text, int integerDigits, int decimals, bool allowNegative,
                                  bool* complete) const
{
    int intDigits = 0, decDigits = 0;
    bool seenPoint = false, seenDigit = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('-') || c == QLatin1Char('+')) {
            if (i != 0 || (c == QLatin1Char('-') && !allowNegative)) return false;
        } else if (c.isDigit()) {
            seenDigit = true;
            if (seenPoint) {
                if (++decDigits > decimals) return false;
            } else if (++intDigits > integerDigits) {
                return false;
            }
        } else if (c == decimalPoint()) {
            if (seenPoint || decimals <= 0) return false;
            seenPoint = true;
        } else if (c == groupSeparator()) {
            // Group separators count as no digit and may stand anywhere before the decimal point.
            if (seenPoint) return false;
        } else if (c != QLatin1Char(' ')) {
            return false;
        }
    }
    // A bare sign is accepted as a start but is not complete. In pt-BR with 3 integer digits and 2
    // decimals, "-" passes incomplete, "12,3" passes complete, and "12,345" is refused earlier.
    if (complete) *complete = seenDigit && parse(text).has_value();
    return true;
}

} // namespace kit
