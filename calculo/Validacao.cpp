#include "calculo/Validacao.h"

#include <cmath>

namespace {

// The messages are format strings: %i is the 1-based stage, %s the variable's name, %% a percent sign.
const char* TextoRegra(RegraValidacao regra) {
  switch (regra) {
    case RegraValida: return "";
    case RegraTipoEstudo:
      return "Defina o tipo de estudo desejado. \nAcesse a Aba Empreendimento e a opção Propriedades.";
    case RegraDataEstudo:
      return "A data de referência do estudo não é uma data válida. \nAcesse a Aba Empreendimento e a opção "
             "Propriedades.";
    case RegraDataOrcamento:
      return "A data-base do orçamento das obras não é uma data válida. \nReveja a data do orçamento na página de "
             "Obras.";
    case RegraSemProdutos: return "Não existem produtos definidos para a etapa %i.";
    case RegraPrazoVendas: return "Prazo de vendas dos produtos para a etapa %i inconsistentes.";
    case RegraInicioVendas: return "Reveja o mês de início de vendas dos produtos para a etapa %i.";
    case RegraFimVendas:
      return "Mês de inicio das vendas e prazo de vendas dos produtos para a etapa %i estão inconsistentes.";
    case RegraPeriodosVendas:
      return "Para a distribuição das vendas de 2 a 4 períodos, a soma dos períodos deve ser igual ao prazo de "
             "vendas, para a etapa %i.";
    case RegraPercentuaisVendas:
      return "Para a distribuição das vendas de 2 a 4 períodos, os percentuais dos períodos deve ser igual a 100%% "
             "para a etapa %i.";
    case RegraInicioObras:
      return "Mês de início de obras não pode ser 0 ou superior a 20 anos (240 meses) para a etapa %i.";
    case RegraPrazoObras:
      return "O prazo de obras não pode ser 0 ou superior a 100 anos (1.200 meses) para a etapa %i.";
    case RegraCurvaS:
      return "Para o cronograma em Curva S, o ponto de inflexão e o fator de forma devem ser maiores que zero para "
             "a etapa %i.";
    case RegraObraSimilarVazia: return "O cronograma da obra similar não está definido para a etapa %i.";
    case RegraObraSimilarSomaZero: return "A soma dos valores do cronograma da obra similar é zero para a etapa %i.";
    case RegraCronogramaExistenteVazio: return "O cronograma de obra equivalente não está definido para a etapa %i.";
    case RegraCronogramaExistentePrazo:
      return "O número de meses do cronograma de obra equivalente deve ser igual ao prazo de obras para a etapa %i.";
    case RegraCronogramaExistenteSomaZero:
      return "A soma dos valores do cronograma de obra equivalente é zero para a etapa %i.";
    case RegraMcEtapaInexistente: return "A variável %s foi configurada para a etapa %i, inexistente.";
    case RegraMcSemDistribuicao:
      return "A variável %s não está associada a uma distribuição de probabilidades. Reveja a definição para esta "
             "variável.";
    case RegraMcSemOrigem:
      return "A variável %s não está atribuidada a uma variável do fluxo de caixa. Atribua uma origem para esta "
             "variável.";
    case RegraMcSemProdutos: return "Variável %s. Não existem produtos definidos para a etapa %i.";
    case RegraMcInicioVendas: return "Reveja o mês de início de vendas dos produtos para a variável %s.";
    case RegraMcPrazoVendas: return "Variável %s. Prazo de vendas dos produtos para a etapa %i inconsistente.";
    case RegraMcPeriodosVendas:
      return "Para a distribuição das vendas de 2 a 4 períodos, a soma dos 3 primeiros períodos deve ser superior "
             "ao limite inferior para a variável %s.";
    case RegraMcSemItensForaCub: return "Variável %s. Não existem itens fora do CUB definidos para a etapa %i.";
    case RegraMcInicioObras:
      return "Variável %s. Mês de início de obras não pode ser 0 ou superior a 20 anos (240 meses).";
    case RegraMcPrazoObras:
      return "Variável %s. O prazo de obras não pode ser 0 ou superior a 100 anos (1.200 meses).";
    case RegraMcCronogramaFixo:
      return "Variável %s. O cronograma de obra similar ou equivalente não permite ser atribuido a uma variável "
             "aleatória.";
    case RegraMcOrigemDesconhecida: return "Origem da variável desconhecida para %s.";
  }
  return "";
}

std::string Formatar(const char* modelo, int etapa, const std::string& nome) {
  std::string out;
  for (const char* c = modelo; *c; ++c) {
    if (c[0] == '%' && c[1] == 'i') {
      out += std::to_string(etapa);
      ++c;
    } else if (c[0] == '%' && c[1] == 's') {
      out += nome;
      ++c;
    } else if (c[0] == '%' && c[1] == '%') {
      out += '%';
      ++c;
    } else {
      out += *c;
    }
  }
  return out;
}

ResultadoValidacao Falha(RegraValidacao regra, int etapa = 0, const std::string& nome = {}) {
  return {regra, Formatar(TextoRegra(regra), etapa, nome)};
}

// The first rule a stage breaks (RegraValida when none), for the stage's data and the model's two lists.
RegraValidacao RegraEtapa(const EtapaValidacao& e, const DadosValidacao& d) {
  if (e.qtdProdutos <= 0) return RegraSemProdutos;
  if (e.prazoVendas <= 0 || e.prazoVendas > 1000) return RegraPrazoVendas;
  if (e.inicioVendas <= 0 || e.inicioVendas > 1000) return RegraInicioVendas;
  if (e.inicioVendas + e.prazoVendas > 1000) return RegraFimVendas;
  if (e.distribuicaoVendas == DistribuicaoVendasPeriodos) {
    const int somaPeriodos =
        e.periodosVendas[0] + e.periodosVendas[1] + e.periodosVendas[2] + e.periodosVendas[3];
    if (somaPeriodos != e.prazoVendas) return RegraPeriodosVendas;
    const double somaPercentuais =
        e.percentuaisVendas[0] + e.percentuaisVendas[1] + e.percentuaisVendas[2] + e.percentuaisVendas[3];
    if (std::round(100.0 * somaPercentuais) != 100.0) return RegraPercentuaisVendas;
  }
  if (e.inicioObras <= 0 || e.inicioObras > 240) return RegraInicioObras;
  if (e.prazoObras <= 0 || e.prazoObras > 1200) return RegraPrazoObras;
  // The schedule kernels spread nothing when their inputs are refused; a stage without works cost must not pass.
  if (e.tipoCronograma == CronogramaCurvaS && !(e.inflexao > 0.0 && e.forma > 0.0)) return RegraCurvaS;
  if (e.tipoCronograma == CronogramaObraSimilar) {
    if (d.qtdItensObraSimilar <= 0) return RegraObraSimilarVazia;
    if (d.somaObraSimilar == 0.0) return RegraObraSimilarSomaZero;
  }
  if (e.tipoCronograma == CronogramaExistente) {
    if (d.qtdItensCronogramaExistente <= 0) return RegraCronogramaExistenteVazio;
    if (d.qtdItensCronogramaExistente != e.prazoObras) return RegraCronogramaExistentePrazo;
    if (d.somaCronogramaExistente == 0.0) return RegraCronogramaExistenteSomaZero;
  }
  return RegraValida;
}

}  // namespace

