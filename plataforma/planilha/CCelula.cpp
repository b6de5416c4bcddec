/*
 * Implements the cell handle: it keeps its worksheet alive and forwards clearing to that worksheet
 * at its row and column.
 */
#include "plataforma/planilha/CCelula.h"

#include "plataforma/planilha/CPlanilha.h"

CCelula::CCelula(std::shared_ptr<CPlanilha> planilha, int linha, int coluna)
    : m_planilha(std::move(planilha)), m_linha(linha), m_coluna(coluna)
{
}

void CCelula::Limpar() { m_planilha->Limpar(m_linha, m_coluna); }
