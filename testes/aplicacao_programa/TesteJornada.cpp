// A study from nothing to its reports and back, through the running program: "Novo" with the real editor library,
// the development-data window, the table editors, the discount-rate and tax dialogs, "Calcular", every result sheet,
// Monte Carlo, the Excel and PDF exports, and a reopen that reads everything back. A failure names its step.

#include "RoteiroJanelas.h"
#include "testes/comum/AmbientePrograma.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "modelo/CModeloEmpImob.h"
#include "plataforma/quadro/CommandId.h"
#include "resultados/CResultadosView.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/ModeloFolha.h"
#include "tabelas/CGridView.h"
#include "tabelas/CMontivelView.h"
#include "testes/comum/EsperaMaxima.h"

#include <QAction>
#include <QTabWidget>

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrl>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using jogo::Clicar;
using jogo::Digitar;
using jogo::DigitarCelula;
using jogo::DigitarPropriedade;
using jogo::Escolher;

// Holds the recorded services and the application built on them. `s` is declared before `app`, so
// it is built first and destroyed last; the application's constructor takes `s.servicos()` and can
// rely on them for its whole life.
struct Programa {
    // `arquivos` goes into the start options as the files to open, so `Programa({arquivo})` opens
    // that study during `InitInstance`, and `Programa()` starts with no document at all.
    explicit Programa(QStringList arquivos = {})
        : app(s.servicos(), OpcoesInicio{QStringLiteral(MONTIVEL_BIN), std::move(arquivos), false, {}})
    {
        // The start dialog is replaced by a callback that does nothing, so a start with no file
        // runs on without any window to answer.
        app.DefinirDialogoInicial([](CMontivelApp&) {});
    }
    // The destructor body runs before the members are destroyed, so objects queued with
    // `deleteLater` are deleted here while `app` and `s` still exist.
    ~Programa() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    CMontivelDoc* Documento() const
    {
        // The last document in the list, or null when none is open; the tests keep one document
        // per program, so this is the one just made or opened.
        return app.documents().empty() ? nullptr : static_cast<CMontivelDoc*>(app.documents().back());
    }
    ServicosGravados s;
    CMontivelApp app;
};

QString Mensagens(const Programa& p, const RoteiroJanelas& r)
{
    // Joins what the recorded message service showed, what the script recorded and `semAcao` with
    // " | ". The empty string therefore means all three are empty, which is how the steps check
    // that nothing was said. Passing `{}` checks the program's messages with no script at all.
    return (p.s.mensagens.messages() + r.mensagens + r.semAcao).join(QStringLiteral(" | "));
}

// The rows of one stage's table, typed cell by cell; a row given as one tab-separated line is pasted instead.
struct LinhasEtapa {
    // Each inner list is one row, cell by cell from column 0; an empty cell is skipped and keeps
    // what the grid held.
    QList<QStringList> digitadas;
    // One tab-separated row pasted after the typed rows; empty means no paste.
    QString colada;
};

tabelas::CGridView* Tabela(CMontivelDoc& doc)
{
    // Null when the document has no table frame, or when the frame's active view is not a
    // `CGridView`.
    quadro::ChildFrame* frame = doc.FrameTabela();
    return frame ? dynamic_cast<tabelas::CGridView*>(frame->activeView()) : nullptr;
}

// Opens the table of `comando`, fills each stage (rows typed, then a pasted one) and saves each stage.
void PreencherTabela(Programa& p, CMontivelDoc& doc, int comando, const std::vector<LinhasEtapa>& etapas)
{
    // The command is expected to open the table's frame, whose view `Tabela` then finds; the first
    // stage is the one shown.
    p.app.router().execute(comando);
    tabelas::CGridView* v = Tabela(doc);
    ASSERT_NE(v, nullptr);
    for (std::size_t e = 0; e < etapas.size(); ++e) {
        SCOPED_TRACE(QStringLiteral("etapa %1").arg(e + 1).toStdString());
        // Stages after the first are reached as a user would: the main window's stage combo is
        // set, then the view is told to run `ID_COMBO_ETAPA` and must report that stage.
        if (e > 0) {
            auto* frame = dynamic_cast<CMainFrame*>(p.app.mainFrame());
            ASSERT_NE(frame, nullptr);
            frame->ComboEtapa()->setCurrentIndex(int(e));
            v->runCommand(ID_COMBO_ETAPA);
            ASSERT_EQ(v->EtapaAtual(), int(e));
        }
        const LinhasEtapa& linhas = etapas[e];
        // An empty stage shows one blank row, typed into first.
        bool vazia = v->Tabela().Linhas() == 1 && v->Tabela().Celula(0, 0).texto.isEmpty();
        for (const QStringList& celulas : linhas.digitadas) {
            // A blank stage is typed into its one row without adding a row. Otherwise a row is
            // added at the end, at index `Linhas()`. Example: a blank stage with two typed rows
            // writes row 0 (count stays 1), then adds row 1 (count becomes 2).
            const int linha = vazia ? 0 : v->Tabela().Linhas();
            if (!vazia) v->runCommand(ID_INCLUIR_DADOS);
            vazia = false;
            ASSERT_EQ(v->Tabela().Linhas(), linha + 1);
            for (int c = 0; c < celulas.size(); ++c) {
                // Empty strings are not written, so a column left blank keeps the grid's own
                // value.
                if (!celulas[c].isEmpty()) {
                    // Written through the grid's model, the path an edit takes; a refused cell is
                    // reported with its row and column.
                    EXPECT_TRUE(v->ModeloGrade().setData(v->ModeloGrade().index(linha, c), celulas[c]))
                        << linha << ',' << c;
                }
            }
        }
        // The pasted row always goes into a new row at the end, even after a blank stage with no
        // typed rows. That row's first cell is made current so the pasted line starts in column 0.
        // The text goes through the recorded clipboard.
        if (!linhas.colada.isEmpty()) {
            const int linha = v->Tabela().Linhas();
            v->runCommand(ID_INCLUIR_DADOS);
            v->Grade().setCurrentCell(linha, 0);
            p.s.clipboard.setText(linhas.colada);
            v->runCommand(quadro::ids::EditPaste);
        }
        // Each stage is saved before the next is chosen, and the view must report no unsaved
        // changes afterwards.
        v->runCommand(quadro::ids::FileSave);
        EXPECT_FALSE(v->AlteracoesNaoSalvas());
    }
}

