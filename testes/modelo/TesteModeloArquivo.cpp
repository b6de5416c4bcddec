// The model file's lifecycle: a new model as written on its first close, the legacy and versioned layouts on
// open, files that must be refused, close and commit. Files are read back with openpyxl where the contents matter.

#include "ApoioModelo.h"
#include "FusoTemporario.h"
#include "testes/comum/ProcessosFilhos.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <sys/stat.h>

namespace {

using namespace apoio;

const std::vector<std::string> kPlanilhasModelo = {"Info", "MVL_DATA", "MVL_DATA_MC", "MVL_DATA_RESULTADOS"};

// Column 2 of an old file: row r holds 100 + r, so every value says where it came from.
void PreencherColuna2Antiga(IPlanilha& dados)
{
    for (int r = 1; r <= 35; ++r) dados.GravarReal(r, 2, 100 + r);
    dados.GravarInteiro(10, 1, 1);
    dados.GravarInteiro(12, 1, 2);
}

// Old row of column 2 that each row of the current layout takes (0: the row ends as 0; -1: left as it was).
int OrigemLinhaColuna2(int nova)
{
    static const std::map<int, int> kOrigem = {{6, 6},   {8, 7},   {11, 8},  {12, 28}, {14, 9},  {15, 10}, {16, 11},
                                               {17, 12}, {18, 13}, {19, 14}, {20, 15}, {21, 16}, {22, 17}, {23, 18},
                                               {25, 22}, {31, 19}, {32, 20}, {33, 21}, {34, 26}, {35, 27}, {7, 0},
                                               {9, 0},   {10, 0},  {13, 0},  {24, 0},  {26, 0},  {27, 0}};
    auto it = kOrigem.find(nova);
    return it == kOrigem.end() ? -1 : it->second;
}

void ConferirColuna2Refeita(const PastaLida& p)
{
    for (int r = 1; r <= 35; ++r) {
        SCOPED_TRACE(::testing::Message() << "linha " << r << " da coluna 2");
        const int origem = OrigemLinhaColuna2(r);
        const double esperado = origem == -1 ? 100 + r : origem == 0 ? 0.0 : 100 + origem;
        EXPECT_EQ(p.Numero("MVL_DATA", r, 2), esperado);
    }
}

TEST(ModeloArquivo, NovoModeloNoPrimeiroFechamento)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("novo.mvlx");
    {
        CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
        m.DefinirRelogio([] { return DiaMesAno{15, 3, 2026}; });
        const wchar_t* textos[kQtdTextosModelo] = {
            L"Ana Autora", L"Modelo Referência", L"Informação extra", L"Residencial Ipê", L"Rua das Flores",
            L"120 ap. 3",  L"01234-567",         L"Centro",           L"São Paulo",       L"SP"};
        p_Propriedades p = m.Propriedades();
        for (int i = 0; i < kQtdTextosModelo; ++i) p.TextosSaida[i] = TextoLargo(textos[i]);
        m.DefinirPropriedades(p);
        m.AssumirTextosSaida();
        p = m.Propriedades();
        p.DataEstudo = 45900;
        p.DataReferenciaObra = 45930;
        p.TipoEstudo = 2;
        p.Tipologia = 3;
        p.QtdEtapas = 4;
        p.TextosAlterados = 1;
        p.CabecalhoAlterado = 1;
        m.AtualizarTextosPropriedades();
        m.DefinirPropriedades(p);
        ASSERT_EQ(m.NovoModelo(), 1);
        ASSERT_EQ(m.FecharPlanilha(), 1);
    }
    EXPECT_TRUE(ui.mensagens.empty());

    const PastaLida p = LerComOpenpyxl(caminho);
    EXPECT_EQ(p.planilhas, kPlanilhasModelo);
    EXPECT_EQ(p.Texto("Info", 1, 1), kVersaoProduto);
    EXPECT_EQ(p.Numero("Info", 2, 1), 2.0);

