// The ribbon kit offscreen: a data table builds the tabs, groups and controls; their state follows the update
// passes; clicks, shortcuts and key tips send the command through the router; minimise and expand; the quick
// access bar; the backstage and its recent-file page; narrow windows (tabs elided and scrolled, groups collapsed,
// nothing overlapping); the ribbon font followed by every control. The last test renders the demo to PNGs.

#include "testes/comum/DemoFita.h"
#include "testes/comum/SobreposicaoFita.h"

#include "plataforma/kit/fita/BackstagePageRecent.h"
#include "plataforma/kit/fita/BackstageView.h"
#include "plataforma/kit/fita/BarraAcessoRapido.h"
#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonBar.h"
#include "plataforma/kit/fita/RibbonButton.h"
#include "plataforma/kit/fita/RibbonGaleriaDesfazer.h"
#include "plataforma/kit/fita/RibbonGaleriaItens.h"
#include "plataforma/kit/fita/RibbonGaleriaPainel.h"
#include "plataforma/kit/fita/RibbonGallery.h"
#include "plataforma/kit/fita/RibbonGroup.h"
#include "plataforma/kit/fita/RibbonKeyTips.h"
#include "plataforma/kit/fita/RibbonScrollStrip.h"
#include "plataforma/kit/fita/RibbonShortcutManager.h"
#include "plataforma/kit/fita/RibbonStyle.h"
#include "plataforma/kit/fita/RibbonTooltip.h"
#include "plataforma/quadro/CommandRouter.h"
#include "plataforma/quadro/UpdatePass.h"
#include "testes/comum/EsperaMaxima.h"
#include "testes/comum/JanelasAbertas.h"
#include "testes/comum/RecordingMessageService.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

using quadro::CommandId;

namespace {

class Fita : public ::testing::Test {
protected:
    void SetUp() override
    {
        router.setRouteProvider([this] { return std::vector<quadro::CommandTarget*>{&alvo}; });
        pass = std::make_unique<quadro::UpdatePass>(router);
        pass->setWatchApplicationEvents(false); // passes run when a test says so
        janela = std::make_unique<QMainWindow>();
        janela->setObjectName(QStringLiteral("janelaDemo"));
        registro = new kit::RibbonActionRegistry(*pass, textos, janela.get());
        demo::Icones(*registro);
        fita = new kit::RibbonBar(*registro);
        janela->setMenuWidget(fita);
        auto* mdi = new QMdiArea;
        mdi->setBackground(QColor(0xe9, 0xec, 0xf0));
        janela->setCentralWidget(mdi);
        fita->build(demo::Fita());
        janela->resize(1280, 720);
        janela->show();
        pass->runNow();
    }

    template <typename T = QWidget>
    T* achar(const QString& nome) const
    {
        return janela->findChild<T*>(nome);
    }

    quadro::RecordingMessageService mensagens;
    quadro::CommandRouter router{mensagens};
    demo::Alvo alvo;
    quadro::StringTable textos = demo::Textos();
    std::unique_ptr<quadro::UpdatePass> pass;
    std::unique_ptr<QMainWindow> janela;
    kit::RibbonActionRegistry* registro = nullptr;
    kit::RibbonBar* fita = nullptr;
};

} // namespace

// The table's tabs, groups and controls exist under their stable names, in the table's order, with the captions
// of their strings (a string that starts with a line break shows what follows it).
TEST_F(Fita, TabelaConstroiAbasGruposEControles)
{
    ASSERT_EQ(fita->tabCount(), 4);
    const CommandId abas[] = {10000, 10017, 10019, 10025};
    const char* legendas[] = {"&Página Inicial", "Empreendimento", "Taxas, Impostos e Despesas", "Resultados"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fita->tabId(i), abas[i]);
        ASSERT_NE(achar(QStringLiteral("ribbonTab_%1").arg(abas[i])), nullptr);
        EXPECT_EQ(fita->tabButton(i)->text().toStdString(), legendas[i]);
        EXPECT_EQ(fita->page(i)->objectName(), QStringLiteral("ribbonPage_%1").arg(abas[i]));
    }

    struct Grupo {
        const char* nome;
        const char* legenda;
        std::vector<const char*> controles;
    };
    const Grupo grupos[] = {
        {"ribbonGroup_10000_10100",
         "Modelo",
         {"ribbonControl_10000_10100_57600", "ribbonControl_10000_10100_57601", "ribbonControl_10000_10100_57603",
          "ribbonControl_10000_10100_57604"}},
        {"ribbonGroup_10000_10101",
         "Área de Transferência",
         {"ribbonControl_10000_10101_57637", "ribbonControl_10000_10101_57635", "ribbonControl_10000_10101_57634",
          "ribbonControl_10000_10101_12001"}},
        {"ribbonGroup_10017_10211",
         "Editar",
         {"ribbonControl_10017_10211_10027", "ribbonControl_10017_10211_12571", "ribbonControl_10017_10211_n2",
          "ribbonControl_10017_10211_25054", "ribbonControl_10017_10211_25059"}},
        {"ribbonGroup_10019_1023",
         "Taxas e Impostos",
         {"ribbonControl_10019_1023_12587", "ribbonControl_10019_1023_12594"}},
        {"ribbonGroup_10025_11026",
         "Sobre o Fluxo de Caixa",
         {"ribbonControl_10025_11026_12613", "ribbonControl_10025_11026_12614", "ribbonControl_10025_11026_12615",
          "ribbonControl_10025_11026_12617"}},
    };
    for (const Grupo& g : grupos) {
        SCOPED_TRACE(g.nome);
        auto* grupo = achar<kit::RibbonGroup>(QString::fromLatin1(g.nome));
        ASSERT_NE(grupo, nullptr);
        EXPECT_EQ(grupo->caption().toStdString(), g.legenda);
        for (const char* c : g.controles) EXPECT_NE(grupo->findChild<QWidget*>(QString::fromLatin1(c)), nullptr) << c;
    }
    // Groups stand in table order across their page.
    auto* g1 = achar(QStringLiteral("ribbonGroup_10000_10100"));
    auto* g2 = achar(QStringLiteral("ribbonGroup_10000_10101"));
    EXPECT_LT(g1->x(), g2->x());

    // Kinds and captions of a few controls.
    auto* colar = achar<kit::RibbonButton>(QStringLiteral("ribbonControl_10000_10101_57637"));
    ASSERT_NE(colar, nullptr);
    EXPECT_EQ(colar->kind(), kit::RibbonControlKind::SplitButton);
    ASSERT_NE(colar->menu(), nullptr);
    ASSERT_EQ(colar->menu()->actions().size(), 2);
    EXPECT_EQ(colar->menu()->actions()[1]->text().toStdString(), "Colar E&special");
    EXPECT_EQ(achar<kit::RibbonButton>(QStringLiteral("ribbonControl_10000_10100_57604"))->caption().toStdString(),
              "Salvar Como");
    EXPECT_EQ(achar<QLabel>(QStringLiteral("ribbonControl_10017_10211_10027"))->text().toStdString(),
              "Selecione a Etapa");
    EXPECT_EQ(fita->comboBox(12571)->width(), 100);
    EXPECT_NE(achar(QStringLiteral("ribbonLauncher_10000_10101")), nullptr);
    EXPECT_EQ(achar(QStringLiteral("ribbonLauncher_10000_10100")), nullptr);

    // Tab row and quick access bar.
    for (const char* n : {"ribbonTabRow_1029", "ribbonTabRow_1030", "ribbonTabRow_n2", "ribbonTabRow_57664",
                          "ribbonApplicationButton", "quickAccess_57603", "quickAccess_57643", "quickAccess_12613"})
        EXPECT_NE(achar(QString::fromLatin1(n)), nullptr) << n;
    EXPECT_EQ(fita->applicationButton()->text().toStdString(), "&Modelo");

    // Rebuilding gives the same ribbon, not a second copy.
    const QSize antes = fita->sizeHint();
    const QPoint sobre = achar(QStringLiteral("ribbonTabRow_57664"))->pos();
    fita->build(demo::Fita());
    QApplication::processEvents();
    EXPECT_EQ(fita->sizeHint(), antes);
    EXPECT_EQ(achar(QStringLiteral("ribbonTabRow_57664"))->pos(), sobre);
    EXPECT_EQ(janela->findChildren<QWidget*>(QStringLiteral("ribbonControl_10000_10100_57600")).size(), 1);
    EXPECT_EQ(fita->tabCount(), 4);
}

