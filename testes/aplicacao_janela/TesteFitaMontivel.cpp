// The main window's ribbon tables and backstage over the framework's application, without the program: the eight
// tabs in order with their texts, the controls' state with no document open, the accelerators, the backstage's
// column, "Recente" kept in step with the application's recent-file list, and the two pages of our own.

#include "aplicacao/fita/BackstageMontivel.h"
#include "aplicacao/fita/CBackstagePagePrint.h"
#include "aplicacao/fita/CBackstagePageSave.h"
#include "aplicacao/fita/CBackstagePageSaveEmail.h"
#include "aplicacao/fita/FitaMontivel.h"
#include "aplicacao/fita/IdsComando.h"
#include "plataforma/kit/fita/BackstagePageRecent.h"
#include "plataforma/kit/fita/BackstageView.h"
#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonBar.h"
#include "plataforma/kit/fita/RibbonGroup.h"
#include "plataforma/kit/fita/RibbonStyle.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/MainFrame.h"
#include "testes/comum/EsperaMaxima.h"
#include "testes/comum/FixedClock.h"
#include "testes/comum/MemoryClipboard.h"
#include "testes/comum/MemorySettings.h"
#include "testes/comum/RecordingFileDialogService.h"
#include "testes/comum/RecordingMessageService.h"
#include "testes/comum/RecordingPrintService.h"
#include "testes/comum/RecordingShellService.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <set>

using quadro::CommandId;
namespace ids = quadro::ids;

namespace {

// Every control number of a list, depth first (split and pop-up lists included).
void Coletar(const std::vector<kit::RibbonControlDef>& controles, std::vector<CommandId>& saida)
{
    for (const auto& c : controles) {
        if (c.id != 0) saida.push_back(c.id);
        Coletar(c.items, saida);
    }
}

std::vector<CommandId> ControlesDaAba(const kit::RibbonTabDef& aba)
{
    std::vector<CommandId> v;
    for (const auto& g : aba.groups) Coletar(g.controls, v);
    return v;
}

class Janela : public ::testing::Test {
protected:
    void SetUp() override
    {
        FitaMontivel::RegistrarTextos(app.strings());
        app.updatePass().setWatchApplicationEvents(false);
        frame = new quadro::MainFrame(app);
        app.setMainFrame(frame);
        registro = new kit::RibbonActionRegistry(app.updatePass(), app.strings(), frame);
        FitaMontivel::RegistrarIcones(*registro);
        fita = new kit::RibbonBar(*registro);
        frame->setMenuWidget(fita);
        fita->build(FitaMontivel::Fita());
        frame->resize(1280, 800);
        frame->show();
        app.updatePass().runNow();
    }
    void TearDown() override
    {
        bastidores.reset();
        delete frame;
    }

    BackstageMontivel& Bastidores()
    {
        if (!bastidores) {
            bastidores = std::make_unique<BackstageMontivel>(app, *registro);
            bastidores->Criar(*fita);
        }
        return *bastidores;
    }

    quadro::RecordingMessageService mensagens;
    quadro::RecordingFileDialogService arquivos{&mensagens};
    quadro::RecordingShellService shell;
    quadro::MemorySettings ajustes;
    quadro::MemoryClipboard clipboard;
    quadro::RecordingPrintService impressao;
    quadro::FixedClock relogio;
    quadro::Application app{
        quadro::Services{&mensagens, &arquivos, &shell, &ajustes, &clipboard, &impressao, &relogio}};
    quadro::MainFrame* frame = nullptr;
    kit::RibbonActionRegistry* registro = nullptr;
    kit::RibbonBar* fita = nullptr;
    std::unique_ptr<BackstageMontivel> bastidores;
};

} // namespace

