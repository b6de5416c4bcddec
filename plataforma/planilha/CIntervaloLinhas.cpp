/*
 * Inserts rows at one stored worksheet row. Inserir validates the count, then asks
 * CPlanilha::InserirLinhas for n new rows, and does nothing when n is zero.
 */
#include "plataforma/planilha/CIntervaloLinhas.h"

#include "plataforma/planilha/CPlanilha.h"

CIntervaloLinhas::CIntervaloLinhas(std::shared_ptr<CPlanilha> planilha, std::uint32_t linha)
    : m_planilha(std::move(planilha)), m_linha(linha)
{
}

void CIntervaloLinhas::Inserir(int n)
{
    m_planilha->Verificar();
    if (n < 0 || n > MaxLinhasPlanilha)
        throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, "IIntervaloLinhas",
                           "quantidade de linhas inválida: " + std::to_string(n));
    if (n > 0) m_planilha->InserirLinhas(m_linha, static_cast<std::uint32_t>(n));
}
