/*
 * Computes, for a finished run, the present value of every cash-flow and financing column and the
 * IRR of the net result column. ValoresPresentes fills one vector with the cash-flow columns first
 * and the financing columns after them. CompletarResultados picks the feasibility or involutive
 * record's rate and TIR field, then writes VPL, TIR and statusTir.
 */
#include "calculo/ResultadoCalculo.h"

#include "calculo/FluxoCaixa.h"

#include <limits>

Eigen::VectorXd ValoresPresentes(const Eigen::MatrixXd& fluxo, const Eigen::MatrixXd* financiamento, double taxaMensal)
{
    const Eigen::Index c = fluxo.cols();
    const Eigen::Index f = financiamento ? financiamento->cols() : 0;
    Eigen::VectorXd vpl = Eigen::VectorXd::Zero(c + f);
    // Each column j is stored at inicio + j, so 3 cash-flow columns and 2 financing columns give 5
    // entries, with financing at 3 and 4; a matrix without rows leaves its entries at zero.
    auto colunas = [&](const Eigen::MatrixXd& m, Eigen::Index inicio) {
        if (m.rows() == 0) return;
        const int ultima = static_cast<int>(m.rows()) - 1;
        for (Eigen::Index j = 0; j < m.cols(); ++j)
            vpl[inicio + j] = m(0, j) + CalcVPL(m, taxaMensal, 1, ultima, static_cast<int>(j), false);
    };
    colunas(fluxo, 0);
    if (financiamento) colunas(*financiamento, c);
    return vpl;
}

void CompletarResultados(ResultadoCalculo& calculo, bool viabilidade)
{
    ResultadosModelo& r = calculo.resultados;
    const Eigen::MatrixXd& fluxo = r.FluxoCaixa;
    double& tir = viabilidade ? r.Viabilidade.TIR : r.Involutivo.TIR;
    const double taxa = viabilidade ? r.Viabilidade.TaxaMensal : r.Involutivo.TaxaMensal;
    // Financing columns are discounted only when their row count matches the cash flow's;
    // otherwise VPL holds just the cash-flow columns.
    const bool comFinanciamento = viabilidade && r.Financiamento.rows() == fluxo.rows();
    r.VPL = ValoresPresentes(fluxo, comFinanciamento ? &r.Financiamento : nullptr, taxa);

    // The net column must exist and have rows; otherwise the status is SemFluxos and TIR is NaN.
    if (fluxo.cols() > FcFcoComTerreno && fluxo.rows() > 0) {
        const Eigen::VectorXd liquido = fluxo.col(FcFcoComTerreno);
        const ResultadoTIR resultado = CalcTIR(liquido, taxa);
        calculo.statusTir = resultado.status;
        tir = resultado.Convergiu() ? resultado.taxa : std::numeric_limits<double>::quiet_NaN();
    } else {
        calculo.statusTir = StatusTIR::SemFluxos;
        tir = std::numeric_limits<double>::quiet_NaN();
    }
}
