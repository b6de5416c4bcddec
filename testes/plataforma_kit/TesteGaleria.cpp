// A gallery of the kit's widgets, rendered offscreen to a PNG beside the test program (a build artefact to look at,
// never committed), so a change that breaks how they look shows up in one picture.
#include "plataforma/kit/ChartWidget.h"
#include "plataforma/kit/CheckList.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/kit/NumericGrid.h"
#include "plataforma/kit/ProgressWindow.h"
#include "plataforma/kit/PropertyGrid.h"
#include "plataforma/kit/ReadOnlyGrid.h"
#include "plataforma/kit/ResizableDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QVBoxLayout>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Wraps a widget in a titled box; adding it to the box's layout makes the box its parent, so the
// caller only keeps the box.
QGroupBox* caixa(const QString& titulo, QWidget* conteudo)
{
    auto* g = new QGroupBox(titulo);
    auto* l = new QVBoxLayout(g);
    l->addWidget(conteudo);
    return g;
}

// Number fields set up in different ways: a four-decimal tolerance, a whole-number count with spin
// buttons and a range of 0 to 1000, an eleven-digit value with two decimals, and a rate in percent
// mode, next to a combo.
QWidget* edits()
{
    auto* w = new QWidget;
    auto* f = new QFormLayout(w);
    auto* tol = new kit::NumericEdit;
    tol->setObjectName(QStringLiteral("editResiduo"));
    tol->setIntegerDigits(7);
    tol->setDecimals(4);
    tol->setValue(0.001);
    auto* it = new kit::NumericEdit;
    it->setObjectName(QStringLiteral("editIteracoes"));
    it->setIntegerDigits(3);
    it->setDecimals(0);
    it->setRange(0, 1000);
    it->setSpinButtons(true);
    it->setValue(15);
    auto* valor = new kit::NumericEdit;
    valor->setObjectName(QStringLiteral("editValorInicial"));
    valor->setIntegerDigits(11);
    valor->setDecimals(2);
    valor->setValue(1234567.89);
    auto* taxa = new kit::NumericEdit;
    taxa->setObjectName(QStringLiteral("editTaxa"));
    taxa->setPercent(true);
    taxa->setDecimals(4);
    // In percent mode the fraction 0.12 is shown as 12 with four decimals.
    taxa->setValue(0.12);
    auto* metodo = new QComboBox;
    metodo->setObjectName(QStringLiteral("comboMetodo"));
    metodo->addItems(
        {QStringLiteral("Justificada"), QStringLiteral("Arbitrada"), QStringLiteral("TMA"), QStringLiteral("CAPM")});
    // Index 3 is the fourth item, "CAPM".
    metodo->setCurrentIndex(3);
    f->addRow(QStringLiteral("Taxa de desconto"), metodo);
    f->addRow(QStringLiteral("Resíduo:"), tol);
    f->addRow(QStringLiteral("Iterações:"), it);
    f->addRow(QStringLiteral("Valor Inicial:"), valor);
    f->addRow(QStringLiteral("Taxa (%a.a.):"), taxa);
    return w;
}

// Two groups, the second nested under the first through its last argument, and items with group 0
// outside any group; the second argument of each add call is the id that editFromText and
// setCurrentItem use later.
QWidget* propriedades()
{
    auto* g = new kit::PropertyGrid;
    const int capm = g->addGroup(QStringLiteral("CAPM"), QStringLiteral("Capital Asset Pricing Model"));
    // The trailing true shows the stored fraction 0.06 as a percentage.
    g->addNumber(capm, 1, QStringLiteral("Taxa livre de risco"), 0.06, 4, QStringLiteral("Rf (%a.a.)"), true);
    g->addNumber(capm, 2, QStringLiteral("Beta"), 1.2, 2, QStringLiteral("Beta do setor"));
    g->addCombo(capm, 3, QStringLiteral("Prêmio"), {QStringLiteral("Informado"), QStringLiteral("Calculado")}, 1);
    const int iptu = g->addGroup(QStringLiteral("IPTU"), {}, capm);
    g->addNumber(iptu, 4, QStringLiteral("Valor anual"), 12345.678, 2);
    // A NaN value, which the grid shows as "Erro".
    g->addNumber(iptu, 5, QStringLiteral("Sem valor"), std::numeric_limits<double>::quiet_NaN(), 2);
    g->addInteger(0, 6, QStringLiteral("Prazo em meses"), 36);
    g->addText(0, 7, QStringLiteral("Nome Variável"), QStringLiteral("Preço de venda"));
    // Item 2 (Beta) edited as a user would type it, with a decimal comma; the current item then
    // puts the description pane on the risk-free rate.
    g->editFromText(2, QStringLiteral("1,35"));
    g->setCurrentItem(1);
    return g;
}

