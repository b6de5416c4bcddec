/*
 * A tool button for the ribbon that mirrors a command action and paints itself in large, small or
 * icon-only size. setCommandAction ties it to a QAction: each change of the action copies its
 * enabled, visible, checked, icon and tooltip state onto the button, and a click triggers the
 * action unless the button is a popup button. The caption comes from setCaption or else the
 * action's text, with the access key marker removed. sizeHint and paintEvent both lay text out
 * through captionLines, so the measured size and the drawn layout agree. Split buttons handle
 * their own arrow area: a press inside arrowRect opens the menu, and hover tracking lights the two
 * parts separately.
 */
#include "plataforma/kit/fita/RibbonButton.h"

#include "plataforma/kit/fita/RibbonStyle.h"
#include "plataforma/quadro/StringTable.h"

#include <QAction>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

namespace kit {

namespace {
// arrowRect adds 16 more, so the arrow zone of a large split button is the bottom 38 pixels.
constexpr int kSplitArrowHeight = 22; // large split buttons: the lower part opens the list
// Width of the arrow strip at the right of a small split button; sizeHint adds it to small widths,
// less 4 for icon-only ones.
constexpr int kSmallSplitArrowWidth = 14;
} // namespace

RibbonButton::RibbonButton(RibbonControlKind kind, RibbonControlSize size, QWidget* parent)
    : QToolButton(parent), m_kind(kind), m_size(size)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    // Needed so mouseMoveEvent fires with no button held, keeping m_overArrow in step with the
    // pointer for the split highlight.
    setMouseTracking(true);
    RibbonStyle::followFont(this);
    setIconSize(size == RibbonControlSize::Large ? QSize(RibbonStyle::kLargeIcon, RibbonStyle::kLargeIcon)
                                                 : QSize(RibbonStyle::kSmallIcon, RibbonStyle::kSmallIcon));
    if (kind == RibbonControlKind::PopupButton) setPopupMode(QToolButton::InstantPopup);
    // The arrow area is still placed by mousePressEvent and arrowRect, not by the style.
    if (kind == RibbonControlKind::SplitButton) setPopupMode(QToolButton::MenuButtonPopup);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void RibbonButton::setCommandAction(QAction* action)
{
    // Drops this button's connections from the previous action before taking the new one.
    if (m_action) disconnect(m_action, nullptr, this, nullptr);
    m_action = action;
    if (!action) return;
    connect(action, &QAction::changed, this, &RibbonButton::syncFromAction);
    // Clears the pointer when the action is deleted, so later syncs and clicks do nothing.
    connect(action, &QObject::destroyed, this, [this] { m_action = nullptr; });
    // A popup button's click only opens its menu, so it never triggers the action.
    if (m_kind != RibbonControlKind::PopupButton) {
        connect(this, &QToolButton::clicked, this, [this] {
            // Enabled state is checked at click time, because the action may have been disabled
            // after the button last synced.
            if (m_action && m_action->isEnabled()) m_action->trigger();
        });
    }
    // Applies the action's current state at once, without waiting for its next change.
    syncFromAction();
}

void RibbonButton::setCaption(const QString& caption)
{
    m_caption = caption;
    // The caption sets the button's width, so the layout must ask for a new size hint.
    updateGeometry();
    update();
}

void RibbonButton::setIconOverride(const QIcon& icon)
{
    // Kept apart so that syncFromAction keeps this icon instead of the action's.
    m_iconOverride = icon;
    setIcon(icon);
}

QString RibbonButton::caption() const
{
    // An explicit caption wins, then the action's text, then an empty string.
    const QString c = !m_caption.isEmpty() ? m_caption : m_action ? m_action->text() : QString();
    return quadro::StringTable::withoutAccessKey(c);
}

void RibbonButton::syncFromAction()
{
    if (!m_action) return;
    setEnabled(m_action->isEnabled());
    // Hidden by the update pass or by the program; an unparented button follows when shown.
    setVisible(m_action->isVisible());
    setCheckable(m_action->isCheckable());
    if (m_action->isCheckable()) setChecked(m_action->isChecked());
    setIcon(m_iconOverride.isNull() ? m_action->icon() : m_iconOverride);
    setToolTip(m_action->toolTip());
    updateGeometry();
    update();
}

QIcon RibbonButton::iconToPaint() const
{
    if (!icon().isNull()) return icon();
    // No theme icon: a lettered tile, made once per caption.
    if (m_letterCaption != caption()) {
        m_letterCaption = caption();
        m_letterIcon = RibbonStyle::letterIcon(m_letterCaption);
    }
    return m_letterIcon;
}

bool RibbonButton::hasArrow() const
{
    return m_kind == RibbonControlKind::SplitButton || m_kind == RibbonControlKind::PopupButton;
}

QStringList RibbonButton::captionLines() const
{
    const QString c = caption();
    // Small and icon-only buttons draw one line.
    if (m_size != RibbonControlSize::Large) return {c};
    // Large captions take two lines when they have more than one word, broken where the longer line is shortest;
    // a list arrow then sits after the second line.
    const QFontMetrics fm(font());
    const QStringList palavras = c.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A single word still yields two lines, the second empty, so the arrow always sits on the
    // second line: "Paste" gives {"Paste", ""}.
    if (palavras.size() < 2) return {c, QString()};
    int melhor = 1;
    int melhorLargura = INT_MAX;
    // Each split point is tried: for "Insert Page Break", split 1 costs the wider of "Insert" and
    // "Page Break", split 2 the wider of "Insert Page" and "Break"; the smaller cost wins, and a
    // tie keeps the earlier split.
    for (int i = 1; i < palavras.size(); ++i) {
        const int w = qMax(fm.horizontalAdvance(palavras.mid(0, i).join(QLatin1Char(' '))),
                           fm.horizontalAdvance(palavras.mid(i).join(QLatin1Char(' '))));
        if (w < melhorLargura) {
            melhorLargura = w;
            melhor = i;
        }
    }
    return {palavras.mid(0, melhor).join(QLatin1Char(' ')), palavras.mid(melhor).join(QLatin1Char(' '))};
}

QSize RibbonButton::sizeHint() const
{
    const QFontMetrics fm(font());
    switch (m_size) {
    case RibbonControlSize::Large: {
        int w = RibbonStyle::kLargeButtonMinWidth;
        const QStringList linhas = captionLines();
        for (int i = 0; i < linhas.size(); ++i) {
            // 12 pixels of padding per line, and 12 more beside the last line for the arrow.
            int lw = fm.horizontalAdvance(linhas[i]) + 12;
            if (i == linhas.size() - 1 && hasArrow()) lw += 12;
            w = qMax(w, lw);
        }
        return {w, RibbonStyle::contentHeight()};
    }
    case RibbonControlSize::Small: {
        // 6 left margin, icon, 5 gap, caption, 8 right margin.
        int w = 6 + RibbonStyle::kSmallIcon + 5 + fm.horizontalAdvance(caption()) + 8;
        if (hasArrow()) w += kSmallSplitArrowWidth;
        return {w, RibbonStyle::rowHeight() - 2};
    }
    case RibbonControlSize::IconOnly: {
        // A square as wide as a row, widened by 10 when an arrow is drawn.
        int w = RibbonStyle::kRowHeight;
        if (hasArrow()) w += kSmallSplitArrowWidth - 4;
        return {w, RibbonStyle::rowHeight() - 2};
    }
    }
    return {};
}

QRect RibbonButton::arrowRect() const
{
    // Non-split buttons get an empty rectangle, so hover never splits them and presses go to
    // QToolButton.
    if (m_kind != RibbonControlKind::SplitButton) return {};
    if (m_size == RibbonControlSize::Large)
        return QRect(0, height() - kSplitArrowHeight - 16, width(), kSplitArrowHeight + 16);
    return QRect(width() - kSmallSplitArrowWidth, 0, kSmallSplitArrowWidth, height());
}

// The whole rectangle counts as a hit, so a click anywhere on the button reaches it.
bool RibbonButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void RibbonButton::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    // Set on entry because no mouse move may follow before the first paint.
    m_overArrow = arrowRect().contains(event->position().toPoint());
    update();
    QToolButton::enterEvent(event);
}

void RibbonButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    m_overArrow = false;
    update();
    QToolButton::leaveEvent(event);
}

void RibbonButton::mouseMoveEvent(QMouseEvent* event)
{
    const bool sobre = arrowRect().contains(event->position().toPoint());
    if (sobre != m_overArrow) {
        m_overArrow = sobre;
        update();
    }
    QToolButton::mouseMoveEvent(event);
}

void RibbonButton::mousePressEvent(QMouseEvent* event)
{
    // The arrow part of a split button is ours to place (the lower part of a large button), not the style's.
    if (m_kind == RibbonControlKind::SplitButton && event->button() == Qt::LeftButton) {
        if (arrowRect().contains(event->position().toPoint())) {
            // Returning without the base handler means a press on the arrow never starts a click,
            // so the action is not triggered.
            if (isEnabled() && menu()) showMenu();
            return;
        }
        // Skips QToolButton's handler so its menu-button area does not open the menu; the press
        // becomes a plain click on the main part.
        QAbstractButton::mousePressEvent(event);
        return;
    }
    QToolButton::mousePressEvent(event);
}

void RibbonButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const bool on = isEnabled();
    // An open menu keeps the button drawn pressed.
    const bool down = isDown() || (menu() && menu()->isVisible());
    const QRect r = rect();

    if (on) {
        if (m_kind == RibbonControlKind::SplitButton && m_hovered && !down) {
            // The two parts light separately so the user sees which one a click reaches.
            const QRect seta = arrowRect();
            const QRect principal = m_size == RibbonControlSize::Large ? QRect(0, 0, r.width(), seta.top())
                                                                       : QRect(0, 0, seta.left(), r.height());
            RibbonStyle::paintButtonFrame(p, r, true, false, isChecked());
            // The whole frame is drawn hovered first, then the part under the pointer is drawn
            // pressed over it.
            RibbonStyle::paintButtonFrame(p, m_overArrow ? seta : principal, false, true, false);
        } else {
            RibbonStyle::paintButtonFrame(p, r, m_hovered, down, isChecked());
        }
    } else if (isChecked()) {
        // A disabled button still shows that it is checked.
        RibbonStyle::paintButtonFrame(p, r, false, false, true);
    }

    const QIcon::Mode modo = on ? QIcon::Normal : QIcon::Disabled;
    const QColor corTexto = on ? RibbonStyle::text() : RibbonStyle::textDisabled();
    p.setFont(font());
    const QFontMetrics fm(font());

    if (m_size == RibbonControlSize::Large) {
        const int ic = RibbonStyle::kLargeIcon;
        const QRect rIcone((r.width() - ic) / 2, 5, ic, ic);
        RibbonStyle::paintIcon(p, iconToPaint(), rIcone, modo);
        const QStringList linhas = captionLines();
        p.setPen(corTexto);
        int y = rIcone.bottom() + 4;
        const int lh = fm.height();
        for (int i = 0; i < linhas.size(); ++i) {
            const bool ultima = i == linhas.size() - 1;
            const int tw = fm.horizontalAdvance(linhas[i]);
            // Room for the arrow is reserved so that caption and arrow are centred together.
            const int extra = ultima && hasArrow() ? 10 : 0;
            const int x = (r.width() - tw - extra) / 2;
            if (!linhas[i].isEmpty()) p.drawText(QRect(x, y, tw + 1, lh), Qt::AlignLeft | Qt::AlignVCenter, linhas[i]);
            // After an empty second line the arrow sits near the centre, since x is then the
            // centre less half the reserve.
            if (ultima && hasArrow()) RibbonStyle::paintArrow(p, x + tw + (tw ? 6 : 4), y + lh / 2, corTexto);
            y += lh;
        }
        return;
    }

    const int ic = RibbonStyle::kSmallIcon;
    int x = m_size == RibbonControlSize::IconOnly ? 4 : 5;
    RibbonStyle::paintIcon(p, iconToPaint(), QRect(x, (r.height() - ic) / 2, ic, ic), modo);
    x += ic + 5;
    if (m_size == RibbonControlSize::Small) {
        p.setPen(corTexto);
        p.drawText(QRect(x, 0, r.width() - x, r.height()), Qt::AlignLeft | Qt::AlignVCenter, caption());
    }
    // The list arrow sits 7 pixels from the right edge, vertically centred.
    if (hasArrow()) RibbonStyle::paintArrow(p, r.width() - 7, r.height() / 2, corTexto);
}

} // namespace kit
