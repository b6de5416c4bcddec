// Monte Carlo store: variable definitions in "MVL_DATA" column 50, scenario count at (1,51), samples, scenario
// results and their statistics in "MVL_DATA_MC", results flag at "MVL_DATA_RESULTADOS" (2,2).

#include "modelo/CModeloEmpImob.h"
#include "modelo/CelulasBlocos.h"
#include "modelo/registros/AmostrasMC.h"

#include <cmath>

namespace {

constexpr int kColunaMC = 50;
constexpr int kLinhaQtdVariaveis = 1;
constexpr int kColunaQtdCenarios = 51;
constexpr int kLinhaQtdCenarios = 1;
// Each variable has a band of 20 rows in column 50; variable 2 keeps its distribution at row 42,
// its name at 47 and its sample count at 55.
constexpr int kFaixaVariavel = 20;
// Rows within a variable's band (band of variable k starts at 20k + 1; the distribution is in 20k + 2).
constexpr int kLinhaNome = 7;
constexpr int kLinhaRotulo = 12;
constexpr int kLinhaDescricao = 14;
// How many samples the variable's column holds: a free row of the band, so that a generation stopped midway, or
// columns of different sizes, are told apart from a complete set. Files without it trust the scenario count.
constexpr int kLinhaQtdAmostras = 15;
constexpr int kLinhaIndicadorResultados = 2; // "MVL_DATA_RESULTADOS" (2,2)
constexpr int kColunaIndicadorResultados = 2;

int Deslocamento(int k) { return kFaixaVariavel * k; }

#define M(membro) MONTIVEL_CAMPO(MCVariavel, membro)
// Numeric fields lie in rows 2 to 6, 8 to 11 and 13 of the band, shifted by the band offset; rows
// 7, 12 and 14 hold the texts.
const CampoCelula<MCVariavel> kCamposVariavel[] = {
    {2, kColunaMC, M(Distribuicao)},   {3, kColunaMC, M(Media)},          {4, kColunaMC, M(DesvioPadrao)},
    {5, kColunaMC, M(LimiteInferior)}, {6, kColunaMC, M(LimiteSuperior)}, {8, kColunaMC, M(Etapa)},
    {9, kColunaMC, M(Origem)},         {10, kColunaMC, M(Item)},          {11, kColunaMC, M(EscolhaValor)},
    {13, kColunaMC, M(ValorModelo)},
};
#undef M

MCVariavel LerVariavel(const IPlanilha& dados, int k)
{
    MCVariavel v;
    LerCampos<MCVariavel>(dados, kCamposVariavel, v, Deslocamento(k));
    v.Nome = TextoLargo::DeUtf8(dados.LerTexto(kLinhaNome + Deslocamento(k), kColunaMC));
    v.Rotulo = TextoLargo::DeUtf8(dados.LerTexto(kLinhaRotulo + Deslocamento(k), kColunaMC));
    v.Descricao = TextoLargo::DeUtf8(dados.LerTexto(kLinhaDescricao + Deslocamento(k), kColunaMC));
    return v;
}

// What the samples of a variable depend on. Name, label, description and model value are labels only.
bool MesmaDefinicao(const MCVariavel& a, const MCVariavel& b)
{
    // NaN equals NaN here, so an unchanged NaN parameter does not mark the samples as stale.
    auto igual = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return a.Distribuicao == b.Distribuicao && a.Etapa == b.Etapa && a.Origem == b.Origem && a.Item == b.Item &&
           a.EscolhaValor == b.EscolhaValor && igual(a.Media, b.Media) && igual(a.DesvioPadrao, b.DesvioPadrao) &&
           igual(a.LimiteInferior, b.LimiteInferior) && igual(a.LimiteSuperior, b.LimiteSuperior);
}

// Products are taken in long long so scenarios times columns cannot overflow int before being
// compared with the cell limit.
bool DimensoesValidas(long long variaveis, long long cenarios, long long colunas)
{
    return variaveis >= 0 && variaveis <= MaxVariaveisMC && cenarios >= 0 && cenarios <= MaxCenariosMC &&
           cenarios * colunas <= MaxCelulasAmostrasMC;
}

} // namespace

