// Themes: the message packing, the dispatch table, the looks, the stored settings, the theme dialog's state
// machine and what applying a theme asks of the main window (through a recording window).

#include "JanelaTemaFalsa.h"

#include "aplicacao/fita/CThemeDlg.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/fita/ImagemFundoFita.h"
#include "aplicacao/fita/Temas.h"
#include "plataforma/quadro/QtSettings.h"
#include "testes/comum/MemorySettings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

TEST(Temas, PadroesEmpacotamEmValoresConhecidos)
{
    // 6 | 2 << 16 = 131078 and 4 | 3 << 16 = 196612.
    const MensagemTema m = EmpacotarTema({kTemaPadrao, kCorPadrao, kDestaquePadrao, kFundoPadrao});
    EXPECT_EQ(m.wParam, 131078u);
    EXPECT_EQ(m.lParam, 196612u);
    // Unpacking the default message gives back exactly the configuration that went in.
    EXPECT_EQ(DesempacotarTema(m.wParam, m.lParam), (ConfiguracaoTema{6, 2, 4, 3}));

    // Nothing chosen travels as the low 16 bits of -1 and arrives as 65535.
    const MensagemTema v = EmpacotarTema({5, 0, 0, -1});
    EXPECT_EQ(v.lParam >> 16, 0xFFFFu);
    // Because -1 arrives as 65535, a round trip is the identity only for values from 0 to 65535.
    EXPECT_EQ(DesempacotarTema(v.wParam, v.lParam), (ConfiguracaoTema{5, 0, 0, 65535}));
}

TEST(Temas, NomesEVisibilidade)
{
    QStringList visiveis;
    // Only visible themes are named here, so the list shows the six the theme dialog offers, in
    // index order.
    for (int n = 0; n < kQuantidadeTemas; ++n)
        if (TemaVisivel(n)) visiveis << NomeTema(n);
    EXPECT_EQ(visiveis, (QStringList{"Office 2007", "Office 2010", "Office 2013", "Office 2016", "Visual Studio 2015",
                                     "Native Windows"}));
    EXPECT_FALSE(TemaVisivel(-1));
    // Index 15 lies past the visible range, and a name asked for past the end comes back empty.
    EXPECT_FALSE(TemaVisivel(15));
    EXPECT_TRUE(NomeTema(99).isEmpty());
    EXPECT_EQ(ListaCoresTema(3).size(), 5);
    EXPECT_EQ(ListaCoresTema(11), (QStringList{"Light", "Dark"}));
    EXPECT_EQ(ListaDestaquesTema(6).at(4), QStringLiteral("PowerPoint"));
    // Each theme has its own lists: Office 2013 has fifteen backgrounds, and Visual Studio 2015
    // has none.
    EXPECT_EQ(ListaFundosTema(5).size(), 15);
    EXPECT_EQ(ListaFundosTema(5).at(3), QStringLiteral("Circuit"));
    EXPECT_TRUE(ListaFundosTema(12).isEmpty());
}

