#include "resultados/grade/RenderizadorGrafico.h"

#include "plataforma/kit/ChartWidget.h"
#include "plataforma/kit/LocaleNumber.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QPainter>
#include <QPieSeries>
#include <algorithm>
#include <cmath>

namespace {

using Kind = kit::ChartWidget::Kind;
using Axis = kit::ChartWidget::Axis;

// Beyond this many positions columns are drawn as lines over a value axis: thousands of bar categories take seconds
// to lay out and could not be told apart anyway.
constexpr int kMaxCategorias = 400;

int Posicoes(const DescricaoGrafico& g)
{
    double maximo = -1;
    for (const SerieGrafico& s : g.series)
        for (const QPointF& p : s.pontos) maximo = std::max(maximo, p.x() - g.origemX);
    const int ate = maximo < 0 ? 0 : static_cast<int>(std::min(1e9, std::floor(maximo))) + 1;
    return std::max(ate, static_cast<int>(g.rotulosX.size()));
}

// Columns and lines share one category axis, one category per position from the chart's origin: a series plotted
// at month 7 is drawn over category "7" whatever points the other series have.
void Categorias(kit::ChartWidget& c, const DescricaoGrafico& g, int n)
{
    QStringList categorias;
    for (int i = 0; i < n; ++i) categorias << (i < g.rotulosX.size() ? g.rotulosX[i] : QString::number(i + g.origemX));
    c.setCategories(categorias);
}

} // namespace

void MontarGraficoKit(kit::ChartWidget& c, const DescricaoGrafico& grafico, QSize tamanho)
{
    tamanho = tamanho.expandedTo(QSize(1, 1));
    c.setAttribute(Qt::WA_DontShowOnScreen);
    c.setMinimumSize(1, 1);
    c.setTitle(grafico.titulo);
    c.setLegendVisible(grafico.legenda);
    c.setZeroIncluded(true);
    c.chart()->setBackgroundRoundness(0);
    const bool pizza = !grafico.series.empty() && grafico.series.front().tipo == SerieGrafico::Tipo::Pizza;
    if (pizza) {
        c.setCategories(grafico.categorias);
        const SerieGrafico& s = grafico.series.front();
        const int indice = c.addSeries(Kind::Pie, s.nome);
        QList<double> valores;
        for (const QPointF& p : s.pontos) valores << p.y();
        c.setValues(indice, valores);
        // Sixteen slices with their names would cover the pie: the names go to the legend, the values stay.
        for (auto* serie : c.chart()->series())
            if (auto* torta = qobject_cast<QPieSeries*>(serie))
                for (QPieSlice* fatia : torta->slices()) {
                    // Sixteen slices in one hue cannot be told apart.
                    const int i = int(torta->slices().indexOf(fatia));
                    fatia->setBrush(
                        QColor::fromHsv((i * 360 / std::max<qsizetype>(1, torta->count()) + 200) % 360, 150, 215));
                    fatia->setLabelVisible(grafico.rotulosDados && fatia->percentage() >= 0.03);
                    fatia->setLabel(kit::LocaleNumber().format(fatia->percentage() * 100.0, 1) + QLatin1Char('%'));
                }
        c.chart()->legend()->setAlignment(Qt::AlignRight);
        int i = 0;
        for (auto* marcador : c.chart()->legend()->markers())
            marcador->setLabel(i < grafico.categorias.size() ? grafico.categorias[i++] : QString());
    } else {
        const int posicoes = Posicoes(grafico);
        const bool colunas = posicoes <= kMaxCategorias;
        if (colunas) Categorias(c, grafico, posicoes);
        for (const SerieGrafico& s : grafico.series) {
            const Axis eixo = s.eixoSecundario ? Axis::Secondary : Axis::Primary;
            if (s.tipo == SerieGrafico::Tipo::Coluna && colunas) {
                // A column per category: positions without a point stand at zero.
                const int indice = c.addSeries(Kind::Bar, s.nome, eixo);
                QList<double> valores;
                for (const QPointF& p : s.pontos) {
                    const int x = static_cast<int>(std::lround(p.x())) - grafico.origemX;
                    if (x < 0 || x >= posicoes) continue;
                    while (valores.size() <= x) valores << 0.0;
                    valores[x] = p.y();
                }
                c.setValues(indice, valores);
            } else {
                const int indice = c.addSeries(Kind::Line, s.nome, eixo);
                QList<QPointF> pontos = s.pontos;
                for (QPointF& p : pontos) p.rx() -= grafico.origemX;
                c.setPoints(indice, pontos);
            }
        }
    }
    // A chart of a sheet's cell is small: thin margins leave the room to the plot and its labels.
    c.chart()->setMargins(QMargins(2, 2, 2, 2));
    // The widget is never shown: the chart is laid out at the picture's size and its scene drawn directly.
    const QRectF area(QPointF(0, 0), QSizeF(tamanho));
    c.chart()->setGeometry(area);
    c.fitAxisLabels();
    c.scene()->setSceneRect(area);
}

QImage RenderizarGrafico(const DescricaoGrafico& grafico, QSize tamanho, double escala)
{
    tamanho = tamanho.expandedTo(QSize(1, 1));
    escala = std::clamp(escala, 0.1, 16.0);
    kit::ChartWidget c;
    MontarGraficoKit(c, grafico, tamanho);
    const QRectF area(QPointF(0, 0), QSizeF(tamanho));
    QImage imagem(tamanho * escala, QImage::Format_ARGB32_Premultiplied);
    imagem.setDevicePixelRatio(escala);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    c.scene()->render(&pintor, area, area);
    return imagem;
}