// Controls show what the update pass says: disabled without a handler, enabled with one, checked or hidden by an
// update handler, hidden or disabled by the program on top of that; always-enabled controls are enabled unhandled.
TEST_F(Fita, EstadoSegueORegistroNaPassagem)
{
    auto* novo = achar(QStringLiteral("ribbonControl_10000_10100_57600"));
    auto* salvar = achar(QStringLiteral("ribbonControl_10000_10100_57603"));
    auto* salvarRapido = achar(QStringLiteral("quickAccess_57603"));
    auto* sobre = achar(QStringLiteral("ribbonTabRow_57664"));
    auto* combo = fita->comboBox(12571);
    EXPECT_FALSE(novo->isEnabled());
    EXPECT_FALSE(salvar->isEnabled());
    EXPECT_FALSE(salvarRapido->isEnabled());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_TRUE(sobre->isEnabled()); // always enabled, no handler

    alvo.tratados = {57600, 57603, 12571};
    EXPECT_FALSE(salvar->isEnabled()); // nothing changes before a pass
    pass->runNow();
    EXPECT_TRUE(novo->isEnabled());
    EXPECT_TRUE(salvar->isEnabled());
    EXPECT_TRUE(salvarRapido->isEnabled());
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(registro->isEnabled(57603));

    // Update handlers decide check, visibility and enabled state.
    bool minimizada = false;
    alvo.onCommand(1029, [] {});
    alvo.onCommand(1030, [] {});
    alvo.onUpdate(1029, [&](quadro::CommandState& s) {
        s.enable();
        s.setVisible(minimizada);
    });
    alvo.onUpdate(1030, [&](quadro::CommandState& s) {
        s.enable();
        s.setVisible(!minimizada);
    });
    alvo.onCommand(32819, [] {});
    alvo.onUpdate(32819, [](quadro::CommandState& s) {
        s.enable();
        s.setCheck(true);
    });
    alvo.onUpdate(57603, [](quadro::CommandState& s) { s.enable(false); });
    pass->runNow();
    EXPECT_FALSE(achar(QStringLiteral("ribbonTabRow_1029"))->isVisible());
    EXPECT_TRUE(achar(QStringLiteral("ribbonTabRow_1030"))->isVisible());
    EXPECT_TRUE(registro->isChecked(32819));
    EXPECT_FALSE(salvar->isEnabled());
    EXPECT_FALSE(salvarRapido->isEnabled());
    minimizada = true;
    pass->runNow();
    EXPECT_TRUE(achar(QStringLiteral("ribbonTabRow_1029"))->isVisible());
    EXPECT_FALSE(achar(QStringLiteral("ribbonTabRow_1030"))->isVisible());

    // The program's own say survives the passes.
    registro->setVisibleByProgram(57600, false);
    registro->setEnabledByProgram(57601, false);
    alvo.tratados.insert(57601);
    pass->runNow();
    EXPECT_FALSE(novo->isVisible());
    EXPECT_FALSE(achar(QStringLiteral("ribbonControl_10000_10100_57601"))->isEnabled());
    registro->setVisibleByProgram(57600, true);
    EXPECT_TRUE(novo->isVisible());
}

// Hovering a control shows its tip after the manager's own delay; leaving hides it.
TEST_F(Fita, DicaApareceAoPassarOMouse)
{
    fita->tooltips().setDelay(5);
    auto* abrir = achar(QStringLiteral("ribbonControl_10000_10100_57601"));
    QTest::mouseMove(abrir, QPoint(10, 10));
    // Waits for the tip itself: a loaded machine may take far longer than the delay to run the timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fita->tooltips().visibleTip() != nullptr; }, kEsperaMaximaMs));
    EXPECT_EQ(fita->tooltips().tipOwner(), abrir);
    EXPECT_EQ(fita->tooltips().visibleTip()->title().toStdString(), "Abrir");
    // Leaving hides it (sent directly: the offscreen platform does not always report leaving once a tip window
    // has appeared).
    QEvent saida(QEvent::Leave);
    QApplication::sendEvent(abrir, &saida);
    EXPECT_EQ(fita->tooltips().visibleTip(), nullptr);
}