TEST(Temas, TabelaDeDespacho)
{
    struct Caso {
        int tema, cor, destaque;
        int codigo; // 0: nothing applied
        const char* nome;
    };
    const Caso casos[] = {
        {3, 0, -1, 6, "OFFICE2007BLUE_INI"},
        {3, 1, 9, 6, "OFFICE2007SILVER_INI"},
        {3, 2, -1, 6, "OFFICE2007BLACK_INI"},
        {3, 3, -1, 6, "OFFICE2007AQUA_INI"},
        {3, 4, -1, 11, ""},
        {3, 5, -1, 0, nullptr},
        {4, 0, -1, 6, "OFFICE2010BLUE_INI"},
        {4, 1, -1, 6, "OFFICE2010SILVER_INI"},
        {4, 2, -1, 6, "OFFICE2010BLACK_INI"},
        {4, 3, -1, 0, nullptr},
        {5, 0, 0, 12, "OFFICE2013ACCESS_INI"},
        {5, 1, 1, 12, "OFFICE2013EXCELGRAYLIGHT_INI"},
        {5, 2, 6, 12, "OFFICE2013WORDGRAYDARK_INI"},
        {5, 3, 0, 0, nullptr},
        {5, 0, 7, 0, nullptr},
        {5, 0, 65535, 0, nullptr},
        {6, 0, 2, 12, "OFFICE2016ONENOTEBLACK_INI"},
        {6, 1, 3, 12, "OFFICE2016OUTLOOKWHITE_INI"},
        {6, 2, 4, 12, "OFFICE2016POWERPOINTCOLORFUL_INI"},
        {6, 3, 5, 12, "OFFICE2016PUBLISHERDARKGRAY_INI"},
        {6, 4, 4, 0, nullptr},
        {12, 0, -1, 16, "VISUALSTUDIO2015BLUE_INI"},
        {12, 1, -1, 16, "VISUALSTUDIO2015DARK_INI"},
        {12, 2, -1, 16, "VISUALSTUDIO2015LIGHT_INI"},
        {12, 3, -1, 0, nullptr},
        {13, 0, -1, 6, "WINDOWS7BLUE_INI"},
        {13, 65535, 65535, 6, "WINDOWS7BLUE_INI"},
        {0, 0, 0, 0, nullptr},
        {11, 1, -1, 0, nullptr},
        {14, 0, 0, 0, nullptr},
        {65535, 0, 0, 0, nullptr},
    };
    // A row with code 0 must find nothing in the table. Any other row must find the stated kit
    // code and resource name.
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "tema " << c.tema << " cor " << c.cor << " destaque " << c.destaque);
        const std::optional<LinhaDespacho> l = DespacharTema(c.tema, c.cor, c.destaque);
        if (c.codigo == 0) {
            EXPECT_FALSE(l.has_value());
            continue;
        }
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->codigoKit, c.codigo);
        EXPECT_EQ(l->nomeRecurso, QString::fromLatin1(c.nome));
    }
    // 5 + 3 + 21 + 28 + 3 + 1 rows in all.
    EXPECT_EQ(TodasLinhasDespacho().size(), 61u);
}

TEST(Temas, CadaLinhaTemAparenciaPropriaGeradaUmaVez)
{
    QSet<QString> folhas;
    QSet<QString> paletas;
    const auto linhas = TodasLinhasDespacho();
    for (const LinhaDespacho& l : linhas) {
        const AparenciaTema& a = AparenciaPara(l);
        folhas.insert(a.folhaEstilo);
        const kit::RibbonPalette& f = a.fita;
        // The six ribbon colours, joined with commas, serve as one key per palette, so two rows
        // clash only if all six match.
        paletas.insert(QStringList{f.accent.name(), f.panel.name(), f.tabRow.name(), f.text.name(), f.hover.name(),
                                   f.tabChosen.name()}
                           .join(QLatin1Char(',')));
    }
    // Each set must have as many entries as the table has rows, so no two rows share a palette or
    // a sheet.
    EXPECT_EQ(paletas.size(), static_cast<int>(linhas.size())) << "two rows share a ribbon palette";
    EXPECT_EQ(folhas.size(), static_cast<int>(linhas.size())) << "two rows share a style sheet";

    // Asked again, every look comes from the cache: same object, nothing generated.
    const int geradas = AparenciasGeradas();
    for (const LinhaDespacho& l : linhas) EXPECT_EQ(&AparenciaPara(l), &AparenciaPara(l));
    EXPECT_EQ(AparenciasGeradas(), geradas);

    // Dark surfaces take the light-drawn icons; light ones the ordinary set.
    EXPECT_TRUE(AparenciaPara(*DespacharTema(12, 1, -1)).escura);
    EXPECT_TRUE(AparenciaPara(*DespacharTema(6, 0, 4)).escura);
    EXPECT_FALSE(AparenciaPara(*DespacharTema(12, 2, -1)).escura);
    EXPECT_FALSE(AparenciaPara(*DespacharTema(6, 2, 4)).escura);
    EXPECT_EQ(AparenciaPara(*DespacharTema(12, 1, -1)).temaIcones, QStringLiteral("breeze-dark"));
}

