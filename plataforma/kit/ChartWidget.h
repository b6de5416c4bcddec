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
    const QStringList& categories() const { return m_categories; }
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

    // Lays the axes' labels out to be read at the chart's present size, never cut to an ellipsis: the value axes get
    // fewer ticks on a short chart and, while the layout would still cut their labels, a smaller font (down to a
    // floor); the horizontal axis names every k-th category when the names do not fit side by side. Runs on every
    // resize; a chart drawn without being shown calls it after laying the chart out at its size.
    void fitAxisLabels();
    // The step between the named categories of the horizontal axis (1: every category).
    int categoryLabelStep() const { return m_labelStep; }
    // Texts the chart's layout cut short (axis labels, title, legend), as drawn.
    QStringList truncatedTexts() const;

    int seriesCount() const { return int(m_series.size()); }
    int pointCount(int series) const;
    Kind kind(int series) const { return m_series[std::size_t(series)].kind; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        Kind kind;
        Axis axis;
        QAbstractSeries* series; // owned by the chart
        QBarSet* barSet;         // bars only
    };
    QBarSeries* barSeriesFor(Axis axis);
    void rebuildAxes();
    void keepLabelsInside();

    std::vector<Entry> m_series;
    QStringList m_categories;
    QString m_xTitle, m_yTitle, m_y2Title;
    bool m_zero = false;
    int m_labelStep = 1;
    int m_labelPixels = 0; // 0: the chart's own label font
    int m_valueTicks = 0;  // 0: as the nice numbers come
};

} // namespace kit
