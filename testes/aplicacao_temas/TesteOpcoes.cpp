// The options sheet over the demo ribbon: start pages, the general page's two checks, the ribbon and quick
// access customisation pages. Last, pictures of a demo window under three contrasting looks.

#include "JanelaTemaFalsa.h"
#include "testes/comum/DemoFita.h"

#include "aplicacao/fita/CCustomizePageGeneral.h"
#include "aplicacao/fita/CCustomizePageQuickAccessToolbar.h"
#include "aplicacao/fita/CCustomizePageRibbon.h"
#include "aplicacao/fita/COpcoesDlg.h"
#include "aplicacao/fita/CPersonalizacaoFita.h"
#include "aplicacao/fita/CSeletorComandos.h"
#include "aplicacao/fita/CThemeDlg.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/fita/ImagemFundoFita.h"
#include "aplicacao/fita/Temas.h"
#include "plataforma/kit/fita/BackstageView.h"
#include "plataforma/kit/fita/BarraAcessoRapido.h"
#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonBar.h"
#include "plataforma/kit/fita/RibbonGaleriaPainel.h"
#include "plataforma/kit/fita/RibbonKeyTips.h"
#include "plataforma/quadro/CommandRouter.h"
#include "plataforma/quadro/UpdatePass.h"
#include "testes/comum/RecordingMessageService.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

class Opcoes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every command the router looks up is resolved against the demo target `alvo` alone, so
        // the enabled and checked states the ribbon shows come from it.
        router.setRouteProvider([this] { return std::vector<quadro::CommandTarget*>{&alvo}; });
        pass = std::make_unique<quadro::UpdatePass>(router);
        // With application events unwatched, the tests bring states up to date themselves through
        // `runNow`, as SetUp does once the ribbon is built.
        pass->setWatchApplicationEvents(false);
        janela = std::make_unique<QMainWindow>();
        // The registry, the ribbon and the MDI area are handed to the main window, so the raw
        // pointers kept here stay valid only while `janela` lives.
        registro = new kit::RibbonActionRegistry(*pass, textos, janela.get());
        demo::Icones(*registro);
        fita = new kit::RibbonBar(*registro);
        janela->setMenuWidget(fita);
        janela->setCentralWidget(new QMdiArea);
        // The demo definition is kept in `padrao` as well as built, because the options context
        // points at it as the layout that resetting goes back to.
        padrao = demo::Fita();
        fita->build(padrao);
        janela->resize(1100, 640);
        pass->runNow();
        // The context holds pointers into this fixture, so every dialog the tests make must be
        // destroyed before the fixture is.
        contexto.fita = fita;
        contexto.padrao = &padrao;
        contexto.personalizacao = &personalizacao;
        contexto.miniBarraSelecao = &miniBarra;
    }

public:
    quadro::RecordingMessageService mensagens;
    quadro::CommandRouter router{mensagens};
    demo::Alvo alvo;
    quadro::StringTable textos = demo::Textos();
    std::unique_ptr<quadro::UpdatePass> pass;
    std::unique_ptr<QMainWindow> janela;
    kit::RibbonActionRegistry* registro = nullptr;
    kit::RibbonBar* fita = nullptr;
    kit::RibbonDef padrao;
    CPersonalizacaoFita personalizacao;
    bool miniBarra = true;
    ContextoOpcoes contexto;
};

TEST_F(Opcoes, AbreNaPaginaDoComando)
{
    struct Caso {
        int comando, pagina;
    };
    // Both the general options command and the ribbon customisation command open page 0; only the
    // quick access command opens page 2.
    for (const Caso c : {Caso{ID_OPCOES, 0}, Caso{ID_PERSONALIZAR, 0}, Caso{ID_PERSONALIZAR_ACESSO_RAPIDO, 2}}) {
        SCOPED_TRACE(c.comando);
        ASSERT_EQ(PaginaOpcoesDoComando(c.comando), c.pagina);
        COpcoesDlg dlg(contexto, PaginaOpcoesDoComando(c.comando));
        EXPECT_EQ(dlg.paginaAtual(), c.pagina);
        // The left-hand page list must agree with `paginaAtual`, so the highlighted entry is the
        // page shown.
        EXPECT_EQ(dlg.findChild<QListWidget*>(QStringLiteral("listaPaginas"))->currentRow(), c.pagina);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Opções"));
    }
    // The theme command has no page in the sheet, which the sheet reports as -1.
    EXPECT_EQ(PaginaOpcoesDoComando(ID_OPCOES_TEMA), -1);
    COpcoesDlg dlg(contexto, 0);
    QStringList paginas;
    auto* lista = dlg.findChild<QListWidget*>(QStringLiteral("listaPaginas"));
    for (int i = 0; i < lista->count(); ++i) paginas << lista->item(i)->text();
    EXPECT_EQ(paginas, (QStringList{"Geral", "Personalizar Faixa de Opções", "Barra de Ferramentas de Acesso Rápido"}));
    // The sheet has only OK and Cancel; changes take effect on accept.
    EXPECT_FALSE(dlg.findChild<QPushButton*>(QStringLiteral("botaoAplicar")));
}

