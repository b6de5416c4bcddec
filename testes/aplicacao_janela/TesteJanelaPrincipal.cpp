// The program's main window as the program builds it: the ribbon's state with and without a model, the frame's
// own commands (ribbon toggle, font size reaching the controls, state colour), the theme settings written at close,
// the backstage and the classic menu, the always-maximised model window with its two hidden bars, the ribbon at
// laptop widths, the model window's summary under a dark palette. The last test draws the window
// on the example model, each tab and the backstage into PNGs for a look.

#include "testes/comum/AmbientePrograma.h"
#include "testes/comum/SobreposicaoFita.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/ComandosDocumento.h"
#include "aplicacao/fita/BackstageMontivel.h"
#include "aplicacao/fita/CBackstagePagePrint.h"
#include "aplicacao/fita/CThemeDlg.h"
#include "aplicacao/fita/FitaMontivel.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/fita/Temas.h"
#include "aplicacao/programa/CChildFrame.h"
#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "plataforma/kit/fita/BackstagePageRecent.h"
#include "plataforma/kit/fita/BackstageView.h"
#include "plataforma/kit/fita/BarraAcessoRapido.h"
#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonBar.h"
#include "plataforma/kit/fita/RibbonButton.h"
#include "plataforma/kit/fita/RibbonComboBox.h"
#include "plataforma/kit/fita/RibbonGaleriaDesfazer.h"
#include "plataforma/kit/fita/RibbonGaleriaItens.h"
#include "plataforma/kit/fita/RibbonGaleriaPainel.h"
#include "plataforma/kit/fita/RibbonGroup.h"
#include "plataforma/kit/fita/RibbonShortcutManager.h"
#include "plataforma/kit/fita/RibbonStyle.h"
#include "plataforma/quadro/ChildFrame.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "tabelas/CMontivelView.h"
#include "testes/comum/EsperaMaxima.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

using quadro::CommandId;
namespace ids = quadro::ids;

namespace {

class JanelaPrincipal : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = std::make_unique<CMontivelApp>(s.servicos(), OpcoesInicio{{}, {}, false, {}});
        app->DefinirDialogoInicial([](CMontivelApp&) {});
        ASSERT_TRUE(app->InitInstance());
        app->updatePass().setWatchApplicationEvents(false);
        frame = app->JanelaPrincipal();
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(frame->Criada());
        frame->DefinirAberturaOpcoes([this](int pagina) { paginasOpcoes.push_back(pagina); });
        frame->showNormal();
        frame->resize(1280, 800);
        fita = frame->Fita();
        app->updatePass().runNow();
    }
    void TearDown() override
    {
        if (app) {
            app->closeAllDocuments();
            app->ExitInstance();
        }
        app.reset();
    }

    // A copy of the example model opened as the user opens it.
    bool AbrirExemplo()
    {
        const QString caminho = pasta.filePath(QStringLiteral("Residencial Exemplo.mvlx"));
        if (!CopiarExemplo(caminho)) return false;
        if (!app->openDocumentFile(caminho)) return false;
        app->updatePass().runNow();
        return true;
    }

    bool Habilitado(CommandId id) { return frame->Registro().isEnabled(id); }

    ServicosGravados s;
    QTemporaryDir pasta;
    std::unique_ptr<CMontivelApp> app;
    CMainFrame* frame = nullptr;
    kit::RibbonBar* fita = nullptr;
    std::vector<int> paginasOpcoes;
};

std::vector<CommandId> ComandosDasAbasDoDocumento()
{
    std::vector<CommandId> v;
    std::function<void(const std::vector<kit::RibbonControlDef>&)> coletar = [&](const auto& lista) {
        for (const auto& c : lista) {
            if (c.id != 0 && c.kind != kit::RibbonControlKind::Label) v.push_back(c.id);
            coletar(c.items);
        }
    };
    for (const auto& aba : FitaMontivel::Fita().tabs)
        if (aba.id != ID_ABA_PAGINA_INICIAL)
            for (const auto& g : aba.groups) coletar(g.controls);
    return v;
}

} // namespace

// No document: every command of the document tabs is disabled; New, Open, printer set-up, the recent list and
// About stay enabled.
TEST_F(JanelaPrincipal, SemDocumentoSoOsComandosDoProgramaHabilitados)
{
    app->recentFiles().add(pasta.filePath(QStringLiteral("antigo.mvlx")));
    app->updatePass().runNow();
    for (CommandId id : ComandosDasAbasDoDocumento()) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Habilitado(id));
        if (QWidget* w = fita->control(id)) {
            EXPECT_FALSE(w->isEnabled());
        }
    }
    for (CommandId id : {ids::FileNew, ids::FileOpen, ids::FilePrintSetup, ids::AppAbout}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Habilitado(id));
        EXPECT_TRUE(fita->control(id)->isEnabled());
    }
    EXPECT_TRUE(app->router().query(ids::FileMruFirst).enabled());
    frame->Backstage()->Vista()->showOver(frame);
    EXPECT_TRUE(frame->Backstage()->Vista()->tabButton(ID_BACKSTAGE_RECENTE)->isEnabled());
    EXPECT_EQ(frame->Backstage()->PaginaRecente()->entries().size(), 1);
    frame->Backstage()->Vista()->closeBackstage();
}

