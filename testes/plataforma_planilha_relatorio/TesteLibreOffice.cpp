// LibreOffice as an independent spreadsheet: a written report with formulas and charts converts to .ods and .pdf
// without error, and the values LibreOffice computes for the formulas are the expected ones.
#include "plataforma/planilha/CMotorPlanilha.h"
#include "testes/plataforma_planilha/AuxiliarTeste.h"
#include "testes/plataforma_planilha_relatorio/AuxiliarRelatorio.h"
#include "testes/plataforma_planilha_relatorio/RelatorioExemplo.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// command -v exits 0 only when the shell finds soffice on PATH.
bool TemSoffice() { return std::system("command -v soffice > /dev/null 2>&1") == 0; }

// Converts with a profile of its own in the scratch folder; returns soffice's exit status.
int Converter(const PastaTemporaria& pasta, const std::string& arquivo, const std::string& filtro, std::string& saida)
{
    // The profile lives in the scratch folder, so a run neither reads nor changes the user's own
    // profile. Filter, output folder and source are single-quoted against spaces, and each result
    // lands in "convertidos" under the source's base name.
    const std::string linha = "soffice -env:UserInstallation=file://" + pasta.Arquivo("perfil") +
                              " --headless --norestore --convert-to '" + filtro + "' --outdir '" +
                              pasta.Arquivo("convertidos") + "' '" + arquivo + "'";
    return Executar(linha, saida);
}

// Splits each line at commas outside double quotes; the quote characters themselves are dropped,
// so "a,b" gives the single field a,b. A line always yields at least one field, an empty one for
// an empty line.
std::vector<std::vector<std::string>> LerCsv(const std::string& texto)
{
    std::vector<std::vector<std::string>> linhas;
    std::istringstream entrada(texto);
    std::string linha;
    while (std::getline(entrada, linha)) {
        std::vector<std::string> campos;
        std::string campo;
        bool aspas = false;
        for (char c : linha) {
            if (c == '"')
                aspas = !aspas;
            else if (c == ',' && !aspas)
                campos.push_back(std::exchange(campo, {}));
            else
                campo.push_back(c);
        }
        campos.push_back(campo);
        linhas.push_back(campos);
    }
    return linhas;
}

TEST(LibreOfficeTeste, RelatorioConverteERecalcula)
{
    if (!TemSoffice()) GTEST_SKIP() << "LibreOffice não instalado";
    PastaTemporaria pasta;
    CMotorPlanilha motor;
    const std::string caminho = pasta.Arquivo("relatorio.xlsx");
    auto livro = motor.NovaPasta(caminho);
    const int n = 31;
    relatorio_exemplo::Montar(*livro, n);
    livro->Fechar();

    // The csv run exports the first sheet with the values LibreOffice computed, which are read
    // back below. Any "Error" in soffice's output fails a run even when its exit status is 0.
    for (const char* filtro : {"ods", "pdf", "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,false,false"}) {
        SCOPED_TRACE(filtro);
        std::string saida;
        EXPECT_EQ(Converter(pasta, caminho, filtro, saida), 0) << saida;
        EXPECT_EQ(saida.find("Error"), std::string::npos) << saida;
    }
    // The .ods only has to be of non-trivial size; the .pdf must start with the PDF header.
    EXPECT_GT(LerArquivo(pasta.Arquivo("convertidos/relatorio.ods")).size(), 1000u);
    EXPECT_EQ(LerArquivo(pasta.Arquivo("convertidos/relatorio.pdf")).compare(0, 5, "%PDF-"), 0);

    // The first worksheet as LibreOffice computed it; expected values from the same data by hand.
    const auto csv = LerCsv(LerArquivo(pasta.Arquivo("convertidos/relatorio.csv")));
    // Rows and columns count from 1; a cell outside the CSV gives -1e300, which no expected value
    // is near, and a non-numeric field reads as 0.
    auto celula = [&](int linha, int coluna) -> double {
        if (linha > static_cast<int>(csv.size()) || coluna > static_cast<int>(csv[linha - 1].size())) return -1e300;
        return std::strtod(csv[linha - 1][coluna - 1].c_str(), nullptr);
    };
    // The same formulas computed by hand. liquida is Receita(i) on even rows only, and acumulada
    // adds it when it is non-zero and drops to 0 otherwise. vpl discounts Saida(i) by 1.01^i from
    // i = 1 and adds Saida(0) undiscounted, so with n = 31 it sums 30 discounted terms.
    double soma = 0.0, acumulada = 0.0, maximo = 0.0, vpl = 0.0;
    for (int i = 0; i < n; ++i) {
        soma += relatorio_exemplo::Receita(i);
        const double liquida = i % 2 == 0 ? relatorio_exemplo::Receita(i) : 0.0;
        acumulada = i == 0 ? relatorio_exemplo::Receita(0) : (liquida != 0.0 ? acumulada + liquida : 0.0);
        maximo = std::max(maximo, acumulada);
        if (i >= 1) vpl += relatorio_exemplo::Saida(i) / std::pow(1.01, i);
    }
    vpl += relatorio_exemplo::Saida(0);
    EXPECT_NEAR(celula(5, 34), soma, 1e-9);                                // SOMA
    EXPECT_NEAR(celula(5, 40), maximo, 1e-9);                              // MÁXIMO over SE
    EXPECT_NEAR(celula(4, 36), vpl, 1e-6 * vpl);                           // NPV
    EXPECT_NEAR(celula(6, 34), 1.5 * relatorio_exemplo::Receita(0), 1e-9); // SE, E, MÍNIMO
}

} // namespace

