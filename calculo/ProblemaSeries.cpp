/*
 * Checks a model snapshot for inputs under which the series would silently lose money, and stops
 * at the first problem found. VerificarSeries checks the two reference dates, then walks each
 * stage's works schedule and payment conditions, then the projects and insurance expenses. Finally
 * it hands over to VerificarCreditos, which builds each credit's table and asks ProblemaCredito
 * about it. The DiagnosticoSeries it returns holds the problem plus the stage, condition, credit
 * or loan it concerns. MensagemProblemaSeries reads only that struct, using NomeCredito and
 * kNomesCondicoes for the names.
 */
#include "calculo/ProblemaSeries.h"

#include "calculo/CConstrutorSeries.h"
#include "calculo/CalculoViabilidade.h"
#include "calculo/Emprestimos.h"
#include "calculo/FigurasLidas.h"
#include "calculo/SeriesObras.h"
#include "modelo/registros/LeituraCodigos.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

// Indexed by a CondicaoRecebimento value, so the names must stay in that enumeration's order, with
// exactly Quantidade entries.
const char* const kNomesCondicoes[CondicaoRecebimento::Quantidade] = {
    "A Vista", "30 dias", "60 dias",       "90 dias", "Mensais", "Semestrais",
    "Anuais",  "Repasse", "Financiamento", "Extra 1", "Extra 2", "Extra 3"};

// Instalment count of a condition; 1 for a condition paid at once.
int Parcelas(const p_Recebimentos& r, int c)
{
    // Conditions not listed here (à vista, 30/60/90 days, extras) count as one instalment, so they
    // can never raise CondicaoSemParcelas.
    switch (c) {
    case CondicaoRecebimento::Mensais: return r.ParcelasMensais;
    case CondicaoRecebimento::Semestrais: return r.ParcelasSemestrais;
    case CondicaoRecebimento::Anuais: return r.ParcelasAnuais;
    case CondicaoRecebimento::Repasse: return r.ParcelasRepasse;
    case CondicaoRecebimento::Financiamento: return r.ParcelasFinanciamento;
    default: return 1;
    }
}

