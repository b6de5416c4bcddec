#include "plataforma/formulas/FolhaFormulas.h"
#include "plataforma/formulas/ReferenciaA1.h"

#include <gtest/gtest.h>

namespace {

TEST(FolhaFormulas, EntradasTipadas)
{
    FolhaFormulas f;
    f.DefinirEntrada(1, 1, "1.5");
    f.DefinirEntrada(2, 1, "texto");
    f.DefinirEntrada(3, 1, "true");
    f.DefinirEntrada(4, 1, "'12");
    EXPECT_EQ(f.Valor(1, 1), ValorFormula::Numero(1.5));
    EXPECT_EQ(f.Valor(2, 1), ValorFormula::Texto("texto"));
    EXPECT_EQ(f.Valor(3, 1), ValorFormula::Logico(true));
    EXPECT_EQ(f.Valor(4, 1), ValorFormula::Texto("12"));
    EXPECT_EQ(f.Entrada(4, 1), "'12");
    EXPECT_TRUE(f.Valor(9, 9).EhVazio());
}

TEST(FolhaFormulas, FormulaRecalculaDependentes)
{
    FolhaFormulas f;
    f.DefinirEntrada(1, 1, "2");
    f.DefinirEntrada(2, 1, "=A1*3");
    f.DefinirEntrada(3, 1, "=SUM(A1:A2; 1)");
    EXPECT_EQ(f.TextoExibicao(2, 1), "6");
    EXPECT_EQ(f.TextoExibicao(3, 1), "9");
    f.DefinirEntrada(1, 1, "10");
    EXPECT_EQ(f.TextoExibicao(3, 1), "41");
    EXPECT_EQ(f.FormulasCalculadas(), 2u);
    EXPECT_EQ(f.TextoFormula(3, 1), "=SUM(A1:A2; 1)");
}

TEST(FolhaFormulas, CicloDaErro)
{
    FolhaFormulas f;
    f.DefinirEntrada(1, 1, "=B1+1");
    f.DefinirEntrada(1, 2, "=A1+1");
    f.DefinirEntrada(1, 3, "=ISERROR(A1)");
    EXPECT_EQ(f.TextoExibicao(1, 1), "#REF!");
    EXPECT_EQ(f.TextoExibicao(1, 2), "#REF!");
    f.DefinirEntrada(1, 2, "5");
    EXPECT_EQ(f.TextoExibicao(1, 1), "6");
}

} // namespace

