#pragma once

// "Definir quantidade de empréstimos": the number of loans of the model, 1 to 10. The creator reads Quantidade()
// after the dialog ends with Accepted.

#include <QDialog>

class QSpinBox;

namespace quadro {
class IMessageService;
}

class CDlgQtdEmprestimos : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinimo = 1;
    static constexpr int kMaximo = 10;

    // `quantidade` as the model stores it: a count outside 1 to 10 from an old file is shown as it is (the box
    // takes it, and OK refuses it until the user gives one in range); 0, a count never stored, shows 1.
    CDlgQtdEmprestimos(int quantidade, quadro::IMessageService& mensagens, QWidget* parent = nullptr);

    int Quantidade() const { return m_quantidade; }

public slots:
    void accept() override;

private:
    quadro::IMessageService& m_mensagens;
    QSpinBox* m_edicao = nullptr;
    int m_quantidade = 1;
};
