#include "calculo/ProblemaSeries.h"

#include "calculo/SeriesObras.h"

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
        }
    }
    return DiagnosticoSeries{};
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
    case ProblemaSeries::CondicaoSemParcelas:
        return std::string("A condição de pagamento \"") +
               (d.Condicao >= 0 && d.Condicao < CondicaoRecebimento::Quantidade ? kNomesCondicoes[d.Condicao] : "") +
               "\" da etapa " + etapa + " tem percentual, mas nenhuma parcela.";
    }
    return {};
}
