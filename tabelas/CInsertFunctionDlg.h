#pragma once

// The "Insert Function" dialog of the formula grid: the formula engine's functions by category, filtered by a
// search text, with the focused function's signature and description; "Insert" gives the start text of the cell
// editor ("=SUM("). Its size and position are kept in the settings.

#include "plataforma/kit/ResizableDialog.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quadro {
class ISettings;
}

namespace tabelas {

class CInsertFunctionDlg : public kit::ResizableDialog {
    Q_OBJECT
public:
    explicit CInsertFunctionDlg(quadro::ISettings* configuracoes, QWidget* parent = nullptr);
    ~CInsertFunctionDlg() override;

    // "=NAME(" of the chosen function; empty without one.
    const QString& TextoResultado() const { return m_resultado; }

    QLineEdit* Pesquisa() const { return m_pesquisa; }
    QComboBox* Categorias() const { return m_categorias; }
    QListWidget* Funcoes() const { return m_funcoes; }
    QLabel* Assinatura() const { return m_assinatura; }
    QLabel* Descricao() const { return m_descricao; }
    QPushButton* BotaoInserir() const { return m_inserir; }

    void PreencherFuncoes(int categoria);
    bool MontarTextoFuncao();
    void accept() override;

protected:
    void done(int resultado) override;

private:
    void FocoMudou();

    quadro::ISettings* m_configuracoes;
    QString m_resultado;
    QLineEdit* m_pesquisa = nullptr;
    QComboBox* m_categorias = nullptr;
    QListWidget* m_funcoes = nullptr;
    QLabel* m_assinatura = nullptr;
    QLabel* m_descricao = nullptr;
    QPushButton* m_inserir = nullptr;
    bool m_preenchendo = false;
};

} // namespace tabelas
