// The engine seen through its interfaces: cell rules, workbook lifecycle and the round trip through a file.

#include "AuxiliarTeste.h"

#include "plataforma/planilha/CMotorPlanilha.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

// Passed to GravarReal in several tests below. The cell rules there expect them to become error
// cells rather than numbers, while LerReal still gives back the value written.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Google Test builds a new fixture for each test. Every test therefore gets its own engine, so an
// extension registered in one test does not reach another, and its own temporary folder.
class MotorPlanilhaTeste : public ::testing::Test {
protected:
    CMotorPlanilha motor;
    PastaTemporaria pasta;

    // Writes a workbook with one sheet "Dados" through the filler, closes it and opens it again.
    template <typename Preencher>
    std::shared_ptr<IPlanilha> IdaEVolta(Preencher preencher)
    {
        // Every call writes the same path. A second call in one test replaces the previous file,
        // and m_aberta then holds the new workbook, which PastaSabeSeFoiAlterada relies on once
        // per case.
        const std::string caminho = pasta.Arquivo("ida.xlsx");
        auto nova = motor.NovaPasta(caminho);
        preencher(*nova->AdicionarPlanilha("Dados"));
        nova->Fechar();
        // The same path is passed as source and destination. Fechar or changes on the reopened
        // workbook therefore go back over the file just read;
        // AbrirNumCaminhoESalvarNoutroDeixaOOriginal shows the second path is the one written.
        m_aberta = motor.AbrirPasta(caminho, caminho);
        // Sheet indices start at 1, as PlanilhaPorIndice(0) being NaoEncontrado in NomesDePlanilha
        // shows. Index 1 is the only sheet, "Dados".
        return m_aberta->PlanilhaPorIndice(1);
    }

    // Kept open past IdaEVolta so a test can ask the workbook behind the returned sheet for
    // Alterada or call GravarComo on it.
    std::shared_ptr<IPastaTrabalho> m_aberta;
};

TEST_F(MotorPlanilhaTeste, IdaEVoltaGuardaNomesOrdemEValores)
{
    const std::string caminho = pasta.Arquivo("modelo.mvlx");
    // Must come before NovaPasta. ExtensoesRegistradas shows that an unregistered ".mvlx" path is
    // refused with NaoSuportado.
    motor.Opcoes().RegistrarExtensao("mvlx", 4);
    {
        auto nova = motor.NovaPasta(caminho);
        nova->DefinirConfiguracao(1);
        auto info = nova->AdicionarPlanilha("Info");
        auto dados = nova->AdicionarPlanilha("MVL_DATA");
        nova->AdicionarPlanilha("Vazia");
        // Accents, XML-special characters and quotes in one text. It must be escaped when written
        // and come back unchanged after the reopen.
        info->GravarTexto(1, 1, "Ação & <reação> \"ç\"");
        info->GravarInteiro(2, 1, -123456);
        dados->GravarReal(1, 1, 0.1);
        // The far corner of the grid, which CelulaForaDaPlanilhaEhArgumentoInvalido shows is the
        // last accepted row and column.
        dados->GravarReal(1048576, 16384, 2.5);
        // The most negative int32, to check the integer round trip at its lower edge.
        dados->GravarInteiro(7, 3, std::numeric_limits<std::int32_t>::min());
        EXPECT_EQ(nova->QtdPlanilhas(), 3);
        nova->Fechar();
    }
    auto aberta = motor.AbrirPasta(caminho, caminho);
    ASSERT_EQ(aberta->QtdPlanilhas(), 3);
    EXPECT_EQ(aberta->PlanilhaPorIndice(1)->Nome(), "Info");
    EXPECT_EQ(aberta->PlanilhaPorIndice(2)->Nome(), "MVL_DATA");
    EXPECT_EQ(aberta->PlanilhaPorIndice(3)->Nome(), "Vazia");
    auto info = aberta->PlanilhaPorNome("Info");
    EXPECT_EQ(info->LerTexto(1, 1), "Ação & <reação> \"ç\"");
    EXPECT_EQ(info->LerInteiro(2, 1), -123456);
    auto dados = aberta->PlanilhaPorNome("MVL_DATA");
    EXPECT_EQ(dados->LerReal(1, 1), 0.1);
    EXPECT_EQ(dados->LerReal(1048576, 16384), 2.5);
    EXPECT_EQ(dados->LerInteiro(7, 3), std::numeric_limits<std::int32_t>::min());
    // A cell never written, lying among written ones, reads as Vazia.
    EXPECT_EQ(dados->Tipo(2, 2), TipoCelula::Vazia);
    EXPECT_EQ(aberta->PlanilhaPorIndice(3)->Tipo(1, 1), TipoCelula::Vazia);

    // Reopened for update, changed and saved again: the second generation keeps old and new cells.
    dados->GravarTexto(1, 1, "trocado");
    dados->GravarReal(3, 3, 4.75);
    // Added after the three existing sheets, so the reopened file has it at index 4.
    aberta->AdicionarPlanilha("Nova");
    // Writes the changed cells and the new sheet back to the same path. A1 now holds text where it
    // held a number, and the untouched far-corner cell must survive this second save.
    aberta->Fechar();
    auto segunda = motor.AbrirPasta(caminho, caminho);
    ASSERT_EQ(segunda->QtdPlanilhas(), 4);
    EXPECT_EQ(segunda->PlanilhaPorIndice(4)->Nome(), "Nova");
    auto dados2 = segunda->PlanilhaPorNome("MVL_DATA");
    EXPECT_EQ(dados2->LerTexto(1, 1), "trocado");
    EXPECT_EQ(dados2->LerReal(3, 3), 4.75);
    EXPECT_EQ(dados2->LerReal(1048576, 16384), 2.5);
    EXPECT_EQ(segunda->PlanilhaPorNome("Info")->LerTexto(1, 1), "Ação & <reação> \"ç\"");
}

