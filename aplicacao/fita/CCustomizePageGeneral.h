#pragma once

// "Geral", the first page of "Opções": the ribbon's keyboard tips and the mini toolbar on selection.

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;

namespace kit {
class RibbonKeyTips;
}

class CCustomizePageGeneral : public QWidget {
    Q_OBJECT
public:
    // `dicas` and `miniBarraSelecao` are the main window's; both null when there is none.
    CCustomizePageGeneral(kit::RibbonKeyTips* dicas, bool* miniBarraSelecao, QWidget* parent = nullptr);

    void OnInitDialog();
    void OnOK();

    QCheckBox* checkDicasTeclado() const { return m_checkDicas; }
    QCheckBox* checkMiniBarra() const { return m_checkMini; }

private:
    void DoDataExchange(bool salvar);

    bool m_bDicasTeclado = false;
    bool m_bMiniBarra = false;
    QLabel* m_cabecalho = nullptr;     // 1070
    QLabel* m_titulo = nullptr;        // 1161
    QCheckBox* m_checkDicas = nullptr; // 1077
    QCheckBox* m_checkMini = nullptr;  // 1078
    QPointer<kit::RibbonKeyTips> m_dicas;
    bool* m_miniBarraSelecao;
};
