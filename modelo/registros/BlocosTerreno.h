#pragma once

// Land (column 3), land-acquisition (column 4) and land-financing (column 5) blocks of "MVL_DATA" as the
// calculation takes them. Units as in BlocosVendas.h: month index, months, fraction, monthly/annual rate, money.

#include <array>

// Land data: column 3 rows 1-13, one field per row in row order.
struct p_Terreno {
    double AreaTerreno;              // row 1: m²
    double CoefAproveitamentoBasico; // row 2
    double CoefAproveitamentoMaximo; // row 3
    double CoefOutorgaOnerosa;       // row 4: coefficient with onerous grant
    int CoefAdotado;                 // row 5: 0 basic, 1 maximum, 2 with onerous grant
    double PrecoMinimo;              // row 6: money per m²
    double PrecoMedio;               // row 7: money per m²
    double PrecoMaximo;              // row 8: money per m²
    double PrecoArbitrado;           // row 9: money per m²
    int PrecoAdotado;                // row 10: 0 "Mínimo", 1 "Médio", 2 "Máximo", 3 "Arbitrado"
    int ReferenciaValorMercado;      // row 11: 0 unit value, 1 share of the VGV, 2 involutive value
    double PercentualVGVTerreno;     // row 12: fraction of the VGV taken as the land's market value
    double ValorVenal;               // row 13: money, declared value for taxation

    bool operator==(const p_Terreno&) const = default;
};

// Land payment modes (NomesPagamentoTerreno).
struct FormaPagamentoTerreno {
    static constexpr int Dinheiro = 0;      // "Pagamento 100% em $"
    static constexpr int Permuta = 1;       // "Permuta 100%"
    static constexpr int ParteDinheiro = 2; // "Parte em $ e parte em Permuta"
};

// Land acquisition: column 4 rows 1-21, in the field order below (not row order).
struct p_AquisicaoTerreno {
    int FormaPagamentoTerreno;        // row 1: FormaPagamentoTerreno
    int InicioPagamentoTerreno;       // row 3: month index of the first payment
    int PrazoPagamentoTerreno;        // row 4: months
    int JurosParcelasTerreno;         // row 6: 0 "Não", 1 "Sim" (kept as stored)
    double ReservadoAquisicao;        // row 2: the editor stores 0
    double PercentualSinalTerreno;    // row 5: fraction paid as down payment
    double TaxaJurosTerreno;          // row 7: annual interest of the instalments
    double DespesasCartoriais;        // row 8: money
    double ValorOutorgaOnerosa;       // row 9: money
    double DespesasJuridicas;         // row 10: money
    double PercDespesasJuridicas;     // row 11: fraction of the reference value
    double Licencas;                  // row 12: money
    double PercLicencas;              // row 13: fraction
    double Comissao;                  // row 14: money
    double PercComissao;              // row 15: fraction
    double ObrasTerreno;              // row 16: money
    double PercObrasTerreno;          // row 17: fraction
    double TaxasTerreno;              // row 18: money
    double PercTaxasTerreno;          // row 19: fraction
    double OutrasDespesasTerreno;     // row 20: money
    double PercOutrasDespesasTerreno; // row 21: fraction

    bool operator==(const p_AquisicaoTerreno&) const = default;
};

// Order of the six acquisition costs in p_ParcelasTerreno's arrays.
struct CustoAquisicaoTerreno {
    static constexpr int Juridicas = 0;
    static constexpr int Licencas = 1;
    static constexpr int Comissao = 2;
    static constexpr int ObrasTerreno = 3;
    static constexpr int Taxas = 4;
    static constexpr int Outras = 5;
};

// The acquisition costs as two arrays: column 4 rows 8-21.
struct p_ParcelasTerreno {
    double DespesasCartoriais;         // row 8: money
    double ValorOutorgaOnerosa;        // row 9: money
    std::array<double, 6> Valores;     // rows 10, 12, 14, 16, 18, 20: money (CustoAquisicaoTerreno order)
    std::array<double, 6> Percentuais; // rows 11, 13, 15, 17, 19, 21: fraction of the reference value

    bool operator==(const p_ParcelasTerreno&) const = default;
};

// Payment conditions of the land: column 4 rows 3-7.
struct p_CondicoesAquisicaoTerreno {
    int InicioPagamento;    // row 3: month index
    int PrazoPagamento;     // row 4: months
    double PercentualSinal; // row 5: fraction
    bool JurosParcelas;     // row 6: true only when the cell holds exactly 1
    double TaxaJurosAnual;  // row 7: annual
    double TaxaJurosMensal; // no cell: (1 + TaxaJurosAnual)^(1/12) - 1, monthly

    bool operator==(const p_CondicoesAquisicaoTerreno&) const = default;
};

// Order of the six credit expenses (TAC, TAO, EVT, AJUR, AOPER, other) in the financing and loan blocks.
struct DespesaCredito {
    static constexpr int TAC = 0;
    static constexpr int TAO = 1;
    static constexpr int EVT = 2;
    static constexpr int AJUR = 3;
    static constexpr int AOPER = 4;
    static constexpr int Outras = 5;
};

// Amortisation systems of land financing, production financing and loans, as stored (the kernels count them
// from 1).
struct SistemaAmortizacaoFinanciamento {
    static constexpr int Americano = 0;
    static constexpr int PriceComJurosCarencia = 1;
    static constexpr int PriceSemJurosCarencia = 2;
    static constexpr int Montante = 3;
};

// Land financing: column 5, in the field order below. Row 11 ("Demais") is not read.
struct p_FinanciamentoTerreno {
    double PercParcela1;                 // row 8: fraction paid in the first instalment
    double PercParcela2;                 // row 9: fraction, second instalment
    double JurosCarencia;                // row 12: monthly interest in the grace period
    double JurosAmortizacao;             // row 13: monthly interest during amortisation
    std::array<double, 6> PercDespesas;  // rows 15, 17, 19, 21, 23, 25: fraction of the credit (DespesaCredito)
    double PercParcela3;                 // row 10: fraction, third instalment
    std::array<double, 6> ValorDespesas; // rows 14, 16, 18, 20, 22, 24: money (DespesaCredito)
    bool FinanciaTerreno;                // row 1: true when the cell is not 0
    double Montante;                     // row 2: money
    int InicioLiberacao;                 // row 3: month index of the first release
    int ParcelasLiberacao;               // row 4: number of monthly releases
    int InicioAmortizacao;               // row 5: month index of the first amortisation
    int PrazoAmortizacao;                // row 6: months
    int SistemaAmortizacao;              // row 7: SistemaAmortizacaoFinanciamento, as stored
    int UltimaLiberacao;                 // no cell: month index, set by the land-financing series
    int UltimaAmortizacao;               // no cell: month index, set by the land-financing series

    bool operator==(const p_FinanciamentoTerreno&) const = default;
};
