#pragma once

// A horizontal strip that shows a wider content through a window: when the content does not fit, arrow buttons
// at either end (and the mouse wheel) move it. Before each layout the owner is asked to fit the content to the
// width there is (eliding tabs, collapsing groups) and answers the width the content then needs.

#include <QWidget>
#include <functional>

class QToolButton;

namespace kit {

class RibbonScrollStrip : public QWidget {
    Q_OBJECT
public:
    // `content` becomes the strip's child; `preferred` is its width with room to spare (the strip's size hint);
    // `fit` gets the strip's width, fits the content to it and returns the width the content then needs.
    RibbonScrollStrip(QWidget* content, std::function<int()> preferred, std::function<int(int)> fit,
                      QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    // How far the content is moved left, in pixels (0 when it fits).
    int offset() const { return m_offset; }
    bool isScrollable() const { return m_needed > width(); }
    void scrollBy(int dx);
    // Scrolls the least needed to show `descendant` of the content whole.
    void ensureVisible(QWidget* descendant);
    // Fits and places the content again (after a change of what it holds).
    void relayout();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QWidget* m_content;
    std::function<int()> m_preferred;
    std::function<int(int)> m_fit;
    QToolButton* m_left;
    QToolButton* m_right;
    int m_needed = 0;
    int m_offset = 0;
    bool m_relayoutQueued = false;
};

} // namespace kit
