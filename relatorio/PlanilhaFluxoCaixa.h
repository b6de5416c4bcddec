#pragma once

// The cash-flow worksheet of the Excel report: the model's monthly cash flow (and, for the feasibility studies, its
// financing flows) with present values and totals, the accumulated and discounted accumulated operating cash flow,
// and the formulas the charts plot (outflows, accumulated revenue and outflows, their shares). Also the paybacks,
// which the results worksheet shows.

#include <Eigen/Dense>

#include <string>

class IPlanilha;

// The accumulated operating cash flow with land, month by month: as it stands (A) and with each month's flow
// discounted to month 0 on its own (D(i) = sum over j <= i of flow(j) / (1 + m)^j).
struct AcumuladosFco {
    Eigen::VectorXd simples;
    Eigen::VectorXd descontado;
};
AcumuladosFco AcumularFco(const Eigen::Ref<const Eigen::VectorXd>& fco, double taxaMensal);

// The first month whose accumulated value is above zero.
struct Payback {
    bool encontrado = false;
    int mes = 0;        // month index from the study start
    std::string rotulo; // period label, "mar-2027"
    double valor = 0.0; // the accumulated value that month
};
struct Paybacks {
    Payback simples;
    Payback descontado;
};
Paybacks EncontrarPaybacks(const AcumuladosFco& acumulados, double dataEstudo);

struct EntradasFluxoRelatorio {
    int tipoEstudo = 1;                                // 1 involutive; 2 and 3 carry the financing columns
    const Eigen::MatrixXd* fluxo = nullptr;            // months x 27
    const Eigen::MatrixXd* financiamento = nullptr;    // months x 7 (kinds 2 and 3)
    const Eigen::VectorXd* valoresPresentes = nullptr; // one per cash-flow column
    double dataEstudo = 0.0;                           // serial day
    double taxaMensal = 0.0;
};

struct ResultadoFluxoRelatorio {
    int meses = 0; // rows of the cash-flow matrix: the band runs from row 10 to row meses + 9
    Paybacks paybacks;
};

// Fills the worksheet; series of the wrong shape write what they hold and leave the rest blank.
ResultadoFluxoRelatorio PreencherFluxoCaixa(IPlanilha& folha, const EntradasFluxoRelatorio& entradas);