TEST_F(MotorPlanilhaTeste, RealVoltaBitABitEIntegralVoltaComoInteiro)
{
    // Edge values: signed zero, the smallest subnormal and the largest magnitudes.
    // 9007199254740993.0 is 2^53+1 and already rounds to 2^53 as a literal. Both ends of int32 are
    // also included.
    const double casos[] = {0.0,
                            -0.0,
                            1.0 / 3.0,
                            -2.718281828459045,
                            1e300,
                            -1e-300,
                            std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::lowest(),
                            std::numeric_limits<double>::epsilon(),
                            9007199254740993.0,
                            123456789.123456789,
                            42.0,
                            -2147483648.0,
                            2147483647.0};
    auto p = IdaEVolta([&](IPlanilha& planilha) {
        int linha = 1;
        for (double v : casos) planilha.GravarReal(linha++, 2, v);
    });
    int linha = 1;
    for (double v : casos) {
        SCOPED_TRACE(testing::Message() << "linha " << linha << " valor " << v);
        // Bit patterns are compared rather than values, because 0.0 == -0.0 would hide a lost
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(p->LerReal(linha, 2)), std::bit_cast<std::uint64_t>(v));
        EXPECT_EQ(p->Tipo(linha, 2), TipoCelula::Numero);
        // Only integral values within ±2147483647 are also read as integers. For example, 42.0
        // gives 42, while -2147483648.0 is skipped because its magnitude, 2147483648, exceeds the
        // bound.
        if (v == std::trunc(v) && std::abs(v) <= 2147483647.0) {
            EXPECT_EQ(p->LerInteiro(linha, 2), static_cast<std::int32_t>(v));
        }
        ++linha;
    }
}