// An empty list sums to 0.0, so callers that test the sum also reject empty lists.
double Soma(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

// The problem of one credit's table, or Nenhum. `ultimaLiberacao` is the last month that releases money as the
// inputs ask (a release the table cannot hold is past its end).
ProblemaSeries ProblemaCredito(const ParametrosCredito& p, const Eigen::MatrixXd& tabela, Eigen::Index ultimaLiberacao)
{
    // Written as !(valor > 0.0), so a NaN amount is also treated as no credit.
    if (!p.emUso || !(p.valor > 0.0)) return ProblemaSeries::Nenhum;
    // Tested before the table's own verdict, so a release past the last repayment is reported
    // however the table turned out. Credits without repayments skip it and are judged below.
    if (ultimaLiberacao > p.fimAmortizacao && p.qtdAmortizacoes > 0) return ProblemaSeries::LiberacaoAposAmortizacao;
    // A table that TabelaCreditoQuitada accepts needs no further checks; the tests below only try
    // to explain an unsettled table.
    if (TabelaCreditoQuitada(tabela)) return ProblemaSeries::Nenhum;
    if (p.qtdAmortizacoes <= 0) return ProblemaSeries::CreditoSemAmortizacao;
    // The column count is tested first, so col(TabAporte) is only read on a table wide enough to
    // have it.
    if (tabela.cols() < QtdColunasTabelaCredito || tabela.col(TabAporte).sum() == 0.0)
        return ProblemaSeries::CreditoSemLiberacao;
    // The only case left is an unsettled table that has repayments and releases money.
    return ProblemaSeries::LiberacaoDuranteAmortizacao;
}

// Returns a clean diagnostic when CreditosLidos says this study type reads no credits. Otherwise
// it checks land, production and loans in that order and returns at the first problem, with
// Credito and the index set.
DiagnosticoSeries VerificarCreditos(const InstantaneoModelo& m)
{
    DiagnosticoSeries d;
    if (!CreditosLidos(m.TipoEstudo)) return d;
    const ParametrosCredito terreno = ParametrosFinanciamentoTerreno(m.FinanciamentoTerreno);
    d.Problema = ProblemaCredito(terreno, CalcTabelaAmortizacao(terreno, 0),
                                 terreno.qtdLiberacoes > 0 ? terreno.fimLiberacao : -1);
    if (!d.Ok()) {
        d.Credito = CreditoDiagnostico::FinanciamentoTerreno;
        return d;
    }
    const CConstrutorSeries construtor(m);
    const EntradasFinanciamento f = ColetarEntradasFinanciamento(m, construtor);
    for (int s = 0; s < static_cast<int>(f.etapas.size()); ++s) {
        const ObraEtapaFinanciamento& e = f.etapas[static_cast<size_t>(s)];
        // Stages without financing have no table to check.
        if (!Sim(e.financiamento.EtapaFinanciada)) continue;
        const ParametrosFinanciamentoProducao p =
            ParametrosFinanciamentoEtapa(e, f.prazoPreObras, f.qtdCronogramaExistente);
        // what is released along the works comes before their end, and the first repayment never does: only the
        // formalisation month can fall among or after the repayments
        d.Problema = ProblemaCredito(
            p.credito, CalcTabelaFinanciamentoEtapa(e, s, f.prazoPreObras, f.qtdCronogramaExistente, f.cronograma),
            p.inicio);
        if (!d.Ok()) {
            d.Credito = CreditoDiagnostico::FinanciamentoProducao;
            d.Etapa = s;
            return d;
        }
    }
    // The smallest of the declared count, MaxEmprestimos and the stored loans, so a count larger
    // than the vector never indexes past it.
    const int emprestimos = std::min({m.QtdEmprestimos, MaxEmprestimos, static_cast<int>(m.Emprestimos.size())});
    for (int j = 0; j < emprestimos; ++j) {
        const ParametrosCredito p = ParametrosEmprestimo(m.Emprestimos[static_cast<size_t>(j)]);
        d.Problema = ProblemaCredito(p, CalcTabelaEmprestimo(p), p.qtdLiberacoes > 0 ? p.fimLiberacao : -1);
        if (!d.Ok()) {
            d.Credito = CreditoDiagnostico::Emprestimo;
            d.Emprestimo = j;
            return d;
        }
    }
    return d;
}

// Stage and loan numbers are shown from 1. Nenhum falls through to the generic name.
std::string NomeCredito(const DiagnosticoSeries& d)
{
    switch (d.Credito) {
    case CreditoDiagnostico::FinanciamentoTerreno: return "O financiamento do terreno";
    case CreditoDiagnostico::FinanciamentoProducao:
        return "O financiamento à produção da etapa " + std::to_string(d.Etapa + 1);
    case CreditoDiagnostico::Emprestimo: return "O empréstimo " + std::to_string(d.Emprestimo + 1);
    case CreditoDiagnostico::Nenhum: break;
    }
    return "O crédito";
}

} // namespace