// With the example model open, the document's rules enable Calculate (ribbon and quick access bar) and its data
// commands, while the table editor's stage combos and splits stay disabled.
TEST_F(JanelaPrincipal, ComOExemploCalcularHabilitado)
{
    ASSERT_TRUE(AbrirExemplo());
    EXPECT_TRUE(Habilitado(ID_CALCULAR));
    EXPECT_TRUE(fita->control(ID_CALCULAR)->isEnabled());
    EXPECT_TRUE(fita->quickAccessBar()->button(ID_CALCULAR)->isEnabled());
    for (CommandId id : {ID_PROPRIEDADES, ID_DADOS_TERRENO, ID_IMPOSTOS, ids::FileSave, ID_BACKSTAGE_SALVAR}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Habilitado(id));
    }
    for (CommandId id : {ID_COMBO_ETAPA, ID_COMBO_ETAPA_PERMUTA, ID_INCLUIR_DADOS, ID_EXCLUIR_DADOS_PERMUTA}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Habilitado(id));
    }
    ASSERT_NE(frame->ComboEtapa(), nullptr);
    ASSERT_NE(frame->ComboEtapaPermuta(), nullptr);
    EXPECT_FALSE(frame->ComboEtapa()->isEditable());
}

// Every way of toggling the ribbon leaves exactly one of "Expandir" and "Minimizar" at the tab row's end.
TEST_F(JanelaPrincipal, AlternarFitaDeixaUmSoBotaoVisivel)
{
    QWidget* expandir = fita->control(ID_RIBBON_EXPANDIR);
    QWidget* minimizar = fita->control(ID_RIBBON_MINIMIZAR);
    ASSERT_NE(expandir, nullptr);
    ASSERT_NE(minimizar, nullptr);
    auto umVisivel = [&] {
        app->updatePass().runNow();
        EXPECT_NE(expandir->isVisibleTo(fita), minimizar->isVisibleTo(fita));
        EXPECT_EQ(expandir->isVisibleTo(fita), fita->isMinimised());
    };
    umVisivel();
    EXPECT_FALSE(fita->isMinimised());
    const std::function<void()> modos[] = {
        [&] { QTest::mouseClick(static_cast<QAbstractButton*>(minimizar), Qt::LeftButton); },
        [&] { QTest::mouseClick(static_cast<QAbstractButton*>(expandir), Qt::LeftButton); },
        [&] { app->router().execute(ID_RIBBON_ALTERNAR_ACESSO_RAPIDO); },
        [&] { app->router().execute(ID_RIBBON_ALTERNAR); },
        [&] { EXPECT_NE(frame->Atalhos()->press(QKeySequence(Qt::CTRL | Qt::Key_F1)), 0); },
    };
    bool minimizada = false;
    for (std::size_t i = 0; i < std::size(modos); ++i) {
        SCOPED_TRACE(i);
        modos[i]();
        minimizada = !minimizada;
        EXPECT_EQ(fita->isMinimised(), minimizada);
        umVisivel();
    }
}

// The font-size items are radio items: the chosen one carries the mark, the others lose it.
TEST_F(JanelaPrincipal, ItensDeTamanhoDeFonteSaoRadio)
{
    const CommandId itens[] = {ID_FONTE_SISTEMA, ID_FONTE_NORMAL, ID_FONTE_GRANDE, ID_FONTE_EXTRA_GRANDE};
    app->updatePass().runNow();
    EXPECT_TRUE(frame->Registro().isChecked(ID_FONTE_SISTEMA));
    for (CommandId escolhido : {ID_FONTE_GRANDE, ID_FONTE_EXTRA_GRANDE, ID_FONTE_NORMAL, ID_FONTE_SISTEMA}) {
        SCOPED_TRACE(escolhido);
        ASSERT_TRUE(app->router().execute(escolhido));
        app->updatePass().runNow();
        for (CommandId id : itens) EXPECT_EQ(frame->Registro().isChecked(id), id == escolhido) << id;
    }
    ASSERT_TRUE(app->router().execute(ID_FONTE_EXTRA_GRANDE));
    EXPECT_EQ(frame->AlturaFonteFita(), 16 * frame->logicalDpiY() / 96);
}

