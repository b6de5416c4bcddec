#pragma once

// The works page: the four pre-works terms, the works-cost update options and, per stage, the works start, duration
// and kind of monthly distribution. For Linear and "Curva S" a button opens the schedule-curve dialog, which hands
// back the stage's start, duration, kind and curve parameters. The page writes its block only when something on it
// changed; switching the stage writes the stage left.

#include "editor/paginas/CPaginaEditor.h"

#include <functional>

class CCamposPagina;
class CCampoCombo;
class CCronogramaObras;
class QComboBox;
class QDateEdit;
class QPushButton;

class CWZDObras : public CPaginaEditor {
    Q_OBJECT
public:
    CWZDObras(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);

    void CarregarDados() override;
    bool GravarDados() override;
    bool Modificada() const { return m_modificada; }

    // Opens the schedule dialog for the stage shown (after the page's checks). Tests hand a function that plays the
    // dialog instead of running it modally; it returns whether the dialog ended with "Aplicar".
    void EditarCronograma();
    void DefinirExecucaoDialogo(std::function<bool(CCronogramaObras&)> executar) { m_executar = std::move(executar); }

protected:
    bool GravarElemento(int etapa) override;
    void MostrarElemento(int etapa) override;

private:
    void AplicarDistribuicao(int tipo);

    CCamposPagina* m_campos;
    CCamposPagina* m_camposEtapa;
    QComboBox* m_etapa;
    CCampoCombo* m_distribuicao;
    CCampoCombo* m_dataDiferente;
    CCampoCombo* m_atualizarAteProjeto;
    CCampoCombo* m_corrigirCusto;
    CCampoCombo* m_indice;
    QDateEdit* m_dataOrcamento;
    QPushButton* m_botaoCronograma;
    bool m_dataEditada = false;
    bool m_modificada = false;
    std::function<bool(CCronogramaObras&)> m_executar;
};
