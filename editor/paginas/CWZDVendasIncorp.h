#pragma once

// The sales page: per stage, when the units go on sale, over how many months, how the sales spread over the term
// (evenly, or in two to four periods) and which price column is the sale price. The fourth period is the rest of
// the term and of the sales; first periods that pass the term or 100 % of the sales are refused. Switching the stage
// writes the stage left; the window's save writes the stage shown.

#include "editor/paginas/CPaginaEditor.h"

class CCamposPagina;
class CCampoCombo;
class QComboBox;
class QWidget;
namespace kit {
class NumericEdit;
}

class CWZDVendasIncorp : public CPaginaEditor {
    Q_OBJECT
public:
    CWZDVendasIncorp(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);

    void CarregarDados() override;
    bool GravarDados() override;

protected:
    bool GravarElemento(int etapa) override;
    void MostrarElemento(int etapa) override;

private:
    void ExibirPeriodos();
    int PrazoRestante() const;
    double PercentualRestante() const;
    void CalcularPrazoRestante();
    void CalcularPercentualRestante();

    CCamposPagina* m_campos;
    QComboBox* m_etapa;
    CCampoCombo* m_distribuicao;
    CCampoCombo* m_preco;
    kit::NumericEdit* m_prazo4;
    kit::NumericEdit* m_percentual4;
    QWidget* m_periodos;
    bool m_prazo4Recalculado = false;
    bool m_percentual4Recalculado = false;
};
