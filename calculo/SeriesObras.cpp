/*
 * Prices a stage's works budget from CUB items and extra items, and spreads a cost over the
 * stage's months by schedule kind. CalcCronogramaEntreDatas first bounds its months and checks
 * both serial dates with DataSerialValida. It then turns the chosen source into a cumulative share
 * per month: linear, the S curve, or shares of a reference list normalised by Participacoes. Each
 * row's monthly share is the step of that cumulative share, except for an existing schedule, whose
 * listed shares are used as given.
 */
#include "calculo/SeriesObras.h"

#include "calculo/LimitesMeses.h"
#include "modelo/registros/Datas.h"

#include <algorithm>
#include <cmath>
#include <limits>

bool DataSerialValida(double serial)
{
    // Values that are non-finite or outside the int range are refused before the conversion to
    // int, which would otherwise be undefined.
    if (!std::isfinite(serial) || serial < std::numeric_limits<int>::min() || serial > std::numeric_limits<int>::max())
        return false;
    int dia = 0, mes = 0, ano = 0;
    SerialParaData(static_cast<int>(serial), dia, mes, ano);
    return dia < 32 && mes < 13 && ano >= 1900;
}

CustoCUBEtapa CalcCustoCUB(double cub, std::span<const CItemCUBRecord> itens)
{
    CustoCUBEtapa c;
    for (const CItemCUBRecord& i : itens) {
        // Each item costs area x equivalence factor x cub. BDI enters only the priced total, and
        // an empty list gives both totals 0.
        const double custo = i.areaConstruida * i.fatorAreaEquivalente * cub;
        c.Orcamento += custo;
        c.Precificado += (1.0 + i.bdi) * custo;
    }
    return c;
}

double CalcCustoItemForaCUB(double bdi, double unitario, double area, double percentualCUB, double valorAbsoluto,
                            double orcamentoCUB)
{
    return (1.0 + bdi) * (unitario * area + percentualCUB * orcamentoCUB + valorAbsoluto);
}

namespace {

// The S curve with the inflection's logarithm worked out once per stage rather than once per month.
double CurvaSExpoente(double x, double expoente, double forma)
{
    // Inflection 10 makes the exponent 1, and shape 1 then gives 1 - (1 - x) = x, the linear
    // schedule.
    return 1.0 - std::pow(1.0 - std::pow(x, expoente), forma);
}

} // namespace

double CurvaS(double x, double inflexao, double forma)
{
    // log10 needs a positive inflection, so a non-positive parameter returns 0 before the
    // logarithm is taken.
    if (!(inflexao > 0.0 && forma > 0.0)) return 0.0;
    return CurvaSExpoente(x, std::log10(inflexao), forma);
}

namespace {

// Shares of a list of monthly values, or an empty vector when the list cannot serve as a schedule.
Eigen::VectorXd Participacoes(const Eigen::Ref<const Eigen::MatrixXd>& lista)
{
    if (lista.cols() != 1 || lista.rows() < 1) return {};
    const double soma = lista.sum();
    // A zero or non-finite sum would give no usable shares, so the list is refused.
    if (soma == 0.0 || !std::isfinite(soma)) return {};
    return lista.col(0) / soma;
}

} // namespace

