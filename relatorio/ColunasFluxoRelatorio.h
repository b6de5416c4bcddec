#pragma once

// Where the cash-flow worksheet of the Excel report keeps each column, by study kind. The 27 cash-flow columns sit
// at D..AD in every report; the feasibility reports put the 7 financing columns after them (AE..AK), and every
// column after those moves right by 7. The filler of the worksheet and the charts that plot it both read this.

#include "modelo/registros/ColunasFluxoCaixa.h"

#include <string>

// The worksheet's name, which formulas and chart ranges quote.
inline constexpr const char* kNomePlanilhaFluxoRelatorio = "15-Fluxo_de_Caixa";

struct ColunasFluxoRelatorio {
    static constexpr int kPrimeiraLinhaMensal = 10; // month 0
    static constexpr int kLinhaPadrao = 11;         // the band row that is duplicated
    static constexpr int kLinhasModelo = 3;         // band rows the template brings (10 to 12)
    static constexpr int kLinhaCabecalho = 9;
    static constexpr int kLinhaValorPresente = 4;
    static constexpr int kLinhaTotal = 5;
    static constexpr int kPrimeiraColunaFluxo = 4; // D
    static constexpr int kColunasFluxo = QtdColunasFluxoCaixa;
    static constexpr int kColunasFinanciamento = QtdColunasFinanciamento;

    int financiamento = 0; // financing columns before the tail: 0 or 7
    // The tail after the cash flow (and the financing).
    int rotulo = 0;              // month label (AF / AM)
    int mes = 0;                 // month index (AG / AN)
    int receita = 0;             // copy of the sales revenue (AH / AO)
    int receitaLiquida = 0;      // copy of the net revenue (AI / AP)
    int saidas = 0;              // monthly outflows (AJ / AQ)
    int acumulado = 0;           // accumulated operating cash flow with land (AK / AR)
    int acumuladoDescontado = 0; // the same, each month discounted to month 0 (AL / AS)
    int receitaAcumulada = 0;    // AN / AU
    int saidasAcumuladas = 0;    // AO / AV
    int percReceita = 0;         // accumulated revenue share (AP / AW)
    int percSaidas = 0;          // accumulated outflow share (AQ / AX)

    // Kind 1 (involutive) has no financing columns; kinds 2 and 3 have them.
    static ColunasFluxoRelatorio DoTipo(int tipoEstudo)
    {
        ColunasFluxoRelatorio c;
        c.financiamento = tipoEstudo == 1 ? 0 : kColunasFinanciamento;
        const int base = kPrimeiraColunaFluxo + kColunasFluxo + c.financiamento; // AE / AL: an empty separator
        c.rotulo = base + 1;
        c.mes = base + 2;
        c.receita = base + 3;
        c.receitaLiquida = base + 4;
        c.saidas = base + 5;
        c.acumulado = base + 6;
        c.acumuladoDescontado = base + 7;
        c.receitaAcumulada = base + 9; // after a second separator
        c.saidasAcumuladas = base + 10;
        c.percReceita = base + 11;
        c.percSaidas = base + 12;
        return c;
    }

    // Sheet column of cash-flow column c (0-26).
    static constexpr int ColunaFluxo(int c) { return kPrimeiraColunaFluxo + c; }
    // The last row of the monthly band of n months (the band keeps at least its first row).
    static int UltimaLinhaMensal(int meses) { return kPrimeiraLinhaMensal + (meses > 1 ? meses : 1) - 1; }
};