// Runs a data command whose window is the development-data editor, plays `preencher` on it and saves and closes
// it; the window must close (every page accepted what was typed).
void EditarDados(Programa& p, int comando, const std::function<void(QWidget*)>& preencher)
{
    // The handler is registered before the command runs, so it runs while the editor window is
    // shown.
    RoteiroJanelas r;
    bool viu = false;
    r.Em(QStringLiteral("CFrmEmpreendimentos"), [&](QWidget* w) {
        viu = true;
        preencher(w);
        // Save-and-close is pressed after the pages are filled. If the window is still visible,
        // some page refused a value.
        w->findChild<QAction*>(QStringLiteral("acaoSalvarFechar"))->trigger();
        if (w->isVisible()) {
            // Refused: the discard question is answered by the recorder.
            w->findChild<QAction*>(QStringLiteral("acaoDescartar"))->trigger();
            ADD_FAILURE() << "janela recusou a gravação";
        }
    });
    // `viu` confirms that the command did open the editor. No message may have been shown, and the
    // messages are then cleared so the next step starts empty.
    p.app.router().execute(comando);
    EXPECT_TRUE(viu);
    EXPECT_EQ(Mensagens(p, r), QString());
    p.s.mensagens.clear();
}

// The tab of that page, shown (its page is created when first shown).
QWidget* Aba(QWidget* janela, const char* pagina)
{
    // Tabs are matched by the object name "aba_" plus the page name. Selecting a tab creates its
    // page. When no tab matches, the failure is recorded and the whole window is returned, so
    // later field lookups still search something.
    auto* abas = janela->findChild<QTabWidget*>(QStringLiteral("abasPaginas"));
    for (int i = 0; i < abas->count(); ++i)
        if (abas->widget(i)->objectName() == QStringLiteral("aba_") + QString::fromUtf8(pagina)) {
            abas->setCurrentIndex(i);
            return abas->widget(i);
        }
    ADD_FAILURE() << "sem a aba " << pagina;
    return janela;
}

// The stage selector is named `comboEtapa` on most pages; the financing page passes
// `comboSeletor`.
void Etapa(QWidget* pagina, int etapa, const char* seletor = "comboEtapa")
{
    auto* c = pagina->findChild<QComboBox*>(QString::fromUtf8(seletor));
    ASSERT_NE(c, nullptr);
    c->setCurrentIndex(etapa);
}

// Types into each named field; a field the page lacks fails the step.
void Campos(QWidget* w, std::initializer_list<std::pair<const char*, const char*>> campos)
{
    // `Digitar` returns false for a field the page lacks. An `EXPECT`, not an `ASSERT`, so the
    // remaining fields are still typed and each missing one is named.
    for (const auto& [nome, texto] : campos) EXPECT_TRUE(Digitar(w, nome, QString::fromUtf8(texto))) << nome;
}

// A number a result sheet holds at that cell (sheets count from 0); NaN when the cell holds none.
double Numero(const FolhaResultado& folha, int linha, int coluna)
{
    // A missing cell and a cell holding text both give NaN. Any `EXPECT_NEAR` against such a cell
    // fails, and `Contem` never matches it.
    const CelulaFolha* c = folha.Celula(linha, coluna);
    const double* v = c ? std::get_if<double>(&c->valor) : nullptr;
    // NaN compares false with everything, so `abs(NaN - valor) <= 0.005` is false.
    return v ? *v : std::numeric_limits<double>::quiet_NaN();
}

// A picture of a window for a look at it, outside the repository (MONTIVEL_FOTOS names the folder; none without).
void Foto(QWidget* janela, const char* nome)
{
    // Nothing is written unless the environment variable is set and the window exists; the file is
    // named after `nome` with ".png" added.
    const QByteArray pasta = qgetenv("MONTIVEL_FOTOS");
    if (!pasta.isEmpty() && janela)
        janela->grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath(QString::fromUtf8(nome) + ".png"));
}

// Whether some cell of the sheet holds this number (to the cent).
bool Contem(const FolhaResultado& folha, double valor)
{
    // Walks every cell in row order and stops at the first match. Half a cent either way counts:
    // 1234.564 matches 1234.56 (difference 0.004), but 1234.566 does not (0.006).
    for (int l = 0; l < folha.QtdLinhas(); ++l)
        for (int c = 0; c < folha.QtdColunas(); ++c) {
            const double v = Numero(folha, l, c);
            if (std::abs(v - valor) <= 0.005) return true;
        }
    return false;
}

