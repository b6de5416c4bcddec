// The Monte Carlo variable editor and its binding dialog, offscreen over a small model behind the callbacks: what
// the export hands back, when the editor counts as changed, deletion and names, bindings (applied, refused and
// cancelled) and the preview histogram.
#include "AjudaEditor.h"

#include "editor/montecarlo/CMCOpcoes.h"
#include "editor/montecarlo/CMCVarModelo.h"
#include "editor/montecarlo/ExportacoesMonteCarlo.h"
#include "editor/montecarlo/TextosMonteCarlo.h"
#include "plataforma/kit/ChartWidget.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <numeric>

namespace {

using Resposta = quadro::IMessageService::Answer;

// The model behind the callbacks: two stages; stage 1 with one product and one item outside the CUB, stage 2 with
// two products. Every call is checked against the lists, as the program's own callbacks do.
struct ModeloFalso {
    std::vector<std::vector<CProdutoRecord>> produtos{
        {{L"Apto", L"2q", L"Padrão", 10, 60, 5000, 5500, 6000, 5800}},
        {{L"Casa", L"3q", L"Alto", 5, 120, 7000, 7500, 8000, 7700},
         {L"Loja", L"Térreo", L"Comercial", 2, 80, 9000, 9500, 9900, 9600}}};
    std::vector<std::vector<CItemForaCUBRecord>> itens{{{L"Elevadores", 0, 0, 0, 0.035, 250000}}, {}};
    std::vector<double> cub{1500.25, 1850.5};
    std::vector<std::pair<const char*, int>> chamadas; // (callback, stage)
    std::vector<std::pair<int, MCVariavel>> notificacoes;
    bool foraDosLimites = false;

