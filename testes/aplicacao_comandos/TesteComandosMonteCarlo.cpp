// The Monte Carlo chain on the example study as an involutive study, with a test double of the editor library that
// uses the program's callbacks as the real library does: define, generate, run and show, and the consistency of
// variables, samples and scenario results between them.

#include "aplicacao/documento/ChamadasMonteCarlo.h"
#include "aplicacao/documento/ComandosCalculo.h"
#include "aplicacao/documento/ComandosMonteCarlo.h"
#include "aplicacao/documento/TextosComandos.h"
#include "testes/aplicacao_comandos/ApoioComandos.h"

#include <limits>

namespace {

using namespace apoio;
using Situacao = CModeloEmpImob::SituacaoAmostrasMC;

MCVariavel Variavel(int origem, int etapa, double media, double desvio, const wchar_t* nome)
{
    MCVariavel v;
    v.Distribuicao = DistribuicaoMC::Normal;
    v.Origem = origem;
    v.Etapa = etapa;
    v.Media = media;
    v.DesvioPadrao = desvio;
    v.LimiteInferior = media - 3 * desvio;
    v.LimiteSuperior = media + 3 * desvio;
    v.Nome = TextoLargo(nome);
    return v;
}

class MonteCarloTeste : public DocumentoExemplo {
protected:
    void SetUp() override
    {
        DocumentoExemplo::SetUp();
        Abrir([](CModeloEmpImob& m) {
            {
                p_Propriedades propriedades = m.Propriedades();
                propriedades.TipoEstudo = 1;
                propriedades.CabecalhoAlterado = 1;
                m.DefinirPropriedades(std::move(propriedades));
            }
            ASSERT_EQ(m.GravarPropriedades(), 1);
        });
        mc = std::make_unique<ComandosMonteCarlo>(*doc);
        mc->DefinirExecucaoDialogo([this](QDialog& d) {
            ++dialogos;
            return ClicarCalcular(d);
        });
        // The deterministic calculation first: the scenario run starts from a calculated study.
        ComandosCalculo calculo(*doc);
        calculo.DefinirExecucaoDialogo(&ClicarCalcular);
        calculo.Calcular();
        ASSERT_EQ(doc->Modelo()->Involutivo().Presente, 1);
        cub = doc->Modelo()->ValorCUBEtapa(0);
        inicioVendas = doc->Modelo()->InicioVendasEtapa(1);
        Definir({Variavel(OrigemMC::CUB, 1, cub, 0.05 * cub, L"CUB"),
                 Variavel(OrigemMC::InicioVendas, 2, inicioVendas, 1.0, L"Início")});
        mensagens.clear();
    }

    // The library's define dialog confirmed with these variables (through the callbacks).
    void Definir(std::vector<MCVariavel> variaveis)
    {
        editor.definir = [variaveis](funcMC& f, MCOpcoesIn&, const TextoLargo*) {
            f.MCNotificarVariavel(0, MCVariavel{});
            for (const MCVariavel& v : variaveis) f.MCNotificarVariavel(1, v);
            return 1;
        };
        mc->DefinirVariaveis();
    }

    // The library's generation: `colunas` variables get `cenarios` samples each, spread around their means.
    void Gerar(int colunas, int cenarios)
    {
        editor.gerar = [colunas, cenarios](MCOpcoesIn& o, FuncaoAmostrasMC sumidouro) {
            for (int k = 0; k < std::min(colunas, o.Quantidade); ++k) {
                Arranjo<double> a(static_cast<std::size_t>(cenarios));
                for (int s = 0; s < cenarios; ++s) a[s] = o.Media[k] + o.DesvioPadrao[k] * ((s % 5) - 2) / 2.0;
                sumidouro(k, &a);
            }
            return 1;
        };
        mc->GerarVariaveis();
    }