TEST_F(MotorPlanilhaTeste, RegrasDeLeituraPorTipoDeCelula)
{
    // What every getter returns for each kind of cell, in memory and after a save and reopen.
    struct Caso {
        const char* nome;
        // Captureless lambdas convert to this pointer. Each one fills its own row in column 4.
        void (*gravar)(IPlanilha&, int, int);
        TipoCelula tipo;
        std::int32_t inteiro;
        double real; // NaN means "is NaN"
        const char* texto;
    };
    // Case i goes to row i+1. The table fixes the conversions: fractions truncate toward zero
    // (-2.75 → -2), reals beyond int32 clamp (1e12 → INT32_MAX), text reads as 0 even when
    // numeric, and NaN and ±Inf become error cells with their own texts.
    const Caso casos[] = {
        {"nunca gravada", [](IPlanilha&, int, int) {}, TipoCelula::Vazia, 0, 0.0, ""},
        {"inteiro", [](IPlanilha& p, int l, int c) { p.GravarInteiro(l, c, 77); }, TipoCelula::Numero, 77, 77.0, "77"},
        {"real integral", [](IPlanilha& p, int l, int c) { p.GravarReal(l, c, -12.0); }, TipoCelula::Numero, -12, -12.0,
         "-12"},
        {"real com fração", [](IPlanilha& p, int l, int c) { p.GravarReal(l, c, -2.75); }, TipoCelula::Numero, -2,
         -2.75, "-2.75"},
        {"real grande", [](IPlanilha& p, int l, int c) { p.GravarReal(l, c, 1e12); }, TipoCelula::Numero,
         std::numeric_limits<std::int32_t>::max(), 1e12, "1e+12"},
        {"real muito negativo", [](IPlanilha& p, int l, int c) { p.GravarReal(l, c, -1e12); }, TipoCelula::Numero,
         std::numeric_limits<std::int32_t>::min(), -1e12, "-1e+12"},
        {"texto numérico", [](IPlanilha& p, int l, int c) { p.GravarTexto(l, c, "12.5"); }, TipoCelula::Texto, 0, 0.0,
         "12.5"},
        // An empty text leaves the cell blank, so that a formula adding or comparing it sees no text.
        {"texto vazio", [](IPlanilha& p, int l, int c) { p.GravarTexto(l, c, ""); }, TipoCelula::Vazia, 0, 0.0, ""},
        {"NaN", [](IPlanilha& p, int l, int c) { p.GravarReal(l, c, NaN); }, TipoCelula::Erro, 0, NaN, "#NUM!"},
        {"+Inf", [](IPlanilha& p, int l, int c) { p.GravarReal(l, c, Inf); }, TipoCelula::Erro, 0, Inf, "#DIV/0!"},
        {"-Inf", [](IPlanilha& p, int l, int c) { p.GravarReal(l, c, -Inf); }, TipoCelula::Erro, 0, -Inf, "#DIV/0!"},
        {"texto depois número",
         [](IPlanilha& p, int l, int c) {
             // The last write wins whatever its kind, and the cell takes the type of the value
             // written last.
             p.GravarTexto(l, c, "x");
             p.GravarReal(l, c, 3.5);
         },
         TipoCelula::Numero, 3, 3.5, "3.5"},
        {"número depois texto",
         [](IPlanilha& p, int l, int c) {
             p.GravarInteiro(l, c, 9);
             p.GravarTexto(l, c, "y");
         },
         TipoCelula::Texto, 0, 0.0, "y"},
        {"texto depois texto",
         [](IPlanilha& p, int l, int c) {
             p.GravarTexto(l, c, "a");
             p.GravarTexto(l, c, "bb");
         },
         TipoCelula::Texto, 0, 0.0, "bb"},
        {"NaN depois número",
         [](IPlanilha& p, int l, int c) {
             // A number written over an error cell makes it a plain number again.
             p.GravarReal(l, c, NaN);
             p.GravarInteiro(l, c, 5);
         },
         TipoCelula::Numero, 5, 5.0, "5"},
    };
    // Run twice, on the sheet in memory and on the reopened file, so each rule must hold both
    // before and after the save.
    auto verificar = [&](IPlanilha& p) {
        int linha = 1;
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.nome);
            EXPECT_EQ(p.Tipo(linha, 4), caso.tipo);
            EXPECT_EQ(p.LerInteiro(linha, 4), caso.inteiro);
            const double real = p.LerReal(linha, 4);
            // NaN never compares equal, even to itself, so the NaN case is checked with isnan.
            if (std::isnan(caso.real)) {
                EXPECT_TRUE(std::isnan(real));
            } else {
                EXPECT_EQ(real, caso.real);
            }
            EXPECT_EQ(p.LerTexto(linha, 4), caso.texto);
            ++linha;
        }
    };
    auto nova = motor.NovaPasta(pasta.Arquivo("regras.xlsx"));
    auto memoria = nova->AdicionarPlanilha("Dados");
    int linha = 1;
    // Rows are filled in the same order verificar reads them, keeping case and row paired.
    for (const Caso& caso : casos) caso.gravar(*memoria, linha++, 4);
    {
        SCOPED_TRACE("em memória");
        verificar(*memoria);
    }
    nova->Fechar();
    SCOPED_TRACE("depois de gravar e reabrir");
    // Reopened with the same path as source and destination; only reading is done, so nothing is
    // written back.
    verificar(*motor.AbrirPasta(pasta.Arquivo("regras.xlsx"), pasta.Arquivo("regras.xlsx"))->PlanilhaPorIndice(1));
}

TEST_F(MotorPlanilhaTeste, InfinitosMantemOSinal)
{
    auto p = IdaEVolta([](IPlanilha& planilha) {
        planilha.GravarReal(1, 1, Inf);
        planilha.GravarReal(2, 1, -Inf);
        // A negative NaN checks only that it stays NaN and an error cell. Its sign is not
        // asserted, unlike the signs of the infinities above.
        planilha.GravarReal(3, 1, -NaN);
    });
    EXPECT_EQ(p->LerReal(1, 1), Inf);
    EXPECT_EQ(p->LerReal(2, 1), -Inf);
    EXPECT_TRUE(std::isnan(p->LerReal(3, 1)));
    EXPECT_EQ(p->Tipo(3, 1), TipoCelula::Erro);
}