// The font-size items change the font of the ribbon's controls, not only the radio mark: buttons, tabs and combos
// take the chosen height (scaled to the screen), and "Padrão Sistemas" returns them to the built-in one.
TEST_F(JanelaPrincipal, TamanhoDeFonteMudaOsControles)
{
    auto* novo = frame->findChild<kit::RibbonButton*>(
        QStringLiteral("ribbonControl_%1_%2_%3").arg(ID_ABA_PAGINA_INICIAL).arg(ID_GRUPO_MODELO).arg(ids::FileNew));
    ASSERT_NE(novo, nullptr);
    QComboBox* etapa = fita->findChild<QComboBox*>();
    ASSERT_NE(etapa, nullptr);
    QAbstractButton* aba = fita->tabButton(1);
    const int padrao = novo->font().pixelSize();
    const int larguraPadrao = novo->sizeHint().width();
    const int larguraAba = aba->sizeHint().width();
    const struct {
        CommandId id;
        int pixels96;
    } casos[] = {{ID_FONTE_GRANDE, 13}, {ID_FONTE_EXTRA_GRANDE, 16}, {ID_FONTE_NORMAL, 11}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(app->router().execute(c.id));
        QApplication::processEvents();
        const int esperado = c.pixels96 * frame->logicalDpiY() / 96;
        EXPECT_EQ(novo->font().pixelSize(), esperado);
        EXPECT_EQ(etapa->font().pixelSize(), esperado);
        EXPECT_EQ(aba->font().pixelSize(), esperado + 1);
        EXPECT_EQ(aba->sizeHint().width() > larguraAba, esperado > padrao);
    }
    // The largest size refits the ribbon: taller pages, wider groups, still nothing overlapping or squeezed.
    ASSERT_TRUE(app->router().execute(ID_FONTE_EXTRA_GRANDE));
    for (int i = 0; i < 4; ++i) QApplication::processEvents(); // layouts settle a level per pass
    EXPECT_GE(novo->height(), novo->sizeHint().height());
    EXPECT_GT(novo->sizeHint().height(), kit::RibbonStyle::kContentHeight);
    const QStringList grupos = sobreposicao::Sobreposicoes(fita, sobreposicao::GruposDaPagina(fita, 0));
    EXPECT_TRUE(grupos.isEmpty()) << grupos.join(QStringLiteral(", ")).toStdString();
    const QStringList espremidos = sobreposicao::GruposEspremidos(fita, 0);
    EXPECT_TRUE(espremidos.isEmpty()) << espremidos.join(QStringLiteral(", ")).toStdString();
    const QStringList linha = sobreposicao::Sobreposicoes(fita, sobreposicao::PecasDaLinhaDeAbas(fita));
    EXPECT_TRUE(linha.isEmpty()) << linha.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(frame->grab().save(QStringLiteral(JANELA_SAIDA "/janela_fonte_extra_grande.png")));
    ASSERT_TRUE(app->router().execute(ID_FONTE_SISTEMA));
    EXPECT_EQ(novo->font().pixelSize(), padrao);
    EXPECT_EQ(novo->sizeHint().width(), larguraPadrao);
}

// Narrow screens (a 1366-pixel laptop, 1024, 800): the tab row and each page fit the window without any two tabs,
// tab-row controls or groups overlapping and no group squeezed; at 800 pixels groups have collapsed.
TEST_F(JanelaPrincipal, JanelaEstreitaSemSobreposicao)
{
    ASSERT_TRUE(AbrirExemplo());
    const QString saida = QStringLiteral(JANELA_SAIDA);
    for (int largura : {1366, 1024, 800}) {
        SCOPED_TRACE(largura);
        frame->resize(largura, 700);
        QApplication::processEvents();
        ASSERT_EQ(frame->width(), largura);
        EXPECT_LE(fita->width(), largura);
        int recolhidos = 0;
        for (int i = 0; i < fita->tabCount(); ++i) {
            SCOPED_TRACE(i);
            fita->setCurrentTab(i);
            QApplication::processEvents();
            const QStringList linha = sobreposicao::Sobreposicoes(fita, sobreposicao::PecasDaLinhaDeAbas(fita));
            EXPECT_TRUE(linha.isEmpty()) << linha.join(QStringLiteral(", ")).toStdString();
            const QStringList grupos = sobreposicao::Sobreposicoes(fita, sobreposicao::GruposDaPagina(fita, i));
            EXPECT_TRUE(grupos.isEmpty()) << grupos.join(QStringLiteral(", ")).toStdString();
            const QStringList espremidos = sobreposicao::GruposEspremidos(fita, i);
            EXPECT_TRUE(espremidos.isEmpty()) << espremidos.join(QStringLiteral(", ")).toStdString();
            for (kit::RibbonGroup* g : fita->groups(i)) recolhidos += g->isCollapsed();
        }
        if (largura == 800) {
            EXPECT_GT(recolhidos, 0);
        }
        fita->setCurrentTab(0);
        app->updatePass().runNow();
        QTest::mouseMove(frame, QPoint(frame->width() - 5, frame->height() - 5));
        QApplication::processEvents();
        EXPECT_TRUE(frame->grab().save(saida + QStringLiteral("/janela_estreita_%1.png").arg(largura)));
    }
}

// The model window's summary is a page of the application's palette: under a dark palette (a plain one, and the
// program's own dark look) its background is dark and its text light, with no white frame around it.
TEST_F(JanelaPrincipal, VistaDoModeloSegueAPaleta)
{
    ASSERT_TRUE(AbrirExemplo());
    auto* vista = frame->findChild<CMontivelView*>();
    ASSERT_NE(vista, nullptr);
    const QPalette antes = QApplication::palette();
    auto conferir = [&](bool escura) {
        QApplication::processEvents();
        // What is drawn: an empty content cell has the page's colour, a caption's text contrasts with its cell.
        CMergeGridCtrl& grade = vista->Grade();
        const QImage imagem = grade.viewport()->grab().toImage();
        const QColor fundo = imagem.pixelColor(grade.visualRect(grade.model()->index(20, 1)).center());
        EXPECT_EQ(fundo.lightness() < 100, escura) << fundo.name().toStdString();
        const QRect rotulo = grade.visualRect(grade.model()->index(0, 0)).adjusted(2, 2, -2, -2);
        int maisClaro = 0, maisEscuro = 255;
        for (int y = rotulo.top(); y <= rotulo.bottom(); ++y)
            for (int x = rotulo.left(); x <= rotulo.right(); ++x) {
                maisClaro = std::max(maisClaro, imagem.pixelColor(x, y).lightness());
                maisEscuro = std::min(maisEscuro, imagem.pixelColor(x, y).lightness());
            }
        EXPECT_GT(maisClaro - maisEscuro, 120);
        const QColor canto = imagem.pixelColor(rotulo.topLeft());
        EXPECT_EQ(canto.lightness() < 100, escura) << canto.name().toStdString();
    };
    conferir(false);

    QPalette escura;
    escura.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x30));
    escura.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    escura.setColor(QPalette::WindowText, QColor(0xf1, 0xf1, 0xf1));
    escura.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
    // A dark desktop palette with no look's style sheet, given as a look gives it: to the application and to its
    // model windows.
    const QString folha = qApp->styleSheet();
    qApp->setStyleSheet(QString());
    QWidget* sub = vista->parentWidget();
    while (sub && !qobject_cast<QMdiSubWindow*>(sub)) sub = sub->parentWidget();
    ASSERT_NE(sub, nullptr);
    const QPalette daJanela = sub->palette();
    QApplication::setPalette(escura);
    sub->setPalette(escura);
    {
        SCOPED_TRACE("paleta escura");
        conferir(true);
    }
    QApplication::setPalette(antes);
    sub->setPalette(daJanela);
    qApp->setStyleSheet(folha);
    {
        SCOPED_TRACE("paleta clara de novo");
        conferir(false);
    }

    frame->DialogoTema()->SetThemeSelection(12, 1, -1, -1, true); // Visual Studio 2015 "Dark"
    app->updatePass().runNow();
    {
        SCOPED_TRACE("aparência escura");
        conferir(true);
    }
    QApplication::setPalette(antes);
}

