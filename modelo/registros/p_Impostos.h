#pragma once

#include "modelo/registros/CamposRegistro.h"

// Tax settings of a study, stored in "MVL_DATA" column 13 (the row of each field is beside it). Rates and shares
// are fractions; money in the study's currency.
struct p_Impostos {
    int Regime = 0;                         // (1) 0 lowest tax, 1 RET (SPE), 2 Lucro Presumido, 3 Lucro Real
    double Cofins = 0;                      // (6)
    double CofinsParRet = 0;                // not stored: set on every load to RetCofins
    double Pis = 0;                         // (7)
    double PisParRet = 0;                   // not stored: set on every load to RetPis
    double IrLucroReal = 0;                 // (8)
    double IrAdicional = 0;                 // (9)
    double CsllLucroReal = 0;               // (10)
    double LimiteAdicionalIr = 0;           // (11) money per month
    double PrejuizosCompensar = 0;          // (12)
    double IndiceCorrecao = 0;              // (13) annual
    double ReceitaLucroRealObrigatorio = 0; // (14) money per month
    double IrLucroPresumido = 0;            // (15)
    double CsllLucroPresumido = 0;          // (16)
    double RetIrpj = 0;                     // (2)
    double RetCsll = 0;                     // (3)
    double RetPis = 0;                      // (4)
    double RetCofins = 0;                   // (5)
    // Land fees. Mode: 0 money, 1 share of the declared value (valor venal), 2 share of the market value.
    int ModoIptu = 0;               // (17)
    double ValorIptu = 0;           // (18)
    int IptuReservado = 0;          // (19)
    double PercIptu = 0;            // (20)
    int InicioIptu = 0;             // (22)
    int ParcelasIptu = 0;           // (23)
    double PercIptuNaoVendidas = 0; // (24)
    int ModoItbi = 0;               // (25)
    double ValorItbi = 0;           // (26)
    double PercItbi = 0;            // (27)
    int ModoForo = 0;               // (29)
    double ValorForo = 0;           // (30)
    double PercForo = 0;            // (31)
    int InicioForo = 0;             // (33)
    int ParcelasForo = 0;           // (34)
    int ModoLaudemio = 0;           // (35)
    double ValorLaudemio = 0;       // (36)
    double PercLaudemio = 0;        // (37)
    // Money values of the four fees, derived by the land-fee rule (ValorTaxaTerreno).
    double IptuCalculado = 0;     // (21)
    double ForoCalculado = 0;     // (32)
    double ItbiCalculado = 0;     // (28)
    double LaudemioCalculado = 0; // (38)
    int FormaIssqn = 0;           // (39) 0 inside the works budget, 1 outside
    double AliquotaIssqn = 0;     // (40)
    double PercMaoObra = 0;       // (41)

    // The settings a new model starts with.
    static p_Impostos Padrao();
    // Recomputes the four money values by the land-fee rule; a fee whose mode is not 0..2 keeps its value.
    void RecalcularValoresTerreno(double valorVenal, double valorMercado);

    bool operator==(const p_Impostos&) const = default;
};

// The figures the tax dialog edits, with their kinds: the dialog, the check before a calculation (the doubles with
// the other figures, the whole numbers with the stored codes) and every refusal read them here. The regime has a
// rule of its own; the fees' money values are results.
template <>
std::span<const CampoRegistro<p_Impostos>> CamposRegistro<p_Impostos>();

// The land-fee rule for one fee: the money value for its mode, or nothing for a mode outside 0..2.
bool ValorTaxaTerreno(int modo, double valorAnual, double percentual, double valorVenal, double valorMercado,
                      double& valor);

// Land-fee block for the land series, rows 17-38 of column 13; the last four fields are the run's money values,
// filled by the land series builder, not by the reader.
struct p_TaxasTerreno {
    int ModoIptu = 0;
    double ValorIptu = 0;
    int IptuReservado = 0;
    double PercIptu = 0;
    double IptuCalculado = 0;
    int InicioIptu = 0;
    int ParcelasIptu = 0;
    double PercIptuNaoVendidas = 0;
    int ModoItbi = 0;
    double ValorItbi = 0;
    double PercItbi = 0;
    double ItbiCalculado = 0;
    int ModoForo = 0;
    double ValorForo = 0;
    double PercForo = 0;
    double ForoCalculado = 0;
    int InicioForo = 0;
    int ParcelasForo = 0;
    int ModoLaudemio = 0;
    double ValorLaudemio = 0;
    double PercLaudemio = 0;
    double LaudemioCalculado = 0;
    double ValorIptuExecucao = 0;
    double ValorForoExecucao = 0;
    double ValorItbiExecucao = 0;
    double ValorLaudemioExecucao = 0;

    bool operator==(const p_TaxasTerreno&) const = default;
};

// ISSQN block for the expense series, rows 39-41 of column 13.
struct p_ISSQN {
    int FormaIssqn = 0;
    double AliquotaIssqn = 0;
    double PercMaoObra = 0;

    bool operator==(const p_ISSQN&) const = default;
};