TEST_F(Opcoes, DesmarcarDicasTecladoDesligaAsDicas)
{
    janela->show();
    // Presses and releases Alt on the main window, reads how deep the key tips went, then hides
    // them so the next call starts again from no tips.
    auto alt = [this] {
        QTest::keyPress(janela.get(), Qt::Key_Alt);
        QTest::keyRelease(janela.get(), Qt::Key_Alt);
        const int nivel = fita->keyTips().level();
        fita->keyTips().hideTips();
        return nivel;
    };
    ASSERT_TRUE(fita->keyTips().isEnabled());
    EXPECT_EQ(alt(), 1) << "Alt shows the key tips";
    {
        COpcoesDlg dlg(contexto, 0);
        QCheckBox* dicas = dlg.paginaGeral()->checkDicasTeclado();
        EXPECT_TRUE(dicas->isChecked());
        EXPECT_EQ(dicas->text(), QStringLiteral("Exibir &Dicas Teclado"));
        dicas->setChecked(false);
        // Rejecting throws away the unticked box; the assertion after this block checks the tips
        // are still on.
        dlg.reject();
    }
    EXPECT_TRUE(fita->keyTips().isEnabled()) << "Cancel changes nothing";
    {
        COpcoesDlg dlg(contexto, 0);
        dlg.paginaGeral()->checkDicasTeclado()->setChecked(false);
        // Only accept copies the general page's state back into the ribbon.
        dlg.accept();
    }
    EXPECT_FALSE(fita->keyTips().isEnabled());
    EXPECT_EQ(alt(), 0) << "Alt no longer shows them";
    {
        // A fresh sheet reads the ribbon's state again, so the untick made before is shown here.
        COpcoesDlg dlg(contexto, 0);
        EXPECT_FALSE(dlg.paginaGeral()->checkDicasTeclado()->isChecked()) << "the sheet shows the current state";
    }
}

TEST_F(Opcoes, MiniBarraIdaEVolta)
{
    // Each pass starts from what the one before stored. The flag starts true, so the first sheet
    // shows it ticked when `valor` is false. The second sheet shows it unticked after that accept,
    // when `valor` is true.
    for (bool valor : {false, true}) {
        COpcoesDlg dlg(contexto, 0);
        EXPECT_EQ(dlg.paginaGeral()->checkMiniBarra()->isChecked(), !valor);
        dlg.paginaGeral()->checkMiniBarra()->setChecked(valor);
        dlg.accept();
        EXPECT_EQ(miniBarra, valor);
    }
    // Without a main window only the general page is there, and it touches nothing.
    ContextoOpcoes sem;
    // Page 2 is asked for, but with an empty context the sheet falls back to page 0 and accepting
    // it must not touch the fixture's flag.
    COpcoesDlg dlg(sem, 2);
    EXPECT_EQ(dlg.paginaAtual(), 0);
    dlg.accept();
}

// The page list takes the look of the running theme: looks of one family share their list, and the families differ.
TEST_F(Opcoes, ListaDePaginasSegueAFamiliaDoTema)
{
    // Copies the fixture's context with only the kit code changed, and returns the style sheet the
    // page list gets under that code.
    auto folha = [this](int codigoKit) {
        ContextoOpcoes c = contexto;
        c.codigoKit = codigoKit;
        COpcoesDlg dlg(c, 0);
        return dlg.findChild<QListWidget*>(QStringLiteral("listaPaginas"))->styleSheet();
    };
    // Office 2007; Office 2013, 2016 and Windows 7; Visual Studio 2015; the others (the kit's plain look).
    const std::vector<std::vector<int>> familias = {{1}, {5, 6, 11}, {12}, {0, 16}};
    QStringList vistas;
    // Every code in a family must give the same sheet as the family's first code, and that sheet
    // must differ from every earlier family's.
    for (const std::vector<int>& familia : familias) {
        const QString primeira = folha(familia.front());
        for (int codigo : familia) {
            SCOPED_TRACE(codigo);
            EXPECT_EQ(folha(codigo), primeira);
        }
        EXPECT_FALSE(vistas.contains(primeira)) << "family of kit code " << familia.front();
        vistas << primeira;
    }
}