    struct CelulaTexto {
        int linha;
        const char* texto;
    };
    const CelulaTexto textos[] = {{1, "Residencial Ipê"}, {2, "Rua das Flores"},
                                  {3, "120 ap. 3"},       {4, "Centro"},
                                  {5, "São Paulo"},       {6, "SP"},
                                  {7, "01234-567"},       {13, "Informação extra"},
                                  {14, "Ana Autora"},     {15, "Modelo Referência"}};
    for (const CelulaTexto& t : textos) EXPECT_EQ(p.Texto("MVL_DATA", t.linha, 1), t.texto) << "linha " << t.linha;
    EXPECT_EQ(p.Numero("MVL_DATA", 8, 1), 45900);
    EXPECT_EQ(p.Numero("MVL_DATA", 9, 1), 45930);
    EXPECT_EQ(p.Numero("MVL_DATA", 10, 1), 2);
    EXPECT_EQ(p.Numero("MVL_DATA", 11, 1), 3);
    EXPECT_EQ(p.Numero("MVL_DATA", 12, 1), 4);
    EXPECT_EQ(p.Numero("MVL_DATA", 20, 1), 0);

    // The budget date is the clock's calendar day as a 1900-system serial (days since 30 Dec 1899 after Feb 1900).
    using namespace std::chrono;
    const auto serialHoje = (sys_days{2026y / March / 15} - sys_days{1899y / December / 30}).count();
    EXPECT_EQ(p.Numero("MVL_DATA", 8, 7), serialHoje);

    // The default tax settings, row by row of column 13, and their land-fee money values (all fees in money mode
    // with value 0).
    std::map<int, double> impostos = {{1, 1},        {2, 0.0126}, {3, 0.0066}, {4, 0.0037}, {5, 0.0171}, {6, 0.03},
                                      {7, 0.0065},   {8, 0.15},   {9, 0.10},   {10, 0.09},  {11, 20000}, {12, 0.30},
                                      {14, 6500000}, {15, 0.08},  {16, 0.12},  {40, 0.05},  {41, 0.5}};
    for (int r = 1; r <= 41; ++r) {
        const double esperado = impostos.count(r) ? impostos[r] : 0.0;
        EXPECT_EQ(p.Numero("MVL_DATA", r, 13), esperado) << "linha " << r << " da coluna 13";
        EXPECT_NE(p.Celula("MVL_DATA", r, 13), nullptr) << "linha " << r << " da coluna 13 não foi gravada";
    }
    // The discount rate is not written by creation.
    for (int r = 1; r <= 35; ++r) EXPECT_EQ(p.Celula("MVL_DATA", r, 2), nullptr) << r;
    EXPECT_EQ(p.Numero("MVL_DATA_RESULTADOS", 1, 1), 0);

    // And it opens again as it was written.
    CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
    ASSERT_EQ(m.AbrirModelo(), 1);
    m.LerTextos();
    EXPECT_EQ(m.Textos()[TextoCidade].Texto(), L"São Paulo");
    EXPECT_EQ(m.Propriedades().QtdEtapas, 4);
    EXPECT_EQ(m.TaxaDescontoAnual(1), 0.0);
    EXPECT_TRUE(ui.mensagens.empty());
}

TEST(ModeloArquivo, LegadoDeTresPlanilhasGanhaInfoEColuna2Refeita)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("legado.mvlx");
    CriarPasta(caminho, {"MVL_DATA", "MVL_DATA_MC", "MVL_DATA_RESULTADOS"},
               [](auto& pl) { PreencherColuna2Antiga(*pl["MVL_DATA"]); });
    {
        CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
        ASSERT_EQ(m.AbrirModelo(), 1);
        ASSERT_EQ(m.FecharPlanilha(), 1);
    }
    PastaLida p = LerComOpenpyxl(caminho);
    EXPECT_EQ(p.planilhas, (std::vector<std::string>{"MVL_DATA", "MVL_DATA_MC", "MVL_DATA_RESULTADOS", "Info"}));
    EXPECT_EQ(p.Texto("Info", 1, 1), kVersaoProduto);
    EXPECT_EQ(p.Numero("Info", 2, 1), 2.0);
    ConferirColuna2Refeita(p);

    // A second open finds version 2 and changes nothing.
    {
        CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
        ASSERT_EQ(m.AbrirModelo(), 1);
        ASSERT_EQ(m.FecharPlanilha(), 1);
    }
    ConferirColuna2Refeita(LerComOpenpyxl(caminho));
    EXPECT_TRUE(ui.mensagens.empty());
    EXPECT_TRUE(ui.perguntas.empty());
}