TEST_F(MotorPlanilhaTeste, TextosVoltamByteAByte)
{
    // All 32 control characters from 0 to 0x1F, NUL included, in one text.
    std::string todosControles;
    for (int c = 0; c < 0x20; ++c) todosControles.push_back(static_cast<char>(c));
    // The cases include empty and space-only text, CR/LF mixes, an embedded NUL and XML specials.
    // Others are shaped like the _xHHHH_ escape of the file format and must come back literally.
    // The rest are noncharacters, invalid or truncated UTF-8, and a text at the cell length limit.
    const std::string casos[] = {
        "",
        " ",
        "  espaços nas pontas  ",
        "\tcom tab\t",
        "linha 1\nlinha 2\n",
        "CR\rCRLF\r\nfim\r",
        std::string("nulo\0meio", 9),
        todosControles,
        "\x7f DEL",
        "<>&\"' ]]> &amp; &#13;",
        "_x0041_ literal",
        "_x005F_ e _X0041_ e _x00e9_",
        "__x0001_x",
        "_x12\x01",
        "_xABCD",
        "U+FFFE \xEF\xBF\xBE e U+FFFF \xEF\xBF\xBF",
        "emoji \xF0\x9F\x98\x80 e CJK \xE4\xB8\xAD",
        "inválido \xFF\xFE sozinho \xC3 fim",
        "sobrelongo \xC0\x80 e surrogate \xED\xA0\x80",
        "truncado no fim \xE2\x82",
        "Açúcar, pão, maçã — “aspas” ½ €",
        std::string(32764, 'x') + "fim", // as long as a cell may hold
    };
    auto p = IdaEVolta([&](IPlanilha& planilha) {
        int linha = 1;
        for (const std::string& texto : casos) planilha.GravarTexto(linha++, 1, texto);
        // The same text in two cells shares one entry of the shared strings; both must still read back.
        planilha.GravarTexto(1, 2, casos[4]);
    });
    int linha = 1;
    for (const std::string& texto : casos) {
        SCOPED_TRACE(testing::Message() << "linha " << linha);
        EXPECT_EQ(p->LerTexto(linha, 1), texto);
        // An empty text leaves the cell blank, so row 1 reads "" with type Vazia rather than
        // Texto.
        EXPECT_EQ(p->Tipo(linha, 1), texto.empty() ? TipoCelula::Vazia : TipoCelula::Texto);
        ++linha;
    }
    EXPECT_EQ(p->LerTexto(1, 2), casos[4]);
}

TEST_F(MotorPlanilhaTeste, CelulaForaDaPlanilhaEhArgumentoInvalido)
{
    auto nova = motor.NovaPasta(pasta.Arquivo("limites.xlsx"));
    auto p = nova->AdicionarPlanilha("Dados");
    // Rows go from 1 to 1048576 and columns from 1 to 16384. Each pair misses one bound by one, or
    // lies far outside at INT_MAX or INT_MIN.
    const std::pair<int, int> fora[] = {{0, 1},
                                        {1, 0},
                                        {-1, 5},
                                        {5, -1},
                                        {1048577, 1},
                                        {1, 16385},
                                        {std::numeric_limits<int>::max(), 1},
                                        {1, std::numeric_limits<int>::min()}};
    for (const auto& [linha, coluna] : fora) {
        SCOPED_TRACE(testing::Message() << linha << ", " << coluna);
        // Every writer and reader, Tipo included, must refuse each out-of-range cell with the same
        // status.
        EXPECT_EQ(StatusDe([&] { p->GravarTexto(linha, coluna, "x"); }), StatusPlanilha::ArgumentoInvalido);
        EXPECT_EQ(StatusDe([&] { p->GravarInteiro(linha, coluna, 1); }), StatusPlanilha::ArgumentoInvalido);
        EXPECT_EQ(StatusDe([&] { p->GravarReal(linha, coluna, 1.0); }), StatusPlanilha::ArgumentoInvalido);
        EXPECT_EQ(StatusDe([&] { p->LerTexto(linha, coluna); }), StatusPlanilha::ArgumentoInvalido);
        EXPECT_EQ(StatusDe([&] { p->LerInteiro(linha, coluna); }), StatusPlanilha::ArgumentoInvalido);
        EXPECT_EQ(StatusDe([&] { p->LerReal(linha, coluna); }), StatusPlanilha::ArgumentoInvalido);
        EXPECT_EQ(StatusDe([&] { p->Tipo(linha, coluna); }), StatusPlanilha::ArgumentoInvalido);
    }
    // The corners themselves are inside.
    p->GravarInteiro(1048576, 1, 1);
    // The corners just inside the bounds are accepted: 1 + 2 read back gives 3.
    p->GravarInteiro(1, 16384, 2);
    EXPECT_EQ(p->LerInteiro(1048576, 1) + p->LerInteiro(1, 16384), 3);
}