// Options and state colours: the state items only under theme 12, "Transparência Janela" always disabled, the
// options sheet opened on the page each command names.
TEST_F(JanelaPrincipal, ComandosDoMenuOpcoes)
{
    EXPECT_FALSE(Habilitado(ID_TRANSPARENCIA_JANELA));
    EXPECT_FALSE(Habilitado(ID_ESCALA_ALTA_DEFINICAO));
    EXPECT_FALSE(Habilitado(ID_ESTADO_ABERTO)); // theme 6
    EXPECT_TRUE(Habilitado(ID_ANIMACAO));
    EXPECT_TRUE(frame->Registro().isChecked(ID_TEMA_JANELAS));
    frame->DialogoTema()->SetThemeSelection(12, 0, -1, -1, true);
    app->updatePass().runNow();
    EXPECT_EQ(frame->Tema().tema, 12);
    EXPECT_TRUE(Habilitado(ID_ESTADO_ABERTO));
    EXPECT_TRUE(frame->Registro().isChecked(ID_ESTADO_FECHADO));
    ASSERT_TRUE(app->router().execute(ID_ESTADO_DEPURACAO));
    app->updatePass().runNow();
    EXPECT_TRUE(frame->Registro().isChecked(ID_ESTADO_DEPURACAO));
    EXPECT_FALSE(frame->Registro().isChecked(ID_ESTADO_FECHADO));

    app->router().execute(ID_OPCOES);
    app->router().execute(ID_PERSONALIZAR_ACESSO_RAPIDO);
    app->router().execute(ID_PERSONALIZAR);
    EXPECT_EQ(paginasOpcoes, (std::vector<int>{0, 2, 0}));
}

// Closing writes the four "Theme" settings first: with no stored set, the defaults; after a theme change, the
// chosen set.
TEST_F(JanelaPrincipal, FecharGravaAsQuatroChavesDoTema)
{
    const QString secao = QStringLiteral("Theme");
    EXPECT_FALSE(s.settings.value(secao, QStringLiteral("ThemeDlg")).isValid());
    frame->DialogoTema()->SetThemeSelection(5, 1, 3, 7, true);
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(s.settings.value(secao, QStringLiteral("ThemeDlg")).toInt(), 5);
    EXPECT_EQ(s.settings.value(secao, QStringLiteral("Color")).toInt(), 1);
    EXPECT_EQ(s.settings.value(secao, QStringLiteral("Accent")).toInt(), 3);
    EXPECT_EQ(s.settings.value(secao, QStringLiteral("Back")).toInt(), 7);
}

TEST_F(JanelaPrincipal, FecharSemTemaGravadoGravaOsPadroes)
{
    EXPECT_TRUE(frame->close());
    const QString secao = QStringLiteral("Theme");
    EXPECT_EQ(s.settings.value(secao, QStringLiteral("ThemeDlg")).toInt(), 6);
    EXPECT_EQ(s.settings.value(secao, QStringLiteral("Color")).toInt(), 2);
    EXPECT_EQ(s.settings.value(secao, QStringLiteral("Accent")).toInt(), 4);
    EXPECT_EQ(s.settings.value(secao, QStringLiteral("Back")).toInt(), 3);
}

// A ribbon reset rebuilds the ribbon from the program's tables (the stage combos are the new ones), restores the
// quick access bar's default set and applies theme 6, colour 2, accent 6, background 3.
TEST_F(JanelaPrincipal, ReinicioDaFita)
{
    QComboBox* antes = frame->ComboEtapa();
    ASSERT_NE(antes, nullptr);
    fita->quickAccessBar()->setItemVisible(ids::FileNew, true);
    frame->OnRibbonReset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(frame->ComboEtapa(), nullptr);
    EXPECT_EQ(frame->ComboEtapa(), fita->comboBox(ID_COMBO_ETAPA));
    EXPECT_FALSE(fita->quickAccessBar()->isItemVisible(ids::FileNew));
    EXPECT_EQ(fita->tabCount(), 8);
    EXPECT_EQ(frame->Tema(), (ConfiguracaoTema{6, 2, 6, 3}));
}

