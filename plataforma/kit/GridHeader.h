#pragma once

#include <QHeaderView>
#include <QStringList>

class QFontMetrics;

namespace kit {

// The column header of the kit's grids. Qt's own header centres a caption wider than its column and clips it at
// both ends, with no sign that anything is missing ("epasse Pag. e Repass"). Here a caption that does not fit breaks
// at its spaces onto a second line (the header grows to hold it), and what still does not fit ends in an ellipsis:
// a caption always shows its beginning.
class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 2;

    explicit GridHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // The lines `caption` is shown on in `width` pixels: broken at spaces, at most `maxLines`, the last one (or a
    // word wider than the width) ended by an ellipsis when something is left out.
    static QStringList captionLines(const QString& caption, const QFontMetrics& metrics, int width,
                                    int maxLines = kMaxLines);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    // Two lines tall when some caption needs them at its column's width, one line otherwise.
    void updateHeight();
};

} // namespace kit