TEST_F(MotorPlanilhaTeste, NomesDePlanilha)
{
    auto nova = motor.NovaPasta(pasta.Arquivo("nomes.xlsx"));
    // Names may have up to 31 characters. The four-byte UTF-8 character plus 29 letters fits, but
    // plus 30 is refused, so that character counts as two (UTF-16 units): 2+29 = 31, 2+30 = 32.
    const std::string validos[] = {"MVL_DATA",
                                   "Resultados 2024",
                                   "Ação–Ünïcødé",
                                   "it's",
                                   "a",
                                   std::string(31, 'n'),
                                   "\xF0\x9F\x98\x80" + std::string(29, 'e'),
                                   "&<>\""};
    for (const std::string& nome : validos) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(StatusDe([&] { nova->AdicionarPlanilha(nome); }), StatusPlanilha::Ok);
    }
    const std::string invalidos[] = {"", std::string(32, 'n'), "\xF0\x9F\x98\x80" + std::string(30, 'e'), "a:b", "a/b",
                                     "a\\b", "a?b", "a*b", "[a]", "'inicio", "fim'", "tab\tdentro", "nova\nlinha",
                                     std::string("nu\0lo", 5), "ruim \xFF",
                                     // the same names again, in another letter case
                                     "mvl_data", "AÇÃO–üNÏCØDÉ", "It'S"};
    for (const std::string& nome : invalidos) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(StatusDe([&] { nova->AdicionarPlanilha(nome); }), StatusPlanilha::ArgumentoInvalido);
    }
    // A refused name adds no sheet, so the count equals the number of valid names.
    ASSERT_EQ(nova->QtdPlanilhas(), static_cast<int>(std::size(validos)));
    // Lookup by name ignores letter case, returning the name as first given.
    EXPECT_EQ(nova->PlanilhaPorNome("mvl_data")->Nome(), "MVL_DATA");
    EXPECT_EQ(StatusDe([&] { nova->PlanilhaPorNome("Outra"); }), StatusPlanilha::NaoEncontrado);
    EXPECT_EQ(StatusDe([&] { nova->PlanilhaPorIndice(0); }), StatusPlanilha::NaoEncontrado);
    EXPECT_EQ(StatusDe([&] { nova->PlanilhaPorIndice(nova->QtdPlanilhas() + 1); }), StatusPlanilha::NaoEncontrado);
    nova->Fechar();

    auto aberta = motor.AbrirPasta(pasta.Arquivo("nomes.xlsx"), pasta.Arquivo("nomes.xlsx"));
    ASSERT_EQ(aberta->QtdPlanilhas(), static_cast<int>(std::size(validos)));
    // The order of addition survives save and reopen.
    for (int i = 1; i <= aberta->QtdPlanilhas(); ++i) EXPECT_EQ(aberta->PlanilhaPorIndice(i)->Nome(), validos[i - 1]);
}

TEST_F(MotorPlanilhaTeste, PastaFechadaInvalidaSuasPlanilhas)
{
    auto nova = motor.NovaPasta(pasta.Arquivo("fechada.xlsx"));
    auto planilha = nova->AdicionarPlanilha("Dados");
    planilha->GravarInteiro(1, 1, 1);
    nova->Fechar();
    // After Fechar, every operation reports PonteiroInvalido, including a second Fechar and calls
    // on sheets taken before the close.
    const std::function<void()> operacoes[] = {
        [&] { nova->Fechar(); },
        [&] { nova->AdicionarPlanilha("Outra"); },
        [&] { nova->QtdPlanilhas(); },
        [&] { nova->PlanilhaPorNome("Dados"); },
        [&] { nova->PlanilhaPorIndice(1); },
        [&] { nova->DefinirConfiguracao(1); },
        [&] { planilha->Nome(); },
        [&] { planilha->GravarTexto(1, 1, "x"); },
        [&] { planilha->LerTexto(1, 1); },
        [&] { planilha->GravarInteiro(1, 1, 2); },
        [&] { planilha->LerInteiro(1, 1); },
        [&] { planilha->GravarReal(1, 1, 2.0); },
        [&] { planilha->LerReal(1, 1); },
        [&] { planilha->Tipo(1, 1); },
    };
    int i = 0;
    for (const auto& operacao : operacoes) {
        SCOPED_TRACE(i++);
        EXPECT_EQ(StatusDe(operacao), StatusPlanilha::PonteiroInvalido);
    }

    // A workbook dropped without closing writes nothing; a sheet handle taken from it keeps its cells, as a
    // reference-counted sheet keeps its workbook alive.
    auto descartada = motor.NovaPasta(pasta.Arquivo("descartada.xlsx"));
    auto orfa = descartada->AdicionarPlanilha("Dados");
    orfa->GravarInteiro(1, 1, 8);
    // Drops the only workbook handle without Fechar. The sheet still reads its cell, and no file
    // is written.
    descartada.reset();
    EXPECT_EQ(orfa->LerInteiro(1, 1), 8);
    EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("descartada.xlsx")));
}

