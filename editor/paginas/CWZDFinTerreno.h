#pragma once

// The land-financing page: whether the land is financed, the loan's amount, releases and amortisation, the shares
// of the first three instalments (the rest, "Demais", derived), the nominal rates shown as annual percentages over
// the stored monthly rates, and the loan's expenses. It writes its block whenever the window saves, refusing while
// the three shares pass 100 %.

#include "editor/paginas/CPaginaEditor.h"

class CCamposPagina;
class CCampoCombo;
namespace kit {
class NumericEdit;
}

class CWZDFinTerreno : public CPaginaEditor {
    Q_OBJECT
public:
    CWZDFinTerreno(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);

    void CarregarDados() override;
    bool GravarDados() override;

private:
    // 100 − (1º + 2º + 3º), in the shown percentages.
    double DemaisMostrado() const;
    void RecalcularDemais();

    CCamposPagina* m_campos;
    CCampoCombo* m_financia;
    CCampoCombo* m_sistema;
    kit::NumericEdit* m_demais;
    bool m_demaisRecalculado = false;
};