// The font group's drop-downs, the two colour pop-ups and the quick access bar's undo list show the frame's own
// collections, disabled as their commands are, and a ribbon rebuilt by a reset shows the same ones. The font faces
// are read when their list first opens.
TEST_F(JanelaPrincipal, ControlesDaFitaMostramAsGaleriasDaJanela)
{
    kit::RibbonGalerias& g = frame->Galerias();
    auto verificar = [&] {
        struct Combo {
            CommandId id;
            kit::RibbonGaleriaItens* colecao;
            int largura;
        };
        for (const Combo& c : {Combo{ID_FONTE_NOME, &g.fontes, 290}, Combo{ID_FONTE_TAMANHO, &g.tamanhos, 42}}) {
            SCOPED_TRACE(c.id);
            auto* combo = qobject_cast<kit::RibbonComboBox*>(fita->comboBox(c.id));
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->dropDownGallery(), c.colecao);
            ASSERT_NE(combo->galleryPanel(), nullptr);
            EXPECT_EQ(combo->galleryPanel()->sizeHint().width(), c.largura);
            EXPECT_FALSE(combo->isEnabled());
        }
        struct Menu {
            CommandId popup;
            CommandId galeria;
            kit::RibbonGaleriaItens* colecao;
        };
        for (const Menu& m : {Menu{ID_COR_REALCE, 779, &g.realce}, Menu{ID_COR_FONTE, ID_GALERIA_CORES, &g.cores}}) {
            SCOPED_TRACE(m.galeria);
            auto* botao = qobject_cast<QToolButton*>(fita->control(m.popup));
            ASSERT_TRUE(botao && botao->menu());
            auto* painel = qobject_cast<kit::RibbonGaleriaPainel*>(fita->control(m.galeria));
            ASSERT_NE(painel, nullptr);
            EXPECT_EQ(&painel->colecao(), m.colecao);
            EXPECT_TRUE(botao->menu()->isAncestorOf(painel));
            EXPECT_FALSE(botao->isEnabled());
        }
        auto* desfazer = qobject_cast<QToolButton*>(fita->quickAccessBar()->button(ids::EditUndo));
        ASSERT_TRUE(desfazer && desfazer->menu());
        auto* lista = desfazer->menu()->findChild<kit::RibbonGaleriaDesfazer*>();
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(&lista->colecao(), &g.desfazer);
        EXPECT_EQ(lista->sizeHint().width(), 120);
        auto* rotulo = desfazer->menu()->findChild<QLabel*>();
        ASSERT_NE(rotulo, nullptr);
        EXPECT_EQ(rotulo->text(), QStringLiteral("Desfazer")) << "the empty list leaves its label as it was";
    };
    verificar();
    EXPECT_EQ(g.tamanhos.count(), 16);
    EXPECT_EQ(g.cores.count(), 72);
    EXPECT_EQ(g.realce.count(), 15);
    EXPECT_EQ(g.desfazer.count(), 0);

    EXPECT_FALSE(g.fontes.isFilled());
    auto* fontes = qobject_cast<kit::RibbonComboBox*>(fita->comboBox(ID_FONTE_NOME));
    ASSERT_NE(fontes, nullptr);
    fontes->showPopup();
    QApplication::processEvents();
    EXPECT_TRUE(g.fontes.isFilled());
    ASSERT_GE(g.fontes.count(), 2);
    EXPECT_EQ(g.fontes.itens()[0].legenda, QStringLiteral("Recently Used Fonts"));
    fontes->hidePopup();

    frame->OnRibbonReset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    verificar();
}

// The backstage behind the application button: its column in order with "Exibir Notas" disabled; pinning a recent
// file turns its menu's first item into "&Unpin"; the window cannot be made smaller than 500 x 400 while it shows.
TEST_F(JanelaPrincipal, BackstageDaJanela)
{
    const QString a = pasta.filePath(QStringLiteral("a.mvlx"));
    const QString b = pasta.filePath(QStringLiteral("b.mvlx"));
    app->recentFiles().add(b);
    app->recentFiles().add(a);
    QTest::mouseClick(fita->applicationButton(), Qt::LeftButton);
    kit::BackstageView* vista = frame->Backstage()->Vista();
    ASSERT_TRUE(vista->isOpen());
    app->updatePass().runNow();
    EXPECT_EQ(vista->entries(),
              (std::vector<CommandId>{ids::FileNew, ids::FileOpen, ID_BACKSTAGE_SALVAR, ID_BACKSTAGE_SALVAR_COMO,
                                      ids::FileClose, ID_BACKSTAGE_RECENTE, ID_BACKSTAGE_IMPRIMIR,
                                      ID_BACKSTAGE_SALVAR_ENVIAR, 0, ID_EXIBIR_NOTAS, ID_OPCOES, ids::AppExit}));
    EXPECT_FALSE(vista->commandButton(ID_EXIBIR_NOTAS)->isEnabled());
    EXPECT_TRUE(vista->commandButton(ids::FileNew)->isEnabled());
    EXPECT_TRUE(vista->commandButton(ids::FileOpen)->isEnabled());
    EXPECT_TRUE(vista->commandButton(ID_OPCOES)->isEnabled());

    const int escala = frame->logicalDpiX();
    EXPECT_GE(frame->minimumWidth(), 500 * escala / 96);
    EXPECT_GE(frame->minimumHeight(), 400 * escala / 96);

    std::unique_ptr<QMenu> menu(frame->Backstage()->MenuRecentes(1));
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "&Fixar");
    menu->actions()[0]->trigger();
    menu.reset(frame->Backstage()->MenuRecentes(0));
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "&Unpin");
    EXPECT_EQ(frame->Backstage()->PaginaRecente()->entries()[0].path, b);

    QTest::mouseClick(vista->commandButton(ID_OPCOES), Qt::LeftButton);
    EXPECT_FALSE(vista->isOpen());
    EXPECT_EQ(paginasOpcoes, std::vector<int>{0});
    EXPECT_LT(frame->minimumWidth(), 500 * escala / 96);
}

