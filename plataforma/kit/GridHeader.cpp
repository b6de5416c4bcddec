/*
 * Lays out and paints column captions on up to kMaxLines lines and keeps the header tall enough to
 * hold them. captionLines is the one layout rule: paintSection uses it to draw each caption inside
 * the label area, and updateHeight uses it to find the most lines any visible caption needs at its
 * column's width. updateHeight runs again on section resizes, section count or header data
 * changes, a new model, and font or style changes, and makes the owning view lay itself out again
 * when the minimum height moves.
 */
#include "plataforma/kit/GridHeader.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeaderV2>

#include <algorithm>

namespace kit {

GridHeader::GridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    connect(this, &QHeaderView::sectionResized, this, &GridHeader::updateHeight);
    connect(this, &QHeaderView::sectionCountChanged, this, &GridHeader::updateHeight);
}

void GridHeader::setModel(QAbstractItemModel* model)
{
    // Drops every connection from the old model to this header, including the headerDataChanged
    // one made below, so a replaced model no longer triggers updateHeight.
    if (QAbstractItemModel* antigo = this->model()) disconnect(antigo, nullptr, this, nullptr);
    QHeaderView::setModel(model);
    if (model) connect(model, &QAbstractItemModel::headerDataChanged, this, &GridHeader::updateHeight);
    updateHeight();
}

QStringList GridHeader::captionLines(const QString& caption, const QFontMetrics& metrics, int width, int maxLines)
{
    if (metrics.horizontalAdvance(caption) <= width) return {caption};
    const QStringList words = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    qsizetype i = 0;
    for (; i < words.size(); ++i) {
        const QString longer = line.isEmpty() ? words[i] : line + QLatin1Char(' ') + words[i];
        // An empty line always takes the next word, even one wider than the width; the elision at
        // the end cuts such a word.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        if (lines.size() + 1 >= maxLines) break; // the rest goes on the last line
        lines << line;
        line = words[i];
    }
    // Words left after the break join the current line, which is then elided; with maxLines 1 the
    // first overflow breaks at once, so the whole caption becomes one elided line.
    for (; i < words.size(); ++i) line += QLatin1Char(' ') + words[i];
    lines << line;
    for (QString& l : lines)
        if (metrics.horizontalAdvance(l) > width) l = metrics.elidedText(l, Qt::ElideRight, width);
    return lines;
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid()) return;
    QStyleOptionHeaderV2 opt;
    initStyleOption(&opt);
    initStyleOptionForIndex(&opt, logicalIndex);
    opt.rect = rect;
    const QString caption = opt.text;
    painter->save();
    // A FontRole font from the model replaces the header's font for this section, and the metrics
    // follow it, so line count and elision measure the font actually drawn.
    const QVariant fonte = model() ? model()->headerData(logicalIndex, orientation(), Qt::FontRole) : QVariant();
    if (fonte.canConvert<QFont>()) {
        painter->setFont(qvariant_cast<QFont>(fonte));
        opt.fontMetrics = QFontMetrics(painter->font());
    }
    // The section as the style draws it (background, borders, sort mark), with no caption. The style leaves the
    // painter clipped to what it had before, which is nothing when it had no clip: the state is saved around it.
    opt.text.clear();
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();
    // Then the caption, laid out here.
    painter->setClipRect(rect, painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    opt.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this);
    // The lines the label rectangle can hold, from 1 to kMaxLines: a 34-pixel label with 16-pixel
    // spacing allows 2, a 20-pixel one allows 1.
    const int cabem = std::clamp(opt.rect.height() / std::max(1, opt.fontMetrics.lineSpacing()), 1, kMaxLines);
    opt.text = captionLines(caption, opt.fontMetrics, opt.rect.width(), cabem).join(QLatin1Char('\n'));
    opt.textElideMode = Qt::ElideNone;
    style()->drawControl(QStyle::CE_HeaderLabel, &opt, painter, this);
    painter->restore();
}

void GridHeader::changeEvent(QEvent* event)
{
    QHeaderView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) updateHeight();
}

void GridHeader::updateHeight()
{
    if (orientation() != Qt::Horizontal || !model()) return;
    QStyleOptionHeaderV2 opt;
    initStyleOption(&opt);
    int linhas = 1;
    int umaLinha = 0;
    for (int i = 0; i < count(); ++i) {
        if (isSectionHidden(i)) continue;
        // umaLinha is a running maximum, so each section is measured at least as tall as the
        // sections before it.
        umaLinha = std::max(umaLinha, QHeaderView::sectionSizeFromContents(i).height());
        opt.rect = QRect(0, 0, sectionSize(i), umaLinha);
        const int largura = style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this).width();
        const QString caption = model()->headerData(i, orientation(), Qt::DisplayRole).toString();
        linhas = std::max(linhas, int(captionLines(caption, opt.fontMetrics, largura).size()));
    }
    // A 24-pixel section with 16-pixel spacing and two lines gives 40; one line gives 0, so the
    // minimum stops overriding the header's own size hint.
    const int altura = linhas > 1 ? umaLinha + (linhas - 1) * opt.fontMetrics.lineSpacing() : 0;
    if (altura == minimumHeight()) return;
    setMinimumHeight(altura);
    // The view places its header by the larger of its hint and its minimum: it lays itself out again.
    if (auto* vista = qobject_cast<QAbstractItemView*>(parentWidget()))
        QMetaObject::invokeMethod(vista, "updateGeometries");
}

} // namespace kit
