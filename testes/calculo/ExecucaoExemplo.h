#pragma once

// One run of a study as the tests that plant stored values compare it with its sound twin: the feasibility solve at
// the stored parameters, or for an involutive study the cash flow's present value at a fixed land value, with the
// matrices and the result records the run leaves.

#include "calculo/execucao/CExecucaoModelo.h"
#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/ResultadosModelo.h"

#include <cmath>
#include <optional>

namespace testes {

struct ResultadoExecucao {
    bool executou = false;
    Eigen::MatrixXd fluxo;
    Eigen::MatrixXd financiamento;
    double vpl = 0.0;
    ResultadoInvolutivo involutivo;
    ResultadoViabilidade viabilidade;
    p_Impostos impostos; // the land fees the run works out
};

// Alike cell by cell, a NaN alike to a NaN; the sizes first, as Eigen compares only matrices of one size.
inline bool MesmasCelulas(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b)
{
    if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
    for (Eigen::Index j = 0; j < a.cols(); ++j)
        for (Eigen::Index i = 0; i < a.rows(); ++i)
            if (!(a(i, j) == b(i, j) || (std::isnan(a(i, j)) && std::isnan(b(i, j))))) return false;
    return true;
}

inline bool MesmoResultado(const ResultadoExecucao& a, const ResultadoExecucao& b)
{
    return a.executou == b.executou && MesmasCelulas(a.fluxo, b.fluxo) &&
           MesmasCelulas(a.financiamento, b.financiamento) && a.vpl == b.vpl && a.involutivo == b.involutivo &&
           a.viabilidade == b.viabilidade && a.impostos == b.impostos;
}

inline ResultadoExecucao Executar(CModeloEmpImob& modelo, bool involutivo)
{
    modelo.LerCabecalho();
    CExecucaoModelo execucao(modelo);
    ResultadoExecucao r;
    if (involutivo) {
        const std::optional<double> vpl = execucao.FluxoCaixa(5.0e6, -1, 0.12);
        r.vpl = vpl.value_or(-1.0);
        r.executou = vpl.has_value();
    } else {
        p_Viabilidade viab;
        execucao.ObterParametrosViabilidade(&viab);
        r.executou = execucao.CalcularViabilidade(&viab, -1, 1) == 1;
    }
    if (!r.executou) return r;
    ResultadosModelo resultados;
    execucao.GravarUltimaExecucao(resultados, r.impostos);
    r.fluxo = resultados.FluxoCaixa;
    r.financiamento = resultados.Financiamento;
    r.involutivo = resultados.Involutivo;
    r.viabilidade = resultados.Viabilidade;
    return r;
}

} // namespace testes