    bool Etapa(const char* nome, int etapa)
    {
        chamadas.emplace_back(nome, etapa);
        if (etapa < 0 || etapa >= 2) foraDosLimites = true;
        return !foraDosLimites;
    }
};
ModeloFalso* g_modelo = nullptr;

funcMC Funcoes()
{
    funcMC f;
    f.QtdEtapas = 2;
    f.MCNotificarVariavel = [](int op, MCVariavel v) { g_modelo->notificacoes.emplace_back(op, std::move(v)); };
    f.MCQtdProdutos = [](int e) {
        return g_modelo->Etapa("MCQtdProdutos", e) ? int(g_modelo->produtos[std::size_t(e)].size()) : 0;
    };
    f.MCLerProduto = [](int item, int e, CProdutoRecord* r) {
        if (!g_modelo->Etapa("MCLerProduto", e)) return 0;
        const auto& lista = g_modelo->produtos[std::size_t(e)];
        if (item < 0 || item >= int(lista.size())) return g_modelo->foraDosLimites = true, 0;
        *r = lista[std::size_t(item)];
        return 1;
    };
    f.MCQtdItensForaCUB = [](int e) {
        return g_modelo->Etapa("MCQtdItensForaCUB", e) ? int(g_modelo->itens[std::size_t(e)].size()) : 0;
    };
    f.MCLerItemForaCUB = [](int item, int e, CItemForaCUBRecord* r) {
        if (!g_modelo->Etapa("MCLerItemForaCUB", e)) return 0;
        const auto& lista = g_modelo->itens[std::size_t(e)];
        if (item < 0 || item >= int(lista.size())) return g_modelo->foraDosLimites = true, 0;
        *r = lista[std::size_t(item)];
        return 1;
    };
    f.MCValorCUBEtapa = [](int e) {
        return g_modelo->Etapa("MCValorCUBEtapa", e) ? g_modelo->cub[std::size_t(e)] : 0.0;
    };
    f.MCInicioVendasEtapa = [](int e) { return g_modelo->Etapa("MCInicioVendasEtapa", e) ? 3 + e : 0; };
    f.MCDuracaoVendasEtapa = [](int e) { return g_modelo->Etapa("MCDuracaoVendasEtapa", e) ? 24 + e : 0; };
    f.MCInicioObraEtapa = [](int e) { return g_modelo->Etapa("MCInicioObraEtapa", e) ? 1 + e : 0; };
    f.MCDuracaoObraEtapa = [](int e) { return g_modelo->Etapa("MCDuracaoObraEtapa", e) ? 30 + e : 0; };
    return f;
}

MCVariavel Variavel(const wchar_t* nome, int distribuicao = 1, double media = 100, double desvio = 10)
{
    MCVariavel v;
    v.Nome = TextoLargo(nome);
    v.Distribuicao = distribuicao;
    v.Media = media;
    v.DesvioPadrao = desvio;
    return v;
}

MCOpcoesIn Opcoes(const std::vector<MCVariavel>& vs)
{
    MCOpcoesIn o;
    o.Quantidade = int(vs.size());
    for (const MCVariavel& v : vs) {
        o.Distribuicao.Vetor().push_back(v.Distribuicao);
        o.Etapa.Vetor().push_back(v.Etapa);
        o.Origem.Vetor().push_back(v.Origem);
        o.Item.Vetor().push_back(v.Item);
        o.EscolhaValor.Vetor().push_back(v.EscolhaValor);
        o.Media.Vetor().push_back(v.Media);
        o.DesvioPadrao.Vetor().push_back(v.DesvioPadrao);
        o.LimiteInferior.Vetor().push_back(v.LimiteInferior);
        o.LimiteSuperior.Vetor().push_back(v.LimiteSuperior);
        o.Nome.Vetor().push_back(v.Nome);
        o.Rotulo.Vetor().push_back(v.Rotulo);
        o.ValorModelo.Vetor().push_back(v.ValorModelo);
        o.Descricao.Vetor().push_back(v.Descricao);
    }
    return o;
}

struct Ambiente {
    Ambiente() { g_modelo = &modelo; }
    ~Ambiente() { g_modelo = nullptr; }
    ModeloFalso modelo;
    funcMC funcoes = Funcoes();
    quadro::RecordingMessageService mensagens;
};

QListWidget* Lista(QWidget* d) { return Achar<QListWidget>(d, "listaVariaveis"); }
void Clicar(QWidget* d, const char* botao) { Achar<QAbstractButton>(d, botao)->click(); }
void Selecionar(QWidget* d, int linha) { Lista(d)->setCurrentRow(linha); }

// The export with the editor played by `jogar`, then closed with "&Fechar".
int Definir(Ambiente& a, const MCOpcoesIn* entrada, const std::function<void(CMCOpcoes&)>& jogar, bool fechar = true)
{
    return DefinirVarMCCom(
        a.funcoes, entrada, a.mensagens,
        [&](QDialog& d) {
            auto& editor = dynamic_cast<CMCOpcoes&>(d);
            jogar(editor);
            if (fechar) Clicar(&editor, "botaoFechar");
            return editor.result();
        },
        nullptr, 7u);
}

TEST(EditorMonteCarlo, RemovidaNaoVoltaEListaDevolvidaEmOrdem)
{
    Ambiente a;
    const MCOpcoesIn entrada = Opcoes({Variavel(L"A"), Variavel(L"B"), Variavel(L"C", 4)});
    a.mensagens.scriptAnswers({Resposta::Yes});
    const int r = Definir(a, &entrada, [](CMCOpcoes& d) {
        Selecionar(&d, 1);
        Clicar(&d, "botaoExcluirVariavel");
    });
    ASSERT_EQ(r, 1);
    ASSERT_EQ(a.modelo.notificacoes.size(), 3u);
    EXPECT_EQ(a.modelo.notificacoes[0].first, 0);
    EXPECT_EQ(a.modelo.notificacoes[0].second, MCVariavel{});
    EXPECT_EQ(a.modelo.notificacoes[1].first, 1);
    EXPECT_EQ(a.modelo.notificacoes[1].second, Variavel(L"A"));
    EXPECT_EQ(a.modelo.notificacoes[2].first, 1);
    EXPECT_EQ(a.modelo.notificacoes[2].second, Variavel(L"C", 4));
    EXPECT_EQ(a.mensagens.questions(), QStringList{QString::fromUtf8(kPerguntaExcluirVariavel)});
}

// Only real edits count: opening, browsing, retyping a value or picking the distribution already chosen leave the
// stored results alone (0, nothing called); every kind of edit returns the list.
TEST(EditorMonteCarlo, SoEdicoesReaisContamComoAlteracao)
{
    struct Caso {
        const char* nome;
        std::function<void(CMCOpcoes&)> jogar;
        int esperado;
    };
    const Caso casos[] = {
        {"abrir e fechar", [](CMCOpcoes&) {}, 0},
        {"percorrer as variáveis",
         [](CMCOpcoes& d) {
             Selecionar(&d, 1);
             Selecionar(&d, 0);
         },
         0},
        {"mesma distribuição", [](CMCOpcoes& d) { Escolher(Achar<QComboBox>(&d, "comboDistribuicao"), 1); }, 0},
        {"mesma média", [](CMCOpcoes& d) { Digitar(Achar<kit::NumericEdit>(&d, "editMedia"), "100"); }, 0},
        {"mesmo nome", [](CMCOpcoes& d) { Lista(&d)->item(0)->setText("A"); }, 0},
        {"exclusão negada", [](CMCOpcoes& d) { Clicar(&d, "botaoExcluirVariavel"); }, 0},
        {"associação cancelada",
         [](CMCOpcoes& d) {
             d.DefinirExecucaoDialogo([](QDialog& v) {
                 Escolher(Achar<QComboBox>(&v, "comboOrigem"), OrigemMC::CUB);
                 Clicar(&v, "botaoCancelar");
                 return v.result();
             });
             Clicar(&d, "botaoAssociarVariavel");
         },
         0},
        {"outra distribuição", [](CMCOpcoes& d) { Escolher(Achar<QComboBox>(&d, "comboDistribuicao"), 3); }, 1},
        {"outra média", [](CMCOpcoes& d) { Digitar(Achar<kit::NumericEdit>(&d, "editMedia"), "101,5"); }, 1},
        {"outro limite", [](CMCOpcoes& d) { Digitar(Achar<kit::NumericEdit>(&d, "editSuperior"), "2"); }, 1},
        {"nova variável", [](CMCOpcoes& d) { Clicar(&d, "botaoNovaVariavel"); }, 1},
        {"renomeada", [](CMCOpcoes& d) { Lista(&d)->item(0)->setText("Preço"); }, 1},
        {"associação aplicada",
         [](CMCOpcoes& d) {
             d.DefinirExecucaoDialogo([](QDialog& v) {
                 Escolher(Achar<QComboBox>(&v, "comboOrigem"), OrigemMC::CUB);
                 Escolher(Achar<QComboBox>(&v, "comboEtapa"), 1);
                 Clicar(&v, "botaoAplicar");
                 return v.result();
             });
             Clicar(&d, "botaoAssociarVariavel");
         },
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Ambiente a;
        const MCOpcoesIn entrada = Opcoes({Variavel(L"A"), Variavel(L"B")});
        EXPECT_EQ(Definir(a, &entrada, c.jogar), c.esperado);
        EXPECT_EQ(a.modelo.notificacoes.empty(), c.esperado == 0);
        EXPECT_TRUE(a.mensagens.messages().isEmpty()) << a.mensagens.lastText().toStdString();
    }

    // The close box gives 0 even after an edit; an empty model shows "Variável 1", which is not an edit.
    Ambiente a;
    const MCOpcoesIn entrada = Opcoes({Variavel(L"A")});
    EXPECT_EQ(Definir(
                  a, &entrada,
                  [](CMCOpcoes& d) {
                      Clicar(&d, "botaoNovaVariavel");
                      d.reject();
                  },
                  false),
              0);
    EXPECT_EQ(Definir(a, nullptr,
                      [](CMCOpcoes& d) {
                          EXPECT_EQ(Lista(&d)->count(), 1);
                          EXPECT_EQ(Lista(&d)->item(0)->text(), QString::fromUtf8(kNomePrimeiraVariavel));
                          EXPECT_EQ(Achar<QLabel>(&d, "rotuloDescricaoVariavel")->text(),
                                    QString::fromUtf8(kDescricaoPrimeiraVariavel));
                      }),
              0);
    EXPECT_TRUE(a.modelo.notificacoes.empty());
}

TEST(EditorMonteCarlo, EntradasSeguemSuasVariaveisEUmaVariavelFicaSempre)
{
    Ambiente a;
    CVariaveisMC lista({Variavel(L"A"), Variavel(L"B"), Variavel(L"C")});
    CMCOpcoes d(lista, a.funcoes, a.mensagens, 7u);
    a.mensagens.setDefaultAnswer(Resposta::Yes);
    Selecionar(&d, 1);
    Clicar(&d, "botaoExcluirVariavel");
    // The entry now second stands for the third variable.
    ASSERT_EQ(Lista(&d)->currentRow(), 1);
    EXPECT_EQ(d.VariavelAtual(), 2);
    Digitar(Achar<kit::NumericEdit>(&d, "editMedia"), "250");
    EXPECT_EQ(lista[2].Media, 250.0);
    EXPECT_EQ(lista[1].Media, 100.0);
    EXPECT_EQ(lista[1].Removida, 1);
    // Moving entries moves no variable.
    Clicar(&d, "botaoSubirVariavel");
    EXPECT_EQ(Lista(&d)->item(0)->text(), QStringLiteral("C"));
    EXPECT_EQ(d.VariavelAtual(), 2);

    Clicar(&d, "botaoExcluirVariavel");
    Clicar(&d, "botaoExcluirVariavel");
    EXPECT_EQ(Lista(&d)->count(), 1);
    EXPECT_EQ(lista.QtdMantidas(), 1);
    EXPECT_EQ(a.mensagens.messages(), QStringList{QString::fromUtf8(kMsgManterUmaVariavel)});

    // A kept variable without a name keeps the editor open, naming its place in the list (deleted ones counted)
    // and selecting its entry.
    CVariaveisMC outra({Variavel(L"A"), Variavel(L"B"), Variavel(L"C")});
    CMCOpcoes e(outra, a.funcoes, a.mensagens, 7u);
    Clicar(&e, "botaoExcluirVariavel");
    Lista(&e)->item(1)->setText("  ");
    Selecionar(&e, 0);
    a.mensagens.clear();
    Clicar(&e, "botaoFechar");
    EXPECT_NE(e.result(), QDialog::Accepted);
    EXPECT_EQ(a.mensagens.messages(), QStringList{QString::fromUtf8(kMsgNomeVariavel).arg(3)});
    EXPECT_EQ(e.VariavelAtual(), 2);
}

TEST(EditorMonteCarlo, CamposSeguemADistribuicao)
{
    Ambiente a;
    CVariaveisMC lista({Variavel(L"A", 0)});
    CMCOpcoes d(lista, a.funcoes, a.mensagens, 7u);
    const char* campos[] = {"editMedia", "editDesvio", "editInferior", "editSuperior"};
    const std::array<std::array<bool, 4>, 5> esperado{
        {{0, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 0, 1, 1}, {0, 0, 1, 1}}};
    for (int dist = 4; dist >= 0; --dist) {
        SCOPED_TRACE(dist);
        Escolher(Achar<QComboBox>(&d, "comboDistribuicao"), dist);
        EXPECT_EQ(lista[0].Distribuicao, dist);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(Achar<QWidget>(&d, campos[c])->isEnabled(), esperado[std::size_t(dist)][std::size_t(c)])
                << campos[c];
    }
}

// Aplicar reads each touched variable from its own stage; the binding of the CUB of stage 2 asks stage index 1.
TEST(EditorMonteCarlo, AssociacaoLeCadaVariavelDaSuaEtapa)
{
    Ambiente a;
    CVariaveisMC lista({Variavel(L"Cub"), Variavel(L"Preço"), Variavel(L"Item"), Variavel(L"Prazo")});
    CMCVarModelo v(lista, a.funcoes, 0, a.mensagens);
    const auto associar = [&](int linha, int origem, int etapa, int item, int escolha) {
        Escolher(Achar<QComboBox>(&v, "comboVariavel"), linha);
        Escolher(Achar<QComboBox>(&v, "comboOrigem"), origem);
        Escolher(Achar<QComboBox>(&v, "comboEtapa"), etapa);
        if (item >= 0) Escolher(Achar<QComboBox>(&v, "comboItem"), item);
        if (escolha >= 0) Escolher(Achar<QComboBox>(&v, "comboEscolhaValor"), escolha);
    };
    associar(0, OrigemMC::CUB, 2, -1, -1);
    associar(1, OrigemMC::PrecoVenda, 2, 1, 2);
    associar(2, OrigemMC::ItemForaCUB, 1, 0, 1);
    associar(3, OrigemMC::PrazoObras, 1, -1, -1);
    // The item list shows the products of the stage picked.
    Escolher(Achar<QComboBox>(&v, "comboVariavel"), 1);
    EXPECT_EQ(Achar<QComboBox>(&v, "comboItem")->itemText(1), QStringLiteral("Loja \\ Térreo \\ Comercial"));
    Fotografar(&v, QStringLiteral("mc_associacao"));
    a.modelo.chamadas.clear();
    Clicar(&v, "botaoAplicar");
    ASSERT_EQ(v.result(), QDialog::Accepted);
    EXPECT_TRUE(a.mensagens.entries().empty());
    EXPECT_FALSE(a.modelo.foraDosLimites);
    EXPECT_TRUE(lista.Alterada());

    struct Esperado {
        double valor;
        const wchar_t* rotulo;
        const wchar_t* descricao;
    };
    const Esperado esperados[] = {
        {1850.5, L"CUB Etapa", L"CUB na etapa 2"},
        {9900, L"Loja \\ Térreo \\ Comercial",
         L"Preços de venda do produto Loja \\ Térreo \\ Comercial (item 2) na etapa 2"},
        {250000, L"Elevadores", L"Item - Elevadores (nº 1) na etapa 1, não incluídos no CUB"},
        {30, L"Término das Obras - Etapa", L"Mês de término das Obras na etapa 1"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lista[i].Media, esperados[i].valor);
        EXPECT_EQ(lista[i].ValorModelo, esperados[i].valor);
        EXPECT_EQ(lista[i].Rotulo.Texto(), esperados[i].rotulo);
        EXPECT_EQ(lista[i].Descricao.Texto(), esperados[i].descricao);
    }
    EXPECT_NE(std::find(a.modelo.chamadas.begin(), a.modelo.chamadas.end(),
                        std::pair<const char*, int>{"MCValorCUBEtapa", 1}),
              a.modelo.chamadas.end());
}

TEST(EditorMonteCarlo, AssociacaoRecusadaOuCanceladaNaoPerdeNada)
{
    Ambiente a;
    MCVariavel ligada = Variavel(L"Preço");
    ligada.Origem = OrigemMC::PrecoVenda;
    ligada.Etapa = 1;
    ligada.Item = 0;
    ligada.EscolhaValor = 3;
    CVariaveisMC lista({ligada, Variavel(L"Livre")});
    const CVariaveisMC antes = lista;
    {
        CMCVarModelo v(lista, a.funcoes, 0, a.mensagens);
        // An origin that needs a stage, without one: refused, the dialog stays, no callback sees stage -1.
        Escolher(Achar<QComboBox>(&v, "comboVariavel"), 1);
        Escolher(Achar<QComboBox>(&v, "comboOrigem"), OrigemMC::InicioVendas);
        // The stage is asked for and still "Não atribuída"; the sales start has no items or values to choose (the
        // lists stay empty rather than read for stage -1).
        EXPECT_TRUE(Achar<QComboBox>(&v, "comboEtapa")->isEnabled());
        EXPECT_EQ(Achar<QComboBox>(&v, "comboEtapa")->currentIndex(), 0);
        EXPECT_EQ(Achar<QComboBox>(&v, "comboItem")->count(), 0);
        EXPECT_EQ(Achar<QComboBox>(&v, "comboEscolhaValor")->count(), 0);
        Clicar(&v, "botaoAplicar");
        EXPECT_NE(v.result(), QDialog::Accepted);
        ASSERT_EQ(a.mensagens.messages().size(), 1);
        EXPECT_TRUE(a.mensagens.messages()[0].contains(QStringLiteral("Livre")));
        // Both variables touched, then cancelled: every choice comes back.
        Escolher(Achar<QComboBox>(&v, "comboVariavel"), 0);
        Escolher(Achar<QComboBox>(&v, "comboEtapa"), 2);
        Escolher(Achar<QComboBox>(&v, "comboItem"), 1);
        Escolher(Achar<QComboBox>(&v, "comboEscolhaValor"), 0);
        Clicar(&v, "botaoCancelar");
    }
    EXPECT_EQ(lista.Lista(), antes.Lista());
    EXPECT_FALSE(lista.Alterada());
    EXPECT_FALSE(a.modelo.foraDosLimites);

    // An item beyond its stage's list reads as a missing product, without asking the model for it.
    lista.Editar(0).Item = 5;
    CMCVarModelo v(lista, a.funcoes, 0, a.mensagens);
    Escolher(Achar<QComboBox>(&v, "comboEscolhaValor"), 1);
    Clicar(&v, "botaoAplicar");
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(lista[0].Rotulo.Texto(), L"Produto inexistente.");
    EXPECT_EQ(lista[0].Media, 0.0);
    EXPECT_FALSE(a.modelo.foraDosLimites);
}

// The value choice of an item outside the CUB is its total spend for any code other than 0, as the run replaces
// it: the dialog shows "Gasto Total($)" for a stored 5, keeps the 5, and takes the total spend as the model's value.
TEST(EditorMonteCarlo, EscolhaDeItemForaDoCUBNaoZeroEGastoTotal)
{
    Ambiente a;
    MCVariavel v = Variavel(L"Item");
    v.Origem = OrigemMC::ItemForaCUB;
    v.Etapa = 1;
    v.Item = 0;
    v.EscolhaValor = 5;
    CVariaveisMC lista({v});
    CMCVarModelo dialogo(lista, a.funcoes, 0, a.mensagens);
    EXPECT_EQ(Achar<QComboBox>(&dialogo, "comboEscolhaValor")->currentText(), QStringLiteral("Gasto Total($)"));
    Escolher(Achar<QComboBox>(&dialogo, "comboItem"), 0);
    Clicar(&dialogo, "botaoAplicar");
    ASSERT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(lista[0].EscolhaValor, 5);
    EXPECT_EQ(lista[0].ValorModelo, 250000.0);
}

TEST(EditorMonteCarlo, HistogramaDaPrevia)
{
    Ambiente a;
    CVariaveisMC lista({Variavel(L"Normal", 1, 1000, 50), Variavel(L"Negativa", 1, 10, 2), Variavel(L"Log", 2, 0, 1)});
    lista.Editar(1).LimiteInferior = -5;
    lista.Editar(1).LimiteSuperior = 20;
    CMCOpcoes d(lista, a.funcoes, a.mensagens, 7u);
    d.resize(760, 460);
    auto* grafico = Achar<kit::ChartWidget>(&d, "graficoDistribuicao");
    Clicar(&d, "botaoAtualizarGrafico");
    const kit::ClassesHistograma& c = d.Classes();
    ASSERT_EQ(c.frequencias.size(), 5u);
    EXPECT_NEAR(std::accumulate(c.frequencias.begin(), c.frequencias.end(), 0.0), 1.0, 1e-12);
    EXPECT_EQ(std::accumulate(c.contagens.begin(), c.contagens.end(), 0.0), 500.0);
    EXPECT_GE(c.contagens[4], 1.0); // the largest value is counted in the last class
    EXPECT_EQ(grafico->pointCount(0), 5);
    Fotografar(&d, QStringLiteral("mc_editor"));
    EXPECT_TRUE(a.mensagens.entries().empty());

    // Refusals name the variable and the rule; the chart stays empty. So does a data count outside 100-500.
    struct Caso {
        int linha;
        const char* total;
        const char* trecho;
    };
    const Caso casos[] = {{0, "50", "100 a 500"}, {0, "501", "100 a 500"}, {1, "500", "Negativa"}, {2, "500", "Log"}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.trecho);
        a.mensagens.clear();
        Selecionar(&d, caso.linha);
        Digitar(Achar<kit::NumericEdit>(&d, "editTotalDados"), caso.total);
        Clicar(&d, "botaoAtualizarGrafico");
        EXPECT_TRUE(d.Classes().frequencias.empty());
        EXPECT_EQ(grafico->pointCount(0), 0);
        ASSERT_EQ(a.mensagens.messages().size(), 1);
        EXPECT_TRUE(a.mensagens.messages()[0].contains(QString::fromUtf8(caso.trecho)))
            << a.mensagens.messages()[0].toStdString();
    }
}

TEST(EditorMonteCarlo, BotoesDoTotalDeDadosDe100A500)
{
    Ambiente a;
    CVariaveisMC lista({Variavel(L"Normal", 1, 1000, 50)});
    CMCOpcoes d(lista, a.funcoes, a.mensagens, 7u);
    d.show();
    auto* e = Achar<kit::NumericEdit>(&d, "editTotalDados");
    EXPECT_EQ(e->value(), 500.0);
    auto* giro = static_cast<QAbstractSpinBox*>(e); // what the up-down buttons do
    giro->stepBy(1);
    EXPECT_EQ(e->value(), 500.0);
    const struct {
        const char* digitado;
        int passos;
        double esperado;
    } casos[] = {{"102", -5, 100}, {"499", 3, 500}, {"2000", -1, 500}, {"20", 1, 100}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        Digitar(e, QString::fromUtf8(c.digitado));
        giro->stepBy(c.passos);
        EXPECT_EQ(e->value(), c.esperado);
    }
}

} // namespace