namespace {

TEST(LibreOfficeTeste, GravacaoEmXlsEOsMesmosValoresDeVolta)
{
    if (!TemSoffice()) GTEST_SKIP() << "LibreOffice não instalado";
    PastaTemporaria pasta;
    CMotorPlanilha motor;
    // With soffice on PATH, as checked above, the engine offers .xls.
    EXPECT_TRUE(motor.Opcoes().PodeGravar("xls"));
    const std::string caminho = pasta.Arquivo("antigo.xls");
    auto livro = motor.NovaPasta(caminho);
    auto planilha = livro->AdicionarPlanilha("Dados");
    planilha->GravarReal(1, 1, 2.5);
    planilha->GravarTexto(2, 1, "Açúcar & <pão>");
    // Written in the Portuguese dialect; LibreOffice computes 2.5 + 4 = 6.5 when it converts, and
    // the formula comes back in the file's form.
    planilha->GravarFormula(3, 1, "=SOMA(A1;4)");
    livro->Fechar();
    const std::string bytes = LerArquivo(caminho);
    ASSERT_GT(bytes.size(), 512u);
    EXPECT_EQ(bytes.compare(0, 4, "\xD0\xCF\x11\xE0"), 0); // the compound-file signature of .xls

    std::string saida;
    // LibreOffice turns the .xls back into .xlsx so the engine can read what was written.
    ASSERT_EQ(Converter(pasta, caminho, "xlsx", saida), 0) << saida;
    auto volta =
        motor.AbrirPasta(pasta.Arquivo("convertidos/antigo.xlsx"), pasta.Arquivo("x.xlsx"))->PlanilhaPorIndice(1);
    EXPECT_EQ(volta->LerReal(1, 1), 2.5);
    EXPECT_EQ(volta->LerTexto(2, 1), "Açúcar & <pão>");
    EXPECT_EQ(volta->LerReal(3, 1), 6.5);
    EXPECT_EQ(volta->LerFormula(3, 1), "=SUM(A1,4)");
    EXPECT_EQ(pasta.Conteudo().size(), 3u); // the .xls, LibreOffice's profile and its output: no temporary left
}

TEST(LibreOfficeTeste, SemLibreOfficeXlsNaoEOferecidoEORelatorioAntigoFica)
{
    PastaTemporaria pasta;
    CMotorPlanilha motor;
    const std::string caminho = pasta.Arquivo("antigo.xls");
    GravarArquivo(caminho, "relatório anterior");
    // PATH becomes the scratch folder, where no soffice exists. The checks use EXPECT so that a
    // failed one does not skip the line restoring PATH.
    const char* path = std::getenv("PATH");
    const std::string antigo = path ? path : "";
    ::setenv("PATH", pasta.Caminho().c_str(), 1);
    EXPECT_FALSE(motor.Opcoes().PodeGravar("xls"));
    EXPECT_TRUE(motor.Opcoes().PodeGravar("PDF"));
    EXPECT_EQ(StatusDe([&] { motor.NovaPasta(caminho); }), StatusPlanilha::NaoSuportado);
    ::setenv("PATH", antigo.c_str(), 1);
    // A refused .xls must leave the existing file as it was, checked after PATH is back.
    EXPECT_EQ(LerArquivo(caminho), "relatório anterior");
}

} // namespace
