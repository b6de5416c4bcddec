#pragma once

// Key tips: pressing and releasing Alt in the ribbon's window shows a letter badge on the application button,
// the quick access items and every tab; typing a tab's letters opens it and shows its controls' badges; typing a
// control's letters runs it (or opens its list). Esc goes back one level; a click or Alt again ends the mode.

#include "plataforma/kit/fita/RibbonBar.h"

#include <QObject>
#include <QPointer>
#include <vector>

class QLabel;

namespace kit {

class RibbonKeyTips : public QObject {
    Q_OBJECT
public:
    explicit RibbonKeyTips(RibbonBar& ribbon);
    ~RibbonKeyTips() override;

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    // 0 hidden, 1 the first level, 2 a tab's controls.
    int level() const { return m_level; }
    void showTopLevel();
    void showTab(int index);
    void hideTips();
    // Types `text` as the user would; true when it matched something.
    bool type(const QString& text);
    // Badges now shown, as tip -> target widget.
    std::vector<std::pair<QString, QWidget*>> shownTips() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTargets(std::vector<RibbonBar::KeyTipTarget> targets);
    void clearBadges();
    bool belongsToRibbonWindow(QObject* o) const;

    RibbonBar& m_ribbon;
    std::vector<RibbonBar::KeyTipTarget> m_targets;
    std::vector<QPointer<QLabel>> m_badges;
    QString m_typed;
    int m_level = 0;
    bool m_enabled = true;
    bool m_altAlone = false;
};

} // namespace kit