// The eight tabs in order with their captions (a text that starts with a line break shows what follows it), and
// every group's caption from its number's text, as the ribbon shows them.
TEST_F(Janela, OitoAbasNaOrdemComSuasLegendas)
{
    const std::pair<CommandId, const char*> abas[] = {{ID_ABA_PAGINA_INICIAL, "&Página Inicial"},
                                                      {ID_ABA_EMPREENDIMENTO, "Empreendimento"},
                                                      {ID_ABA_FINANCIAMENTOS, "Finaciamentos e Emprestimos"},
                                                      {ID_ABA_TAXAS, "Taxas, Impostos e Despesas"},
                                                      {ID_ABA_PERMUTAS, "Permutas"},
                                                      {ID_ABA_RESULTADOS, "Resultados"},
                                                      {ID_ABA_MONTE_CARLO, "Simulações Monte Carlo"},
                                                      {ID_ABA_RELATORIOS, "Relatórios"}};
    ASSERT_EQ(fita->tabCount(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fita->tabId(i), abas[i].first);
        EXPECT_EQ(fita->tabButton(i)->text().toStdString(), abas[i].second);
    }
    // Groups whose caption is not their text as stored: the print group takes the caption of command 57607.
    const std::tuple<CommandId, CommandId, const char*> grupos[] = {
        {ID_ABA_PAGINA_INICIAL, ids::FilePrint, "Imprimir"},
        {ID_ABA_PAGINA_INICIAL, ID_GRUPO_AREA_TRANSFERENCIA, "Área de Transferência"},
        {ID_ABA_TAXAS, ID_GRUPO_TAXAS_IMPOSTOS, "Taxas e Impostos"},
        {ID_ABA_TAXAS, ID_GRUPO_CALCULAR_TAXAS, "Calcular Taxas"},
        {ID_ABA_RESULTADOS, ID_GRUPO_PRODUCAO_COMERCIALIZACAO, "Sobre Produção e Comercialização"},
    };
    for (const auto& [aba, grupo, legenda] : grupos) {
        SCOPED_TRACE(grupo);
        auto* g = frame->findChild<kit::RibbonGroup*>(QStringLiteral("ribbonGroup_%1_%2").arg(aba).arg(grupo));
        ASSERT_NE(g, nullptr);
        // Laid out whole, a group is never narrower than its caption.
        EXPECT_GT(g->expandedWidth(), QFontMetrics(kit::RibbonStyle::captionFont()).horizontalAdvance(g->caption()));
        EXPECT_EQ(registro->caption(grupo).remove(QLatin1Char('&')).toStdString(), legenda);
    }
}

// The lists of the tables: the commands of each tab in order (the order the user has learnt).
TEST_F(Janela, ComandosDeCadaAbaNaOrdem)
{
    struct Caso {
        kit::RibbonTabDef aba;
        std::vector<CommandId> esperados;
    };
    const Caso casos[] = {
        {FitaMontivel::AbaEmpreendimento(),
         {12588, 12052, 12053, 12054, 12055, 12056, 12057, 12058, 12595, 12596, 12593, 10027, 12571, 25054, 25054,
          25055, 25059, 25059}},
        {FitaMontivel::AbaFinanciamentos(), {12589, 12590, 12591, 12592}},
        {FitaMontivel::AbaTaxas(),
         {12587, 12594, 12619, 12638, 12645, 12646, 12647, 12648, 12649, 12650, 12651, 12652, 12653}},
        {FitaMontivel::AbaPermutas(),
         {12625, 12626, 12627, 12628, 12629, 10027, 12572, 25056, 25056, 25057, 25060, 25060}},
        {FitaMontivel::AbaResultados(),
         {12600, 12601, 12602, 12606, 12603, 12605, 12604, 12609, 12608, 12607, 12610, 12611, 12612, 12613, 12614,
          12615, 12617}},
        {FitaMontivel::AbaMonteCarlo(), {12620, 12621, 12622, 12623, 12624}},
        {FitaMontivel::AbaRelatorios(), {12630, 12631}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aba.id);
        EXPECT_EQ(ControlesDaAba(c.aba), c.esperados);
    }
    // Every numbered control of every tab has its text, except those that have none of their own: the swap stage
    // combo (no screen tip), the font combos and the galleries, which show items, not a caption.
    const std::set<CommandId> semTexto = {ID_COMBO_ETAPA_PERMUTA,  ID_FONTE_NOME, ID_FONTE_TAMANHO,
                                          ID_GALERIA_FONTE_NOME,   779,           ID_GALERIA_CORES,
                                          ID_GALERIA_FONTE_TAMANHO};
    for (const auto& aba : FitaMontivel::Fita().tabs)
        for (CommandId id : ControlesDaAba(aba)) {
            SCOPED_TRACE(id);
            EXPECT_EQ(app.strings().contains(id), !semTexto.count(id));
        }
    EXPECT_TRUE(registro->description(ID_COMBO_ETAPA_PERMUTA).isEmpty());
    EXPECT_EQ(registro->description(ID_COMBO_ETAPA).toStdString(), "Selecione Etapa");
    EXPECT_EQ(registro->caption(ID_COMBO_ETAPA).toStdString(), "Selecione a Etapa");
}