TEST(Temas, ConfiguracaoIdaEVoltaEmArquivo)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("montivel.ini"));
    {
        // The settings object is scoped, so the file is written before the second block opens it.
        quadro::QtSettings s(arquivo);
        // A file with nothing in it reads as the default configuration.
        EXPECT_EQ(LerConfiguracaoTema(s), (ConfiguracaoTema{6, 2, 4, 3})) << "empty store: the defaults";
        GravarConfiguracaoTema(s, {12, 1, 65535, 65535});
    }
    {
        quadro::QtSettings s(arquivo);
        EXPECT_EQ(LerConfiguracaoTema(s), (ConfiguracaoTema{12, 1, 65535, 65535}));
        // The theme is stored under the "Theme" section with key "ThemeDlg", and the background
        // under key "Back", here kept as 65535.
        EXPECT_EQ(s.value(QStringLiteral("Theme"), QStringLiteral("ThemeDlg")).toInt(), 12);
        EXPECT_EQ(s.value(QStringLiteral("Theme"), QStringLiteral("Back")).toInt(), 65535);
    }
}

TEST(Temas, TemaGuardadoInvalidoVoltaAoPadrao)
{
    // Each of these stored theme numbers is refused as a whole: colour, accent and background are
    // dropped along with it, and the default comes back.
    for (int tema : {0, 1, 2, 7, 11, 14, 15, 99, -3}) {
        SCOPED_TRACE(tema);
        quadro::MemorySettings s;
        GravarConfiguracaoTema(s, {tema, 1, 2, 5});
        EXPECT_EQ(LerConfiguracaoTema(s), (ConfiguracaoTema{6, 2, 4, 3}));
    }
    quadro::MemorySettings texto;
    texto.setValue(QStringLiteral("Theme"), QStringLiteral("ThemeDlg"), QStringLiteral("abc"));
    // A stored value that is not a number also falls back to the default theme.
    EXPECT_EQ(LerConfiguracaoTema(texto).tema, 6);
}

