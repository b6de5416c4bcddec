// A report template written by openpyxl, opened, filled and written by the engine, then read by openpyxl: the
// template's formats, merges, widths, defined names and page setup survive, and the report operations land.
#include "plataforma/planilha/CMotorPlanilha.h"
#include "testes/plataforma_planilha/AuxiliarTeste.h"
#include "testes/plataforma_planilha_relatorio/AuxiliarRelatorio.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Each test gets a fresh temporary folder for template and report, and an engine of its own, so a
// registered extension does not carry over from one test to the next.
class ModeloRelatorioTeste : public ::testing::Test {
protected:
    PastaTemporaria pasta;
    CMotorPlanilha motor;
};

TEST_F(ModeloRelatorioTeste, ModeloDoOpenpyxlPreenchidoMantemFormatos)
{
    const std::string modelo = pasta.Arquivo("modelo.formx");
    std::string saida;
    // The Python helper's "gerar" step writes the template; its output is shown on failure, and
    // ASSERT stops here because nothing below can run without the file.
    ASSERT_EQ(Python("gerar", modelo, saida), 0) << saida;
    motor.Opcoes().RegistrarExtensao("formx", 4);
    const std::string relatorio = pasta.Arquivo("relatorio.xlsx");
    // The template is opened from modelo and the report is given its own path, so the template
    // file is never the one written.
    auto livro = motor.AbrirPasta(modelo, relatorio);
    livro->DefinirModo(5);
    livro->DefinirOpcao(0);
    auto dados = livro->PlanilhaPorIndice(1);
    // The widths and the formula are read before any write, so they check the template as openpyxl
    // left it.
    EXPECT_EQ(dados->LerLarguraColuna(2), 24.5);
    EXPECT_EQ(dados->LerLarguraColuna(3), 12.0);
    EXPECT_EQ(dados->LerFormula(10, 4), "=SUM(B10:C10)");

    // Each cell is cleared before it is written.
    dados->Celula(10, 2)->Limpar();
    dados->GravarReal(10, 2, 1.5);
    dados->Celula(10, 3)->Limpar();
    dados->GravarInteiro(10, 3, 2);
    // Two rows go in at row 11, below the row-10 total, so every later write (rows 4 to 10) keeps
    // its address.
    dados->Linhas("11:11")->Inserir(2);
    dados->Celula(5, 2)->Limpar();
    dados->GravarReal(5, 2, 45688.0); // 31 January 2025
    dados->Celula(6, 2)->Limpar();
    dados->Celula(7, 2)->Limpar();
    // Markup characters and double quotes must reach the sheet as plain text, so the writer has to
    // escape them in the XML.
    dados->GravarTexto(7, 2, "<a & b> \"c\"");
    // NaN goes to a cell with no Limpar before it; the written report must still pass the check.
    dados->GravarReal(8, 2, std::numeric_limits<double>::quiet_NaN());
    // A Portuguese formula with ';' separators and the decimal comma in 1,5, handed to the engine
    // as written.
    dados->GravarFormula(10, 5, "=SE(E(B10<>0;C10>1,5);MÁXIMO(B10:B14);MÍNIMO(1;2))");
    // R4C2:R4C3 is row 4, columns 2 and 3, that is B4:C4.
    dados->Intervalo("R4C2:R4C3")->Mesclar();
    dados->GravarLarguraColuna(6, 30.0);
    livro->Concluir();
    livro->Fechar();

    saida.clear();
    // The "conferir" step reads the report back; its exit status is the verdict.
    EXPECT_EQ(Python("conferir", relatorio, saida), 0) << saida;
    EXPECT_EQ(LerArquivo(modelo).empty(), false);
}

TEST_F(ModeloRelatorioTeste, ModeloDanificadoDaErroENaoGravaNada)
{
    motor.Opcoes().RegistrarExtensao("formx", 4);
    const std::string modelo = pasta.Arquivo("ruim.formx");
    const std::string relatorio = pasta.Arquivo("relatorio.xlsx");
    // An earlier report sits at the output path so the test can show that a failed open leaves it
    // as it was.
    GravarArquivo(relatorio, "anterior");
    // Two broken templates: bytes that are no zip, and a zip holding only a bare content-types
    // part; both must give FormatoInvalido.
    for (const std::string& bytes : {std::string("não é zip"), Pacote({{"[Content_Types].xml", "<Types/>"}})}) {
        GravarArquivo(modelo, bytes);
        EXPECT_EQ(StatusDe([&] { motor.AbrirPasta(modelo, relatorio); }), StatusPlanilha::FormatoInvalido);
    }
    // A template that does not exist is reported as inaccessible, not as a bad format.
    EXPECT_EQ(StatusDe([&] { motor.AbrirPasta(pasta.Arquivo("falta.formx"), relatorio); }),
              StatusPlanilha::ArquivoInacessivel);
    EXPECT_EQ(LerArquivo(relatorio), "anterior");
}

// openpyxl declares the relationships prefix on each worksheet entry of the workbook part, not on its root: a
// worksheet added to such a workbook must declare it too, or the part is not namespace-well-formed.
TEST_F(ModeloRelatorioTeste, PlanilhaAcrescentadaAoModeloDoOpenpyxlDeclaraSeuPrefixo)
{
    const std::string modelo = pasta.Arquivo("modelo.formx");
    std::string saida;
    ASSERT_EQ(Python("gerar", modelo, saida), 0) << saida;
    motor.Opcoes().RegistrarExtensao("formx", 4);
    const std::string relatorio = pasta.Arquivo("relatorio.xlsx");
    auto livro = motor.AbrirPasta(modelo, relatorio);
    livro->AdicionarPlanilha("Acrescentada")->GravarReal(1, 1, 2.5);
    livro->Fechar();
    saida.clear();
    // ElementTree refuses an undeclared prefix, so parsing xl/workbook.xml fails first if the new
    // sheet's entry lacks its declaration; then A1 of the added sheet is printed, which gives
    // "2.5\n".
    EXPECT_EQ(Executar(std::string(MONTIVEL_PYTHON) +
                           " -c \"import sys, zipfile, xml.etree.ElementTree as ET; import openpyxl; "
                           "ET.fromstring(zipfile.ZipFile(sys.argv[1]).read('xl/workbook.xml')); "
                           "print(openpyxl.load_workbook(sys.argv[1])['Acrescentada']['A1'].value)\" '" +
                           relatorio + "'",
                       saida),
              0)
        << saida;
    EXPECT_EQ(saida, "2.5\n");
}

} // namespace
