#pragma once

// "Barra de Ferramentas de Acesso Rápido": the bar's commands in order, each ticked to show or not, commands
// added from the categories on the left, reordered, removed, or the bar's default set restored. OK puts the list
// on the bar.

#include "aplicacao/fita/CPaginaPersonalizacao.h"

#include <QWidget>
#include <vector>

class QListWidget;

namespace kit {
class RibbonBar;
}

class CCustomizePageQuickAccessToolbar : public CPaginaPersonalizacao {
    Q_OBJECT
public:
    CCustomizePageQuickAccessToolbar(kit::RibbonBar& fita, const kit::RibbonDef& padrao, QWidget* parent = nullptr);

    void OnOK();

    const std::vector<kit::QuickAccessItemDef>& trabalho() const { return m_itens; }
    void selecionar(int linha);
    void adicionar() override;
    void remover() override;
    void moverAcima() override;
    void moverAbaixo() override;
    void redefinir() override;
    void definirVisivel(int linha, bool visivel);

    QListWidget* lista() const { return m_lista; }

private:
    void preencher(int selecionar);
    void mover(int delta);

    kit::RibbonBar& m_fita;
    std::vector<kit::QuickAccessItemDef> m_itens;
    QListWidget* m_lista;
    bool m_preenchendo = false;
};
