#pragma once
// Checks of a model's inputs before a calculation. Each check stops at the first rule that fails and gives that
// rule's message (Portuguese, the stage or the variable named in it); the document shows it and calculates nothing.
//
// The checks work on plain records (ColetarDadosValidacao fills them from a model's snapshot), so that every rule
// can be tested without a model file.

#include "calculo/DominiosValidacao.h"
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
    // a stage whose products hold no unit to sell: its sales, taxes and land value would come from nothing
    RegraSemUnidades,
    // a stored figure outside its kind's domain (a negative area, a share above 100 %, a CUB of 0): the message
    // names where it is, the field, the value and what the field takes
    RegraFiguraForaDoDominio,
    // a swap that gives away more of a stage than it has: the land shares of the stages add up to more than the
    // land, or the swapped budget or inputs are worth more than the stage's units
    RegraPermutaExcedente,
    // a stored tax regime outside the four the tax dialog offers would run the study with no tax at all
    RegraRegimeTributacao,
    // inputs under which a series would silently lose money (dates, schedules, payment conditions): ProblemaSeries
    RegraSeries,
    // Monte Carlo variables
    RegraMcEtapaInexistente,
    // a variable that names no stage (stage 0 or less): it would replace nothing in any scenario
    RegraMcSemEtapa,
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
    // a variable whose limits (or most likely value) fall outside the domain of the figure its samples replace
    RegraMcForaDoDominio,
    // a stored code outside its list or a stored count outside its range (ValidarCodigos names the field and value)
    RegraCodigoForaDoDominio,
    // a text stored where the run reads a number (ValidarTextosEmNumeros names the field and the text)
    RegraTextoEmNumero,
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
    // the swap: the stage's kinds (TipoPermuta) and land share, its sales value at the stage's price choice and
    // what its budget items and its inputs give in exchange
    int tipoPermutaTerreno = 0;
    int tipoPermutaOrcamento = 0;
    int tipoPermutaInsumos = 0;
    double percPermutaEtapa = 0.0;
    double vgv = 0.0;
    double valorPermutadoOrcamento = 0.0;
    double valorPermutadoInsumos = 0.0;
};

struct DadosValidacao {
    int tipoEstudo = 0;
    // the model keeps one similar-works list and one existing-schedule list, used for every stage
    int qtdItensObraSimilar = 0;
    int qtdItensCronogramaExistente = 0;
    int regimeTributacao = 0; // 0 lowest tax, 1 RET (SPE), 2 Lucro Presumido, 3 Lucro Real
    std::vector<EtapaValidacao> etapas;
    // the swap options: which forms of swap the study uses, and how the land is paid (a land paid 100 % in money
    // swaps none of it)
    int formaPagamentoTerreno = 0;
    int permutaAreaComercializavel = 0;
    int permutaItensOrcamento = 0;
    int permutaItensInsumos = 0;
    // every stored figure, but the products' (checked stage by stage), outside its kind's domain: the development
    // data's first, then the snapshot's
    std::vector<FiguraRecusada> figuras;
    // the first text stored where the run reads a number (ValidarTextosEmNumeros)
    ResultadoValidacao textos;
    // the first stored code or count outside its kind (ValidarCodigos)
    ResultadoValidacao codigos;
    // the first input under which a series would silently lose money (VerificarSeries)
    DiagnosticoSeries series;
};

// The study's kind, then a text stored where the run reads a number; then stage by stage: the stage's rules, its
// products (and that they hold a unit to sell) right after the check that it has some; then every stored figure
// against its domain, the swaps, the tax regime and the series.
ResultadoValidacao ValidarDados(const DadosValidacao& dados);
// What no run may take, whatever the study: a text where the run reads a number, the products of the stages, in stage
// and row order, their units, every stored figure against its domain and the swaps.
ResultadoValidacao ValidarFiguras(const DadosValidacao& dados);
// The first product of the stages, in stage and row order, with a figure no study can hold.
ResultadoValidacao ValidarProdutos(const std::vector<EtapaValidacao>& etapas);
// The checks before the Monte Carlo runs: the variables against the stages' lists, then every check of
// ValidarDados on the study the scenarios start from, whose figures a variable replaces are the variable's
// (AplicarValoresTipicosMC): a file edited elsewhere reaches the runs without passing "Calcular".
ResultadoValidacao ValidarVariaveisMC(const std::vector<MCVariavel>& variaveis, const DadosValidacao& dados);
// The variables against the stages alone, then what no run may take (ValidarFiguras).
ResultadoValidacao ValidarVariaveisMC(const std::vector<MCVariavel>& variaveis,
                                      const std::vector<EtapaValidacao>& etapas);

struct InstantaneoModelo;
// The data of the checks, from a model's snapshot (stored values, no Monte Carlo) and, when given, the development
// data as stored (its figures are looked at before the snapshot's).
DadosValidacao ColetarDadosValidacao(const InstantaneoModelo& modelo, const p_Propriedades* propriedades = nullptr);
