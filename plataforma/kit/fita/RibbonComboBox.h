#pragma once

// A ribbon drop-down list whose entries the ribbon draws itself (flat, in the ribbon's colours), following its
// command's state. Choosing an entry runs the command; its handler reads the chosen entry from the combo.

#include <QComboBox>
#include <QPointer>

class QAction;

namespace kit {

class RibbonComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit RibbonComboBox(QWidget* parent = nullptr);

    void setCommandAction(QAction* action);
    QAction* commandAction() const { return m_action.data(); }

private:
    QPointer<QAction> m_action;
};

} // namespace kit