// A gallery slot: choosing an item records it and runs the gallery's command; without a handler nothing runs.
TEST_F(Fita, GaleriaEscolheERoteia)
{
    kit::RibbonGallery galeria(janela.get());
    galeria.setCommandAction(registro->action(12028));
    galeria.setItems({{QStringLiteral("Azul"), QIcon(), 1}, {QStringLiteral("Verde"), QIcon(), 2}});
    pass->runNow();
    galeria.choose(1);
    EXPECT_EQ(galeria.chosenIndex(), -1);
    EXPECT_TRUE(alvo.executados.empty());

    alvo.tratados = {12028};
    pass->runNow();
    QSignalSpy escolhido(&galeria, &kit::RibbonGallery::itemChosen);
    galeria.choose(1);
    EXPECT_EQ(galeria.chosenIndex(), 1);
    EXPECT_EQ(galeria.item(1).data.toInt(), 2);
    EXPECT_EQ(escolhido.count(), 1);
    EXPECT_EQ(alvo.executados, std::vector<CommandId>{12028});
    galeria.choose(5); // out of range: nothing
    EXPECT_EQ(alvo.executados.size(), 1u);
}

// The galleries of a list show the ribbon's collection of their number (a label of the same number after one
// follows its hot entry, as an undo list's does); a number with no collection gets an empty slot. None of them
// opens as a window of its own while the list is built or when its command changes state.
TEST_F(Fita, GaleriasDasListas)
{
    using C = kit::RibbonControlDef;
    kit::RibbonGalerias galerias;
    galerias.criar();
    galerias.desfazer.add(kit::RibbonGaleriaItem::texto(QStringLiteral("Digitar")));
    fita->setGalleryItems(&galerias);
    constexpr CommandId semColecao = 12099;
    QMenu realce;
    QMenu desfazer;
    QMenu vazia;
    {
        JanelasAbertas janelas;
        fita->fillMenu(&realce, {C::gallery(kit::kGaleriaRealce, 150, 92)}, QStringLiteral("realce"));
        fita->fillMenu(&desfazer, {C::gallery(kit::kGaleriaDesfazer, 120, 0), C::label(kit::kGaleriaDesfazer)},
                       QStringLiteral("desfazer"));
        fita->fillMenu(&vazia, {C::gallery(semColecao, 120, 80)}, QStringLiteral("vazia"));
        alvo.tratados = {kit::kGaleriaRealce, kit::kGaleriaDesfazer, semColecao};
        pass->runNow();
        QApplication::processEvents();
        EXPECT_TRUE(janelas.classes.isEmpty()) << janelas.classes.join(QStringLiteral(", ")).toStdString();
    }
    auto* painel = qobject_cast<kit::RibbonGaleriaPainel*>(fita->control(kit::kGaleriaRealce));
    ASSERT_NE(painel, nullptr);
    EXPECT_EQ(&painel->colecao(), &galerias.realce);
    EXPECT_EQ(painel->parentWidget(), &realce) << "three rows of 30 fit in 92: no scroll bar";
    EXPECT_EQ(painel->sizeHint(), QSize(150, 90));

    auto* lista = qobject_cast<kit::RibbonGaleriaDesfazer*>(fita->control(kit::kGaleriaDesfazer));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(&lista->colecao(), &galerias.desfazer);
    auto* rotulo = desfazer.findChild<QLabel*>(QStringLiteral("desfazer_item_57643_rotulo"));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Desfazer"));
    lista->setSelectedItem(0);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Undo 1 Actions"));

    EXPECT_NE(qobject_cast<kit::RibbonGallery*>(fita->control(semColecao)), nullptr);
    fita->setGalleryItems(nullptr);
}

// A list built under one look and opened under another takes the colours in force: the look is applied after the
// ribbon is built, and may change at any time.
TEST_F(Fita, ListasSeguemAsCoresEmVigor)
{
    const kit::RibbonPalette antes = kit::RibbonStyle::palette();
    QMenu lista;
    fita->fillMenu(&lista, {kit::RibbonControlDef::button(57603)}, QStringLiteral("lista"));
    kit::RibbonPalette escura = antes;
    escura.panel = QColor(0x25, 0x25, 0x26);
    escura.text = QColor(0xf1, 0xf1, 0xf1);
    kit::RibbonStyle::setPalette(escura);
    const QString folha = lista.styleSheet();
    kit::RibbonStyle::setPalette(antes);
    EXPECT_TRUE(folha.contains(QStringLiteral("#252526"))) << folha.toStdString();
    EXPECT_TRUE(folha.contains(QStringLiteral("#f1f1f1"))) << folha.toStdString();
    EXPECT_EQ(lista.styleSheet(), kit::RibbonStyle::menuStyleSheet()) << "and back";
}

