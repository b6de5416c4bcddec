#pragma once

#include "plataforma/planilha/IMotorPlanilha.h"

#include <cstdint>
#include <memory>

class CPlanilha;

// One row of a worksheet, to be repeated below itself.
class CIntervaloLinhas final : public IIntervaloLinhas {
public:
    CIntervaloLinhas(std::shared_ptr<CPlanilha> planilha, std::uint32_t linha);
    void Inserir(int n) override;

private:
    std::shared_ptr<CPlanilha> m_planilha;
    std::uint32_t m_linha;
};
