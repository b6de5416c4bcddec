#pragma once

// Works schedule and CUB blocks of "MVL_DATA" (column 7) as the calculation and the report take them. Units as in
// BlocosVendas.h: month index from the study start, months, fraction, money, serial day (1900 system).

#include "modelo/registros/LimitesCampos.h"
#include "plataforma/texto/Arranjo.h"
#include "plataforma/texto/TextoLargo.h"

// Schedule kinds as the calculation counts them (stored value + 1).
struct TipoCronograma {
    static constexpr int Linear = 1;
    static constexpr int CurvaS = 2;
    static constexpr int ObraSimilar = 3;
    static constexpr int CronogramaExistente = 4;
};

// The one number column of the "Obra Similar" and "Cronograma Existente" lists (a weight per month), with its kind:
// the list table and the check before a calculation read it here.
struct ColunaCronograma {
    const char* rotulo;
    const DominioCampo* dominio;
};
inline constexpr ColunaCronograma kColunaValorCronograma{"Valor", &kDominioPesoCronograma};

// One stage's works schedule: column 7 rows 5s+12..5s+16. Start and term may be replaced by a Monte Carlo sample
// (origins 6 and 7); MesFinal always agrees with them.
struct p_CronogramaEtapa {
    int TipoCronograma; // (5s+14, 7) + 1: TipoCronograma (1 "Linear" .. 4 "Cronograma Existente")
    double Inflexao;    // (5s+15, 7): S-curve inflection (30..70, 0 when never set)
    double Forma;       // S-curve shape (1.5..3.5, 0 when never set): (5s+16, 7); see CModeloEmpImob for stage 10
    int Inicio;         // (5s+12, 7): month index of the first works month (before the pre-works months)
    int Prazo;          // (5s+13, 7): works term, months
    int MesFinal;       // month index: Inicio + Prazo - 1 (no cell)
    // No cell: set by the schedule operation, left untouched by the reader.
    double CustoDistribuir; // money: the stage's works cost to spread over the schedule

    bool operator==(const p_CronogramaEtapa&) const = default;
};

// Works terms for the schedule kernel: column 7. The reader fills the five fields that have a row.
struct p_PrazosObra {
    int OrcamentoDataDiferente;  // row 5: 0 "Não", 1 "Sim"
    int AtualizarAteDataProjeto; // row 6: 0/1
    int CorrigirCustoObras;      // row 7: 0/1
    int IndicadorCronograma;     // no cell: the schedule operation sets 1 before the call
    int DataOrcamento;           // row 8 read as an integer: whole serial day of the budget reference date
    int Reservado1;              // no cell: left 0
    double FatorCronograma;      // no cell: the schedule operation sets 0.415 before the call
    int Reservado2;              // no cell: left 0
    int CarenciaCorrecao;        // row 10: months of grace before the cost correction

    bool operator==(const p_PrazosObra&) const = default;
};

// The works page for the report: stage -1 fills the ten page fields, a stage fills the five stage fields.
struct p_Obras {
    int MesesPreObras;           // row 1: months "Pré-Obras"
    int InicioProjetos;          // row 2: month index "Início de Projetos"
    int PrazoProjetos;           // row 3: months "Prazo de Projetos"
    int DemaisPrazos;            // row 4: months "Demais Prazos"
    int OrcamentoDataDiferente;  // row 5: 0/1
    int AtualizarAteDataProjeto; // row 6: 0/1
    int CorrigirCustoObras;      // row 7: 0/1
    double DataOrcamento;        // row 8: serial day
    int IndiceCorrecaoOrcamento; // row 9: 0 "INCC", 1 "IPCA", 2 "IGPM", 3 "IPC", 4 "CUB", 5 "Outro"
    int CarenciaCorrecao;        // row 10: months
    int InicioObra;              // (5s+12, 7): month index
    int PrazoObra;               // (5s+13, 7): months
    int DistribuicaoObra;        // (5s+14, 7): as stored, 0 "Linear" .. 3 "Cronograma Existente"
    double InflexaoObra;         // (5s+15, 7)
    double FormaObra;            // (5s+16, 7) (stage 10: see CModeloEmpImob)

    bool operator==(const p_Obras&) const = default;
};

// CUB per stage, as it crosses to the editor library: one element per stage (index 0 = stage 1).
// Valores[s] mirrors (61+2s, 7), money per m²; Descricoes[s] mirrors (62+2s, 7).
// CModeloEmpImob::LerCUBEtapas sizes both arrays to the stage count; GravarCUBEtapas refuses arrays shorter than it.
struct CUBETAPA {
    int Reservado = 0;
    Arranjo<double> Valores;
    Arranjo<TextoLargo> Descricoes;

    bool operator==(const CUBETAPA&) const = default;
};