// Runs a tool to its end; its standard output.
QString Executar(const QString& programa, const QStringList& argumentos)
{
    // Waits at most `kEsperaMaximaMs`. A timeout or a nonzero exit code is reported with the
    // tool's name and its standard error. Standard output is returned either way, so the caller's
    // own check then fails too.
    QProcess processo;
    processo.start(programa, argumentos);
    EXPECT_TRUE(processo.waitForFinished(kEsperaMaximaMs)) << programa.toStdString();
    EXPECT_EQ(processo.exitCode(), 0) << programa.toStdString() << ": "
                                      << processo.readAllStandardError().toStdString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

// Each result command paired with the result type its view must then report; step 6 opens all of
// them in this order.
constexpr std::pair<int, int> kFolhas[] = {
    {ID_RES_TERRENO, ResultadoTerreno},
    {ID_RES_FIN_TERRENO, ResultadoFinTerreno},
    {ID_RES_VGV, ResultadoVGV},
    {ID_RES_VELOCIDADE_VENDAS, ResultadoVelocidadeVendas},
    {ID_RES_OBRAS, ResultadoObras},
    {ID_RES_CRONOGRAMA, ResultadoCronograma},
    {ID_RES_PERMUTAS, ResultadoPermuta},
    {ID_RES_DESPESAS, ResultadoDespesas},
    {ID_RES_FIN_PRODUCAO, ResultadoFinProducao},
    {ID_RES_RECEBIMENTOS, ResultadoRecebimentos},
    {ID_RES_EMPRESTIMOS, ResultadoEmprestimos},
    {ID_RES_IMPOSTOS, ResultadoImpostos},
    {ID_RES_TAXAS_DESCONTO, ResultadoTaxasDesconto},
    {ID_RES_FLUXO_CAIXA, ResultadoFluxoCaixa},
    {ID_RES_EFETIVOS, ResultadoEfetivos},
    {ID_RES_GRAFICOS, ResultadoGraficos},
};

// Fails the step, naming the combo, when `Escolher` cannot select that index.
void Combo(QWidget* w, const char* nome, int indice) { EXPECT_TRUE(Escolher(w, nome, indice)) << nome; }

// What the first program held after its runs, for the reopened one to match.
struct Resultados {
    // Kept from step 5 onward, so the reopened program can be compared with exact equality: what
    // is saved must read back bit for bit.
    double tir = 0;
    Eigen::VectorXd vpl;
};

// Declared here because the test that calls them is written before their bodies.
void Jornada(QTemporaryDir& tmp, const QString& arquivo, Resultados& guardados);
void MonteCarlo(const QString& arquivo, std::array<double, 4>& estatisticasMC);

TEST(Jornada, DoNovoAoRelatorioEDeVoltaPeloPrograma)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Estudo Aurora.mvlx")));
    Resultados guardados;
    // An `ASSERT` inside a helper returns only from that helper, so `HasFatalFailure` is checked
    // here to stop before later steps use a half-built study.
    Jornada(tmp, arquivo, guardados);
    if (HasFatalFailure()) return;

    {
        // Monte Carlo is offered for involutive studies only: it runs on the involutive example that ships.
        SCOPED_TRACE("passo 7: Monte Carlo");
        // A copy in the temporary folder, so the example beside `MONTIVEL_EXEMPLO` is never saved
        // over.
        const QString involutivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Involutivo.mvlx")));
        ASSERT_TRUE(QFile::copy(
            QFileInfo(QStringLiteral(MONTIVEL_EXEMPLO)).dir().filePath(QStringLiteral("ExemploInvolutivo.mvlx")),
            involutivo));
        std::array<double, 4> estatisticas{};
        // `MonteCarlo` saves the study it ran. A second program then reopens the copy, and its
        // stored statistics must equal the four values the run produced, with the same 1000
        // scenarios.
        MonteCarlo(involutivo, estatisticas);
        if (HasFatalFailure()) return;
        Programa p({involutivo});
        ASSERT_TRUE(p.app.InitInstance());
        ASSERT_NE(p.Documento(), nullptr);
        int qtd = 0;
        int cenarios = 0;
        std::array<double, 4> lidas{};
        ASSERT_EQ(p.Documento()->Modelo()->LerEstatisticasMC(qtd, cenarios, lidas), 1);
        EXPECT_EQ(cenarios, 1000);
        EXPECT_EQ(lidas, estatisticas);
    }

    SCOPED_TRACE("passo 9: fechar e reabrir");
    // The journey's study is given on the command line, so `InitInstance` opens it as the only
    // document.
    Programa p({arquivo});
    ASSERT_TRUE(p.app.InitInstance());
    ASSERT_NE(p.Documento(), nullptr);
    CModeloEmpImob& modelo = *p.Documento()->Modelo();
    // Properties and the discount rate are read from the file first; each read returns 1 when it
    // succeeded.
    ASSERT_EQ(modelo.LerPropriedades(), 1);
    ASSERT_EQ(modelo.LerTaxaDesconto(), 1);
    const p_Propriedades& pr = modelo.Propriedades();
    // 2 is the type set by choosing `radioViabilidade` in the wizard. A wizard left at its default
    // stores 1.
    EXPECT_EQ(pr.TipoEstudo, 2);
    EXPECT_EQ(pr.QtdEtapas, 2);
    EXPECT_EQ(pr.DataEstudo, 45717.0); // 1 March 2025
    // The two stored day numbers are 59 days apart (31 + 28), as the two dates set in the wizard
    // are.
    EXPECT_EQ(pr.DataReferenciaObra, 45658.0);
    EXPECT_EQ(modelo.Textos()[TextoAutor].Texto(), L"Ana Souza");
    EXPECT_EQ(modelo.Textos()[TextoNomeEmpreendimento].Texto(), L"Residencial Aurora");
    EXPECT_EQ(modelo.Textos()[TextoCidade].Texto(), L"São José");
    // Each field compares its value read back with what was typed. Percentages were typed as
    // percent and are stored as fractions: "20" reads as 0.2, "2,5" as 0.025. Combo choices read
    // back as their index, for example 1 for "Curva S".
    const struct {
        const char* campo;
        double lido, digitado;
    } campos[] = {
        {"área do terreno", pr.AreaTerreno, 4800},
        {"valor venal", pr.ValorVenal, 3500000},
        {"prazo de pagamento do terreno", double(pr.PrazoPagamentoTerreno), 12},
        {"sinal do terreno", pr.PercentualSinalTerreno, 0.2},
        {"início das obras 2", double(pr.IniciosObra.at(1)), 16},
        {"prazo das obras 1", double(pr.PrazosObra.at(0)), 30},
        {"Curva S 2", double(pr.DistribuicoesObra.at(1)), 1},
        {"início das vendas 2", double(pr.InicioVendas.at(1)), 15},
        {"prazo de vendas 1", double(pr.PrazoVendas.at(0)), 24},
        {"1. período 2", pr.PercentualPeriodo1.at(1), 0.35},
        {"recebimento parcelado 2", double(pr.ModoRecebimento.at(1)), 1},
        {"à vista 1", pr.PercentualCondicao[0].at(0), 0.2},
        {"mensais 2", pr.PercentualCondicao[4].at(1), 0.8},
        {"parcelas mensais 2", double(pr.ParcelasMensais.at(1)), 36},
        {"financiamento da etapa 1", double(pr.EtapaFinanciada.at(0)), 1},
        {"percentual financiado 1", pr.PercentualFinanciamento.at(0), 0.6},
        {"montante do empréstimo", pr.MontanteEmprestimo.at(0), 2000000},
        {"comissão de vendas", pr.PercComissaoVendas, 0.04},
        {"verba de marketing", pr.PercVerbaTotalPPM, 0.025},
        {"CAPM beta", modelo.TaxaDesconto().CapmBeta, 1.2},
        {"CAPM prêmio", modelo.TaxaDesconto().CapmPremioInformado, 0.07},
        {"regime", double(modelo.Impostos().Regime), 2},
        {"IR presumido", modelo.Impostos().IrLucroPresumido, 0.012},
    };
    for (const auto& c : campos)
        EXPECT_NEAR(c.lido, c.digitado, 1e-12 * std::max(1.0, std::abs(c.digitado))) << c.campo;

    const std::vector<CProdutoRecord> produtos1 = modelo.LerProdutosEtapa(0);
    const std::vector<CProdutoRecord> produtos2 = modelo.LerProdutosEtapa(1);
    // Stage 1 had two typed rows and one pasted row; stage 2 had one typed row and one pasted row.
    ASSERT_EQ(produtos1.size(), 3u);
    ASSERT_EQ(produtos2.size(), 2u);
    // The second typed row held a formula; its stored text is the formula's result.
    EXPECT_EQ(produtos1[1].tipologia, L"3 dormitórios"); // typed as a formula
    EXPECT_EQ(produtos1[2].tipo, L"Comercial");          // pasted
    EXPECT_EQ(produtos1[2].valorArbitrado, 9600);
    // Index 1 of stage 2 is the pasted row, with its quantity and area columns.
    EXPECT_EQ(produtos2[1].quantidade, 8);
    EXPECT_EQ(produtos2[1].area, 140);

    // Every stored result, as the first program had it.
    EXPECT_EQ(modelo.Viabilidade().Presente, 1);
    // Exact equality: the stored IRR and every present value must be the ones the first program
    // computed before saving.
    EXPECT_EQ(modelo.Viabilidade().TIR, guardados.tir);
    EXPECT_EQ(modelo.VPL(), guardados.vpl);
}

