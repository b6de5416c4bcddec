#pragma once

// The loans page: per loan (one to ten besides the production financing), whether it enters the cash flow, its
// amount, release, instalments and amortisation, instalment shares, nominal rates and the loan's expenses.

#include "editor/paginas/CPaginaCredito.h"

class CWZDEmprestimos : public CPaginaCredito {
    Q_OBJECT
public:
    CWZDEmprestimos(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);
};
