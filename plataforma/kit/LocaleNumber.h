#pragma once

#include "plataforma/formato/CFormatoNumero.h"

#include <QLocale>
#include <QString>
#include <optional>

namespace kit {

// Numbers as the user reads and types them, in the user's locale as the one number display rule chooses it
// (DadosLocaleNumero::LocaleDoUsuario: Brazilian separators, "1.234,56", where the system names no locale) unless a
// locale is given. Shown through CFormatoNumero, so a field and a grid cell show a number alike. Non-finite values
// are shown as "Erro".
class LocaleNumber {
public:
    explicit LocaleNumber(QLocale locale = userLocale());

    static QLocale brazil();
    static QLocale userLocale();

    const QLocale& locale() const { return m_locale; }
    QChar decimalPoint() const;
    QChar groupSeparator() const;

    // `decimals` fixed decimals, thousands grouped unless `grouping` is false; "Erro" for NaN and infinities.
    QString format(double value, int decimals, bool grouping = true) const;
    // How property grids show a value: first cut to six decimals (a value stored a hair below a half, 0.12344999999,
    // shows as 0,1235 at four decimals, the way the user typed it), then `decimals` fixed decimals, grouped; "Erro"
    // for NaN and infinities. Every property grid shows its numbers through this one rule.
    QString formatProperty(double value, int decimals) const;

    // Typed text to a number: spaces around are ignored; the locale's groups are accepted ("1.234,56", "1234,56").
    // A text without the locale's decimal separator whose points do not group thousands is read with a decimal
    // point ("12.5" is twelve and a half, "1.234" is one thousand two hundred and thirty-four). Nothing for text that
    // is not a finite number.
    std::optional<double> parse(const QString& text) const;

    // Whether the text is an acceptable start of a number with at most `integerDigits` and `decimals` digits
    // (`allowNegative` for a leading '-'); `complete` tells whether it is also a whole number already.
    bool acceptsPartial(const QString& text, int integerDigits, int decimals, bool allowNegative, bool* complete) const;

private:
    QLocale m_locale;
    DadosLocaleNumero m_dados; // the locale's separators and sign, for CFormatoNumero
};

} // namespace kit
