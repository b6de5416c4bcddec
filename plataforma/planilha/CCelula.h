#pragma once

#include "plataforma/planilha/IMotorPlanilha.h"

#include <memory>

class CPlanilha;

// A cell of a worksheet, as a handle the report resets before writing.
class CCelula final : public ICelula {
public:
    CCelula(std::shared_ptr<CPlanilha> planilha, int linha, int coluna);
    void Limpar() override;

private:
    std::shared_ptr<CPlanilha> m_planilha;
    int m_linha, m_coluna;
};
