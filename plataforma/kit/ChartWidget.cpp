/*
 * Draws line, spline, scatter, bar and pie series in one QChartView, keeping one Entry per series
 * with its kind, its value axis and the Qt objects that hold its data. Bar entries on the same
 * axis share one QBarSeries, each with its own QBarSet, so two entries can point to the same
 * series. Every call that changes data, categories, titles or the zero option ends in rebuildAxes,
 * which deletes all axes and makes new ones sized to the data. fitAxisLabels runs on each resize.
 * It picks the tick count, category label step, margins and label font size from the laid-out
 * scene, and rebuilds the axes when these change.
 */
#include "plataforma/kit/ChartWidget.h"

#include "plataforma/kit/LocaleNumber.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QSplineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kit {

namespace {

// Starts empty, with min above max, and ignores NaN and infinities, so a series of only such
// values leaves it empty.
struct Range {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    void add(double v)
    {
        if (std::isfinite(v)) {
            min = std::min(min, v);
            max = std::max(max, v);
        }
    }
    bool empty() const { return min > max; }
};

void applyRange(QValueAxis* axis, Range r, bool zero)
{
    // With no data the axis still shows 0 to 1.
    if (r.empty()) r = {0.0, 1.0};
    if (zero) {
        r.min = std::min(r.min, 0.0);
        r.max = std::max(r.max, 0.0);
    }
    // A single value gets room on both sides: points all at 5 give 4.5 to 5.5, and points all at 0
    // give -1 to 1.
    if (r.min == r.max) {
        const double pad = r.min == 0 ? 1.0 : std::fabs(r.min) * 0.1;
        r.min -= pad;
        r.max += pad;
    }
    axis->setRange(r.min, r.max);
    // Qt then widens the range to round ends and may change the tick count, which limitTicks reads
    // next.
    axis->applyNiceNumbers();
}

// At most `ticks` ticks over the axis's range, on round steps (1, 2, 2.5 or 5 times a power of ten), with as many
// decimals in the labels as the step needs.
void limitTicks(QValueAxis* axis, int ticks)
{
    const double span = axis->max() - axis->min();
    // Nothing changes when the nice numbers already gave few enough ticks, or when ticks is below
    // 2. m_valueTicks is 0 before the first fit.
    if (ticks < 2 || !(span > 0) || axis->tickCount() <= ticks) return;
    // For a span of 0 to 100 with at most 5 ticks, bruto is 25 and ordem is 10. The loop tries 1,
    // 2 and 2.5 times 10 until one covers 25, so the step is 25.
    const double bruto = span / (ticks - 1);
    const double ordem = std::pow(10.0, std::floor(std::log10(bruto)));
    // This step is kept when bruto lies above 5 times ordem: 70 with ordem 10 gives a step of 100.
    double passo = 10 * ordem;
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * ordem >= bruto * (1 - 1e-9)) {
            passo = m * ordem;
            break;
        }
    // The range is widened outward to whole steps. The tolerances keep an end that is already on a
    // step from moving one step out.
    const double min = std::floor(axis->min() / passo + 1e-9) * passo;
    const double max = std::ceil(axis->max() / passo - 1e-9) * passo;
    axis->setRange(min, max);
    axis->setTickCount(int(std::lround((max - min) / passo)) + 1);
    // As many decimals as the step has: a step of 2.5 labels 2,5, not 3.
    int decimais = 0;
    while (decimais < 6) {
        const double escalado = passo * std::pow(10.0, decimais);
        // The first power of ten that makes the step whole sets the decimals: 25 needs none, 2.5
        // needs one and 0.25 needs two, up to six.
        if (std::fabs(escalado - std::round(escalado)) < 1e-6 * std::max(1.0, escalado)) break;
        ++decimais;
    }
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimais));
}

} // namespace

ChartWidget::ChartWidget(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("grafico"));
    setRenderHint(QPainter::Antialiasing);
    chart()->setAnimationOptions(QChart::NoAnimation);
    // Axis labels in Brazilian form ("1.234,5"), like every other number of the program.
    chart()->setLocale(LocaleNumber::brazil());
    chart()->setLocalizeNumbers(true);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    setMinimumSize(200, 150);
}

