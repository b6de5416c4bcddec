#pragma once

// The undo drop-down: a gallery of past actions over a label that says how many would be undone
// ("Undo 3 Actions"), or "Cancel" while no entry is hot.

#include "plataforma/kit/fita/RibbonGaleriaPainel.h"

#include <QPointer>

class QLabel;
class QMenu;

namespace kit {

class RibbonGaleriaDesfazer : public RibbonGaleriaPainel {
    Q_OBJECT
public:
    RibbonGaleriaDesfazer(RibbonGaleriaItens& colecao, QWidget* parent = nullptr);

    // The label of the same drop-down that follows the hot entry.
    void setRotulo(QLabel* rotulo);
    static QString textoRotulo(int indiceSelecionado);

    // The drop-down of the undo split button: the gallery and, under it, its label (both 120 wide), the label
    // showing `rotuloInicial` until an entry is hot. Returns the gallery; `rotulo` receives the label.
    static RibbonGaleriaDesfazer* addToMenu(QMenu* menu, RibbonGaleriaItens& colecao, QAction* comando,
                                            const QString& rotuloInicial, QLabel** rotulo = nullptr);

private:
    void aoMudarSelecao(int indice);

    QPointer<QLabel> m_rotulo;
};

} // namespace kit
