#pragma once

// Everything of a model's deterministic result that a run of other scenarios can overwrite in memory: the results
// record and the tax record with its four land-fee money values. Taken before a Monte Carlo run and put back whole
// after it, however the run ends, so the model shows the same deterministic study afterwards.

#include "modelo/CModeloEmpImob.h"

class CopiaResultadosModelo {
public:
    explicit CopiaResultadosModelo(CModeloEmpImob& modelo);
    ~CopiaResultadosModelo(); // restores
    CopiaResultadosModelo(const CopiaResultadosModelo&) = delete;
    CopiaResultadosModelo& operator=(const CopiaResultadosModelo&) = delete;

    // Puts the saved values back now (the destructor does it again, harmlessly).
    void Restaurar();

private:
    CModeloEmpImob& m_Modelo;
    ResultadosModelo m_Resultados;
    p_Impostos m_Impostos;
};
