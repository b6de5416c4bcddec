#pragma once

// Rich screen tips for command controls: a bold title (the caption, with the shortcut when there is one), the
// description below it wrapped to a maximum width, and optionally the command's icon, shown after a delay of their
// own rather than the platform's.

#include <QFrame>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <functional>

class QLabel;

namespace kit {

class RibbonTooltip : public QFrame {
    Q_OBJECT
public:
    explicit RibbonTooltip(QWidget* parent = nullptr);

    void setContent(const QString& title, const QString& description, const QIcon& icon = QIcon());
    void setMaximumTextWidth(int pixels);

    QString title() const;
    QString description() const;

private:
    QLabel* m_title;
    QLabel* m_description;
    QLabel* m_icon;
    int m_maxWidth = 180;
};

class RibbonTooltipManager : public QObject {
    Q_OBJECT
public:
    struct Content {
        QString title;
        QString description;
        QIcon icon;
    };
    // Asked when the tip is about to show, so it reflects the command's current caption.
    using Provider = std::function<Content()>;

    explicit RibbonTooltipManager(QObject* parent = nullptr);
    ~RibbonTooltipManager() override;

    void setDelay(int ms) { m_timer.setInterval(ms); }
    int delay() const { return m_timer.interval(); }
    void setMaximumWidth(int pixels) { m_maxWidth = pixels; }
    int maximumWidth() const { return m_maxWidth; }
    void setShowIcons(bool on) { m_showIcons = on; }

    // `widget` shows the provider's tip when hovered; its platform tool tip is suppressed.
    void attach(QWidget* widget, Provider provider);

    // Shows the tip of `widget` now (what hovering does once the delay has passed); false when it has none.
    bool showFor(QWidget* widget);
    void hideTip();
    RibbonTooltip* visibleTip() const;
    QWidget* tipOwner() const { return m_owner; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<QWidget*, Provider> m_providers;
    QPointer<QWidget> m_pending;
    QPointer<QWidget> m_owner;
    QPointer<RibbonTooltip> m_tip;
    QTimer m_timer;
    int m_maxWidth = 180;
    bool m_showIcons = true;
};

} // namespace kit
