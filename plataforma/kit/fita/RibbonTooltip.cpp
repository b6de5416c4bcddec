/*
 * Shows rich tool tips for ribbon controls: a frameless tip window with a bold title, a wrapped
 * description and an optional icon, plus a manager that owns one such window. The manager filters
 * events on each attached widget. Enter starts a single-shot delay; when it fires with the widget
 * still under the mouse, the manager asks that widget's provider for content and places the tip
 * below it. Leave, a mouse press or Hide cancels both the delay and the tip. The tip window is
 * created on the first show, reused for every widget after that, and deleted by the manager.
 */
#include "plataforma/kit/fita/RibbonTooltip.h"

#include "plataforma/kit/fita/RibbonStyle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace kit {

RibbonTooltip::RibbonTooltip(QWidget* parent) : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ribbonTooltip"));
    // Showing the tip must not take focus or activation from the window the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setStyleSheet(QStringLiteral("#ribbonTooltip { background: #ffffff; border: 1px solid #c5cad2; }"
                                 "QLabel { color: #262b33; background: transparent; }"));
    m_icon = new QLabel(this);
    m_title = new QLabel(this);
    m_description = new QLabel(this);
    RibbonStyle::followFont(m_title, &RibbonStyle::boldFont);
    m_title->setObjectName(QStringLiteral("ribbonTooltipTitle"));
    RibbonStyle::followFont(m_description);
    m_description->setObjectName(QStringLiteral("ribbonTooltipDescription"));
    m_description->setWordWrap(true);
    m_description->setStyleSheet(QStringLiteral("color: #4a515c;"));

    auto* texto = new QVBoxLayout;
    texto->setSpacing(5);
    texto->addWidget(m_title);
    texto->addWidget(m_description);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(8, 7, 10, 9);
    linha->setSpacing(8);
    linha->addWidget(m_icon, 0, Qt::AlignTop);
    linha->addLayout(texto);
}

void RibbonTooltip::setContent(const QString& title, const QString& description, const QIcon& icon)
{
    m_title->setText(title);
    m_description->setText(description);
    // A hidden label takes no room in the layout, so a title-only tip has no empty line under it.
    m_description->setVisible(!description.isEmpty());
    m_icon->setVisible(!icon.isNull());
    // With a null icon the label keeps its old pixmap, but it stays hidden.
    if (!icon.isNull()) m_icon->setPixmap(RibbonStyle::pixmap(icon, RibbonStyle::kLargeIcon));
    // A wrapped label picks a narrow width of its own; give it the whole width allowed when the text needs it.
    const int natural = m_description->fontMetrics().horizontalAdvance(description) + 2;
    // For example, a description 120 px wide gets 122 px. One 400 px wide is held to the 180 px
    // default and wraps onto several lines.
    m_description->setFixedWidth(qMin(natural, m_maxWidth));
    // The height comes from the fixed width, so every wrapped line fits before adjustSize sizes
    // the frame.
    m_description->setMinimumHeight(m_description->heightForWidth(m_description->width()));
    // showFor reads width() and height() right after this to place the tip, so they must already
    // match the new content.
    adjustSize();
}

// The new width applies from the next setContent.
void RibbonTooltip::setMaximumTextWidth(int pixels) { m_maxWidth = pixels; }

QString RibbonTooltip::title() const { return m_title->text(); }
QString RibbonTooltip::description() const { return m_description->text(); }

RibbonTooltipManager::RibbonTooltipManager(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(900);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // The QPointer is null if the widget was destroyed during the delay. The underMouse check
        // drops a show whose pointer has already moved away.
        if (m_pending && m_pending->underMouse()) showFor(m_pending);
    });
}

RibbonTooltipManager::~RibbonTooltipManager()
{
    // The tip is created without a parent, so nothing else deletes it.
    if (m_tip) delete m_tip;
}

void RibbonTooltipManager::attach(QWidget* widget, Provider provider)
{
    // The filter and the cleanup connection go in only once per widget. Attaching again just
    // replaces the provider.
    if (!m_providers.contains(widget)) {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this, widget] { m_providers.remove(widget); });
    }
    m_providers.insert(widget, std::move(provider));
}

bool RibbonTooltipManager::showFor(QWidget* widget)
{
    auto it = m_providers.find(widget);
    if (it == m_providers.end()) return false;
    // The provider runs at show time, not at attach time.
    const Content c = (*it)();
    // With no title and no description, nothing is shown and the call reports false.
    if (c.title.isEmpty() && c.description.isEmpty()) return false;
    if (!m_tip) m_tip = new RibbonTooltip;
    m_tip->setMaximumTextWidth(m_maxWidth);
    m_tip->setContent(c.title, c.description, m_showIcons ? c.icon : QIcon());
    // Below the control, kept on its screen.
    QPoint pos = widget->mapToGlobal(QPoint(0, widget->height() + 4));
    if (const QScreen* tela = widget->screen()) {
        const QRect area = tela->availableGeometry();
        // The qMax keeps the upper bound at or above the lower one when the tip is wider than the
        // screen area. Example: area 0–1919, tip 300 wide, control at x 1800 gives x 1619.
        pos.setX(qBound(area.left(), pos.x(), qMax(area.left(), area.right() - m_tip->width())));
        // If the tip would overflow the bottom, it flips above the control with the same 4 px gap.
        if (pos.y() + m_tip->height() > area.bottom())
            pos.setY(widget->mapToGlobal(QPoint(0, 0)).y() - m_tip->height() - 4);
    }
    m_tip->move(pos);
    m_tip->show();
    // tipOwner reports this widget until hideTip runs.
    m_owner = widget;
    return true;
}

void RibbonTooltipManager::hideTip()
{
    // Stopping the timer also cancels a show that has not happened yet.
    m_timer.stop();
    m_pending = nullptr;
    if (m_tip) m_tip->hide();
    m_owner = nullptr;
}

RibbonTooltip* RibbonTooltipManager::visibleTip() const { return m_tip && m_tip->isVisible() ? m_tip.data() : nullptr; }

bool RibbonTooltipManager::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    // Swallowing ToolTip stops the platform tip from showing along with this one.
    case QEvent::ToolTip: return true; // ours replaces the platform's
    case QEvent::Enter:
        // Entering a control first hides any tip another control left open, then restarts the full
        // delay.
        hideTip();
        m_pending = w;
        m_timer.start();
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide: hideTip(); break;
    default: break;
    }
    // The other events are not consumed, so the widget still handles them itself.
    return QObject::eventFilter(watched, event);
}

} // namespace kit