int CModeloEmpImob::LerVariaveisMC(std::vector<MCVariavel>& variaveis)
{
    if (!m_pDados) return 0;
    const IPlanilha& dados = *m_pDados;
    const int qtd = dados.LerInteiro(kLinhaQtdVariaveis, kColunaMC);
    // A count of 0 is reported as a failure, and the caller's vector is then left as it was.
    if (qtd <= 0 || qtd > MaxVariaveisMC) return 0;
    variaveis.clear();
    variaveis.reserve(static_cast<std::size_t>(qtd));
    for (int k = 0; k < qtd; ++k) variaveis.push_back(LerVariavel(dados, k));
    return 1;
}

int CModeloEmpImob::GravarVariaveisMC(const std::vector<MCVariavel>& variaveis)
{
    if (!m_pDados) return 0;
    if (variaveis.size() > static_cast<std::size_t>(MaxVariaveisMC)) return 0;
    IPlanilha& dados = *m_pDados;
    const int qtd = static_cast<int>(variaveis.size());

    // Samples are columns in list order: any change in what they were drawn from makes them stale.
    const int qtdAnterior = dados.LerInteiro(kLinhaQtdVariaveis, kColunaMC);
    bool desatualizadas = qtdAnterior != qtd;
    for (int k = 0; k < qtd && !desatualizadas; ++k)
        desatualizadas = !MesmaDefinicao(LerVariavel(dados, k), variaveis[k]);

    // An empty list is stored too: deleting every variable must stick.
    dados.GravarInteiro(kLinhaQtdVariaveis, kColunaMC, qtd);
    for (int k = 0; k < qtd; ++k) {
        MCVariavel v = variaveis[k];
        GravarCampos<MCVariavel>(dados, kCamposVariavel, v, Deslocamento(k));
        dados.GravarTexto(kLinhaNome + Deslocamento(k), kColunaMC, v.Nome.Utf8());
        dados.GravarTexto(kLinhaRotulo + Deslocamento(k), kColunaMC, v.Rotulo.Utf8());
        dados.GravarTexto(kLinhaDescricao + Deslocamento(k), kColunaMC, v.Descricao.Utf8());
    }
    if (desatualizadas) {
        // The scenario count and every per-variable sample count are set to 0, and the results
        // flag is cleared in memory and, if present, in the results sheet; the sample cells
        // themselves are left as they were.
        dados.GravarInteiro(kLinhaQtdCenarios, kColunaQtdCenarios, 0);
        for (int k = 0; k < qtd; ++k) dados.GravarInteiro(kLinhaQtdAmostras + Deslocamento(k), kColunaMC, 0);
        m_Resultados.Involutivo.ResultadoMC = 0;
        if (m_pResultados) m_pResultados->GravarInteiro(kLinhaIndicadorResultados, kColunaIndicadorResultados, 0);
    }
    return 1;
}

CModeloEmpImob::SituacaoAmostrasMC CModeloEmpImob::SituacaoAmostras()
{
    if (!m_pDados || !m_pMC) return SituacaoAmostrasMC::Invalidas;
    const IPlanilha& dados = *m_pDados;
    const int variaveis = dados.LerInteiro(kLinhaQtdVariaveis, kColunaMC);
    const int cenarios = dados.LerInteiro(kLinhaQtdCenarios, kColunaQtdCenarios);
    // With results present, one more column is counted for the scenario results.
    const int colunas = variaveis + (m_Resultados.Involutivo.ResultadoMC != 0 ? 1 : 0);
    if (!DimensoesValidas(variaveis, cenarios, colunas)) return SituacaoAmostrasMC::Invalidas;
    if (variaveis == 0 || cenarios == 0) return SituacaoAmostrasMC::SemAmostras;
    for (int k = 0; k < variaveis; ++k) {
        const int linha = kLinhaQtdAmostras + Deslocamento(k);
        // An empty sample-count cell is skipped, so the variable is taken as complete.
        if (dados.Tipo(linha, kColunaMC) == TipoCelula::Vazia) continue;
        if (dados.LerInteiro(linha, kColunaMC) != cenarios) return SituacaoAmostrasMC::Incompletas;
    }
    return SituacaoAmostrasMC::Completas;
}

