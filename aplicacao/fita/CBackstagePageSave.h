#pragma once

// The backstage page "Salvar & Enviar": a column of tab buttons ("Enviar por e-mail" under "Salvar & Enviar", then
// "Criar planilha do MS Excel" and "Criar arquivo PDF" under "Tipos de Arquivos") and, to the right, the sub-page of
// the selected button. Only "Enviar por e-mail" has a sub-page; the two file types only become the selected button
// (the exports themselves are the ribbon's). Before any button is selected the e-mail sub-page already shows.

#include <QWidget>
#include <functional>
#include <vector>

class QToolButton;
class CBackstagePageSaveEmail;
namespace quadro {
class StringTable;
}

class CBackstagePageSave : public QWidget {
    Q_OBJECT
public:
    CBackstagePageSave(const quadro::StringTable& textos, std::function<void()> enviarEmail, QWidget* parent = nullptr);

    // Makes `id` the selected button (what its focus or a click does); unknown ids are ignored.
    void Selecionar(int id);
    int Selecionado() const { return m_selecionado; }
    QToolButton* Botao(int id) const;
    CBackstagePageSaveEmail* PaginaEmail() const { return m_email; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    struct EntradaBotao {
        int id;
        QToolButton* botao;
        QWidget* subpagina; // null: none
    };
    std::vector<EntradaBotao> m_botoes;
    CBackstagePageSaveEmail* m_email;
    int m_selecionado = 0;
};
