#include "calculo/ProblemaSeries.h"

#include "calculo/SeriesObras.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

const char* const kNomesCondicoes[CondicaoRecebimento::Quantidade] = {
    "A Vista", "30 dias", "60 dias", "90 dias", "Mensais", "Semestrais",
    "Anuais",  "Repasse", "Financiamento", "Extra 1", "Extra 2", "Extra 3"};

// Instalment count of a condition; 1 for a condition paid at once.
int Parcelas(const p_Recebimentos& r, int c)
{
    switch (c) {
    case CondicaoRecebimento::Mensais: return r.ParcelasMensais;
    case CondicaoRecebimento::Semestrais: return r.ParcelasSemestrais;
    case CondicaoRecebimento::Anuais: return r.ParcelasAnuais;
    case CondicaoRecebimento::Repasse: return r.ParcelasRepasse;
    case CondicaoRecebimento::Financiamento: return r.ParcelasFinanciamento;
    default: return 1;
    }
}

double Soma(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

} // namespace

DiagnosticoSeries VerificarSeries(const InstantaneoModelo& m)
{
    DiagnosticoSeries d;
    if (!DataSerialValida(m.DataEstudo)) {
        d.Problema = ProblemaSeries::DataEstudoInvalida;
        return d;
    }
    if (!DataSerialValida(m.PrazosObra.DataOrcamento)) {
        d.Problema = ProblemaSeries::DataOrcamentoInvalida;
        return d;
    }
    const int etapas = std::min(m.QtdEtapas, static_cast<int>(m.Etapas.size()));
    for (int s = 0; s < etapas; ++s) {
        const EtapaInstantaneo& e = m.Etapas[static_cast<size_t>(s)];
        d.Etapa = s;
        const p_CronogramaEtapa& c = e.Cronograma;
        switch (c.TipoCronograma) {
        case TipoCronograma::CurvaS:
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
        if (!m.RecebimentosConformeCronograma && e.Recebimentos.ModoRecebimento != 0) {
            for (int k = 0; k < CondicaoRecebimento::Quantidade; ++k)
                if (e.Recebimentos.PercentualCondicao[static_cast<size_t>(k)] != 0.0 && Parcelas(e.Recebimentos, k) <= 0) {
                    d.Problema = ProblemaSeries::CondicaoSemParcelas;
                    d.Condicao = k;
                    return d;
                }
            for (int k = 0; k < 3; ++k)
                if (e.Recebimentos.PercentualCondicao[static_cast<size_t>(CondicaoRecebimento::Extra1 + k)] != 0.0 &&
                    e.Recebimentos.MesExtra[static_cast<size_t>(k)] < 0) {
                    d.Problema = ProblemaSeries::ExtraAntesDaVenda;
                    d.Condicao = CondicaoRecebimento::Extra1 + k;
                    return d;
                }
        }
    }
    d = DiagnosticoSeries{};
    const p_Despesas& x = m.Despesas;
    const double projetos[] = {x.PercArquitetura, x.ValorArquitetura, x.PercEstrutura, x.ValorEstrutura,
                               x.PercInstalacoes, x.ValorInstalacoes, x.PercPaisagismo, x.ValorPaisagismo,
                               x.PercEspeciais, x.ValorEspeciais, x.PercArCondicionado, x.ValorArCondicionado,
                               x.PercOutrosProjetos, x.ValorOutrosProjetos};
    const auto algum = [](std::initializer_list<double> v) {
        return std::any_of(v.begin(), v.end(), [](double y) { return y != 0.0; });
    };
    if (x.ProjetosForaOrcamento == 1 && x.ParcelasProjetos < 1 &&
        std::any_of(std::begin(projetos), std::end(projetos), [](double y) { return y != 0.0; })) {
        d.Problema = ProblemaSeries::ProjetosSemParcelas;
        return d;
    }
    if (x.ParcelasSeguros < 1 && algum({x.PercRiscoEngenharia, x.PercConclusaoObra, x.PercResponsabilidadeCivil,
                                        x.PercGOC, x.PercPTTS, x.PercOutrosSeguros})) {
        d.Problema = ProblemaSeries::SegurosSemParcelas;
        return d;
    }
    return d;
}

std::string MensagemProblemaSeries(const DiagnosticoSeries& d)
{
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
        return "O cronograma de obra equivalente tem " + std::to_string(d.Valor) +
               " meses com valores a distribuir, mas o prazo de obras da etapa " + etapa + " é de " +
               std::to_string(d.Esperado) + " meses.";
    case ProblemaSeries::ExtraAntesDaVenda:
        return std::string("O mês da condição de pagamento \"") +
               (d.Condicao >= 0 && d.Condicao < CondicaoRecebimento::Quantidade ? kNomesCondicoes[d.Condicao] : "") +
               "\" da etapa " + etapa + " é anterior à venda; informe um mês a partir da venda (0).";
    case ProblemaSeries::ProjetosSemParcelas:
        return "As despesas de projetos fora do orçamento das obras não têm parcelas. Informe o número de parcelas.";
    case ProblemaSeries::SegurosSemParcelas:
        return "As despesas de seguros não têm parcelas. Informe o número de parcelas dos seguros.";
    case ProblemaSeries::CondicaoSemParcelas:
        return std::string("A condição de pagamento \"") +
               (d.Condicao >= 0 && d.Condicao < CondicaoRecebimento::Quantidade ? kNomesCondicoes[d.Condicao] : "") +
               "\" da etapa " + etapa + " tem percentual, mas nenhuma parcela.";
    }
    return {};
}
