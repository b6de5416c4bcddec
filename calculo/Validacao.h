#pragma once
// Checks of a model's inputs before a calculation. Each check stops at the first rule that fails and gives that
// rule's message (Portuguese, the stage or the variable named in it); the document shows it and calculates nothing.
//
// The checks work on plain records that the document fills from the model (ColetarDadosValidacao does it from a
// snapshot), so that every rule can be tested without a model file.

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

// Schedule kinds as the calculation sees them (stored + 1).
enum TipoCronograma : int {
  CronogramaLinear = 1,
  CronogramaCurvaS = 2,
  CronogramaObraSimilar = 3,
  CronogramaExistente = 4,
};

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
  int tipoCronograma = CronogramaLinear;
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

// Origins of a Monte Carlo variable.
enum OrigemVariavelMC : int {
  OrigemNenhuma = 0,
  OrigemPrecoVenda = 1,
  OrigemInicioVendas = 2,
  OrigemPrazoVendas = 3,
  OrigemCub = 4,
  OrigemItensForaCub = 5,
  OrigemInicioObras = 6,
  OrigemPrazoObras = 7,
};

struct VariavelValidacao {
  std::string nome;  // UTF-8
  bool removida = false;
  int etapa = 0;  // 1-based
  int distribuicao = 0;
  int origem = OrigemNenhuma;
  int item = 0;  // 0-based
  double limiteInferior = 0.0;
  double limiteSuperior = 0.0;
};

// A serial day that the date kernels accept (year 1900 or later).
bool DataSerialValida(double serial);

ResultadoValidacao ValidarDados(const DadosValidacao& dados);
ResultadoValidacao ValidarVariaveisMC(const std::vector<VariavelValidacao>& variaveis,
                                      const std::vector<EtapaValidacao>& etapas);
