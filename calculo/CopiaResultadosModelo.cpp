/*
 * Saves the model's results fields when constructed and writes them back when destroyed. A solver
 * run inside its scope therefore leaves the model's results as they were, whether the run returns
 * or throws. It holds a reference to the model, so the model must outlive it.
 */
#include "calculo/CopiaResultadosModelo.h"

CopiaResultadosModelo::CopiaResultadosModelo(CModeloEmpImob& modelo)
    : m_Modelo(modelo),
      m_nCalculado(modelo.m_nCalculado),
      m_ValorA(modelo.m_ValorA),
      m_ValorB(modelo.m_ValorB),
      m_ValorVenal(modelo.m_ValorVenal),
      m_ValorNaoGravado(modelo.m_ValorNaoGravado),
      m_ResultadoInvolutivo(modelo.m_ResultadoInvolutivo),
      m_ResultadoViabilidade(modelo.m_ResultadoViabilidade),
      m_Impostos(modelo.m_Impostos),
      m_FluxoCaixa(modelo.m_FluxoCaixa),
      m_Financiamento(modelo.m_Financiamento),
      m_VPL(modelo.m_VPL)
{
}

CopiaResultadosModelo::~CopiaResultadosModelo()
{
    Restaurar();
}

// May also be called before destruction; the destructor then writes the same saved values back
// again.
void CopiaResultadosModelo::Restaurar()
{
    m_Modelo.m_nCalculado = m_nCalculado;
    m_Modelo.m_ValorA = m_ValorA;
    m_Modelo.m_ValorB = m_ValorB;
    m_Modelo.m_ValorVenal = m_ValorVenal;
    m_Modelo.m_ValorNaoGravado = m_ValorNaoGravado;
    m_Modelo.m_ResultadoInvolutivo = m_ResultadoInvolutivo;
    m_Modelo.m_ResultadoViabilidade = m_ResultadoViabilidade;
    m_Modelo.m_Impostos = m_Impostos;
    m_Modelo.m_FluxoCaixa = m_FluxoCaixa;
    m_Modelo.m_Financiamento = m_Financiamento;
    m_Modelo.m_VPL = m_VPL;
}