// Version 0 in a four-sheet file is re-laid once and marked as version 2, not re-laid at every open.
TEST(ModeloArquivo, Versao0ReorganizadaUmaVezSo)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("v0.mvlx");
    CriarPasta(caminho, kPlanilhasModelo, [](auto& pl) {
        pl["Info"]->GravarInteiro(2, 1, 0);
        PreencherColuna2Antiga(*pl["MVL_DATA"]);
    });
    for (int abertura = 1; abertura <= 3; ++abertura) {
        SCOPED_TRACE(::testing::Message() << "abertura " << abertura);
        {
            CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
            ASSERT_EQ(m.AbrirModelo(), 1);
            ASSERT_EQ(m.FecharPlanilha(), 1);
        }
        const PastaLida p = LerComOpenpyxl(caminho);
        EXPECT_EQ(p.planilhas, kPlanilhasModelo);
        EXPECT_EQ(p.Numero("Info", 2, 1), 2.0);
        ConferirColuna2Refeita(p);
    }
}

void PreencherCalculado(std::map<std::string, std::shared_ptr<IPlanilha>>& pl, int versao)
{
    pl["Info"]->GravarInteiro(2, 1, versao);
    IPlanilha& dados = *pl["MVL_DATA"];
    dados.GravarInteiro(10, 1, 1);
    dados.GravarInteiro(12, 1, 1);
    dados.GravarInteiro(20, 1, 1);
    dados.GravarReal(21, 1, 7.5);
    dados.GravarReal(22, 1, 8.5);
    dados.GravarReal(13, 3, 123456.0);
    IPlanilha& res = *pl["MVL_DATA_RESULTADOS"];
    res.GravarInteiro(1, 1, 1);
    res.GravarInteiro(1, 2, 1);  // involutive result present
    res.GravarReal(5, 2, 999.0); // its land value
}

TEST(ModeloArquivo, Versao1RecusadaNaoTocaOArquivo)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("v1.mvlx");
    CriarPasta(caminho, kPlanilhasModelo, [](auto& pl) { PreencherCalculado(pl, 1); });
    const std::string antes = ConteudoArquivo(caminho);
    {
        CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
        ui.respostaSim = false;
        EXPECT_EQ(m.AbrirModelo(), 0);
        // The document closes what it could not open; nothing of the refused file may be written back.
        m.FecharPlanilha();
    }
    ASSERT_EQ(ui.perguntas.size(), 1u);
    EXPECT_EQ(ui.perguntas[0], kPerguntaVersao1);
    EXPECT_EQ(ConteudoArquivo(caminho), antes);
}

TEST(ModeloArquivo, Versao1AceitaLimpaOsResultados)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("v1.mvlx");
    CriarPasta(caminho, kPlanilhasModelo, [](auto& pl) { PreencherCalculado(pl, 1); });
    {
        CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
        ui.respostaSim = true;
        ASSERT_EQ(m.AbrirModelo(), 1);
        EXPECT_EQ(m.Calculado(), 0);
        EXPECT_EQ(m.Involutivo(), ResultadoInvolutivo{});
        EXPECT_EQ(m.Resultados().ValorB, 7.5);
        EXPECT_EQ(m.Resultados().ValorA, 8.5);
        EXPECT_EQ(m.Resultados().ValorVenal, 123456.0);
        ASSERT_EQ(m.FecharPlanilha(), 1);
    }
    EXPECT_EQ(ui.perguntas.size(), 1u);
    const PastaLida p = LerComOpenpyxl(caminho);
    EXPECT_EQ(p.Numero("Info", 2, 1), 2.0);
    EXPECT_EQ(p.Numero("MVL_DATA", 20, 1), 0.0);
    // Opened again: no question, no result.
    CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
    ASSERT_EQ(m.AbrirModelo(), 1);
    EXPECT_EQ(ui.perguntas.size(), 1u);
    EXPECT_EQ(m.Involutivo().Presente, 0);
}

TEST(ModeloArquivo, Versao3AbreSemMudar)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("v3.mvlx");
    CriarPasta(caminho, kPlanilhasModelo, [](auto& pl) {
        pl["Info"]->GravarInteiro(2, 1, 3);
        PreencherColuna2Antiga(*pl["MVL_DATA"]);
    });
    {
        CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
        ASSERT_EQ(m.AbrirModelo(), 1);
        ASSERT_EQ(m.FecharPlanilha(), 1);
    }
    const PastaLida p = LerComOpenpyxl(caminho);
    EXPECT_EQ(p.Numero("Info", 2, 1), 3.0);
    for (int r = 1; r <= 35; ++r) EXPECT_EQ(p.Numero("MVL_DATA", r, 2), 100 + r) << r;
    EXPECT_TRUE(ui.perguntas.empty());
}