// Themes 3 and 13 put a classic menu behind the application button; any other theme brings the backstage back.
TEST_F(JanelaPrincipal, TemaClassicoTrocaOBackstagePorMenu)
{
    ASSERT_NE(fita->backstage(), nullptr);
    frame->DialogoTema()->SetThemeSelection(3, 0, -1, -1, true);
    EXPECT_EQ(fita->backstage(), nullptr);
    ASSERT_NE(frame->MenuClassico(), nullptr);
    EXPECT_FALSE(frame->MenuClassico()->actions().isEmpty());
    frame->DialogoTema()->SetThemeSelection(6, 2, 4, 3, true);
    EXPECT_NE(fita->backstage(), nullptr);
    EXPECT_EQ(frame->MenuClassico(), nullptr);
}

// The model window opens maximised whatever the main window's state, with its two bars made and hidden.
TEST_F(JanelaPrincipal, JanelaDoModeloMaximizadaComBarrasOcultas)
{
    ASSERT_TRUE(AbrirExemplo());
    auto* filho = qobject_cast<CChildFrame*>(app->activeChildFrame());
    ASSERT_NE(filho, nullptr);
    EXPECT_TRUE(filho->isMaximized());
    ASSERT_NE(filho->BarraCampos(), nullptr);
    ASSERT_NE(filho->BarraFiltro(), nullptr);
    EXPECT_FALSE(filho->BarraCampos()->isVisible());
    EXPECT_FALSE(filho->BarraFiltro()->isVisible());
    EXPECT_EQ(filho->BarraCampos()->windowTitle().toStdString(), "Field Chooser");
    EXPECT_EQ(filho->BarraFiltro()->windowTitle().toStdString(), "Filter Text");
    EXPECT_NE(filho->ListaCampos(), nullptr);
    EXPECT_NE(filho->EditFiltro(), nullptr);
    filho->showNormal();
    filho->activateFrame();
    EXPECT_TRUE(filho->isMaximized());
}

