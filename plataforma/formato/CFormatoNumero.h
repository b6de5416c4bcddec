#pragma once

// The text a grid cell shows for a number: the user's own decimal and thousands separators, groups of three
// digits, a fixed count of decimals, the user's leading-zero and negative-number conventions, then a unit.
// Cells make one formatter per value (construct, Formatar, AplicarUnidade), so the locale is read once per
// process and shared, never queried per cell.

#include <QString>

class QLocale;

// What the formatter needs from a locale. Kept apart from QLocale so that tests (and callers that must show a
// fixed convention) can hand in their own.
struct DadosLocaleNumero {
    // Negative-number orders, in the numbering the stored settings use.
    enum OrdemNegativo {
        Parenteses = 0,        // (1,1)
        SinalAntes = 1,        // -1,1
        SinalEspacoAntes = 2,  // - 1,1
        SinalDepois = 3,       // 1,1-
        EspacoSinalDepois = 4, // 1,1 -
    };

    QString separadorDecimal = QStringLiteral(".");
    QString separadorMilhar = QStringLiteral(",");
    QString sinalNegativo = QStringLiteral("-");
    bool zeroInicial = true; // "0,5" rather than ",5"
    int ordemNegativo = SinalAntes;

    static DadosLocaleNumero DoLocale(const QLocale& locale);
    // The locale the program shows numbers in: the user's (the process's system locale), or Brazilian Portuguese,
    // the program's own language, where the system names none (the C or POSIX locale of a bare machine or a
    // service). Every number on screen, in the grids, the dialogs and the charts, follows it.
    static QLocale LocaleDoUsuario();
    // LocaleDoUsuario's data, read the first time it is asked for and kept for the rest of the process.
    static const DadosLocaleNumero& DoUsuario();

    bool operator==(const DadosLocaleNumero&) const = default;
};

class CFormatoNumero {
public:
    enum Unidade {
        SemUnidade = 0,
        Porcentagem = 1,   // "12,50%"
        Dinheiro = 2,      // "R$ 1.234,56"
        DinheiroPorM2 = 3, // "1.234,56 R$/m²"
        AoAno = 4,         // "12,00 a.a."
        AoMes = 5,         // "0,95 a.m."
    };

    // Longest text a cell accepts; a number whose text would be longer cannot be shown.
    static constexpr int kCapacidade = 698;

    CFormatoNumero(int decimais, int unidade);
    CFormatoNumero(int decimais, int unidade, const DadosLocaleNumero& dados);

    // Writes the formatted number into the output; anything that cannot be shown (not finite, negative count of
    // decimals, too long) writes "Erro". The value is never scaled: a fraction shown as a percentage comes
    // multiplied by 100.
    void Formatar(double valor);
    // Decorates the output with the unit, in place, and returns it.
    const QString& AplicarUnidade();

    const QString& Texto() const { return m_saida; }

private:
    DadosLocaleNumero m_dados;
    int m_decimais;
    int m_unidade;
    QString m_saida;
};