TEST(Temas, ValoresForaDasListasCorrigidos)
{
    struct Caso {
        ConfiguracaoTema entrada, saida;
    };
    const Caso casos[] = {
        {{6, 9, 4, 3}, {6, 0, 4, 3}},     // colour outside the four
        {{6, 2, 20, 3}, {6, 2, 0, 3}},    // accent outside the seven
        {{6, 2, 4, 65535}, {6, 2, 4, 0}}, // background after a theme change: "None"
        {{5, -7, -2, 15}, {5, 0, 0, 0}},
        {{6, 2, 4, -1}, {6, 2, 4, -1}},               // nothing chosen stays so
        {{4, 1, 65535, 65535}, {4, 1, 65535, 65535}}, // no accent or background list under Office 2010
        {{13, 7, 3, 2}, {13, 7, 3, 2}},               // no lists at all
        {{12, 3, -1, 3}, {12, 0, -1, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.entrada.tema << "," << c.entrada.cor << "," << c.entrada.destaque << ","
                                        << c.entrada.fundo);
        // Only values outside a list the theme has are corrected. A theme with no such list keeps
        // whatever was given.
        EXPECT_EQ(CorrigirForaDasListas(c.entrada), c.saida);
    }
}

// The frame and the dialog as the main window sets them up: mask, starting background, creation, the stored
// selection applied through the message, preview on.
class DialogoTema : public ::testing::Test {
protected:
    // Sets up the dialog in the main window's order: hidden mask, current background, creation
    // with a callback that records each unpacked message and forwards it to `OnSetTheme`, then the
    // stored selection applied, then preview on. `criada` is set last, so the first apply happens
    // before the window counts as created.
    void criar(ConfiguracaoTema c)
    {
        configuracao = c;
        dlg.SetHiddenThemes(kMascaraTemasOcultos);
        dlg.definirFundoAtual(c.fundo);
        ASSERT_EQ(dlg.Create(CThemeDlg::IDD, &dono,
                             [this](quint32 w, quint32 l) {
                                 mensagens.push_back(DesempacotarTema(w, l));
                                 // The callback's return value is whatever `OnSetTheme` returns.
                                 return OnSetTheme(janela, configuracao, w, l);
                             }),
                  1);
        dlg.SetThemeSelection(c.tema, c.cor, c.destaque, c.fundo, true);
        dlg.SetPreview(true);
        janela.criada = true;
    }
    template <typename T = QWidget>
    T* achar(const char* nome)
    {
        return dlg.findChild<T*>(QString::fromLatin1(nome));
    }
    // Fails the test unless exactly one list entry has the name, then makes it current, which is
    // what triggers a preview.
    void escolherTema(const QString& nome)
    {
        auto* l = achar<QListWidget>("listaTema");
        const auto itens = l->findItems(nome, Qt::MatchExactly);
        ASSERT_EQ(itens.size(), 1);
        l->setCurrentItem(itens[0]);
    }

    // `dono` is the dialog's owner and the recording window takes each theme applied.
    // `configuracao` is what `OnSetTheme` writes back, as the main window would store it.
    QWidget dono;
    CThemeDlg dlg;
    JanelaTemaFalsa janela;
    ConfiguracaoTema configuracao;
    std::vector<ConfiguracaoTema> mensagens;
};

TEST_F(DialogoTema, CriacaoAplicaOTemaGuardado)
{
    criar({6, 2, 4, 3});
    // Only the stored selection has been applied, so exactly one message was sent.
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0], (ConfiguracaoTema{6, 2, 4, 3}));
    ASSERT_EQ(janela.recursos.size(), 1u);
    EXPECT_EQ(janela.recursos[0], QStringLiteral("OFFICE2016POWERPOINTCOLORFUL_INI"));
    EXPECT_EQ(janela.fundo, 3);
    EXPECT_FALSE(janela.menuClassico);
    // The default look asks for tip style 8.
    EXPECT_EQ(janela.estiloDicas, 8);
    EXPECT_EQ(janela.retematizacoes, 0) << "children are re-themed only after creation";
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.IsModified());
    EXPECT_FALSE(achar<QPushButton>("botaoOK")->isEnabled());
    EXPECT_FALSE(achar<QPushButton>("botaoAplicar")->isEnabled());
    EXPECT_TRUE(achar<QCheckBox>("checkVisualizar")->isChecked());
    // With preview on, the Apply button is hidden because each choice is applied at once.
    EXPECT_TRUE(achar<QPushButton>("botaoAplicar")->isHidden());
    EXPECT_EQ(achar<QListWidget>("listaTema")->count(), 6);
    EXPECT_EQ(achar<QListWidget>("listaCor")->currentRow(), 2);
    EXPECT_EQ(achar<QListWidget>("listaDestaque")->currentRow(), 4);
    EXPECT_EQ(achar<QComboBox>("comboFundo")->currentIndex(), 3);
}

