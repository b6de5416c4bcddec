#pragma once

// One group of a ribbon tab: its controls laid out in columns (a large control fills a column, small ones stack
// three to a column), its caption along the bottom and, when it has one, the dialog launcher at the caption's right.
//
// When its page is too narrow the group collapses to one large drop-down button with its caption; the button
// opens the whole group (controls, caption and launcher) in a pop-up below it.

#include <QWidget>
#include <vector>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class QToolButton;

namespace kit {

class RibbonButton;

class RibbonGroup : public QWidget {
    Q_OBJECT
public:
    explicit RibbonGroup(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }

    void addLarge(QWidget* control);
    void addSmall(QWidget* control, bool newColumn);
    void setLauncher(QToolButton* launcher);
    QToolButton* launcher() const { return m_launcher; }

    // Widths the group takes laid out whole and collapsed.
    int expandedWidth() const;
    int collapsedWidth() const;
    bool isCollapsed() const { return m_collapsed; }
    void setCollapsed(bool collapsed);
    RibbonButton* collapsedButton() const { return m_collapsedButton; }
    // The pop-up of a collapsed group (its controls live there while collapsed).
    QFrame* popup() const { return m_popup; }
    void showPopup();
    void closePopup();
    // Takes the ribbon style's heights again and measures every control afresh (after a font change).
    void refreshLayout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Body;

    QString m_caption;
    Body* m_body;
    QHBoxLayout* m_columns;
    QVBoxLayout* m_layout;
    QVBoxLayout* m_smallColumn = nullptr;
    int m_smallCount = 0;
    std::vector<QWidget*> m_cells; // one small control each
    QToolButton* m_launcher = nullptr;
    RibbonButton* m_collapsedButton;
    QFrame* m_popup;
    bool m_collapsed = false;
};

} // namespace kit