ChartWidget::~ChartWidget() = default;

void ChartWidget::setTitle(const QString& title) { chart()->setTitle(title); }

void ChartWidget::setLegendVisible(bool visible) { chart()->legend()->setVisible(visible); }

void ChartWidget::setAxisTitles(const QString& x, const QString& y, const QString& ySecondary)
{
    m_xTitle = x;
    m_yTitle = y;
    m_y2Title = ySecondary;
    rebuildAxes();
}

void ChartWidget::setCategories(const QStringList& categories)
{
    m_categories = categories;
    // Slices beyond the new list lose their labels. Slices that setValues adds later take their
    // names from m_categories.
    for (const Entry& e : m_series)
        if (e.kind == Kind::Pie) {
            auto* pie = static_cast<QPieSeries*>(e.series);
            const auto slices = pie->slices();
            for (int i = 0; i < slices.size(); ++i)
                slices[i]->setLabel(i < categories.size() ? categories[i] : QString());
        }
    rebuildAxes();
}

void ChartWidget::setZeroIncluded(bool on)
{
    m_zero = on;
    rebuildAxes();
}

QBarSeries* ChartWidget::barSeriesFor(Axis axis)
{
    // Bars on one axis reuse one QBarSeries, so their bars stand side by side in each category.
    // The first bar entry on an axis creates that series and hands it to the chart.
    for (const Entry& e : m_series)
        if (e.kind == Kind::Bar && e.axis == axis) return static_cast<QBarSeries*>(e.series);
    auto* bars = new QBarSeries;
    chart()->addSeries(bars);
    return bars;
}

int ChartWidget::addSeries(Kind kind, const QString& name, Axis axis)
{
    Entry e{kind, axis, nullptr, nullptr};
    switch (kind) {
    case Kind::Line: e.series = new QLineSeries; break;
    case Kind::Spline: e.series = new QSplineSeries; break;
    case Kind::Scatter: e.series = new QScatterSeries; break;
    case Kind::Pie:
        e.series = new QPieSeries;
        // A pie has no value axis. It is recorded as primary, and rebuildAxes skips it.
        e.axis = Axis::Primary;
        break;
    case Kind::Bar:
        e.series = barSeriesFor(axis);
        // The name goes on the bar set because the bar series is shared.
        e.barSet = new QBarSet(name);
        static_cast<QBarSeries*>(e.series)->append(e.barSet);
        break;
    }
    if (kind != Kind::Bar) {
        e.series->setName(name);
        chart()->addSeries(e.series);
    }
    m_series.push_back(e);
    rebuildAxes();
    // The returned number is the entry's position, which every per-series method takes. The class
    // has no way to remove an entry, so the number stays valid.
    return int(m_series.size()) - 1;
}

void ChartWidget::setPoints(int series, const QList<QPointF>& points)
{
    if (series < 0 || series >= seriesCount()) return;
    const Entry& e = m_series[std::size_t(series)];
    // Bar and pie entries keep only each point's y and go through setValues. setValues rebuilds
    // the axes itself, hence the early return.
    if (auto* xy = qobject_cast<QXYSeries*>(e.series)) {
        xy->replace(points);
    } else {
        QList<double> values;
        for (const QPointF& p : points) values << p.y();
        setValues(series, values);
        return;
    }
    rebuildAxes();
}

void ChartWidget::setValues(int series, const QList<double>& values)
{
    if (series < 0 || series >= seriesCount()) return;
    const Entry& e = m_series[std::size_t(series)];
    if (e.barSet) {
        // The set is emptied and then refilled, so a shorter list leaves no old values behind.
        e.barSet->remove(0, e.barSet->count());
        e.barSet->append(values);
    } else if (auto* pie = qobject_cast<QPieSeries*>(e.series)) {
        pie->clear();
        for (int i = 0; i < values.size(); ++i) {
            QPieSlice* s = pie->append(i < m_categories.size() ? m_categories[i] : QString(), values[i]);
            s->setLabelVisible(true);
        }
    } else if (auto* xy = qobject_cast<QXYSeries*>(e.series)) {
        QList<QPointF> points;
        // Values become points at x = 0, 1, 2…, which are the category positions on the category
        // axes, so a line can share the x axis with bars.
        for (int i = 0; i < values.size(); ++i) points << QPointF(i, values[i]);
        xy->replace(points);
    }
    rebuildAxes();
}

