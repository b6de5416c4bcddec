#include "plataforma/kit/ChartWidget.h"

#include "plataforma/kit/LocaleNumber.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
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
    if (r.empty()) r = {0.0, 1.0};
    if (zero) {
        r.min = std::min(r.min, 0.0);
        r.max = std::max(r.max, 0.0);
    }
    if (r.min == r.max) {
        const double pad = r.min == 0 ? 1.0 : std::fabs(r.min) * 0.1;
        r.min -= pad;
        r.max += pad;
    }
    axis->setRange(r.min, r.max);
    axis->applyNiceNumbers();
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
        e.axis = Axis::Primary;
        break;
    case Kind::Bar:
        e.series = barSeriesFor(axis);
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
    return int(m_series.size()) - 1;
}

void ChartWidget::setPoints(int series, const QList<QPointF>& points)
{
    if (series < 0 || series >= seriesCount()) return;
    const Entry& e = m_series[std::size_t(series)];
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
        for (int i = 0; i < values.size(); ++i) points << QPointF(i, values[i]);
        xy->replace(points);
    }
    rebuildAxes();
}

void ChartWidget::setMarkerSize(int series, double size)
{
    if (series < 0 || series >= seriesCount()) return;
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
    if (e.barSet) return e.barSet->count();
    if (auto* pie = qobject_cast<QPieSeries*>(e.series)) return pie->count();
    if (auto* xy = qobject_cast<QXYSeries*>(e.series)) return xy->count();
    return 0;
}

void ChartWidget::rebuildAxes()
{
    QChart* c = chart();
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
            for (int i = 0; i < e.barSet->count(); ++i) y.add(e.barSet->at(i));
        } else if (auto* xy = qobject_cast<QXYSeries*>(e.series)) {
            for (const QPointF& p : xy->points()) {
                x.add(p.x());
                y.add(p.y());
            }
        }
    }
    if (!anyAxisSeries) return;

    QAbstractAxis* xAxis = nullptr;
    if (anyBar || !m_categories.isEmpty()) {
        auto* cat = new QBarCategoryAxis;
        cat->append(m_categories);
        xAxis = cat;
    } else {
        auto* vx = new QValueAxis;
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
    c->addAxis(yAxis, Qt::AlignLeft);
    QValueAxis* y2Axis = nullptr;
    if (anySecondary) {
        y2Axis = new QValueAxis;
        y2Axis->setObjectName(QStringLiteral("eixoY2"));
        y2Axis->setTitleText(m_y2Title);
        applyRange(y2Axis, y2, m_zero || anyBar);
        c->addAxis(y2Axis, Qt::AlignRight);
    }
    for (const Entry& e : m_series) {
        if (e.kind == Kind::Pie) continue;
        e.series->attachAxis(xAxis);
        e.series->attachAxis(e.axis == Axis::Secondary && y2Axis ? y2Axis : yAxis);
    }
}

} // namespace kit