// A pop-up marked always enabled opens with no handler on the route, while its items, unhandled, stay disabled.
TEST_F(Fita, PopupSempreHabilitadoComItensDesabilitados)
{
    auto* selecionar = achar<kit::RibbonButton>(QStringLiteral("ribbonControl_10000_10105_12061"));
    ASSERT_NE(selecionar, nullptr);
    EXPECT_EQ(selecionar->kind(), kit::RibbonControlKind::PopupButton);
    EXPECT_TRUE(selecionar->isEnabled());
    ASSERT_NE(selecionar->menu(), nullptr);
    for (QAction* a : selecionar->menu()->actions()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    EXPECT_FALSE(achar(QStringLiteral("ribbonControl_10000_10105_57636"))->isEnabled());

    // Its items follow their own handlers.
    alvo.tratados = {57642};
    pass->runNow();
    EXPECT_TRUE(selecionar->menu()->actions()[0]->isEnabled());
    EXPECT_FALSE(selecionar->menu()->actions()[1]->isEnabled());
    selecionar->menu()->actions()[0]->trigger();
    EXPECT_EQ(alvo.executados, std::vector<CommandId>{57642});
}

// A click on any kind of control runs its command through the router, and only an enabled one does.
TEST_F(Fita, CliqueEnviaOComandoAoRoteador)
{
    alvo.tratados = {57600, 57637, 57639, 12571, 12000, 57603, 32856, 12613};
    pass->runNow();

    QTest::mouseClick(achar(QStringLiteral("ribbonControl_10000_10100_57600")), Qt::LeftButton);
    QTest::mouseClick(achar(QStringLiteral("ribbonControl_10000_10100_57601")), Qt::LeftButton); // disabled
    QTest::mouseClick(achar(QStringLiteral("ribbonLauncher_10000_10101")), Qt::LeftButton);
    QTest::mouseClick(achar(QStringLiteral("quickAccess_57603")), Qt::LeftButton);
    // Split button: the upper part runs the command.
    auto* colar = achar<kit::RibbonButton>(QStringLiteral("ribbonControl_10000_10101_57637"));
    QTest::mouseClick(colar, Qt::LeftButton, {}, QPoint(colar->width() / 2, 10));
    // A list item runs its own command.
    colar->menu()->actions()[1]->trigger();
    // Combo: choosing an entry.
    QComboBox* combo = fita->comboBox(12571);
    combo->addItems({QStringLiteral("Etapa 1"), QStringLiteral("Etapa 2")});
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    // A radio item of a tab-row pop-up's submenu.
    registro->find(32856)->trigger();

    const std::vector<CommandId> esperado = {57600, 12000, 57603, 57637, 57639, 12571, 32856};
    EXPECT_EQ(alvo.executados, esperado);
    EXPECT_EQ(combo->currentIndex(), 1);
}

// Minimised, only the tab row shows; clicking a tab opens its page over the window until a command runs; the
// state toggles back, also by double-clicking a tab.
TEST_F(Fita, MinimizarEExpandir)
{
    QSignalSpy sinais(fita, &kit::RibbonBar::minimisedChanged);
    auto* paginas = achar<QStackedWidget>(QStringLiteral("ribbonPages"));
    const int alturaExpandida = fita->height();
    EXPECT_TRUE(paginas->isVisible());

    fita->setMinimised(true);
    EXPECT_TRUE(fita->isMinimised());
    EXPECT_FALSE(paginas->isVisible());
    EXPECT_EQ(sinais.count(), 1);
    QApplication::processEvents();
    EXPECT_LT(fita->sizeHint().height(), alturaExpandida);

    // A click on a tab pops its page up; a command run from it closes it again.
    alvo.tratados = {12613};
    pass->runNow();
    QTest::mouseClick(fita->tabButton(3), Qt::LeftButton);
    EXPECT_TRUE(fita->isPagePoppedUp());
    EXPECT_EQ(fita->currentTab(), 3);
    EXPECT_TRUE(paginas->isVisible());
    QTest::mouseClick(achar(QStringLiteral("ribbonControl_10025_11026_12613")), Qt::LeftButton);
    EXPECT_EQ(alvo.executados, std::vector<CommandId>{12613});
    EXPECT_FALSE(fita->isPagePoppedUp());
    EXPECT_FALSE(paginas->isVisible());
    EXPECT_TRUE(fita->isMinimised());

    fita->setMinimised(false);
    EXPECT_TRUE(paginas->isVisible());
    EXPECT_TRUE(fita->tabButton(3)->isChecked());
    EXPECT_EQ(sinais.count(), 2);

    QTest::mouseDClick(fita->tabButton(0), Qt::LeftButton);
    EXPECT_TRUE(fita->isMinimised());
    QTest::mouseDClick(fita->tabButton(0), Qt::LeftButton);
    EXPECT_FALSE(fita->isMinimised());
}

// A screen tip: caption with the command's shortcut as title, the string's description, a bounded width.
TEST_F(Fita, DicaDeTelaRica)
{
    kit::RibbonShortcutManager atalhos(janela.get(), *registro);
    atalhos.setTable({{QKeySequence(QStringLiteral("Ctrl+N")), 57600}});
    fita->setShortcutManager(&atalhos);
    fita->tooltips().setMaximumWidth(180);
    fita->tooltips().setDelay(900);
    EXPECT_EQ(fita->tooltips().delay(), 900);

    auto* novo = achar(QStringLiteral("ribbonControl_10000_10100_57600"));
    ASSERT_TRUE(fita->tooltips().showFor(novo));
    kit::RibbonTooltip* dica = fita->tooltips().visibleTip();
    ASSERT_NE(dica, nullptr);
    EXPECT_EQ(dica->title().toStdString(), "Novo (Ctrl+N)");
    EXPECT_EQ(dica->description().toStdString(), "Criar um novo modelo");

    auto* taxas = achar(QStringLiteral("ribbonControl_10019_1023_12587"));
    ASSERT_TRUE(fita->tooltips().showFor(taxas));
    EXPECT_EQ(dica->title().toStdString(), "Taxas e Impostos");
    // The long description wraps inside the width asked for (plus the frame's margins and the icon).
    EXPECT_LE(dica->width(), 180 + 32 + 40);
    EXPECT_GT(dica->height(), 50);

    fita->tooltips().hideTip();
    EXPECT_EQ(fita->tooltips().visibleTip(), nullptr);
}

// Alt shows the first level of key tips; a tab's letter opens the tab and shows its controls' tips; a control's
// letters run it.
TEST_F(Fita, DicasDeTeclado)
{
    alvo.tratados = {57637, 12613};
    pass->runNow();
    kit::RibbonKeyTips& dicas = fita->keyTips();

    QTest::keyPress(janela.get(), Qt::Key_Alt);
    QTest::keyRelease(janela.get(), Qt::Key_Alt);
    ASSERT_EQ(dicas.level(), 1);
    std::map<QString, QString> nivel1;
    for (const auto& [dica, w] : dicas.shownTips()) nivel1[dica] = w->objectName();
    EXPECT_EQ(nivel1[QStringLiteral("M")], QStringLiteral("ribbonApplicationButton"));
    EXPECT_EQ(nivel1[QStringLiteral("P")], QStringLiteral("ribbonTab_10000"));
    EXPECT_EQ(nivel1[QStringLiteral("E")], QStringLiteral("ribbonTab_10017"));
    EXPECT_EQ(nivel1[QStringLiteral("T")], QStringLiteral("ribbonTab_10019"));
    EXPECT_EQ(nivel1[QStringLiteral("R")], QStringLiteral("ribbonTab_10025"));
    EXPECT_EQ(nivel1[QStringLiteral("1")], QStringLiteral("quickAccess_57603"));
    EXPECT_EQ(janela->findChildren<QLabel*>(QStringLiteral("ribbonKeyTip_R")).size(), 1);

    QTest::keyClick(janela.get(), Qt::Key_R);
    EXPECT_EQ(fita->currentTab(), 3);
    ASSERT_EQ(dicas.level(), 2);
    QString dicaCalcular;
    for (const auto& [dica, w] : dicas.shownTips())
        if (w->objectName() == QStringLiteral("ribbonControl_10025_11026_12613")) dicaCalcular = dica;
    ASSERT_FALSE(dicaCalcular.isEmpty());
    EXPECT_EQ(dicaCalcular.toStdString(), "C");
    QTest::keyClick(janela.get(), Qt::Key_C);
    EXPECT_EQ(dicas.level(), 0);
    EXPECT_EQ(alvo.executados, std::vector<CommandId>{12613});

    // Esc steps back a level, then out.
    dicas.showTopLevel();
    EXPECT_TRUE(dicas.type(QStringLiteral("p")));
    EXPECT_EQ(dicas.level(), 2);
    EXPECT_TRUE(dicas.type(QStringLiteral("v"))); // the table's own tip for "Colar"
    EXPECT_EQ(alvo.executados, (std::vector<CommandId>{12613, 57637}));
    dicas.showTab(0);
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_EQ(dicas.level(), 1);
    QTest::keyClick(janela.get(), Qt::Key_Escape);
    EXPECT_EQ(dicas.level(), 0);
}

// One key may name several commands: the first enabled one runs; none enabled, nothing runs.
TEST_F(Fita, AtalhosEmOrdemDaTabela)
{
    kit::RibbonShortcutManager atalhos(janela.get(), *registro);
    const QKeySequence ctrlF1(QStringLiteral("Ctrl+F1"));
    atalhos.setTable({{QKeySequence(QStringLiteral("Ctrl+S")), 57603},
                      {ctrlF1, 1030},
                      {ctrlF1, 32822},
                      {ctrlF1, 1029},
                      {QKeySequence(QStringLiteral("Ctrl+Ins")), 57634},
                      {QKeySequence(QStringLiteral("Ctrl+C")), 57634}});
    EXPECT_EQ(atalhos.press(ctrlF1), 0);
    alvo.tratados = {1029};
    EXPECT_EQ(atalhos.press(ctrlF1), 1029);
    alvo.tratados = {32822, 1029};
    EXPECT_EQ(atalhos.press(ctrlF1), 32822);
    EXPECT_EQ(alvo.executados, (std::vector<CommandId>{1029, 32822}));
    EXPECT_EQ(atalhos.shortcutFor(57634), QKeySequence(QStringLiteral("Ctrl+Ins")));
    EXPECT_TRUE(atalhos.shortcutFor(57600).isEmpty());

    // Through the window's real shortcut (one per key, so a repeated key is not ambiguous).
    alvo.tratados = {57603};
    QApplication::setActiveWindow(janela.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela.get(), kEsperaMaximaMs));
    QTest::keyClick(janela.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(alvo.executados.back(), 57603);
}

// The quick access bar: its default set with two items hidden, ticking items in and out, reset, and the move
// below the ribbon.
TEST_F(Fita, BarraDeAcessoRapido)
{
    kit::BarraAcessoRapido* barra = fita->quickAccessBar();
    EXPECT_EQ(barra->items(), (std::vector<CommandId>{57600, 57601, 57603, 57643, 57607, 12613}));
    EXPECT_EQ(barra->visibleItems(), (std::vector<CommandId>{57603, 57643, 57607, 12613}));
    EXPECT_FALSE(barra->button(57600)->isVisible());
    EXPECT_TRUE(barra->button(57603)->isVisible());

    QMenu* menu = barra->customiseMenu();
    auto* itemNovo = menu->findChild<QAction*>(QStringLiteral("quickAccessMenu_57600"));
    ASSERT_NE(itemNovo, nullptr);
    EXPECT_FALSE(itemNovo->isChecked());
    EXPECT_EQ(itemNovo->text().toStdString(), "Novo");
    itemNovo->trigger();
    EXPECT_TRUE(barra->isItemVisible(57600));
    EXPECT_TRUE(barra->button(57600)->isVisible());
    barra->setItemVisible(57607, false);
    EXPECT_FALSE(barra->button(57607)->isVisible());

    barra->resetToDefault();
    EXPECT_EQ(barra->visibleItems(), (std::vector<CommandId>{57603, 57643, 57607, 12613}));

    // A command hidden by its update handler leaves the bar too.
    alvo.onUpdate(57603, [](quadro::CommandState& s) { s.setVisible(false); });
    pass->runNow();
    EXPECT_FALSE(barra->button(57603)->isVisible());

    QSignalSpy lugar(fita, &kit::RibbonBar::quickAccessPlacementChanged);
    barra->customiseMenu()->findChild<QAction*>(QStringLiteral("quickAccessMenu_placement"))->trigger();
    EXPECT_TRUE(fita->quickAccessBelow());
    EXPECT_EQ(lugar.count(), 1);
    EXPECT_TRUE(achar(QStringLiteral("ribbonQuickAccessBelow"))->isVisible());
    EXPECT_FALSE(achar(QStringLiteral("ribbonQuickAccessAbove"))->isVisible());
    EXPECT_EQ(
        barra->customiseMenu()->findChild<QAction*>(QStringLiteral("quickAccessMenu_placement"))->text().toStdString(),
        "Mostrar Acima da Faixa de Opções");
}

namespace {

// The backstage the way a program sets it up: commands, tabs with pages, a separator, more commands.
struct Bastidores {
    kit::BackstageView* vista;
    kit::BackstagePageRecent* recente;
    QWidget* imprimir;
};

Bastidores MontarBastidores(kit::RibbonActionRegistry& registro, kit::RibbonBar* fita)
{
    auto* vista = new kit::BackstageView(registro, fita->window());
    kit::BackstagePageRecent::Texts t;
    t.unpin = QStringLiteral("&Unpin");
    auto* recente = new kit::BackstagePageRecent(t);
    auto* imprimir = new QWidget;
    imprimir->setObjectName(QStringLiteral("paginaImprimir"));
    for (CommandId id : {57600, 57601, 1010, 1011, 57602}) vista->addCommand(id);
    vista->addTab(1009, recente);
    vista->addTab(1008, imprimir);
    vista->addTab(1012, nullptr);
    vista->addSeparator();
    for (CommandId id : {12313, 32853, 57665}) vista->addCommand(id);
    fita->setBackstage(vista);
    recente->setEntries({{QStringLiteral("/home/ana/Estudos/Residencial Jardim das Flores.mvlx"), false},
                         {QStringLiteral("/home/ana/Estudos/Loteamento Vale Verde.mvlx"), false},
                         {QStringLiteral("/home/ana/Clientes/Edifício Aurora - viabilidade.mvlx"), true},
                         {QStringLiteral("/home/ana/Estudos/Torre Comercial Centro.mvlx"), false}});
    return {vista, recente, imprimir};
}

} // namespace

// The application button opens the full-window backstage with its column in order and "Exibir Notas" disabled;
// a command runs through the router and closes it; tabs switch pages; Esc closes.
TEST_F(Fita, BackstageColunaEPaginas)
{
    const Bastidores b = MontarBastidores(*registro, fita);
    alvo.tratados = {57600, 57601, 1010, 1011, 57602, 32853, 57665};
    QTest::mouseClick(fita->applicationButton(), Qt::LeftButton);
    ASSERT_TRUE(b.vista->isOpen());
    EXPECT_EQ(b.vista->geometry(), janela->rect());
    EXPECT_EQ(b.vista->entries(),
              (std::vector<CommandId>{57600, 57601, 1010, 1011, 57602, 1009, 1008, 1012, 0, 12313, 32853, 57665}));
    EXPECT_FALSE(b.vista->commandButton(12313)->isEnabled());
    EXPECT_EQ(b.vista->commandButton(12313)->text().toStdString(), "Exibir Notas");
    EXPECT_TRUE(b.vista->commandButton(57600)->isEnabled());
    EXPECT_EQ(b.vista->currentTab(), 1009);
    EXPECT_EQ(b.vista->currentPage(), b.recente);

    QTest::mouseClick(b.vista->tabButton(1008), Qt::LeftButton);
    EXPECT_EQ(b.vista->currentPage(), b.imprimir);
    EXPECT_TRUE(b.vista->isOpen());

    QTest::mouseClick(b.vista->commandButton(12313), Qt::LeftButton); // disabled: nothing
    EXPECT_TRUE(b.vista->isOpen());
    QTest::mouseClick(b.vista->commandButton(1010), Qt::LeftButton);
    EXPECT_FALSE(b.vista->isOpen());
    EXPECT_EQ(alvo.executados, std::vector<CommandId>{1010});

    // It follows the window's size while open.
    b.vista->showOver(janela.get());
    janela->resize(1000, 640);
    QApplication::processEvents();
    EXPECT_EQ(b.vista->size(), janela->size());
    QTest::keyClick(b.vista, Qt::Key_Escape);
    EXPECT_FALSE(b.vista->isOpen());

    // A rebuilt column takes the same pages again.
    b.vista->clear();
    EXPECT_EQ(b.recente->parent(), nullptr);
    b.vista->addTab(1009, b.recente);
    b.vista->showOver(janela.get());
    EXPECT_EQ(b.vista->currentPage(), b.recente);
    b.vista->closeBackstage();
    delete b.imprimir;
}

// The recent-file page: pinned files first; pinning turns the row's first menu item into "&Unpin"; remove and
// open.
TEST_F(Fita, RecentesFixarDesafixarRemover)
{
    const Bastidores b = MontarBastidores(*registro, fita);
    kit::BackstagePageRecent* r = b.recente;
    ASSERT_EQ(r->entries().size(), 4);
    EXPECT_TRUE(r->entries()[0].pinned);
    EXPECT_TRUE(r->entries()[0].path.endsWith(QStringLiteral("Aurora - viabilidade.mvlx")));

    std::unique_ptr<QMenu> menu(r->createContextMenu(2));
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "&Fixar");
    EXPECT_EQ(menu->actions()[1]->text().toStdString(), "&Remover");
    QSignalSpy mudou(r, &kit::BackstagePageRecent::entriesChanged);
    const QString vale = r->entries()[2].path;
    menu->actions()[0]->trigger();
    EXPECT_EQ(mudou.count(), 1);
    EXPECT_EQ(r->entries()[1].path, vale); // joins the pinned ones, after the first
    EXPECT_TRUE(r->entries()[1].pinned);

    menu.reset(r->createContextMenu(1));
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "&Unpin");
    menu->actions()[0]->trigger();
    EXPECT_FALSE(r->entries()[1].pinned);
    EXPECT_EQ(r->entries()[1].path, vale); // heads the unpinned ones

    menu.reset(r->createContextMenu(3));
    const QString ultimo = r->entries()[3].path;
    menu->actions()[1]->trigger();
    ASSERT_EQ(r->entries().size(), 3);
    for (const auto& e : r->entries()) EXPECT_NE(e.path, ultimo);
    EXPECT_EQ(r->list()->count(), 3);

    QSignalSpy abriu(r, &kit::BackstagePageRecent::entryOpened);
    r->openEntry(0);
    ASSERT_EQ(abriu.count(), 1);
    EXPECT_TRUE(abriu[0][0].toString().endsWith(QStringLiteral("Aurora - viabilidade.mvlx")));
    r->openEntry(7); // out of range: nothing
    EXPECT_EQ(abriu.count(), 1);
}

