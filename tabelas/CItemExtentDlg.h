#pragma once

// The small number dialog: how many rows to add. The edit takes digits only; the arrow keys step the number within
// the range; "OK" refuses a number outside the range with a message and stays open.

#include "plataforma/kit/ResizableDialog.h"

#include <QString>

class QLabel;
class QLineEdit;

namespace quadro {
class IMessageService;
}

namespace tabelas {

class CItemExtentDlg : public kit::ResizableDialog {
    Q_OBJECT
public:
    CItemExtentDlg(quadro::IMessageService& mensagens, QString caption, QString prompt, int value, int minimum,
                   int maximum, QWidget* parent = nullptr);

    int Valor() const { return m_value; }
    QLineEdit* Edit() const { return m_edit; }
    QLabel* Prompt() const { return m_prompt; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    quadro::IMessageService& m_mensagens;
    QLabel* m_prompt = nullptr;
    QLineEdit* m_edit = nullptr;
    int m_value;
    int m_minimum;
    int m_maximum;
};

} // namespace tabelas
