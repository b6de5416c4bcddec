#pragma once

// The loans page: per loan (one to ten besides the production financing), whether it enters the cash flow, its
// amount, release, instalments and amortisation, instalment shares, nominal rates and the loan's expenses.

#include "editor/paginas/CPaginaCredito.h"

class CWZDEmprestimos : public CPaginaCredito {
    Q_OBJECT
public:
    CWZDEmprestimos(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);

    // The loans shown are those the file holds, however many its count says; loans edited under a count outside
    // 0..10 are refused, naming the count: stored, they would replace it and drop the loans past the ones shown.
    bool GravarDados() override;
};