// A narrow window: the tabs give up width down to a floor (naming their whole caption in a tip), then scroll;
// groups collapse from the right, then the page scrolls; nothing ever overlaps. The demo's row needs about 900
// pixels and its widest page about 540.
TEST_F(Fita, JanelaEstreitaSemSobreposicao)
{
    struct Caso {
        int largura;
        bool abasEncolhidas; // some tab narrower than its caption
        bool linhaRola;
        bool grupoRecolhido; // on the first page
        bool paginaRola;
    };
    const Caso casos[] = {
        {1280, false, false, false, false}, {760, true, false, false, false}, {520, true, true, true, false},
        {420, true, true, true, false},     {200, true, true, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.largura);
        janela->resize(c.largura, 400);
        QApplication::processEvents();
        ASSERT_EQ(janela->width(), c.largura);
        bool encolhida = false;
        for (int i = 0; i < fita->tabCount(); ++i)
            if (fita->tabButton(i)->width() < fita->tabButton(i)->sizeHint().width()) {
                encolhida = true;
                EXPECT_EQ(fita->tabButton(i)->toolTip().toStdString(),
                          quadro::StringTable::withoutAccessKey(fita->tabButton(i)->text()).toStdString());
            }
        EXPECT_EQ(encolhida, c.abasEncolhidas);
        EXPECT_EQ(fita->tabStrip()->isScrollable(), c.linhaRola);
        const QStringList linha = sobreposicao::Sobreposicoes(fita, sobreposicao::PecasDaLinhaDeAbas(fita));
        EXPECT_TRUE(linha.isEmpty()) << linha.join(QStringLiteral(", ")).toStdString();
        for (int i = 0; i < fita->tabCount(); ++i) {
            SCOPED_TRACE(i);
            fita->setCurrentTab(i);
            QApplication::processEvents();
            // The chosen tab is scrolled into sight whole, where the strip can hold it.
            const QRect faixa(QPoint(0, 0), fita->tabStrip()->size());
            const QRect aba(fita->tabButton(i)->mapTo(fita->tabStrip(), QPoint(0, 0)), fita->tabButton(i)->size());
            if (faixa.width() >= aba.width()) {
                EXPECT_TRUE(faixa.contains(aba));
            }
            const QStringList grupos = sobreposicao::Sobreposicoes(fita, sobreposicao::GruposDaPagina(fita, i));
            EXPECT_TRUE(grupos.isEmpty()) << grupos.join(QStringLiteral(", ")).toStdString();
            const QStringList espremidos = sobreposicao::GruposEspremidos(fita, i);
            EXPECT_TRUE(espremidos.isEmpty()) << espremidos.join(QStringLiteral(", ")).toStdString();
        }
        const std::vector<kit::RibbonGroup*> primeira = fita->groups(0);
        EXPECT_EQ(primeira.back()->isCollapsed(), c.grupoRecolhido);
        // Collapsing runs from the right: a collapsed group has only collapsed groups after it.
        for (std::size_t k = 1; k < primeira.size(); ++k)
            EXPECT_TRUE(!primeira[k - 1]->isCollapsed() || primeira[k]->isCollapsed()) << k;
        EXPECT_EQ(fita->pageStrip(0)->isScrollable(), c.paginaRola);
        fita->setCurrentTab(0);
    }
    // Scrolling shows the far end of the row, and back.
    fita->tabStrip()->ensureVisible(fita->tabButton(3));
    EXPECT_GT(fita->tabStrip()->offset(), 0);
    fita->tabStrip()->scrollBy(-10000);
    EXPECT_EQ(fita->tabStrip()->offset(), 0);
    // Wide again, everything is laid out whole.
    janela->resize(1280, 720);
    QApplication::processEvents();
    for (kit::RibbonGroup* g : fita->groups(0)) EXPECT_FALSE(g->isCollapsed()) << g->objectName().toStdString();
    EXPECT_FALSE(fita->tabStrip()->isScrollable());
}

