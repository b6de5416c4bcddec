/*
 * Shows a content widget through a horizontal window whose width may be smaller than the content
 * needs. A resize, a queued layout request from the content or a call to relayout all end in
 * place(), which asks the owner's fit callback for the needed width, clamps the offset, shifts the
 * content left by it and shows only the arrows that point at hidden parts. The arrows, the wheel
 * and ensureVisible change m_offset and call place() again.
 */
#include "plataforma/kit/fita/RibbonScrollStrip.h"

#include "plataforma/kit/fita/RibbonStyle.h"

#include <QLayout>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

namespace kit {

namespace {

// Width of each arrow; the minimum size hint leaves room for three of them.
constexpr int kLarguraSeta = 16;

// The arrows at the ends of the strip: a narrow flat button with a chevron, over the content.
class SetaRolagem : public QToolButton {
public:
    SetaRolagem(bool esquerda, QWidget* parent) : QToolButton(parent), m_esquerda(esquerda)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        // Holding an arrow repeats clicked, so each repeat scrolls once more.
        setAutoRepeat(true);
        setAutoRepeatDelay(300);
        setAutoRepeatInterval(60);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor fundo = isDown() ? RibbonStyle::pressed() : underMouse() ? RibbonStyle::hover() : RibbonStyle::panel();
        p.fillRect(rect(), fundo);
        p.setPen(RibbonStyle::border());
        // Separator on the inner edge: the left arrow draws it at its right side, the right arrow
        // at x 0.
        const int x = m_esquerda ? width() - 1 : 0;
        p.drawLine(x, 0, x, height());
        p.setPen(QPen(isEnabled() ? RibbonStyle::text() : RibbonStyle::textDisabled(), 1.6));
        const QPointF c(width() / 2.0, height() / 2.0);
        // The sign of d turns the chevron: with 2.5 the tip sits left of the two ends, with -2.5
        // right of them.
        const qreal d = m_esquerda ? 2.5 : -2.5;
        p.drawLine(c + QPointF(d, -4.5), c + QPointF(-d, 0));
        p.drawLine(c + QPointF(-d, 0), c + QPointF(d, 4.5));
    }

private:
    bool m_esquerda;
};

} // namespace

RibbonScrollStrip::RibbonScrollStrip(QWidget* content, std::function<int()> preferred, std::function<int(int)> fit,
                                     QWidget* parent)
    : QWidget(parent), m_content(content), m_preferred(std::move(preferred)), m_fit(std::move(fit))
{
    m_content->setParent(this);
    m_left = new SetaRolagem(true, this);
    m_left->setObjectName(QStringLiteral("ribbonScrollLeft"));
    m_right = new SetaRolagem(false, this);
    m_right->setObjectName(QStringLiteral("ribbonScrollRight"));
    // A third of the width per click, at least 40: 300 wide scrolls 100, 90 wide scrolls 40.
    connect(m_left, &QToolButton::clicked, this, [this] { scrollBy(-qMax(40, width() / 3)); });
    connect(m_right, &QToolButton::clicked, this, [this] { scrollBy(qMax(40, width() / 3)); });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A control shown, hidden or resized inside changes what fits: fitted again once the layouts settle.
    m_content->installEventFilter(this);
}

bool RibbonScrollStrip::eventFilter(QObject* watched, QEvent* event)
{
    // The flag folds many layout requests into one queued relayout, which runs after the content's
    // own layouts have handled theirs.
    if (watched == m_content && event->type() == QEvent::LayoutRequest && !m_relayoutQueued) {
        m_relayoutQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_relayoutQueued = false;
                relayout();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

QSize RibbonScrollStrip::sizeHint() const
{
    // The content's width when nothing needs squeezing.
    return {m_preferred(), m_content->sizeHint().height()};
}

QSize RibbonScrollStrip::minimumSizeHint() const { return {3 * kLarguraSeta, m_content->minimumSizeHint().height()}; }

void RibbonScrollStrip::relayout()
{
    // Lets the parent read the size hint again, as the preferred width may have changed.
    updateGeometry();
    place();
}

void RibbonScrollStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void RibbonScrollStrip::place()
{
    // With width 500 and a needed width of 800, maximo is 300, an offset of 350 becomes 300 and
    // the right arrow hides; when fit needs less than the width, the content is stretched to it
    // and the offset falls to 0.
    m_needed = m_fit(width());
    const int maximo = qMax(0, m_needed - width());
    m_offset = qBound(0, m_offset, maximo);
    m_content->setGeometry(-m_offset, 0, qMax(m_needed, width()), height());
    const bool rola = maximo > 0;
    m_left->setGeometry(0, 0, kLarguraSeta, height());
    m_right->setGeometry(width() - kLarguraSeta, 0, kLarguraSeta, height());
    m_left->setVisible(rola && m_offset > 0);
    m_right->setVisible(rola && m_offset < maximo);
    m_left->raise();
    m_right->raise();
    // Places the children now, so ensureVisible maps their current positions.
    if (m_content->layout()) m_content->layout()->activate();
}

void RibbonScrollStrip::scrollBy(int dx)
{
    // No bound here; place() clamps the offset.
    m_offset += dx;
    place();
}

void RibbonScrollStrip::ensureVisible(QWidget* descendant)
{
    if (!descendant || !m_content->isAncestorOf(descendant)) return;
    // Fits first, so isScrollable and the descendant's position are current.
    place();
    const QRect r(descendant->mapTo(m_content, QPoint(0, 0)), descendant->size());
    // The arrows cover the ends, so a margin of their width keeps the item clear of them.
    const int margem = isScrollable() ? kLarguraSeta : 0;
    // Offset 100, width 300, margin 16: an item at 50..80 sets the offset to 34; one at 380..420
    // sets it to 137.
    if (r.left() - margem < m_offset)
        m_offset = r.left() - margem;
    else if (r.right() + margem > m_offset + width())
        m_offset = r.right() + margem - width() + 1;
    place();
}

void RibbonScrollStrip::wheelEvent(QWheelEvent* event)
{
    // Leaves the wheel to the default handling when everything fits.
    if (!isScrollable()) {
        QWidget::wheelEvent(event);
        return;
    }
    const QPoint d = event->angleDelta();
    // A vertical wheel also scrolls sideways; one 120 notch moves 60 pixels, and a positive delta
    // moves the content right.
    const int passo = d.x() != 0 ? d.x() : d.y();
    scrollBy(-passo / 2);
    event->accept();
}

} // namespace kit