void ChartWidget::setMarkerSize(int series, double size)
{
    if (series < 0 || series >= seriesCount()) return;
    // Scatter is checked before QXYSeries because a scatter series is also one. Only lines and
    // splines have their points hidden at size 0.
    if (auto* sc = qobject_cast<QScatterSeries*>(m_series[std::size_t(series)].series)) {
        sc->setMarkerSize(size);
    } else if (auto* xy = qobject_cast<QXYSeries*>(m_series[std::size_t(series)].series)) {
        xy->setPointsVisible(size > 0);
        xy->setMarkerSize(size);
    }
}

void ChartWidget::setPointLabelsVisible(int series, bool visible)
{
    if (series < 0 || series >= seriesCount()) return;
    QAbstractSeries* s = m_series[std::size_t(series)].series;
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(s)) {
        // Above the bars, across them: many narrow bars leave no room inside.
        bars->setLabelsPrecision(4);
        bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        bars->setLabelsAngle(-90);
        for (QBarSet* set : bars->barSets()) set->setLabelColor(palette().color(QPalette::WindowText));
        bars->setLabelsVisible(visible);
    } else if (auto* xy = qobject_cast<QXYSeries*>(s)) {
        xy->setPointLabelsFormat(QStringLiteral("@yPoint"));
        xy->setPointLabelsClipping(false);
        xy->setPointLabelsVisible(visible);
    } else if (auto* pie = qobject_cast<QPieSeries*>(s)) {
        pie->setLabelsVisible(visible);
    }
}

bool ChartWidget::pointLabelsVisible(int series) const
{
    if (series < 0 || series >= seriesCount()) return false;
    QAbstractSeries* s = m_series[std::size_t(series)].series;
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(s)) return bars->isLabelsVisible();
    if (auto* xy = qobject_cast<QXYSeries*>(s)) return xy->pointLabelsVisible();
    return false;
}

int ChartWidget::pointCount(int series) const
{
    if (series < 0 || series >= seriesCount()) return 0;
    const Entry& e = m_series[std::size_t(series)];
    // The bar set is checked first, because a bar entry's series is the shared QBarSeries that
    // holds every bar set of its axis.
    if (e.barSet) return e.barSet->count();
    if (auto* pie = qobject_cast<QPieSeries*>(e.series)) return pie->count();
    if (auto* xy = qobject_cast<QXYSeries*>(e.series)) return xy->count();
    return 0;
}

