// openpyxl as an independent reader of the files the engine writes, and as the writer of a workbook the engine
// reads. The script sits beside this file; it runs under the system python3, which has openpyxl.

#include "AuxiliarTeste.h"

#include "plataforma/planilha/CMotorPlanilha.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

namespace {

// Path of the helper script, built from MONTIVEL_TESTES_DADOS. Both tests pass it a subcommand
// ("conferir" or "gerar") followed by file paths.
const std::string Script = std::string(MONTIVEL_TESTES_DADOS) + "/plataforma_planilha/openpyxl_cruzado.py";

// Runs the script with the arguments; returns its exit status and fills its output.
int RodarPython(const std::string& argumentos, std::string& saida)
{
    // The script path goes in single quotes so a path with spaces reaches the script as one
    // argument. stderr is merged into stdout, so a script's error text ends up in saida, which the
    // tests print when an expectation fails.
    const std::string comando = std::string(MONTIVEL_PYTHON) + " '" + Script + "' " + argumentos + " 2>&1";
    // popen runs the command through the shell and returns a pipe to read its output. A null
    // result means nothing was started, and the caller gets -1.
    FILE* processo = ::popen(comando.c_str(), "r");
    if (!processo) return -1;
    char bloco[4096];
    std::size_t n;
    while ((n = std::fread(bloco, 1, sizeof bloco, processo)) > 0) saida.append(bloco, n);
    const int status = ::pclose(processo);
    // pclose returns a wait status. Only a normal exit yields the script's own code; a process
    // ended by a signal maps to -1, which can never match the expected 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Writes each byte as two lower-case hex digits, high nibble first; for example "Aç" (bytes 41 C3
// A7) becomes "41c3a7". Tabs, newlines and NUL bytes inside names or texts therefore cannot break
// the tab-separated expectation file.
std::string Hexa(std::string_view bytes)
{
    static const char digitos[] = "0123456789abcdef";
    std::string hexa;
    for (char c : bytes) {
        // The cast to unsigned char keeps bytes above 0x7F from turning into negative indices.
        hexa.push_back(digitos[static_cast<unsigned char>(c) >> 4]);
        hexa.push_back(digitos[static_cast<unsigned char>(c) & 0xF]);
    }
    return hexa;
}

// What the script should find: sheet names in order, and each cell written.
class Esperado {
public:
    // Emits one "folhas" record listing the names in the order given, each in hex, so sheet order
    // is part of what is expected.
    void Folhas(std::initializer_list<std::string> nomes)
    {
        m_texto << "folhas";
        for (const std::string& nome : nomes) m_texto << '\t' << Hexa(nome);
        m_texto << '\n';
    }
    // Numbers are expected bit for bit: the double's 64 bits as 16 hex digits, for example 1.0
    // gives 3ff0000000000000. Values such as -0.0 and 5e-324 must therefore come back exactly.
    void Numero(const std::string& folha, int linha, int coluna, double valor)
    {
        char bits[17];
        std::snprintf(bits, sizeof bits, "%016llx",
                      static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(valor)));
        Linha(folha, linha, coluna, "n", bits);
    }
    // comControles tags the record "x" instead of "t", marking texts that hold control characters.
    void Texto(const std::string& folha, int linha, int coluna, const std::string& texto, bool comControles = false)
    {
        Linha(folha, linha, coluna, comControles ? "x" : "t", Hexa(texto));
    }
    void Erro(const std::string& folha, int linha, int coluna, const std::string& codigo)
    {
        Linha(folha, linha, coluna, "e", Hexa(codigo));
    }
    std::string Conteudo() const { return m_texto.str(); }

private:
    // Each cell becomes one tab-separated record: "celula", hex sheet name, row, column, type tag,
    // value.
    void Linha(const std::string& folha, int linha, int coluna, const char* tipo, const std::string& valor)
    {
        m_texto << "celula\t" << Hexa(folha) << '\t' << linha << '\t' << coluna << '\t' << tipo << '\t' << valor
                << '\n';
    }
    std::ostringstream m_texto;
};

// Each test gets a fresh engine and its own temporary folder; pasta.Arquivo builds paths inside
// that folder.
class OpenpyxlTeste : public ::testing::Test {
protected:
    CMotorPlanilha motor;
    PastaTemporaria pasta;
};

// The engine writes a workbook, then openpyxl checks every sheet name and cell against the
// expectation file.
TEST_F(OpenpyxlTeste, OpenpyxlLeOQueGravamos)
{
    const std::string caminho = pasta.Arquivo("nosso.xlsx");
    Esperado esperado;
    // The names include non-ASCII letters, quotes, an ampersand and angle brackets, all of which
    // must survive escaping in the workbook.
    esperado.Folhas({"Informações", "MVL_DATA", "Vazia", "Ação 'x' & <y>"});
    auto nova = motor.NovaPasta(caminho);
    nova->DefinirConfiguracao(1);
    auto info = nova->AdicionarPlanilha("Informações");
    auto dados = nova->AdicionarPlanilha("MVL_DATA");
    nova->AdicionarPlanilha("Vazia");
    auto ultima = nova->AdicionarPlanilha("Ação 'x' & <y>");

    const std::string textos[] = {
        "Empreendimento Jardim São João", "  espaços nas pontas  ", "duas\nlinhas\ttab", "<&>\"'",
        "emoji \xF0\x9F\x98\x80 e ½ €",   "_x0041_ não é escape"};
    int linha = 1;
    for (const std::string& texto : textos) {
        info->GravarTexto(linha, 1, texto);
        esperado.Texto("Informações", linha, 1, texto);
        ++linha;
    }
    // Characters XML cannot carry, in the spreadsheet escape form.
    const std::string controles[] = {std::string("nulo\0x", 6), "sino\x07 e esc\x1b", "CR\r\nLF"};
    for (const std::string& texto : controles) {
        info->GravarTexto(linha, 1, texto);
        esperado.Texto("Informações", linha, 1, texto, true);
        ++linha;
    }
    // Includes a value needing 17 significant digits (1/3), extremes near the double range, and
    // the smallest subnormal, 5e-324.
    const double numeros[] = {0.0, 1.0, -2.5, 0.1, 1.0 / 3.0, 1e300, -1e-300, 123456789012345.0, 5e-324};
    int coluna = 2;
    for (double v : numeros) {
        dados->GravarReal(3, coluna, v);
        esperado.Numero("MVL_DATA", 3, coluna, v);
        ++coluna;
    }
    // The last row and the last column of the grid. The integer is expected back as the double
    // -7.0.
    dados->GravarInteiro(1048576, 16384, -7);
    esperado.Numero("MVL_DATA", 1048576, 16384, -7.0);
    // NaN and the infinities are expected back as error cells rather than numbers: NaN as #NUM!,
    // either infinity as #DIV/0!.
    dados->GravarReal(5, 1, std::numeric_limits<double>::quiet_NaN());
    esperado.Erro("MVL_DATA", 5, 1, "#NUM!");
    dados->GravarReal(6, 1, std::numeric_limits<double>::infinity());
    esperado.Erro("MVL_DATA", 6, 1, "#DIV/0!");
    dados->GravarReal(7, 1, -std::numeric_limits<double>::infinity());
    esperado.Erro("MVL_DATA", 7, 1, "#DIV/0!");
    // A cell overwritten keeps only its last value; a shared text used twice.
    ultima->GravarTexto(1, 1, "provisório");
    // Replacing text with an integer must leave only 99 at A1; the expectation has no text record
    // for that cell.
    ultima->GravarInteiro(1, 1, 99);
    esperado.Numero("Ação 'x' & <y>", 1, 1, 99.0);
    ultima->GravarTexto(2, 1, "Empreendimento Jardim São João");
    esperado.Texto("Ação 'x' & <y>", 2, 1, "Empreendimento Jardim São João");
    // Fechar writes the file, so the script can only check it after this call.
    nova->Fechar();

    const std::string arquivoEsperado = pasta.Arquivo("esperado.txt");
    GravarArquivo(arquivoEsperado, esperado.Conteudo());
    std::string saida;
    EXPECT_EQ(RodarPython("conferir '" + caminho + "' '" + arquivoEsperado + "'", saida), 0) << saida;
}

// openpyxl writes the workbook first. A non-zero exit aborts the test, since there would be
// nothing to read.
TEST_F(OpenpyxlTeste, LemosOQueOpenpyxlGrava)
{
    const std::string caminho = pasta.Arquivo("openpyxl.xlsx");
    std::string saida;
    ASSERT_EQ(RodarPython("gerar '" + caminho + "'", saida), 0) << saida;

    auto aberta = motor.AbrirPasta(caminho, caminho);
    ASSERT_EQ(aberta->QtdPlanilhas(), 3);
    EXPECT_EQ(aberta->PlanilhaPorIndice(1)->Nome(), "Informações");
    EXPECT_EQ(aberta->PlanilhaPorIndice(2)->Nome(), "Vazia");
    // Indexes start at 1 and follow the order in which the script created the sheets, which is not
    // alphabetical.
    EXPECT_EQ(aberta->PlanilhaPorIndice(3)->Nome(), "MVL_DATA");

    auto info = aberta->PlanilhaPorNome("Informações");
    EXPECT_EQ(info->LerTexto(1, 1), "Ação e reação");
    EXPECT_EQ(info->LerInteiro(1, 2), 42);
    // Exact equality: reading must recover the stored double with no rounding.
    EXPECT_EQ(info->LerReal(1, 3), -2.5);
    EXPECT_EQ(info->LerReal(1, 4), 0.1);
    EXPECT_EQ(info->LerReal(1, 5), 1e300);
    EXPECT_EQ(info->LerReal(1, 6), 1.0 / 3.0);
    EXPECT_EQ(info->LerInteiro(2, 1), 1); // booleans read as 1 and 0
    EXPECT_EQ(info->Tipo(2, 2), TipoCelula::Numero);
    EXPECT_EQ(info->LerInteiro(2, 2), 0);
    EXPECT_EQ(info->LerTexto(2, 3), "  com espaços  ");
    EXPECT_EQ(info->LerTexto(2, 4), "duas\nlinhas");
    EXPECT_EQ(info->Tipo(2, 5), TipoCelula::Formula); // a formula openpyxl stored without a computed value
    EXPECT_EQ(info->LerTexto(2, 6), "<&>\"'");
    EXPECT_EQ(info->LerTexto(2, 7), "emoji \xF0\x9F\x98\x80");
    EXPECT_EQ(info->LerInteiro(1048576, 16384), 7);

    auto dados = aberta->PlanilhaPorNome("MVL_DATA");
    for (int linha = 1; linha <= 100; ++linha) {
        SCOPED_TRACE(linha);
        // linha * 1.5 is exact in binary for these rows (for example 3 gives 4.5), so exact
        // comparison holds.
        EXPECT_EQ(dados->LerReal(linha, 1), linha * 1.5);
        EXPECT_EQ(dados->LerTexto(linha, 2), "linha " + std::to_string(linha));
    }
    EXPECT_EQ(aberta->PlanilhaPorNome("Vazia")->Tipo(1, 1), TipoCelula::Vazia);

    // And what we save from it, openpyxl reads back.
    dados->GravarTexto(101, 2, "acrescentada");
    aberta->Fechar();
    Esperado esperado;
    // Saving must keep the sheet order the file was opened with.
    esperado.Folhas({"Informações", "Vazia", "MVL_DATA"});
    for (int linha = 1; linha <= 100; ++linha) {
        esperado.Numero("MVL_DATA", linha, 1, linha * 1.5);
        esperado.Texto("MVL_DATA", linha, 2, "linha " + std::to_string(linha));
    }
    esperado.Texto("MVL_DATA", 101, 2, "acrescentada");
    const std::string arquivoEsperado = pasta.Arquivo("esperado.txt");
    GravarArquivo(arquivoEsperado, esperado.Conteudo());
    // saida still holds the output of the "gerar" run. Clearing it makes a failure message show
    // only the "conferir" output.
    saida.clear();
    EXPECT_EQ(RodarPython("conferir '" + caminho + "' '" + arquivoEsperado + "'", saida), 0) << saida;
}

} // namespace