// Luminance contrast (WCAG) between two colours: 1 for equal colours, 21 for black on white.
double Contraste(const QColor& a, const QColor& b)
{
    const auto luz = [](const QColor& c) {
        const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luz(a), lb = luz(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour farthest from the background in a picture of a text: the text's own colour.
QColor CorDoTexto(const QImage& imagem, const QColor& fundo)
{
    QColor melhor = fundo;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (const QColor c = imagem.pixelColor(x, y); Contraste(c, fundo) > Contraste(melhor, fundo)) melhor = c;
    return melhor;
}

// Under the dark themes the backstage's titles read as well as under the light ones, and the model's summary
// still prints dark on white paper.
TEST_F(JanelaPrincipal, TitulosDoBackstageLegiveisEImpressaoClaraNosTemasEscuros)
{
    ASSERT_TRUE(AbrirExemplo());
    const struct {
        const char* nome;
        int tema;
        int cor;
    } temas[] = {{"Black", 6, 0}, {"Visual Studio 2015 Dark", 12, 1}};
    const QPalette antes = QApplication::palette();
    for (const auto& t : temas) {
        SCOPED_TRACE(t.nome);
        frame->DialogoTema()->SetThemeSelection(t.tema, t.cor, -1, -1, true);
        app->updatePass().runNow();
        QTest::mouseClick(fita->applicationButton(), Qt::LeftButton);
        kit::BackstageView* vista = frame->Backstage()->Vista();
        for (int pagina : {ID_BACKSTAGE_SALVAR_ENVIAR, ID_BACKSTAGE_IMPRIMIR}) {
            vista->setCurrentTab(pagina);
            QApplication::processEvents();
            const QImage janela = frame->grab().toImage();
            janela.save(QStringLiteral(JANELA_SAIDA "/backstage_%1_%2.png").arg(t.tema).arg(pagina));
            int titulos = 0;
            for (QLabel* titulo : frame->findChildren<QLabel*>(QStringLiteral("tituloBackstage"))) {
                if (!titulo->isVisible()) continue;
                ++titulos;
                const QRect r(titulo->mapTo(frame, QPoint(0, 0)), titulo->size());
                const QImage imagem = janela.copy(r);
                const QColor fundo = imagem.pixelColor(imagem.width() - 1, imagem.height() - 1);
                EXPECT_GE(Contraste(CorDoTexto(imagem, fundo), fundo), 4.5) << titulo->text().toStdString();
            }
            EXPECT_GT(titulos, 0);
        }

        // The summary on paper: the page around the text stays white.
        QWidget* resumo = app->activeChildFrame() ? app->activeChildFrame()->findChild<CMontivelView*>() : nullptr;
        ASSERT_NE(resumo, nullptr);
        QTemporaryDir tmp;
        const QString pdf = tmp.filePath(QStringLiteral("resumo.pdf"));
        {
            QPrinter impressora(QPrinter::HighResolution);
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(pdf);
            CBackstagePagePrint::PintarVista(impressora, resumo);
        }
        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"),
                        QStringLiteral("-singlefile"), pdf, tmp.filePath(QStringLiteral("p"))});
        ASSERT_TRUE(pdftoppm.waitForFinished(kEsperaMaximaMs) && pdftoppm.exitCode() == 0)
            << "pdftoppm (poppler-utils)";
        const QImage papel(tmp.filePath(QStringLiteral("p.png")));
        ASSERT_FALSE(papel.isNull());
        papel.save(QStringLiteral(JANELA_SAIDA "/impressao_%1.png").arg(t.tema));
        // Where something is printed, mostly paper shows: text, not blocks of the screen's dark colours.
        QRect impresso;
        for (int y = 0; y < papel.height(); ++y)
            for (int x = 0; x < papel.width(); ++x)
                if (qGray(papel.pixel(x, y)) < 240) impresso |= QRect(x, y, 1, 1);
        ASSERT_FALSE(impresso.isEmpty());
        qint64 claros = 0;
        for (int y = impresso.top(); y <= impresso.bottom(); ++y)
            for (int x = impresso.left(); x <= impresso.right(); ++x) claros += qGray(papel.pixel(x, y)) > 200;
        EXPECT_GT(double(claros) / (qint64(impresso.width()) * impresso.height()), 0.6);
        EXPECT_FALSE(resumo->testAttribute(Qt::WA_SetPalette)); // it follows the theme again
        vista->closeBackstage();
    }
    QApplication::setPalette(antes);
}

// The summary printed from the backstage's "Imprimir" comes out as its own print command prints it: every column,
// the last one's present values included, even when the user has widened a caption past the window's edge.
TEST_F(JanelaPrincipal, ImprimirDoBackstageSaiComoAImpressaoDaVista)
{
    ASSERT_TRUE(AbrirExemplo());
    auto* vista = frame->findChild<CMontivelView*>();
    ASSERT_NE(vista, nullptr);
    auto* doc = static_cast<CMontivelDoc*>(app->documents().front());
    doc->Comandos().DefinirExecucaoDialogo([](QDialog& dialogo) {
        dialogo.show();
        if (auto* b = dialogo.findChild<QPushButton*>(QStringLiteral("botaoCalcular"))) b->click();
        const int r = dialogo.result();
        dialogo.hide();
        return r;
    });
    ASSERT_TRUE(doc->runCommand(ID_CALCULAR));
    app->updatePass().runNow();
    QApplication::processEvents();
    ASSERT_EQ(vista->Grade().model()->index(10, 2).data().toString(), QStringLiteral("100,00 %"));
    // The first caption widened by the user: the last columns go off the window's right edge.
    vista->Grade().horizontalHeader()->resizeSection(0, vista->width());
    QApplication::processEvents();

    QTest::mouseClick(fita->applicationButton(), Qt::LeftButton);
    frame->Backstage()->Vista()->setCurrentTab(ID_BACKSTAGE_IMPRIMIR);
    QApplication::processEvents();
    CBackstagePagePrint* pagina = frame->Backstage()->PaginaImprimir();
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("resumo.pdf"));
    s.impressao.setOutputFile(pdf);
    ASSERT_TRUE(pagina->Imprimir());
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(kEsperaMaximaMs) && pdftotext.exitCode() == 0) << "pdftotext (poppler-utils)";
    const QString texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QString vpl = vista->Grade().model()->index(10, 3).data().toString();
    for (const QString& esperado :
         {QStringLiteral("Kembar"), QStringLiteral("% do VPL"), QStringLiteral("100,00 %"), vpl})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.left(600).toStdString();
    frame->Backstage()->Vista()->closeBackstage();
}

// The window on the example model, each tab, the minimised ribbon and the backstage's pages, as PNGs for a look
// (scripts/capturas.sh).
TEST_F(JanelaPrincipal, CapturaImagens)
{
    ASSERT_TRUE(AbrirExemplo());
    app->recentFiles().add(pasta.filePath(QStringLiteral("Loteamento Vale Verde.mvlx")));
    app->recentFiles().add(pasta.filePath(QStringLiteral("Edifício Aurora - viabilidade.mvlx")));
    app->recentFiles().add(pasta.filePath(QStringLiteral("Residencial Exemplo.mvlx")));
    const QString saida = QStringLiteral(JANELA_SAIDA);
    frame->resize(1600, 900); // a common laptop screen, maximised
    QTest::mouseMove(frame, QPoint(frame->width() - 5, frame->height() - 5));
    app->updatePass().runNow();
    auto salvar = [&](const QString& nome) {
        QApplication::processEvents();
        EXPECT_TRUE(frame->grab().save(saida + QLatin1Char('/') + nome)) << nome.toStdString();
    };
    for (int i = 0; i < fita->tabCount(); ++i) {
        fita->setCurrentTab(i);
        app->updatePass().runNow();
        salvar(QStringLiteral("janela_aba_%1.png").arg(fita->tabId(i)));
    }
    fita->setCurrentTab(0);
    // The "Opções" pop-up's font list, with the radio mark on the system size.
    if (auto* opcoes = frame->findChild<QToolButton*>(QStringLiteral("ribbonTabRow_n2")); opcoes && opcoes->menu()) {
        QMenu* fonte = opcoes->menu()->actions().value(1) ? opcoes->menu()->actions()[1]->menu() : nullptr;
        if (fonte) {
            fonte->popup(QPoint(0, 0));
            QApplication::processEvents();
            EXPECT_TRUE(fonte->grab().save(saida + QStringLiteral("/janela_menu_fonte.png")));
            fonte->hide();
        }
    }
    QTest::mouseClick(fita->applicationButton(), Qt::LeftButton);
    kit::BackstageView* vista = frame->Backstage()->Vista();
    app->updatePass().runNow();
    salvar(QStringLiteral("janela_backstage_recente.png"));
    vista->setCurrentTab(ID_BACKSTAGE_IMPRIMIR);
    salvar(QStringLiteral("janela_backstage_imprimir.png"));
    vista->setCurrentTab(ID_BACKSTAGE_SALVAR_ENVIAR);
    salvar(QStringLiteral("janela_backstage_salvar_enviar.png"));
    vista->closeBackstage();
    // A dark look (Visual Studio 2015 "Dark") on the same window.
    frame->DialogoTema()->SetThemeSelection(12, 1, -1, -1, true);
    fita->setCurrentTab(5);
    app->updatePass().runNow();
    salvar(QStringLiteral("janela_tema_escuro.png"));
}

