#pragma once

// The start dialog: the first actions after start-up. Its three action buttons post their command (new, open,
// the first recent file) to the application and close the dialog; the command runs once the dialog has gone.

#include <QDialog>

namespace quadro {
class Application;
}
class QPushButton;

class CDlgTransparent : public QDialog {
    Q_OBJECT
public:
    explicit CDlgTransparent(quadro::Application& app, QWidget* parent = nullptr);

private:
    QPushButton* Botao(const char* nomeObjeto, const char* icone, const QString& texto);
    void Postar(int comando);
    void AbrirEndereco(const QString& endereco);

    quadro::Application& m_app;
};
