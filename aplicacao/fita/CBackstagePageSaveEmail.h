#pragma once

// The sub-page "Enviar por e-mail" of the backstage page "Salvar & Enviar": one button that sends the active
// model to the desktop's mail program as an attachment (the document's mail command, reached through the router).

#include <QWidget>
#include <functional>

class QToolButton;

class CBackstagePageSaveEmail : public QWidget {
    Q_OBJECT
public:
    // `enviar` runs the mail command; the button queues it, so the click returns first.
    CBackstagePageSaveEmail(const QString& legendaBotao, const QString& explicacao, std::function<void()> enviar,
                            QWidget* parent = nullptr);

    QToolButton* BotaoAnexo() const { return m_botao; }

private:
    QToolButton* m_botao;
};