void ChartWidget::rebuildAxes()
{
    QChart* c = chart();
    // Every axis is removed and deleted, so a pointer to an earlier axis does not survive a
    // rebuild.
    for (QAbstractAxis* a : c->axes()) {
        c->removeAxis(a);
        delete a;
    }
    bool anyAxisSeries = false, anyBar = false, anySecondary = false;
    Range x, y1, y2;
    for (const Entry& e : m_series) {
        if (e.kind == Kind::Pie) continue;
        anyAxisSeries = true;
        anyBar = anyBar || e.kind == Kind::Bar;
        anySecondary = anySecondary || e.axis == Axis::Secondary;
        Range& y = e.axis == Axis::Secondary ? y2 : y1;
        if (e.barSet) {
            // Bars add only values; their x is the category position.
            for (int i = 0; i < e.barSet->count(); ++i) y.add(e.barSet->at(i));
        } else if (auto* xy = qobject_cast<QXYSeries*>(e.series)) {
            for (const QPointF& p : xy->points()) {
                x.add(p.x());
                y.add(p.y());
            }
        }
    }
    // A chart with only pies, or with no series, is left without axes.
    if (!anyAxisSeries) return;

    QAbstractAxis* xAxis = nullptr;
    if ((anyBar || !m_categories.isEmpty()) && m_labelStep > 1 && !m_categories.isEmpty()) {
        // Every k-th category named, at its place: the others keep their columns without a label.
        auto* cat = new QCategoryAxis;
        cat->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // Categories sit at 0 to n-1, with half a unit beyond each end, matching the x that
        // setValues gives. With 10 categories and step 3, labels go at 0, 3, 6 and 9.
        cat->setRange(-0.5, double(m_categories.size()) - 0.5);
        cat->setStartValue(-0.5);
        for (qsizetype i = 0; i < m_categories.size(); i += m_labelStep) cat->append(m_categories[i], double(i));
        cat->setGridLineVisible(false);
        xAxis = cat;
    } else if (anyBar || !m_categories.isEmpty()) {
        auto* cat = new QBarCategoryAxis;
        // With bars but no categories, this axis has no labels.
        cat->append(m_categories);
        xAxis = cat;
    } else {
        auto* vx = new QValueAxis;
        // Points without categories fit their x data and never force zero.
        applyRange(vx, x, false);
        xAxis = vx;
    }
    xAxis->setObjectName(QStringLiteral("eixoX"));
    xAxis->setTitleText(m_xTitle);
    c->addAxis(xAxis, Qt::AlignBottom);
    // Bars start at zero; lines and points fit their data unless asked otherwise.
    auto* yAxis = new QValueAxis;
    yAxis->setObjectName(QStringLiteral("eixoY"));
    yAxis->setTitleText(m_yTitle);
    applyRange(yAxis, y1, m_zero || anyBar);
    limitTicks(yAxis, m_valueTicks);
    c->addAxis(yAxis, Qt::AlignLeft);
    QValueAxis* y2Axis = nullptr;
    if (anySecondary) {
        y2Axis = new QValueAxis;
        y2Axis->setObjectName(QStringLiteral("eixoY2"));
        y2Axis->setTitleText(m_y2Title);
        applyRange(y2Axis, y2, m_zero || anyBar);
        limitTicks(y2Axis, m_valueTicks);
        c->addAxis(y2Axis, Qt::AlignRight);
    }
    // A font size chosen by fitAxisLabels is applied to every new axis, because new axes start
    // with default fonts.
    if (m_labelPixels > 0)
        for (QAbstractAxis* a : c->axes()) {
            QFont f = a->labelsFont();
            f.setPixelSize(m_labelPixels);
            a->setLabelsFont(f);
        }
    for (const Entry& e : m_series) {
        if (e.kind == Kind::Pie) continue;
        e.series->attachAxis(xAxis);
        e.series->attachAxis(e.axis == Axis::Secondary && y2Axis ? y2Axis : yAxis);
    }
}

void ChartWidget::resizeEvent(QResizeEvent* event)
{
    // The base class resizes the chart first, so the fit measures the new size.
    QChartView::resizeEvent(event);
    fitAxisLabels();
}

QStringList ChartWidget::truncatedTexts() const
{
    QStringList cut;
    if (!scene()) return cut;
    const QRectF area = chart()->geometry();
    for (QGraphicsItem* item : scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
            const QString t = text->toPlainText();
            if (!text->isVisible() || t.isEmpty()) continue;
            // Shortened by the layout, or reaching past the chart's edge where the picture ends.
            const QRectF r = text->sceneBoundingRect();
            // Three dots and the single ellipsis character both count as cut. So does any text
            // that reaches more than half a pixel past the chart's left or right edge.
            if (t.endsWith(QStringLiteral("...")) || t.contains(QChar(0x2026)) || r.left() < area.left() - 0.5 ||
                r.right() > area.right() + 0.5)
                cut << t;
        }
    return cut;
}