TEST_F(MotorPlanilhaTeste, NadaEhGravadoAntesDeFechar)
{
    auto nova = motor.NovaPasta(pasta.Arquivo("nada.xlsx"));
    nova->AdicionarPlanilha("Dados")->GravarInteiro(1, 1, 1);
    // The folder stays empty until Fechar, which writes exactly one file.
    EXPECT_TRUE(pasta.Conteudo().empty());
    nova->Fechar();
    EXPECT_EQ(pasta.Conteudo(), std::vector<std::string>{"nada.xlsx"});
}

TEST_F(MotorPlanilhaTeste, PastaSemPlanilhasIdaEVolta)
{
    auto nova = motor.NovaPasta(pasta.Arquivo("vazia.xlsx"));
    nova->Fechar();
    // A workbook with no sheets still saves, and reopens with zero sheets.
    EXPECT_EQ(motor.AbrirPasta(pasta.Arquivo("vazia.xlsx"), pasta.Arquivo("vazia.xlsx"))->QtdPlanilhas(), 0);
}

TEST_F(MotorPlanilhaTeste, AbrirNumCaminhoESalvarNoutroDeixaOOriginal)
{
    const std::string original = pasta.Arquivo("original.xlsx");
    const std::string copia = pasta.Arquivo("copia.xlsx");
    auto nova = motor.NovaPasta(original);
    nova->AdicionarPlanilha("Dados")->GravarTexto(2, 2, "antes");
    nova->Fechar();
    // Kept to show that saving to another path leaves the original's bytes untouched.
    const std::string bytesOriginais = LerArquivo(original);

    // The first path is read and the second is where Fechar writes.
    auto aberta = motor.AbrirPasta(original, copia);
    aberta->PlanilhaPorIndice(1)->GravarTexto(2, 2, "depois");
    aberta->Fechar();
    EXPECT_EQ(LerArquivo(original), bytesOriginais);
    EXPECT_EQ(motor.AbrirPasta(copia, copia)->PlanilhaPorIndice(1)->LerTexto(2, 2), "depois");
}

TEST_F(MotorPlanilhaTeste, MesmasCelulasDaoOsMesmosBytes)
{
    auto gravar = [&](const std::string& nome) {
        auto nova = motor.NovaPasta(pasta.Arquivo(nome));
        auto p = nova->AdicionarPlanilha("Dados");
        p->GravarTexto(1, 1, "a");
        p->GravarReal(2, 2, 0.5);
        nova->Fechar();
        return LerArquivo(pasta.Arquivo(nome));
    };
    // Writing the same cells twice must give byte-identical files.
    EXPECT_EQ(gravar("um.xlsx"), gravar("dois.xlsx"));
}