// A collapsed group is one drop-down button; it opens the group's own controls in a pop-up, which a command run
// from there closes. The controls keep their names and their commands.
TEST_F(Fita, GrupoRecolhidoAbreSeusControles)
{
    alvo.tratados = {57637};
    pass->runNow();
    janela->resize(420, 400);
    QApplication::processEvents();
    auto* grupo = achar<kit::RibbonGroup>(QStringLiteral("ribbonGroup_10000_10101"));
    ASSERT_NE(grupo, nullptr);
    ASSERT_TRUE(grupo->isCollapsed());
    auto* colar = achar<kit::RibbonButton>(QStringLiteral("ribbonControl_10000_10101_57637"));
    ASSERT_NE(colar, nullptr);
    EXPECT_FALSE(colar->isVisible());
    ASSERT_TRUE(grupo->collapsedButton()->isVisible());
    EXPECT_EQ(grupo->collapsedButton()->caption().toStdString(), "Área de Transferência");
    QTest::mouseClick(grupo->collapsedButton(), Qt::LeftButton);
    ASSERT_TRUE(grupo->popup()->isVisible());
    EXPECT_TRUE(colar->isVisible());
    EXPECT_TRUE(colar->isEnabled());
    ASSERT_NE(grupo->launcher(), nullptr);
    EXPECT_TRUE(grupo->launcher()->isVisible());
    // The pop-up opens under its button.
    EXPECT_EQ(grupo->popup()->geometry().topLeft(), grupo->mapToGlobal(QPoint(0, grupo->height())));
    colar->click();
    ASSERT_FALSE(alvo.executados.empty());
    EXPECT_EQ(alvo.executados.back(), 57637u);
    EXPECT_FALSE(grupo->popup()->isVisible());
    // By keyboard: the tab's key tips name the collapsed button, which opens the group.
    fita->keyTips().showTab(0);
    QString dica;
    for (const auto& [t, w] : fita->keyTips().shownTips())
        if (w == grupo->collapsedButton()) dica = t;
    ASSERT_FALSE(dica.isEmpty());
    fita->keyTips().type(dica);
    EXPECT_TRUE(grupo->popup()->isVisible());
    grupo->closePopup();
    // Widened, the controls return to the page.
    janela->resize(1280, 720);
    QApplication::processEvents();
    EXPECT_FALSE(grupo->isCollapsed());
    EXPECT_TRUE(colar->isVisible());
    EXPECT_FALSE(grupo->collapsedButton()->isVisible());
}

