/*
 * Declares the worksheet block type, which holds one rectangle of cells and a shared handle to its
 * worksheet. That handle keeps the sheet alive while the block exists.
 */
#pragma once

#include "plataforma/planilha/EstruturaPlanilha.h"
#include "plataforma/planilha/IMotorPlanilha.h"

#include <memory>

class CPlanilha;

// A block of cells of a worksheet.
class CIntervalo final : public IIntervalo, public std::enable_shared_from_this<CIntervalo> {
public:
    CIntervalo(std::shared_ptr<CPlanilha> planilha, AreaCelulas area);
    void CopiarPara(int linha, int coluna, int modo) override;
    std::shared_ptr<IIntervalo> Mesclar() override;

    const AreaCelulas& Area() const { return m_area; }

private:
    std::shared_ptr<CPlanilha> m_planilha;
    AreaCelulas m_area;
};