TEST_F(Opcoes, PersonalizarFitaOcultaReordenaAdicionaERedefine)
{
    // The demo ribbon has four tabs, so the tree shows four top-level rows.
    ASSERT_EQ(fita->tabCount(), 4);
    {
        COpcoesDlg dlg(contexto, 1);
        CCustomizePageRibbon* p = dlg.paginaFita();
        ASSERT_TRUE(p);
        QTreeWidget* arvore = p->arvore();
        ASSERT_EQ(arvore->topLevelItemCount(), 4);
        // Untick "Empreendimento".
        arvore->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        // "Resultados" one place up.
        p->selecionar({3, -1, -1});
        p->moverAcima();
        EXPECT_EQ(p->selecionado(), (CaminhoFita{2, -1, -1}));
        // "Salvar Como" added after "Novo" in the first group.
        p->seletor()->definirCategoria(0);
        p->seletor()->selecionarComando(57604);
        p->selecionar({0, 0, 0});
        p->adicionar();
        EXPECT_EQ(p->selecionado(), (CaminhoFita{0, 0, 1}));
        dlg.accept();
    }
    ASSERT_EQ(fita->tabCount(), 3);
    EXPECT_EQ(fita->tabId(0), 10000);
    EXPECT_EQ(fita->tabId(1), 10025);
    EXPECT_EQ(fita->tabId(2), 10019);
    EXPECT_EQ(fita->spec().tabs[0].groups[0].controls[1].id, 57604);
    // Rebuilding the ribbon from the edited layout must keep the quick access bar's items.
    EXPECT_EQ(fita->quickAccessBar()->items().size(), padrao.quickAccess.size()) << "the bar survives the rebuild";

    {
        // The hidden tab is still offered, unticked; the added command can be removed again.
        COpcoesDlg dlg(contexto, 1);
        CCustomizePageRibbon* p = dlg.paginaFita();
        EXPECT_EQ(p->arvore()->topLevelItemCount(), 4);
        // Hiding stores the tab in the working copy as not visible instead of dropping it, which
        // is why the tree still has four rows.
        EXPECT_FALSE(p->trabalho().Visivel({1, -1, -1}));
        EXPECT_EQ(p->arvore()->topLevelItem(1)->checkState(0), Qt::Unchecked);
        p->selecionar({0, 0, 0});
        EXPECT_FALSE(p->trabalho().Remover({0, 0, 0})) << "the program's own controls are only hidden";
        p->selecionar({0, 0, 1});
        p->remover();
        // After the added command is removed, the first group is back to its four controls.
        EXPECT_EQ(p->trabalho().abas[0].grupos[0].controles.size(), 4u);
        p->redefinir();
        bool redefinida = false;
        // The signal is connected after `redefinir` and is checked only after accept, so it fires
        // on accept and not on the reset click.
        QObject::connect(p, &CCustomizePageRibbon::fitaRedefinida, [&redefinida] { redefinida = true; });
        dlg.accept();
        EXPECT_TRUE(redefinida);
    }
    // Resetting brings back all four tabs in their first order, including the one hidden earlier.
    ASSERT_EQ(fita->tabCount(), 4);
    EXPECT_EQ(fita->tabId(1), 10017);
    EXPECT_EQ(kConfiguracaoReinicioFita, (ConfiguracaoTema{6, 2, 6, 3}));
}

