#pragma once

// Inputs under which the series would silently lose money: a works schedule that spreads nothing, taxes that
// depend on a date that is not one, a payment condition with a share and no instalments. The calculation itself
// keeps running on such inputs (its kernels refuse them with zero series); the validation before a calculation
// asks VerificarSeries and stops with MensagemProblemaSeries, so that no study looks profitable only because a
// cost vanished.

#include "modelo/registros/InstantaneoModelo.h"

#include <string>

enum class ProblemaSeries {
    Nenhum,
    DataEstudoInvalida,            // the study date is not a date: every works schedule and the dated taxes vanish
    DataOrcamentoInvalida,         // the budget reference date is not a date: every works schedule vanishes
    CurvaSInvalida,                // "Curva S" with an inflection not above 1 or a shape not above 0
    ObraSimilarInvalida,           // "Obra Similar" with an empty list or one that sums to 0
    CronogramaExistenteDivergente, // "Cronograma Existente" empty, summing to 0, or with a count other than the term
    CondicaoSemParcelas,           // a payment condition with a share but no instalments
    ExtraAntesDaVenda,             // an extra payment with a share, set before the sale month (never paid)
    ProjetosSemParcelas,           // projects outside the budget with a cost but no instalments
    SegurosSemParcelas,            // insurance with a rate but no instalments
    // a loan or financing whose table would not repay what it releases (Credito says which one)
    CreditoSemAmortizacao,       // an amount but no repayment month
    CreditoSemLiberacao,         // an amount that is never released
    LiberacaoAposAmortizacao,    // a release after the last repayment: never repaid, or lost
    LiberacaoDuranteAmortizacao, // a release from the first repayment on, which the repayment kind cannot level
};

// Which credit a credit problem is about.
enum class CreditoDiagnostico {
    Nenhum,
    FinanciamentoTerreno,
    FinanciamentoProducao, // Etapa names the stage
    Emprestimo,            // Emprestimo names the loan
};

struct DiagnosticoSeries {
    ProblemaSeries Problema = ProblemaSeries::Nenhum;
    int Etapa = -1;    // 0-based stage, -1 when the problem is not a stage's
    int Condicao = -1; // CondicaoRecebimento, for CondicaoSemParcelas and ExtraAntesDaVenda
    int Valor = 0;     // CronogramaExistenteDivergente: the list's count
    int Esperado = 0;  // CronogramaExistenteDivergente: the stage's works term
    CreditoDiagnostico Credito = CreditoDiagnostico::Nenhum;
    int Emprestimo = -1; // 0-based loan

    bool Ok() const { return Problema == ProblemaSeries::Nenhum; }
};

// The first problem, in this order: study date, budget date, then stage by stage the schedule and the payment
// conditions (only for a stage whose receipts are "Parcelado"), then the projects and the insurance, then the
// credits in use with an amount: land financing, production financing stage by stage, loans one by one, each
// built as the calculation builds it.
DiagnosticoSeries VerificarSeries(const InstantaneoModelo& modelo);

// The message for the user (UTF-8, Portuguese, stage numbers from 1); empty for Nenhum.
std::string MensagemProblemaSeries(const DiagnosticoSeries& d);