TEST_F(DialogoTema, SemVisualizarNadaEEnviadoAteAplicar)
{
    criar({6, 2, 4, 3});
    mensagens.clear();
    // Clicking the box turns preview off and shows Apply.
    QTest::mouseClick(achar<QCheckBox>("checkVisualizar"), Qt::LeftButton);
    EXPECT_FALSE(dlg.preview());
    EXPECT_FALSE(achar<QPushButton>("botaoAplicar")->isHidden());

    escolherTema(QStringLiteral("Office 2013"));
    achar<QListWidget>("listaDestaque")->setCurrentRow(1);
    EXPECT_TRUE(mensagens.empty());
    EXPECT_TRUE(dlg.IsModified());
    EXPECT_TRUE(achar<QPushButton>("botaoOK")->isEnabled());
    EXPECT_TRUE(achar<QPushButton>("botaoAplicar")->isEnabled());
    EXPECT_EQ(configuracao, (ConfiguracaoTema{6, 2, 4, 3})) << "the window still has the old theme";

    QTest::mouseClick(achar<QPushButton>("botaoAplicar"), Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 1u);
    // Office 2013 keeps colour 0, takes the chosen accent 1 and has no background chosen, sent as
    // 65535.
    EXPECT_EQ(mensagens[0], (ConfiguracaoTema{5, 0, 1, 65535}));
    EXPECT_EQ(configuracao, (ConfiguracaoTema{5, 0, 1, 65535})) << "what the window writes at close";
    EXPECT_EQ(janela.recursos.back(), QStringLiteral("OFFICE2013EXCEL_INI"));
    EXPECT_EQ(janela.fundo, 0) << "no background chosen: none";
    // After Apply, OK and Apply are disabled again until something changes.
    EXPECT_FALSE(achar<QPushButton>("botaoAplicar")->isEnabled());
    EXPECT_FALSE(achar<QPushButton>("botaoOK")->isEnabled());

    // Cancel with nothing changed since "Aplicar" sends nothing.
    dlg.show();
    QTest::mouseClick(achar<QPushButton>("botaoCancelar"), Qt::LeftButton);
    EXPECT_EQ(mensagens.size(), 1u);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(DialogoTema, CancelarDepoisDeVisualizarReenviaOAplicado)
{
    criar({6, 2, 4, 3});
    mensagens.clear();
    dlg.show();
    escolherTema(QStringLiteral("Visual Studio 2015"));
    // With preview on, picking the theme sends it at once: colour 0, with accent and background
    // 65535.
    ASSERT_EQ(mensagens.size(), 1u) << "preview on: sent at once";
    EXPECT_EQ(mensagens[0], (ConfiguracaoTema{12, 0, 65535, 65535}));
    EXPECT_EQ(janela.recursos.back(), QStringLiteral("VISUALSTUDIO2015BLUE_INI"));
    EXPECT_EQ(janela.coresEstado, 1);
    EXPECT_EQ(janela.retematizacoes, 1);

    achar<QListWidget>("listaCor")->setCurrentRow(1);
    ASSERT_EQ(mensagens.size(), 2u);
    EXPECT_EQ(janela.recursos.back(), QStringLiteral("VISUALSTUDIO2015DARK_INI"));
    EXPECT_TRUE(janela.iconesEscuros);

    // Escape cancels. Because previews reached the window, cancel sends the last applied
    // configuration again and resets the lists to it.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    ASSERT_EQ(mensagens.size(), 3u);
    EXPECT_EQ(mensagens[2], (ConfiguracaoTema{6, 2, 4, 3}));
    EXPECT_EQ(janela.recursos.back(), QStringLiteral("OFFICE2016POWERPOINTCOLORFUL_INI"));
    EXPECT_FALSE(janela.iconesEscuros);
    EXPECT_EQ(configuracao, (ConfiguracaoTema{6, 2, 4, 3}));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(dlg.IsModified());
    EXPECT_EQ(achar<QListWidget>("listaTema")->currentItem()->text(), QStringLiteral("Office 2016"));
}

TEST_F(DialogoTema, OkEnviaEFecha)
{
    criar({6, 2, 4, 3});
    dlg.SetPreview(false);
    mensagens.clear();
    dlg.show();
    // Changing the current index only moves over entries. Only `activated` counts as the user's
    // choice.
    achar<QComboBox>("comboFundo")->setCurrentIndex(7); // moving over entries sends nothing
    EXPECT_TRUE(mensagens.empty());
    achar<QComboBox>("comboFundo")->activated(7); // the final choice
    EXPECT_TRUE(mensagens.empty()) << "preview off";
    // OK sends the pending choice once and closes the dialog.
    QTest::mouseClick(achar<QPushButton>("botaoOK"), Qt::LeftButton);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0], (ConfiguracaoTema{6, 2, 4, 7}));
    EXPECT_EQ(janela.fundo, 7);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(DialogoTema, Office2007TrocaOBackstagePorMenuClassicoEVolta)
{
    criar({6, 2, 4, 3});
    EXPECT_FALSE(janela.menuClassico);
    escolherTema(QStringLiteral("Office 2007"));
    // Office 2007 swaps the backstage for the classic menu, asks for tip style 5 and resets the
    // background to none.
    EXPECT_TRUE(janela.menuClassico);
    EXPECT_EQ(janela.recursos.back(), QStringLiteral("OFFICE2007BLUE_INI"));
    EXPECT_EQ(janela.estiloDicas, 5);
    EXPECT_FALSE(janela.visiveis.at(ID_EFEITOS)) << "\"Efeitos\" only under the flat looks";
    EXPECT_TRUE(janela.visiveis.at(ID_MUDAR_ESTILOS));
    EXPECT_EQ(janela.fundo, 0);

    escolherTema(QStringLiteral("Native Windows"));
    // Native Windows keeps the classic menu, while Office 2010 and 2016 bring the backstage back.
    EXPECT_TRUE(janela.menuClassico);
    EXPECT_EQ(janela.recursos.back(), QStringLiteral("WINDOWS7BLUE_INI"));

    escolherTema(QStringLiteral("Office 2010"));
    EXPECT_FALSE(janela.menuClassico) << "back to the backstage";
    escolherTema(QStringLiteral("Office 2007"));
    EXPECT_TRUE(janela.menuClassico);
    escolherTema(QStringLiteral("Office 2016"));
    EXPECT_FALSE(janela.menuClassico);
    EXPECT_TRUE(janela.visiveis.at(ID_EFEITOS));
    EXPECT_FALSE(janela.visiveis.at(ID_MUDAR_ESTILOS));
    EXPECT_EQ(janela.recursos.back(), QStringLiteral("OFFICE2016ACCESSBLACK_INI"));
}