// Every new study stores a CUB of 0 and a land term of 0: a study made by the wizard, given one product and its
// sales and works months, calculates, with the land value the same CUB above 0 gives (nothing is priced in it).
TEST(Jornada, UmEstudoNovoCalculaComUmProdutoEOsMeses)
{
    QTemporaryDir tmp;
    // A program started with no file; the wizard below makes the only document.
    Programa p;
    ASSERT_TRUE(p.app.InitInstance());
    {
        RoteiroJanelas r;
        // The path given to the save dialog that follows the wizard.
        r.Arquivo(QDir::cleanPath(tmp.filePath(QStringLiteral("Lotes.mvlx"))));
        // Only the project name is filled, so every other wizard field keeps its default.
        r.Em(QStringLiteral("CWizardEmpImob"), [](QWidget* w) {
            Clicar(w, "botaoAvancar");
            Digitar(w, "editNomeEmpreendimento", QStringLiteral("Lotes do Vale"));
            Clicar(w, "botaoConcluir");
        });
        p.app.router().execute(quadro::ids::FileNew);
        ASSERT_EQ(p.app.documents().size(), 1u) << Mensagens(p, r).toStdString();
    }
    CMontivelDoc& doc = *p.Documento();
    CModeloEmpImob& modelo = *doc.Modelo();
    ASSERT_EQ(modelo.LerPropriedades(), 1);
    // The wizard's default study type is 1, and the new study's stage-1 CUB is 0.
    EXPECT_EQ(modelo.Propriedades().TipoEstudo, 1);
    EXPECT_EQ(modelo.ValorCUBEtapa(0), 0.0);

    // Only the works and sales start months and terms are set. Each later `EditarDados` must still
    // close with no message.
    EditarDados(p, ID_DADOS_CRONOGRAMA, [](QWidget* w) {
        Campos(Aba(w, "paginaObras"), {{"editInicioEtapa", "4"}, {"editPrazoEtapa", "24"}});
    });
    EditarDados(p, ID_DADOS_VENDAS, [](QWidget* w) {
        Campos(Aba(w, "paginaVendas"), {{"editInicioVendas", "6"}, {"editPrazoVendas", "24"}});
    });
    // One stage, one typed product row and nothing pasted.
    PreencherTabela(p, doc, ID_TABELA_PRODUTOS,
                    {{{{"Residencial", "Lote", "Padrão", "40", "300", "500", "600", "700", "650"}}, {}}});
    if (HasFatalFailure()) return;

    // Each calculation must end with the finish message and an involutive result present. Messages
    // are cleared so the next call checks only its own. It returns the land value.
    const auto calcular = [&] {
        RoteiroJanelas r;
        r.Em(QStringLiteral("CDlgCalcularInvolutivo"), [](QWidget* c) { Clicar(c, "botaoCalcular"); });
        p.app.router().execute(ID_CALCULAR);
        EXPECT_EQ(Mensagens(p, r), QStringLiteral("Cálculos Finalizados!"));
        EXPECT_EQ(modelo.Involutivo().Presente, 1);
        p.s.mensagens.clear();
        return modelo.Involutivo().ValorTerreno;
    };
    // With a CUB of 0 the land value still comes out above 0.
    const double terreno = calcular();
    EXPECT_GT(terreno, 0.0);

    {
        // Ended before the next calculation: a script still running would reject its dialog, for which it has no
        // action, whenever its poll saw the dialog first.
        RoteiroJanelas r;
        r.Em(QStringLiteral("CDlgCUBEtapa"), [](QWidget* w) {
            EXPECT_TRUE(Digitar(w, "editCUB", QStringLiteral("2500")));
            Clicar(w, "botaoAplicar");
        });
        p.app.router().execute(ID_CUB_ETAPA);
        // The dialog must have stored the typed CUB; on failure, the messages show why.
        ASSERT_EQ(modelo.ValorCUBEtapa(0), 2500.0) << Mensagens(p, r).toStdString();
    }
    p.s.mensagens.clear();
    // Exact equality: raising the CUB from 0 to 2500 leaves the land value unchanged.
    EXPECT_EQ(calcular(), terreno);
}