namespace {

TEST(FolhaFormulas, CadeiaLongaSemRecursao)
{
    // Each formula reads the one above: a recursive evaluation would overflow the stack long before the end.
    constexpr int n = 12000;
    FolhaFormulas f;
    f.IniciarLote();
    f.DefinirEntrada(1, 1, "1");
    for (int l = 2; l <= n; ++l) f.DefinirEntrada(l, 1, "=A" + std::to_string(l - 1) + "+1");
    f.ConcluirLote();
    EXPECT_EQ(f.Valor(n, 1), ValorFormula::Numero(n));
    f.DefinirEntrada(1, 1, "=A" + std::to_string(n));
    EXPECT_EQ(f.TextoExibicao(n, 1), "#REF!");
    EXPECT_EQ(f.TextoExibicao(2, 1), "#REF!");
    f.DefinirEntrada(1, 1, "0");
    EXPECT_EQ(f.Valor(n, 1), ValorFormula::Numero(n - 1));
}

TEST(FolhaFormulas, FormulaInvalidaMostraNome)
{
    FolhaFormulas f;
    struct Caso {
        const char* entrada;
        bool valida;
        const char* exibicao;
    } casos[] = {
        {"=1+", false, "#NAME?"},
        {"=(1", false, "#NAME?"},
        {"=SUM(1", false, "#NAME?"},
        {"=\"abc", false, "#NAME?"},
        {"=ROUND()", false, "#NAME?"},          // too few arguments
        {"=NOT(1;2)", false, "#NAME?"},         // too many
        {"=NOSUCHFUNCTION(1)", true, "#NAME?"}, // parses; unknown names have no value
        {"=foo+1", true, "#NAME?"},
        {"=1/0", true, "#DIV/0!"},
        {"=#N/A", true, "#N/A"},
        {"=sum(1,2;3)", true, "6"},
        {"=-2^2", true, "4"},
        {"=2^3^2", true, "64"},
        {"=1+2*3-4/2", true, "5"},
        {"=50%*2", true, "1"},
        {"=\"a\"\"b\"&1.5", true, "a\"b1.5"},
        {"=\"\"\"\"", true, "\""},
        {"=\"\"\"a\"\"\"&\"\"", true, "\"a\""},
        {"=\"a\"\"", false, "#NAME?"}, // the last quote is doubled: the text never ends
        {"=1<2", true, "TRUE"},
        {"=\"abc\"=\"ABC\"", true, "TRUE"},
        {"=\"a\"<1", true, "FALSE"},
        {"=TRUE>\"z\"", true, "TRUE"},
        {"=\"x\"+1", true, "#VALUE!"},
        {"=\" 2 \"*2", true, "4"},
        {"=1e400", true, "#NUM!"},
        {"=(-1)^0.5", true, "#NUM!"},
        {"=ROUND(123,-400)", true, "0"},
        {"=ROUND(1.5,400)", true, "1.5"},
        {"=LEN(REPT(\"ab\",16383)&\"x\")", true, "32767"},
        {"=REPT(\"ab\",16383)&\"xy\"", true, "#VALUE!"}, // longer than a cell may hold
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        EXPECT_EQ(f.DefinirEntrada(1, 1, c.entrada), c.valida);
        EXPECT_EQ(f.TextoExibicao(1, 1), c.exibicao);
        EXPECT_EQ(f.TextoFormula(1, 1), c.entrada);
    }
    std::string fundo(200, '(');
    fundo = "=" + fundo + "1" + std::string(200, ')');
    EXPECT_FALSE(f.DefinirEntrada(1, 1, fundo));
    EXPECT_FALSE(f.DefinirEntrada(1, 1, "=" + std::string(100000, '-') + "1"));
    // The longest formula the format allows, 8,192 characters after the "=", still parses and calculates.
    std::string longa = "=1";
    for (int i = 0; i < 4094; ++i) longa += "+1";
    longa += "+19";
    ASSERT_EQ(longa.size(), 8193u);
    EXPECT_TRUE(f.DefinirEntrada(1, 1, longa));
    EXPECT_EQ(f.Valor(1, 1), ValorFormula::Numero(4114));
}

TEST(FolhaFormulas, FormulaAlemDoLimiteEhRecusadaComMotivo)
{
    // Formulas past the format's 8,192 characters are refused before they are parsed, with the reason: a formula
    // of megabytes (or one long quoted text) would otherwise cost seconds and hundreds of megabytes. Characters,
    // not bytes: a formula of two-byte letters at the limit is accepted.
    const std::string acentos = "=\"" + [] {
        std::string t;
        for (int i = 0; i < 8190; ++i) t += "ç";
        return t;
    }() + "\"";
    struct Caso {
        const char* nome;
        std::string entrada;
        bool valida;
    };
    const Caso casos[] = {
        {"8.193 caracteres", "=1" + std::string(8191, ' ') + "+", false},
        {"texto entre aspas no limite, em letras de dois bytes", acentos, true},
        {"16 MB de somas",
         "=1" +
             [] {
                 std::string t;
                 t.reserve(16u << 20);
                 while (t.size() < (16u << 20)) t += "+1";
                 return t;
             }(),
         false},
        {"8 MB entre aspas", "=\"" + std::string(8u << 20, 'x') + "\"", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        FolhaFormulas f;
        std::string motivo;
        EXPECT_EQ(f.DefinirEntrada(1, 1, c.entrada, &motivo), c.valida);
        if (c.valida) {
            EXPECT_EQ(motivo, "");
            EXPECT_FALSE(f.Valor(1, 1).EhErro());
        } else {
            EXPECT_NE(motivo.find("8.192 caracteres"), std::string::npos) << motivo;
            EXPECT_EQ(f.TextoExibicao(1, 1), "#NAME?");
            EXPECT_EQ(f.TextoFormula(1, 1), c.entrada);
        }
    }
}

TEST(FolhaFormulas, ExcluirEInserirLinhasAjustaReferencias)
{
    FolhaFormulas f;
    f.IniciarLote();
    for (int l = 1; l <= 5; ++l) f.DefinirEntrada(l, 1, std::to_string(l * 10));
    f.DefinirEntrada(1, 2, "=SUM(A1:A5)");
    f.DefinirEntrada(2, 2, "=A3*2+$A$4");
    f.DefinirEntrada(3, 2, "=SUM(A3:A3)");
    f.ConcluirLote();
    EXPECT_EQ(f.TextoExibicao(1, 2), "150");

    f.ExcluirLinhas(3, 1); // row of 30
    EXPECT_EQ(f.TextoFormula(1, 2), "=SUM(A1:A4)");
    EXPECT_EQ(f.TextoExibicao(1, 2), "120");
    EXPECT_EQ(f.TextoFormula(2, 2), "=#REF!*2+$A$3");
    EXPECT_EQ(f.TextoExibicao(2, 2), "#REF!");
    // The third formula was on the deleted row itself.
    EXPECT_EQ(f.TextoFormula(3, 2), "");
    EXPECT_EQ(f.Valor(3, 1), ValorFormula::Numero(40));

    f.InserirLinhas(2, 2); // two empty rows before the row of 20
    EXPECT_EQ(f.TextoFormula(1, 2), "=SUM(A1:A6)");
    EXPECT_EQ(f.TextoFormula(4, 2), "=#REF!*2+$A$5");
    EXPECT_EQ(f.Valor(4, 1), ValorFormula::Numero(20));
    f.DefinirEntrada(2, 1, "1");
    EXPECT_EQ(f.TextoExibicao(1, 2), "121");

    f.ExcluirLinhas(1, 6);
    EXPECT_EQ(f.UltimaLinha(), 0);
}

} // namespace

namespace {

TEST(FolhaFormulas, IntervalosAcompanhamCelulasNovasELargas)
{
    FolhaFormulas f;
    f.DefinirEntrada(1, 1, "=SUM(B1:B100)");
    f.DefinirEntrada(2, 1, "=COUNTA(C5:Z5)"); // wider than the per-column index
    f.DefinirEntrada(3, 1, "=A1+A2");
    EXPECT_EQ(f.TextoExibicao(3, 1), "0");
    f.DefinirEntrada(50, 2, "4"); // a cell that did not exist, in a column no cell had yet
    f.DefinirEntrada(5, 20, "x");
    EXPECT_EQ(f.TextoExibicao(1, 1), "4");
    EXPECT_EQ(f.TextoExibicao(2, 1), "1");
    EXPECT_EQ(f.TextoExibicao(3, 1), "5");
    f.DefinirEntrada(6, 20, "outside");
    EXPECT_EQ(f.FormulasCalculadas(), 0u);
    f.Limpar(50, 2);
    EXPECT_EQ(f.TextoExibicao(3, 1), "1");
}

TEST(FolhaFormulas, CiclosPorIntervaloEDependentesDeCiclo)
{
    FolhaFormulas f;
    f.DefinirEntrada(1, 1, "1");
    f.DefinirEntrada(3, 1, "=SUM(A1:A3)"); // reads itself
    f.DefinirEntrada(4, 1, "=A3*2");       // downstream of the cycle, not in it
    f.DefinirEntrada(5, 1, "=ISERROR(A4)");
    f.DefinirEntrada(6, 1, "=A1+1"); // beside the cycle
    EXPECT_EQ(f.TextoExibicao(3, 1), "#REF!");
    EXPECT_EQ(f.TextoExibicao(4, 1), "#REF!");
    EXPECT_EQ(f.TextoExibicao(5, 1), "TRUE");
    EXPECT_EQ(f.TextoExibicao(6, 1), "2");
    f.DefinirEntrada(3, 1, "=SUM(A1:A2)");
    EXPECT_EQ(f.TextoExibicao(4, 1), "2");
    EXPECT_EQ(f.TextoExibicao(5, 1), "FALSE");
    f.DefinirEntrada(7, 1, "=A7");
    EXPECT_EQ(f.TextoExibicao(7, 1), "#REF!");
}

TEST(FolhaFormulas, FormulaRepetidaNaColunaValeEmCadaCelula)
{
    // A column that repeats one long formula, as a table whose items are named by the same formula: each cell
    // still calculates, changes and moves on its own.
    const std::string x(4000, 'x'), y(4000, 'y');
    const std::string longa = "=\"" + x + "\"&A1&\"" + y + "\"";
    FolhaFormulas f;
    f.IniciarLote();
    f.DefinirEntrada(1, 1, "7");
    for (int l = 1; l <= 6; ++l) EXPECT_TRUE(f.DefinirEntrada(l, 2, l % 3 == 0 ? "=A1*2" : longa));
    f.ConcluirLote();
    for (int l = 1; l <= 6; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(f.TextoExibicao(l, 2), l % 3 == 0 ? "14" : x + "7" + y);
        EXPECT_EQ(f.TextoFormula(l, 2), l % 3 == 0 ? "=A1*2" : longa);
    }

    f.DefinirEntrada(2, 2, "=A1+1");
    f.Limpar(1, 2);
    f.DefinirEntrada(1, 1, "8");
    EXPECT_EQ(f.TextoFormula(1, 2), "");
    EXPECT_EQ(f.TextoExibicao(2, 2), "9");
    EXPECT_EQ(f.TextoExibicao(4, 2), x + "8" + y);
    EXPECT_TRUE(f.DefinirEntrada(1, 2, longa));
    EXPECT_EQ(f.TextoExibicao(1, 2), x + "8" + y);

    f.InserirLinhas(1, 1);
    const std::string movida = "=\"" + x + "\"&A2&\"" + y + "\"";
    for (int l : {2, 5, 6}) {
        SCOPED_TRACE(l);
        EXPECT_EQ(f.TextoFormula(l, 2), movida);
        EXPECT_EQ(f.TextoExibicao(l, 2), x + "8" + y);
    }
    f.DefinirEntrada(2, 1, "9");
    EXPECT_EQ(f.TextoExibicao(6, 2), x + "9" + y);

    // A formula refused for its length is refused, with the reason, each time it is repeated.
    const std::string demais = "=1" + std::string(8191, ' ') + "+";
    for (int l = 1; l <= 2; ++l) {
        std::string motivo;
        EXPECT_FALSE(f.DefinirEntrada(l, 3, demais, &motivo));
        EXPECT_NE(motivo.find("8.192 caracteres"), std::string::npos) << motivo;
    }
}

TEST(FolhaFormulas, LoteCalculaUmaVezNoFim)
{
    FolhaFormulas f;
    f.IniciarLote();
    f.DefinirEntrada(1, 2, "=A1*2");
    f.IniciarLote();
    f.DefinirEntrada(1, 1, "3");
    f.ConcluirLote();
    EXPECT_EQ(f.TextoExibicao(1, 2), "#NAME?"); // not calculated yet
    f.ConcluirLote();
    EXPECT_EQ(f.TextoExibicao(1, 2), "6");
    EXPECT_EQ(f.FormulasCalculadas(), 1u);
    f.ConcluirLote(); // unbalanced: ignored
    f.DefinirEntrada(1, 1, "4");
    EXPECT_EQ(f.TextoExibicao(1, 2), "8");
}

TEST(FolhaFormulas, FormulaInvalidaPropagaEEntradaVoltaComoDigitada)
{
    FolhaFormulas f;
    f.DefinirEntrada(1, 1, "=1+");
    f.DefinirEntrada(1, 2, "=A1&\"x\"");
    EXPECT_EQ(f.TextoExibicao(1, 2), "#NAME?");
    f.DefinirEntrada(1, 1, "=2");
    EXPECT_EQ(f.TextoExibicao(1, 2), "2x");
    f.DefinirValor(2, 1, ValorFormula::Numero(0.1 + 0.2));
    EXPECT_EQ(f.Valor(2, 1).numero, 0.1 + 0.2); // bit for bit
    EXPECT_EQ(f.Entrada(2, 1), "0.3");
    f.DefinirValor(3, 1, ValorFormula::Texto("TRUE"));
    EXPECT_EQ(f.Entrada(3, 1), "'TRUE");
    f.DefinirEntrada(4, 1, "Água");
    EXPECT_EQ(f.Entrada(4, 1), "Água");
    EXPECT_EQ(f.Entrada(1, 2), "=A1&\"x\"");
    EXPECT_TRUE(f.EhFormula(1, 2));
    EXPECT_FALSE(f.EhFormula(4, 1));
    EXPECT_FALSE(f.DefinirEntrada(0, 1, "1"));
    EXPECT_FALSE(f.DefinirEntrada(1, 16385, "1"));
    EXPECT_EQ(f.UltimaLinha(), 4);
    EXPECT_EQ(f.UltimaColuna(), 2);
}

TEST(FolhaFormulas, RelogioDeTodayENow)
{
    FolhaFormulas f;
    double agora = 45322.75; // 31 Jan 2024, 18:00
    f.DefinirRelogio([&] { return agora; });
    f.DefinirEntrada(1, 1, "=TODAY()");
    f.DefinirEntrada(2, 1, "=NOW()");
    f.DefinirEntrada(3, 1, "=HOUR(A2)&\"h \"&DAY(A1)");
    EXPECT_EQ(f.Valor(1, 1), ValorFormula::Numero(45322));
    EXPECT_EQ(f.TextoExibicao(3, 1), "18h 31");
    agora = 45323.25;
    f.Recalcular();
    EXPECT_EQ(f.TextoExibicao(3, 1), "6h 1");
    EXPECT_EQ(f.FormulasCalculadas(), 3u);
}

} // namespace

namespace {

TEST(FolhaFormulas, IntervaloDoTamanhoDaPlanilhaCustaOQueElaTem)
{
    // Every function that reads a range as large as the sheet, with a cell at its far corner: a loop over every
    // position would never end.
    FolhaFormulas f;
    f.DefinirEntrada(1, 1, "2");
    f.DefinirEntrada(2, 1, "3");
    f.DefinirEntrada(1, 2, "x");
    f.DefinirEntrada(1, 3, "=XFD1048575");
    // The formulas stand on the last row, outside the range, which would otherwise make them read themselves.
    const int linha = MaxLinhasFormulas;
    const std::string tudo = "A1:XFD1048575";
    struct Caso {
        std::string formula;
        const char* exibicao;
    } casos[] = {
        {"=SUM(" + tudo + ")", "5"},
        {"=COUNTBLANK(" + tudo + ")", "17179852796"},
        {"=COUNTIF(" + tudo + ",\"\")", "17179852796"},
        {"=COUNTIF(" + tudo + ",\">2\")", "1"},
        {"=SUMIF(" + tudo + ",\"<>x\")", "5"},
        {"=SUMIF(A1:A1048575,\"\",B1:B1048575)", "0"},
        {"=AVERAGEIF(" + tudo + ",\">0\")", "2.5"},
        {"=SUMPRODUCT(" + tudo + "," + tudo + ")", "13"},
        {"=VLOOKUP(3,A1:B1048575,1,FALSE)", "3"},
        {"=MATCH(\"x\",A1:XFD1,0)", "2"},
        {"=HLOOKUP(\"x\",A1:XFD2,1,FALSE)", "x"},
        {"=MAX(" + tudo + ")", "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.formula);
        f.DefinirEntrada(linha, 5, c.formula);
        EXPECT_EQ(f.TextoExibicao(linha, 5), c.exibicao);
    }
}

} // namespace

namespace {

TEST(FolhaFormulas, ExcluirVariasLinhasDeUmaVezIgualAUmaAUma)
{
    // Deleting the rows 2, 4, 5 and 9 of a selection at once must leave what deleting them highest first does.
    auto montar = [](FolhaFormulas& f) {
        f.IniciarLote();
        for (int l = 1; l <= 10; ++l) {
            f.DefinirEntrada(l, 1, std::to_string(l));
            f.DefinirEntrada(l, 2, "=A" + std::to_string(l) + "*2+SUM(A$1:A" + std::to_string(11 - l) + ")");
            f.DefinirEntrada(l, 3, "=SUM(A2:A5)+A9+COUNT(B4:B10)+$A$10");
        }
        f.ConcluirLote();
    };
    FolhaFormulas deUmaVez, umaAUma;
    montar(deUmaVez);
    montar(umaAUma);
    deUmaVez.ExcluirLinhas(std::vector<int>{9, 4, 2, 5, 4, 0});
    for (int l : {9, 5, 4, 2}) umaAUma.ExcluirLinhas(l, 1);
    for (int l = 1; l <= 10; ++l)
        for (int c = 1; c <= 3; ++c) {
            SCOPED_TRACE(std::to_string(l) + "," + std::to_string(c));
            EXPECT_EQ(deUmaVez.TextoFormula(l, c), umaAUma.TextoFormula(l, c));
            EXPECT_EQ(deUmaVez.Valor(l, c), umaAUma.Valor(l, c));
        }
    EXPECT_EQ(deUmaVez.TextoFormula(1, 3), "=SUM(A2:A2)+#REF!+COUNT(B3:B6)+$A$6");
}

} // namespace

namespace {

TEST(FolhaFormulas, TextoQueDobraParaNoLimite)
{
    // Each row joins the one above with itself: without a limit the fortieth row would need a terabyte.
    FolhaFormulas f;
    f.IniciarLote();
    f.DefinirEntrada(1, 1, "ab");
    for (int l = 2; l <= 40; ++l) f.DefinirEntrada(l, 1, "=A" + std::to_string(l - 1) + "&A" + std::to_string(l - 1));
    f.ConcluirLote();
    EXPECT_EQ(f.Valor(14, 1).texto.size(), 16384u);
    EXPECT_EQ(f.TextoExibicao(15, 1), "#VALUE!");
    EXPECT_EQ(f.TextoExibicao(40, 1), "#VALUE!");
}

} // namespace
