#pragma once

// A flat ribbon button in one of three sizes: large (icon over a caption of up to two lines), small (icon beside
// the caption) or icon only. Its state is its action's, which the update passes keep current; a split button
// runs its command from the main part and opens its list from the arrow part; a pop-up only opens its list.

#include "plataforma/kit/fita/RibbonDef.h"

#include <QToolButton>

namespace kit {

class RibbonButton : public QToolButton {
    Q_OBJECT
public:
    RibbonButton(RibbonControlKind kind, RibbonControlSize size, QWidget* parent = nullptr);

    // Follows `action` (enabled, visible, checked, caption); clicks trigger it unless this is a pop-up.
    void setCommandAction(QAction* action);
    QAction* commandAction() const { return m_action; }

    // A caption used in place of the action's (pop-ups without a command of their own).
    void setCaption(const QString& caption);
    // An icon used in place of the action's.
    void setIconOverride(const QIcon& icon);
    QString caption() const; // without the access key's "&"

    RibbonControlKind kind() const { return m_kind; }
    RibbonControlSize controlSize() const { return m_size; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void syncFromAction();
    QStringList captionLines() const;
    bool hasArrow() const;
    QIcon iconToPaint() const;
    QRect arrowRect() const; // split buttons: the part that opens the list

    RibbonControlKind m_kind;
    RibbonControlSize m_size;
    QAction* m_action = nullptr;
    QString m_caption;
    QIcon m_iconOverride;
    mutable QString m_letterCaption;
    mutable QIcon m_letterIcon;
    bool m_hovered = false;
    bool m_overArrow = false;
};

} // namespace kit
