#pragma once

// The document's monthly series, built from the model read once (InstantaneoModelo) for one scenario: VGV, sales,
// receipts, swaps, works cost and schedule, land value and land costs, expenses. CMontivelDoc's calculation methods
// of the same names delegate here; the cash flow calls the same methods for every run and scenario.
//
// Arguments shared by the builders, in this order where they apply:
//   permutas          the swap matrix (15 x stages) or null;
//   liquidoPermutas   net of swaps (study kinds 2 and 3, and only with a swap matrix);
//   totais            where the figures that the model stores go (VGV totals, VGV net of brokerage, works total,
//                     expense summaries, land-fee money values), or null when nothing is to be stored; the caller
//                     applies them with AplicarTotaisSeries (and stores the fee values into p_Impostos);
//   cenario           -1 for the model's own inputs, k >= 0 for Monte Carlo scenario k (samples of the list and
//                     matrix given at construction replace prices, sales and works months, CUB and outside-CUB
//                     items).
// The builder holds references: the snapshot, the variables and the samples must outlive it and must not change
// under it. Between calls it keeps only the works costs and the VGV of the last scenario asked for (every series of
// a run asks for them), so one object serves one thread at a time; it never reads cells. Series matrices have one row
// per month from the study start (month 0).

#include "calculo/SeriesTerreno.h"
#include "modelo/registros/InstantaneoModelo.h"
#include "modelo/registros/ResultadosEstudo.h"

#include <Eigen/Core>

#include <initializer_list>
#include <vector>

// Figures a series run hands back for the model to store.
struct TotaisSeries {
    // VGV over the stages after swap netting (stored in the feasibility result): total VGV, units and area, and
    // the averages total VGV / total area and total VGV / total units (0 when the divisor is 0).
    bool TemTotaisVgv = false;
    double Vgv = 0.0, Unidades = 0.0, Area = 0.0, VgvPorArea = 0.0, VgvPorUnidade = 0.0;
    // Sum of the stage VGVs net of the developer's brokerage.
    bool TemVgvLiquidoCorretagem = false;
    double VgvLiquidoCorretagem = 0.0;
    // Works total and the months before the works.
    bool TemObras = false;
    double TotalObras = 0.0;
    int MesesAntesObras = 0;
    // Expense summaries: total VGV, units, area, VGV per area, average price per unit.
    bool TemResumoDespesas = false;
    double ResumoDespesas[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
    // Land-fee money values of the run (IPTU, FORO, ITBI/ITIV, Laudêmio), stored into p_Impostos.
    bool TemTaxasTerreno = false;
    double Iptu = 0.0, Foro = 0.0, Itbi = 0.0, Laudemio = 0.0;
};

// Writes the figures into the result record of the study kind (1 involutive, else feasibility) and the land-fee
// money values into the tax record; figures not present leave their fields alone.
void AplicarTotaisSeries(const TotaisSeries& t, int tipoEstudo, ResultadoInvolutivo& involutivo,
                         ResultadoViabilidade& viabilidade, p_Impostos& impostos);

// Series of one run that the expenses read: the sales (CalcularVelocidadeVendas with the brokerage deducted unless
// it is "Inclusa"), the receipts and the works schedule.
struct SeriesVendasProntas {
    const Eigen::MatrixXd* vendas = nullptr;
    const Eigen::MatrixXd* recebimentos = nullptr;
    const Eigen::MatrixXd* cronograma = nullptr;
};

class CConstrutorSeries {
public:
    explicit CConstrutorSeries(const InstantaneoModelo& modelo, const std::vector<MCVariavel>* variaveis = nullptr,
                               const Eigen::MatrixXd* amostras = nullptr);

    int QtdEtapas() const { return m_nEtapas; }

