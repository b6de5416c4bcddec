/*
 * A ribbon group widget that lays its controls out as a row of columns and paints its caption in a
 * strip along the bottom. Each large control fills a column of its own. Small controls stack in a
 * shared vertical column, and m_smallColumn and m_smallCount record that open column between calls
 * to addLarge and addSmall. The optional dialog launcher sits outside the layout and is moved into
 * the caption strip on every resize.
 */
#include "plataforma/kit/RibbonGroup.h"

#include "plataforma/kit/RibbonStyle.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace kit {

RibbonGroup::RibbonGroup(const QString& caption, QWidget* parent) : QWidget(parent), m_caption(caption)
{
    m_columns = new QHBoxLayout(this);
    // The bottom margin equals the caption height, so controls never reach into the strip that
    // paintEvent draws the caption in.
    m_columns->setContentsMargins(6, 3, 7, RibbonStyle::kGroupCaptionHeight);
    m_columns->setSpacing(2);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // A group is never narrower than its caption.
    setMinimumWidth(QFontMetrics(RibbonStyle::captionFont()).horizontalAdvance(caption) + 20);
}

void RibbonGroup::addLarge(QWidget* control)
{
    // Closing the open small column makes the next addSmall start a new column to the right of
    // this control instead of adding to the earlier one.
    m_smallColumn = nullptr;
    m_columns->addWidget(control, 0, Qt::AlignTop);
}

void RibbonGroup::addSmall(QWidget* control, bool newColumn)
{
    // A new column starts when none is open, when the caller asks for one, or when the current one
    // already holds kRows controls.
    if (!m_smallColumn || newColumn || m_smallCount == RibbonStyle::kRows) {
        m_smallColumn = new QVBoxLayout;
        m_smallColumn->setSpacing(0);
        m_smallColumn->setContentsMargins(0, 0, 0, 0);
        m_smallColumn->setAlignment(Qt::AlignTop);
        m_columns->addLayout(m_smallColumn);
        m_smallCount = 0;
    }
    auto* linha = new QHBoxLayout;
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(control, 0, Qt::AlignLeft | Qt::AlignVCenter);
    linha->addStretch();
    // Each small control sits in a cell of fixed row height, so rows line up across columns
    // whatever the control's own height.
    auto* celula = new QWidget;
    celula->setLayout(linha);
    celula->setFixedHeight(RibbonStyle::kRowHeight);
    m_smallColumn->addWidget(celula);
    ++m_smallCount;
}

void RibbonGroup::setLauncher(QToolButton* launcher)
{
    m_launcher = launcher;
    // The launcher is a child but not in the layout; resizeEvent places it, and raise keeps it
    // above the laid-out controls.
    launcher->setParent(this);
    launcher->setFixedSize(16, 16);
    launcher->raise();
    // These 18 pixels match the room paintEvent keeps free for the launcher at the caption's
    // right.
    setMinimumWidth(minimumWidth() + 18);
}

void RibbonGroup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The 16 pixel button sits 4 pixels from the right edge, 2 pixels below the top of the caption
    // strip.
    if (m_launcher) m_launcher->move(width() - 20, height() - RibbonStyle::kGroupCaptionHeight + 2);
}

void RibbonGroup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int capTop = height() - RibbonStyle::kGroupCaptionHeight;
    p.setFont(RibbonStyle::captionFont());
    p.setPen(RibbonStyle::textMuted());
    const int margemLancador = m_launcher ? 18 : 0;
    // The caption is centred in the strip, narrowed on the right by the launcher's room when there
    // is a launcher.
    p.drawText(QRect(4, capTop, width() - 8 - margemLancador, RibbonStyle::kGroupCaptionHeight - 3),
               Qt::AlignHCenter | Qt::AlignVCenter, m_caption);
    p.setPen(RibbonStyle::groupSeparator());
    // A one pixel line on the right edge separates this group from the next one.
    p.drawLine(width() - 1, 6, width() - 1, height() - 6);
}

}  // namespace kit
