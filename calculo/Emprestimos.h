#pragma once
// Loan and financing tables: free loans, production financing (released along a stage's works) and land financing
// share one table algorithm. Each table has six monthly columns (ColunaTabelaCredito); row i is month i.

#include <Eigen/Core>

#include <array>

enum ColunaTabelaCredito : int {
    TabAporte = 0,
    TabSaldo = 1,
    TabTarifas = 2,
    TabAmortizacao = 3,
    TabJuros = 4,
    TabPagamento = 5, // amortisation + fees + interest
    QtdColunasTabelaCredito = 6,
};

// Repayment kinds: the stored amortisation system + 1.
enum SistemaAmortizacao : int {
    SistemaAmericano = 1,     // shares of the amount
    SistemaPriceComJuros = 2, // level instalments, interest paid during the grace
    SistemaPriceSemJuros = 3, // level instalments, interest capitalised during the grace
    SistemaMontante = 4,      // shares of the capitalised amount
};

// Credit expenses, each a share of the amount plus a money amount.
enum TarifaCredito : int {
    TarifaTAC = 0,
    TarifaTAO,
    TarifaEVT,
    TarifaAJUR,
    TarifaAOPER,
    TarifaOutras,
    QtdTarifas
};

// Parameters of one table, as the builders complete them from the stored blocks.
struct ParametrosCredito {
    bool emUso = true;
    double valor = 0.0;               // P
    int inicioLiberacao = 0;          // a
    int qtdLiberacoes = 0;            // m
    int fimLiberacao = 0;             // b
    int inicioAmortizacao = 0;        // t0
    int qtdAmortizacoes = 0;          // k
    int fimAmortizacao = 0;           // n = t0 + k - 1
    int sistema = SistemaAmericano;   // SistemaAmortizacao
    std::array<double, 3> parcelas{}; // shares of the first three repayments (kinds 1 and 4)
    double taxaCarencia = 0.0;        // monthly rate before t0
    double taxaAmortizacao = 0.0;     // monthly rate from t0 on
    std::array<double, QtdTarifas> tarifasPercentual{};
    std::array<double, QtdTarifas> tarifasValor{};
};

// Production financing: release mode (stored + 1) and the stage's window.
enum ModoLiberacaoFinanciamento : int {
    LiberacaoNaExecucao = 1, // each month's works funds released one month ahead
    LiberacaoNoInicio = 2,   // the whole amount at the start
};

struct ParametrosFinanciamentoProducao {
    ParametrosCredito credito;
    int modoLiberacao = LiberacaoNaExecucao;
    int inicio = 0;   // s: release month of the funds (formalisation)
    int fimObras = 0; // e: end of the works; the monthly fee runs in s <= i < e
};

// Longest table built (months). A stored month beyond it is not a schedule but a damaged value: the table is
// refused (zero) rather than sized to it.
inline constexpr Eigen::Index MaxMesesTabelaCredito = 100000;

// Fees of one table, in money.
double TarifaLiberacao(const ParametrosCredito& p);
double TarifaMensal(const ParametrosCredito& p);
double TarifasUnicas(const ParametrosCredito& p);

// A free loan: (n + 1) x 6 (never shorter than its last release), or 1 x 6 zeros when the loan is not in use.
Eigen::MatrixXd CalcTabelaEmprestimo(const ParametrosCredito& p);

// Production financing of one stage released along its monthly works shares: (n + 1) x 6; a shares vector of more
// than one column, or an empty one, gives the 1 x 1 zero matrix.
Eigen::MatrixXd CalcTabelaFinanciamento(const ParametrosFinanciamentoProducao& p,
                                        const Eigen::Ref<const Eigen::MatrixXd>& parcelasObra);

// Land financing: max(t0 + k, m, linhasCustoTerreno) + 1 rows; when not in use, linhasCustoTerreno + 1 rows, all zero.
Eigen::MatrixXd CalcTabelaAmortizacao(const ParametrosCredito& p, Eigen::Index linhasCustoTerreno);

// Whether a table repays what it released: its balance never falls below zero and is zero in its last row (both
// to 1e-7 of what was released). Releases from the first repayment on are levelled again by the Price kinds; the
// kinds that repay shares of a fixed base cannot take them in, and validation refuses such a credit.
bool TabelaCreditoQuitada(const Eigen::Ref<const Eigen::MatrixXd>& tabela);