// With no document open, nothing of the document tabs has a handler on the route, so every control there shows
// disabled, while the application's New, Open, printer set-up and recent files stay enabled.
TEST_F(Janela, SemDocumentoAbasDoDocumentoDesabilitadas)
{
    app.recentFiles().add(QStringLiteral("/tmp/estudo.mvlx"));
    app.updatePass().runNow();
    int vistos = 0;
    for (const auto& aba : FitaMontivel::Fita().tabs) {
        if (aba.id == ID_ABA_PAGINA_INICIAL) continue;
        for (CommandId id : ControlesDaAba(aba)) {
            if (id == ID_ROTULO_SELECIONE_ETAPA) continue; // a label: text only
            SCOPED_TRACE(id);
            EXPECT_FALSE(registro->isEnabled(id));
            // Controls on the page (not those inside a list) show it.
            if (QWidget* w = fita->control(id)) {
                EXPECT_FALSE(w->isEnabled());
                ++vistos;
            }
        }
    }
    EXPECT_GT(vistos, 55);
    for (CommandId id : {ids::FileNew, ids::FileOpen, ids::FilePrintSetup}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(fita->control(id)->isEnabled());
    }
    EXPECT_TRUE(app.router().query(ids::FileMruFirst).enabled());
    // Home tab commands that belong to a document or a view.
    for (CommandId id : {ids::FileSave, ids::FileSaveAs, ids::FilePrint, ids::FilePrintPreview, ids::EditPaste}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(fita->control(id)->isEnabled());
    }
}