// The second line of a failure message whose first line is `primeira`: the reason.
std::string Motivo(const std::string& mensagem, const std::string& primeira)
{
    const auto quebra = mensagem.find('\n');
    EXPECT_EQ(mensagem.substr(0, quebra), primeira);
    EXPECT_NE(quebra, std::string::npos) << "sem motivo: " << mensagem;
    return quebra == std::string::npos ? std::string() : mensagem.substr(quebra + 1);
}

// Files that cannot be a model fail to open with the message, whatever is wrong with them.
TEST(ModeloArquivo, ArquivosRecusados)
{
    using Preencher = std::function<void(std::map<std::string, std::shared_ptr<IPlanilha>>&)>;
    const Preencher valido = [](auto& pl) {
        pl["Info"]->GravarInteiro(2, 1, 2);
        pl["MVL_DATA"]->GravarInteiro(12, 1, 3);
    };
    struct Caso {
        const char* nome;
        std::vector<std::string> planilhas;
        Preencher preencher;
        const char* motivo; // found in the message's second line
    };
    // Each message says, on its second line, what is wrong with that file: no two kinds of damage read the same.
    const Caso casos[] = {
        {"duas planilhas", {"MVL_DATA", "MVL_DATA_MC"}, [](auto&) {}, "não tem as quatro planilhas"},
        {"cinco planilhas",
         {"Info", "MVL_DATA", "MVL_DATA_MC", "MVL_DATA_RESULTADOS", "Extra"},
         valido,
         "não tem as quatro planilhas"},
        {"planilha com outro nome", {"Info", "MVL_DATA", "MVL_DATA_MC", "OUTRA"}, valido, "MVL_DATA_RESULTADOS"},
        {"zero etapas", kPlanilhasModelo, [](auto& pl) { pl["Info"]->GravarInteiro(2, 1, 2); },
         "etapas fora de 1 a 10"},
        {"onze etapas", kPlanilhasModelo,
         [](auto& pl) {
             pl["Info"]->GravarInteiro(2, 1, 2);
             pl["MVL_DATA"]->GravarInteiro(12, 1, 11);
         },
         "etapas fora de 1 a 10"},
        {"fluxo de caixa com 26 colunas", kPlanilhasModelo,
         [&](auto& pl) {
             valido(pl);
             pl["MVL_DATA"]->GravarInteiro(10, 1, 1);
             pl["MVL_DATA"]->GravarInteiro(20, 1, 1);
             pl["MVL_DATA_RESULTADOS"]->GravarInteiro(1, 3, 5);
             pl["MVL_DATA_RESULTADOS"]->GravarInteiro(2, 3, 26);
         },
         "5 x 26"},
        {"fluxo de caixa com linhas demais", kPlanilhasModelo,
         [&](auto& pl) {
             valido(pl);
             pl["MVL_DATA"]->GravarInteiro(10, 1, 2);
             pl["MVL_DATA"]->GravarInteiro(20, 1, 1);
             pl["MVL_DATA_RESULTADOS"]->GravarInteiro(10, 3, 2000000000);
             pl["MVL_DATA_RESULTADOS"]->GravarInteiro(11, 3, 27);
         },
         "2000000000 x 27"},
        {"financiamento com 8 colunas", kPlanilhasModelo,
         [&](auto& pl) {
             valido(pl);
             pl["MVL_DATA"]->GravarInteiro(10, 1, 3);
             pl["MVL_DATA"]->GravarInteiro(20, 1, 1);
             pl["MVL_DATA_RESULTADOS"]->GravarInteiro(12, 3, 4);
             pl["MVL_DATA_RESULTADOS"]->GravarInteiro(13, 3, 8);
         },
         "4 x 8"},
        {"valores presentes demais", kPlanilhasModelo,
         [&](auto& pl) {
             valido(pl);
             pl["MVL_DATA"]->GravarInteiro(10, 1, 1);
             pl["MVL_DATA"]->GravarInteiro(20, 1, 1);
             pl["MVL_DATA_RESULTADOS"]->GravarInteiro(3, 3, 1000000);
         },
         "valores presentes"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria pasta;
        InteracaoGravada ui;
        const std::string caminho = pasta.Arquivo("ruim.mvlx");
        CriarPasta(caminho, c.planilhas, c.preencher);
        const std::string antes = ConteudoArquivo(caminho);
        {
            CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
            EXPECT_EQ(m.AbrirModelo(), 0);
            EXPECT_FALSE(m.PlanilhaAberta());
        }
        ASSERT_EQ(ui.mensagens.size(), 1u);
        const std::string motivo = Motivo(ui.mensagens[0], kMsgFalhaPlanilha);
        EXPECT_NE(motivo.find(c.motivo), std::string::npos) << motivo;
        EXPECT_EQ(ConteudoArquivo(caminho), antes);
    }
}

// A loan count out of its range is a figure like any other: the study opens and keeps it as stored, for the check
// before a calculation to name it. Only counts that cannot be shown at all (stages past the ten bands) stop an open.
TEST(ModeloArquivo, QuantidadeDeEmprestimosForaDoIntervaloAbreComoGuardada)
{
    for (const int emprestimos : {11, -1, 2000000000}) {
        SCOPED_TRACE(emprestimos);
        PastaTemporaria pasta;
        InteracaoGravada ui;
        const std::string caminho = pasta.Arquivo("emprestimos.mvlx");
        CriarPasta(caminho, kPlanilhasModelo, [&](auto& pl) {
            pl["Info"]->GravarInteiro(2, 1, 2);
            pl["MVL_DATA"]->GravarInteiro(12, 1, 3);
            pl["MVL_DATA"]->GravarInteiro(1, 12, emprestimos);
        });
        {
            CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
            ASSERT_EQ(m.AbrirModelo(), 1);
            EXPECT_EQ(m.QtdEmprestimosArmazenada(), emprestimos);
            // Nothing sizes the loans from it: the bands the sheet holds, or none.
            EXPECT_EQ(m.QtdEmprestimos(), std::clamp(emprestimos, 0, kMaxEmprestimos));
            EXPECT_EQ(m.FecharPlanilha(), 1);
        }
        EXPECT_TRUE(ui.mensagens.empty());
        CModeloEmpImob relido(Motor(), ui, caminho, kVersaoProduto);
        ASSERT_EQ(relido.AbrirModelo(), 1);
        EXPECT_EQ(relido.QtdEmprestimosArmazenada(), emprestimos);
    }
}

// A missing file, a file that is no workbook and a workbook cut short each say which it is.
TEST(ModeloArquivo, ArquivoInexistenteOuQueNaoEPlanilha)
{
    PastaTemporaria pasta;
    const std::string lixo = pasta.Arquivo("lixo.mvlx");
    std::ofstream(lixo) << "isto não é uma pasta de trabalho";
    const std::string cortado = pasta.Arquivo("cortado.mvlx");
    CriarPasta(cortado, kPlanilhasModelo, [](auto& pl) { pl["MVL_DATA"]->GravarTexto(1, 1, std::string(4000, 'x')); });
    const std::string inteiro = ConteudoArquivo(cortado);
    std::ofstream(cortado, std::ios::binary | std::ios::trunc) << inteiro.substr(0, inteiro.size() / 2);
    const struct {
        std::string caminho;
        const char* motivo;
    } casos[] = {
        {pasta.Arquivo("nao_existe.mvlx"), "não existe"},
        {lixo, "não é uma pasta de trabalho"},
        {cortado, "não é uma pasta de trabalho"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        InteracaoGravada ui;
        CModeloEmpImob m(Motor(), ui, c.caminho, kVersaoProduto);
        EXPECT_EQ(m.AbrirModelo(), 0);
        ASSERT_EQ(ui.mensagens.size(), 1u);
        const std::string motivo = Motivo(ui.mensagens[0], kMsgFalhaPlanilha);
        EXPECT_NE(motivo.find(c.caminho), std::string::npos) << motivo;
        EXPECT_NE(motivo.find(c.motivo), std::string::npos) << motivo;
    }
}

TEST(ModeloArquivo, FecharSemPastaEGravarArquivo)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string caminho = pasta.Arquivo("commit.mvlx");
    CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
    EXPECT_EQ(m.FecharPlanilha(), 0);
    EXPECT_EQ(m.GravarArquivo(), 0);
    ASSERT_EQ(ui.mensagens.size(), 2u);
    for (const std::string& mensagem : ui.mensagens) EXPECT_EQ(Motivo(mensagem, kMsgFalhaModelo), "Modelo não aberto.");
    ui.mensagens.clear();

    {
        p_Propriedades propriedades = m.Propriedades();
        propriedades.QtdEtapas = 1;
        propriedades.CabecalhoAlterado = 1;
        m.DefinirPropriedades(std::move(propriedades));
    }
    ASSERT_EQ(m.NovoModelo(), 1);
    {
        p_TaxaDesconto taxa = m.TaxaDesconto();
        taxa.Metodo = 1;
        taxa.TaxaArbitrada = 0.125;
        m.DefinirTaxaDesconto(std::move(taxa));
    }
    ASSERT_EQ(m.GravarTaxaDesconto(), 1);
    // Commit writes the file and keeps the model usable.
    ASSERT_EQ(m.GravarArquivo(), 1);
    EXPECT_EQ(LerComOpenpyxl(caminho).Numero("MVL_DATA", 3, 2), 0.125);
    EXPECT_DOUBLE_EQ(m.TaxaDescontoAnual(1), 0.125);
    ASSERT_EQ(m.FecharPlanilha(), 1);
    EXPECT_TRUE(ui.mensagens.empty());
}

TEST(ModeloArquivo, NomeDoArquivo)
{
    struct Caso {
        const char* caminho;
        const char* nome;
    };
    const Caso casos[] = {{"/home/ana/estudos/torre.mvlx", "torre.mvlx"},
                          {"C:\\Modelos\\casa.mvlx", "casa.mvlx"},
                          {"C:\\Modelos/misto\\final.mvlx", "final.mvlx"},
                          {"solto.mvlx", "solto.mvlx"},
                          {"", ""}};
    for (const Caso& c : casos) EXPECT_EQ(CModeloEmpImob::NomeArquivoDoCaminho(c.caminho), c.nome) << c.caminho;
    InteracaoGravada ui;
    CModeloEmpImob m(Motor(), ui, "/tmp/x/y.mvlx", kVersaoProduto);
    EXPECT_EQ(m.NomeArquivo(), "y.mvlx");
    m.AtualizarTextosPropriedades();
    EXPECT_EQ(m.Propriedades().ModeloEmUso.Texto(), L"y.mvlx");
}

TEST(ModeloArquivo, TextosDoEditor)
{
    InteracaoGravada ui;
    CModeloEmpImob m(Motor(), ui, "/tmp/x/textos.mvlx", kVersaoProduto);
    p_Propriedades p = m.Propriedades();
    p.TextosSaida[TextoAutor] = TextoLargo(L"Antigo");
    p.TextosSaida[TextoUF] = TextoLargo(L"RJ");
    p.TextosSaida[TextoBairro] = TextoLargo(L"Centro");
    m.DefinirPropriedades(p);
    m.AssumirTextosSaida();
    p = m.Propriedades();
    p.TextosSaida[TextoAutor] = TextoLargo(L"Novo Autor");
    p.TextosSaida[TextoUF] = TextoLargo(L""); // emptied by the user: the model's text goes
    // p.TextosSaida[TextoBairro] stays null: unchanged
    m.DefinirPropriedades(p);
    m.AssumirTextosSaida();
    EXPECT_EQ(m.Textos()[TextoAutor].Texto(), L"Novo Autor");
    EXPECT_TRUE(m.Textos()[TextoUF].Vazio());
    EXPECT_EQ(m.Textos()[TextoBairro].Texto(), L"Centro");
    for (const TextoLargo& t : m.Propriedades().TextosSaida) EXPECT_TRUE(t.Nulo());
    EXPECT_EQ(m.Propriedades().TextosEntrada[TextoAutor].Texto(), L"Novo Autor");
    EXPECT_EQ(m.Propriedades().ModeloEmUso.Texto(), L"textos.mvlx");
}

// Without an injected clock a new model is dated with the user's local day (here 14 hours ahead of UTC).
TEST(ModeloArquivo, NovoModeloDatadoPeloDiaLocal)
{
    const FusoTemporario fuso("Etc/GMT-14");
    PastaTemporaria pasta;
    InteracaoGravada ui;
    using namespace std::chrono;
    const auto antes = floor<days>(system_clock::now() + hours{14});
    CModeloEmpImob m(Motor(), ui, pasta.Arquivo("hoje.mvlx"), kVersaoProduto);
    {
        p_Propriedades propriedades = m.Propriedades();
        propriedades.QtdEtapas = 1;
        propriedades.CabecalhoAlterado = 1;
        m.DefinirPropriedades(std::move(propriedades));
    }
    ASSERT_EQ(m.NovoModelo(), 1);
    const auto depois = floor<days>(system_clock::now() + hours{14});
    const auto serial = [](sys_days d) { return static_cast<double>((d - sys_days{1899y / December / 30}).count()); };
    const double data = m.Propriedades().DataOrcamento;
    EXPECT_TRUE(data == serial(antes) || data == serial(depois)) << data;
}

// The reason starts its line capitalised when it starts with a word; a name it starts with (a package member, a
// quoted path) is shown as it is spelt.
TEST(ModeloArquivo, MotivoComecaComMaiusculaSoEmPalavra)
{
    const struct {
        const char* motivo;
        const char* linha;
    } casos[] = {
        {"xl/worksheets/sheet2.xml: linha inválida \"x\"", "xl/worksheets/sheet2.xml: linha inválida \"x\"."},
        {"\"/tmp/a.mvlx\" não é um arquivo comum", "\"/tmp/a.mvlx\" não é um arquivo comum."},
        {"o membro xl/workbook.xml é grande demais", "O membro xl/workbook.xml é grande demais."},
        {"não foi possível abrir \"/tmp/a\": acesso negado.", "Não foi possível abrir \"/tmp/a\": acesso negado."},
        {"planilha \"Info\": nome repetido", "Planilha \"Info\": nome repetido."},
    };
    for (const auto& c : casos) EXPECT_EQ(ComMotivo("Mensagem.", c.motivo), std::string("Mensagem.\n") + c.linha);
    EXPECT_EQ(ComMotivo("Mensagem.", ""), "Mensagem.");
}

// A commit whose own file cannot be read back has still saved: it says what happened and the study goes on with
// what it wrote, so the next save writes the whole study again.
TEST(ModeloArquivo, CommitQueNaoReleOArquivoMantemOEstudo)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    MotorComTroca motor;
    const std::string caminho = pasta.Arquivo("commit.mvlx");
    const auto novo = NovoModelo(ui, caminho, 0, 1, motor);
    CModeloEmpImob& m = *novo;
    ASSERT_EQ(m.FecharPlanilha(), 1);
    ASSERT_EQ(m.AbrirModelo(), 1);
    {
        p_TaxaDesconto taxa = m.TaxaDesconto();
        taxa.Metodo = 1;
        taxa.TaxaArbitrada = 0.125;
        m.DefinirTaxaDesconto(std::move(taxa));
    }
    ASSERT_EQ(m.GravarTaxaDesconto(), 1);

    motor.falhaReleitura = "\"" + caminho + "\" não é uma pasta de trabalho .xlsx";
    EXPECT_EQ(m.GravarArquivo(), 1);
    motor.falhaReleitura.clear();
    ASSERT_EQ(ui.mensagens.size(), 1u);
    const std::string motivo = Motivo(ui.mensagens[0], kMsgFalhaModelo);
    EXPECT_NE(motivo.find("foi gravado, mas o arquivo não pôde ser lido de volta"), std::string::npos) << motivo;
    EXPECT_NE(motivo.find("não é uma pasta de trabalho"), std::string::npos) << motivo;

    ASSERT_TRUE(m.PlanilhaAberta());
    EXPECT_DOUBLE_EQ(m.TaxaDescontoAnual(1), 0.125);
    ASSERT_EQ(m.FecharPlanilha(), 1);
    CModeloEmpImob relido(Motor(), ui, caminho, kVersaoProduto);
    ASSERT_EQ(relido.AbrirModelo(), 1);
    EXPECT_DOUBLE_EQ(relido.TaxaDescontoAnual(1), 0.125);
    EXPECT_EQ(ui.mensagens.size(), 1u);
}

