#pragma once

// A ribbon drop-down list whose entries the ribbon draws itself (flat, in the ribbon's colours), following its
// command's state. Choosing an entry runs the command; its handler reads the chosen entry from the combo.
//
// Its drop-down may be a gallery instead (the font faces, the font sizes): choosing an item of the gallery puts the
// item's caption in the combo and runs the same command.
//
// Like every list of the program, the wheel turns it only once the user has clicked into it.

#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/fita/RibbonGaleriaPainel.h"

#include <QComboBox>
#include <QMenu>
#include <QPointer>

class QAction;

namespace kit {

class RibbonComboBox : public ComboBox {
    Q_OBJECT
public:
    explicit RibbonComboBox(QWidget* parent = nullptr);

    void setCommandAction(QAction* action);
    QAction* commandAction() const { return m_action.data(); }

    // The drop-down shows `colecao` (kept by its owner, who outlives the combo), `largura` wide; a list taller
    // than `alturaMaxima` scrolls.
    void setDropDownGallery(RibbonGaleriaItens& colecao, int largura, int alturaMaxima);
    RibbonGaleriaItens* dropDownGallery() const { return m_colecao; }
    RibbonGaleriaPainel* galleryPanel() const { return m_painel.data(); }
    QMenu* galleryMenu() const { return m_menuGaleria.data(); }

    void showPopup() override;
    void hidePopup() override;

private:
    QPointer<QAction> m_action;
    RibbonGaleriaItens* m_colecao = nullptr;
    QPointer<QMenu> m_menuGaleria;
    QPointer<RibbonGaleriaPainel> m_painel;
};

} // namespace kit
