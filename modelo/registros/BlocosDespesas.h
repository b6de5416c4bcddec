#pragma once

// Expense (column 11), production-financing (column 10, one band per stage) and loan (column 12, one band per loan)
// blocks of "MVL_DATA" as the calculation and the report take them. Units as in BlocosVendas.h: month index,
// months, fraction, monthly/annual rate, money.

#include "modelo/registros/BlocosTerreno.h" // DespesaCredito, SistemaAmortizacaoFinanciamento

#include <array>

// Brokerage choices (column 11 rows 48-50).
struct ModoCorretagem {
    static constexpr int Deduzida = 0;
    static constexpr int Inclusa = 1;
};
struct OnusCorretagem {
    static constexpr int Comprador = 0;
    static constexpr int Incorporador = 1;
};

// All expense pages: column 11 rows 1-101, one field per row, in this order of rows: 1-57, 100, 101, 58, 59, 60,
// 81, 82, 63-69, 71, 70, 73, 72, 75, 74, 77, 76, 79, 78, 80, 61, 62, 83-99. The same order and types as the
// expense block of the development-data record.
struct p_Despesas {
    int InicioDespesasEstande;                 // row 1: months before the sales start
    int PrazoEstande;                          // row 2: months
    double PercManutencaoEstande;              // row 3: fraction, monthly stand maintenance
    double ValorManutencaoEstande;             // row 4: money per month
    double PercRegistros;                      // row 5
    double ValorRegistros;                     // row 6
    double PercAlvaras;                        // row 7
    double ValorAlvaras;                       // row 8
    double PercLicencasEstande;                // row 9
    double ValorLicencasEstande;               // row 10
    double PercTaxaIncorporacao;               // row 11
    double ValorTaxaIncorporacao;              // row 12
    double PercRegularizacoes;                 // row 13
    double ValorRegularizacoes;                // row 14
    double PercOutrosEstande;                  // row 15
    double ValorOutrosEstande;                 // row 16
    int ProjetosForaOrcamento;                 // row 17: 0 "Não", 1 "Sim"
    int InicioPagamentoProjetos;               // row 18: month index
    int ParcelasProjetos;                      // row 19: count
    std::array<double, 4> PercParcelaProjetos; // rows 20-23: fractions of instalments 1, 2, 3 and the rest
    double PercArquitetura;                    // row 24: fraction of the total cost
    double ValorArquitetura;                   // row 25: money
    double PercEstrutura;                      // row 26
    double ValorEstrutura;                     // row 27
    double PercInstalacoes;                    // row 28
    double ValorInstalacoes;                   // row 29
    double PercPaisagismo;                     // row 30
    double ValorPaisagismo;                    // row 31
    double PercEspeciais;                      // row 32
    double ValorEspeciais;                     // row 33
    double PercArCondicionado;                 // row 34
    double ValorArCondicionado;                // row 35
    double PercOutrosProjetos;                 // row 36
    double ValorOutrosProjetos;                // row 37
    int InicioDespesasAdm;                     // row 38: months before the works or sales start
    int TerminoDespesasAdm;                    // row 39: months before the works or sales end
    double PercAdmIncorporacao;                // row 40
    double ValorAdmIncorporacao;               // row 41
    double PercAdmConstrucao;                  // row 42
    double ValorAdmConstrucao;                 // row 43
    double PercAdmCentral;                     // row 44
    double ValorAdmCentral;                    // row 45
    double PercOutrosAdm;                      // row 46
    double ValorOutrosAdm;                     // row 47
    int ModoCorretagem;                        // row 48: ModoCorretagem
    int OnusComissao;                          // row 49: OnusCorretagem
    int OnusGerencia;                          // row 50: OnusCorretagem
    double PercComissaoVendas;                 // row 51: fraction of the VGV
    double ValorComissaoVendas;                // row 52: money
    double PercGerencia;                       // row 53: fraction of the VGV
    double ValorGerencia;                      // row 54: money
    double PercPremios;                        // row 55: fraction of the VGV
    double ValorPremios;                       // row 56: money
    int PrazoPagamentoCorretor;                // row 57: months from the sale to the broker's payment
    int CorretagemParcelada;                   // row 100: 0/1
    int ParcelasCorretagem;                    // row 101: count
    int ModoPPM;                               // row 58: 0 "Analítica", 1 "Sintética"
    int InicioDespesasPPM;                     // row 59: months before the sales start
    int TerminoDespesasPPM;                    // row 60: months before the sales end
    double PercVerbaTotalPPM;                  // row 81
    double ValorVerbaTotalPPM;                 // row 82
    double PercLancamento;                     // row 63
    double Reservado64;                        // row 64: not edited
    double PercLancamento30;                   // row 65
    double Perc30a60;                          // row 66
    double Perc60a90;                          // row 67
    double PercMaterialEstande;                // row 68
    double ValorMaterialEstande;               // row 69
    double ValorEventos;                       // row 71
    double PercEventos;                        // row 70
    double ValorMaquetes;                      // row 73
    double PercMaquetes;                       // row 72
    double ValorFolders;                       // row 75
    double PercFolders;                        // row 74
    double ValorBrindes;                       // row 77
    double PercBrindes;                        // row 76
    double ValorOutrosMaterial;                // row 79
    double PercOutrosMaterial;                 // row 78
    int PrazoPagamentoMaterial;                // row 80: months
    double PercVerbaSinteticaPPM;              // row 61
    double ValorVerbaSinteticaPPM;             // row 62
    int InicioSeguros;                         // row 83: months before the works start
    int ParcelasSeguros;                       // row 84: count
    double PercRiscoEngenharia;                // row 85: fraction of the works cost
    double PercConclusaoObra;                  // row 86
    double PercResponsabilidadeCivil;          // row 87
    double PercGOC;                            // row 88
    double PercPTTS;                           // row 89
    double PercOutrosSeguros;                  // row 90
    double ValorContratoUnidade;               // row 91: money per unit
    double ValorIndividualizacaoUnidade;       // row 92: money per unit
    double ValorConvencaoCondominio;           // row 93: money per stage
    double ValorHabiteSe;                      // row 94: money per stage
    double ValorOutrosLegalizacao;             // row 95: money
    int PrazoPagamentoLegalizacao;             // row 96: months after completion
    double CondominioUnidade;                  // row 97: money per unit per month
    double PercCondominioNaoVendidas;          // row 98: fraction
    double PercInadimplencia;                  // row 99: fraction of the VGV