int CModeloEmpImob::LerEstatisticasMC(int& variaveis, int& cenarios, std::array<double, 4>& estatisticas)
{
    if (SituacaoAmostras() != SituacaoAmostrasMC::Completas) return 0;
    const bool resultados = m_Resultados.Involutivo.ResultadoMC != 0;
    // The variable count includes the results column when results exist.
    variaveis = m_pDados->LerInteiro(kLinhaQtdVariaveis, kColunaMC) + (resultados ? 1 : 0);
    cenarios = m_pDados->LerInteiro(kLinhaQtdCenarios, kColunaQtdCenarios);
    // The statistics are rows 1 to 4 of column 1 of the MC sheet, and read as zeros when there are
    // no results.
    for (int i = 0; i < 4; ++i) estatisticas[i] = resultados ? m_pMC->LerReal(i + 1, 1) : 0.0;
    return 1;
}

int CModeloEmpImob::LerAmostrasMC(Eigen::MatrixXd& amostras, int& variaveis, int& cenarios,
                                  std::array<double, 4>& estatisticas)
{
    int colunas = 0;
    int linhas = 0;
    std::array<double, 4> lidas{};
    if (!LerEstatisticasMC(colunas, linhas, lidas)) return 0;
    const int qtdVariaveis = m_pDados->LerInteiro(kLinhaQtdVariaveis, kColunaMC);
    // Scenario s of column k is read from row s + 1, column k + 2; column 1 holds the statistics.
    Eigen::MatrixXd matriz(linhas, colunas);
    for (int k = 0; k < colunas; ++k)
        for (int s = 0; s < linhas; ++s) {
            const double v = m_pMC->LerReal(s + 1, k + 2);
            // A sample that is not a number would reach the cash flow as a price or a month count.
            if (k < qtdVariaveis && !std::isfinite(v)) return 0;
            matriz(s, k) = v;
        }
    // The outputs are assigned only once every cell has been read, so a failure leaves them
    // untouched.
    amostras = std::move(matriz);
    variaveis = colunas;
    cenarios = linhas;
    estatisticas = lidas;
    return 1;
}

int CModeloEmpImob::GravarAmostrasMC(const Eigen::MatrixXd& amostras)
{
    if (!m_pDados || !m_pMC) return 0;
    const bool resultados = m_Resultados.Involutivo.ResultadoMC != 0;
    // With the results flag set, the matrix's last column is left out of the variable count and is
    // not written.
    const long long variaveis = std::max<long long>(0, amostras.cols() - (resultados ? 1 : 0));
    const long long cenarios = amostras.rows();
    // variaveis + 1 keeps room for a results column after the samples.
    if (!DimensoesValidas(variaveis, cenarios, variaveis + 1)) return 0;
    if (!amostras.leftCols(variaveis).allFinite()) return 0;

    IPlanilha& dados = *m_pDados;
    dados.GravarInteiro(kLinhaQtdVariaveis, kColunaMC, static_cast<int>(variaveis));
    dados.GravarInteiro(kLinhaQtdCenarios, kColunaQtdCenarios, static_cast<int>(cenarios));
    // Both counts are stored before this check, so an empty matrix still stores 0 variables and 0
    // scenarios and reports 0.
    if (variaveis == 0 && cenarios == 0) return 0;
    // The results flag is cleared before any sample is written.
    m_Resultados.Involutivo.ResultadoMC = 0;
    PlanilhaResultados().GravarInteiro(kLinhaIndicadorResultados, kColunaIndicadorResultados, 0);
    for (int k = 0; k < variaveis; ++k) {
        for (int s = 0; s < cenarios; ++s) m_pMC->GravarReal(s + 1, k + 2, amostras(s, k));
        dados.GravarInteiro(kLinhaQtdAmostras + Deslocamento(k), kColunaMC, static_cast<int>(cenarios));
    }
    return 1;
}

