#pragma once

// The land-acquisition page: payment form and terms, interest on the instalments and the acquisition expenses.
// It writes its block only when something on it changed (the user, or the involutive study's forced single
// payment in money at month 0), and then sets the block's modified flag.

#include "editor/paginas/CPaginaEditor.h"

class CCamposPagina;
class CCampoCombo;

class CWZDAqTerreno : public CPaginaEditor {
    Q_OBJECT
public:
    CWZDAqTerreno(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);

    void CarregarDados() override;
    bool GravarDados() override;
    bool Alterada() const { return m_alterada; }

private:
    CCamposPagina* m_campos;
    CCampoCombo* m_forma;
    CCampoCombo* m_juros;
    bool m_alterada = false;
};