Eigen::MatrixXd CalcCronogramaEntreDatas(p_CronogramaEtapa e, p_PrazosObra prazos,
                                         const Eigen::Ref<const Eigen::MatrixXd>& obraSimilar,
                                         const Eigen::Ref<const Eigen::MatrixXd>& cronogramaExistente, int diasPorMes,
                                         double dataEstudo)
{
    const Eigen::MatrixXd recusa = Eigen::MatrixXd::Zero(1, 1);
    // Start and term are bounded before they are added, so linhas cannot overflow.
    e.Inicio = LimitarMeses(e.Inicio);
    e.Prazo = LimitarMeses(e.Prazo);
    const int linhas = e.Inicio + e.Prazo;
    if (!DataSerialValida(prazos.DataOrcamento) || !DataSerialValida(dataEstudo) || linhas < 1 || diasPorMes < 1)
        return recusa;

    const int tipo = e.TipoCronograma;
    Eigen::VectorXd partes;
    if (tipo == TipoCronograma::ObraSimilar) {
        partes = Participacoes(obraSimilar);
        if (partes.size() == 0 || e.Prazo == 0) return recusa;
    } else if (tipo == TipoCronograma::CronogramaExistente) {
        partes = Participacoes(cronogramaExistente);
        if (partes.size() == 0 || partes.size() != e.Prazo) return recusa;
    } else if (tipo != TipoCronograma::Linear && tipo != TipoCronograma::CurvaS) {
        return recusa;
    }

    // Kind 3: cumulative shares of whole reference months, so C is a prefix sum plus a part of the next month.
    Eigen::VectorXd prefixo;
    if (tipo == TipoCronograma::ObraSimilar) {
        prefixo = Eigen::VectorXd::Zero(partes.size() + 1);
        for (Eigen::Index j = 0; j < partes.size(); ++j) prefixo(j + 1) = prefixo(j) + partes(j);
    }
    const double d = diasPorMes;
    const double diasReferencia = static_cast<double>(partes.size()) * d;

    const bool curvaValida = e.Inflexao > 0.0 && e.Forma > 0.0;
    const double expoenteCurva = curvaValida ? std::log10(e.Inflexao) : 0.0;
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(linhas, 3);
    double anterior = 0.0;
    for (int i = 0; i < linhas; ++i) {
        // Rows before the works start have t below 1 and stay zero. t never exceeds Prazo, so the
        // division below always has a Prazo of at least 1.
        const int t = i - e.Inicio + 1; // works month, from 1
        double acumulado = 0.0;
        double parte = 0.0;
        if (t >= 1) {
            const double x = static_cast<double>(t) / e.Prazo;
            switch (tipo) {
            case TipoCronograma::Linear: acumulado = x; break;
            case TipoCronograma::CurvaS:
                acumulado = curvaValida ? CurvaSExpoente(x, expoenteCurva, e.Forma) : 0.0;
                break;
            case TipoCronograma::ObraSimilar: {
                // Reference days reached by the end of works month t, computed afresh each month (not summed
                // step by step) so the last works month reaches the whole reference works.
                const double D = t == e.Prazo ? diasReferencia : diasReferencia * t / e.Prazo;
                // The number of whole reference months reached is capped at the list length, so
                // the prefix index stays valid. The truncated leftover days add that fraction of
                // the next month. With 12 reference months, 30 days a month and a term of 8, month
                // 3 reaches 135 days: the first 4 months plus 15/30 of the fifth.
                const Eigen::Index k =
                    std::min<Eigen::Index>(static_cast<Eigen::Index>(std::floor(D / d)), partes.size());
                acumulado = prefixo(k);
                const double dias = std::trunc(std::fmod(D, d));
                if (dias > 0.0 && k < partes.size()) acumulado += dias * partes(k) / d;
                break;
            }
            case TipoCronograma::CronogramaExistente:
                parte = t - 1 < partes.size() ? partes(t - 1) : 0.0;
                // The cumulative sums the listed shares, and once it has reached 1 the next row's
                // cumulative is 0.
                acumulado = i == 0 ? parte : (anterior >= 1.0 ? 0.0 : anterior + parte);
                break;
            }
        }
        if (tipo != TipoCronograma::CronogramaExistente)
            parte = i == 0 ? acumulado : (anterior < 1.0 ? acumulado - anterior : 0.0);
        m(i, 0) = acumulado;
        m(i, 1) = parte;
        m(i, 2) = parte * e.CustoDistribuir;
        anterior = acumulado;
    }
    // A non-finite value anywhere turns the whole schedule into zeros of the same shape, rather
    // than the 1 x 1 refusal.
    if (!m.allFinite()) return Eigen::MatrixXd::Zero(linhas, 3);
    return m;
}
