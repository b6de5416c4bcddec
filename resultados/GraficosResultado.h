#pragma once

// The chart members of the result sheets. Each fills the chart of a chart cell (an DescricaoGrafico the sheet placed
// with FolhaResultado::InserirGrafico) from a series matrix; nothing is drawn here. The results view inherits
// them, so a builder reaches them as CResultadosView::MontarGraficoEtapa and the like.

#include "resultados/grade/DescricaoGrafico.h"

#include <Eigen/Dense>

#include <vector>

struct GraficosResultado {
    // Equal-width classes of a sample (the histogram every window of the program uses): a class count outside 1..20
    // becomes 5, each value is counted once, the maximum falls in the last class. A sample without finite values
    // leaves the three arrays as they were.
    static void CalcularHistograma(int classes, std::vector<double>& limitesInferiores, std::vector<double>& contagens,
                                   std::vector<double>& frequencias, const Eigen::Ref<const Eigen::VectorXd>& amostra);

    // One stage's monthly share (column 1, columns "% Mês") and accumulated share (column 0, line "Acumulado" on the
    // right-hand axis), both as percentages; title "Etapa n" of the stage number + 1. Each point lies at its month
    // index; months whose value is not positive add no point to that series.
    static void MontarGraficoEtapa(DescricaoGrafico& grafico, int etapa,
                                   const Eigen::Ref<const Eigen::MatrixXd>& serie);

    // The charts of the charts sheet, kind 1 "Receitas Efetivas", 2 "Despesas", 3 "% de Receitas e Despesas
    // Acumuladas" (lines "% Receitas" and "% Despesas", the latter on the right-hand axis) and 4 "Distribuição das
    // Despesas - VPL" (a pie of the sixteen expense items' present values). `fluxo` is the model's cash-flow matrix,
    // `vpl` its present value per cash-flow column. Another kind leaves the chart empty.
    static void MontarGraficosReceitasDespesas(DescricaoGrafico& grafico,
                                               const Eigen::Ref<const Eigen::MatrixXd>& serie, int tipo,
                                               const Eigen::Ref<const Eigen::MatrixXd>& fluxo,
                                               const Eigen::Ref<const Eigen::VectorXd>& vpl);

    // The histogram of a sample in 10 classes: one column per class with values, at its class number (1-10), its
    // height the class's relative frequency (a fraction of 1).
    static void MontarGraficoHistograma(DescricaoGrafico& grafico, const Eigen::Ref<const Eigen::VectorXd>& amostra,
                                        const QString& titulo);
};
