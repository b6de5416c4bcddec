#pragma once

// The left half of the customise pages: a category drop-down and the commands of the chosen category, each with
// its icon and caption.

#include "aplicacao/fita/CPersonalizacaoFita.h"

#include <QWidget>
#include <vector>

class QComboBox;
class QListWidget;

class CSeletorComandos : public QWidget {
    Q_OBJECT
public:
    CSeletorComandos(std::vector<CategoriaComandos> categorias, kit::RibbonActionRegistry& registro,
                     QWidget* parent = nullptr);

    void definirCategoria(int indice);
    // The chosen command, 0 for none.
    quadro::CommandId comandoSelecionado() const;
    void selecionarComando(quadro::CommandId id);
    QListWidget* lista() const { return m_lista; }

signals:
    void comandoAtivado(quadro::CommandId id);

private:
    void preencher();

    std::vector<CategoriaComandos> m_categorias;
    kit::RibbonActionRegistry& m_registro;
    QComboBox* m_combo;
    QListWidget* m_lista;
};
