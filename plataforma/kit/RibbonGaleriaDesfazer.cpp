/*
 * A gallery panel 120 pixels wide that rewrites an attached label each time its selection changes.
 */
#include "plataforma/kit/RibbonGaleriaDesfazer.h"

#include <QLabel>

namespace kit {

RibbonGaleriaDesfazer::RibbonGaleriaDesfazer(RibbonGaleriaItens& colecao, QWidget* parent)
    : RibbonGaleriaPainel(colecao, parent)
{
    setLargura(120);
    connect(this, &RibbonGaleriaPainel::selectionChanged, this, &RibbonGaleriaDesfazer::aoMudarSelecao);
}

void RibbonGaleriaDesfazer::setRotulo(QLabel* rotulo) { m_rotulo = rotulo; }

QString RibbonGaleriaDesfazer::textoRotulo(int indice)
{
    // A negative index, meaning no item is chosen, gives Cancel; index 2 gives the count 3,
    // because indices start at zero.
    return indice < 0 ? QStringLiteral("Cancel") : QStringLiteral("Undo %1 Actions").arg(indice + 1);
}

void RibbonGaleriaDesfazer::aoMudarSelecao(int indice)
{
    // With no label set, selection changes are ignored.
    if (!m_rotulo) return;
    m_rotulo->setText(textoRotulo(indice));
    if (QWidget* pai = m_rotulo->parentWidget()) pai->update();
}

}  // namespace kit
