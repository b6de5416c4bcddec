/*
 * Drives a ribbon's key tips through an application-wide event filter, on three levels held in
 * m_level: 0 none shown, 1 the top tips, 2 the tips of one tab. Pressing and releasing Alt alone
 * toggles level 1. Typed letters and digits build up in m_typed and are matched against the shown
 * targets; a match either opens a tab at level 2 or hides everything and activates a control. Each
 * tip is a QLabel badge on the ribbon's window, and every change of level discards the old badges.
 */
#include "plataforma/kit/fita/RibbonKeyTips.h"

#include "plataforma/kit/fita/RibbonStyle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

namespace kit {

// The filter sees every widget's events, so eventFilter checks that a key event belongs to the
// ribbon's window.
RibbonKeyTips::RibbonKeyTips(RibbonBar& ribbon) : QObject(&ribbon), m_ribbon(ribbon) { qApp->installEventFilter(this); }

RibbonKeyTips::~RibbonKeyTips()
{
    // qApp is checked because the application object may already be gone when this object is
    // destroyed.
    if (qApp) qApp->removeEventFilter(this);
    clearBadges();
}

void RibbonKeyTips::setEnabled(bool on)
{
    m_enabled = on;
    if (!on) hideTips();
}

void RibbonKeyTips::showTopLevel()
{
    m_level = 1;
    showTargets(m_ribbon.topKeyTips());
}

void RibbonKeyTips::showTab(int index)
{
    m_level = 2;
    showTargets(m_ribbon.tabKeyTips(index));
}

void RibbonKeyTips::hideTips()
{
    m_level = 0;
    m_targets.clear();
    m_typed.clear();
    clearBadges();
}

void RibbonKeyTips::clearBadges()
{
    for (auto& b : m_badges)
        if (b) {
            b->hide();
            b->deleteLater();
        }
    m_badges.clear();
}

void RibbonKeyTips::showTargets(std::vector<RibbonBar::KeyTipTarget> targets)
{
    clearBadges();
    m_typed.clear();
    m_targets.clear();
    QWidget* janela = m_ribbon.window();
    for (auto& t : targets) {
        // Hidden or destroyed targets get no badge and cannot be matched by typing.
        if (!t.widget || !t.widget->isVisible()) continue;
        auto* badge = new QLabel(t.tip, janela);
        badge->setObjectName(QStringLiteral("ribbonKeyTip_") + t.tip);
        QFont f = RibbonStyle::captionFont();
        f.setBold(true);
        badge->setFont(f);
        badge->setAlignment(Qt::AlignCenter);
        const bool ativo = t.widget->isEnabled();
        badge->setStyleSheet(QStringLiteral("background: %1; color: #ffffff; border-radius: 3px; padding: 1px 4px;")
                                 .arg(ativo ? RibbonStyle::keyTip().name() : RibbonStyle::textDisabled().name()));
        badge->adjustSize();
        badge->setMinimumWidth(16);
        const QWidget* w = t.widget;
        // Centred under a tab, a quick access item or a large control; beside the icon of a small one.
        const bool pequeno = m_level == 2 && w->height() < RibbonStyle::kContentHeight / 2;
        QPoint p = pequeno ? w->mapTo(janela, QPoint(12, w->height() / 2))
                           : w->mapTo(janela,
                                      QPoint((w->width() - badge->width()) / 2, w->height() - badge->height() / 2 + 3));
        badge->move(p);
        badge->show();
        badge->raise();
        m_badges.emplace_back(badge);
        // Only shown targets are kept, in the same order as their badges.
        m_targets.push_back(std::move(t));
    }
}

std::vector<std::pair<QString, QWidget*>> RibbonKeyTips::shownTips() const
{
    std::vector<std::pair<QString, QWidget*>> out;
    for (const auto& t : m_targets) out.emplace_back(t.tip, t.widget.data());
    return out;
}

bool RibbonKeyTips::type(const QString& text)
{
    if (m_level == 0) return false;
    // Typing is upper-cased, so "h" matches a tip "H".
    m_typed += text.toUpper();
    bool prefixo = false;
    for (const auto& t : m_targets) {
        if (t.tip == m_typed) {
            // The target is copied because showTab and hideTips clear m_targets, which would
            // destroy the element t refers to.
            const RibbonBar::KeyTipTarget alvo = t;
            if (alvo.opensTab) {
                // activate runs before showTab, and showTargets gives badges only to visible
                // widgets.
                if (alvo.activate) alvo.activate();
                showTab(alvo.tab);
            } else {
                // The tips are gone before the control's action runs.
                hideTips();
                if (alvo.widget && alvo.widget->isEnabled() && alvo.activate) alvo.activate();
            }
            return true;
        }
        if (t.tip.startsWith(m_typed)) prefixo = true;
    }
    // Example: with tips "FF" and "FS", typing "F" keeps the prefix; a following "X" makes "FX",
    // which matches nothing, so the buffer clears and false is returned.
    if (!prefixo) m_typed.clear(); // no such tip: start over
    return prefixo;
}

bool RibbonKeyTips::belongsToRibbonWindow(QObject* o) const
{
    auto* w = qobject_cast<QWidget*>(o);
    return w && w->window() == m_ribbon.window();
}

bool RibbonKeyTips::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_enabled) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!belongsToRibbonWindow(watched)) break;
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Alt) {
            // A fresh Alt press arms the toggle; any other key in between disarms it.
            m_altAlone = !k->isAutoRepeat();
            break;
        }
        m_altAlone = false;
        // At level 0 every other key passes through untouched.
        if (m_level == 0) break;
        if (k->key() == Qt::Key_Escape) {
            if (m_level == 2)
                showTopLevel();
            else
                hideTips();
            return true;
        }
        // A letter or digit is consumed even when it matches no tip. Any other key hides the tips
        // and still passes through.
        if (!k->text().isEmpty() && k->text()[0].isLetterOrNumber()) {
            type(k->text());
            return true;
        }
        hideTips();
        break;
    }
    case QEvent::KeyRelease: {
        if (!belongsToRibbonWindow(watched)) break;
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Alt && m_altAlone && !k->isAutoRepeat()) {
            m_altAlone = false;
            if (m_level == 0)
                showTopLevel();
            else
                hideTips();
            return true;
        }
        break;
    }
    // Any mouse press in the application, or a window losing activation, hides the tips without
    // consuming the event.
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
        m_altAlone = false;
        if (m_level != 0) hideTips();
        break;
    default: break;
    }
    return false;
}

} // namespace kit
