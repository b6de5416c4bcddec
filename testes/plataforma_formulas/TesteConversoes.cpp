// Conversions at the edges of the engine: numbers to and from text, A1 addresses, serial days, reference
// rewriting of copied and moved formulas.
#include "plataforma/formulas/AjusteReferencias.h"
#include "plataforma/formulas/DatasSeriais.h"
#include "plataforma/formulas/ReferenciaA1.h"
#include "plataforma/formulas/ValorFormula.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>

namespace {

TEST(ValorFormula, NumeroParaTextoComoPlanilha)
{
    // Expected texts from LibreOffice Calc's =x&"" where they agree; the exponent form as the other spreadsheet
    // writes it.
    struct Caso {
        double numero;
        const char* texto;
    } casos[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {-2.5, "-2.5"},
        {1.0 / 3, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {1e-5, "0.00001"},
        {1e-10, "0.0000000001"},
        {123456789012345.0, "123456789012345"},
        {123456.7890123456, "123456.789012346"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {1.5e-11, "1.5E-11"},
        {-1e100, "-1E+100"},
        {1428571428.5714285, "1428571428.57143"},
    };
    // Qt switches the C locale; the texts must not follow it.
    std::setlocale(LC_ALL, "pt_BR.UTF-8");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        // Results keep at most 15 significant digits and drop trailing zeros, and exponent form is
        // used from 1e15 up and for 1.5e-11; the decimal point stays a period under the pt_BR
        // locale set above.
        EXPECT_EQ(NumeroParaTexto(c.numero), c.texto);
    }
    std::setlocale(LC_ALL, "C");
}

TEST(ValorFormula, TextoParaNumero)
{
    EXPECT_EQ(TextoParaNumero(" 1.5 "), 1.5);
    EXPECT_EQ(TextoParaNumero("-2e3"), -2000.0);
    EXPECT_EQ(TextoParaNumero("+.5"), 0.5);
    EXPECT_EQ(TextoParaNumero("50%"), 0.5);
    // Refused: the empty text, a decimal comma, a second point, the words inf and nan, a bare
    // exponent, inner spaces, a doubled sign and a value that overflows double.
    for (const char* t : {"", "1,5", "1.2.3", "inf", "nan", "1e", "abc", "1 2", "--1", "1e999"}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(TextoParaNumero(t).has_value());
    }
}

TEST(ReferenciaA1, LeituraEEscrita)
{
    EXPECT_EQ(LerReferenciaCelula("b3"), (ReferenciaCelula{3, 2, false, false}));
    // Columns count from A = 1, so AA is 27; column XFD (16384) and row 1048576 are the largest
    // accepted.
    EXPECT_EQ(LerReferenciaCelula("$AA$10"), (ReferenciaCelula{10, 27, true, true}));
    EXPECT_EQ(LerReferenciaCelula("XFD1048576"), (ReferenciaCelula{1048576, 16384, false, false}));
    // Refused: a missing row or column, row 0, a leading zero, column XFE, row 1048577, four
    // letters, trailing text and stray signs.
    for (const char* t : {"", "A", "1", "A0", "A01", "XFE1", "A1048577", "AAAA1", "A1B", "$", "A$", "1ABC", "A-B"}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(LerReferenciaCelula(t).has_value());
    }
    const auto r = LerReferenciaIntervalo("C4:$A1");
    ASSERT_TRUE(r);
    // The range is put in order, top-left first, and each coordinate keeps its own dollar sign.
    EXPECT_EQ(TextoIntervalo(*r), "$A1:C4");
    EXPECT_EQ(TextoIntervalo(*LerReferenciaIntervalo("B3")), "B3");
    EXPECT_FALSE(LerReferenciaIntervalo("A1:").has_value());
    EXPECT_EQ(EnderecoCelula(3, 2), "B3");
}

TEST(DatasSeriais, SistemaDe1900ComDiaFicticio)
{
    struct Caso {
        int serial, ano, mes, dia;
    } casos[] = {
        {1, 1900, 1, 1},     {59, 1900, 2, 28},    {60, 1900, 2, 29},       {61, 1900, 3, 1},
        {36526, 2000, 1, 1}, {45351, 2024, 2, 29}, {2958465, 9999, 12, 31},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.serial);
        int a, m, d;
        DataDeSerial(c.serial, a, m, d);
        EXPECT_EQ((std::array{a, m, d}), (std::array{c.ano, c.mes, c.dia}));
        // Serial 60 is 29 February 1900, a day DiasNoMes(1900, 2) = 28 says does not exist, so no
        // date maps back to it and the reverse check is skipped.
        if (c.serial != 60) {
            EXPECT_EQ(SerialDeData(c.ano, c.mes, c.dia), c.serial);
        }
    }
    EXPECT_EQ(DiasNoMes(1900, 2), 28);
    EXPECT_EQ(DiasNoMes(2000, 2), 29);
}

TEST(AjusteReferencias, CopiaMoveSoOQueERelativo)
{
    // Shifting by 2 rows and 1 column moves only the relative parts: A1 becomes B3, B$3 changes
    // only its column, $C4 only its row, and $B$2 stays.
    EXPECT_EQ(DeslocarFormula("=A1+$B$2+B$3+$C4", 2, 1), "=B3+$B$2+C$3+$C6");
    EXPECT_EQ(DeslocarFormula("=SUM(A1:B2) + \"A1\"", 1, 0), "=SUM(A2:B3) + \"A1\"");
    // A reference pushed above row 1 turns into #REF!; a formula that does not parse, a text
    // without a leading = and A1 inside quotes all come back unchanged.
    EXPECT_EQ(DeslocarFormula("=A1*2", -1, 0), "=#REF!*2");
    EXPECT_EQ(DeslocarFormula("=1+", 1, 1), "=1+");
    EXPECT_EQ(DeslocarFormula("texto A1", 1, 1), "texto A1");
}

TEST(AjusteReferencias, LinhasInseridasEExcluidas)
{
    struct Caso {
        const char* formula;
        int linha, quantidade;
        bool inserir;
        const char* resultado;
    } casos[] = {
        {"=SUM(A1:A10)", 5, 2, true, "=SUM(A1:A12)"},
        {"=SUM(A1:A10)", 11, 2, true, "=SUM(A1:A10)"}, // below the range: it does not grow
        {"=SUM(A3:A10)", 1, 1, true, "=SUM(A4:A11)"},
        {"=$A$5+A4", 5, 1, true, "=$A$6+A4"},
        {"=SUM(A1:A10)", 3, 2, false, "=SUM(A1:A8)"},
        {"=SUM(A3:A4)", 3, 2, false, "=SUM(#REF!)"},
        {"=SUM(A3:A10)", 1, 5, false, "=SUM(A1:A5)"},
        {"=SUM(A1:A4)", 3, 4, false, "=SUM(A1:A2)"},
        {"=A5 + A6", 5, 1, false, "=#REF! + A5"},
    };
    // Inserting before row 5 grows A1:A10 to A1:A12; deleting rows 1 to 5 from A3:A10 leaves its
    // rows 6 to 10, now 1 to 5; a range or cell wholly deleted becomes #REF!.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formula);
        EXPECT_EQ(AjustarFormulaLinhas(c.formula, c.linha, c.quantidade, c.inserir), c.resultado);
    }
}

} // namespace
