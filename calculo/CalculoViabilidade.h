#pragma once
// Feasibility studies (kinds 2 and 3): the land and swap parameters of a study, and the run that adds the
// financing flows (land financing, production financing, loans) to the cash flow in the seven-column financing
// matrix, whose last column is the development's net cash flow with land and financing (FCLE).

#include "calculo/Emprestimos.h"
#include "modelo/registros/BlocosDespesas.h"
#include "modelo/registros/BlocosObras.h"
#include "modelo/registros/BlocosTerreno.h"
#include "modelo/registros/ColunasFluxoCaixa.h"
#include "modelo/registros/ResultadosModelo.h"

#include <Eigen/Core>

#include <optional>
#include <string>
#include <vector>

class CExecucaoFluxoCaixa;

// The inputs the parameters are filled from.
struct EntradaParametrosViabilidade {
    int tipoEstudo = 0;
    double valorTerreno = 0.0; // land value by the acquisition mode
    int formaPagamento = 0;    // FormaPagamentoTerreno
    int permutaTerreno = 0;    // swap flags of the swap page
    int permutaOrcamento = 0;
    int permutaInsumos = 0;
    double parteDinheiro = 0.0; // "Torna": the part of the land price paid in money
};

p_Viabilidade ObterParametrosViabilidade(const EntradaParametrosViabilidade& e);

// The parameters of the stored feasibility result into `saida` (its study type is left as it was): 0 when there is
// no result or no record to fill, else 1.
int ObterResultadosViabilidade(const ResultadoViabilidade& resultado, p_Viabilidade* saida);

// The share of the land paid by the stages' swaps (row 4 of each stage's land block of the swap matrix) when the
// study swaps land, and what is left to pay in money.
void AplicarPermutaEtapas(p_Viabilidade& viab, const Eigen::MatrixXd* permutas, int qtdEtapas);

// The table parameters of the stored blocks (last release and repayment months set, system counted from 1).
ParametrosCredito ParametrosEmprestimo(const p_Emprestimo& e);
ParametrosCredito ParametrosFinanciamentoTerreno(const p_FinanciamentoTerreno& f);

// Largest number of loans a model has.
inline constexpr int MaxEmprestimos = 10;

// Loans 0 .. qtd - 1 side by side (6 columns each), the shorter tables zero-filled; an empty matrix without loans.
// A count outside 1..10 is held to that range (0 or less: no loans).
Eigen::MatrixXd CalcularEmprestimos(const std::vector<p_Emprestimo>& emprestimos, int qtd);

// What the production financing of one stage needs of its works.
struct ObraEtapaFinanciamento {
    p_FinanciamentoProducao financiamento{};
    p_CronogramaEtapa cronograma{}; // stored start, term and kind
    double custoObra = 0.0;         // the stage's works cost
};

// Production financing of every stage (6 columns each) from the works schedule matrix (3 columns per stage, the
// share of the month in column 3s + 1); `prazoPreObras` months precede every stage's works and a stage with an
// existing schedule lasts as many months as that list holds. A stage marked not financed contributes nothing.
Eigen::MatrixXd CalcularFinanciamentoProducao(const std::vector<ObraEtapaFinanciamento>& etapas, int prazoPreObras,
                                              int qtdCronogramaExistente, const Eigen::MatrixXd& cronograma);

// The table parameters of one stage's production financing, and its table from the works schedule matrix (share
// of the month in column 3·etapa + 1).
ParametrosFinanciamentoProducao ParametrosFinanciamentoEtapa(const ObraEtapaFinanciamento& e, int prazoPreObras,
                                                             int qtdCronogramaExistente);
Eigen::MatrixXd CalcTabelaFinanciamentoEtapa(const ObraEtapaFinanciamento& e, int etapa, int prazoPreObras,
                                             int qtdCronogramaExistente, const Eigen::MatrixXd& cronograma);

// Land financing over at least the land series' months.
Eigen::MatrixXd CalcularFinanciamentoTerreno(const p_FinanciamentoTerreno& f, Eigen::Index linhasCustoTerreno);

// Lays the three kinds of tables into the financing matrix and brings it and the cash flow to one row count (the
// shorter one grows with zero rows); column 6 is the cash flow's column 26 plus inflows minus payments. With no
// financing rows at all the matrix still follows the cash flow, with zero financing columns.
void MontarFinanciamento(Eigen::MatrixXd& fluxo, const Eigen::MatrixXd& terreno, const Eigen::MatrixXd& producao,
                         int qtdEtapas, const Eigen::MatrixXd& emprestimos, int qtdEmprestimos,
                         Eigen::MatrixXd& financiamento);

// What the financing side of a feasibility run reads from the model.
struct EntradasFinanciamento {
    p_FinanciamentoTerreno terreno{};
    std::vector<ObraEtapaFinanciamento> etapas;
    int prazoPreObras = 0;
    int qtdCronogramaExistente = 0;
    Eigen::MatrixXd cronograma; // works schedule without swaps (3 columns per stage)
    std::vector<p_Emprestimo> emprestimos;
    int qtdEmprestimos = 0;
};

class CConstrutorSeries;
struct InstantaneoModelo;
// The financing inputs of a snapshot: its stored blocks, and the works as budgeted (no swaps, no Monte Carlo).
EntradasFinanciamento ColetarEntradasFinanciamento(const InstantaneoModelo& modelo,
                                                   const CConstrutorSeries& construtor);

// One feasibility run: the stage swap share into `viab`, the cash flow at land value 0 for `viab`, then the
// financing matrix. False when the cash flow cannot run (nothing is changed then). `fluxo` receives the cash flow
// (grown to the financing's length when that is longer).
bool CalcularViabilidade(CExecucaoFluxoCaixa& execucao, p_Viabilidade& viab, const Eigen::MatrixXd* permutas,
                         int cenario, double taxaAnual, const EntradasFinanciamento& entradas, Eigen::MatrixXd& fluxo,
                         Eigen::MatrixXd& financiamento);

// The feasibility run's own results into a results record: both matrices, and the land value, effective cash share
// and stage swap share of the stored copy of the parameters (the cash flow's figures:
// CExecucaoFluxoCaixa::GravarResultados).
void GravarViabilidadeResultados(ResultadosModelo& resultados, const p_Viabilidade& viab, const Eigen::MatrixXd& fluxo,
                                 const Eigen::MatrixXd& financiamento);
