#pragma once

// Shows one gallery collection as the ribbon's drop-downs do: header rows, font names drawn in their own face,
// plain entries, and colour swatches with their shared grey outline and the hot / checked frames. A collection
// whose filling was deferred is filled the first time the panel is shown.
//
// Choosing an item records it and runs the command of the action given, whose handler reads the choice.

#include "plataforma/kit/fita/RibbonGaleriaItens.h"

#include <QPointer>
#include <QWidget>
#include <vector>

class QAction;
class QMenu;

namespace kit {

class RibbonGaleriaPainel : public QWidget {
    Q_OBJECT
public:
    RibbonGaleriaPainel(RibbonGaleriaItens& colecao, QWidget* parent = nullptr);

    RibbonGaleriaItens& colecao() { return m_colecao; }
    void setCommandAction(QAction* action);
    // Width the items are laid out in (pixels at 96 dpi).
    void setLargura(int largura);

    // The hot (selected) item under the mouse, the checked item, the chosen one; -1 for none.
    int selectedItem() const { return m_quente; }
    void setSelectedItem(int indice);
    int checkedItem() const { return m_marcado; }
    void setCheckedItem(int indice)
    {
        m_marcado = indice;
        update();
    }
    int chosenItem() const { return m_escolhido; }
    void choose(int indice);

    // Where item `indice` is drawn (after the collection is filled); an empty rectangle for none.
    QRect itemRect(int indice);
    int itemAt(const QPoint& p);

    QSize sizeHint() const override;

    // Puts a panel over `colecao` into a drop-down list, `largura` wide; a list taller than `alturaMaxima` (when
    // given) scrolls, as does a deferred collection, which is filled the first time the list opens.
    static RibbonGaleriaPainel* addToMenu(QMenu* menu, RibbonGaleriaItens& colecao, QAction* comando, int largura,
                                          int alturaMaxima = 0);

signals:
    void selectionChanged(int indice);
    void itemChosen(int indice);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void dispor();
    void desenharCor(QPainter& p, const RibbonGaleriaItem& item, QRect r, bool quente, bool marcado);

    RibbonGaleriaItens& m_colecao;
    QPointer<QAction> m_action;
    std::vector<QRect> m_retangulos;
    int m_largura = 180;
    int m_altura = 0;
    int m_quente = -1;
    int m_marcado = -1;
    int m_escolhido = -1;
    bool m_disposto = false;
};

} // namespace kit