TEST_F(MotorPlanilhaTeste, ExtensoesRegistradas)
{
    EXPECT_EQ(StatusDe([&] { motor.NovaPasta(pasta.Arquivo("a.mvlx")); }), StatusPlanilha::NaoSuportado);
    EXPECT_EQ(StatusDe([&] { motor.NovaPasta(pasta.Arquivo("sem_extensao")); }), StatusPlanilha::NaoSuportado);
    EXPECT_EQ(StatusDe([&] { motor.NovaPasta(pasta.Arquivo("a.doc")); }), StatusPlanilha::NaoSuportado);
    // A .pdf path may be created, but AbrirPasta refuses it as a source.
    EXPECT_EQ(StatusDe([&] { motor.NovaPasta(pasta.Arquivo("a.pdf")); }), StatusPlanilha::Ok); // written, never read
    EXPECT_EQ(StatusDe([&] { motor.AbrirPasta(pasta.Arquivo("a.pdf"), pasta.Arquivo("b.xlsx")); }),
              StatusPlanilha::NaoSuportado);
    EXPECT_EQ(StatusDe([&] { motor.NovaPasta(pasta.Arquivo("pasta.mvlx/a")); }), StatusPlanilha::NaoSuportado);
    // An empty path is an argument error, not an unsupported format; the same holds for an empty
    // extension below.
    EXPECT_EQ(StatusDe([&] { motor.NovaPasta(""); }), StatusPlanilha::ArgumentoInvalido);
    EXPECT_EQ(StatusDe([&] { motor.Opcoes().RegistrarExtensao("", 4); }), StatusPlanilha::ArgumentoInvalido);
    // Registering with 57 is refused with NaoSuportado.
    EXPECT_EQ(StatusDe([&] { motor.Opcoes().RegistrarExtensao("pdf", 57); }), StatusPlanilha::NaoSuportado);

    // Known extensions match in any letter case.
    EXPECT_EQ(StatusDe([&] { motor.NovaPasta(pasta.Arquivo("a.XLSX")); }), StatusPlanilha::Ok);
    motor.Opcoes().RegistrarExtensao("mvlx", 4);
    // A leading dot is accepted in the registered name. "b.MvLx" below then matches "mvlx" in
    // another case.
    motor.Opcoes().RegistrarExtensao(".formx", 4);
    for (const char* nome : {"a.mvlx", "b.MvLx", "c.formx"}) {
        SCOPED_TRACE(nome);
        auto nova = motor.NovaPasta(pasta.Arquivo(nome));
        nova->AdicionarPlanilha("P")->GravarInteiro(1, 1, 5);
        nova->Fechar();
        EXPECT_EQ(motor.AbrirPasta(pasta.Arquivo(nome), pasta.Arquivo(nome))->PlanilhaPorIndice(1)->LerInteiro(1, 1),
                  5);
    }
}

TEST_F(MotorPlanilhaTeste, StartDevolveUmMotorProprio)
{
    // Each Start gives a separate engine owned by the caller. Extensions registered on one do not
    // reach the other.
    std::unique_ptr<IMotorPlanilha> um(Start());
    std::unique_ptr<IMotorPlanilha> outro(Start());
    ASSERT_TRUE(um && outro);
    EXPECT_NE(um.get(), outro.get());
    um->Opcoes().RegistrarExtensao("mvlx", 4);
    EXPECT_EQ(StatusDe([&] { outro->NovaPasta(pasta.Arquivo("x.mvlx")); }), StatusPlanilha::NaoSuportado);
    EXPECT_EQ(StatusDe([&] { um->NovaPasta(pasta.Arquivo("x.mvlx")); }), StatusPlanilha::Ok);
}

TEST(ErroPlanilhaTeste, CarregaStatusInterfaceEDetalhe)
{
    // Carries the status, the name of the interface and a detail text.
    const ErroPlanilha erro(StatusPlanilha::FormatoInvalido, "IMotorPlanilha", "falta a parte xl/workbook.xml");
    EXPECT_EQ(erro.Status(), StatusPlanilha::FormatoInvalido);
    EXPECT_EQ(erro.Interface(), "IMotorPlanilha");
    // What any handler shows is the Portuguese reason, with no interface or status name in it.
    EXPECT_STREQ(erro.what(), "falta a parte xl/workbook.xml");
    // With an empty detail, what() falls back to a fixed text for the status.
    EXPECT_STREQ(ErroPlanilha(StatusPlanilha::EscritaFalhou, "IPastaTrabalho", "").what(), "a gravação falhou");
    EXPECT_STREQ(NomeStatusPlanilha(StatusPlanilha::EscritaFalhou), "EscritaFalhou");
    // A status outside the enumeration is named "Desconhecido".
    EXPECT_STREQ(NomeStatusPlanilha(static_cast<StatusPlanilha>(99)), "Desconhecido");
}

} // namespace