// A new ribbon font reaches every piece that follows the style (buttons, tabs, combos, labels, menus) at once, and
// the widths they are fitted to follow; resetting returns the built-in sizes.
TEST_F(Fita, FonteDaFitaSegueOEstilo)
{
    auto* novo = achar<kit::RibbonButton>(QStringLiteral("ribbonControl_10000_10100_57600"));
    auto* rotulo = achar<QLabel>(QStringLiteral("ribbonControl_10017_10211_10027"));
    QComboBox* combo = fita->comboBox(12571);
    QAbstractButton* aba = fita->tabButton(1);
    auto* grupo = achar<kit::RibbonGroup>(QStringLiteral("ribbonGroup_10000_10100"));
    ASSERT_TRUE(novo && rotulo && combo && aba && grupo);
    EXPECT_EQ(novo->font().pixelSize(), 12);
    EXPECT_EQ(aba->font().pixelSize(), 13);
    const int larguraNovo = novo->sizeHint().width();
    const int larguraAba = aba->sizeHint().width();

    QFont grande = QApplication::font();
    grande.setPixelSize(16);
    kit::RibbonStyle::setFont(grande);
    for (int i = 0; i < 4; ++i) QApplication::processEvents(); // layouts settle a level per pass
    struct Peca {
        const char* nome;
        QWidget* w;
        int pixels; // the body's 16, the tabs' a pixel more
    };
    const Peca pecas[] = {{"botão", novo, 16}, {"rótulo", rotulo, 16}, {"combo", combo, 16}, {"aba", aba, 17}};
    for (const Peca& p : pecas) EXPECT_EQ(p.w->font().pixelSize(), p.pixels) << p.nome;
    EXPECT_EQ(kit::RibbonStyle::captionFont().pixelSize(), 15);
    EXPECT_GT(novo->sizeHint().width(), larguraNovo);
    EXPECT_GT(aba->sizeHint().width(), larguraAba);
    EXPECT_EQ(aba->width(), aba->sizeHint().width()); // refitted: the row has room
    // A menu filled by the ribbon follows as well.
    auto* colar = achar<kit::RibbonButton>(QStringLiteral("ribbonControl_10000_10101_57637"));
    EXPECT_EQ(colar->menu()->font().pixelSize(), 16);
    // Point sizes are taken in pixels, so the caption and tab fonts keep their step.
    QFont pontos = QApplication::font();
    pontos.setPointSize(10);
    kit::RibbonStyle::setFont(pontos);
    EXPECT_GT(novo->font().pixelSize(), 0);
    EXPECT_EQ(aba->font().pixelSize(), novo->font().pixelSize() + 1);

    kit::RibbonStyle::resetFont();
    EXPECT_EQ(novo->font().pixelSize(), 12);
    EXPECT_EQ(aba->font().pixelSize(), 13);
    EXPECT_EQ(novo->sizeHint().width(), larguraNovo);
}