// Needs a saved involutive study with products and a CUB above 0. Both variables get a deviation
// of 5 % of those values, so a zero price or CUB would give a deviation of 0.
void MonteCarlo(const QString& arquivo, std::array<double, 4>& estatisticasMC)
{
    Programa p({arquivo});
    ASSERT_TRUE(p.app.InitInstance());
    ASSERT_NE(p.Documento(), nullptr);
    CMontivelDoc& doc = *p.Documento();
    CModeloEmpImob& modelo = *doc.Modelo();
    ASSERT_EQ(modelo.LerPropriedades(), 1);
    ASSERT_EQ(modelo.Propriedades().TipoEstudo, 1);
    const std::vector<CProdutoRecord> produtos = modelo.LerProdutosEtapa(0);
    ASSERT_FALSE(produtos.empty());
    ASSERT_GT(modelo.ValorCUBEtapa(0), 0.0);
    {
        RoteiroJanelas r;
        r.Em(QStringLiteral("CDlgCalcularInvolutivo"), [](QWidget* c) { Clicar(c, "botaoCalcular"); });
        p.app.router().execute(ID_CALCULAR);
        ASSERT_EQ(modelo.Involutivo().Presente, 1) << Mensagens(p, r).toStdString();
    }
    {
        RoteiroJanelas r;
        // Every dialog that `ID_MC_DEFINIR` opens is answered by a handler registered here, before
        // the command.
        r.Em(QStringLiteral("CMCOpcoes"), [&](QWidget* editor) {
            auto* lista = editor->findChild<QListWidget*>(QStringLiteral("listaVariaveis"));
            ASSERT_NE(lista, nullptr);
            Clicar(editor, "botaoNovaVariavel");
            const struct {
                const char* nome;
                int origem;
                double desvio;
            } variaveis[] = {{"Preço do primeiro produto", OrigemMC::PrecoVenda, 0.05 * produtos[0].valorArbitrado},
                             {"CUB etapa 1", OrigemMC::CUB, 0.05 * modelo.ValorCUBEtapa(0)}};
            // The list must already hold row `v` before that row is renamed and given its
            // distribution. An `ASSERT` here leaves only this handler.
            for (int v = 0; v < 2; ++v) {
                ASSERT_GT(lista->count(), v);
                lista->setCurrentRow(v);
                lista->item(v)->setText(QString::fromUtf8(variaveis[v].nome));
                Combo(editor, "comboDistribuicao", DistribuicaoMC::Normal);
                // Registered for each variable just before `botaoAssociarVariavel` is pressed. `v`
                // is copied into the handler so it configures that iteration's variable.
                r.Em(QStringLiteral("CMCVarModelo"), [&, v](QWidget* w) {
                    Combo(w, "comboOrigem", variaveis[v].origem);
                    Combo(w, "comboEtapa", 1);
                    // A price variable also names its product: item 0 is the first product, whose
                    // price gave the deviation.
                    if (variaveis[v].origem == OrigemMC::PrecoVenda) {
                        Combo(w, "comboItem", 0);
                        Combo(w, "comboEscolhaValor", 3);
                    }
                    Clicar(w, "botaoAplicar");
                });
                Clicar(editor, "botaoAssociarVariavel");
                // Four decimals with a decimal comma: a price of 1000 gives a deviation of 50,
                // typed as "50,0000".
                Digitar(editor, "editDesvio", QString::number(variaveis[v].desvio, 'f', 4).replace('.', ','));
            }
            Clicar(editor, "botaoFechar");
        });
        // 1000 scenarios are generated here; the counts read back later must match.
        r.Em(QStringLiteral("CMCGeraCenarios"), [](QWidget* g) {
            Digitar(g, "editCenarios", QStringLiteral("1000"));
            Clicar(g, "botaoGerar");
            Clicar(g, "botaoFechar");
        });
        r.Em(QStringLiteral("CDlgCalcularInvolutivoMC"), [](QWidget* c) { Clicar(c, "botaoCalcular"); });
        p.app.router().execute(ID_MC_DEFINIR);
        // The definitions are read back from the model, in the order the two variables were made.
        std::vector<MCVariavel> definidas;
        ASSERT_EQ(modelo.LerVariaveisMC(definidas), 1)
            << Mensagens(p, r).toStdString() << r.janelas.join(',').toStdString();
        ASSERT_EQ(definidas.size(), 2u) << Mensagens(p, r).toStdString();
        EXPECT_EQ(definidas[0].Origem, OrigemMC::PrecoVenda);
        EXPECT_EQ(definidas[1].Origem, OrigemMC::CUB);
        // The samples must be complete before the scenarios are calculated.
        p.app.router().execute(ID_MC_GERAR);
        ASSERT_EQ(modelo.SituacaoAmostras(), CModeloEmpImob::SituacaoAmostrasMC::Completas)
            << Mensagens(p, r).toStdString();
        p.app.router().execute(ID_MC_CALCULAR);
        EXPECT_EQ(modelo.Involutivo().ResultadoMC, 1) << Mensagens(p, r).toStdString();
        int qtdVariaveis = 0;
        int cenarios = 0;
        // Only the order of the four statistics is checked: [1] < [0] < [2], and [3] above 0.
        ASSERT_EQ(modelo.LerEstatisticasMC(qtdVariaveis, cenarios, estatisticasMC), 1);
        EXPECT_EQ(cenarios, 1000);
        EXPECT_LT(estatisticasMC[1], estatisticasMC[0]);
        EXPECT_LT(estatisticasMC[0], estatisticasMC[2]);
        EXPECT_GT(estatisticasMC[3], 0.0);

        // The Monte Carlo sheet shows the statistics of the run.
        ASSERT_TRUE(doc.runCommand(ID_MC_RESULTADOS));
        ASSERT_TRUE(doc.FrameResultados());
        auto* vista = qobject_cast<CResultadosView*>(doc.FrameResultados()->activeView());
        ASSERT_NE(vista, nullptr);
        EXPECT_EQ(vista->TipoResultado(), ResultadoMonteCarlo);
        // The sheet is searched for statistic [0], to the cent, only when a real builder exists
        // for this kind.
        if (!ConstrutorDoTipo(ResultadoMonteCarlo))
            ADD_FAILURE() << "folha de demonstração";
        else
            EXPECT_TRUE(Contem(*vista->Grade().Folha(), estatisticasMC[0])) << estatisticasMC[0];
        // The involutive calculation and its scenarios each say that they finished.
        EXPECT_EQ(Mensagens(p, r), QStringLiteral("Cálculos Finalizados! | Cálculos Finalizados!"));
        // Saved so the program started afterwards reads the same statistics from the file.
        ASSERT_TRUE(doc.Salvar());
    }
}

