#pragma once

// Everything a result sheet reads, in one interface: the study header, the stored inputs (read once), the stored
// results and the monthly series of the calculation. The results window hands builders the model-backed source
// (CFonteResultadosModelo); tests hand them fixture matrices, of any shape, to see what a sheet does with them.
// A source never writes to the model.

#include "modelo/registros/InstantaneoModelo.h"
#include "modelo/registros/ResultadosEstudo.h"

#include "modelo/registros/MCVariavel.h"

#include <Eigen/Dense>

#include <array>
#include <string>
#include <vector>

// The series builders' outputs, as the sheets ask for them (rows are months unless noted).
enum class SerieResultado {
    Vgv,                   // 5 x stages: VGV, units, area, VGV per area, VGV per unit
    VelocidadeVendas,      // 3 columns per stage: accumulated share, month's share, month's value
    Recebimentos,          // the same three for the receipts of the sales
    CronogramaObras,       // the same three for the works schedule
    CustoObrasEtapas,      // stages x 1: works cost of each stage
    PagamentosTerreno,     // 4 columns: land payment, IPTU and foro, ITBI and fees, onerous grant
    FinanciamentoTerreno,  // 6 columns: inflow, balance, fees, amortisation, interest, payment
    Permutas,              // 15 x stages: the three swap blocks of five rows
    Despesas,              // 11 columns, the expense groups
    FinanciamentoProducao, // 6 columns per stage
    Emprestimos,           // 6 columns per loan
};

// The Monte Carlo data the model stores: the variable list and the samples, with the scenario results as a last
// column when they are present.
struct DadosMonteCarlo {
    std::vector<MCVariavel> variaveis;    // empty: no variable stored
    Eigen::MatrixXd amostras;             // scenarios x columns; no rows: no complete samples stored
    bool resultado = false;               // the last column holds each scenario's initial investment
    std::array<double, 4> estatisticas{}; // of the results: mean, minimum, maximum, sample standard deviation
};

class IFonteResultados {
public:
    virtual ~IFonteResultados() = default;

    virtual int TipoEstudo() const = 0;    // 1-3
    virtual int QtdEtapas() const = 0;     // 1-10
    virtual double DataEstudo() const = 0; // serial day

    // The stored inputs, read once when the source was made.
    virtual const InstantaneoModelo& Entradas() const = 0;

    // The stored results: both records, the cash-flow matrix (months x 27), the financing matrix (months x 7, study
    // kinds 2 and 3) and the present value of each of their columns.
    virtual const ResultadoInvolutivo& Involutivo() const = 0;
    virtual const ResultadoViabilidade& Viabilidade() const = 0;
    virtual const Eigen::MatrixXd& FluxoCaixa() const = 0;
    virtual const Eigen::MatrixXd& Financiamento() const = 0;
    virtual const Eigen::VectorXd& VPL() const = 0;

    // A series of the calculation for the model's own inputs (no Monte Carlo sample). May throw the model's or the
    // engine's errors; the results window reports them.
    virtual Eigen::MatrixXd Serie(SerieResultado serie) const = 0;

    // ---- Read from the model when a sheet asks (budget and Monte Carlo sheets); may throw as Serie does ----
    // The CUB name of each stage, one per stage.
    virtual std::vector<std::wstring> NomesCUBEtapas() const = 0;
    virtual DadosMonteCarlo MonteCarlo() const = 0;
};
