#pragma once

// "Personalizar Faixa de Opções": the ribbon's tabs, groups and controls as a tree the user ticks in and out and
// reorders, commands added from the categories on the left, and a reset to the ribbon as the program builds it.
// The page edits a copy; OK rebuilds the ribbon from it.

#include "aplicacao/fita/CPaginaPersonalizacao.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace kit {
class RibbonBar;
}

class CCustomizePageRibbon : public CPaginaPersonalizacao {
    Q_OBJECT
public:
    // `estado` is the run's arrangement (the caller keeps it), `padrao` the ribbon as the program builds it.
    CCustomizePageRibbon(kit::RibbonBar& fita, CPersonalizacaoFita& estado, const kit::RibbonDef& padrao,
                         QWidget* parent = nullptr);

    void OnOK();

    // What the page holds now (tests and the buttons below).
    CPersonalizacaoFita& trabalho() { return m_trabalho; }
    CaminhoFita selecionado() const;
    void selecionar(const CaminhoFita& c);
    void moverAcima() override;
    void moverAbaixo() override;
    void adicionar() override;
    void remover() override;
    void redefinir() override;

    QTreeWidget* arvore() const { return m_arvore; }

signals:
    // The ribbon was rebuilt from the page (the window puts back what it adds to the ribbon by hand).
    void fitaReconstruida();
    // The user chose the reset: the window also goes back to its reset theme.
    void fitaRedefinida();

private:
    void preencherArvore();
    void atualizarBotoes();

    kit::RibbonBar& m_fita;
    CPersonalizacaoFita& m_estado;
    kit::RibbonDef m_padrao;
    CPersonalizacaoFita m_trabalho;
    bool m_modificada = false;
    bool m_redefinida = false;
    QTreeWidget* m_arvore;
    bool m_preenchendo = false;
};
