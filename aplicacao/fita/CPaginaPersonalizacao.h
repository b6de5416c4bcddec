#pragma once

// What the ribbon's and the quick access bar's customise pages share: the commands to add on the left, "Adicionar"
// and "Remover" in the middle, the page's own list on the right with "Redefinir" under it, and the two move
// buttons at the far right. Each page says what the buttons do.

#include "aplicacao/fita/CPersonalizacaoFita.h"

#include <QWidget>

class CSeletorComandos;
class QPushButton;

class CPaginaPersonalizacao : public QWidget {
    Q_OBJECT
public:
    CSeletorComandos* seletor() const { return m_seletor; }

    virtual void adicionar() = 0;
    virtual void remover() = 0;
    virtual void moverAcima() = 0;
    virtual void moverAbaixo() = 0;
    virtual void redefinir() = 0;

protected:
    CPaginaPersonalizacao(std::vector<CategoriaComandos> categorias, kit::RibbonActionRegistry& registro,
                          QWidget* parent);
    // Lays the page out around `lista`, captioned `legenda`.
    void montar(const QString& legenda, QWidget* lista, const QString& dicaRedefinir);

    CSeletorComandos* m_seletor;
    QPushButton* m_adicionar;
    QPushButton* m_remover;
    QPushButton* m_acima;
    QPushButton* m_abaixo;
    QPushButton* m_redefinir;
};
