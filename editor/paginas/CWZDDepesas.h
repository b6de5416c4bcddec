#pragma once

// The expenses page: seven tabs of development expenses (stand and initial fees, projects, administration, sales
// commissions, marketing, insurance, after completion), all scalars of the record, written together by the window's
// save. The tabs cannot be closed: the save reads every one of them. `AbaDespesas` chooses the tab shown first.

#include "editor/paginas/CPaginaEditor.h"

class CCamposPagina;
class CCampoCombo;
class QCheckBox;
class QTabWidget;
namespace kit {
class NumericEdit;
}

class CWZDDepesas : public CPaginaEditor {
    Q_OBJECT
public:
    CWZDDepesas(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);

    void CarregarDados() override;
    bool GravarDados() override;

    // The tab `AbaDespesas` opens: 0-6 that tab, 7-9 the last, anything else the first.
    static int AbaInicial(int abaDespesas);

private:
    QWidget* NovaAba(const char* nome, const char* titulo);
    double DemaisProjetosMostrado() const;
    double DemaisMesesMostrado() const;
    void AplicarProjetos();
    void AplicarPPM();

    CCamposPagina* m_campos;
    QTabWidget* m_abas;
    CCampoCombo* m_projetosFora;
    CCampoCombo* m_modoCorretagem;
    CCampoCombo* m_onusComissao;
    CCampoCombo* m_onusGerencia;
    CCampoCombo* m_modoPPM;
    QCheckBox* m_corretagemParcelada;
    kit::NumericEdit* m_demaisProjetos;
    kit::NumericEdit* m_demaisMeses;
    bool m_demaisProjetosRecalculado = false;
    bool m_parceladaMudou = false;
};
