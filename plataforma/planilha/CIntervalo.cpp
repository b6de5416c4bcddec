/*
 * Implements a block of cells tied to its worksheet. CopiarPara checks the destination against the
 * sheet's limits, then passes the copy to CPlanilha::CopiarBloco. Mesclar records the block as
 * merged through CPlanilha::Mesclar and returns this same object, so calls can be chained.
 */
#include "plataforma/planilha/CIntervalo.h"

#include "plataforma/planilha/CPlanilha.h"

namespace {
const char* const Interface = "IIntervalo";
}

CIntervalo::CIntervalo(std::shared_ptr<CPlanilha> planilha, AreaCelulas area)
    : m_planilha(std::move(planilha)), m_area(area)
{
}

void CIntervalo::CopiarPara(int linha, int coluna, int modo)
{
    m_planilha->Verificar();
    // Mode 3 (formats and contents) is the one copy the report makes.
    if (modo != 3) throw ErroPlanilha(StatusPlanilha::NaoSuportado, Interface, "modo de cópia " + std::to_string(modo));
    // Height and width are one less than the number of cells, and are computed in 64 bits so the
    // bound test below cannot overflow. For rows 3 to 7, altura is 4, so the last destination row
    // is linha + 4.
    const std::int64_t altura = std::int64_t{m_area.linha2} - m_area.linha1;
    const std::int64_t largura = std::int64_t{m_area.coluna2} - m_area.coluna1;
    if (linha < 1 || coluna < 1 || linha + altura > MaxLinhasPlanilha || coluna + largura > MaxColunasPlanilha)
        throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, Interface,
                           "destino fora da planilha: linha " + std::to_string(linha) + ", coluna " +
                               std::to_string(coluna));
    m_planilha->CopiarBloco(m_area, static_cast<std::uint32_t>(linha), static_cast<std::uint32_t>(coluna));
}

std::shared_ptr<IIntervalo> CIntervalo::Mesclar()
{
    m_planilha->Mesclar(m_area);
    return shared_from_this();
}