// The accelerator table in stored order; Ctrl+F1 reaches the ribbon toggle three ways.
TEST_F(Janela, Aceleradores)
{
    const auto tabela = FitaMontivel::Aceleradores();
    ASSERT_EQ(tabela.size(), 23u);
    EXPECT_EQ(tabela.front().key, QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(tabela.front().id, ids::EditSelectAll);
    EXPECT_EQ(tabela.back().key, QKeySequence(Qt::CTRL | Qt::Key_Z));
    std::vector<CommandId> ctrlF1;
    for (const auto& e : tabela)
        if (e.key == QKeySequence(Qt::CTRL | Qt::Key_F1)) ctrlF1.push_back(e.id);
    EXPECT_EQ(ctrlF1, (std::vector<CommandId>{ID_RIBBON_MINIMIZAR, ID_RIBBON_ALTERNAR, ID_RIBBON_EXPANDIR}));
}

// The backstage column in order, "Exibir Notas" present and disabled even when something claims it.
TEST_F(Janela, BackstageColunaNaOrdem)
{
    kit::BackstageView* vista = Bastidores().Vista();
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(vista->entries(),
              (std::vector<CommandId>{ids::FileNew, ids::FileOpen, ID_BACKSTAGE_SALVAR, ID_BACKSTAGE_SALVAR_COMO,
                                      ids::FileClose, ID_BACKSTAGE_RECENTE, ID_BACKSTAGE_IMPRIMIR,
                                      ID_BACKSTAGE_SALVAR_ENVIAR, 0, ID_EXIBIR_NOTAS, ID_OPCOES, ids::AppExit}));
    frame->onCommand(ID_EXIBIR_NOTAS, [] {});
    frame->onCommand(ID_OPCOES, [] {});
    vista->showOver(frame);
    app.updatePass().runNow();
    EXPECT_FALSE(vista->commandButton(ID_EXIBIR_NOTAS)->isEnabled());
    EXPECT_EQ(vista->commandButton(ID_EXIBIR_NOTAS)->text().toStdString(), "Exibir Notas");
    EXPECT_TRUE(vista->commandButton(ids::FileNew)->isEnabled());
    EXPECT_TRUE(vista->commandButton(ID_OPCOES)->isEnabled());
    EXPECT_FALSE(vista->commandButton(ID_BACKSTAGE_SALVAR)->isEnabled()); // no document
    for (CommandId aba : {ID_BACKSTAGE_RECENTE, ID_BACKSTAGE_IMPRIMIR, ID_BACKSTAGE_SALVAR_ENVIAR})
        EXPECT_TRUE(vista->tabButton(aba)->isEnabled());
    EXPECT_EQ(vista->currentTab(), ID_BACKSTAGE_RECENTE);

    // A rebuild (what a theme change does) makes a new view over the same pages.
    kit::BackstagePageRecent* recente = Bastidores().PaginaRecente();
    kit::BackstageView* nova = Bastidores().Criar(*fita);
    EXPECT_NE(nova, nullptr);
    EXPECT_EQ(fita->backstage(), nova);
    nova->showOver(frame);
    EXPECT_EQ(nova->currentPage(), recente);
    nova->closeBackstage();
}

// "Recente" shows the application's list; pinning makes the entry's first menu item "&Unpin" and is remembered
// in the settings; removing takes the file out of the application's list; opening runs the list's own command.
TEST_F(Janela, RecentesSincronizadosComALista)
{
    const QString a = QStringLiteral("/tmp/estudos/Residencial Aurora.mvlx");
    const QString b = QStringLiteral("/tmp/estudos/Loteamento Vale Verde.mvlx");
    const QString c = QStringLiteral("/tmp/estudos/Torre Centro.mvlx");
    app.recentFiles().add(c);
    app.recentFiles().add(b);
    app.recentFiles().add(a); // newest first: a, b, c
    BackstageMontivel& bs = Bastidores();
    bs.Vista()->showOver(frame); // opening refills the page
    kit::BackstagePageRecent* r = bs.PaginaRecente();
    ASSERT_EQ(r->entries().size(), 3);
    EXPECT_EQ(r->entries()[1].path, b);

    std::unique_ptr<QMenu> menu(bs.MenuRecentes(1));
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "&Fixar");
    EXPECT_EQ(menu->actions()[1]->text().toStdString(), "&Remover");
    menu->actions()[0]->trigger();
    ASSERT_TRUE(r->entries()[0].pinned);
    EXPECT_EQ(r->entries()[0].path, b);
    menu.reset(bs.MenuRecentes(0));
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "&Unpin");
    EXPECT_EQ(ajustes.value(QStringLiteral("Recent File List"), QStringLiteral("Pinned")).toStringList(),
              QStringList{b});
    // The framework's list keeps its own order; the pin survives a refill (a later opening of the backstage).
    EXPECT_EQ(app.recentFiles().paths(), (QStringList{a, b, c}));
    bs.AtualizarRecentes();
    EXPECT_TRUE(r->entries()[0].pinned);

    // Remove c: gone from the application's list and from the stored one.
    int linhaC = -1;
    for (int i = 0; i < r->entries().size(); ++i)
        if (r->entries()[i].path == c) linhaC = i;
    ASSERT_GE(linhaC, 0);
    menu.reset(bs.MenuRecentes(linhaC));
    menu->actions()[1]->trigger();
    EXPECT_EQ(app.recentFiles().paths(), (QStringList{a, b}));
    EXPECT_FALSE(ajustes.value(QStringLiteral("Recent File List"), QStringLiteral("File3")).isValid());

    // Opening b runs the recent-file command of its place in the application's list (the second: FileMruFirst+1).
    std::vector<CommandId> executados;
    frame->onCommandRange(ids::FileMruFirst, ids::FileMruLast, [&](CommandId id) { executados.push_back(id); });
    r->openEntry(0);
    EXPECT_EQ(executados, std::vector<CommandId>{ids::FileMruFirst + 1});
    EXPECT_FALSE(bs.Vista()->isOpen());

    // Unpinning forgets the stored pin.
    menu.reset(bs.MenuRecentes(0));
    menu->actions()[0]->trigger();
    EXPECT_FALSE(ajustes.value(QStringLiteral("Recent File List"), QStringLiteral("Pinned")).isValid());
}

