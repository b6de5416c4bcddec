// The Portuguese formula dialect into the file's form, and references moved by row insertions and copies.
#include "plataforma/planilha/DialetoFormula.h"
#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/planilha/ReferenciasFormula.h"

#include <gtest/gtest.h>

namespace {

// Each case gives ParaArquivo a formula as typed in Portuguese and the text it must return. The
// leading "=" is dropped, function names are translated whatever their case or accents, ";"
// becomes "," and decimal commas become points. Text in double quotes, quoted sheet names and cell
// names such as E1 or SE1 pass through untouched. The last case has no "=" and is still converted.
TEST(DialetoFormulaTeste, FormulasDoRelatorio)
{
    // The report's own formula texts and the file's spelling of each (hand translated).
    const struct {
        const char* portugues;
        const char* arquivo;
    } casos[] = {
        {"=SOMA(I25;L25;O25)", "SUM(I25,L25,O25)"},
        {"=SOMA(J10:W10) + G10 + AB10", "SUM(J10:W10) + G10 + AB10"},
        {"=MÁXIMO($AN$10:$AN$49)", "MAX($AN$10:$AN$49)"},
        {"=máximo(A1;mínimo(B1;2,5))", "MAX(A1,MIN(B1,2.5))"},
        {"=SE(AI11<>0;AN10+AI11;0)", "IF(AI11<>0,AN10+AI11,0)"},
        {"=SE(E(A1>0;OU(B1=1;NÃO(C1)));VERDADEIRO;FALSO)", "IF(AND(A1>0,OR(B1=1,NOT(C1))),TRUE,FALSE)"},
        {"=NPV('14-Taxa de Desconto'!$I$5;AJ11:AJ39)+AJ10", "NPV('14-Taxa de Desconto'!$I$5,AJ11:AJ39)+AJ10"},
        {"=VPL(0,1;A1:A5)+TIR(A1:A5)", "NPV(0.1,A1:A5)+IRR(A1:A5)"},
        {"=SE($AV$5=0;0;AV10/$AV$5)", "IF($AV$5=0,0,AV10/$AV$5)"},
        {"=MÉDIA(A1:A3)&\"SOMA(1;2,5)\"", "AVERAGE(A1:A3)&\"SOMA(1;2,5)\""},
        {"='SE;x'!A1+E1+SE1", "'SE;x'!A1+E1+SE1"},
        {"=CONT.SE(A1:A9;\">0\")+SOMASE(A1:A9;\">0\")", "COUNTIF(A1:A9,\">0\")+SUMIF(A1:A9,\">0\")"},
        {"1,5*2", "1.5*2"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.portugues);
        EXPECT_EQ(DialetoFormula::ParaArquivo(caso.portugues), caso.arquivo);
    }
    // Mixed case still translates; a name with no Portuguese entry, even an English one, gives an
    // empty string.
    EXPECT_EQ(DialetoFormula::NomeIngles("Máximo"), "MAX");
    EXPECT_EQ(DialetoFormula::NomeIngles("NPV"), "");
    // Empty text, a bare "=", "=" followed only by spaces, and an unclosed string or sheet quote
    // are refused with ErroPlanilha.
    for (const char* ruim : {"", "=", "=  ", "=\"aberto", "='Plan!A1"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(DialetoFormula::ParaArquivo(ruim), ErroPlanilha);
    }
}

TEST(ReferenciasFormulaTeste, InsercaoDeLinhasMoveOQueEstaAbaixo)
{
    // Two rows inserted after row 11 of sheet "Fluxo"; the formula belongs to `propria`.
    const struct {
        const char* formula;
        const char* propria;
        const char* esperado;
    } casos[] = {
        {"A11+A12+$B$12+A1", "Fluxo", "A11+A14+$B$14+A1"},
        {"SUM(D10:D12)", "Fluxo", "SUM(D10:D14)"}, // spans the insertion: grows
        {"SUM(D12:D20)", "Fluxo", "SUM(D14:D22)"}, // below: moves
        {"SUM(D2:D11)", "Fluxo", "SUM(D2:D11)"},   // above and ending on the row: stays
        {"SUM(A:A)+SUM(11:12)", "Fluxo", "SUM(A:A)+SUM(11:14)"},
        {"Fluxo!B12+'Outra'!B12", "Resumo", "Fluxo!B14+'Outra'!B12"},
        {"'fluxo'!B12+B12", "Resumo", "'fluxo'!B14+B12"}, // sheet names ignore case
        {"\"A12\"&LOG10(A12)&[1]Fluxo!A12", "Fluxo", "\"A12\"&LOG10(A14)&[1]Fluxo!A12"},
        {"Taxa*1.5E+12", "Fluxo", "Taxa*1.5E+12"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.formula);
        // Only rows after row 11 move: A12 becomes A14 while A11 stays, so a range ending on 11 is
        // unchanged and one starting on 10 grows only at its end. Quoted text, a function name
        // such as LOG10, a reference into another workbook ([1]) and a number with an exponent are
        // left alone.
        EXPECT_EQ(ReferenciasFormula::InserirLinhas(caso.formula, caso.propria, "Fluxo", 11, 2), caso.esperado);
    }
    EXPECT_EQ(ReferenciasFormula::InserirLinhas("'15-Fluxo_de_Caixa'!$AK$10:$AK$40", "", "15-Fluxo_de_Caixa", 11, 5),
              "'15-Fluxo_de_Caixa'!$AK$10:$AK$45");
    // A reference pushed past the last row, 1048576 + 2, becomes #REF!.
    EXPECT_EQ(ReferenciasFormula::InserirLinhas("A1048576", "Fluxo", "Fluxo", 11, 2), "#REF!");
}

TEST(ReferenciasFormulaTeste, CopiaMoveSoOQueERelativo)
{
    EXPECT_EQ(ReferenciasFormula::Deslocar("SUM(J10:W10)+G10+$AB$10+AB$10+$AB10", 3, 0),
              "SUM(J13:W13)+G13+$AB$10+AB$10+$AB13");
    // 13 rows down and 12 columns right: column C (3) becomes O (15) and row 9 becomes 22; $C
    // keeps its column but its row still moves.
    EXPECT_EQ(ReferenciasFormula::Deslocar("C9+Plan2!C9+'Outra folha'!$C9", 13, 12),
              "O22+Plan2!O22+'Outra folha'!$C22");
    // Moving one row up takes A1 to row 0, which becomes #REF!, while B2 becomes B1.
    EXPECT_EQ(ReferenciasFormula::Deslocar("A1+B2", -1, 0), "#REF!+B1");
    ReferenciasFormula::Referencia r;
    EXPECT_TRUE(ReferenciasFormula::Ler("'A b'!$C$9:D10", r));
    EXPECT_EQ(r.planilha, "A b");
    EXPECT_EQ(r.fim.coluna, 4);
    EXPECT_FALSE(ReferenciasFormula::Ler("A1+B1", r));
    EXPECT_FALSE(ReferenciasFormula::Ler("SOMA", r));
}

} // namespace