namespace {

// Whether a workbook holds anything its file does not: a value written again is no change, another value is; a
// new workbook is one; writing it to a file (Save As) leaves nothing to write.
TEST_F(MotorPlanilhaTeste, PastaSabeSeFoiAlterada)
{
    auto dados = IdaEVolta([](IPlanilha& p) {
        p.GravarTexto(1, 1, "texto");
        p.GravarReal(2, 1, 2.5);
        p.GravarReal(3, 1, NaN);
    });
    // A new workbook counts as changed from the start.
    EXPECT_TRUE(motor.NovaPasta(pasta.Arquivo("nova.xlsx"))->Alterada());
    // A workbook just reopened and untouched is unchanged.
    EXPECT_FALSE(m_aberta->Alterada());
    dados->GravarTexto(1, 1, "texto");
    dados->GravarReal(2, 1, 2.5);
    // Rewriting the same text and number leaves it unchanged, but integer 2 over 2.5 is a change.
    dados->GravarInteiro(2, 1, 2); // 2 is not 2.5
    EXPECT_TRUE(m_aberta->Alterada());

    // Writing an equal value, the same error or clearing an already blank cell is no change.
    // Another text or number, a number over text, erasing text or setting a column width is one.
    const struct {
        const char* nome;
        std::function<void(IPlanilha&)> escrever;
        bool muda;
    } casos[] = {
        {"mesmo texto", [](IPlanilha& p) { p.GravarTexto(1, 1, "texto"); }, false},
        {"mesmo numero", [](IPlanilha& p) { p.GravarReal(2, 1, 2.5); }, false},
        {"mesmo erro", [](IPlanilha& p) { p.GravarReal(3, 1, NaN); }, false},
        {"celula vazia limpa", [](IPlanilha& p) { p.GravarTexto(9, 9, ""); }, false},
        {"outro texto", [](IPlanilha& p) { p.GravarTexto(1, 1, "outro"); }, true},
        {"numero sobre texto", [](IPlanilha& p) { p.GravarReal(1, 1, 0.0); }, true},
        {"outro numero", [](IPlanilha& p) { p.GravarReal(2, 1, 2.25); }, true},
        {"texto apagado", [](IPlanilha& p) { p.GravarTexto(1, 1, ""); }, true},
        {"largura", [](IPlanilha& p) { p.GravarLarguraColuna(2, 30); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from a fresh reopen of the same three cells, so changes from earlier
        // cases do not carry over.
        auto relida = IdaEVolta([](IPlanilha& p) {
            p.GravarTexto(1, 1, "texto");
            p.GravarReal(2, 1, 2.5);
            p.GravarReal(3, 1, NaN);
        });
        ASSERT_FALSE(m_aberta->Alterada());
        c.escrever(*relida);
        EXPECT_EQ(m_aberta->Alterada(), c.muda);
        // Written out, the workbook holds nothing its file does not.
        m_aberta->GravarComo(pasta.Arquivo("copia.xlsx"));
        // GravarComo writes to another path and clears Alterada.
        EXPECT_FALSE(m_aberta->Alterada());
    }
}

} // namespace

namespace {

// A reversible store keeps values only: a formula written inside one is refused and leaves its cell as it was, so
// that taking the store back puts every cell back, formulas included. Before and after the store the same formula
// is taken.
TEST_F(MotorPlanilhaTeste, FormulaDentroDeEscritaReversivelEhRecusadaECelulaFicaComoEstava)
{
    const struct {
        const char* nome;
        bool concluir; // the store is kept rather than taken back
    } casos[] = {{"escrita desfeita", false}, {"escrita concluída", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto nova = motor.NovaPasta(pasta.Arquivo("reversivel.xlsx"));
        auto p = nova->AdicionarPlanilha("Dados");
        // Accepted outside the store. It reads back as "=SUM(B1:B3)", with the function name
        // written "=SOMA" stored as SUM.
        p->GravarFormula(1, 1, "=SOMA(B1:B3)");
        p->GravarReal(2, 1, 4.5);
        p->GravarInteiro(3, 1, 7);

        // Until ConcluirReversivel or DesfazerReversivel, value writes are taken and formulas
        // refused.
        p->IniciarReversivel(3);
        p->GravarInteiro(3, 1, 8);
        // Refused both over an existing formula (A1) and over a value cell (A2).
        EXPECT_EQ(StatusDe([&] { p->GravarFormula(1, 1, "=MÁXIMO(B1:B3)"); }), StatusPlanilha::ArgumentoInvalido);
        EXPECT_EQ(StatusDe([&] { p->GravarFormula(2, 1, "=1+1"); }), StatusPlanilha::ArgumentoInvalido);
        EXPECT_EQ(p->LerFormula(1, 1), "=SUM(B1:B3)");
        // The refused formula left A2 as it was: no formula and the value 4.5.
        EXPECT_EQ(p->LerFormula(2, 1), "");
        EXPECT_EQ(p->LerReal(2, 1), 4.5);
        if (c.concluir)
            p->ConcluirReversivel();
        else
            p->DesfazerReversivel();
        // Either end keeps A1's formula. Only the value write differs: 8 when the store is
        // concluded, 7 when it is undone.
        EXPECT_EQ(p->LerFormula(1, 1), "=SUM(B1:B3)");
        EXPECT_EQ(p->Tipo(1, 1), TipoCelula::Formula);
        EXPECT_EQ(p->LerFormula(2, 1), "");
        EXPECT_EQ(p->LerReal(2, 1), 4.5);
        EXPECT_EQ(p->LerInteiro(3, 1), c.concluir ? 8 : 7);

        // With no store open the formula goes in.
        p->GravarFormula(2, 1, "=1+1");
        // With the store closed, the formula refused before is now taken.
        EXPECT_EQ(p->LerFormula(2, 1), "=1+1");
    }
}

} // namespace
