// The PDF output: worksheet 1 of a summary template on one page, its texts and numbers as a Brazilian reader
// expects them (read back with pdftotext); and the number formats on their own.
#include "plataforma/planilha/CMotorPlanilha.h"
#include "plataforma/planilha/FormatoNumeroPtBr.h"
#include "testes/plataforma_planilha/AuxiliarTeste.h"
#include "testes/plataforma_planilha_relatorio/AuxiliarRelatorio.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

// Each case pairs a value and a spreadsheet number format with the text a Brazilian reader
// expects: a dot between thousands, a comma before decimals; both tests below run this same table.
const struct CasoFormato {
    double valor;
    const char* formato;
    const char* esperado;
} kCasosFormato[] = {
    {1234567.891, "#,##0.00", "1.234.567,89"},
    {-1234.5, "#,##0.00", "-1.234,50"},
    {0.125, "0.00%", "12,50%"},
    {1500.0, "\"R$ \"#,##0.00", "R$ 1.500,00"},
    {1500.0, "[$R$-416] #,##0.00", "R$ 1.500,00"},
    {-20.0, "#,##0.00;(#,##0.00);\\-", "(20,00)"},
    {0.0, "#,##0.00;(#,##0.00);\\-", "-"},
    {7.0, "0", "7"},
    {0.5, "", "0,5"},
    {42.0, "General", "42"},
    {45688.0, "dd/mm/yyyy", "31/01/2025"},
    {45688.0, "[$-416]mmm\\-yy;@", "jan-25"},
    {45688.75, "dd/mm/yyyy hh:mm", "31/01/2025 18:00"},
    {60.0, "dd/mm/yyyy", "29/02/1900"},
    {61.0, "d mmmm yyyy", "1 março 1900"},
    {1234.0, "###,###.00", "1.234,00"},
    {0.0, "_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"??_);_(@_)", " - "},
    {5.0, "#,0000", "0.005"},
    {1234.5, "0.0#", "1234,5"},
    {0.5, "#.00", ",50"},
    {18894400.0, "#,##0.00", "18.894.400,00"},
    {0.1234567, "General", "0,1234567"},
    {123456789012.0, "General", "1,23456789e+11"},
};

// Traced cases: the three-section format gives -20 its parentheses and 0 the bare dash; "#,0000"
// pads 5 to "0005", then groups it as "0.005"; serial 60 is the 29 February 1900 that spreadsheet
// dates count, so 61 lands on 1 March.
TEST(FormatoNumeroPtBrTeste, FormatosDoRelatorio)
{
    for (const auto& caso : kCasosFormato) {
        SCOPED_TRACE(caso.formato);
        EXPECT_EQ(FormatarNumeroPtBr(caso.valor, caso.formato), caso.esperado);
    }
}

// The program runs under the user's C locale (Qt sets it from the environment); a Brazilian one writes printf's
// digits with a decimal comma, which the thousands groups then ran over ("18.894.400.,00").
TEST(FormatoNumeroPtBrTeste, OsMesmosSobOLocaleBrasileiro)
{
    // Copied to a string because the pointer setlocale returns may be overwritten by the next
    // call.
    const std::string anterior = std::setlocale(LC_NUMERIC, nullptr);
    // Under pt_BR, printf writes a decimal comma; the expected texts do not change, so the output
    // must not depend on the locale.
    if (!std::setlocale(LC_NUMERIC, "pt_BR.UTF-8")) {
        // CI sets its machine up with the locale (scripts/dependencias.sh): there, its absence is a fault.
        if (const char* ci = std::getenv("CI"); ci && std::string(ci) == "true") FAIL() << "locale pt_BR.UTF-8 ausente";
        // Off CI, a missing locale is a skip, not a failure.
        GTEST_SKIP() << "locale pt_BR.UTF-8 ausente nesta máquina";
    }
    for (const auto& caso : kCasosFormato) {
        SCOPED_TRACE(caso.formato);
        EXPECT_EQ(FormatarNumeroPtBr(caso.valor, caso.formato), caso.esperado);
    }
    // Both early exits above happen only when setlocale failed and left the locale unchanged, so
    // this is the one place it needs restoring.
    std::setlocale(LC_NUMERIC, anterior.c_str());
}