DiagnosticoSeries VerificarSeries(const InstantaneoModelo& m)
{
    DiagnosticoSeries d;
    // Both dates are checked before any stage, since without them every schedule vanishes whatever
    // the stage inputs are.
    if (!DataSerialValida(m.DataEstudo)) {
        d.Problema = ProblemaSeries::DataEstudoInvalida;
        return d;
    }
    if (!DataSerialValida(m.PrazosObra.DataOrcamento)) {
        d.Problema = ProblemaSeries::DataOrcamentoInvalida;
        return d;
    }
    // The declared stage count is limited to the stages actually stored.
    const int etapas = std::min(m.QtdEtapas, static_cast<int>(m.Etapas.size()));
    for (int s = 0; s < etapas; ++s) {
        const EtapaInstantaneo& e = m.Etapas[static_cast<size_t>(s)];
        // Set before the checks, so any stage problem returned below carries its stage.
        d.Etapa = s;
        const p_CronogramaEtapa& c = e.Cronograma;
        switch (c.TipoCronograma) {
        case TipoCronograma::CurvaS:
            // The negated form also rejects NaN inflection or shape.
            if (!(c.Inflexao > 1.0 && c.Forma > 0.0)) {
                d.Problema = ProblemaSeries::CurvaSInvalida;
                return d;
            }
            break;
        case TipoCronograma::ObraSimilar:
            if (m.ObraSimilar.empty() || Soma(m.ObraSimilar) == 0.0) {
                d.Problema = ProblemaSeries::ObraSimilarInvalida;
                return d;
            }
            break;
        case TipoCronograma::CronogramaExistente: {
            const int n = static_cast<int>(m.CronogramaExistente.size());
            // A list whose count differs from the stage's term is reported with both counts, which
            // the message quotes.
            if (n == 0 || n != c.Prazo || Soma(m.CronogramaExistente) == 0.0) {
                d.Problema = ProblemaSeries::CronogramaExistenteDivergente;
                d.Valor = n;
                d.Esperado = c.Prazo;
                return d;
            }
            break;
        }
        default: break;
        }
        // The payment conditions only matter when receipts do not follow the schedule and a
        // payment mode is set.
        if (!m.RecebimentosConformeCronograma && NaoZero(e.Recebimentos.ModoRecebimento)) {
            for (int k = 0; k < CondicaoRecebimento::Quantidade; ++k)
                if (e.Recebimentos.PercentualCondicao[static_cast<size_t>(k)] != 0.0 &&
                    Parcelas(e.Recebimentos, k) <= 0) {
                    d.Problema = ProblemaSeries::CondicaoSemParcelas;
                    d.Condicao = k;
                    return d;
                }
            // The three extras occupy consecutive condition numbers from Extra1. A negative month
            // would fall before the sale.
            for (int k = 0; k < 3; ++k)
                if (e.Recebimentos.PercentualCondicao[static_cast<size_t>(CondicaoRecebimento::Extra1 + k)] != 0.0 &&
                    e.Recebimentos.MesExtra[static_cast<size_t>(k)] < 0) {
                    d.Problema = ProblemaSeries::ExtraAntesDaVenda;
                    d.Condicao = CondicaoRecebimento::Extra1 + k;
                    return d;
                }
        }
    }
    // Clears the stage index the loop left behind, so the non-stage problems below carry no stage.
    d = DiagnosticoSeries{};
    const p_Despesas& x = m.Despesas;
    // Percentage and value pairs of every project type. Any nonzero entry means there is a cost
    // that must be paid in instalments.
    const double projetos[] = {x.PercArquitetura,    x.ValorArquitetura,   x.PercEstrutura,      x.ValorEstrutura,
                               x.PercInstalacoes,    x.ValorInstalacoes,   x.PercPaisagismo,     x.ValorPaisagismo,
                               x.PercEspeciais,      x.ValorEspeciais,     x.PercArCondicionado, x.ValorArCondicionado,
                               x.PercOutrosProjetos, x.ValorOutrosProjetos};
    const auto algum = [](std::initializer_list<double> v) {
        return std::any_of(v.begin(), v.end(), [](double y) { return y != 0.0; });
    };
    if (Sim(x.ProjetosForaOrcamento) && x.ParcelasProjetos < 1 &&
        std::any_of(std::begin(projetos), std::end(projetos), [](double y) { return y != 0.0; })) {
        d.Problema = ProblemaSeries::ProjetosSemParcelas;
        return d;
    }
    // Insurance is checked whatever the budget flag, unlike the projects.
    if (x.ParcelasSeguros < 1 && algum({x.PercRiscoEngenharia, x.PercConclusaoObra, x.PercResponsabilidadeCivil,
                                        x.PercGOC, x.PercPTTS, x.PercOutrosSeguros})) {
        d.Problema = ProblemaSeries::SegurosSemParcelas;
        return d;
    }
    // Credits come last; their diagnostic is returned as it stands, clean when no credit has a
    // problem.
    return VerificarCreditos(m);
}