int CModeloEmpImob::GravarColunaAmostrasMC(int variavel, const std::vector<double>& amostras)
{
    if (!m_pMC) return 0;
    IPlanilha& dados = Dados();
    const int variaveis = dados.LerInteiro(kLinhaQtdVariaveis, kColunaMC);
    const long long cenarios = static_cast<long long>(amostras.size());
    // The column must be one of the stored variables, e.g. with 3 variables only 0 to 2 are
    // accepted.
    if (variavel < 0 || variavel >= variaveis || !DimensoesValidas(variaveis, cenarios, variaveis + 1LL)) return 0;
    for (double v : amostras)
        if (!std::isfinite(v)) return 0;
    // An empty column is accepted with nothing written.
    if (amostras.empty()) return 1;

    for (int s = 0; s < cenarios; ++s) m_pMC->GravarReal(s + 1, variavel + 2, amostras[s]);
    // The scenario count is overwritten with this column's size, so any variable whose stored
    // sample count differs makes SituacaoAmostras report Incompletas.
    dados.GravarInteiro(kLinhaQtdCenarios, kColunaQtdCenarios, static_cast<int>(cenarios));
    dados.GravarInteiro(kLinhaQtdAmostras + Deslocamento(variavel), kColunaMC, static_cast<int>(cenarios));
    // New samples: results and statistics of the old ones no longer describe them.
    m_Resultados.Involutivo.ResultadoMC = 0;
    PlanilhaResultados().GravarInteiro(kLinhaIndicadorResultados, kColunaIndicadorResultados, 0);
    return 1;
}

int CModeloEmpImob::GravarResultadoMC(const std::vector<double>& resultados, int somenteIndicador)
{
    // Only the in-memory flag is copied to the results sheet; no results are written.
    if (somenteIndicador) {
        PlanilhaResultados().GravarInteiro(kLinhaIndicadorResultados, kColunaIndicadorResultados,
                                           m_Resultados.Involutivo.ResultadoMC);
        return 1;
    }
    if (m_Resultados.Involutivo.ResultadoMC == 0 || resultados.empty()) return 0;
    IPlanilha& dados = Dados();
    IPlanilha& mc = PlanilhaMC();
    const int variaveis = dados.LerInteiro(kLinhaQtdVariaveis, kColunaMC);
    const int cenarios = dados.LerInteiro(kLinhaQtdCenarios, kColunaQtdCenarios);
    // There must be exactly one result per stored scenario.
    if (static_cast<long long>(resultados.size()) != cenarios) return 0;
    if (!DimensoesValidas(variaveis, cenarios, variaveis + 1LL)) return 0;
    // Results go into the column after the last variable, e.g. with 3 variables the samples are in
    // columns 2 to 4 and the results in column 5.
    for (int s = 0; s < cenarios; ++s) mc.GravarReal(s + 1, variaveis + 2, resultados[s]);
    const std::array<double, 4> estatisticas = CalcularEstatisticasMC(resultados);
    // The four statistics are stored in rows 1 to 4 of column 1, where LerEstatisticasMC reads
    // them.
    for (int i = 0; i < 4; ++i) mc.GravarReal(i + 1, 1, estatisticas[i]);
    PlanilhaResultados().GravarInteiro(kLinhaIndicadorResultados, kColunaIndicadorResultados,
                                       m_Resultados.Involutivo.ResultadoMC);
    return 1;
}