// "&Imprimir": with no model window there is nothing to print; with one, the preview shows it and the print button
// prints through the print service with the chosen copies.
TEST_F(Janela, PaginaImprimirUsaAVistaAtiva)
{
    CBackstagePagePrint* p = Bastidores().PaginaImprimir();
    Bastidores().Vista()->showOver(frame);
    Bastidores().Vista()->setCurrentTab(ID_BACKSTAGE_IMPRIMIR);
    EXPECT_FALSE(p->BotaoImprimir()->isEnabled());
    EXPECT_FALSE(p->Imprimir());
    EXPECT_EQ(impressao.prints(), 0);

    auto* filho = new quadro::ChildFrame;
    auto* vista = new QLabel(QStringLiteral("Residencial Aurora — resumo do estudo"));
    vista->resize(600, 400);
    filho->setWidget(vista);
    filho->setWindowTitle(QStringLiteral("Residencial Aurora.mvlx"));
    frame->mdiArea()->addSubWindow(filho);
    filho->show();
    frame->mdiArea()->setActiveSubWindow(filho);
    ASSERT_EQ(app.activeChildFrame(), filho);
    p->Atualizar();
    EXPECT_TRUE(p->BotaoImprimir()->isEnabled());
    EXPECT_TRUE(p->Visualizacao()->isVisibleTo(p));
    EXPECT_EQ(p->Visualizacao()->pageCount(), 1);

    QTemporaryDir pasta;
    impressao.setOutputFile(pasta.filePath(QStringLiteral("saida.pdf")));
    p->DefinirCopias(2);
    QTest::mouseClick(p->BotaoImprimir(), Qt::LeftButton);
    EXPECT_EQ(impressao.prints(), 1);
    EXPECT_GT(QFileInfo(pasta.filePath(QStringLiteral("saida.pdf"))).size(), 500);
    Bastidores().Vista()->closeBackstage();
    delete filho;
}

// A window that does not print itself goes on paper as a picture scaled to the page's width: what it shows at its
// right edge is on the page, however little its children ask for.
TEST(PaginaImprimir, VistaSemImpressaoPropriaNaoSaiCortadaADireita)
{
    QWidget vista;
    vista.resize(1400, 300);
    auto* texto = new QLabel(QStringLiteral("Início"), &vista);
    texto->setGeometry(0, 0, 1400, 300);
    texto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* fim = new QLabel(texto); // a dark block at the right end
    fim->setStyleSheet(QStringLiteral("background: black;"));
    fim->setGeometry(1300, 0, 100, 300);
    vista.show();
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("vista.pdf"));
    {
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(pdf);
        CBackstagePagePrint::PintarVista(impressora, &vista);
    }
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                    pdf, pasta.filePath(QStringLiteral("p"))});
    ASSERT_TRUE(pdftoppm.waitForFinished(kEsperaMaximaMs) && pdftoppm.exitCode() == 0) << "pdftoppm (poppler-utils)";
    const QImage papel(pasta.filePath(QStringLiteral("p.png")));
    ASSERT_FALSE(papel.isNull());
    int escurosADireita = 0;
    for (int y = 0; y < papel.height(); ++y)
        for (int x = papel.width() * 2 / 3; x < papel.width(); ++x) escurosADireita += qGray(papel.pixel(x, y)) < 60;
    EXPECT_GT(escurosADireita, 20);
}

