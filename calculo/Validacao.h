#pragma once
// Checks of a model's inputs before a calculation. Each check stops at the first rule that fails and gives that
// rule's message (Portuguese, the stage or the variable named in it); the document shows it and calculates nothing.
//
// The checks work on plain records (ColetarDadosValidacao fills them from a model's snapshot), so that every rule
// can be tested without a model file.

#include "calculo/ProblemaSeries.h"
#include "modelo/registros/BlocosObras.h" // TipoCronograma
#include "modelo/registros/CProdutoRecord.h"
#include "modelo/registros/MCVariavel.h"

#include <array>
#include <string>
#include <vector>

// Identifies the rule that failed (0 = every rule holds).
enum RegraValidacao : int {
    RegraValida = 0,
    RegraTipoEstudo,
    RegraSemProdutos,
    RegraPrazoVendas,
    RegraInicioVendas,
    RegraFimVendas,
    RegraPeriodosVendas,
    RegraPercentuaisVendas,
    RegraInicioObras,
    RegraPrazoObras,
    RegraObraSimilarVazia,
    RegraCronogramaExistenteVazio,
    // a stored product whose figures no study can hold: a negative or non-finite count, area or price, or more
    // units given in exchange than the product has (the message names the stage, the row and the value)
    RegraProdutoInvalido,
    // a stored tax regime outside the four the tax dialog offers would run the study with no tax at all
    RegraRegimeTributacao,
    // inputs under which a series would silently lose money (dates, schedules, payment conditions): ProblemaSeries
    RegraSeries,
    // Monte Carlo variables
    RegraMcEtapaInexistente,
    RegraMcSemDistribuicao,
    RegraMcSemOrigem,
    RegraMcSemProdutos,
    RegraMcInicioVendas,
    RegraMcPrazoVendas,
    RegraMcPeriodosVendas,
    RegraMcSemItensForaCub,
    RegraMcInicioObras,
    RegraMcPrazoObras,
    RegraMcCronogramaFixo,
    RegraMcOrigemDesconhecida,
};

struct ResultadoValidacao {
    RegraValidacao regra = RegraValida;
    std::string mensagem; // UTF-8, empty when valid
    bool Valido() const { return regra == RegraValida; }
};

// Sales distribution "2 a 4 períodos" (stored value of the distribution field).
inline constexpr int DistribuicaoVendasPeriodos = 1;

struct EtapaValidacao {
    int qtdProdutos = 0;
    std::vector<CProdutoRecord> produtos; // their figures (texts not needed)
    int qtdItensForaCub = 0;
    int prazoVendas = 0;
    int inicioVendas = 0;
    int distribuicaoVendas = 0;
    std::array<int, 4> periodosVendas{};
    std::array<double, 4> percentuaisVendas{};
    int inicioObras = 0;
    int prazoObras = 0;
    int tipoCronograma = TipoCronograma::Linear;
};

struct DadosValidacao {
    int tipoEstudo = 0;
    // the model keeps one similar-works list and one existing-schedule list, used for every stage
    int qtdItensObraSimilar = 0;
    int qtdItensCronogramaExistente = 0;
    int regimeTributacao = 0; // 0 lowest tax, 1 RET (SPE), 2 Lucro Presumido, 3 Lucro Real
    std::vector<EtapaValidacao> etapas;
    // the first input under which a series would silently lose money (VerificarSeries)
    DiagnosticoSeries series;
};

// Stage by stage: the stage's rules, its products right after the check that it has some.
ResultadoValidacao ValidarDados(const DadosValidacao& dados);
// The first product of the stages, in stage and row order, with a figure no study can hold.
ResultadoValidacao ValidarProdutos(const std::vector<EtapaValidacao>& etapas);
ResultadoValidacao ValidarVariaveisMC(const std::vector<MCVariavel>& variaveis,
                                      const std::vector<EtapaValidacao>& etapas);

struct InstantaneoModelo;
// The data of the checks, from a model's snapshot (stored values, no Monte Carlo).
DadosValidacao ColetarDadosValidacao(const InstantaneoModelo& modelo);
