#pragma once

// "CUB - por etapa": the CUB value and its description, stage by stage. Values are written into the caller's
// array as they are typed and descriptions into the dialog's own copies; "Fechar" (and the close box) puts the
// caller's values back as they were at the start, so nothing unconfirmed is ever read from the record.
//
// A value outside the CUB's domain (above 0) never reaches the record: leaving the field, changing the stage or
// "Aplicar" with such a value shown refuses it with a message and puts back the stage's value from before the edit.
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
namespace quadro {
class IMessageService;
}

class CDlgCUBEtapa : public QDialog {
    Q_OBJECT
public:
    // The record holds at least `etapas` values and descriptions (the export checks it).
    CDlgCUBEtapa(int etapas, CUBETAPA& cub, quadro::IMessageService& mensagens, QWidget* parent = nullptr);

    // Whether a value or a description differs from what the dialog was given.
    bool Alterado() const;
    int EtapaMostrada() const { return m_etapa; }
    // After an accepted change: one description per stage, null ones as empty texts.
    std::unique_ptr<Arranjo<TextoLargo>> DescricoesAlteradas() const;

public slots:
    void accept() override;
    void reject() override;

private:
    void MostrarEtapa(int etapa);
    // Whether the value shown may stand; a refused one is said and replaced by the stage's value.
    bool VerificarValor();

    int m_etapas;
    CUBETAPA& m_cub;
    quadro::IMessageService& m_mensagens;
    std::vector<double> m_valoresEntrada;
    std::vector<QString> m_descricoesEntrada;
    std::vector<QString> m_descricoes;
    int m_etapa = 0;
    double m_antesDaEdicao = 0; // the stage's value when it was shown or last accepted
    QComboBox* m_comboEtapa;
    kit::NumericEdit* m_valor;
    QLineEdit* m_descricao;
};