TEST_F(Opcoes, PersonalizarAcessoRapido)
{
    kit::BarraAcessoRapido* barra = fita->quickAccessBar();
    // The bar's first item list is kept so the reset at the end can be compared with it.
    const std::vector<quadro::CommandId> padraoIds = barra->items();
    {
        COpcoesDlg dlg(contexto, 2);
        CCustomizePageQuickAccessToolbar* p = dlg.paginaAcessoRapido();
        ASSERT_TRUE(p);
        QListWidget* lista = p->lista();
        // The page lists all six bar items, hidden ones included, with a tick showing visibility.
        ASSERT_EQ(lista->count(), 6);
        EXPECT_EQ(lista->item(0)->checkState(), Qt::Unchecked) << "Novo is in the list but hidden";
        lista->item(0)->setCheckState(Qt::Checked); // show "Novo"
        p->selecionar(2);                           // "Salvar" one place up
        p->moverAcima();
        p->seletor()->definirCategoria(0);
        p->seletor()->selecionarComando(57634); // add "Copiar" at the end
        // Adding goes after the selected row, so selecting the last row appends the new command,
        // making seven items. Removing row 4 then leaves six.
        p->selecionar(lista->count() - 1);
        p->adicionar();
        p->selecionar(4); // remove "Imprimir"
        p->remover();
        dlg.accept();
    }
    // This is the order after row 2 moved up, the command was appended and row 4 was removed.
    EXPECT_EQ(barra->items(), (std::vector<quadro::CommandId>{57600, 57603, 57601, 57643, 12613, 57634}));
    EXPECT_TRUE(barra->isItemVisible(57600));
    EXPECT_TRUE(barra->button(57634));
    {
        COpcoesDlg dlg(contexto, 2);
        // Resetting gives back the bar's first items and hides the first one again.
        dlg.paginaAcessoRapido()->redefinir();
        dlg.accept();
    }
    EXPECT_EQ(barra->items(), padraoIds);
    EXPECT_FALSE(barra->isItemVisible(57600));
}

