/*
 * Builds the undo drop-down as two QWidgetActions in one menu: a gallery panel, then a centred
 * label under it. addToMenu wires them together through setRotulo, and every selectionChanged from
 * the gallery rewrites the label through textoRotulo. The label pointer is a QPointer, so updates
 * stop once the label is gone.
 */
#include "plataforma/kit/fita/RibbonGaleriaDesfazer.h"

#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

namespace kit {

RibbonGaleriaDesfazer::RibbonGaleriaDesfazer(RibbonGaleriaItens& colecao, QWidget* parent)
    : RibbonGaleriaPainel(colecao, parent)
{
    // 120 matches the fixed width that addToMenu gives the label, so the two line up.
    setLargura(120);
    connect(this, &RibbonGaleriaPainel::selectionChanged, this, &RibbonGaleriaDesfazer::aoMudarSelecao);
}

void RibbonGaleriaDesfazer::setRotulo(QLabel* rotulo) { m_rotulo = rotulo; }

RibbonGaleriaDesfazer* RibbonGaleriaDesfazer::addToMenu(QMenu* menu, RibbonGaleriaItens& colecao, QAction* comando,
                                                        const QString& rotuloInicial, QLabel** rotulo)
{
    auto* galeria = new RibbonGaleriaDesfazer(colecao);
    auto* acaoGaleria = new QWidgetAction(menu);
    acaoGaleria->setDefaultWidget(galeria);
    menu->addAction(acaoGaleria);
    galeria->setCommandAction(comando); // inside the list first, or its state would show it as a window
    auto* texto = new QLabel(rotuloInicial);
    texto->setFixedWidth(120);
    texto->setFocusPolicy(Qt::NoFocus);
    texto->setAlignment(Qt::AlignCenter);
    // The label's object name carries the collection's id, e.g. id 7 gives "rotulo_7".
    texto->setObjectName(QStringLiteral("rotulo_%1").arg(colecao.id()));
    auto* acaoRotulo = new QWidgetAction(menu);
    acaoRotulo->setDefaultWidget(texto);
    menu->addAction(acaoRotulo);
    galeria->setRotulo(texto);
    if (rotulo) *rotulo = texto;
    return galeria;
}

QString RibbonGaleriaDesfazer::textoRotulo(int indice)
{
    // A hot index of 2 means three entries from the top, giving "Undo 3 Actions"; any negative
    // index (no entry hot) gives "Cancel".
    return indice < 0 ? QStringLiteral("Cancel") : QStringLiteral("Undo %1 Actions").arg(indice + 1);
}

void RibbonGaleriaDesfazer::aoMudarSelecao(int indice)
{
    // Nothing to update when no label was set or the label has already been destroyed.
    if (!m_rotulo) return;
    m_rotulo->setText(textoRotulo(indice));
    // Repaints the label's parent, the menu, as well as the label itself.
    if (QWidget* pai = m_rotulo->parentWidget()) pai->update();
}

} // namespace kit
