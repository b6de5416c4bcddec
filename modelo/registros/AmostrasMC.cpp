/*
 * Turns Monte Carlo samples into month overrides for a stage's sales and works bands, and
 * summarises the scenario results. Both override functions use one private visitor: it keeps the
 * variables that VariavelAplicaMC accepts, reads the scenario's sample with AmostraCenarioMC,
 * rounds it with ArredondarAmostraMC and hands the month count to a setter. Column k of the sample
 * matrix belongs to entry k of the variable list. After the overrides, each band's end month is
 * recomputed from its start and term.
 */
#include "modelo/registros/AmostrasMC.h"
#include "modelo/registros/Saturacao.h"

#include <cmath>
#include <limits>

bool ArredondarAmostraMC(double amostra, int& valor)
{
    if (!std::isfinite(amostra)) return false;
    const double arredondado = std::round(amostra); // halves away from zero
    // Compare in double before converting: converting an out-of-range double to int is undefined.
    if (arredondado >= static_cast<double>(std::numeric_limits<int>::max()))
        valor = std::numeric_limits<int>::max();
    else if (arredondado <= static_cast<double>(std::numeric_limits<int>::min()))
        valor = std::numeric_limits<int>::min();
    else
        valor = static_cast<int>(arredondado);
    return true;
}

bool VariavelAplicaMC(const MCVariavel& v, int origem, int etapa, int qtdEtapas)
{
    // etapa is 0-based and v.Etapa 1-based, so stage 0 matches v.Etapa 1; with qtdEtapas 3, etapa
    // 3 fails the upper bound.
    return v.Removida == 0 && v.Origem == origem && v.Etapa >= 1 && v.Etapa <= qtdEtapas && v.Etapa == etapa + 1;
}

bool AmostraCenarioMC(const Eigen::MatrixXd& amostras, int cenario, int k, double& valor)
{
    // Rows are scenarios and columns are variables; the negative checks come first because Eigen's
    // sizes are signed.
    if (cenario < 0 || k < 0 || cenario >= amostras.rows() || k >= amostras.cols()) return false;
    const double v = amostras(cenario, k);
    if (!std::isfinite(v)) return false;
    valor = v;
    return true;
}

namespace {

// Visits, in list order, every variable of `origem` that applies to the stage, with its sample rounded to a month
// count. Variables without a usable sample leave the record as it is.
template <typename Funcao>
void ParaCadaMesMC(int origem, int etapa, int cenario, int qtdEtapas, const std::vector<MCVariavel>* variaveis,
                   const Eigen::MatrixXd* amostras, Funcao&& aplicar)
{
    if (cenario < 0 || variaveis == nullptr || amostras == nullptr) return;
    for (std::size_t k = 0; k < variaveis->size(); ++k) {
        if (!VariavelAplicaMC((*variaveis)[k], origem, etapa, qtdEtapas)) continue;
        double amostra = 0.0;
        int meses = 0;
        // The list position is used as the column, so skipped or removed entries still keep their
        // column.
        if (!AmostraCenarioMC(*amostras, cenario, static_cast<int>(k), amostra)) continue;
        if (!ArredondarAmostraMC(amostra, meses)) continue;
        aplicar(meses);
    }
}

} // namespace

void AplicarMCVendas(p_VendasEtapa& vendas, int etapa, int cenario, int qtdEtapas,
                     const std::vector<MCVariavel>* variaveis, const Eigen::MatrixXd* amostras)
{
    ParaCadaMesMC(OrigemMC::InicioVendas, etapa, cenario, qtdEtapas, variaveis, amostras,
                  [&](int meses) { vendas.Inicio = meses; });
    ParaCadaMesMC(OrigemMC::PrazoVendas, etapa, cenario, qtdEtapas, variaveis, amostras, [&](int meses) {
        vendas.Prazo = meses;
        // Example: periods of 3, 4 and 5 months with a sample of 20 give period 4 = 8. The long
        // long arithmetic lets SaturarInteiro clamp any overflow.
        vendas.PrazoPeriodo4 = SaturarInteiro(static_cast<long long>(meses) - vendas.PrazoPeriodo3 -
                                              vendas.PrazoPeriodo2 - vendas.PrazoPeriodo1);
    });
    // Runs even when no sample applied, keeping MesFinal consistent; Inicio 5 and Prazo 12 give
    // 16.
    vendas.MesFinal = SaturarInteiro(static_cast<long long>(vendas.Inicio) + vendas.Prazo - 1);
}

void AplicarMCCronograma(p_CronogramaEtapa& cronograma, int etapa, int cenario, int qtdEtapas,
                         const std::vector<MCVariavel>* variaveis, const Eigen::MatrixXd* amostras)
{
    ParaCadaMesMC(OrigemMC::InicioObras, etapa, cenario, qtdEtapas, variaveis, amostras,
                  [&](int meses) { cronograma.Inicio = meses; });
    ParaCadaMesMC(OrigemMC::PrazoObras, etapa, cenario, qtdEtapas, variaveis, amostras,
                  [&](int meses) { cronograma.Prazo = meses; });
    cronograma.MesFinal = SaturarInteiro(static_cast<long long>(cronograma.Inicio) + cronograma.Prazo - 1);
}

std::array<double, 4> CalcularEstatisticasMC(std::span<const double> resultados)
{
    std::array<double, 4> estatisticas{0.0, 0.0, 0.0, 0.0};
    if (resultados.empty()) return estatisticas;
    double soma = 0.0;
    // Seeding with the first element and using strict comparisons keeps the first of equal
    // extremes.
    double minimo = resultados[0];
    double maximo = resultados[0];
    for (double r : resultados) {
        soma += r;
        if (r < minimo) minimo = r;
        if (r > maximo) maximo = r;
    }
    const double n = static_cast<double>(resultados.size());
    const double media = soma / n;
    double quadrados = 0.0;
    // Second pass over the mean; results 1 and 3 give mean 2, squares 2, deviation sqrt(2/1) ≈
    // 1.414.
    for (double r : resultados) quadrados += (r - media) * (r - media);
    // One scenario divides 0 by 0: the sample deviation is undefined and is kept as NaN.
    const double desvio =
        resultados.size() > 1 ? std::sqrt(quadrados / (n - 1.0)) : std::numeric_limits<double>::quiet_NaN();
    estatisticas = {media, minimo, maximo, desvio};
    return estatisticas;
}
