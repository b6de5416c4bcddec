/*
 * Empties the document's cached Monte Carlo variables and samples and drives the model's
 * scenario-results flag. GuardaResultado saves that flag and sets it to 0 when it is built, then
 * puts the saved value back when it is destroyed, unless Manter has already set the run's value.
 */
#include "aplicacao/documento/EstadoMonteCarlo.h"

#include "modelo/CModeloEmpImob.h"

void EstadoMonteCarlo::Invalidar()
{
    m_variaveis.clear();
    m_amostras.resize(0, 0);
}

void EstadoMonteCarlo::DescartarResultados(CModeloEmpImob& modelo)
{
    m_amostras.resize(0, 0);
    modelo.DefinirResultadoMC(0);
    modelo.GravarResultadoMC({}, 1);
}

EstadoMonteCarlo::GuardaResultado::GuardaResultado(CModeloEmpImob& modelo)
    : m_modelo(modelo), m_anterior(modelo.Involutivo().ResultadoMC)
{
    m_modelo.DefinirResultadoMC(0);
}

EstadoMonteCarlo::GuardaResultado::~GuardaResultado()
{
    if (!m_mantido) m_modelo.DefinirResultadoMC(m_anterior);
}

void EstadoMonteCarlo::GuardaResultado::Manter(int indicador)
{
    m_mantido = true;
    m_modelo.DefinirResultadoMC(indicador);
}