// "Salvar && Envia&r": the selected button moves with focus or click; only "Enviar por e-mail" has a sub-page,
// shown at first already; its button sends the document's mail command.
TEST_F(Janela, PaginaSalvarEnviarSelecao)
{
    CBackstagePageSave* p = Bastidores().PaginaSalvarEnviar();
    Bastidores().Vista()->showOver(frame);
    Bastidores().Vista()->setCurrentTab(ID_BACKSTAGE_SALVAR_ENVIAR);
    QWidget* email = p->PaginaEmail();
    EXPECT_EQ(p->Selecionado(), 0);
    EXPECT_TRUE(email->isVisibleTo(p));
    EXPECT_EQ(p->Botao(ID_BOTAO_ENVIAR_EMAIL)->text().toStdString(), "Enviar por e-mail");

    struct Passo {
        CommandId botao;
        bool emailVisivel;
    };
    const Passo passos[] = {
        {ID_BOTAO_CRIAR_EXCEL, true}, // before any selection the sub-page stays
        {ID_BOTAO_ENVIAR_EMAIL, true}, {ID_BOTAO_CRIAR_PDF, false},   {ID_BOTAO_CRIAR_EXCEL, false},
        {ID_BOTAO_ENVIAR_EMAIL, true}, {ID_BOTAO_ENVIAR_EMAIL, true},
    };
    for (const Passo& s : passos) {
        SCOPED_TRACE(s.botao);
        QTest::mouseClick(p->Botao(s.botao), Qt::LeftButton);
        EXPECT_EQ(p->Selecionado(), s.botao);
        EXPECT_EQ(email->isVisibleTo(p), s.emailVisivel);
        for (CommandId id : {ID_BOTAO_ENVIAR_EMAIL, ID_BOTAO_CRIAR_EXCEL, ID_BOTAO_CRIAR_PDF})
            EXPECT_EQ(p->Botao(id)->isChecked(), id == s.botao);
    }

    int enviados = 0;
    frame->onCommand(ids::FileSendMail, [&] { ++enviados; });
    QTest::mouseClick(p->PaginaEmail()->BotaoAnexo(), Qt::LeftButton);
    EXPECT_EQ(enviados, 0); // queued: the click returns first
    QApplication::processEvents();
    EXPECT_EQ(enviados, 1);
    Bastidores().Vista()->closeBackstage();
}

// The ribbon's tabs with no model open and the backstage's three pages, as PNGs for a look (scripts/capturas.sh).
TEST_F(Janela, CapturaImagensSemDocumento)
{
    const QString saida = QStringLiteral(JANELA_SAIDA);
    app.recentFiles().add(QStringLiteral("/home/ana/Estudos/Loteamento Vale Verde.mvlx"));
    app.recentFiles().add(QStringLiteral("/home/ana/Estudos/Residencial Aurora.mvlx"));
    QTest::mouseMove(frame, QPoint(frame->width() - 5, frame->height() - 5));
    auto salvar = [&](const QString& nome) {
        QApplication::processEvents();
        EXPECT_TRUE(frame->grab().save(saida + QLatin1Char('/') + nome)) << nome.toStdString();
    };
    for (int i = 0; i < fita->tabCount(); ++i) {
        fita->setCurrentTab(i);
        salvar(QStringLiteral("fita_sem_documento_%1.png").arg(fita->tabId(i)));
    }
    kit::BackstageView* vista = Bastidores().Vista();
    vista->showOver(frame);
    app.updatePass().runNow();
    for (CommandId aba : {ID_BACKSTAGE_RECENTE, ID_BACKSTAGE_IMPRIMIR, ID_BACKSTAGE_SALVAR_ENVIAR}) {
        vista->setCurrentTab(aba);
        salvar(QStringLiteral("backstage_sem_documento_%1.png").arg(aba));
    }
    vista->closeBackstage();
}
