#pragma once

// "Associação de Variáveis do Modelo": binds Monte Carlo variables to model quantities (a product's sale price, a
// stage's sales start or term, its CUB, an item outside the CUB, its works start or term). "Aplicar" reads each
// touched variable's value, label and description from the model; "Cancelar" (or the close box) leaves every
// variable as it was.

#include "editor/montecarlo/CAssociacaoMC.h"

#include <QDialog>

class QComboBox;
class QPushButton;
namespace quadro {
class IMessageService;
}

class CMCVarModelo : public QDialog {
    Q_OBJECT
public:
    // `variavel` is the variable shown first (the first kept one when it is not kept or out of range).
    CMCVarModelo(CVariaveisMC& variaveis, const funcMC& funcoes, int variavel, quadro::IMessageService& mensagens,
                 QWidget* parent = nullptr);

    void ExibirAssociacao();

public slots:
    void accept() override;
    void reject() override;

private:
    int VariavelAtual() const;
    void AoEscolher(QComboBox* combo, int indice);

    CVariaveisMC& m_variaveis;
    CAssociacaoMC m_associacao;
    quadro::IMessageService& m_mensagens;
    QComboBox* m_variavel;
    QComboBox* m_origem;
    QComboBox* m_etapa;
    QComboBox* m_item;
    QComboBox* m_escolha;
    QPushButton* m_botaoAplicar;
    QPushButton* m_botaoCancelar;
};
