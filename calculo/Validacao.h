#pragma once
// Checks of a model's inputs before a calculation. Each check stops at the first rule that fails and gives that
// rule's message (Portuguese, the stage or the variable named in it); the document shows it and calculates nothing.
//
// The checks work on plain records (ColetarDadosValidacao fills them from a model's snapshot), so that every rule
// can be tested without a model file.

#include "modelo/BlocosObras.h"  // TipoCronograma
#include "modelo/MCVariavel.h"

#include <array>
#include <string>
#include <vector>

// Identifies the rule that failed (0 = every rule holds).
enum RegraValidacao : int {
  RegraValida = 0,
  RegraTipoEstudo,
  RegraDataEstudo,
  RegraDataOrcamento,
  RegraSemProdutos,
  RegraPrazoVendas,
  RegraInicioVendas,
  RegraFimVendas,
  RegraPeriodosVendas,
  RegraPercentuaisVendas,
  RegraInicioObras,
  RegraPrazoObras,
  RegraCurvaS,
  RegraObraSimilarVazia,
  RegraObraSimilarSomaZero,
  RegraCronogramaExistenteVazio,
  RegraCronogramaExistentePrazo,
  RegraCronogramaExistenteSomaZero,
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
  std::string mensagem;  // UTF-8, empty when valid
  bool Valido() const { return regra == RegraValida; }
};

// Sales distribution "2 a 4 períodos" (stored value of the distribution field).
inline constexpr int DistribuicaoVendasPeriodos = 1;

struct EtapaValidacao {
  int qtdProdutos = 0;
  int qtdItensForaCub = 0;
  int prazoVendas = 0;
  int inicioVendas = 0;
  int distribuicaoVendas = 0;
  std::array<int, 4> periodosVendas{};
  std::array<double, 4> percentuaisVendas{};
  int inicioObras = 0;
  int prazoObras = 0;
  int tipoCronograma = TipoCronograma::Linear;
  double inflexao = 0.0;
  double forma = 0.0;
};

struct DadosValidacao {
  int tipoEstudo = 0;
  double dataEstudo = 0.0;     // serial day
  double dataOrcamento = 0.0;  // serial day of the works budget
  // the model keeps one similar-works list and one existing-schedule list, used for every stage
  int qtdItensObraSimilar = 0;
  double somaObraSimilar = 0.0;
  int qtdItensCronogramaExistente = 0;
  double somaCronogramaExistente = 0.0;
  std::vector<EtapaValidacao> etapas;
};

// A serial day that the date kernels accept (year 1900 or later).
bool DataSerialValida(double serial);

ResultadoValidacao ValidarDados(const DadosValidacao& dados);
ResultadoValidacao ValidarVariaveisMC(const std::vector<MCVariavel>& variaveis,
                                      const std::vector<EtapaValidacao>& etapas);

struct InstantaneoModelo;
// The data of the checks, from a model's snapshot (stored values, no Monte Carlo).
DadosValidacao ColetarDadosValidacao(const InstantaneoModelo& modelo);
