/*
 * A full-window overlay with a left column of entries on the accent colour and a stack of pages
 * filling the rest. m_entries holds the column in order: command entries mirror a registry QAction
 * and trigger it after closing, tab entries are checkable buttons with an optional page, and
 * separators have id 0 and no button. Because only tab buttons are checkable, lookups use that to
 * tell tabs from commands. showOver parents the view to a window, tracks that window's resizes
 * through an event filter, chooses the first tab when none is current and remembers the focus.
 * closeBackstage gives the focus back and hides the view.
 */
#include "plataforma/kit/fita/BackstageView.h"

#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/kit/fita/RibbonStyle.h"
#include "plataforma/quadro/StringTable.h"
#include "plataforma/quadro/UpdatePass.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace kit {

namespace {

constexpr int kColumnWidth = 212;

// An entry of the column: white text on the accent colour; the chosen tab stands out in a lighter band with a
// bar at its left edge.
class ItemColuna : public QAbstractButton {
public:
    ItemColuna(const QString& text, bool tab, QWidget* parent) : QAbstractButton(parent), m_tab(tab)
    {
        setText(text);
        setCheckable(tab);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        QFont f = QApplication::font();
        f.setPixelSize(tab ? 15 : 14);
        setFont(f);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Tabs are 42 pixels tall and commands 36; the column's fixed width sets the real width.
    QSize sizeHint() const override { return {kColumnWidth, m_tab ? 42 : 36}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = rect();
        if (isChecked()) {
            p.fillRect(r, RibbonStyle::accentDark());
            // The chosen tab gets a 4 pixel white bar at its left edge.
            p.fillRect(QRect(0, 0, 4, r.height()), QColor(0xff, 0xff, 0xff));
        } else if (isEnabled() && underMouse()) {
            p.fillRect(r, isDown() ? RibbonStyle::accentDark() : RibbonStyle::accentLight());
        }
        p.setFont(font());
        p.setPen(isEnabled() ? QColor(0xff, 0xff, 0xff) : QColor(0x8f, 0xb0, 0xd6));
        p.drawText(r.adjusted(28, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   quadro::StringTable::withoutAccessKey(text()));
    }

private:
    bool m_tab;
};

// The way back to the document: a ring with a left arrow, white on the accent colour.
class BotaoVoltar : public QAbstractButton {
public:
    explicit BotaoVoltar(QWidget* parent) : QAbstractButton(parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        setFixedSize(kColumnWidth, 64);
        setToolTip(QStringLiteral("Voltar"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The ring is centred at (44, 34) in the 212 by 64 button. The arrow is a shaft from +7 to
        // -7 with two head strokes from (-1, ±6) to its tip.
        const QPointF c(44, 34);
        const qreal raio = 15;
        if (underMouse()) {
            p.setPen(Qt::NoPen);
            p.setBrush(RibbonStyle::accentLight());
            p.drawEllipse(c, raio + 3, raio + 3);
        }
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, raio, raio);
        QPainterPath seta;
        seta.moveTo(c.x() + 7, c.y());
        seta.lineTo(c.x() - 7, c.y());
        seta.moveTo(c.x() - 1, c.y() - 6);
        seta.lineTo(c.x() - 7, c.y());
        seta.lineTo(c.x() - 1, c.y() + 6);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(seta);
    }
};

class Separador : public QWidget {
public:
    explicit Separador(QWidget* parent) : QWidget(parent) { setFixedHeight(17); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QColor(0xff, 0xff, 0xff, 70));
        // The line runs across the middle of the 17 pixel height, 24 pixels in from each side.
        p.drawLine(24, height() / 2, width() - 24, height() / 2);
    }
};

} // namespace

BackstageView::BackstageView(RibbonActionRegistry& registry, QWidget* parent) : QWidget(parent), m_registry(registry)
{
    setObjectName(QStringLiteral("backstageView"));
    // Strong focus lets the view hold the keyboard focus, so Escape reaches keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_StyledBackground, false);
    // The background comes from paintEvent, not from the style or autofill.
    setAutoFillBackground(false);
    hide();

    m_column = new QWidget(this);
    m_column->setObjectName(QStringLiteral("backstageColumn"));
    m_column->setFixedWidth(kColumnWidth);
    auto* coluna = new QVBoxLayout(m_column);
    coluna->setContentsMargins(0, 0, 0, 16);
    coluna->setSpacing(0);
    m_back = new BotaoVoltar(m_column);
    m_back->setObjectName(QStringLiteral("backstageBack"));
    connect(m_back, &QAbstractButton::clicked, this, &BackstageView::closeBackstage);
    coluna->addWidget(m_back);
    coluna->addSpacing(6);
    // Entries go into this inner layout, which sits between the back button and the stretch, so
    // they stay packed at the top.
    m_columnLayout = new QVBoxLayout;
    m_columnLayout->setSpacing(0);
    coluna->addLayout(m_columnLayout);
    coluna->addStretch();

    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("backstagePages"));

    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(m_column);
    l->addWidget(m_pages, 1);
}

BackstageView::~BackstageView()
{
    // The filter on the window is removed so the window does not keep calling into a destroyed
    // view.
    if (m_window) m_window->removeEventFilter(this);
}

void BackstageView::addCommand(quadro::CommandId id)
{
    QAction* a = m_registry.action(id);
    auto* b = new ItemColuna(a->text(), false, m_column);
    b->setObjectName(QStringLiteral("backstageCommand_%1").arg(id));
    b->setToolTip(m_registry.description(id));
    // The button follows the action's enabled state, visibility and text. It is connected with the
    // button as context, so the connection ends when the button is deleted.
    auto sincronizar = [b, a] {
        b->setEnabled(a->isEnabled());
        b->setVisible(a->isVisible());
        b->setText(a->text());
    };
    connect(a, &QAction::changed, b, sincronizar);
    sincronizar();
    connect(b, &QAbstractButton::clicked, this, [this, a] {
        // A click on a disabled entry does nothing.
        if (!a->isEnabled()) return;
        // Closed first: the command may open a dialog or a document that should not sit behind the backstage.
        closeBackstage();
        a->trigger();
    });
    m_columnLayout->addWidget(b);
    // Command entries have no page.
    m_entries.push_back({id, b, nullptr});
}

void BackstageView::addTab(quadro::CommandId id, QWidget* page)
{
    // Tab captions are read from the registry once and do not follow later changes.
    auto* b = new ItemColuna(m_registry.caption(id), true, m_column);
    b->setObjectName(QStringLiteral("backstageTab_%1").arg(id));
    connect(b, &QAbstractButton::clicked, this, [this, id] { setCurrentTab(id); });
    m_columnLayout->addWidget(b);
    // A tab without a page leaves the stack on whatever page it showed before.
    if (page) m_pages->addWidget(page);
    m_entries.push_back({id, b, page});
}

void BackstageView::addSeparator()
{
    auto* s = new Separador(m_column);
    m_columnLayout->addWidget(s);
    m_separators.push_back(s);
    // Separators get an entry with id 0 so that entries() reports the column in order.
    m_entries.push_back({0, nullptr, nullptr});
}

void BackstageView::clear()
{
    for (Entry& e : m_entries) {
        // Pages are taken out of the stack, hidden and left with no parent instead of being
        // deleted; buttons and separators are deleted.
        if (e.page) {
            m_pages->removeWidget(e.page);
            e.page->hide();
            e.page->setParent(nullptr);
        }
        delete e.button;
    }
    for (QWidget* s : m_separators) delete s;
    m_separators.clear();
    m_entries.clear();
    // Resetting the current tab makes the next showOver choose the first tab again.
    m_currentTab = 0;
}

std::vector<quadro::CommandId> BackstageView::entries() const
{
    std::vector<quadro::CommandId> ids;
    for (const Entry& e : m_entries) ids.push_back(e.id);
    return ids;
}

QAbstractButton* BackstageView::commandButton(quadro::CommandId id) const
{
    for (const Entry& e : m_entries)
        if (e.id == id && e.button && !e.button->isCheckable()) return e.button;
    return nullptr;
}

QAbstractButton* BackstageView::tabButton(quadro::CommandId id) const
{
    for (const Entry& e : m_entries)
        if (e.id == id && e.button && e.button->isCheckable()) return e.button;
    return nullptr;
}

void BackstageView::setCurrentTab(quadro::CommandId id)
{
    // Each tab button is checked only if its id matches. An id with no tab unchecks all of them
    // and still becomes the current tab.
    for (const Entry& e : m_entries) {
        if (!e.button || !e.button->isCheckable()) continue;
        const bool escolhida = e.id == id;
        e.button->setChecked(escolhida);
        if (escolhida && e.page) m_pages->setCurrentWidget(e.page);
    }
    // tabChanged is emitted only when the current tab actually changes.
    if (id != m_currentTab) {
        m_currentTab = id;
        emit tabChanged(id);
    }
}

QWidget* BackstageView::currentPage() const
{
    // This returns null while the current tab has no page or no tab is current.
    for (const Entry& e : m_entries)
        if (e.id == m_currentTab && e.page) return e.page;
    return nullptr;
}

void BackstageView::showOver(QWidget* window)
{
    if (!window) return;
    // The view is reparented and the filter moved only when the window changes; showing again over
    // the same window skips this.
    if (m_window != window) {
        if (m_window) m_window->removeEventFilter(this);
        m_window = window;
        setParent(window);
        window->installEventFilter(this);
    }
    if (m_currentTab == 0) {
        for (const Entry& e : m_entries)
            if (e.button && e.button->isCheckable()) {
                setCurrentTab(e.id);
                break;
            }
    }
    // The view covers the whole window; the event filter keeps it that size afterwards.
    setGeometry(window->rect());
    QWidget* foco = window->focusWidget();
    // Focus inside the backstage, such as when it is shown again while open, is not remembered as
    // the place to return to.
    m_previousFocus = foco && foco != this && !isAncestorOf(foco) ? foco : nullptr;
    show();
    raise();
    setFocus();
    // The registry's update pass runs at once, while the view is already visible and before opened
    // is emitted.
    m_registry.updatePass().runNow();
    emit opened();
}

void BackstageView::closeBackstage()
{
    if (!isVisible()) return;
    // Focus is moved only when it is inside the backstage. It goes back to the remembered widget
    // if that widget is still visible and enabled; otherwise it is cleared so it does not stay on
    // a hidden widget.
    if (QWidget* foco = window() ? window()->focusWidget() : nullptr; foco == this || isAncestorOf(foco)) {
        if (m_previousFocus && m_previousFocus->isVisible() && m_previousFocus->isEnabled())
            m_previousFocus->setFocus(Qt::OtherFocusReason);
        else
            foco->clearFocus();
    }
    hide();
    emit closed();
}

bool BackstageView::eventFilter(QObject* watched, QEvent* event)
{
    // While shown, the view follows the window's size. The base filter's result is returned, so
    // the event still reaches the window.
    if (watched == m_window && event->type() == QEvent::Resize && isVisible()) setGeometry(m_window->rect());
    return QWidget::eventFilter(watched, event);
}

void BackstageView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        closeBackstage();
        return;
    }
    QWidget::keyPressEvent(event);
}

void BackstageView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), RibbonStyle::panel());
    // The accent band is painted behind the column at full height; the column itself fills no
    // background.
    p.fillRect(QRect(0, 0, kColumnWidth, height()), RibbonStyle::accent());
}

} // namespace kit
