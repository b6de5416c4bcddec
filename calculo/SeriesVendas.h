#pragma once

// Kernels of the sales side: weighted VGV totals of a stage's products, the spread of a stage's VGV over its sales
// months, and the two land-swap kernels of the swap matrix. Free functions; a malformed input gives a zero matrix
// of the size stated per function, never an exception.

#include "modelo/registros/BlocosVendas.h"

#include <Eigen/Core>

// Rows of the VGV matrix (5 x stages) and of CalcTotaisPonderados' 5 x 1 column.
struct LinhaVgv {
    static constexpr int Vgv = 0;
    static constexpr int Unidades = 1;
    static constexpr int Area = 2;
    static constexpr int VgvPorArea = 3;
    static constexpr int VgvPorUnidade = 4;
    static constexpr int Quantidade = 5;
};

// Columns of a products matrix (n x 6), one row per product.
struct ColunaProduto {
    static constexpr int Quantidade = 0;  // units
    static constexpr int Area = 1;        // m² per unit
    static constexpr int PrecoMinimo = 2; // money per m²; the next three columns are the medium, maximum, arbitrated
    static constexpr int Colunas = 6;
};

// Column offsets of a stage's three columns in the sales, receipts and works schedule matrices.
struct ColunaSerieEtapa {
    static constexpr int Acumulado = 0;  // cumulative share
    static constexpr int Percentual = 1; // share of the month
    static constexpr int Valor = 2;      // money of the month
    static constexpr int PorEtapa = 3;
};

// Rows of the swap matrix (15 x stages): three blocks of five rows, land, budget items and inputs; in each block
// swapped VGV, swapped units, swapped area, money value and money value as a share.
struct LinhaPermuta {
    static constexpr int Terreno = 0;
    static constexpr int Orcamento = 5;
    static constexpr int Insumos = 10;
    static constexpr int Vgv = 0;
    static constexpr int Unidades = 1;
    static constexpr int Area = 2;
    static constexpr int Valor = 3;
    static constexpr int Percentual = 4;
    static constexpr int Quantidade = 15;
};

// VGV, units, area, VGV per area and VGV per unit of a products matrix (n x 6) at price choice 1..4 (any other
// value prices with the first price column). Other than 6 columns, or no rows: five zeros.
Eigen::MatrixXd CalcTotaisPonderados(int escolhaPreco, const Eigen::Ref<const Eigen::MatrixXd>& produtos);

// The stage's VGV spread over its sales months: (start + term) x 3 (cumulative share, share, value). Kind 1 is
// uniform, kind 2 the four periods of the sales record. Another kind, or no rows: the 1 x 1 zero matrix.
Eigen::MatrixXd CalcDistribuicaoPorFases(int tipo, double vgvEtapa, p_VendasEtapa vendas);
// The same into the caller's three columns, every row written (rows past the term zero, as are all of them for a
// kind or term refused, which gives false).
bool CalcDistribuicaoPorFases(int tipo, double vgvEtapa, p_VendasEtapa vendas, Eigen::Ref<Eigen::MatrixXd> destino);

// Inputs of the land-swap kernel for one stage.
struct p_EntradaPermutaTerreno {
    int TipoEstudo = 0;                 // 1 involutive, 2 and 3 feasibility
    int TipoPermuta = 0;                // TipoPermuta
    double PercPermutaTotal = 0.0;      // total land-swap share of the options (fraction)
    double PercPermutaEtapa = 0.0;      // this stage's land-swap share (fraction)
    double ValorUnidades = 0.0;         // money: value of the units swapped for land
    double QtdUnidades = 0.0;           // units swapped for land
    double AreaUnidades = 0.0;          // m² swapped for land
    double IndiceViabilidade = 0.0;     // the feasibility index p
    double ValorTerrenoPermutado = 0.0; // money: land value x swap share (W)
};

// Rows 0-3 of the stage's land block (swapped VGV, units, area, money value) as a 4 x 1 column. `vgvEtapa` is the
// stage's 5 x 1 VGV column; another shape gives four zeros.
Eigen::MatrixXd CalcPermutaTerreno(p_EntradaPermutaTerreno entrada, const Eigen::Ref<const Eigen::MatrixXd>& vgvEtapa);

// Inputs of the budget-items and inputs swap kernel for one stage.
struct p_EntradaPermutaCustos {
    int TipoEstudo = 0;
    int PermutaAtiva = 0;           // the form's swap flag of the feasibility parameters (1 = in use)
    int TipoPermuta = 0;            // TipoPermuta
    double ValorUnidades = 0.0;     // money: value of the units swapped for this form
    double QtdUnidades = 0.0;       // units
    double AreaUnidades = 0.0;      // m²
    double ValorPermutado = 0.0;    // money: the swapped amount A (budget items or inputs)
    double IndiceViabilidade = 0.0; // p
    double CustoObraEtapa = 0.0;    // money: the stage's works cost C
};

// The five rows of the budget or inputs block (swapped VGV, units, area, money value, money / works cost) as a
// 5 x 1 column. `vgvEtapa` is the stage's 5 x 1 VGV column; another shape counts as a zero VGV.
Eigen::MatrixXd CalcPermutaCustos(p_EntradaPermutaCustos entrada, const Eigen::Ref<const Eigen::MatrixXd>& vgvEtapa);
