#pragma once

// The land page: area, use coefficients and the one adopted, prices practised and the one adopted, the reference
// for the land's market value and the venal value. It writes its block whenever the window saves; the land's
// modified flag comes only from the user's changes (and from the involutive study's forced reference).

#include "editor/paginas/CPaginaEditor.h"

class CCamposPagina;
class CCampoCombo;
class QButtonGroup;

class CWZDPropriedades : public CPaginaEditor {
    Q_OBJECT
public:
    CWZDPropriedades(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);

    void CarregarDados() override;
    bool GravarDados() override;

private:
    void Alterado();

    CCamposPagina* m_campos;
    CCampoCombo* m_precoAdotado;
    CCampoCombo* m_referencia;
    QButtonGroup* m_coeficiente;
    bool m_coeficienteEscolhido = false;
};
