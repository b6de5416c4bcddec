/*
 * Saves the model's results and tax records on construction and writes both back through
 * Restaurar, which the destructor also calls.
 */
#include "calculo/execucao/CopiaResultadosModelo.h"

CopiaResultadosModelo::CopiaResultadosModelo(CModeloEmpImob& modelo)
    : m_Modelo(modelo), m_Resultados(modelo.Resultados()), m_Impostos(modelo.Impostos())
{
}

CopiaResultadosModelo::~CopiaResultadosModelo() { Restaurar(); }

void CopiaResultadosModelo::Restaurar()
{
    m_Modelo.ArmazenarResultados(m_Resultados);
    m_Modelo.DefinirImpostos(m_Impostos);
}
