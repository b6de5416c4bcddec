#pragma once

// A gallery slot: a grid of items the program supplies (colours, styles, an undo list), shown in place in a group
// or inside a drop-down list. Choosing an item records it as the chosen one and runs the gallery's command, whose
// handler reads the choice.

#include <QIcon>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class QAction;
class QListWidget;

namespace kit {

class RibbonGallery : public QWidget {
    Q_OBJECT
public:
    struct Item {
        QString text;
        QIcon icon;
        QVariant data;
    };

    explicit RibbonGallery(QWidget* parent = nullptr);

    void setCommandAction(QAction* action);
    QAction* commandAction() const { return m_action.data(); }

    void setItems(const QList<Item>& items);
    Item item(int index) const;

    int chosenIndex() const { return m_chosen; }
    // Chooses `index` and runs the command, as a click does.
    void choose(int index);

signals:
    void itemChosen(int index);

private:
    QListWidget* m_list;
    QList<Item> m_items;
    QPointer<QAction> m_action;
    int m_chosen = -1;
    bool m_labels = true;
};

} // namespace kit
