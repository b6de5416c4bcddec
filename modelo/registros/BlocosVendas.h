#pragma once

// Sales, receivables and land-swap blocks of "MVL_DATA" as the calculation takes them: plain records that the
// model's readers fill and the kernels take by value. A caller value-initialises a record (`p_Recebimentos r{};`)
// before handing it to a reader; fields that have no cell keep what the caller put there.
//
// Units used in the comments: "month index" = month counted from the study start (month 0); "months" = a length in
// months; "fraction" = a share held as a fraction (0.25 = 25 %); "monthly"/"annual" = a rate per month/per year as a
// fraction; "money" = currency of the study.

#include <array>

// Payment conditions of a stage, always in this order (the rows of the receivables grid).
struct CondicaoRecebimento {
    static constexpr int AVista = 0;        // "A Vista"
    static constexpr int Dias30 = 1;        // "30 dias"
    static constexpr int Dias60 = 2;        // "60 dias"
    static constexpr int Dias90 = 3;        // "90 dias"
    static constexpr int Mensais = 4;       // "Mensais"
    static constexpr int Semestrais = 5;    // "Semestrais"
    static constexpr int Anuais = 6;        // "Anuais"
    static constexpr int Repasse = 7;       // "Repasse"
    static constexpr int Financiamento = 8; // "Financiamento"
    static constexpr int Extra1 = 9;        // "Extra 1"
    static constexpr int Extra2 = 10;       // "Extra 2"
    static constexpr int Extra3 = 11;       // "Extra 3"
    static constexpr int Quantidade = 12;
};

// Amortisation systems of the receivables (monthly instalments and financing), used as stored.
struct SistemaAmortizacaoRecebimento {
    static constexpr int Price = 0;
    static constexpr int SAC = 1;
    static constexpr int Gradiente = 2;
};

// One stage's sales as the calculation sees them (column 8, rows 12s+1..12s+11). Start and term may be replaced by
// a Monte Carlo sample (origins 2 and 3); MesFinal always agrees with them.
struct p_VendasEtapa {
    int Inicio;                // month index of the first sales month, (12s+1, 8)
    int Prazo;                 // sales term, months, (12s+2, 8)
    int MesFinal;              // month index: Inicio + Prazo - 1 (no cell)
    int PrazoPeriodo1;         // months, (12s+4, 8)
    double PercentualPeriodo1; // fraction of the stage's sales, (12s+5, 8)
    int PrazoPeriodo2;         // months, (12s+6, 8)
    double PercentualPeriodo2; // fraction, (12s+7, 8)
    int PrazoPeriodo3;         // months, (12s+8, 8)
    double PercentualPeriodo3; // fraction, (12s+9, 8)
    int PrazoPeriodo4;         // months, (12s+10, 8); a term sample makes it Prazo - Prazo1 - Prazo2 - Prazo3
    double PercentualPeriodo4; // fraction, (12s+11, 8)

    bool operator==(const p_VendasEtapa&) const = default;
};

// The same band for the report, without Monte Carlo, with the distribution and price choice.
struct p_VendasEtapaRelatorio {
    int Inicio;                // month index, (12s+1, 8)
    int Prazo;                 // months, (12s+2, 8)
    int Distribuicao;          // 0 "Linear", 1 "2 a 4 períodos", (12s+3, 8)
    int PrecoVendas;           // 0 "Mínimo", 1 "Médio", 2 "Máximo", 3 "Arbitrado", (12s+12, 8)
    int PrazoPeriodo1;         // months, (12s+4, 8)
    double PercentualPeriodo1; // fraction, (12s+5, 8)
    int PrazoPeriodo2;         // months, (12s+6, 8)
    double PercentualPeriodo2; // fraction, (12s+7, 8)
    int PrazoPeriodo3;         // months, (12s+8, 8)
    double PercentualPeriodo3; // fraction, (12s+9, 8)
    int PrazoPeriodo4;         // months, (12s+10, 8)
    double PercentualPeriodo4; // fraction, (12s+11, 8)

    bool operator==(const p_VendasEtapaRelatorio&) const = default;
};