TEST_F(DialogoTema, TemaGuardadoOcultoAplicaOPadrao)
{
    // Written by hand into the store: a theme the list does not show.
    quadro::MemorySettings s;
    // The stored theme 14 is refused on reading, so `lida` is already the default before the
    // dialog sees it.
    GravarConfiguracaoTema(s, {14, 0, 0, 0});
    const ConfiguracaoTema lida = LerConfiguracaoTema(s);
    criar(lida);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0], (ConfiguracaoTema{6, 2, 4, 3}));
    // The backstage is set up once, as the default look needs it.
    EXPECT_EQ(janela.menusMontados, 1) << "the application button gets its backstage";
    EXPECT_FALSE(janela.menuClassico);

    // The dialog itself refuses a hidden theme handed to it by code.
    mensagens.clear();
    // Even handed directly to the dialog, hidden theme 0 is replaced by the default before
    // anything is sent.
    dlg.SetThemeSelection(0, 0, 0, 0, true);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0], (ConfiguracaoTema{6, 2, 4, 3}));
}

TEST_F(DialogoTema, ValoresGuardadosForaDasListasCorrigidosAntesDaPrimeiraMensagem)
{
    // Colour 11 and accent 30 are outside Office 2016's lists, and a 65535 background becomes 0,
    // so the first message already carries {6, 0, 0, 0}.
    criar({6, 11, 30, 65535});
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_EQ(mensagens[0], (ConfiguracaoTema{6, 0, 0, 0}));
    EXPECT_EQ(configuracao, (ConfiguracaoTema{6, 0, 0, 0}));
    EXPECT_FALSE(dlg.IsModified()) << "the correction is what was applied";
    EXPECT_EQ(janela.recursos.back(), QStringLiteral("OFFICE2016ACCESSBLACK_INI"));
}

TEST(DialogoTemaSemJanela, OperacoesAntesDaCriacaoNaoFazemNada)
{
    CThemeDlg dlg;
    int enviadas = 0;
    // Before creation, selecting returns -1, and the other calls return without effect.
    EXPECT_EQ(dlg.SelectTheme({6, 2, 4, 3}, true), -1);
    dlg.SetThemeSelection(6, 2, 4, 3, true);
    dlg.FillThemeList();
    dlg.UpdateButtons();
    EXPECT_EQ(enviadas, 0);
    // Only the dialog's own id creates it; any other id returns 0.
    EXPECT_EQ(dlg.Create(999, nullptr, {}), 0) << "unknown dialog id";
}

TEST(AplicarAparencia, PaletaDaFitaIconesEJanela)
{
    QWidget janela;
    auto* mdi = new QMdiArea(&janela);
    const AparenciaTema& escura = AparenciaPara(*DespacharTema(12, 1, -1));
    // Applying a look sets global state: the ribbon's static palette, the icon theme and the
    // application palette. The MDI area under the window gets the look's background.
    AplicarAparenciaEm(&janela, escura);
    EXPECT_EQ(kit::RibbonStyle::palette(), escura.fita);
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("breeze-dark"));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), escura.paleta.color(QPalette::Window));
    EXPECT_EQ(mdi->background().color(), escura.fundoJanela);

    const AparenciaTema& clara = AparenciaPara(*DespacharTema(6, 2, 4));
    // Switching to a light look replaces all of these, so no colour from the dark look remains.
    AplicarAparenciaEm(&janela, clara);
    EXPECT_EQ(kit::RibbonStyle::palette(), clara.fita);
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("breeze"));
    EXPECT_TRUE(kit::RibbonStyle::palette().tabText != escura.fita.tabText);
}