std::string MensagemProblemaSeries(const DiagnosticoSeries& d)
{
    // Built for every message; a stage index of -1 would print "0", but only stage problems use
    // it.
    const std::string etapa = std::to_string(d.Etapa + 1);
    switch (d.Problema) {
    case ProblemaSeries::Nenhum: return {};
    case ProblemaSeries::DataEstudoInvalida:
        return "A data de referência do estudo não é uma data válida. \nAcesse a Aba Empreendimento e a opção "
               "Propriedades.";
    case ProblemaSeries::DataOrcamentoInvalida:
        return "A data de referência do orçamento das obras não é uma data válida. Reveja o cronograma de obras.";
    case ProblemaSeries::CurvaSInvalida:
        return "Os parâmetros da Curva S da etapa " + etapa +
               " estão inconsistentes: a inflexão deve ser maior que 1 e a forma maior que 0.";
    case ProblemaSeries::ObraSimilarInvalida:
        return "O cronograma da obra similar usado pela etapa " + etapa + " não tem valores a distribuir.";
    case ProblemaSeries::CronogramaExistenteDivergente:
        // With this distribution the works page greys the term out: the user can change the list or the
        // distribution, not the term the message compares with.
        return "O cronograma de obra equivalente tem " + std::to_string(d.Valor) +
               " meses com valores a distribuir, mas o prazo de obras da etapa " + etapa + " é de " +
               std::to_string(d.Esperado) +
               " meses. Com a distribuição \"Cronograma Existente\" o prazo de obras não é editável: ajuste a "
               "lista \"Cronograma Existente\" para " +
               std::to_string(d.Esperado) + " meses ou escolha outra distribuição no Cronograma de Obras da etapa " +
               etapa + ".";
    case ProblemaSeries::ExtraAntesDaVenda:
        return std::string("O mês da condição de pagamento \"") +
               (d.Condicao >= 0 && d.Condicao < CondicaoRecebimento::Quantidade ? kNomesCondicoes[d.Condicao] : "") +
               "\" da etapa " + etapa + " é anterior à venda; informe um mês a partir da venda (0).";
    case ProblemaSeries::ProjetosSemParcelas:
        return "As despesas de projetos fora do orçamento das obras não têm parcelas. Informe o número de parcelas.";
    case ProblemaSeries::SegurosSemParcelas:
        return "As despesas de seguros não têm parcelas. Informe o número de parcelas dos seguros.";
    case ProblemaSeries::CreditoSemAmortizacao:
        return NomeCredito(d) + " tem valor, mas nenhuma parcela de amortização. Informe o prazo de amortização.";
    case ProblemaSeries::CreditoSemLiberacao:
        return NomeCredito(d) + " tem valor, mas nada é liberado. Reveja as liberações.";
    case ProblemaSeries::LiberacaoAposAmortizacao:
        return NomeCredito(d) +
               " libera recursos depois da última parcela de amortização, que nunca seriam pagos. Reveja os meses "
               "de liberação e de amortização.";
    case ProblemaSeries::LiberacaoDuranteAmortizacao:
        return NomeCredito(d) +
               " libera recursos depois do início da amortização, e o seu sistema de amortização não quita o saldo "
               "assim. Libere antes da primeira parcela ou use um sistema Price.";
    case ProblemaSeries::CondicaoSemParcelas:
        return std::string("A condição de pagamento \"") +
               (d.Condicao >= 0 && d.Condicao < CondicaoRecebimento::Quantidade ? kNomesCondicoes[d.Condicao] : "") +
               "\" da etapa " + etapa + " tem percentual, mas nenhuma parcela.";
    }
    // Reached only for a value outside the enumeration.
    return {};
}