class PdfTeste : public ::testing::Test {
protected:
    // One QGuiApplication for the whole suite, made only if no Qt application exists yet; argc and
    // argv are static because Qt keeps referring to them for the application's lifetime.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char nome[] = "teste_planilha_relatorio";
        static char* argv[] = {nome, nullptr};
        if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
    }
    PastaTemporaria pasta;
    CMotorPlanilha motor;
};

TEST_F(PdfTeste, ResumoNumaPaginaComFormatosBrasileiros)
{
    const std::string modelo = pasta.Arquivo("resumo.formx");
    std::string saida;
    ASSERT_EQ(Python("resumo", modelo, saida), 0) << saida;
    motor.Opcoes().RegistrarExtensao("formx", 4);
    const std::string pdf = pasta.Arquivo("resumo.pdf");
    auto livro = motor.AbrirPasta(modelo, pdf);
    auto folha = livro->PlanilhaPorIndice(1);
    // The cell is cleared, then the writer is chosen at compile time from the argument's type:
    // double goes to GravarReal, int to GravarInteiro, anything else (the string literals here) to
    // GravarTexto.
    auto escrever = [&](int l, int c, auto valor) {
        folha->Celula(l, c)->Limpar();
        if constexpr (std::is_same_v<decltype(valor), double>)
            folha->GravarReal(l, c, valor);
        else if constexpr (std::is_same_v<decltype(valor), int>)
            folha->GravarInteiro(l, c, valor);
        else
            folha->GravarTexto(l, c, valor);
    };
    escrever(4, 3, "Residencial Águas & Pedras <Torre A>");
    escrever(5, 3, 45688.0);
    escrever(6, 3, "Método Involutivo");
    escrever(8, 3, 1234567.891);
    escrever(9, 3, 0.125);
    escrever(10, 3, 2500.5);
    // 3 is an int, so it takes the GravarInteiro branch.
    escrever(11, 3, 3);
    const double valores[] = {1500.25, -20.0, 0.0, 987654.321, 3.0};
    // Rows 14 to 18 of column 3 take the five values; 987654.321 must come out rounded to
    // "987.654,32".
    for (int i = 0; i < 5; ++i) escrever(14 + i, 3, valores[i]);
    livro->Concluir();
    livro->Fechar();

    saida.clear();
    ASSERT_EQ(Executar("pdfinfo '" + pdf + "'", saida), 0) << saida;
    const auto paginas = saida.find("Pages:");
    ASSERT_NE(paginas, std::string::npos) << saida;
    // After "Pages:" come spaces and then the count; taking two characters and expecting "1\n"
    // also rejects 10 or more pages.
    EXPECT_EQ(saida.substr(saida.find_first_not_of(' ', paginas + 6), 2), "1\n") << saida;
    saida.clear();
    // The "-" sends the text to standard output, where each expected string is searched for.
    ASSERT_EQ(Executar("pdftotext -layout '" + pdf + "' -", saida), 0) << saida;
    for (const char* texto :
         {"Resumo do Estudo", "Residencial Águas & Pedras <Torre A>", "31/01/2025", "Método Involutivo",
          "R$ 1.234.567,89", "12,50%", "2.500,50", "Valor presente por coluna", "1.500,25", "(20,00)", "987.654,32"}) {
        SCOPED_TRACE(texto);
        EXPECT_NE(saida.find(texto), std::string::npos) << saida;
    }
    // Kept to be looked at while developing: pdftoppm -png resumo.pdf.
    if (const char* destino = std::getenv("MONTIVEL_PDF_VISTO")) {
        std::string copia;
        Executar("cp '" + pdf + "' '" + destino + "'", copia);
    }
}

TEST_F(PdfTeste, FalhaNaoTocaNoArquivoAntigo)
{
    const std::string pdf = pasta.Arquivo("antigo.pdf");
    GravarArquivo(pdf, "PDF anterior");
    // No worksheet is ever added, so Fechar, which would write the PDF, fails with NaoEncontrado.
    auto livro = motor.NovaPasta(pdf);
    EXPECT_EQ(StatusDe([&] { livro->Fechar(); }), StatusPlanilha::NaoEncontrado); // a workbook with no worksheet
    EXPECT_EQ(LerArquivo(pdf), "PDF anterior");
}

} // namespace