    int dialogos = 0;
    double cub = 0;
    int inicioVendas = 0;
    std::unique_ptr<ComandosMonteCarlo> mc;
};

TEST_F(MonteCarloTeste, DefineGenerateRunAndShow)
{
    std::vector<MCVariavel> lidas;
    ASSERT_EQ(doc->Modelo()->LerVariaveisMC(lidas), 1);
    ASSERT_EQ(lidas.size(), 2u);
    EXPECT_EQ(lidas[0].Origem, OrigemMC::CUB);
    EXPECT_EQ(lidas[1].Nome.Utf8(), "Início");

    Gerar(2, 12);
    EXPECT_EQ(doc->Modelo()->SituacaoAmostras(), Situacao::Completas);
    mc->CalcularCenarios();
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(mensagens.messages(), QStringList{"Cálculos Finalizados!"});
    auto lido = Releitura();
    EXPECT_EQ(lido->Involutivo().ResultadoMC, 1);
    int variaveis = 0, cenarios = 0;
    std::array<double, 4> estatisticas{};
    ASSERT_EQ(lido->LerEstatisticasMC(variaveis, cenarios, estatisticas), 1);
    EXPECT_EQ(cenarios, 12);
    EXPECT_EQ(variaveis, 3); // two variables and the results column
    // Minimum <= mean <= maximum of the scenario land values; the deterministic value lies among them.
    EXPECT_LE(estatisticas[1], estatisticas[0]);
    EXPECT_LE(estatisticas[0], estatisticas[2]);
    // The deterministic result is the one calculated before the run.
    EXPECT_EQ(lido->Involutivo().Presente, 1);
}

TEST_F(MonteCarloTeste, TheDefineDialogSeesTheModelThroughCheckedCallbacks)
{
    int produtos = -1, semEtapa = -1, itemFora = -1, produtoValido = 0;
    double cubLido = 0, cubForaDaFaixa = -1;
    CProdutoRecord registro;
    registro.quantidade = -7;
    int etapas = 0;
    int variaveisRecebidas = -1;
    editor.definir = [&](funcMC& f, MCOpcoesIn& o, const TextoLargo* caminhoModelo) {
        etapas = f.QtdEtapas;
        variaveisRecebidas = o.Quantidade;
        EXPECT_TRUE(caminhoModelo && caminhoModelo->Utf8() == caminho);
        produtos = f.MCQtdProdutos(0);
        semEtapa = f.MCQtdProdutos(exemplo::kEtapas);      // stages count from 0: this one does not exist
        itemFora = f.MCLerProduto(produtos, 0, &registro); // past the last product
        EXPECT_EQ(registro.quantidade, -7);                // untouched
        produtoValido = f.MCLerProduto(0, 0, &registro);
        cubLido = f.MCValorCUBEtapa(0);
        cubForaDaFaixa = f.MCValorCUBEtapa(-1);
        return 0;
    };
    mc->DefinirVariaveis();
    EXPECT_EQ(etapas, exemplo::kEtapas);
    EXPECT_EQ(variaveisRecebidas, 2);
    EXPECT_GT(produtos, 0);
    EXPECT_EQ(semEtapa, 0);
    EXPECT_EQ(itemFora, 0);
    EXPECT_EQ(produtoValido, 1);
    EXPECT_GT(registro.quantidade, 0);
    EXPECT_EQ(cubLido, cub);
    EXPECT_EQ(cubForaDaFaixa, 0.0);
    // Outside a call into the library no model is current.
    EXPECT_EQ(ModeloAtualMC, nullptr);
    EXPECT_EQ(MCQtdProdutos(0), 0);
    // Cancelled: the stored variables stay.
    std::vector<MCVariavel> lidas;
    doc->Modelo()->LerVariaveisMC(lidas);
    EXPECT_EQ(lidas.size(), 2u);
}

TEST_F(MonteCarloTeste, CallbacksNeverLetAnErrorReachTheLibrary)
{
    CModeloEmpImob& m = *doc->Modelo();
    SessaoMonteCarlo sessao(m);
    ASSERT_EQ(m.FecharPlanilha(), 1); // every read now fails in the engine
    CProdutoRecord r;
    EXPECT_EQ(MCQtdProdutos(0), 0);
    EXPECT_EQ(MCLerProduto(0, 0, &r), 0);
    EXPECT_EQ(MCInicioObraEtapa(0), 0);
    EXPECT_EQ(MCValorCUBEtapa(0), 0.0);
    Arranjo<double> a(std::vector<double>{1.0, 2.0});
    EXPECT_NO_THROW(MCGravarAmostras(0, &a));
    EXPECT_EQ(FalhasGravacaoAmostrasMC, 1);
    ASSERT_EQ(m.AbrirModelo(), 1);
}

TEST_F(MonteCarloTeste, InputRecordHasOneElementPerVariableInEveryColumn)
{
    std::vector<MCVariavel> v = {Variavel(OrigemMC::CUB, 1, 10, 1, L"a"),
                                 Variavel(OrigemMC::PrazoObras, 2, 20, 2, L"b")};
    v[1].Rotulo = TextoLargo(L"r");
    v[1].ValorModelo = 19;
    const MCOpcoesIn o = MontarOpcoesMC(v);
    EXPECT_EQ(o.Quantidade, 2);
    for (std::size_t n :
         {o.Distribuicao.Tamanho(), o.Etapa.Tamanho(), o.Origem.Tamanho(), o.Item.Tamanho(), o.EscolhaValor.Tamanho(),
          o.Media.Tamanho(), o.DesvioPadrao.Tamanho(), o.LimiteInferior.Tamanho(), o.LimiteSuperior.Tamanho(),
          o.Nome.Tamanho(), o.Rotulo.Tamanho(), o.ValorModelo.Tamanho(), o.Descricao.Tamanho()})
        EXPECT_EQ(n, 2u);
    EXPECT_EQ(o.Origem[1], OrigemMC::PrazoObras);
    EXPECT_EQ(o.Etapa[1], 2);
    EXPECT_EQ(o.Media[1], 20.0);
    EXPECT_TRUE(o.Rotulo[0].Nulo());
    EXPECT_EQ(o.Rotulo[1].Utf8(), "r");
    EXPECT_EQ(o.ValorModelo[1], 19.0);
    EXPECT_EQ(MontarOpcoesMC({}).Quantidade, 0);
}

// A run needs a complete set of samples for the variables as they are defined now.
TEST_F(MonteCarloTeste, RunWithoutUsableSamplesSaysSoAndRunsNothing)
{
    struct Caso {
        const char* nome;
        std::function<void()> preparar;
    };
    const Caso casos[] = {
        {"nunca geradas", [] {}},
        {"geração interrompida", [this] { Gerar(1, 12); }},
        {"definição alterada depois",
         [this] {
             Gerar(2, 12);
             Definir({Variavel(OrigemMC::CUB, 1, cub, 0.10 * cub, L"CUB"),
                      Variavel(OrigemMC::InicioVendas, 2, inicioVendas, 1.0, L"Início")});
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TearDown();
        SetUp();
        caso.preparar();
        mensagens.clear();
        mc->CalcularCenarios();
        EXPECT_EQ(dialogos, 0);
        EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(kMsgSemAmostrasMC)});
        EXPECT_TRUE(doc->MonteCarlo().Variaveis().empty());
        EXPECT_EQ(Releitura()->Involutivo().ResultadoMC, 0);
    }
}

TEST_F(MonteCarloTeste, NoVariablesOrNoneEnabled)
{
    Definir({});
    const int chamadas = editor.chamadas;
    mensagens.clear();
    mc->CalcularCenarios();
    mc->GerarVariaveis();
    mc->ExibirResultados();
    EXPECT_EQ(mensagens.messages(), QStringList(3, QString::fromUtf8(kMsgSemVariaveisMC)));
    EXPECT_EQ(editor.chamadas, chamadas); // generation with no variable calls nothing

    MCVariavel desabilitada = Variavel(OrigemMC::CUB, 1, cub, 1.0, L"CUB");
    desabilitada.Distribuicao = DistribuicaoMC::Desabilitada;
    Definir({desabilitada});
    mensagens.clear();
    mc->CalcularCenarios();
    mc->ExibirResultados();
    EXPECT_EQ(mensagens.messages(), QStringList(2, QString::fromUtf8(kMsgSemVariaveisHabilitadasMC)));
    EXPECT_EQ(dialogos, 0);
}

TEST_F(MonteCarloTeste, NewSamplesOrNewDefinitionsEndTheOldScenarioResults)
{
    Gerar(2, 10);
    mc->CalcularCenarios();
    ASSERT_EQ(doc->Modelo()->Involutivo().ResultadoMC, 1);
    Gerar(2, 10);
    EXPECT_EQ(doc->Modelo()->Involutivo().ResultadoMC, 0);
    EXPECT_EQ(Releitura()->Involutivo().ResultadoMC, 0);

    mc->CalcularCenarios();
    ASSERT_EQ(doc->Modelo()->Involutivo().ResultadoMC, 1);
    Definir({Variavel(OrigemMC::CUB, 1, cub, 0.05 * cub, L"CUB")});
    EXPECT_EQ(doc->Modelo()->SituacaoAmostras(), Situacao::SemAmostras);
    EXPECT_EQ(Releitura()->Involutivo().ResultadoMC, 0);
}

TEST_F(MonteCarloTeste, ACancelledRunKeepsTheStoredResults)
{
    Gerar(2, 10);
    mc->CalcularCenarios();
    ASSERT_EQ(doc->Modelo()->Involutivo().ResultadoMC, 1);
    mc->DefinirExecucaoDialogo([](QDialog&) { return int(QDialog::Rejected); });
    mc->CalcularCenarios();
    EXPECT_EQ(doc->Modelo()->Involutivo().ResultadoMC, 1);
    EXPECT_EQ(Releitura()->Involutivo().ResultadoMC, 1);
}

// The library hands samples over only after generating every variable: a generation stopped or refused there
// returns 0 without any, and the samples and their scenario results stay.
TEST_F(MonteCarloTeste, AGenerationNotConfirmedKeepsSamplesAndResults)
{
    Gerar(2, 10);
    mc->CalcularCenarios();
    ASSERT_EQ(doc->Modelo()->Involutivo().ResultadoMC, 1);
    editor.gerar = [](MCOpcoesIn&, FuncaoAmostrasMC) { return 0; };
    mc->GerarVariaveis();
    EXPECT_EQ(doc->Modelo()->Involutivo().ResultadoMC, 1);
    EXPECT_EQ(doc->Modelo()->SituacaoAmostras(), Situacao::Completas);
    EXPECT_EQ(Releitura()->Involutivo().ResultadoMC, 1);
}

TEST_F(MonteCarloTeste, AFailedResultsStoreIsReportedAndTheFlagReset)
{
    Gerar(2, 10);
    // While the run is on, the stored samples change under it (another count of scenarios): its results no longer
    // fit the store.
    mc->DefinirExecucaoDialogo([this](QDialog& d) {
        const int r = ClicarCalcular(d);
        doc->Modelo()->GravarColunaAmostrasMC(0, std::vector<double>(7, cub));
        return r;
    });
    mc->CalcularCenarios();
    EXPECT_TRUE(mensagens.messages().contains(QString::fromUtf8(kMsgFalhaGravarResultadosMC)));
    EXPECT_EQ(doc->Modelo()->Involutivo().ResultadoMC, 0);
    EXPECT_EQ(Releitura()->Involutivo().ResultadoMC, 0);
}

TEST_F(MonteCarloTeste, SamplesTheStoreRefusesAreReported)
{
    editor.gerar = [](MCOpcoesIn&, FuncaoAmostrasMC sumidouro) {
        Arranjo<double> a(std::vector<double>{1.0, std::numeric_limits<double>::quiet_NaN(), 3.0});
        sumidouro(0, &a);
        Arranjo<double> b(std::vector<double>{1.0, 2.0, 3.0});
        sumidouro(1, &b);
        sumidouro(7, &b); // no such variable
        return 1;
    };
    mc->GerarVariaveis();
    EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(kMsgFalhaGravarAmostrasMC).arg(2)});
    EXPECT_NE(doc->Modelo()->SituacaoAmostras(), Situacao::Completas);
}