void DefinirTaxa(CModeloEmpImob& m, double taxaArbitrada)
{
    p_TaxaDesconto taxa = m.TaxaDesconto();
    taxa.Metodo = 1;
    taxa.TaxaArbitrada = taxaArbitrada;
    m.DefinirTaxaDesconto(std::move(taxa));
    ASSERT_EQ(m.GravarTaxaDesconto(), 1);
}

// Another program may put its own file on the path between a commit's write and its reading back: the study goes
// on with what it wrote itself, and a save that succeeded says nothing of a failure.
TEST(ModeloArquivo, CommitFicaComOQueGravouMesmoComOutroArquivoNoCaminho)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const std::string outro = pasta.Arquivo("outro.mvlx");
    {
        const auto outroModelo = NovoModelo(ui, outro, 0, 1);
        DefinirTaxa(*outroModelo, 0.3);
        ASSERT_EQ(outroModelo->FecharPlanilha(), 1);
    }
    const std::string lado = pasta.Arquivo("lado");
    struct Caso {
        const char* nome;
        std::function<void()> criar; // makes `lado`, which is then renamed over the study's path
    };
    const Caso casos[] = {
        {"FIFO", [&] { ASSERT_EQ(::mkfifo(lado.c_str(), 0600), 0); }},
        {"estudo de outro programa", [&] { std::filesystem::copy_file(outro, lado); }},
        {"arquivo que não é pasta de trabalho",
         [&] { std::ofstream(lado, std::ios::binary) << "isto não é uma pasta de trabalho"; }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        MotorComTroca motor;
        const std::string caminho = pasta.Arquivo("commit.mvlx");
        std::filesystem::remove(caminho);
        const auto novo = NovoModelo(ui, caminho, 0, 1, motor);
        CModeloEmpImob& m = *novo;
        DefinirTaxa(m, 0.125);
        ui.mensagens.clear();
        motor.depoisDeGravar = [&](const std::string& gravado) {
            caso.criar();
            ASSERT_EQ(std::rename(lado.c_str(), gravado.c_str()), 0);
        };
        EXPECT_EQ(m.GravarArquivo(), 1);
        motor.depoisDeGravar = nullptr;
        EXPECT_TRUE(ui.mensagens.empty()) << ui.mensagens.front();
        ASSERT_TRUE(m.PlanilhaAberta());
        EXPECT_DOUBLE_EQ(m.TaxaDescontoAnual(1), 0.125);
        ASSERT_EQ(m.FecharPlanilha(), 1);
    }
}