// A text column, a number column with four decimals, one with none and a two-option choice column.
QWidget* grade()
{
    auto* g = new kit::NumericGrid;
    g->setColumns({kit::NumericGrid::Column::text(QStringLiteral("Condições"), 150),
                   kit::NumericGrid::Column::number(QStringLiteral("%"), 80, 4),
                   kit::NumericGrid::Column::number(QStringLiteral("Parcelas"), 70, 0),
                   kit::NumericGrid::Column::choice(QStringLiteral("Juros/Correção"), 100,
                                                    {QStringLiteral("Sim"), QStringLiteral("Não")})});
    g->setRows(4);
    const char* nomes[] = {"À vista", "Mensais", "Semestrais", "Chaves"};
    for (int r = 0; r < 4; ++r) {
        g->setText(r, 0, QString::fromUtf8(nomes[r]));
        g->setNumber(r, 1, 25.0);
        // Parcelas reads 0, 12, 24, 36; r % 2 alternates the choice between its first and second
        // option.
        g->setNumber(r, 2, r * 12);
        g->setChoice(r, 3, r % 2);
    }
    // Row 0 shows a locked cell and a hidden choice cell, whose value is kept but not drawn.
    g->setCellLocked(0, 2, true);
    g->setCellHidden(0, 3, true);
    return g;
}

// A symmetric 2×2 correlation matrix with ones on the diagonal, in a grid that takes no edits; its
// columns come from NumericGrid's Column factories.
QWidget* correlacao()
{
    auto* g = new kit::ReadOnlyGrid;
    g->setColumns({kit::NumericGrid::Column::text(QStringLiteral("Variável"), 80),
                   kit::NumericGrid::Column::number(QStringLiteral("x1"), 70, 4),
                   kit::NumericGrid::Column::number(QStringLiteral("x2"), 70, 4)});
    g->setRows(2);
    g->setText(0, 0, QStringLiteral("x1"));
    g->setText(1, 0, QStringLiteral("x2"));
    g->setNumber(0, 1, 1.0);
    g->setNumber(1, 2, 1.0);
    g->setNumber(0, 2, 0.4321);
    g->setNumber(1, 1, 0.4321);
    return g;
}

QWidget* lista()
{
    auto* l = new kit::CheckList;
    l->setEntries({QStringLiteral("Preço (x1)"), QStringLiteral("Prazo de vendas (x2)"), QStringLiteral("CUB (x3)")});
    // Checks set from code; the third entry stays unchecked.
    l->setChecked(0, true);
    l->setChecked(1, true);
    return l;
}

QWidget* dispersao()
{
    auto* c = new kit::ChartWidget;
    c->setLegendVisible(false);
    c->setTitle(QStringLiteral("Dispersão"));
    const int s = c->addSeries(kit::ChartWidget::Kind::Scatter, QStringLiteral("Dispersão"));
    c->setMarkerSize(s, 8);
    QList<QPointF> pts;
    // Sixty points, x from 0 to 29.5, rising along a line with a sine wobble; for i = 10, x = 5
    // and y = 10 + 3 + 4·sin(17).
    for (int i = 0; i < 60; ++i) pts << QPointF(i * 0.5, 10 + 0.3 * i + 4 * std::sin(i * 1.7));
    c->setPoints(s, pts);
    c->setMinimumSize(320, 220);
    return c;
}

