#pragma once

// One group of a ribbon tab: its controls laid out in columns (a large control fills a column, small ones stack
// three to a column), its caption along the bottom and, when it has one, the dialog launcher at the caption's right.

#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;
class QToolButton;

namespace kit {

class RibbonGroup : public QWidget {
    Q_OBJECT
public:
    explicit RibbonGroup(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return m_caption; }

    void addLarge(QWidget* control);
    void addSmall(QWidget* control, bool newColumn);
    void setLauncher(QToolButton* launcher);
    QToolButton* launcher() const { return m_launcher; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_caption;
    QHBoxLayout* m_columns;
    QVBoxLayout* m_smallColumn = nullptr;
    int m_smallCount = 0;
    QToolButton* m_launcher = nullptr;
};

}  // namespace kit
