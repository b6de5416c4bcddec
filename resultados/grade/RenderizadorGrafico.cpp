#include "resultados/grade/RenderizadorGrafico.h"

#include "plataforma/kit/ChartWidget.h"
#include "plataforma/kit/LocaleNumber.h"

#include <QBarCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QPainter>
#include <QPieSeries>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <new>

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

// Qt Charts and the Qt code under it are not written to survive an exception: one that passes through them leaves
// their state half changed, and not only the chart's own (every chart measures its texts with one text item Qt Charts
// keeps for the whole program, and Qt's queue of posted events is shared too). So memory that runs out while a chart
// is built or drawn must never become an exception there. A reserve is taken before the chart is begun and, while the
// chart is made, the allocator's new-handler gives it back the first time memory runs out, so that the allocation is
// tried again and the chart is finished; the next chart takes a new reserve or, when it cannot, says so before any
// of Qt Charts runs.
class ReservaGrafico {
public:
    // Far more than a chart of a sheet's cell asks for while it is built and drawn (its picture is taken before).
    static constexpr std::size_t kTamanho = 8u << 20;

    ReservaGrafico() : m_anterior(nullptr)
    {
        s_reserva.store(::operator new(kTamanho)); // out of memory here: nothing of the chart exists yet
        m_anterior = std::set_new_handler(&Devolver);
    }
    ~ReservaGrafico()
    {
        std::set_new_handler(m_anterior);
        ::operator delete(s_reserva.exchange(nullptr));
    }
    ReservaGrafico(const ReservaGrafico&) = delete;
    ReservaGrafico& operator=(const ReservaGrafico&) = delete;

private:
    // Called by operator new when memory ran out, on whatever thread: the reserve goes back, and the allocation is
    // tried again. A second time there is nothing left to give.
    static void Devolver()
    {
        void* reserva = s_reserva.exchange(nullptr);
        if (!reserva) throw std::bad_alloc();
        ::operator delete(reserva);
    }

    static inline std::atomic<void*> s_reserva{nullptr};
    std::new_handler m_anterior;
};

// What is left when memory ran out a second time while Qt Charts built or drew `c`: destroying a chart that Qt Charts
// left half made ends the program, so it is kept, and never destroyed.
void Abandonar(kit::ChartWidget* c) noexcept
{
    static kit::ChartWidget* abandonados[64] = {}; // reachable; any beyond these are simply never freed
    static std::size_t quantos = 0;
    if (quantos < std::size(abandonados)) abandonados[quantos++] = c;
    c->blockSignals(true);
    QCoreApplication::removePostedEvents(c);
    if (QGraphicsScene* cena = c->scene()) {
        cena->blockSignals(true);
        QCoreApplication::removePostedEvents(cena);
    }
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
    QImage imagem(tamanho * escala, QImage::Format_ARGB32_Premultiplied);
    if (imagem.isNull()) throw std::bad_alloc();
    imagem.setDevicePixelRatio(escala);
    imagem.fill(Qt::white);
    const ReservaGrafico reserva;
    kit::ChartWidget* c = nullptr;
    try {
        c = new kit::ChartWidget;
        MontarGraficoKit(*c, grafico, tamanho);
        const QRectF area(QPointF(0, 0), QSizeF(tamanho));
        QPainter pintor(&imagem);
        pintor.setRenderHint(QPainter::Antialiasing);
        c->scene()->render(&pintor, area, area);
    } catch (...) {
        if (c) Abandonar(c);
        throw;
    }
    delete c;
    return imagem;
}
