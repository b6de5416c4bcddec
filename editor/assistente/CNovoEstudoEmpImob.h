#pragma once

// Second page of the new-model wizard: the development's name and address, its typology and its number of stages.
// Finish is refused, with a message and the page kept, while the stage count lies outside 1 to 10 or the
// development has no name. In mode 2 the stage count of the open model is shown and cannot be changed here.

#include "modelo/registros/p_Propriedades.h"

#include <QWizardPage>
#include <array>

class QComboBox;
class QLineEdit;
class QSpinBox;
namespace quadro {
class IMessageService;
}

class CNovoEstudoEmpImob : public QWizardPage {
    Q_OBJECT
public:
    static constexpr int kQtdTipologias = 6;

    CNovoEstudoEmpImob(int modo, const p_Propriedades& registro, quadro::IMessageService& mensagens,
                       QWidget* pai = nullptr);

    // The texts of slots 3 to 9 (development name to state), in slot order.
    QString TextoDoSlot(int slot) const;
    // The chosen typology, or -1 while a stored code outside the list is shown and not replaced.
    int Tipologia() const;
    int QtdEtapas() const;

    bool validatePage() override;

private:
    int m_modo;
    quadro::IMessageService& m_mensagens;
    std::array<QLineEdit*, 7> m_textos{};
    QComboBox* m_tipologia;
    QSpinBox* m_etapas;
};