// One stage's payment conditions: column 9, band rows 70s+1..70s+70 ("r" below is the row within the band).
struct p_Recebimentos {
    int ModoRecebimento;                       // r1: 0 "Conforme Cronograma", 1 "Parcelado"
    std::array<double, 12> PercentualCondicao; // r2-13: fraction of the sale value per condition (CondicaoRecebimento)
    double Reservado14;                        // r14: read, unused
    int ParcelasMensais;                       // r15: count of "Mensais"
    int ParcelasSemestrais;                    // r16: count of "Semestrais"
    int ParcelasAnuais;                        // r17: count of "Anuais"
    int ParcelasFinanciamento;                 // r18: count of "Financiamento"
    std::array<int, 3> MesExtra;               // r19-21: months after the sale of "Extra 1..3"
    int Reservado22;                           // r22: read, unused
    int MesesAVista;                           // r23: months over which "A Vista" is paid
    int PeriodoSemestral;                      // always 6 (set by the reader; rows 24/25 are not read)
    int PeriodoAnual;                          // always 12 (set by the reader)
    int ParcelasRepasse;                       // r26: count of "Repasse"
    int InicioRepasse;                         // r27: months, offset of the first "Repasse" payment
    std::array<int, 12> JurosCondicao;         // r28-39: 1 = the condition bears interest and correction
    int Reservado40;                           // r40: read, unused
    int AmortizacaoMensais;           // r41: SistemaAmortizacaoRecebimento, as stored (0 Price, 1 SAC, 2 Gradiente)
    int AmortizacaoFinanciamento;     // r42: the same for "Financiamento"
    double TaxaValorizacaoMensal;     // r43: monthly stock appreciation rate
    double CorrecaoMensalAteChaves;   // r44: monthly
    double CorrecaoMensalAposChaves;  // r45: monthly
    double JurosMensalAteChaves;      // r46: monthly real interest
    double JurosMensalAposChaves;     // r47: monthly real interest
    double TaxaMensalAteChaves;       // r48: monthly, (1 + interest)(1 + correction) - 1
    double TaxaMensalAposChaves;      // r49: monthly, the same after the keys
    int UsarValorizacao;              // r50: 0 "Não", 1 "Sim"
    int IndiceAteChaves;              // r51: price index (NomesIndicePreco)
    int IndiceAposChaves;             // r52: price index
    double TaxaValorizacaoAnual;      // r53: annual, as entered
    int CarenciaJuros;                // r56: grace period, months
    int Securitizacao;                // r61: 0 "Não", 1 "Sim"
    double PercentualSecuritizado;    // r62: fraction
    double TaxaDescontoSecuritizacao; // r63: rate as entered by the editor
    int InicioSecuritizacao;          // r64: months from the keys (0 = at the keys)
    int PrazoSecuritizacao;           // r65: months
    // No cell: set by the calculation, left untouched by the reader.
    int UltimoMesObra; // month index of the last works month (receipts series)
    int MesAvaliado;   // month index being evaluated (receivables kernels)
    int MesVenda;      // month index of the sale (receivables kernels)
    double ValorVenda; // money (receivables kernels)

    bool operator==(const p_Recebimentos&) const = default;
};

// Land-swap options: column 6 rows 1-5.
struct p_OpcoesPermuta {
    int PermutaAreaComercializavel; // row 1: 0 "Não", 1 "Sim"
    int PermutaItensOrcamento;      // row 2: 0/1
    int PermutaItensInsumos;        // row 3: 0/1
    double Torna;                   // row 4: money paid on the land acquisition
    double PercPermutaTerreno;      // row 5: fraction of the land paid by swap

    bool operator==(const p_OpcoesPermuta&) const = default;
};

// Swap kinds of a stage.
struct TipoPermuta {
    static constexpr int SemPermuta = 0;
    static constexpr int AreaPrecoVenda = 1;     // "% de Área Comerc. - Preço de Venda"
    static constexpr int AreaCusto = 2;          // "% de Área Comerc. - Custo"
    static constexpr int UnidadesPrecoVenda = 3; // "Unid.Imobiliárias - Preço de Venda"
    static constexpr int UnidadesCusto = 4;      // "Unid.Imobiliárias - Custo"
};

// One stage's swap kinds: column 6 rows 4s+10..4s+13.
struct p_PermutaEtapa {
    int TipoPermutaTerreno;   // 4s+10: TipoPermuta
    int TipoPermutaOrcamento; // 4s+11: TipoPermuta
    int TipoPermutaInsumos;   // 4s+12: TipoPermuta
    double PercPermutaEtapa;  // 4s+13: fraction of the land swapped in this stage

    bool operator==(const p_PermutaEtapa&) const = default;
};