// The Home tab at 1366 x 768 and the drop-downs of its font group, its colours and the quick access bar's undo,
// opened by hand (their commands have no handler, so a click would not open them): every group of the tab shows in
// full within the window, and each drop-down shows its whole list, every item drawn inside it. The pictures are
// kept for a look (scripts/capturas.sh).
TEST_F(JanelaPrincipal, GaleriasDaFitaEm1366MostramTudoInteiro)
{
    const QString saida = QStringLiteral(JANELA_SAIDA);
    frame->resize(1366, 768);
    fita->setCurrentTab(0);
    app->updatePass().runNow();
    QApplication::processEvents();
    EXPECT_TRUE(frame->grab().save(saida + QStringLiteral("/janela_galerias_1366.png")));
    ASSERT_FALSE(fita->groups(0).empty());
    for (kit::RibbonGroup* grupo : fita->groups(0)) {
        SCOPED_TRACE(grupo->objectName().toStdString());
        EXPECT_TRUE(grupo->isVisible());
        EXPECT_FALSE(grupo->isCollapsed());
        const QRect naJanela(grupo->mapTo(frame, QPoint(0, 0)), grupo->size());
        EXPECT_TRUE(frame->rect().contains(naJanela));
    }

    // Drawn, not blank: the picture of a shown list holds more than its background and frame.
    auto cores = [](const QImage& imagem) {
        std::set<QRgb> vistas;
        for (int y = 0; y < imagem.height(); y += 2)
            for (int x = 0; x < imagem.width(); x += 2) vistas.insert(imagem.pixel(x, y));
        return vistas.size();
    };
    auto abrir = [&](QMenu* menu, QWidget* lista, const QString& nome) {
        SCOPED_TRACE(nome.toStdString());
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(lista, nullptr);
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        EXPECT_TRUE(menu->isVisible());
        EXPECT_TRUE(lista->isVisible());
        EXPECT_GE(lista->width(), lista->sizeHint().width());
        // A long list scrolls (there may be any number of fonts): then its scroll area is what must fit.
        QWidget* janelaLista = lista;
        for (QWidget* w = lista->parentWidget(); w && w != menu; w = w->parentWidget())
            if (qobject_cast<QScrollArea*>(w)) janelaLista = w;
        EXPECT_TRUE(menu->rect().contains(QRect(janelaLista->mapTo(menu, QPoint(0, 0)), janelaLista->size())));
        const QImage imagem = menu->grab().toImage();
        EXPECT_GT(cores(imagem), 3u);
        EXPECT_TRUE(imagem.save(saida + QLatin1Char('/') + nome)) << nome.toStdString();
        if (auto* painel = qobject_cast<kit::RibbonGaleriaPainel*>(lista)) {
            const int itens = painel->colecao().count();
            EXPECT_GT(itens, 0);
            for (int i = 0; i < itens; ++i) {
                const QRect r = painel->itemRect(i);
                EXPECT_FALSE(r.isEmpty()) << "item " << i;
                EXPECT_TRUE(painel->rect().contains(r)) << "item " << i;
            }
        }
        menu->hide();
    };
    for (CommandId id : {ID_FONTE_NOME, ID_FONTE_TAMANHO}) {
        auto* combo = qobject_cast<kit::RibbonComboBox*>(fita->comboBox(id));
        ASSERT_NE(combo, nullptr);
        // The font faces are read when their list first opens.
        if (id == ID_FONTE_NOME) {
            combo->showPopup();
            QApplication::processEvents();
            combo->hidePopup();
        }
        abrir(combo->galleryMenu(), combo->galleryPanel(), QStringLiteral("janela_galeria_%1.png").arg(id));
    }
    for (auto [popup, galeria] :
         {std::pair<CommandId, CommandId>{ID_COR_REALCE, 779}, {ID_COR_FONTE, ID_GALERIA_CORES}}) {
        auto* botao = qobject_cast<QToolButton*>(fita->control(popup));
        ASSERT_NE(botao, nullptr);
        abrir(botao->menu(), fita->control(galeria), QStringLiteral("janela_galeria_%1.png").arg(popup));
    }
    // The undo list is empty: its label shows alone.
    auto* desfazer = qobject_cast<QToolButton*>(fita->quickAccessBar()->button(ids::EditUndo));
    ASSERT_TRUE(desfazer && desfazer->menu());
    auto* rotulo = desfazer->menu()->findChild<QLabel*>();
    abrir(desfazer->menu(), rotulo, QStringLiteral("janela_galeria_%1.png").arg(ids::EditUndo));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->text(), QStringLiteral("Desfazer"));
}
