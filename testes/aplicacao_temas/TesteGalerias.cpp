// The ribbon galleries: item counts and sizes, the theme swatches against an independent HSL conversion, their
// captions, the font faces filled on first drop-down, the swatch drawing and the undo label.

#include "plataforma/kit/fita/RibbonGaleriaDesfazer.h"
#include "plataforma/kit/fita/RibbonGaleriaItens.h"
#include "plataforma/kit/fita/RibbonGaleriaPainel.h"
#include "plataforma/kit/fita/RibbonStyle.h"
#include "testes/comum/JanelasAbertas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QWidgetAction>

#include <algorithm>
#include <cmath>

namespace {

using kit::RibbonGaleriaItem;
using kit::RibbonGaleriaItens;
using Tipo = kit::RibbonGaleriaItem::Tipo;

// The textbook RGB -> HSL -> RGB conversion (lightness in 0..1), written apart from the code under test.
struct Hsl {
    // All three lie in 0..1; hue is the sixth of the wheel divided by 6.
    double h, s, l;
};

// Lightness is the mean of the largest and smallest channel; for (255,0,0): mx 1, mn 0, l 0.5, d
// 1, s = 1/(1+0) = 1, h = 0, giving {0, 1, 0.5}. A grey (mx == mn) has hue and saturation zero.
Hsl ParaHsl(int r8, int g8, int b8)
{
    const double r = r8 / 255.0, g = g8 / 255.0, b = b8 / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const double l = (mx + mn) / 2;
    if (mx == mn) return {0, 0, l};
    const double d = mx - mn;
    const double s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    double h;
    // Adding 6 when green is below blue keeps the hue non-negative for reds that lean to magenta.
    if (mx == r)
        h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    return {h / 6, s, l};
}

// One output channel from the two bounds p and q at hue offset t; t is wrapped into 0..1 first
// because DeHsl passes h + 1/3 and h - 1/3.
double Canal(double p, double q, double t)
{
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

QColor DeHsl(const Hsl& c)
{
    if (c.s == 0) return QColor::fromRgbF(c.l, c.l, c.l);
    // Upper bound q; for l 0.5 and s 1 it is 1, so p = 2*0.5 - 1 = 0 and pure red comes back as
    // (1,0,0).
    const double q = c.l < 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
    const double p = 2 * c.l - q;
    return QColor::fromRgbF(Canal(p, q, c.h + 1.0 / 3), Canal(p, q, c.h), Canal(p, q, c.h - 1.0 / 3));
}

// Positive p moves lightness toward 1 by p percent of what is left, negative p scales it toward 0:
// black (l 0) at +50 gives l 0.5, and a colour at l 0.9 with -90 gives l 0.09.
QColor Esperada(QRgb base, int p)
{
    Hsl c = ParaHsl(qRed(base), qGreen(base), qBlue(base));
    if (p > 0) c.l = c.l + (1 - c.l) * p / 100.0;
    if (p < 0) c.l = c.l * (1 + p / 100.0);
    return DeHsl(c);
}

TEST(Galerias, ContagensETamanhos)
{
    kit::RibbonGalerias g;
    g.criar();
    EXPECT_FALSE(g.fontes.isFilled()) << "font faces wait for their first drop-down";
    // Sixteen font sizes, captions running from "8" to "72".
    EXPECT_EQ(g.tamanhos.count(), 16);
    EXPECT_EQ(g.tamanhos.itens().front().legenda, QStringLiteral("8"));
    EXPECT_EQ(g.tamanhos.itens().back().legenda, QStringLiteral("72"));
    EXPECT_EQ(g.tamanhos.itemSize(), QSize(0, 17));
    ASSERT_EQ(g.cores.count(), 72); // label, 60 theme swatches, label, 10 standard swatches
    EXPECT_EQ(g.cores.itens()[0].tipo, Tipo::Rotulo);
    EXPECT_EQ(g.cores.itens()[0].legenda, QStringLiteral("Theme Colors"));
    EXPECT_EQ(g.cores.itens()[61].legenda, QStringLiteral("Standard Colors"));
    EXPECT_EQ(g.cores.itens()[62].legenda, QStringLiteral("Dark Red"));
    EXPECT_EQ(g.cores.itens()[62].cor, QColor(192, 0, 0));
    EXPECT_EQ(g.cores.itens()[71].legenda, QStringLiteral("Purple"));
    EXPECT_EQ(g.cores.itens()[71].tamanho, QSize(17, 17));
    ASSERT_EQ(g.realce.count(), 15);
    EXPECT_EQ(g.realce.itemSize(), QSize(30, 30));
    const RibbonGaleriaItem& amarelo = g.realce.itens()[0];
    EXPECT_EQ(amarelo.idTexto, 9926);
    EXPECT_EQ(amarelo.dica, QStringLiteral("Amarelo"));
    EXPECT_TRUE(amarelo.legenda.isEmpty()) << "tip only";
    EXPECT_EQ(amarelo.tamanho, QSize(30, 30));
    EXPECT_EQ(amarelo.id, 0x00FFFF) << "colour reference: red in the low byte";
    EXPECT_EQ(g.realce.itens()[12].dica, QStringLiteral("Cinza-50%"));
    EXPECT_EQ(g.realce.itens()[14].cor, QColor(0, 0, 0));
    EXPECT_EQ(g.desfazer.count(), 0);
}

TEST(Galerias, AmostrasDeTemaContraHslPadrao)
{
    // Only the 60 theme swatches, without the labels that RibbonGalerias adds around them.
    RibbonGaleriaItens c(kit::kGaleriaCores, {17, 17});
    kit::AddThemeColorItems(c);
    ASSERT_EQ(c.count(), 60);
    // One base colour per column; row 0 must equal these exactly.
    const QRgb bases[10] = {qRgb(255, 255, 255), qRgb(0, 0, 0),     qRgb(238, 236, 225), qRgb(31, 73, 125),
                            qRgb(79, 129, 189),  qRgb(192, 80, 77), qRgb(155, 187, 89),  qRgb(128, 100, 162),
                            qRgb(75, 172, 198),  qRgb(247, 150, 70)};
    // Six rows of four entries; columns 3 to 9 all read entry 3 through std::min, so only the
    // first three columns have their own lists. Item 44 is row 4, column 4: pct[4][3] = -25, hence
    // "Blue, Accent 1, Darker 25%".
    const int pct[6][4] = {{0, 0, 0, 0},       {-5, 50, -10, 80},   {-15, 35, -25, 60},
                           {-25, 25, -50, 40}, {-35, 15, -75, -25}, {-50, 5, -90, -50}};
    for (int linha = 0; linha < 6; ++linha) {
        for (int coluna = 0; coluna < 10; ++coluna) {
            SCOPED_TRACE(testing::Message() << "linha " << linha << " coluna " << coluna);
            const RibbonGaleriaItem& i = c.itens()[linha * 10 + coluna];
            // The tolerance below absorbs rounding differences between the two conversions.
            const QColor e = Esperada(bases[coluna], pct[linha][std::min(coluna, 3)]);
            // Within one unit per channel of the textbook conversion.
            EXPECT_LE(std::abs(i.cor.red() - e.red()), 1)
                << i.cor.name().toStdString() << " " << e.name().toStdString();
            EXPECT_LE(std::abs(i.cor.green() - e.green()), 1);
            EXPECT_LE(std::abs(i.cor.blue() - e.blue()), 1);
            // Rows 0 and 1 get the top gap, rows 0 and 5 the bottom gap, so the heights are 17,
            // then 15 for rows 1 and 5, and 13 between.
            EXPECT_EQ(i.folgaTopo, linha < 2);
            EXPECT_EQ(i.folgaBase, linha == 0 || linha == 5);
            const int altura = linha == 0 ? 17 : (linha == 1 || linha == 5) ? 15 : 13;
            EXPECT_EQ(i.tamanho, QSize(17, altura));
            EXPECT_EQ(i.legenda, i.dica);
        }
    }
    // Row 1, column 1: black lightened by half is mid grey; row 5, column 2: tan darkened by 90%.
    EXPECT_EQ(c.itens()[11].legenda, QStringLiteral("Black, Text 1, Lighter 50%"));
    // Lightness 0.5 is 127.5 of 255, so within one of 128; equal red and blue confirm it stayed
    // grey.
    EXPECT_NEAR(c.itens()[11].cor.red(), 128, 1);
    EXPECT_EQ(c.itens()[11].cor.red(), c.itens()[11].cor.blue());
    EXPECT_EQ(c.itens()[52].legenda, QStringLiteral("Tan, Background 2, Darker 90%"));
    EXPECT_EQ(c.itens()[0].legenda, QStringLiteral("White, Background 1"));
    EXPECT_EQ(c.itens()[9].cor, QColor(247, 150, 70)) << "row 0 keeps the base colour exactly";
    EXPECT_EQ(c.itens()[44].legenda, QStringLiteral("Blue, Accent 1, Darker 25%"));
    EXPECT_EQ(kit::FormatThemeColorTip(QString(), QStringLiteral("Accent 3"), 40),
              QStringLiteral("Accent 3, Lighter 40%"));
}

TEST(Galerias, FontesArialETahomaNoTopo)
{
    struct Caso {
        QStringList familias;
        QStringList esperado; // captions in order
    };
    // With neither face present the recent section is only its label; with both, Tahoma then Arial
    // head the list and appear again in the full list. The third case shows a match must be the
    // whole name with its case.
    const Caso casos[] = {
        {{"DejaVu Sans", "Liberation Serif"}, {"Recently Used Fonts", "All Fonts", "DejaVu Sans", "Liberation Serif"}},
        {{"Arial", "Courier", "Tahoma"},
         {"Recently Used Fonts", "Tahoma", "Arial", "All Fonts", "Arial", "Courier", "Tahoma"}},
        {{"arial", "Tahoma Bold"}, {"Recently Used Fonts", "All Fonts", "arial", "Tahoma Bold"}}, // exact names only
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.familias.join(QLatin1Char(',')).toStdString());
        // Width 0 lets each row take the panel's width, checked as 220 below.
        RibbonGaleriaItens col(kit::kGaleriaFontes, {0, 26});
        kit::AddFontFaceItems(col, c.familias);
        QStringList obtido;
        for (const RibbonGaleriaItem& i : col.itens()) obtido << i.legenda;
        EXPECT_EQ(obtido, c.esperado);
        EXPECT_EQ(col.itens()[0].tipo, Tipo::Rotulo);
    }
}

TEST(Galerias, FontesPreenchidasNaPrimeiraAbertura)
{
    RibbonGaleriaItens col(kit::kGaleriaFontes, {0, 26});
    int preenchimentos = 0;
    // The counter shows whether and how often the list is filled.
    col.setDeferredFill([&preenchimentos](RibbonGaleriaItens& c) {
        ++preenchimentos;
        kit::AddFontFaceItems(c, {QStringLiteral("Arial"), QStringLiteral("Serif")});
    });
    QMenu menu;
    kit::RibbonGaleriaPainel* painel = kit::RibbonGaleriaPainel::addToMenu(&menu, col, nullptr, 220, 300);
    EXPECT_EQ(preenchimentos, 0) << "building the drop-down reads no font";
    menu.popup(QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_EQ(preenchimentos, 1);
    // Recent label, Arial, "All Fonts" label, Arial, Serif.
    EXPECT_EQ(col.count(), 5);
    menu.hide();
    // Reopening after hide must not fill the list again.
    menu.popup(QPoint(10, 10));
    QApplication::processEvents();
    EXPECT_EQ(preenchimentos, 1) << "read once";
    // Whole rows, 26 high, the labels taking no click.
    EXPECT_EQ(painel->itemRect(1).width(), 220);
    EXPECT_EQ(painel->itemRect(1).height(), 26);
    // -1 means the label row takes no click.
    EXPECT_EQ(painel->itemAt(painel->itemRect(0).center()), -1);
    // Choosing a face closes the list.
    QTest::mouseClick(painel, Qt::LeftButton, {}, painel->itemRect(3).center());
    EXPECT_EQ(painel->chosenItem(), 3);
    EXPECT_FALSE(menu.isVisible());
}

// A panel put into a list with its command shows only inside that list: the command's state never opens it as a
// window of its own, and the font faces are still not read when the list is built.
TEST(Galerias, PainelComComandoSoApareceDentroDaLista)
{
    RibbonGaleriaItens fontes(kit::kGaleriaFontes, {0, 26});
    int preenchimentos = 0;
    fontes.setDeferredFill([&preenchimentos](RibbonGaleriaItens& c) {
        ++preenchimentos;
        kit::AddFontFaceItems(c, {QStringLiteral("Arial")});
    });
    RibbonGaleriaItens desfazer(kit::kGaleriaDesfazer, {0, 21});
    QAction comando;
    QMenu lista;
    QMenu listaDesfazer;
    // Collects the windows that appear, so the check below sees any panel shown on its own.
    JanelasAbertas janelas;
    kit::RibbonGaleriaPainel::addToMenu(&lista, fontes, &comando, 220, 300);
    kit::RibbonGaleriaDesfazer::addToMenu(&listaDesfazer, desfazer, &comando, QStringLiteral("Desfazer"));
    // Switching the command off and on is the state change that must not pop the panels up outside
    // their lists.
    comando.setEnabled(false);
    comando.setEnabled(true);
    QApplication::processEvents();
    EXPECT_TRUE(janelas.classes.isEmpty()) << janelas.classes.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(preenchimentos, 0);
}

TEST(Galerias, DesenhoDasAmostras)
{
    kit::RibbonGalerias g;
    g.criar();
    kit::RibbonGaleriaPainel painel(g.cores);
    painel.setLargura(170);
    painel.show();
    QApplication::processEvents();
    // Ten swatches per row; the first theme swatch row under the label.
    const QRect r = painel.itemRect(5); // row 0, column 4: "Blue, Accent 1"
    EXPECT_EQ(r.size(), QSize(17, 17));
    EXPECT_EQ(painel.itemRect(11).top(), r.bottom() + 1) << "row 1 starts under row 0";
    QImage img = painel.grab().toImage();
    // Item rectangles are in logical pixels; scaling by the device pixel ratio reads the matching
    // image pixel.
    const qreal dpr = img.devicePixelRatio();
    auto px = [&](int x, int y) { return QColor(img.pixel(qRound(x * dpr), qRound(y * dpr))); };
    EXPECT_EQ(px(r.center().x(), r.center().y()), QColor(79, 129, 189));
    EXPECT_EQ(px(r.left() + 2, r.center().y()), QColor(197, 197, 197)) << "grey outline, 2 in from the edge";
    EXPECT_EQ(px(r.left() + 2, r.top() + 2), QColor(197, 197, 197)) << "top line with the top gap";

    // A selected (hot) swatch and a checked one draw different frame colours at the same spot.
    painel.setSelectedItem(5);
    img = painel.grab().toImage();
    EXPECT_EQ(px(r.left() + 2, r.center().y()), QColor(242, 148, 54)) << "hot frame";
    EXPECT_EQ(px(r.left() + 3, r.center().y()), QColor(255, 226, 148)) << "inner frame";
    painel.setSelectedItem(-1);
    painel.setCheckedItem(5);
    img = painel.grab().toImage();
    EXPECT_EQ(px(r.left() + 2, r.center().y()), QColor(239, 72, 16)) << "checked frame";

    int escolhido = -1;
    QObject::connect(&painel, &kit::RibbonGaleriaPainel::itemChosen, [&escolhido](int i) { escolhido = i; });
    // Item 62 is the first standard swatch, after 1 label, 60 theme swatches and the second label.
    QTest::mouseClick(&painel, Qt::LeftButton, {}, painel.itemRect(62).center());
    EXPECT_EQ(escolhido, 62);
    EXPECT_EQ(g.cores.itens()[escolhido].legenda, QStringLiteral("Dark Red"));
}

// A header row lies on the tab row's band and takes the tab row's text colour, so it reads on a coloured band.
TEST(Galerias, CabecalhoNaCorDoTextoDasAbas)
{
    // The palette is put back right after the grab, before any check, so the orange one does not
    // reach later tests.
    const kit::RibbonPalette antes = kit::RibbonStyle::palette();
    kit::RibbonPalette laranja = antes;
    laranja.tabRow = QColor(183, 71, 42);
    laranja.tabText = QColor(255, 255, 255);
    laranja.text = QColor(38, 43, 51);
    kit::RibbonStyle::setPalette(laranja);
    RibbonGaleriaItens c(kit::kGaleriaCores, {17, 17});
    c.add(RibbonGaleriaItem::rotulo(QStringLiteral("Theme Colors")));
    kit::RibbonGaleriaPainel painel(c);
    painel.setLargura(170);
    painel.show();
    QApplication::processEvents();
    const QImage img = painel.grab().toImage();
    kit::RibbonStyle::setPalette(antes);
    const qreal dpr = img.devicePixelRatio();
    const QRect r = painel.itemRect(0);
    int claros = 0, escuros = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor px(img.pixel(qRound(x * dpr), qRound(y * dpr)));
            // White pixels come from the tab text colour; any pixel darker than 80 would mean the
            // ordinary dark text colour was used.
            claros += px == QColor(255, 255, 255);
            escuros += px.lightness() < 80;
        }
    EXPECT_GT(claros, 20) << "the caption in the tabs' text colour";
    EXPECT_EQ(escuros, 0) << "no dark text on the band";
}

TEST(Galerias, RotuloDoDesfazer)
{
    // The argument is an item index: -1 (nothing hot) reads "Cancel", index 2 undoes three
    // actions.
    EXPECT_EQ(kit::RibbonGaleriaDesfazer::textoRotulo(-1), QStringLiteral("Cancel"));
    EXPECT_EQ(kit::RibbonGaleriaDesfazer::textoRotulo(2), QStringLiteral("Undo 3 Actions"));

    // The program's undo list is empty, so the label keeps its caption.
    kit::RibbonGalerias g;
    g.criar();
    QMenu menu;
    QLabel* inicial = nullptr;
    kit::RibbonGaleriaDesfazer* vazio =
        kit::RibbonGaleriaDesfazer::addToMenu(&menu, g.desfazer, nullptr, QStringLiteral("Desfazer"), &inicial);
    ASSERT_TRUE(inicial);
    menu.popup(QPoint(10, 10));
    QApplication::processEvents();
    // Hovering an empty list selects nothing, so the label set up through the last argument keeps
    // its caption.
    QTest::mouseMove(vazio, QPoint(10, 5));
    EXPECT_EQ(vazio->selectedItem(), -1);
    EXPECT_EQ(inicial->text(), QStringLiteral("Desfazer"));
    menu.hide();
    QLabel rotulo;

    // With entries, the hot one names how many would be undone.
    RibbonGaleriaItens lista(kit::kGaleriaDesfazer, {0, 21});
    for (const char* t : {"Digitar", "Colar", "Excluir"}) lista.add(RibbonGaleriaItem::texto(QString::fromLatin1(t)));
    kit::RibbonGaleriaDesfazer undo(lista);
    undo.setRotulo(&rotulo);
    // Index 1 makes entries 0 and 1 hot, so two actions.
    undo.setSelectedItem(1);
    EXPECT_EQ(rotulo.text(), QStringLiteral("Undo 2 Actions"));
    undo.setSelectedItem(-1);
    EXPECT_EQ(rotulo.text(), QStringLiteral("Cancel"));
}

} // namespace