    // 5 x stages: VGV, units, area, VGV per area, VGV per unit (LinhaVgv).
    Eigen::MatrixXd CalcularVgv(const Eigen::MatrixXd* permutas, bool liquidoPermutas, TotaisSeries* totais,
                                int cenario) const;
    // months x 3·stages (ColunaSerieEtapa): cumulative share, share and value sold. A model whose sales start and
    // last nothing gives one zero row.
    Eigen::MatrixXd CalcularVelocidadeVendas(bool deduzirCorretagem, const Eigen::MatrixXd* permutas,
                                             bool liquidoPermutas, TotaisSeries* totais, int cenario) const;
    // The same into `serie`, kept by the caller between runs (its storage is reused when the shape is the same).
    void CalcularVelocidadeVendas(bool deduzirCorretagem, const Eigen::MatrixXd* permutas, bool liquidoPermutas,
                                  TotaisSeries* totais, int cenario, Eigen::MatrixXd& serie) const;
    // months x 3·stages: cumulative share, share and money received. Sales of every month are received, month 0
    // included, and every payment of every sale has its row.
    Eigen::MatrixXd CalcularRecebimentos(bool deduzirCorretagem, const Eigen::MatrixXd* permutas, bool liquidoPermutas,
                                         TotaisSeries* totais, int cenario) const;
    // The same from the sales (CalcularVelocidadeVendas) of the same run.
    Eigen::MatrixXd CalcularRecebimentos(const Eigen::MatrixXd& vendas, int cenario) const;
    // The same into `rec`, kept by the caller between runs (its storage is reused when the shape is the same).
    void CalcularRecebimentos(const Eigen::MatrixXd& vendas, int cenario, Eigen::MatrixXd& rec) const;
    // 15 x stages (LinhaPermuta); zeros unless the record's swap flag is set.
    Eigen::MatrixXd CalcularPermutas(const p_Viabilidade& viabilidade, int cenario) const;
    // One works cost per stage.
    Eigen::VectorXd CalcularCustoObrasEtapas(const Eigen::MatrixXd* permutas, bool liquidoPermutas, int cenario) const;
    // months x 3·stages: cumulative share, share and cost of the works; one zero row of 3·stages columns when no
    // stage starts or lasts anything.
    Eigen::MatrixXd CalcularCronogramaObras(const Eigen::MatrixXd* permutas, bool liquidoPermutas, TotaisSeries* totais,
                                            int cenario) const;
    // The same into `serie`, kept by the caller between runs. `mesmosPrazos` says that `serie` was built by this
    // object for the same works months (the same samples of origins 6 and 7): then only the monthly costs are
    // worked out again, the shares stay.
    void CalcularCronogramaObras(const Eigen::MatrixXd* permutas, bool liquidoPermutas, TotaisSeries* totais,
                                 int cenario, bool mesmosPrazos, Eigen::MatrixXd& serie) const;
    // Land value by the land record's acquisition mode; `valorInvolutivo` is the involutive appraisal of mode 2
    // (CModeloEmpImob::LerValorInvolutivoTerreno, or the value the user just typed).
    double CalcularValorTerreno(const p_Terreno& terreno, double valorInvolutivo) const;
    // months x 4 (ColunaTerreno). Study kind 1 pays `valorTerreno`; kinds 2 and 3 take the land value and the part
    // paid in money from `viabilidade` (or `valorTerreno` for both when it is null). The run's land-fee money values
    // always go into `totais` when it is given.
    Eigen::MatrixXd CalcularPagamentosTerreno(double valorTerreno, const p_Viabilidade* viabilidade, int cenario,
                                              TotaisSeries* totais) const;
    // months x 11 (ColunaDespesa). The FORO of the unsold units is the FORO money value (p_Impostos::ForoCalculado)
    // of `taxasExecucao`, the run's tax record after its land series, or of the snapshot's tax record when null.
    // `prontas`, when given, holds the sales, receipts and works schedule this run already built for the same
    // swap matrix, netting and scenario, which the expenses then take instead of building them again (the figures
    // those builders hand back are the run's already).
    Eigen::MatrixXd CalcularDespesas(const Eigen::MatrixXd* permutas, bool liquidoPermutas, TotaisSeries* totais,
                                     int cenario, const p_Impostos* taxasExecucao = nullptr,
                                     const SeriesVendasProntas* prontas = nullptr) const;

    // A stage's sales and works schedule with the scenario's samples applied.
    p_VendasEtapa VendasEtapa(int etapa, int cenario) const;
    p_CronogramaEtapa CronogramaEtapa(int etapa, int cenario) const;
    // Works months of a stage: the existing schedule's count for kind 4, else its term.
    int DuracaoObra(const p_CronogramaEtapa& cronograma) const;

    // What scenario `cenario` changes in the inputs of the given origins (OrigemMC): the index and sample of every
    // variable of those origins that can apply, in list order, into `saida` (emptied first; empty for cenario -1).
    // Two scenarios with the same list build the same series from those inputs, so a run can keep them.
    void AmostrasCenario(int cenario, std::initializer_list<int> origens, std::vector<double>& saida) const;

private:
    int PrazoPreObras() const;
    Eigen::MatrixXd CronogramaComCustos(const Eigen::VectorXd& custos, int cenario) const;
    const Eigen::VectorXd& CustosAntesPermutas(int cenario) const;
    const Eigen::MatrixXd& VgvAntesPermutas(int cenario) const;
    // The stage's payment conditions with the keys month set.
    p_Recebimentos TermosEtapa(int etapa, int chaves) const;
    bool Liquido(const Eigen::MatrixXd* permutas, bool liquidoPermutas) const;
    bool Amostra(const MCVariavel& v, int origem, int etapa, int cenario, int k, double& valor) const;

    const InstantaneoModelo& m_modelo;
    const std::vector<MCVariavel>* m_variaveis;
    const Eigen::MatrixXd* m_amostras;
    int m_nEtapas;
    int m_nTipoEstudo;
    // The works costs of the last scenario asked for, before any swap: the snapshot, the variables and the
    // samples never change under the object, so they stay right for that scenario.
    mutable bool m_CustosValidos = false;
    mutable int m_CenarioCustos = -1;
    mutable Eigen::VectorXd m_Custos;
    // The same for the VGV matrix before any swap.
    mutable bool m_VgvValido = false;
    mutable int m_CenarioVgv = -1;
    mutable Eigen::MatrixXd m_Vgv;
    mutable std::vector<double> m_AmostrasVgv;      // the sale-price samples m_Vgv was built with
    mutable std::vector<double> m_AmostrasVgvNovas; // those of the scenario asked for
};