TEST(ImagemFundo, QuatorzeMotivosDistintosENenhumForaDaFaixa)
{
    QSet<QByteArray> vistos;
    for (int fundo = 1; fundo <= 14; ++fundo) {
        SCOPED_TRACE(fundo);
        const QImage img = ImagemFundoFita(fundo, QColor(20, 20, 20)).toImage();
        ASSERT_FALSE(img.isNull());
        // The pixmap is drawn at the device pixel ratio, so its pixel width is the logical width
        // times that ratio, rounded.
        EXPECT_EQ(img.width(), qRound(kLarguraImagemFundo * img.devicePixelRatio()));
        int tracos = 0;
        for (int y = 0; y < img.height(); ++y) {
            // The first column must be fully transparent on every row, and more than 50 pixels
            // overall must be drawn.
            EXPECT_EQ(qAlpha(img.pixel(0, y)), 0) << "faded out at the left end";
            for (int x = 0; x < img.width(); ++x) tracos += qAlpha(img.pixel(x, y)) > 0;
        }
        EXPECT_GT(tracos, 50) << "something is drawn";
        // The raw pixel bytes are the set key, so the fourteen motifs must all differ in at least
        // one pixel.
        vistos.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        // Drawn once per motif and colour.
        EXPECT_EQ(ImagemFundoFita(fundo, QColor(20, 20, 20)).cacheKey(),
                  ImagemFundoFita(fundo, QColor(20, 20, 20)).cacheKey());
    }
    EXPECT_EQ(vistos.size(), 14);
    // Motif numbers outside 1 to 14 give a null pixmap.
    for (int fora : {0, -1, 15, 65535}) EXPECT_TRUE(ImagemFundoFita(fora, Qt::black).isNull()) << fora;
}

TEST(AplicarTema, VisualStudioEscuroUsaIconesClarosECorDeEstado)
{
    JanelaTemaFalsa janela;
    janela.criada = true;
    ConfiguracaoTema c;
    const MensagemTema m = EmpacotarTema({12, 1, -1, -1});
    // The dark Visual Studio look gives light-drawn icons, sets the state colour once, asks for
    // tip style 8, shows "Efeitos" and re-themes the children once, since the window is created.
    EXPECT_EQ(OnSetTheme(janela, c, m.wParam, m.lParam), 0);
    // Unchosen values are stored as 65535, the way they arrive after packing.
    EXPECT_EQ(c, (ConfiguracaoTema{12, 1, 65535, 65535}));
    EXPECT_TRUE(janela.iconesEscuros);
    EXPECT_EQ(janela.coresEstado, 1);
    EXPECT_EQ(janela.estiloDicas, 8);
    EXPECT_TRUE(janela.visiveis.at(ID_EFEITOS));
    EXPECT_EQ(janela.retematizacoes, 1);

    // A combination the table does not list: stored, nothing applied, the state colour still re-applied.
    const MensagemTema x = EmpacotarTema({12, 7, 0, 0});
    OnSetTheme(janela, c, x.wParam, x.lParam);
    EXPECT_EQ(c, (ConfiguracaoTema{12, 7, 0, 0}));
    // The combination is stored as given, but no new look is applied. Only the state colour
    // counter moves on, from 1 to 2.
    EXPECT_EQ(janela.aparencias.size(), 1u);
    EXPECT_EQ(janela.coresEstado, 2);

    // Office 2007 "System": kit code 11, no resource name.
    const MensagemTema s = EmpacotarTema({3, 4, -1, -1});
    OnSetTheme(janela, c, s.wParam, s.lParam);
    ASSERT_EQ(janela.aparencias.size(), 2u);
    // The Office 2007 colour 4 row has kit code 11 and no resource name, yet its look is still
    // applied and the classic menu comes on.
    EXPECT_EQ(janela.aparencias.back()->codigoKit, 11);
    EXPECT_TRUE(janela.menuClassico);
}

} // namespace
