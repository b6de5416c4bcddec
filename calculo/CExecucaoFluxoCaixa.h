#pragma once
// One calculation run of a model: the cash flow of one scenario for a trial land value, repeated as often as a
// solver asks. The run is built once from what the model holds (its context and a source of series read from the
// model's snapshot) and keeps every series that does not depend on the trial land value, so that the involutive
// iteration recomputes only the land series, the expenses when the land fees move them, and the taxes; a new
// scenario, swap matrix or netting recomputes the rest.

#include "calculo/ChaveSeries.h"
#include "calculo/FluxoCaixa.h"
#include "modelo/registros/ResultadosEstudo.h"
#include "modelo/registros/p_Impostos.h"

#include <Eigen/Core>

#include <optional>

#include "modelo/registros/ResultadosModelo.h"

// The series builders of one model, read from its snapshot. Each returns a new matrix of monthly series; the
// scenario is -1 for the model's own inputs.
class IFontesFluxoCaixa {
public:
    virtual ~IFontesFluxoCaixa() = default;
    // Sales receipts (3 columns per stage), works schedule (3 per stage) and the total VGV (sum of the stages' VGV,
    // before swaps) for a swap matrix or none and the net-of-swaps flag.
    virtual void SeriesVendasObras(const Eigen::MatrixXd* permutas, int liquidoPermutas, int cenario,
                                   Eigen::MatrixXd& recebimentos, Eigen::MatrixXd& cronograma, double& vgvTotal) = 0;
    // Land series (4 columns) at a trial land value; sets the four land-fee money values of the run in `impostos`.
    virtual Eigen::MatrixXd SerieTerreno(double valorTerreno, const p_Viabilidade* viab, int cenario,
                                         p_Impostos& impostos) = 0;
    // Expense series (11 columns); it receives the run's land-fee money values in `impostos` (the FORO of the
    // unsold units), as the land series of the same run left them.
    virtual Eigen::MatrixXd SerieDespesas(const Eigen::MatrixXd* permutas, int liquidoPermutas, int cenario,
                                          const p_Impostos& impostos) = 0;
    // Writes into a results record and a tax record the figures the builders hand back for storing (totals,
    // land-fee money values).
    virtual void GravarTotais(ResultadosModelo& /*resultados*/, p_Impostos& /*impostos*/) const {}
    // Forgets whatever the source keeps between calls, so that the next call builds everything again.
    virtual void Esquecer() {}
};

struct ContextoFluxoCaixa {
    int tipoEstudo = 0;
    int qtdEtapas = 0;
    double dataEstudo = 0.0; // serial day
    // The tax record as reloaded from the model; without it no run is made.
    std::optional<p_Impostos> impostos;
};

class CExecucaoFluxoCaixa {
public:
    CExecucaoFluxoCaixa(IFontesFluxoCaixa& fontes, ContextoFluxoCaixa contexto);

    // One run: the NPV of column 26 at the monthly rate of `taxaAnual`, or nothing when the run cannot be made (no
    // tax record). `modo` is the net-of-swaps flag (1 for the feasibility calculation).
    std::optional<double> Executar(double valorTerreno, const p_Viabilidade* viab, const Eigen::MatrixXd* permutas,
                                   int modo, int cenario, double taxaAnual);

    // Results of the last successful run.
    const Eigen::MatrixXd& Fluxo() const { return m_Fluxo; }
    const Eigen::MatrixXd& Terreno() const { return m_Series.terreno; }
    double Vpl() const { return m_Vpl; }
    double TaxaMensal() const { return m_TaxaMensal; }
    double VgvTotal() const { return m_VgvTotal; }
    double VgvPermutado() const { return m_VgvPermutado; }
    const p_Impostos& Impostos() const { return m_Impostos; }
    const ContextoFluxoCaixa& Contexto() const { return m_Contexto; }

    // Forgets every kept series, the source's too (the next run rebuilds them all).
    void Invalidar();

    // Writes the last run into a results record and a tax record as the document's cash flow does: the builders'
    // figures, the matrix, the VGV figures of the feasibility record, and the NPV and monthly rate by study kind.
    void GravarResultados(ResultadosModelo& resultados, p_Impostos& impostos) const;

    // Series builds made so far (for tests of the cache).
    int ConstrucoesVendasObras() const { return m_nConstrucoesVendasObras; }
    int ConstrucoesDespesas() const { return m_nConstrucoesDespesas; }

private:
    IFontesFluxoCaixa& m_Fontes;
    ContextoFluxoCaixa m_Contexto;
    p_Impostos m_Impostos; // the run's copy; the land series sets its fee money values

    SeriesFluxoCaixa m_Series;
    ChaveSeries m_ChaveVendasObras;
    ChaveSeries m_ChaveDespesas;
    double m_ForoDespesas = 0.0; // FORO money value the kept expenses were built with

    Eigen::MatrixXd m_Fluxo;
    double m_Vpl = 0.0;
    double m_TaxaMensal = 0.0;
    double m_VgvTotal = 0.0;
    double m_VgvPermutado = 0.0;
    int m_nConstrucoesVendasObras = 0;
    int m_nConstrucoesDespesas = 0;
};

// The VGV handed over in swaps: for study kinds 2 and 3 with a swap matrix, the sum over the stages of rows 0, 5
// and 10 of the stage's column; else 0.
double VgvPermutado(int tipoEstudo, int qtdEtapas, const Eigen::MatrixXd* permutas);
