#pragma once

// "CUB - por etapa": the CUB value and its description, stage by stage. Values are written into the caller's
// array as they are typed and descriptions into the dialog's own copies; "Fechar" (and the close box) puts the
// caller's values back as they were at the start, so nothing unconfirmed is ever read from the record.
//
// Only the user's edits count as a change: showing a stage does not. A confirmed change hands back a new array of
// every stage's description (DescricoesAlteradas), the rule the program relies on.

#include "modelo/registros/BlocosObras.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
namespace kit {
class NumericEdit;
}

class CDlgCUBEtapa : public QDialog {
    Q_OBJECT
public:
    // The record holds at least `etapas` values and descriptions (the export checks it).
    CDlgCUBEtapa(int etapas, CUBETAPA& cub, QWidget* parent = nullptr);

    // Whether a value or a description differs from what the dialog was given.
    bool Alterado() const;
    int EtapaMostrada() const { return m_etapa; }
    // After an accepted change: one description per stage, null ones as empty texts.
    std::unique_ptr<Arranjo<TextoLargo>> DescricoesAlteradas() const;

public slots:
    void reject() override;

private:
    void MostrarEtapa(int etapa);

    int m_etapas;
    CUBETAPA& m_cub;
    std::vector<double> m_valoresEntrada;
    std::vector<QString> m_descricoesEntrada;
    std::vector<QString> m_descricoes;
    int m_etapa = 0;
    QComboBox* m_comboEtapa;
    kit::NumericEdit* m_valor;
    QLineEdit* m_descricao;
};