// Pictures of the demo for a human look (ribbon tabs, minimised, menus, tip, key tips, backstage), made by
// scripts/capturas.sh.
TEST_F(Fita, CapturaImagens)
{
    const QString pasta = QStringLiteral(FITA_SAIDA);
    QTest::mouseMove(janela.get(), QPoint(janela->width() - 5, janela->height() - 5)); // no control hovered
    alvo.tratados = {57600, 57601, 57603, 57604, 57607, 57637, 57639, 57635, 57634, 12588, 12052, 12587, 12594, 12613,
                     12614, 12617, 1030,  57643, 32855, 32856, 32857, 32819, 1010,  1011,  57602, 32853, 57665};
    alvo.onUpdate(32856, [](quadro::CommandState& s) {
        s.enable();
        s.setRadio(true);
    });
    alvo.onUpdate(32855, [](quadro::CommandState& s) {
        s.enable();
        s.setRadio(false);
    });
    alvo.onUpdate(32819, [](quadro::CommandState& s) {
        s.enable();
        s.setCheck(true);
    });
    alvo.onUpdate(1029, [](quadro::CommandState& s) { s.setVisible(false); });
    pass->runNow();
    auto salvar = [&](QWidget* w, const QString& nome) {
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(pasta + QLatin1Char('/') + nome)) << nome.toStdString();
    };
    for (int i = 0; i < fita->tabCount(); ++i) {
        fita->setCurrentTab(i);
        salvar(janela.get(), QStringLiteral("fita_aba_%1.png").arg(fita->tabId(i)));
    }
    fita->setCurrentTab(0);
    auto* colar = achar<kit::RibbonButton>(QStringLiteral("ribbonControl_10000_10101_57637"));
    colar->menu()->popup(colar->mapToGlobal(QPoint(0, colar->height())));
    salvar(colar->menu(), QStringLiteral("fita_menu_colar.png"));
    colar->menu()->hide();
    auto* opcoes = achar<kit::RibbonButton>(QStringLiteral("ribbonTabRow_n2"));
    QMenu* fonte = opcoes->menu()->actions()[0]->menu();
    fonte->popup(QPoint(0, 0));
    salvar(fonte, QStringLiteral("fita_menu_fonte.png"));
    fonte->hide();
    fita->tooltips().showFor(achar(QStringLiteral("ribbonControl_10000_10100_57604")));
    salvar(fita->tooltips().visibleTip(), QStringLiteral("fita_dica.png"));
    fita->tooltips().hideTip();
    fita->keyTips().showTopLevel();
    salvar(janela.get(), QStringLiteral("fita_dicas_teclado.png"));
    fita->keyTips().showTab(0);
    salvar(janela.get(), QStringLiteral("fita_dicas_teclado_aba.png"));
    fita->keyTips().hideTips();
    // Narrow windows: tabs elided and scrolled, groups collapsed, one of them open.
    for (int largura : {640, 420}) {
        janela->resize(largura, 400);
        salvar(janela.get(), QStringLiteral("fita_estreita_%1.png").arg(largura));
    }
    auto* area = achar<kit::RibbonGroup>(QStringLiteral("ribbonGroup_10000_10101"));
    if (area && area->isCollapsed()) {
        area->showPopup();
        QApplication::processEvents();
        salvar(area->popup(), QStringLiteral("fita_grupo_recolhido.png"));
        area->closePopup();
    }
    janela->resize(1280, 720);
    fita->setMinimised(true);
    salvar(janela.get(), QStringLiteral("fita_minimizada.png"));
    fita->setMinimised(false);
    fita->setQuickAccessBelow(true);
    salvar(janela.get(), QStringLiteral("fita_acesso_rapido_abaixo.png"));
    fita->setQuickAccessBelow(false);

    const Bastidores b = MontarBastidores(*registro, fita);
    b.vista->showOver(janela.get());
    salvar(janela.get(), QStringLiteral("backstage_recente.png"));
    b.vista->closeBackstage();
}