bool DataSerialValida(double serial) {
  // 1 = 1 January 1900; 2958465 = 31 December 9999
  if (!std::isfinite(serial)) return false;
  const double dia = std::trunc(serial);
  return dia >= 1.0 && dia <= 2958465.0;
}

ResultadoValidacao ValidarDados(const DadosValidacao& d) {
  if (d.tipoEstudo < 1 || d.tipoEstudo > 3) return Falha(RegraTipoEstudo);
  if (!d.etapas.empty()) {
    // the taxes and every works schedule are dated from these two
    if (!DataSerialValida(d.dataEstudo)) return Falha(RegraDataEstudo);
    if (!DataSerialValida(d.dataOrcamento)) return Falha(RegraDataOrcamento);
  }
  for (std::size_t s = 0; s < d.etapas.size(); ++s) {
    const RegraValidacao regra = RegraEtapa(d.etapas[s], d);
    if (regra != RegraValida) return Falha(regra, static_cast<int>(s) + 1);
  }
  return {};
}

ResultadoValidacao ValidarVariaveisMC(const std::vector<VariavelValidacao>& variaveis,
                                      const std::vector<EtapaValidacao>& etapas) {
  const int qtdEtapas = static_cast<int>(etapas.size());
  for (const VariavelValidacao& v : variaveis) {
    const int t = v.etapa;
    if (!v.removida && t > qtdEtapas) return Falha(RegraMcEtapaInexistente, t, v.nome);
    if (v.distribuicao == 0) return Falha(RegraMcSemDistribuicao, t, v.nome);
    // A removed variable may name a stage that no longer exists: it has no lists to check against.
    const EtapaValidacao* etapa = (t >= 1 && t <= qtdEtapas) ? &etapas[t - 1] : nullptr;
    const int qtdProdutos = etapa ? etapa->qtdProdutos : 0;
    switch (v.origem) {
      case OrigemNenhuma: return Falha(RegraMcSemOrigem, t, v.nome);
      case OrigemPrecoVenda:
      case OrigemInicioVendas:
      case OrigemPrazoVendas:
        if (qtdProdutos <= 0 || v.item >= qtdProdutos) return Falha(RegraMcSemProdutos, t, v.nome);
        if (v.origem == OrigemInicioVendas && (v.limiteInferior <= 0.0 || v.limiteSuperior > 1000.0))
          return Falha(RegraMcInicioVendas, t, v.nome);
        if (v.origem == OrigemPrazoVendas) {
          if (v.limiteInferior <= 0.0 || v.limiteSuperior >= 1000.0) return Falha(RegraMcPrazoVendas, t, v.nome);
          if (etapa && etapa->distribuicaoVendas == DistribuicaoVendasPeriodos &&
              etapa->periodosVendas[0] + etapa->periodosVendas[1] + etapa->periodosVendas[2] <= v.limiteInferior)
            return Falha(RegraMcPeriodosVendas, t, v.nome);
        }
        break;
      case OrigemCub: break;
      case OrigemItensForaCub:
        if (!etapa || etapa->qtdItensForaCub <= 0 || v.item >= etapa->qtdItensForaCub)
          return Falha(RegraMcSemItensForaCub, t, v.nome);
        break;
      case OrigemInicioObras:
        if (v.limiteInferior <= 0.0 || v.limiteSuperior > 240.0) return Falha(RegraMcInicioObras, t, v.nome);
        break;
      case OrigemPrazoObras:
        if (v.limiteInferior <= 0.0 || v.limiteSuperior > 1200.0) return Falha(RegraMcPrazoObras, t, v.nome);
        if (etapa && (etapa->tipoCronograma == CronogramaObraSimilar || etapa->tipoCronograma == CronogramaExistente))
          return Falha(RegraMcCronogramaFixo, t, v.nome);
        break;
      default: return Falha(RegraMcOrigemDesconhecida, t, v.nome);
    }
  }
  return {};
}