TEST_F(MonteCarloTeste, CorrelationNeedsTwoVariablesAndAsksBeforeStoring)
{
    Definir({Variavel(OrigemMC::CUB, 1, cub, 0.05 * cub, L"CUB")});
    mensagens.clear();
    mc->CorrelacionarVariaveis();
    EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(kMsgPoucasVariaveisMC)});
    EXPECT_EQ(dialogos, 0);

    // Two variables, samples unchanged by the dialog: nothing asked, nothing stored.
    Definir({Variavel(OrigemMC::CUB, 1, cub, 0.05 * cub, L"CUB"),
             Variavel(OrigemMC::InicioVendas, 2, inicioVendas, 1.0, L"Início")});
    Gerar(2, 10);
    mensagens.clear();
    mc->DefinirExecucaoDialogo([this](QDialog& d) {
        ++dialogos;
        d.accept();
        return d.result();
    });
    mc->CorrelacionarVariaveis();
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(mensagens.entries().empty());
    EXPECT_EQ(doc->Modelo()->SituacaoAmostras(), Situacao::Completas);
}

} // namespace

namespace {

// Every scenario starts from the stored study: a figure stored outside its domain (here by another program, after
// the samples) is refused before the runs, by where it is, and so is a variable that would draw one.
TEST_F(MonteCarloTeste, StoredFigureOrVariableOutsideItsDomainIsRefusedBeforeTheRuns)
{
    Gerar(2, 10);
    CModeloEmpImob& m = *doc->Modelo();
    ASSERT_GT(m.CarregarItensForaCUBEtapa(0), 0);
    const CItemForaCUBRecord guardado = m.LerItemForaCUB(1, 0);
    CItemForaCUBRecord item = guardado;
    item.percentualPermutado = 1.5;
    ASSERT_EQ(m.GravarItemForaCUB(1, 0, item), 1);
    mensagens.clear();
    mc->CalcularCenarios();
    EXPECT_EQ(dialogos, 0);
    ASSERT_EQ(mensagens.messages().size(), 1);
    EXPECT_TRUE(mensagens.messages()[0].startsWith(
        QString::fromUtf8("Itens fora do CUB da etapa 1, linha 1: 150 % está fora do intervalo da coluna \"% do "
                          "Orcamento Permutado\", que aceita valores de 0 % a 100 %.")));
    EXPECT_EQ(Releitura()->Involutivo().ResultadoMC, 0);

    // A CUB variable cut at limits that take a CUB of 0 or less.
    ASSERT_EQ(doc->Modelo()->GravarItemForaCUB(1, 0, guardado), 1);
    MCVariavel cubZero = Variavel(OrigemMC::CUB, 1, cub, 0.5 * cub, L"CUB");
    ASSERT_LT(cubZero.LimiteInferior, 0.0);
    Definir({cubZero, Variavel(OrigemMC::InicioVendas, 2, inicioVendas, 1.0, L"Início")});
    Gerar(2, 10);
    mensagens.clear();
    mc->CalcularCenarios();
    EXPECT_EQ(dialogos, 0);
    ASSERT_EQ(mensagens.messages().size(), 1);
    EXPECT_TRUE(mensagens.messages()[0].startsWith(QString::fromUtf8("Variável CUB: o limite inferior (")))
        << mensagens.messages()[0].toStdString();
}

} // namespace

