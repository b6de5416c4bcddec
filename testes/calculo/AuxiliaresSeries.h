#pragma once

// Small builders of the block records and series the series tests feed their kernels.

#include "modelo/registros/BlocosObras.h"
#include "modelo/registros/BlocosVendas.h"

#include <Eigen/Dense>

#include <vector>

inline p_VendasEtapa VendasTeste(int inicio, int prazo)
{
    p_VendasEtapa v{};
    v.Inicio = inicio;
    v.Prazo = prazo;
    v.MesFinal = inicio + prazo - 1;
    return v;
}

inline p_CronogramaEtapa CronogramaTeste(int tipo, int inicio, int prazo, double inflexao = 0.0, double forma = 0.0,
                                         double custo = 0.0)
{
    p_CronogramaEtapa c{};
    c.TipoCronograma = tipo;
    c.Inicio = inicio;
    c.Prazo = prazo;
    c.MesFinal = inicio + prazo - 1;
    c.Inflexao = inflexao;
    c.Forma = forma;
    c.CustoDistribuir = custo;
    return c;
}

// A single column of monthly values.
inline Eigen::MatrixXd ColunaTeste(const std::vector<double>& v)
{
    Eigen::MatrixXd m(static_cast<Eigen::Index>(v.size()), 1);
    for (size_t i = 0; i < v.size(); ++i) m(static_cast<Eigen::Index>(i), 0) = v[i];
    return m;
}