void Jornada(QTemporaryDir& tmp, const QString& arquivo, Resultados& guardados)
{
    // Started with no file, so the study is made from nothing by "Novo".
    Programa p;
    ASSERT_TRUE(p.app.InitInstance());
    ASSERT_TRUE(p.app.documents().empty());

    {
        SCOPED_TRACE("passo 1: Novo");
        RoteiroJanelas r;
        // The script answers the save dialog with this path. The windows must then be the wizard
        // followed by the save dialog, and the new document carries the path.
        r.Arquivo(arquivo);
        r.Em(QStringLiteral("CWizardEmpImob"), [](QWidget* w) {
            Digitar(w, "editAutor", QStringLiteral("Ana Souza"));
            Digitar(w, "editNomeModelo", QStringLiteral("Estudo Aurora"));
            // Picks the viability type, read back as `TipoEstudo` 2 at reopen.
            w->findChild<QRadioButton*>(QStringLiteral("radioViabilidade"))->click();
            w->findChild<QDateEdit*>(QStringLiteral("dataEstudo"))->setDate(QDate(2025, 3, 1));
            w->findChild<QDateEdit*>(QStringLiteral("dataTrabalho"))->setDate(QDate(2025, 1, 1));
            Clicar(w, "botaoAvancar");
            Digitar(w, "editNomeEmpreendimento", QStringLiteral("Residencial Aurora"));
            Digitar(w, "editMunicipio", QStringLiteral("São José"));
            // Two stages, which the later loops over stages 0 and 1 rely on.
            w->findChild<QSpinBox*>(QStringLiteral("spinEtapas"))->setValue(2);
            Clicar(w, "botaoConcluir");
        });
        p.app.router().execute(quadro::ids::FileNew);
        ASSERT_EQ(p.app.documents().size(), 1u) << Mensagens(p, r).toStdString();
        EXPECT_EQ(r.janelas, (QStringList{QStringLiteral("CWizardEmpImob"), QStringLiteral("dialogoSalvarArquivo")}));
        EXPECT_EQ(Mensagens(p, r), QString());
        EXPECT_EQ(p.Documento()->pathName(), arquivo);
    }
    CMontivelDoc& doc = *p.Documento();
    CModeloEmpImob& modelo = *doc.Modelo();
    ASSERT_EQ(modelo.QtdEtapas(), 2);

    {
        SCOPED_TRACE("passo 2: Dados do Empreendimento");
        EditarDados(p, ID_DADOS_TERRENO, [](QWidget* w) {
            QWidget* terreno = Aba(w, "paginaTerreno");
            Campos(terreno,
                   {{"editAreaTerreno", "4800"}, {"editValorVenal", "3500000"}, {"editPrecoArbitrado", "1250"}});
            Combo(terreno, "comboPrecoAdotado", 3); // "Arbitrado"
            QWidget* aquisicao = Aba(w, "paginaAquisicao");
            Combo(aquisicao, "comboFormaPagamento", 0); // "Pagamento 100% em $"
            Campos(aquisicao, {{"editInicioPagamento", "0"},
                               {"editPrazoPagamento", "12"},
                               {"editPercentualSinal", "20"},
                               {"editDespesasCartoriais", "85000"}});
        });
        EditarDados(p, ID_DADOS_CRONOGRAMA, [](QWidget* w) {
            QWidget* obras = Aba(w, "paginaObras");
            Campos(obras, {{"editMesesPreObras", "2"}, {"editPrazoProjetos", "4"}});
            // Each stage is selected before its fields are typed, so stage 2 keeps its start of 16
            // while both terms are 30.
            for (int e = 0; e < 2; ++e) {
                Etapa(obras, e);
                Campos(obras, {{"editInicioEtapa", e == 0 ? "4" : "16"}, {"editPrazoEtapa", "30"}});
                Combo(obras, "comboDistribuicaoObras", 1); // "Curva S"
            }
        });
        EditarDados(p, ID_DADOS_VENDAS, [](QWidget* w) {
            QWidget* vendas = Aba(w, "paginaVendas");
            for (int e = 0; e < 2; ++e) {
                Etapa(vendas, e);
                Campos(vendas, {{"editInicioVendas", e == 0 ? "3" : "15"}, {"editPrazoVendas", "24"}});
                Combo(vendas, "comboDistribuicaoVendas", 1); // "2 a 4 períodos"
                // The first period's 35 % is read back as 0.35 for stage 2.
                Campos(vendas, {{"editPrazoPeriodo1", "6"},
                                {"editPercPeriodo1", "35"},
                                {"editPrazoPeriodo2", "6"},
                                {"editPercPeriodo2", "25"},
                                {"editPrazoPeriodo3", "6"},
                                {"editPercPeriodo3", "20"}});
            }
        });
        EditarDados(p, ID_DADOS_RECEBIMENTOS, [](QWidget* w) {
            QWidget* recebimentos = Aba(w, "paginaRecebimentos");
            for (int e = 0; e < 2; ++e) {
                Etapa(recebimentos, e);
                // Installment mode is read back as 1. Row 0 takes 20 % and row 4 takes 80 % with
                // 36 monthly installments, stored as 0.2, 0.8 and 36.
                recebimentos->findChild<QRadioButton*>(QStringLiteral("radioParcelado"))->click();
                // The grid's class lives in the library too: found by its Qt base class.
                auto* grade = recebimentos->findChild<QTableWidget*>(QStringLiteral("gradeCondicoes"));
                ASSERT_NE(grade, nullptr);
                EXPECT_TRUE(DigitarCelula(grade, 0, 1, QStringLiteral("20"))); // "A Vista"
                EXPECT_TRUE(DigitarCelula(grade, 4, 1, QStringLiteral("80"))); // "Mensais"
                EXPECT_TRUE(DigitarCelula(grade, 4, 2, QStringLiteral("36")));
            }
        });
        EditarDados(p, ID_DADOS_FIN_PRODUCAO, [](QWidget* w) {
            QWidget* financiamento = Aba(w, "paginaFinanciamento");
            // This page's stage selector is `comboSeletor`; stage 1 is marked as financed at 60 %.
            Etapa(financiamento, 0, "comboSeletor");
            Combo(financiamento, "comboEtapaFinanciada", 1);
            Campos(
                financiamento,
                {{"editPercentualFinanciamento", "60"}, {"editMesFormalizacao", "6"}, {"editPrazoAmortizacao", "24"}});
        });
        {
            RoteiroJanelas r;
            // The number of loans is set first, so the loans editor below has one loan to fill.
            r.Em(QStringLiteral("CDlgQtdEmprestimos"), [](QWidget* w) {
                Digitar(w, "edicaoQuantidade", QStringLiteral("1"));
                Clicar(w, "botaoOk");
            });
            p.app.router().execute(ID_QTDE_EMPRESTIMOS);
            EXPECT_EQ(r.janelas, QStringList{QStringLiteral("CDlgQtdEmprestimos")});
            ASSERT_EQ(modelo.QtdEmprestimos(), 1) << Mensagens(p, r).toStdString();
        }
        // The amount of 2000000 is read back as the first loan's amount.
        EditarDados(p, ID_DADOS_EMPRESTIMOS, [](QWidget* w) {
            QWidget* emprestimos = Aba(w, "paginaEmprestimos");
            Combo(emprestimos, "comboConsiderar", 1);
            Campos(emprestimos, {{"editMontante", "2000000"},
                                 {"editMesLiberacao", "6"},
                                 {"editParcelas", "1"},
                                 {"editInicioAmortizacao", "24"},
                                 {"editPrazoAmortizacao", "12"}});
        });
        EditarDados(p, ID_DESPESA_CORRETAGEM, [](QWidget* w) {
            Campos(Aba(w, "paginaDespesas"), {{"editPercComissaoVendas", "4"}});
        });
        EditarDados(p, ID_DESPESA_MARKETING, [](QWidget* w) {
            Campos(Aba(w, "paginaDespesas"), {{"editPercVerbaTotalPPM", "2,5"}});
        });
    }

    {
        SCOPED_TRACE("passo 3: tabelas");
        // Stage 1 gets two typed rows (the second with a formula for its typology) and one pasted
        // row; stage 2 gets one typed row and one pasted row. Both pasted rows use tabs between
        // cells.
        PreencherTabela(
            p, doc, ID_TABELA_PRODUTOS,
            {{{{"Residencial", "Apartamento", "2 dormitórios", "48", "58", "7200", "7800", "8400", "7900"},
               {"Residencial", "Apartamento", "=3&\" dormitórios\"", "32", "78", "7000", "7600", "8200", "7700"}},
              QStringLiteral("Comercial\tLoja\tTérrea\t4\t45\t9000\t9500\t10000\t9600")},
             {{{"Residencial", "Apartamento", "2 dormitórios", "40", "60", "7400", "8000", "8600", "8100"}},
              QStringLiteral("Residencial\tCobertura\t4 dormitórios\t8\t140\t8200\t9000\t9800\t9100")}});
        // Works items inside the CUB, each stage with one typed row and one pasted row; "0,5" uses
        // a decimal comma.
        PreencherTabela(p, doc, ID_TABELA_ITENS_CUB,
                        {{{{"Torre A - pavimentos tipo", "5600", "Sim", "1", "10"}},
                          QStringLiteral("Garagem e subsolo\t1800\tSim\t0,5\t10")},
                         {{{"Torre B - pavimentos tipo", "4400", "Sim", "1", "10"}},
                          QStringLiteral("Garagem\t1300\tSim\t0,5\t10")}});
        // Items outside the CUB, typed only: `{}` leaves nothing to paste.
        PreencherTabela(p, doc, ID_TABELA_ITENS_FORA_CUB,
                        {{{{"Fundações especiais", "0", "0", "Não", "0", "850000", "8"}}, {}},
                         {{{"Paisagismo e lazer", "2000", "180", "Não", "0", "0", "8"}}, {}}});
        EXPECT_EQ(Mensagens(p, {}), QString());

        // The CUB of each stage.
        RoteiroJanelas r;
        // Both stages' CUB values are typed in one dialog, each after choosing its stage, before a
        // single apply.
        r.Em(QStringLiteral("CDlgCUBEtapa"), [](QWidget* w) {
            for (int e = 0; e < 2; ++e) {
                Combo(w, "comboEtapa", e);
                EXPECT_TRUE(Digitar(w, "editCUB", e == 0 ? QStringLiteral("2450,75") : QStringLiteral("2510,2")));
            }
            Clicar(w, "botaoAplicar");
        });
        p.app.router().execute(ID_CUB_ETAPA);
        EXPECT_EQ(r.janelas, QStringList{QStringLiteral("CDlgCUBEtapa")}) << Mensagens(p, r).toStdString();
        p.s.mensagens.clear();
    }

    {
        SCOPED_TRACE("passo 4: taxa de desconto e tributos");
        RoteiroJanelas r;
        // CAPM with a risk-free rate of 6, market return of 13, beta 1,2 and premium 7 (13 − 6).
        // The rate is 6 + 1.2 × 7 = 14.4 %, which the PDF must show later.
        r.Em(QStringLiteral("dlgTaxaDesconto"), [](QWidget* w) {
            Combo(w, "comboMetodo", 3); // "CAPM"
            auto* grade = w->findChild<QWidget*>(QStringLiteral("gradeTaxas"));
            EXPECT_TRUE(DigitarPropriedade(grade, QStringLiteral("Taxa Livre de Risco (Rf)"), QStringLiteral("6")));
            EXPECT_TRUE(DigitarPropriedade(grade, QStringLiteral("Retorno de Mercado (Rm)"), QStringLiteral("13")));
            EXPECT_TRUE(DigitarPropriedade(grade, QStringLiteral("Beta do Mercado"), QStringLiteral("1,2")));
            EXPECT_TRUE(
                DigitarPropriedade(grade, QStringLiteral("Prêmio de Risco de Mercado (Rm-Rf)"), QStringLiteral("7")));
            Clicar(w, "botaoAplicar");
        });
        // Regime 2. IR typed as "1,2" is stored as 0.012.
        r.Em(QStringLiteral("dlgTributos"), [](QWidget* w) {
            Combo(w, "comboRegime", 2); // "Lucro Presumido"
            auto* grade = w->findChild<QWidget*>(QStringLiteral("gradeTributos"));
            EXPECT_TRUE(DigitarPropriedade(grade, QStringLiteral("IR - Lucro Pressumido"), QStringLiteral("1,2")));
            EXPECT_TRUE(DigitarPropriedade(grade, QStringLiteral("CSLL - Lucro Pressumido"), QStringLiteral("1,08")));
            Clicar(w, "botaoAplicar");
        });
        // Each command opens its dialog in turn; `r.janelas` records them in that order.
        p.app.router().execute(ID_TAXA_DESCONTO);
        p.app.router().execute(ID_IMPOSTOS);
        EXPECT_EQ(r.janelas, (QStringList{QStringLiteral("dlgTaxaDesconto"), QStringLiteral("dlgTributos")}));
        EXPECT_EQ(Mensagens(p, r), QString());
        EXPECT_EQ(modelo.TaxaDesconto().Metodo, 3);
        EXPECT_NEAR(modelo.TaxaDesconto().CapmBeta, 1.2, 1e-12);
        EXPECT_EQ(modelo.Impostos().Regime, 2);
        EXPECT_NEAR(modelo.Impostos().IrLucroPresumido, 0.012, 1e-12);
    }

    {
        SCOPED_TRACE("passo 5: Calcular");
        RoteiroJanelas r;
        // The calculation must end without messages and with a positive IRR. It is saved so the
        // reopen reads these results.
        r.Em(QStringLiteral("CDlgCalcularViabilidade"), [](QWidget* w) { Clicar(w, "botaoCalcular"); });
        p.app.router().execute(ID_CALCULAR);
        EXPECT_EQ(Mensagens(p, r), QString());
        EXPECT_EQ(r.janelas, QStringList{QStringLiteral("CDlgCalcularViabilidade")});
        ASSERT_EQ(modelo.Viabilidade().Presente, 1);
        ASSERT_GT(modelo.Viabilidade().TIR, 0.0);
        ASSERT_TRUE(p.Documento()->Salvar());

        // The summary view: the monthly and annual IRR, then the present value of every cash-flow line.
        CMontivelView* resumo = nullptr;
        // The loop keeps the last `CMontivelView` among the document's views.
        for (quadro::View* v : doc.views())
            if (auto* m = dynamic_cast<CMontivelView*>(v)) resumo = m;
        ASSERT_NE(resumo, nullptr);
        const FolhaResultado* folha = resumo->Grade().Folha();
        ASSERT_NE(folha, nullptr);
        const double tir = modelo.Viabilidade().TIR;
        // Row 8: column 2 is the monthly IRR in percent, and column 3 the annual one, (1 + tir)^12
        // − 1. A tir of 0.01 gives 1 % and about 12.6825 %.
        EXPECT_NEAR(Numero(*folha, 8, 2), tir * 100, 1e-9);
        EXPECT_NEAR(Numero(*folha, 8, 3), (std::pow(1 + tir, 12) - 1) * 100, 1e-9);
        // Rows 10 to 36 of column 3 hold the 27 present values in order, compared exactly.
        ASSERT_GE(modelo.VPL().size(), 27);
        for (int i = 0; i < 27; ++i) EXPECT_EQ(Numero(*folha, 10 + i, 3), modelo.VPL()(i)) << "linha " << i;
        EXPECT_GT(modelo.VPL()(0), 0.0);
        Foto(p.app.mainFrame(), "passo5_resumo");
    }

    // Copied now, after step 5: the Excel and PDF checks and the reopen compare against these.
    const double tir = modelo.Viabilidade().TIR;
    const Eigen::VectorXd vpl = modelo.VPL();

    {
        SCOPED_TRACE("passo 6: folhas de resultados");
        // Each result command must show its own type, with a sheet of more than three rows.
        for (const auto& [comando, tipo] : kFolhas) {
            SCOPED_TRACE(tipo);
            ASSERT_TRUE(doc.runCommand(comando));
            ASSERT_TRUE(doc.FrameResultados());
            auto* vista = qobject_cast<CResultadosView*>(doc.FrameResultados()->activeView());
            ASSERT_NE(vista, nullptr);
            EXPECT_EQ(vista->TipoResultado(), tipo);
            ASSERT_NE(vista->Grade().Folha(), nullptr);
            EXPECT_GT(vista->Grade().Folha()->QtdLinhas(), 3);
            // A kind without its own builder yet shows the demonstration sheet.
            if (!ConstrutorDoTipo(tipo)) ADD_FAILURE() << "folha de demonstração";
            if (tipo == ResultadoFluxoCaixa) {
                Foto(p.app.mainFrame(), "passo6_fluxo_caixa");
                // The sheet's net present value: the one the summary shows for the operating cash flow with the
                // land, the column whose rate is the IRR.
                EXPECT_TRUE(Contem(*vista->Grade().Folha(), vpl(26))) << vpl(26);
            }
        }
        EXPECT_EQ(Mensagens(p, {}), QString());
    }

    // The PDF is expected at "resumo.pdf" although the dialog is answered with "resumo" alone.
    const QString xlsx = tmp.filePath(QStringLiteral("relatorio.xlsx"));
    const QString pdf = tmp.filePath(QStringLiteral("resumo.pdf"));
    {
        SCOPED_TRACE("passo 8: Exportar Excel e PDF");
        // The file dialogs are answered in order: the Excel export gets `xlsx`, and the PDF export
        // gets the path without an extension.
        p.s.arquivos.scriptAnswers({xlsx, tmp.filePath(QStringLiteral("resumo"))});
        EXPECT_TRUE(p.app.router().execute(ID_EXPORTAR_EXCEL));
        EXPECT_TRUE(p.app.router().execute(ID_EXPORTAR_PDF));
        EXPECT_EQ(Mensagens(p, {}), QString());
        // Each export opens its file through the shell service, in export order.
        EXPECT_EQ(p.s.shell.opened(), (QList<QUrl>{QUrl::fromLocalFile(xlsx), QUrl::fromLocalFile(pdf)}));
        ASSERT_TRUE(QFileInfo(xlsx).size() > 0);
        ASSERT_TRUE(QFileInfo(pdf).size() > 0);

        // LibreOffice recalculates the report; its present value of the cash flow is the program's.
        const QString volta = tmp.filePath(QStringLiteral("recalculado"));
        // Converted headless into `volta`, with a user profile inside the temporary folder. The
        // converted copy holds values recalculated by LibreOffice.
        Executar(QStringLiteral("soffice"),
                 {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + volta + "/perfil",
                  QStringLiteral("--convert-to"), QStringLiteral("xlsx"), QStringLiteral("--outdir"), volta, xlsx});
        // openpyxl with `data_only=True` reads the stored values rather than formulas. `%1` is
        // written with 17 significant digits so the double is reproduced exactly. The script
        // prints whether any numeric cell is within 0.01 of it.
        const QString achado = Openpyxl(volta + "/relatorio.xlsx",
                                        QStringLiteral("wb = openpyxl.load_workbook(sys.argv[1], data_only=True)\n"
                                                       "alvo = %1\n"
                                                       "print(any(isinstance(c.value, (int, float)) and "
                                                       "abs(c.value - alvo) <= 0.01 for ws in wb for linha in "
                                                       "ws.iter_rows() for c in linha))")
                                            .arg(vpl(26), 0, 'g', 17));
        EXPECT_EQ(achado, QStringLiteral("True")) << vpl(26);

        // "-" sends the text to standard output, which `Executar` returns.
        const QString texto = Executar(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(texto.contains(QStringLiteral("Residencial Aurora"))) << texto.toStdString();
        // The one-page summary carries no rate of return: its result is the present value of the operating cash
        // flow with the land, the IRR's column.
        const QString valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(vpl(26), 'f', 2);
        EXPECT_TRUE(texto.contains(valor)) << valor.toStdString() << '\n' << texto.toStdString();
        // The CAPM rate: 6 % + 1.2 x 7 %.
        EXPECT_TRUE(texto.contains(QStringLiteral("14,40%"))) << texto.toStdString();
        // Page 1 only, at 60 dpi. `pdftoppm` names it after the prefix with "-1.png" added, which
        // the copy below expects.
        Executar(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), pdf, tmp.filePath(QStringLiteral("pagina"))});
        // The rendered page is copied out only when `MONTIVEL_FOTOS` is set.
        const QByteArray fotos = qgetenv("MONTIVEL_FOTOS");
        if (!fotos.isEmpty())
            QFile::copy(tmp.filePath(QStringLiteral("pagina-1.png")),
                        QDir(QString::fromLocal8Bit(fotos)).filePath(QStringLiteral("passo8_pdf.png")));
        ASSERT_TRUE(doc.Salvar());
    }
    // Filled only at the end, so an earlier fatal failure leaves them at their defaults. The
    // caller checks `HasFatalFailure` before using them.
    guardados.tir = tir;
    guardados.vpl = vpl;
}

} // namespace