void ChartWidget::keepLabelsInside()
{
    // The first and last category labels are centred on their columns and may reach past the plot; the chart's
    // margins make room for them.
    QChart* c = chart();
    const QRectF area = c->geometry();
    qreal left = 0, right = 0;
    for (QGraphicsItem* item : scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) {
            if (!text->isVisible() || text->toPlainText().isEmpty()) continue;
            const QRectF r = text->sceneBoundingRect();
            // Keeps the largest overhang on each side over every visible text item, including
            // titles and legend entries.
            left = std::max(left, area.left() - r.left());
            right = std::max(right, r.right() - area.right());
        }
    if (left <= 0 && right <= 0) return;
    QMargins m = c->margins();
    // Adds one pixel beyond the rounded overhang. The amount is added to the current margins, so
    // margins only grow over repeated calls.
    m.setLeft(m.left() + int(std::ceil(left)) + (left > 0 ? 1 : 0));
    m.setRight(m.right() + int(std::ceil(right)) + (right > 0 ? 1 : 0));
    c->setMargins(m);
    if (QGraphicsLayout* l = c->layout()) l->activate();
}

void ChartWidget::fitAxisLabels()
{
    QChart* c = chart();
    const auto relayout = [c] {
        // The labels of replaced axes leave the scene only when their deferred deletion runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Laying out now puts the plot area and labels in place before they are measured.
        if (QGraphicsLayout* l = c->layout()) l->activate();
    };
    relayout();
    const QFontMetricsF fm(c->axes().isEmpty() ? c->font() : c->axes().front()->labelsFont());
    const QRectF plot = c->plotArea();
    bool changed = false;
    // About one value label per two label heights of the plot.
    if (plot.height() > 0) {
        // A plot 300 pixels high with labels 15 high gives 300/30 + 1 = 11 ticks. The count is
        // held between 2 and 11.
        const int ticks = std::clamp(int(plot.height() / (fm.height() * 2.0)) + 1, 2, 11);
        if (ticks != m_valueTicks) {
            m_valueTicks = ticks;
            changed = true;
        }
    }
    int step = 1;
    if (!m_categories.isEmpty() && plot.width() > 0 && !c->axes(Qt::Horizontal).isEmpty()) {
        qreal widest = 0;
        for (const QString& s : m_categories) widest = std::max(widest, fm.horizontalAdvance(s));
        const qreal per = plot.width() / qreal(m_categories.size());
        // One digit's width is added as the gap between neighbouring names.
        const qreal need = widest + fm.horizontalAdvance(QLatin1Char('0'));
        if (need > per) {
            // With 40 categories on 400 pixels, each category gets 10. Names needing 32 give a
            // ratio of 3.2, which rounds up to 4, and the list keeps 4; a ratio of 7 becomes 10.
            step = int(std::ceil(need / per));
            // The step is taken from this list. A ratio above 1000 is kept as it is.
            for (int s : {2, 3, 4, 5, 6, 10, 12, 15, 20, 24, 25, 30, 50, 60, 100, 120, 200, 240, 500, 600, 1000})
                if (s >= step) {
                    step = s;
                    break;
                }
        }
    }
    if (step != m_labelStep) {
        m_labelStep = step;
        changed = true;
    }
    // The axes are rebuilt only when the tick count or label step changed.
    if (changed) {
        rebuildAxes();
        relayout();
    }
    keepLabelsInside();
    // What the layout still cuts (axis labels, legend entries, slice labels) gets a smaller font, down to 7 pixels.
    QFont base = c->axes().isEmpty() ? c->legend()->font() : c->axes().front()->labelsFont();
    // Makes at most eight passes, one pixel each. m_labelPixels is only ever lowered here, so a
    // smaller font stays smaller when the chart grows again.
    for (int i = 0; i < 8 && !truncatedTexts().isEmpty(); ++i) {
        const int now = m_labelPixels > 0 ? m_labelPixels : QFontInfo(base).pixelSize();
        if (now <= 7) break;
        m_labelPixels = now - 1;
        // The rebuild passes the new size to the axes; the legend and pie slice labels are set by
        // hand below.
        rebuildAxes();
        QFont f = c->legend()->font();
        f.setPixelSize(m_labelPixels);
        c->legend()->setFont(f);
        for (const Entry& e : m_series)
            if (auto* pie = qobject_cast<QPieSeries*>(e.series))
                for (QPieSlice* s : pie->slices()) {
                    QFont sf = s->labelFont();
                    sf.setPixelSize(m_labelPixels);
                    s->setLabelFont(sf);
                }
        relayout();
    }
}

} // namespace kit