// A window standing in for the main one: the demo ribbon, a backstage or a classic menu behind the application
// button, and model windows with a table, under whatever look it is given.
class JanelaDemo : public ITemaJanela {
public:
    // Dresses the fixture's window as a demo: two MDI children, a status bar, a hidden backstage
    // and a two-entry classic menu, so the theme code has real widgets to restyle.
    explicit JanelaDemo(Opcoes& o) : m_o(o)
    {
        janela = o.janela.get();
        // The cast relies on SetUp having made a `QMdiArea` the central widget.
        auto* mdi = static_cast<QMdiArea*>(janela->centralWidget());
        mdi->setObjectName(QStringLiteral("mdiDemo"));
        auto* tabela = new QTableWidget(8, 5);
        tabela->setHorizontalHeaderLabels({"Etapa", "Unidades", "Área (m²)", "Preço (R$/m²)", "VGV (R$)"});
        const char* linhas[][5] = {{"1", "24", "68,50", "7.450,00", "12.248.000,00"},
                                   {"2", "32", "72,10", "7.620,00", "17.580.000,00"},
                                   {"3", "18", "95,00", "8.100,00", "13.851.000,00"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c) tabela->setItem(r, c, new QTableWidgetItem(QString::fromUtf8(linhas[r][c])));
        // A current cell is set so the pictures show how each look draws the selection.
        tabela->setCurrentCell(1, 4);
        auto* sub = mdi->addSubWindow(tabela);
        sub->setWindowTitle(QStringLiteral("Aurora - viabilidade.mvlx"));
        sub->setGeometry(20, 20, 620, 300);
        auto* nota = new QLabel(QStringLiteral("Valor involutivo do terreno: R$ 4.812.300,00"));
        nota->setMargin(12);
        auto* sub2 = mdi->addSubWindow(nota);
        sub2->setWindowTitle(QStringLiteral("Resultados"));
        sub2->setGeometry(660, 60, 380, 150);
        janela->setStatusBar(new QStatusBar);
        janela->statusBar()->showMessage(QStringLiteral("Pronto"));
        // The backstage starts hidden. It is offered to the ribbon only when the classic menu is
        // turned off.
        backstage = new kit::BackstageView(*o.registro, janela);
        backstage->hide();
        menuClassico = new QMenu(janela);
        menuClassico->addAction(o.registro->action(57600));
        menuClassico->addAction(o.registro->action(57601));
    }
    void DefinirAparencia(const AparenciaTema& a) override
    {
        AplicarAparenciaEm(janela, a);
        // The classic menu is a separate top-level widget, so it takes the ribbon's menu style
        // sheet by hand.
        menuClassico->setStyleSheet(kit::RibbonStyle::menuStyleSheet());
    }
    // The application button gets either the backstage or the classic menu, never both. `classico`
    // remembers which, so the test can check it.
    void DefinirMenuClassico(bool c) override
    {
        classico = c;
        m_o.fita->setBackstage(c ? nullptr : backstage);
        m_o.fita->applicationButton()->setMenu(c ? menuClassico : nullptr);
    }
    void DefinirImagemFundo(int fundo) override { AplicarImagemFundo(fundo); }
    void DefinirVisibilidadeComando(int id, bool v) override { m_o.registro->setVisibleByProgram(id, v); }
    // The hooks below do nothing, because the pictures need only the look, the menu, the
    // background and command visibility.
    void DefinirEstiloDicas(int) override {}
    void CarregarIcones(bool) override {}
    void AplicarCorEstado() override {}
    bool Criada() const override { return true; }
    void RetematizarFilhas() override {}

    QMainWindow* janela;
    kit::BackstageView* backstage;
    QMenu* menuClassico;
    bool classico = false;

private:
    Opcoes& m_o;
};

// Pictures for a human eye, under three contrasting themes, plus the dialogs (scripts/capturas.sh).
TEST_F(Opcoes, CapturaTresTemas)
{
    // `TEMAS_SAIDA` is the output folder the build supplies; each picture is saved under it.
    const QString pasta = QStringLiteral(TEMAS_SAIDA);
    JanelaDemo demo(*this);
    // The demo target reports these commands as handled, so their buttons have state in the
    // pictures.
    alvo.tratados = {57600, 57601, 57603, 57604, 57607, 57637, 57635, 57634, 12588, 12052, 12613, 1030};
    janela->show();
    // Parks the pointer at the window's lower right corner, away from the ribbon.
    QTest::mouseMove(janela.get(), QPoint(janela->width() - 5, janela->height() - 5));
    ConfiguracaoTema configuracao;
    struct Foto {
        ConfiguracaoTema tema;
        const char* arquivo;
    };
    const Foto fotos[] = {
        {{6, 2, 4, 3}, "tema_office2016_colorido_powerpoint.png"},
        {{12, 1, -1, -1}, "tema_vs2015_escuro.png"},
        {{3, 0, -1, -1}, "tema_office2007_azul.png"},
        {{5, 2, 1, 0}, "tema_office2013_cinza_excel.png"},
    };
    for (const Foto& f : fotos) {
        // Each look goes through the same packed message the theme dialog sends.
        const MensagemTema m = EmpacotarTema(f.tema);
        OnSetTheme(demo, configuracao, m.wParam, m.lParam);
        pass->runNow();
        // The new application palette and style sheet reach the widgets through posted events.
        QApplication::processEvents();
        // The first grab forces a paint under the new palette, and the second processing lets
        // anything that paint posted settle before the grab that is saved.
        janela->grab();
        QApplication::processEvents();
        EXPECT_TRUE(janela->grab().save(pasta + QLatin1Char('/') + QString::fromLatin1(f.arquivo)));
        // Only theme 3 swaps the backstage for the classic menu.
        EXPECT_EQ(demo.classico, f.tema.tema == 3);
    }

    // The theme dialog and the options sheet under the last look.
    CThemeDlg dlg;
    dlg.SetHiddenThemes(kMascaraTemasOcultos);
    dlg.definirFundoAtual(3);
    // The callback drops the dialog's messages, so showing it changes nothing in the window.
    dlg.Create(CThemeDlg::IDD, janela.get(), [](quint32, quint32) { return 0L; });
    dlg.SetThemeSelection(6, 2, 4, 3, true);
    dlg.SetPreview(false);
    dlg.show();
    QApplication::processEvents();
    EXPECT_TRUE(dlg.grab().save(pasta + QStringLiteral("/dialogo_tema.png")));
    dlg.hide();
    for (int pagina : {0, 1, 2}) {
        COpcoesDlg op(contexto, pagina, janela.get());
        // On the ribbon page a control inside the first tab is selected, so the tree is shown
        // expanded.
        if (pagina == 1) op.paginaFita()->selecionar({0, 1, 0});
        op.show();
        QApplication::processEvents();
        EXPECT_TRUE(op.grab().save(pasta + QStringLiteral("/opcoes_pagina_%1.png").arg(pagina)));
    }
    // The font colour gallery.
    kit::RibbonGalerias g;
    g.criar();
    kit::RibbonGaleriaPainel cores(g.cores);
    cores.setLargura(170);
    cores.show();
    // Selects item 24 so the picture shows how a chosen swatch is drawn.
    cores.setSelectedItem(24);
    QApplication::processEvents();
    EXPECT_TRUE(cores.grab().save(pasta + QStringLiteral("/galeria_cores.png")));

    // Back to the default look, so the palette does not leak into other tests.
    const MensagemTema m = EmpacotarTema({6, 2, 4, 3});
    // Restores the default look, which is the same configuration as the first picture.
    OnSetTheme(demo, configuracao, m.wParam, m.lParam);
}

} // namespace