    bool operator==(const p_Despesas&) const = default;
};

// One stage's production financing: column 10, band rows 30s+1..30s+25 ("r" = row within the band).
struct p_FinanciamentoProducao {
    int EtapaFinanciada;                     // r1: 0 "Não", 1 "Sim"
    double PercentualFinanciamento;          // r2: fraction of the works financed
    int MesFormalizacao;                     // r3: months from the start of the works
    int LiberacaoRecursos;                   // r4: 0 "Na execução das obras", 1 "No início das obras"
    int SistemaAmortizacao;                  // r5: SistemaAmortizacaoFinanciamento, as stored
    int PrazoAmortizacao;                    // r6: months
    std::array<double, 4> PercentualParcela; // r7-10: fractions of instalments 1, 2, 3 and "Demais"
    double JurosAmortizacao;                 // r11: monthly
    int Carencia;                            // r12: months of grace after the end of the works
    double JurosCarencia;                    // r13: monthly
    std::array<double, 6> PercentualDespesa; // r14-19: fraction of the credit (DespesaCredito)
    std::array<double, 6> ValorDespesa;      // r20-25: money (DespesaCredito)

    bool operator==(const p_FinanciamentoProducao&) const = default;
};

// One loan: column 12, band rows 30a+2..30a+26 ("r" = row - 30a). (1, 12) holds the number of loans.
struct p_Emprestimo {
    std::array<double, 4> PercentualParcela; // r2-5: fractions of instalments 1, 2, 3 and the others
    double JurosCarencia;                    // r6: monthly
    double JurosAmortizacao;                 // r7: monthly
    std::array<double, 6> PercentualDespesa; // r8-13: fraction of the credit (DespesaCredito)
    std::array<double, 6> ValorDespesa;      // r14-19: money (DespesaCredito)
    bool ConsiderarEmprestimo;               // r20: true when the cell is not 0
    double Montante;                         // r21: money
    int MesLiberacao;                        // r22: month index of the first release
    int Parcelas;                            // r23: number of releases
    int UltimaLiberacao;                     // no cell: month index, set by the loans series
    int SistemaAmortizacao;                  // r24: SistemaAmortizacaoFinanciamento, as stored
    int MesInicioAmortizacao;                // r25: month index
    int PrazoAmortizacao;                    // r26: months
    int UltimaAmortizacao;                   // no cell: month index, set by the loans series

    bool operator==(const p_Emprestimo&) const = default;
};
