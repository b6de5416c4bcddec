#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <vector>

class QAbstractSeries;
class QBarSeries;
class QBarSet;
class QValueAxis;

namespace kit {

// A chart over Qt Charts with the kinds the result sheets and dialogs draw: line, spline, scatter, bar and pie, on a
// primary and an optional secondary (right-hand) value axis. Axes scale to the data each time data changes.
//
//     kit::ChartWidget* c = new kit::ChartWidget(this);
//     int s = c->addSeries(kit::ChartWidget::Kind::Scatter, "Dispersão");
//     c->setMarkerSize(s, 8);
//     c->setLegendVisible(false);
//     c->setPoints(s, pontos);                      // replaces the series' points
//
// Bars (and lines drawn over the same categories) use setCategories() and setValues(); a pie uses setValues() with
// setCategories() naming the slices.
class ChartWidget : public QChartView {
    Q_OBJECT
public:
    enum class Kind {
        Line,
        Spline,
        Scatter,
        Bar,
        Pie
    };
    enum class Axis {
        Primary,
        Secondary
    };

    explicit ChartWidget(QWidget* parent = nullptr);
    ~ChartWidget() override;

    void setTitle(const QString& title);
    void setLegendVisible(bool visible);
    void setAxisTitles(const QString& x, const QString& y, const QString& ySecondary = {});
    // Category labels of the x axis (bars, and lines over categories where point i is category i) or pie slices.
    void setCategories(const QStringList& categories);
    // Whether the value axes must include zero (off: they fit the data).
    void setZeroIncluded(bool on);

    int addSeries(Kind kind, const QString& name, Axis axis = Axis::Primary);
    void setPoints(int series, const QList<QPointF>& points);
    void setValues(int series, const QList<double>& values);
    // Markers on the points of a line or scatter series.
    void setMarkerSize(int series, double size);
    // The values written beside the points (bars: of the whole bar series), to four significant digits.
    void setPointLabelsVisible(int series, bool visible);
    bool pointLabelsVisible(int series) const;

    int seriesCount() const { return int(m_series.size()); }
    int pointCount(int series) const;
    Kind kind(int series) const { return m_series[std::size_t(series)].kind; }

private:
    struct Entry {
        Kind kind;
        Axis axis;
        QAbstractSeries* series; // owned by the chart
        QBarSet* barSet;         // bars only
    };
    QBarSeries* barSeriesFor(Axis axis);
    void rebuildAxes();

    std::vector<Entry> m_series;
    QStringList m_categories;
    QString m_xTitle, m_yTitle, m_y2Title;
    bool m_zero = false;
};

} // namespace kit