namespace {

// A file edited elsewhere reaches the scenario run without passing "Calcular": the run refuses what "Calcular"
// refuses, with its message, and runs and stores nothing; a stored figure a variable replaces is the variable's
// (here the stage 2 sales start, which "Início" draws), and the run goes on.
TEST_F(MonteCarloTeste, TheScenarioRunRefusesWhatCalcularRefuses)
{
    struct Caso {
        const char* nome;
        std::function<void(CModeloEmpImob&)> gravar;
        const char* mensagem; // empty: the scenarios run
    };
    const auto vendas = [](int etapa, int inicio) {
        return [etapa, inicio](CModeloEmpImob& m) {
            p_VendasEtapaRelatorio v{};
            ASSERT_EQ(m.LerVendasEtapaRelatorio(etapa, &v), 1);
            v.Inicio = inicio;
            ASSERT_EQ(m.GravarVendasEtapa(etapa, v), 1);
        };
    };
    const Caso casos[] = {
        {"regime de tributação -1",
         [](CModeloEmpImob& m) {
             p_Impostos impostos = m.Impostos();
             impostos.Regime = -1;
             m.DefinirImpostos(impostos);
             ASSERT_EQ(m.GravarImpostos(0), 1);
         },
         "O regime de tributação do modelo não é válido."},
        {"início das obras 0",
         [](CModeloEmpImob& m) {
             p_Obras obras{};
             ASSERT_EQ(m.LerObras(0, &obras), 1);
             obras.InicioObra = 0;
             ASSERT_EQ(m.GravarObras(0, obras), 1);
         },
         "Mês de início de obras não pode ser 0 ou superior a 20 anos (240 meses) para a etapa 1."},
        {"início das vendas 0", vendas(0, 0), "Reveja o mês de início de vendas dos produtos para a etapa 1."},
        {"\"Mensais\" com percentual e sem parcelas",
         [](CModeloEmpImob& m) {
             p_Recebimentos r{};
             ASSERT_EQ(m.LerRecebimentosEtapa(0, &r), 1);
             r.ModoRecebimento = 1;
             r.PercentualCondicao[CondicaoRecebimento::Mensais] = 0.3;
             r.ParcelasMensais = 0;
             ASSERT_EQ(m.GravarRecebimentosEtapa(0, r), 1);
         },
         "A condição de pagamento \"Mensais\" da etapa 1 tem percentual, mas nenhuma parcela."},
        {"início das vendas 0 que a variável substitui", vendas(1, 0), ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        dialogos = 0;
        Gerar(2, 10);
        c.gravar(*doc->Modelo());
        // "Calcular" refuses the stored study, whatever a variable draws.
        ComandosCalculo calculo(*doc);
        calculo.DefinirExecucaoDialogo([](QDialog&) -> int {
            ADD_FAILURE() << "\"Calcular\" ran";
            return QDialog::Rejected;
        });
        mensagens.clear();
        calculo.Calcular();
        ASSERT_EQ(mensagens.messages().size(), 1);
        const QString recusa = mensagens.messages()[0];
        EXPECT_TRUE(recusa.contains(QString::fromUtf8(*c.mensagem ? c.mensagem : "etapa 2"))) << recusa.toStdString();

        mensagens.clear();
        mc->CalcularCenarios();
        if (*c.mensagem) {
            EXPECT_EQ(dialogos, 0);
            EXPECT_EQ(mensagens.messages(), QStringList{recusa});
            EXPECT_EQ(Releitura()->Involutivo().ResultadoMC, 0);
        } else {
            EXPECT_EQ(dialogos, 1);
            EXPECT_EQ(mensagens.messages(), QStringList{"Cálculos Finalizados!"});
            EXPECT_EQ(Releitura()->Involutivo().ResultadoMC, 1);
        }
    }
}

} // namespace
