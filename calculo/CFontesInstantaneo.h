#pragma once
// The series of a calculation run, built from the model's snapshot by the series builders. It owns the snapshot
// for the run and never writes it: the land series of each trial hands the run's land-fee money values back in the
// run's tax record, which the expense series receives. It collects the figures the builders hand back for the
// model to store.

#include "calculo/CConstrutorSeries.h"
#include "calculo/CExecucaoFluxoCaixa.h"
#include "calculo/CalculoViabilidade.h"
#include "calculo/ChaveSeries.h"
#include "modelo/registros/InstantaneoModelo.h"

#include <optional>
#include <vector>

class CFontesInstantaneo : public IFontesFluxoCaixa {
public:
    // The Monte Carlo variables and samples (or none) must outlive the object.
    explicit CFontesInstantaneo(InstantaneoModelo modelo, const std::vector<MCVariavel>* variaveis = nullptr,
                                const Eigen::MatrixXd* amostras = nullptr);
    CFontesInstantaneo(const CFontesInstantaneo&) = delete;
    CFontesInstantaneo& operator=(const CFontesInstantaneo&) = delete;

    const InstantaneoModelo& Modelo() const { return m_Modelo; }
    const CConstrutorSeries& Construtor() const { return m_Construtor; }

    // Study kind, stages, study date and the tax record of the snapshot.
    ContextoFluxoCaixa Contexto() const;
    // The feasibility parameters from the snapshot's inputs: land value by the land record's acquisition mode (mode 2
    // is worth `valorInvolutivo`), the payment mode and the swaps. The land record and the payment mode are the
    // snapshot's unless given.
    p_Viabilidade ParametrosViabilidade(double valorInvolutivo) const;
    p_Viabilidade ParametrosViabilidade(const p_Terreno& terreno, int formaPagamento, double valorInvolutivo) const;
    // What the financing tables of a feasibility run read: the stored blocks and the works without swaps.
    EntradasFinanciamento Financiamento() const;

    // One feasibility run of `execucao` (built over this object): the swap matrix for `viab` when it swaps, then
    // CalcularViabilidade. The financing inputs are read once and kept.
    bool ExecutarViabilidade(CExecucaoFluxoCaixa& execucao, p_Viabilidade& viab, int cenario, double taxaAnual,
                             Eigen::MatrixXd& fluxo, Eigen::MatrixXd& financiamento);
    // The six-column tables the result sheets show: loans (months x 6 loans, empty without loans), production
    // financing (months x 6 stages) and land financing at the land series of `viab` (months x 6).
    Eigen::MatrixXd TabelasEmprestimos() const;
    Eigen::MatrixXd TabelasFinanciamentoProducao() const;
    Eigen::MatrixXd TabelaFinanciamentoTerreno(const p_Viabilidade* viab);

    // The swap matrix of the last feasibility run (empty without swaps).
    const Eigen::MatrixXd& Permutas() const { return m_Permutas; }

    void SeriesVendasObras(const Eigen::MatrixXd* permutas, int liquidoPermutas, int cenario,
                           Eigen::MatrixXd& recebimentos, Eigen::MatrixXd& cronograma, double& vgvTotal) override;
    Eigen::MatrixXd SerieTerreno(double valorTerreno, const p_Viabilidade* viab, int cenario,
                                 p_Impostos& impostos) override;
    Eigen::MatrixXd SerieDespesas(const Eigen::MatrixXd* permutas, int liquidoPermutas, int cenario,
                                  const p_Impostos& impostos) override;

    // `viab` as a feasibility run prepares it: the stages' land-swap shares and the money part of the land worked out
    // from the record's swap matrix, which goes to `permutas` (empty when the record swaps nothing).
    p_Viabilidade ComPermutasEtapas(const p_Viabilidade& viab, Eigen::MatrixXd& permutas) const;
    // The land, receipts, works schedule and expense series the cash flow of `viab` adds up (none for an involutive
    // study, whose land is worth `valorTerreno`), built as its run builds them: net of the swap matrix `viab` makes,
    // the land at the stages' land-swap shares, the expenses after the land series that sets the run's land-fee
    // values. The results window and the report show these, so that neither can disagree with the cash flow.
    SeriesFluxoCaixa SeriesDoFluxo(double valorTerreno, const p_Viabilidade* viab);

    // Writes the figures of the last series into the model's result records and tax record, in the order the cash
    // flow builds them (works, land, expenses, receipts, VGV).
    void GravarTotais(ResultadosModelo& resultados, p_Impostos& impostos) const override;
    void Esquecer() override;

private:
    InstantaneoModelo m_Modelo;
    CConstrutorSeries m_Construtor;
    TotaisSeries m_TotaisObras;
    TotaisSeries m_TotaisTerreno;
    TotaisSeries m_TotaisDespesas;
    TotaisSeries m_TotaisRecebimentos;
    TotaisSeries m_TotaisVgv;
    std::optional<EntradasFinanciamento> m_Financiamento;
    // The sales, receipts and works schedule of the last SeriesVendasObras, and what they were built for.
    ChaveSeries m_ChaveVendas;
    // What the kept sales, receipts and VGV were built from: the swaps and netting, and the samples of the scenario
    // that reach them (prices, sales and works months). A scenario that moves only costs keeps them.
    ChaveSeries m_ChaveLadoVendas;
    std::vector<double> m_AmostrasVendas;
    std::vector<double> m_AmostrasNovas;
    double m_VgvTotal = 0.0;
    // The works months the kept schedule was built for (samples of origins 6 and 7).
    bool m_CronogramaValido = false;
    std::vector<double> m_AmostrasPrazos;
    Eigen::MatrixXd m_Vendas;
    Eigen::MatrixXd m_Recebimentos;
    Eigen::MatrixXd m_Cronograma;
    Eigen::MatrixXd m_Permutas;
};
