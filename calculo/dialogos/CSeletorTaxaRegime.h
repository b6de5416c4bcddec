#pragma once

// The part the involutive and feasibility dialogs share: the discount-rate method and the tax regime, each a combo
// that writes the model's record as soon as it changes, and the annual and monthly rate of the chosen method.

#include "calculo/dialogos/CRotuloCor.h"

#include <QObject>
#include <QStringList>

class CModeloEmpImob;
class QComboBox;
class QFormLayout;
class QLabel;
class QWidget;

class CSeletorTaxaRegime : public QObject {
    Q_OBJECT
public:
    // `regimes`: the four regime captions of the dialog. The combos and labels are created with `pai` as parent;
    // AdicionarAo puts them into a form.
    CSeletorTaxaRegime(CModeloEmpImob& modelo, const QStringList& regimes, QWidget* pai);

    static QStringList Metodos();

    void AdicionarAo(QFormLayout* formulario);
    // Shows the rate of the method now in the record.
    void AtualizarTaxas();

    QComboBox* ComboTaxa() const { return m_comboTaxa; }
    QComboBox* ComboRegime() const { return m_comboRegime; }

private:
    void AoMudarMetodo(int indice);
    void AoMudarRegime(int indice);

    CModeloEmpImob& m_Modelo;
    QComboBox* m_comboTaxa;
    QComboBox* m_comboRegime;
    QLabel* m_rotuloAnual;
    QLabel* m_rotuloMensal;
    CRotuloCor m_corAnual;
    CRotuloCor m_corMensal;
    int m_metodo = 0;
    int m_regime = 0;
};