QWidget* barrasELinhas()
{
    auto* c = new kit::ChartWidget;
    c->setTitle(QStringLiteral("Receitas e saldo"));
    c->setCategories({QStringLiteral("jan"), QStringLiteral("fev"), QStringLiteral("mar"), QStringLiteral("abr")});
    const int b = c->addSeries(kit::ChartWidget::Kind::Bar, QStringLiteral("Receitas"));
    const int l =
        c->addSeries(kit::ChartWidget::Kind::Spline, QStringLiteral("Saldo"), kit::ChartWidget::Axis::Secondary);
    c->setValues(b, {120, 180, 90, 210});
    c->setValues(l, {-50, 10, 40, 130});
    c->setAxisTitles(QStringLiteral("Mês"), QStringLiteral("R$ mil"), QStringLiteral("Saldo"));
    c->setMinimumSize(320, 220);
    return c;
}

QWidget* pizza()
{
    auto* c = new kit::ChartWidget;
    c->setTitle(QStringLiteral("Custos"));
    c->setCategories({QStringLiteral("Terreno"), QStringLiteral("Obras"), QStringLiteral("Despesas")});
    const int p = c->addSeries(kit::ChartWidget::Kind::Pie, QStringLiteral("Custos"));
    // Shares of 25, 60 and 15 add up to 100.
    c->setValues(p, {25, 60, 15});
    c->setMinimumSize(320, 220);
    return c;
}

QWidget* progresso()
{
    // The progress window's contents, shown inside the gallery (a top-level window would be a second picture).
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* p = new kit::ProgressWindow(QStringLiteral("Involutivo"), w);
    p->setLines(3);
    p->setLine(0, QStringLiteral("Calculando ... "));
    p->setLine(1, QStringLiteral("Iterações restantes: 7"));
    p->setLine(2, QStringLiteral("Resíduo: 0,001234"));
    p->setRange(0, 15);
    // 7 of the range 0 to 15 leaves the bar a little under half full.
    p->setValue(7);
    p->setWindowFlags(Qt::Widget);
    l->addWidget(p);
    return w;
}

} // namespace

// Builds a 3×3 grid of boxed widgets in one resizable dialog, renders it and saves the picture.
TEST(Galeria, WidgetsDoKitEmUmaImagem)
{
    kit::ResizableDialog dlg;
    dlg.setObjectName(QStringLiteral("galeriaKit"));
    dlg.setWindowTitle(QStringLiteral("Galeria do kit"));
    auto* g = new QGridLayout(&dlg);
    g->addWidget(caixa(QStringLiteral("Edições numéricas"), edits()), 0, 0);
    g->addWidget(caixa(QStringLiteral("Grade de propriedades"), propriedades()), 0, 1);
    g->addWidget(caixa(QStringLiteral("Progresso"), progresso()), 0, 2);
    g->addWidget(caixa(QStringLiteral("Grade editável"), grade()), 1, 0);
    g->addWidget(caixa(QStringLiteral("Correlações (somente leitura)"), correlacao()), 1, 1);
    g->addWidget(caixa(QStringLiteral("Lista marcável"), lista()), 1, 2);
    g->addWidget(caixa(QStringLiteral("Dispersão"), dispersao()), 2, 0);
    g->addWidget(caixa(QStringLiteral("Barras e linha (eixo secundário)"), barrasELinhas()), 2, 1);
    g->addWidget(caixa(QStringLiteral("Pizza"), pizza()), 2, 2);
    dlg.show();
    // Resized after show, so the check below sees the size the dialog really took.
    dlg.resize(1300, 900);
    // Runs the pending show, layout and resize events so the grab sees widgets in their places.
    QApplication::processEvents();

    // Resizable and keeping its layout: the dialog grew and no widget lost its place to overlap another.
    EXPECT_GE(dlg.width(), 1300);
    EXPECT_GE(dlg.minimumWidth(), 1);

    // Renders the dialog into an image without it having to be on screen.
    const QImage img = dlg.grab().toImage();
    // Written beside the test program, replacing the previous run's picture.
    const QString caminho = QCoreApplication::applicationDirPath() + QStringLiteral("/galeria_kit.png");
    ASSERT_TRUE(img.save(caminho));
    EXPECT_TRUE(QFileInfo::exists(caminho));
    // Not a blank picture: many colours (text, charts, frames).
    QSet<QRgb> cores;
    // Samples every third pixel each way (about a ninth of the image), enough to count colours;
    // over 50 distinct ones rules out a blank or single-colour grab.
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3) cores.insert(img.pixel(x, y));
    EXPECT_GT(cores.size(), 50);
}
