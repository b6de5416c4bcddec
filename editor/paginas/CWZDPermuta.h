#pragma once

// The land-swap page: whether the land is paid with a share of the saleable area, the money part (torna) and the
// share of the land paid by swap it leaves, whether budget items and inputs are swapped, and per stage the swap
// kinds and the stage's share of the land. It writes only when the user changed something on it; switching the
// stage writes the stage left into the record at once.

#include "editor/paginas/CPaginaEditor.h"

class CCampoCombo;
class CCamposPagina;
class QComboBox;
namespace kit {
class NumericEdit;
}

class CWZDPermuta : public CPaginaEditor {
    Q_OBJECT
public:
    CWZDPermuta(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);

    void CarregarDados() override;
    bool GravarDados() override;
    bool Alterada() const { return m_alterada; }

    // The share of the land paid by swap: 1 − torna / land value, or 1 without a land value.
    static double PercentualPermuta(double torna, double valorTerreno);

protected:
    bool GravarElemento(int etapa) override;
    void MostrarElemento(int etapa) override;

private:
    void MarcarAlterada();
    void TornaEditada();
    // The stage's fields into `p`; false (after the message) when one is refused.
    bool GravarEtapa(p_Propriedades& p, int etapa);

    CCampoCombo* m_areaComercializavel;
    CCampoCombo* m_itensOrcamento;
    CCampoCombo* m_itensInsumos;
    QComboBox* m_etapa;
    CCampoCombo* m_tipoTerreno;
    CCampoCombo* m_tipoOrcamento;
    CCampoCombo* m_tipoInsumos;
    CCamposPagina* m_campos;
    CCamposPagina* m_camposEtapa;
    kit::NumericEdit* m_torna;
    kit::NumericEdit* m_percentualTerreno;
    kit::NumericEdit* m_percentualEtapa;
    QList<QWidget*> m_controlesObras;
    bool m_alterada = false;
};
