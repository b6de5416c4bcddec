#pragma once

// "Barra de Ferramentas de Acesso Rápido": the bar's commands in order, each ticked to show or not, commands
// added from the categories on the left, reordered, removed, or the bar's default set restored. OK puts the list
// on the bar.

#include "aplicacao/CPersonalizacaoFita.h"

#include <QWidget>
#include <vector>

class CSeletorComandos;
class QListWidget;
class QPushButton;

namespace kit {
class RibbonBar;
}

class CCustomizePageQuickAccessToolbar : public QWidget {
    Q_OBJECT
public:
    CCustomizePageQuickAccessToolbar(kit::RibbonBar& fita, const kit::RibbonSpec& padrao, QWidget* parent = nullptr);

    void OnOK();

    const std::vector<kit::QuickAccessItemSpec>& trabalho() const { return m_itens; }
    void selecionar(int linha);
    void adicionar();
    void remover();
    void moverAcima();
    void moverAbaixo();
    void redefinir();
    void definirVisivel(int linha, bool visivel);

    QListWidget* lista() const { return m_lista; }
    CSeletorComandos* seletor() const { return m_seletor; }

private:
    void preencher(int selecionar);
    void mover(int delta);

    kit::RibbonBar& m_fita;
    std::vector<kit::QuickAccessItemSpec> m_itens;
    CSeletorComandos* m_seletor;
    QListWidget* m_lista;
    bool m_preenchendo = false;
};