// Several programs committing one file in turn: after each of its saves, each study holds its own marker (its
// discount rate), never what another program wrote there meanwhile.
TEST(ModeloArquivo, CommitsConcorrentesGuardamCadaUmOSeuMarcador)
{
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("disputado.mvlx");
    {
        InteracaoGravada ui;
        ASSERT_EQ(NovoModelo(ui, caminho, 0, 1)->FecharPlanilha(), 1);
    }
    constexpr int kProcessos = 4;
    constexpr int kGravacoes = 40;
    // Each child: 0 when every save kept its own marker; 1 a save or the open failed; 2 another's marker; 3 a
    // message shown.
    const std::vector<int> resultados = processos_filhos::Executar(kProcessos, [&](int p) {
        InteracaoGravada ui;
        CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
        const double marcador = 0.101 + 0.01 * p;
        if (m.AbrirModelo() != 1) return 1;
        DefinirTaxa(m, marcador);
        for (int i = 0; i < kGravacoes; ++i) {
            if (m.GravarArquivo() != 1) return 1;
            if (m.TaxaDescontoAnual(1) != marcador) return 2;
            if (!ui.mensagens.empty()) return 3;
        }
        return 0;
    });
    EXPECT_EQ(resultados, std::vector<int>(kProcessos, 0));
    InteracaoGravada ui;
    const auto relido = Reabrir(ui, caminho);
    EXPECT_TRUE(ui.mensagens.empty());
}

// What a save could not keep of the replaced file (its group) is told once per study, not at every commit.
TEST(ModeloArquivo, AvisoDaGravacaoSaiUmaVezSo)
{
    PastaTemporaria pasta;
    InteracaoGravada ui;
    MotorComTroca motor;
    motor.aviso = "O grupo não pôde ser mantido.";
    const std::string caminho = pasta.Arquivo("grupo.mvlx");
    const auto novo = NovoModelo(ui, caminho, 0, 1, motor);
    CModeloEmpImob& m = *novo;
    ASSERT_EQ(m.FecharPlanilha(), 1);
    ASSERT_EQ(m.AbrirModelo(), 1);
    ASSERT_EQ(m.GravarArquivo(), 1);
    m.GravarComo(pasta.Arquivo("copia.mvlx"));
    ASSERT_EQ(m.FecharPlanilha(), 1);
    EXPECT_EQ(ui.mensagens, std::vector<std::string>{motor.aviso});
}

} // namespace