namespace {

// "Total de dados:" is held to 100-500 when the preview is drawn: a count refused there gives the field back the
// count the last preview took (500 before any), never leaves the typed one on show.
TEST(EditorMonteCarlo, TotalDeDadosRecusadoVoltaAoUltimoAceito)
{
    Ambiente a;
    CVariaveisMC lista({Variavel(L"Normal", 1, 1000, 50)});
    CMCOpcoes d(lista, a.funcoes, a.mensagens, 7u);
    d.show();
    auto* total = Achar<kit::NumericEdit>(&d, "editTotalDados");
    auto* grafico = Achar<kit::ChartWidget>(&d, "graficoDistribuicao");
    const struct {
        const char* digitado;
        bool aceito;
        double mostrado; // what the field holds afterwards
    } casos[] = {{"1000", false, 500}, {"300", true, 300}, {"50", false, 300},
                 {"1000", false, 300}, {"100", true, 100}, {"501", false, 100}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        a.mensagens.clear();
        Digitar(total, QString::fromUtf8(c.digitado));
        Clicar(&d, "botaoAtualizarGrafico");
        EXPECT_EQ(a.mensagens.messages().size(), c.aceito ? 0 : 1);
        EXPECT_EQ(grafico->pointCount(0), c.aceito ? 5 : 0);
        EXPECT_EQ(total->value(), c.mostrado);
        EXPECT_EQ(total->text(), QString::number(c.mostrado));
    }
}

// A variable without a name (a file written elsewhere) is named in a refusal by its row in the list.
TEST(EditorMonteCarlo, VariavelSemNomeENomeadaPelaLinha)
{
    Ambiente a;
    CVariaveisMC lista({Variavel(L"Normal", 1, 1000, 50), Variavel(L"", 2, 0, 1), Variavel(L"  ", 2, 0, 1)});
    CMCOpcoes d(lista, a.funcoes, a.mensagens, 7u);
    d.show();
    for (int linha : {1, 2}) {
        SCOPED_TRACE(linha);
        a.mensagens.clear();
        Selecionar(&d, linha);
        Clicar(&d, "botaoAtualizarGrafico");
        ASSERT_EQ(a.mensagens.messages().size(), 1);
        EXPECT_TRUE(a.mensagens.messages()[0].startsWith(QStringLiteral("(sem nome, linha %1). ").arg(linha + 1)))
            << a.mensagens.messages()[0].toStdString();
    }
}

} // namespace
