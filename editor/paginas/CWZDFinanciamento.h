#pragma once

// The production-financing page: per stage, whether its works are financed and on which terms (share, formalisation
// and release, amortisation system and term, instalment shares, nominal rates in amortisation and grace, and the
// financing expenses).

#include "editor/paginas/CPaginaCredito.h"

class CWZDFinanciamento : public CPaginaCredito {
    Q_OBJECT
public:
    CWZDFinanciamento(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);
};
