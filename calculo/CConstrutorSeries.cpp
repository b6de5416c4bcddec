/*
 * Builds the monthly series of a study from a model snapshot: sales, receipts, works schedule,
 * swaps, land payments and expenses, one block of kCols columns per stage. A scenario index of
 * zero or more replaces the model's sale prices, CUB, outside-CUB items, sales and schedule
 * settings with that row of Monte Carlo samples; a negative index uses the model as it is. The VGV
 * and works costs before swaps feed everything else, so each is cached in members that the const
 * methods update, keyed by scenario. CalcularDespesas draws on the other series and can take them
 * already built through SeriesVendasProntas. AplicarTotaisSeries then copies the totals gathered
 * on the way into the result records.
 */
#include "calculo/CConstrutorSeries.h"

#include "calculo/LimitesMeses.h"
#include "calculo/Recebiveis.h"
#include "calculo/SeriesDespesas.h"
#include "calculo/SeriesObras.h"
#include "calculo/SeriesVendas.h"
#include "modelo/registros/AmostrasMC.h"
#include "modelo/registros/LeituraCodigos.h"
#include "modelo/registros/Saturacao.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Stage s owns columns kCols*s to kCols*s + kCols - 1; every per-stage offset below is added to
// kCols*s.
constexpr int kCols = ColunaSerieEtapa::PorEtapa;

// Grows a matrix to at least `linhas` rows, zero-filling the new rows.
void Crescer(Eigen::MatrixXd& m, Eigen::Index linhas)
{
    // Never shrinks: a request for fewer rows than the matrix has leaves it untouched.
    if (linhas <= m.rows()) return;
    const Eigen::Index antigas = m.rows();
    // conservativeResize keeps the old rows but leaves the new ones uninitialised, hence the
    // explicit zeroing that follows.
    m.conservativeResize(linhas, Eigen::NoChange);
    m.bottomRows(linhas - antigas).setZero();
}

// Sum of the value columns (3s + 2) of a stage series.
Eigen::VectorXd SomaValores(const Eigen::MatrixXd& serie, int etapas)
{
    // Counts the stages whose value column lies inside the matrix, rounding up so that a last
    // block cut short after its value column still counts. With three columns per stage and the
    // value at offset 2, 7 columns give (7 - 2 + 2) / 3 = 2 stages. The clamp ignores extra stages
    // and turns a matrix too narrow for even one value column into zero.
    const int presentes =
        std::clamp(static_cast<int>((serie.cols() - ColunaSerieEtapa::Valor + kCols - 1) / kCols), 0, etapas);
    // No stage present gives zeros of the series' height, so callers can still add or scale the
    // result.
    if (presentes == 0) return Eigen::VectorXd::Zero(serie.rows());
    Eigen::VectorXd soma = serie.col(ColunaSerieEtapa::Valor);
    for (int s = 1; s < presentes; ++s) soma += serie.col(kCols * s + ColunaSerieEtapa::Valor);
    return soma;
}

// Null means no swaps; otherwise the matrix must have exactly the swap rows and at least one
// column per stage, so that indexing (row, s) below stays in range.
bool PermutasValidas(const Eigen::MatrixXd* permutas, int etapas)
{
    return permutas != nullptr && permutas->rows() == LinhaPermuta::Quantidade && permutas->cols() >= etapas;
}

} // namespace

// Each group is copied only when its Tem flag is set, so a run that did not gather a group leaves
// the previous values in the results. Study type 1 writes the involutive record, every other type
// the viability one; the VGV totals and the land taxes go to the same place for both.
void AplicarTotaisSeries(const TotaisSeries& t, int tipoEstudo, ResultadoInvolutivo& inv, ResultadoViabilidade& viab,
                         p_Impostos& impostos)
{
    const bool involutivo = tipoEstudo == 1;
    if (t.TemTotaisVgv) {
        viab.VGVTotal = t.Vgv;
        viab.TotalUnidades = t.Unidades;
        viab.TotalArea = t.Area;
        viab.VGVPorArea = t.VgvPorArea;
        viab.VGVPorUnidade = t.VgvPorUnidade;
    }
    if (t.TemVgvLiquidoCorretagem)
        (involutivo ? inv.VGVLiquidoCorretagem : viab.VGVLiquidoCorretagem) = t.VgvLiquidoCorretagem;
    if (t.TemObras) {
        (involutivo ? inv.TotalObras : viab.TotalObras) = t.TotalObras;
        (involutivo ? inv.MesesAntesObras : viab.MesesAntesObras) = t.MesesAntesObras;
    }
    if (t.TemResumoDespesas) {
        const double* r = t.ResumoDespesas;
        if (involutivo) {
            inv.ResumoDespesas1 = r[0];
            const double unidades = r[1];
            // The unit count arrives as a double; values beyond the int range are saturated to its
            // limits instead of being converted directly.
            inv.ResumoDespesas2 = unidades >= std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
                                  : unidades <= std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                                                : static_cast<int>(unidades);
            inv.ResumoDespesas3 = r[2];
            inv.ResumoDespesas4 = r[3];
            inv.ResumoDespesas5 = r[4];
        } else {
            viab.ResumoDespesas1 = r[0];
            viab.ResumoDespesas2 = r[1];
            viab.ResumoDespesas3 = r[2];
            viab.ResumoDespesas4 = r[3];
            viab.ResumoDespesas5 = r[4];
        }
    }
    if (t.TemTaxasTerreno) {
        impostos.IptuCalculado = t.Iptu;
        impostos.ForoCalculado = t.Foro;
        impostos.ItbiCalculado = t.Itbi;
        impostos.LaudemioCalculado = t.Laudemio;
    }
}

// The stage count is the smaller of the declared count and the stored stages, held to 0..10, so
// every Etapas[s] with s < m_nEtapas exists. The variable list and the sample matrix may be null,
// and then no scenario is ever sampled.
CConstrutorSeries::CConstrutorSeries(const InstantaneoModelo& modelo, const std::vector<MCVariavel>* variaveis,
                                     const Eigen::MatrixXd* amostras)
    : m_modelo(modelo), m_variaveis(variaveis), m_amostras(amostras),
      m_nEtapas(std::clamp(std::min(modelo.QtdEtapas, static_cast<int>(modelo.Etapas.size())), 0, 10)),
      m_nTipoEstudo(modelo.TipoEstudo)
{
}

int CConstrutorSeries::PrazoPreObras() const { return LimitarMeses(m_modelo.PrazoPreObras); }

// Netting swaps out of VGV and costs happens only for study types 2 and 3, only when the caller
// asks, and only with a swap matrix of the expected shape.
bool CConstrutorSeries::Liquido(const Eigen::MatrixXd* permutas, bool liquidoPermutas) const
{
    return (m_nTipoEstudo == 2 || m_nTipoEstudo == 3) && liquidoPermutas && PermutasValidas(permutas, m_nEtapas);
}

// True only when sampling is on, variable k applies to this origin and stage, and the sample
// matrix has a value for this scenario and variable, which is then in `valor`.
bool CConstrutorSeries::Amostra(const MCVariavel& v, int origem, int etapa, int cenario, int k, double& valor) const
{
    return cenario >= 0 && m_amostras != nullptr && VariavelAplicaMC(v, origem, etapa, m_nEtapas) &&
           AmostraCenarioMC(*m_amostras, cenario, k, valor);
}

// Fills `saida` with pairs (variable index, sampled value) for the given origins, skipping removed
// variables and stages outside 1..m_nEtapas (Etapa counts from one). The list serves as a key: two
// scenarios with equal lists give the same inputs for those origins. It is empty when sampling is
// off.
void CConstrutorSeries::AmostrasCenario(int cenario, std::initializer_list<int> origens,
                                        std::vector<double>& saida) const
{
    saida.clear();
    if (cenario < 0 || m_variaveis == nullptr || m_amostras == nullptr) return;
    for (size_t k = 0; k < m_variaveis->size(); ++k) {
        const MCVariavel& v = (*m_variaveis)[k];
        if (v.Removida != 0 || v.Etapa < 1 || v.Etapa > m_nEtapas ||
            std::find(origens.begin(), origens.end(), v.Origem) == origens.end())
            continue;
        double valor = 0.0;
        if (AmostraCenarioMC(*m_amostras, cenario, static_cast<int>(k), valor)) {
            saida.push_back(static_cast<double>(k));
            saida.push_back(valor);
        }
    }
}

// Samples are applied before the months are bounded, and MesFinal is recomputed from the bounded
// start and length, so a start of 3 and 120 months always gives a last month of 122 whatever was
// stored.
p_VendasEtapa CConstrutorSeries::VendasEtapa(int etapa, int cenario) const
{
    p_VendasEtapa v = m_modelo.Etapas[static_cast<size_t>(etapa)].Vendas;
    AplicarMCVendas(v, etapa, cenario, m_nEtapas, m_variaveis, m_amostras);
    for (int* meses : {&v.Inicio, &v.Prazo, &v.PrazoPeriodo1, &v.PrazoPeriodo2, &v.PrazoPeriodo3, &v.PrazoPeriodo4})
        *meses = LimitarMeses(*meses);
    v.MesFinal = v.Inicio + v.Prazo - 1;
    return v;
}

// Same order as for sales: samples, bounds, then MesFinal from the bounded start and length.
p_CronogramaEtapa CConstrutorSeries::CronogramaEtapa(int etapa, int cenario) const
{
    p_CronogramaEtapa c = m_modelo.Etapas[static_cast<size_t>(etapa)].Cronograma;
    AplicarMCCronograma(c, etapa, cenario, m_nEtapas, m_variaveis, m_amostras);
    c.Inicio = LimitarMeses(c.Inicio);
    c.Prazo = LimitarMeses(c.Prazo);
    c.MesFinal = c.Inicio + c.Prazo - 1;
    return c;
}

// The handover month is passed as `chaves`; the last works month recorded in the terms is the
// month before it.
p_Recebimentos CConstrutorSeries::TermosEtapa(int etapa, int chaves) const
{
    p_Recebimentos termos = m_modelo.Etapas[static_cast<size_t>(etapa)].Recebimentos;
    termos.UltimoMesObra = chaves - 1;
    return termos;
}

// An existing schedule lasts as many months as it has entries, capped at the month limit before
// the narrowing to int.
int CConstrutorSeries::DuracaoObra(const p_CronogramaEtapa& c) const
{
    return c.TipoCronograma == TipoCronograma::CronogramaExistente
               ? LimitarMeses(static_cast<int>(std::min<size_t>(m_modelo.CronogramaExistente.size(), kLimiteMeses)))
               : c.Prazo;
}

const Eigen::MatrixXd& CConstrutorSeries::VgvAntesPermutas(int cenario) const
{
    // The expenses, the receipts and the taxes of a run all ask for it, and it changes only with the scenario, and
    // then only with the scenario's sale prices: a scenario that samples costs alone keeps it.
    if (m_VgvValido && m_CenarioVgv == cenario) return m_Vgv;
    // Rebuilt into a scratch member so that no vector is allocated on each call; a scenario with
    // the same price samples as the cached one only relabels the cache.
    AmostrasCenario(cenario, {OrigemMC::PrecoVenda}, m_AmostrasVgvNovas);
    if (m_VgvValido && m_AmostrasVgvNovas == m_AmostrasVgv) {
        m_CenarioVgv = cenario;
        return m_Vgv;
    }
    // Swapping keeps the new samples as the key and hands the old buffer back for the next
    // comparison.
    m_AmostrasVgv.swap(m_AmostrasVgvNovas);
    Eigen::MatrixXd& vgv = m_Vgv;
    // Sizes and zeroes in one step; stages with no products keep a zero column only if the kernel
    // returns zeros for an empty matrix.
    vgv.setZero(LinhaVgv::Quantidade, m_nEtapas);
    for (int s = 0; s < m_nEtapas; ++s) {
        const EtapaInstantaneo& e = m_modelo.Etapas[static_cast<size_t>(s)];
        const Eigen::Index n = static_cast<Eigen::Index>(e.Produtos.size());
        Eigen::MatrixXd produtos(n, ColunaProduto::Colunas);
        for (Eigen::Index i = 0; i < n; ++i) {
            const CProdutoRecord& p = e.Produtos[static_cast<size_t>(i)];
            // Column order of the product matrix: quantity, area, then the minimum, mean, maximum
            // and arbitrated prices.
            produtos.row(i) << p.quantidade, p.area, p.valorMinimo, p.valorMedio, p.valorMaximo, p.valorArbitrado;
        }
        if (cenario >= 0 && m_variaveis != nullptr) {
            for (size_t k = 0; k < m_variaveis->size(); ++k) {
                const MCVariavel& v = (*m_variaveis)[k];
                double valor = 0.0;
                // A price variable must name a product row of this stage and a value choice of
                // 0..3, which is added to the minimum-price column; anything else is ignored
                // rather than written out of range.
                if (v.Item >= 0 && v.Item < n && v.EscolhaValor >= 0 && v.EscolhaValor <= 3 &&
                    Amostra(v, OrigemMC::PrecoVenda, s, cenario, static_cast<int>(k), valor))
                    produtos(v.Item, ColunaProduto::PrecoMinimo + v.EscolhaValor) = valor;
            }
        }
        vgv.col(s) = CalcTotaisPonderados(CodigoContadoDeUm(e.PrecoVendas), produtos);
    }
    m_VgvValido = true;
    m_CenarioVgv = cenario;
    return vgv;
}

Eigen::MatrixXd CConstrutorSeries::CalcularVgv(const Eigen::MatrixXd* permutas, bool liquidoPermutas,
                                               TotaisSeries* totais, int cenario) const
{
    // A copy, so subtracting swaps never alters the cached matrix that later calls and scenarios
    // reuse.
    Eigen::MatrixXd vgv = VgvAntesPermutas(cenario);
    if (!Liquido(permutas, liquidoPermutas)) return vgv;
    for (int s = 0; s < m_nEtapas; ++s) {
        // Each swap block repeats the VGV rows at the same offsets from its first row, so value,
        // units and area are each reduced by the land, budget and inputs swaps. A stage VGV of
        // 10,000,000 with 1,000,000 of land swapped leaves 9,000,000.
        for (int linha = LinhaVgv::Vgv; linha <= LinhaVgv::Area; ++linha)
            vgv(linha, s) -= (*permutas)(LinhaPermuta::Terreno + linha, s) +
                             (*permutas)(LinhaPermuta::Orcamento + linha, s) +
                             (*permutas)(LinhaPermuta::Insumos + linha, s);
        // The per-area and per-unit averages are recomputed from the net figures only when the
        // divisor is positive; otherwise the value from before the swaps stays.
        if (vgv(LinhaVgv::Area, s) > 0.0) vgv(LinhaVgv::VgvPorArea, s) = vgv(LinhaVgv::Vgv, s) / vgv(LinhaVgv::Area, s);
        if (vgv(LinhaVgv::Unidades, s) > 0.0)
            vgv(LinhaVgv::VgvPorUnidade, s) = vgv(LinhaVgv::Vgv, s) / vgv(LinhaVgv::Unidades, s);
    }
    if (totais != nullptr) {
        // The averages of the whole development, not sums of the stages' averages.
        totais->TemTotaisVgv = true;
        totais->Vgv = vgv.row(LinhaVgv::Vgv).sum();
        totais->Unidades = vgv.row(LinhaVgv::Unidades).sum();
        totais->Area = vgv.row(LinhaVgv::Area).sum();
        // A development with no area or no units reports zero averages instead of dividing by
        // zero.
        totais->VgvPorArea = totais->Area != 0.0 ? totais->Vgv / totais->Area : 0.0;
        totais->VgvPorUnidade = totais->Unidades != 0.0 ? totais->Vgv / totais->Unidades : 0.0;
    }
    return vgv;
}

Eigen::MatrixXd CConstrutorSeries::CalcularVelocidadeVendas(bool deduzirCorretagem, const Eigen::MatrixXd* permutas,
                                                            bool liquidoPermutas, TotaisSeries* totais,
                                                            int cenario) const
{
    // Allocating form of the overload below, for callers that keep no matrix between runs.
    Eigen::MatrixXd serie;
    CalcularVelocidadeVendas(deduzirCorretagem, permutas, liquidoPermutas, totais, cenario, serie);
    return serie;
}

void CConstrutorSeries::CalcularVelocidadeVendas(bool deduzirCorretagem, const Eigen::MatrixXd* permutas,
                                                 bool liquidoPermutas, TotaisSeries* totais, int cenario,
                                                 Eigen::MatrixXd& serie) const
{
    Eigen::MatrixXd vgv = CalcularVgv(permutas, liquidoPermutas, totais, cenario);
    if (deduzirCorretagem) {
        const double r = m_modelo.TaxaCorretagemIncorporador;
        // Brokerage comes off every stage's VGV in proportion: a rate of 0.05 turns 1,000,000 into
        // 950,000. The net total is recorded even when the rate is zero, and then equals the gross
        // VGV.
        if (r > 0.0) vgv.row(LinhaVgv::Vgv) -= vgv.row(LinhaVgv::Vgv) * r;
        if (totais != nullptr) {
            totais->TemVgvLiquidoCorretagem = true;
            totais->VgvLiquidoCorretagem = vgv.row(LinhaVgv::Vgv).sum();
        }
    }

    // The series is as tall as the latest sale month of any stage plus one: sales starting in
    // month 3 for 120 months need rows 0..122, 123 rows.
    int linhas = 0;
    std::vector<p_VendasEtapa> vendas(static_cast<size_t>(m_nEtapas));
    for (int s = 0; s < m_nEtapas; ++s) {
        vendas[static_cast<size_t>(s)] = VendasEtapa(s, cenario);
        linhas = std::max(linhas, vendas[static_cast<size_t>(s)].Inicio + vendas[static_cast<size_t>(s)].Prazo);
    }
    // No sale months at all still returns one zero row with every stage's columns, so the layout
    // holds for callers.
    if (linhas <= 0) {
        serie = Eigen::MatrixXd::Zero(1, kCols * m_nEtapas);
        return;
    }
    // Every element is written below, so a matrix kept from the last call is reused as it is.
    if (serie.rows() != linhas || serie.cols() != kCols * m_nEtapas) serie.resize(linhas, kCols * m_nEtapas);
    for (int s = 0; s < m_nEtapas; ++s) {
        const int tipo = CodigoContadoDeUm(m_modelo.Etapas[static_cast<size_t>(s)].DistribuicaoVendas);
        // The kernel writes straight into the stage's column block of `serie`.
        CalcDistribuicaoPorFases(tipo, vgv(LinhaVgv::Vgv, s), vendas[static_cast<size_t>(s)],
                                 serie.middleCols(kCols * s, kCols));
    }
}

Eigen::MatrixXd CConstrutorSeries::CalcularRecebimentos(bool deduzirCorretagem, const Eigen::MatrixXd* permutas,
                                                        bool liquidoPermutas, TotaisSeries* totais, int cenario) const
{
    // Sales are built fresh here; callers that already hold them should use the overload taking
    // the sales series.
    return CalcularRecebimentos(CalcularVelocidadeVendas(deduzirCorretagem, permutas, liquidoPermutas, totais, cenario),
                                cenario);
}

Eigen::MatrixXd CConstrutorSeries::CalcularRecebimentos(const Eigen::MatrixXd& vendas, int cenario) const
{
    Eigen::MatrixXd rec;
    CalcularRecebimentos(vendas, cenario, rec);
    return rec;
}

void CConstrutorSeries::CalcularRecebimentos(const Eigen::MatrixXd& vendas, int cenario, Eigen::MatrixXd& rec) const
{
    // Receipts that follow the schedule are the sales series itself, shares and cumulative column
    // included.
    if (m_modelo.RecebimentosConformeCronograma) {
        rec = vendas;
        return;
    }

    // What each stage receives, sized first so that the series is allocated once.
    struct Parcelado {
        Eigen::Index meses = 0;
        int chaves = 0;
    };
    std::vector<Parcelado> parcelados(static_cast<size_t>(m_nEtapas));
    Eigen::Index linhas = 1;
    for (int s = 0; s < m_nEtapas; ++s) {
        const EtapaInstantaneo& e = m_modelo.Etapas[static_cast<size_t>(s)];
        const int colValor = kCols * s + ColunaSerieEtapa::Valor;
        // A stage with no instalment mode receives each sale in its month, so it only needs the
        // sales rows.
        if (!NaoZero(e.Recebimentos.ModoRecebimento)) {
            linhas = std::max(linhas, vendas.rows());
            continue;
        }
        const p_CronogramaEtapa c = CronogramaEtapa(s, cenario);
        Parcelado& p = parcelados[static_cast<size_t>(s)];
        // Handover month: works start plus works length plus pre-works months, e.g. 2 + 60 + 3 =
        // 65.
        p.chaves = c.Inicio + DuracaoObra(c) + PrazoPreObras();
        // The sales of months 0..end, month 0 included, so that no sale goes unreceived.
        p.meses = std::min<Eigen::Index>(VendasEtapa(s, cenario).MesFinal + 1, vendas.rows());
        // A stage with no sale months adds no rows and later stays all zero.
        if (p.meses >= 1)
            linhas =
                std::max<Eigen::Index>(linhas, LinhasRecebimentosMensais(vendas.col(colValor).head(p.meses).transpose(),
                                                                         p.chaves, 0, TermosEtapa(s, p.chaves)));
    }

    // Every element is written below, so a matrix kept from the last call is reused as it is.
    if (rec.rows() != linhas || rec.cols() != kCols * m_nEtapas) rec.resize(linhas, kCols * m_nEtapas);
    for (int s = 0; s < m_nEtapas; ++s) {
        const int colValor = kCols * s + ColunaSerieEtapa::Valor;
        auto valor = rec.col(colValor);
        if (!NaoZero(m_modelo.Etapas[static_cast<size_t>(s)].Recebimentos.ModoRecebimento)) {
            // Only stages without instalments reach here, and each of them raised `linhas` to at
            // least the sales height, so the tail length is never negative.
            valor.head(vendas.rows()) = vendas.col(colValor);
            valor.tail(linhas - vendas.rows()).setZero();
            continue;
        }
        // Zeroed first because SomarRecebimentosMensais adds into the column rather than assigning
        // it.
        valor.setZero();
        const Parcelado& p = parcelados[static_cast<size_t>(s)];
        if (p.meses >= 1)
            SomarRecebimentosMensais(vendas.col(colValor).head(p.meses).transpose(), p.chaves, 0,
                                     TermosEtapa(s, p.chaves), valor);
    }
    // Shares and cumulative shares of each stage's receipts.
    for (int s = 0; s < m_nEtapas; ++s) {
        const auto valor = rec.col(kCols * s + ColunaSerieEtapa::Valor);
        auto parte = rec.col(kCols * s + ColunaSerieEtapa::Percentual);
        auto acumulado = rec.col(kCols * s + ColunaSerieEtapa::Acumulado);
        const double total = valor.sum();
        // Each month's share of the stage's receipts; a stage that receives nothing gets zero
        // shares instead of a division by zero.
        if (total != 0.0)
            parte = valor / total;
        else
            parte.setZero();
        double soma = 0.0;
        bool encerrado = false;
        for (Eigen::Index i = 0; i < rec.rows(); ++i) {
            // The cumulative column drops to zero from the first month with no share once the
            // running total has reached 1 within 1e-8, so the months after the last receipt show 0
            // rather than 1. Shares 0.5, 0.5, 0, 0 give 0.5, 1, 0, 0; a zero share before that
            // point keeps the running total.
            if (!encerrado && parte(i) == 0.0 && soma >= 0.99999999) encerrado = true;
            soma += parte(i);
            acumulado(i) = encerrado ? 0.0 : soma;
        }
    }
}

Eigen::MatrixXd CConstrutorSeries::CalcularPermutas(const p_Viabilidade& viab, int cenario) const
{
    // Per stage: four land rows, then five budget rows and five inputs rows; all zero when the
    // study has no swap.
    Eigen::MatrixXd p = Eigen::MatrixXd::Zero(LinhaPermuta::Quantidade, m_nEtapas);
    if (viab.PermutaPresente == 0) return p;
    const p_OpcoesPermuta& opcoes = m_modelo.Permuta;
    // Swaps are worked out on the VGV without swaps and without sampled prices, while the works
    // costs do follow the scenario.
    const Eigen::MatrixXd vgv = CalcularVgv(nullptr, false, nullptr, -1);
    const Eigen::VectorXd custos = CalcularCustoObrasEtapas(nullptr, false, cenario);
    // The land value handed over in units rather than money, the same for every stage.
    const double W = viab.ValorTerreno * viab.PercPermuta;
    for (int s = 0; s < m_nEtapas; ++s) {
        const EtapaInstantaneo& e = m_modelo.Etapas[static_cast<size_t>(s)];
        const TotaisProdutosEtapa& tp = e.TotaisProdutos;

        p_EntradaPermutaTerreno t;
        t.TipoEstudo = m_nTipoEstudo;
        // Land paid in cash never swaps land, whatever the stage's own swap type says.
        t.TipoPermuta = viab.FormaPagamento == FormaPagamentoTerreno::Dinheiro ? TipoPermuta::SemPermuta
                                                                               : e.Permuta.TipoPermutaTerreno;
        t.PercPermutaTotal = opcoes.PercPermutaTerreno;
        t.PercPermutaEtapa = e.Permuta.PercPermutaEtapa;
        t.ValorUnidades = tp.ValorPermutadoTerreno;
        t.QtdUnidades = tp.UnidadesPermutadasTerreno;
        t.AreaUnidades = tp.AreaPermutadaTerreno;
        t.IndiceViabilidade = viab.Indice;
        t.ValorTerrenoPermutado = W;
        const Eigen::MatrixXd terreno = CalcPermutaTerreno(t, vgv.col(s));
        p.block(LinhaPermuta::Terreno, s, 4, 1) = terreno;
        // The land percentage row is overwritten with the swapped land value over the total land
        // value, zero when the land is worth nothing.
        p(LinhaPermuta::Terreno + LinhaPermuta::Percentual, s) =
            viab.ValorTerreno != 0.0 ? terreno(LinhaPermuta::Valor, 0) / viab.ValorTerreno : 0.0;

        p_EntradaPermutaCustos o;
        o.TipoEstudo = m_nTipoEstudo;
        o.PermutaAtiva = viab.PermutaOrcamento;
        o.TipoPermuta = e.Permuta.TipoPermutaOrcamento;
        o.ValorUnidades = tp.ValorPermutadoOrcamento;
        o.QtdUnidades = tp.UnidadesPermutadasOrcamento;
        o.AreaUnidades = tp.AreaPermutadaOrcamento;
        o.ValorPermutado = e.TotaisOrcamento.ValorPermutadoCUB + e.TotaisOrcamento.ValorPermutadoForaCUB;
        o.IndiceViabilidade = viab.Indice;
        o.CustoObraEtapa = custos(s);
        p.block(LinhaPermuta::Orcamento, s, 5, 1) = CalcPermutaCustos(o, vgv.col(s));

        // Starts from the budget input so the study type, index and stage cost carry over; only
        // the swap switch, type, units and value change.
        p_EntradaPermutaCustos i = o;
        i.PermutaAtiva = viab.PermutaInsumos;
        i.TipoPermuta = e.Permuta.TipoPermutaInsumos;
        i.ValorUnidades = tp.ValorPermutadoInsumos;
        i.QtdUnidades = tp.UnidadesPermutadasInsumos;
        i.AreaUnidades = tp.AreaPermutadaInsumos;
        i.ValorPermutado = e.TotaisInsumos.CustoTotal;
        p.block(LinhaPermuta::Insumos, s, 5, 1) = CalcPermutaCustos(i, vgv.col(s));
    }
    return p;
}

Eigen::VectorXd CConstrutorSeries::CalcularCustoObrasEtapas(const Eigen::MatrixXd* permutas, bool liquidoPermutas,
                                                            int cenario) const
{
    // The cached gross cost is copied into the local vector, so netting swaps does not alter the
    // cache.
    Eigen::VectorXd custos = CustosAntesPermutas(cenario);
    if (Liquido(permutas, liquidoPermutas))
        for (int s = 0; s < m_nEtapas; ++s)
            custos(s) -= (*permutas)(LinhaPermuta::Orcamento + LinhaPermuta::Valor, s) +
                         (*permutas)(LinhaPermuta::Insumos + LinhaPermuta::Valor, s);
    return custos;
}

const Eigen::VectorXd& CConstrutorSeries::CustosAntesPermutas(int cenario) const
{
    // Every series of a run asks for them, and they change only with the scenario.
    if (m_CustosValidos && m_CenarioCustos == cenario) return m_Custos;
    Eigen::VectorXd& custos = m_Custos;
    custos.setZero(m_nEtapas);
    // Sampling needs a non-negative scenario, a variable list and a sample matrix.
    const bool mc = cenario >= 0 && m_variaveis != nullptr && m_amostras != nullptr;
    // Outside-CUB items are many and their variables few: the list is searched per item only when it has one.
    const bool mcFora = mc && std::any_of(m_variaveis->begin(), m_variaveis->end(),
                                          [](const MCVariavel& v) { return v.Origem == OrigemMC::ItemForaCUB; });
    for (int s = 0; s < m_nEtapas; ++s) {
        const EtapaInstantaneo& e = m_modelo.Etapas[static_cast<size_t>(s)];
        double cub = e.ValorCUB;
        if (mc)
            for (size_t k = 0; k < m_variaveis->size(); ++k) {
                double valor = 0.0;
                // When several variables sample the CUB of the same stage, the last one in the
                // list wins.
                if (Amostra((*m_variaveis)[k], OrigemMC::CUB, s, cenario, static_cast<int>(k), valor)) cub = valor;
            }
        const CustoCUBEtapa c = CalcCustoCUB(cub, e.ItensCUB);
        double fora = 0.0;
        for (size_t i = 0; i < e.ItensForaCUB.size(); ++i) {
            const CItemForaCUBRecord& item = e.ItensForaCUB[i];
            double percentualCUB = item.percentualCUB;
            double valorAbsoluto = item.valorAbsoluto;
            if (mcFora)
                for (size_t k = 0; k < m_variaveis->size(); ++k) {
                    const MCVariavel& v = (*m_variaveis)[k];
                    double valor = 0.0;
                    if (v.Item == static_cast<int>(i) &&
                        Amostra(v, OrigemMC::ItemForaCUB, s, cenario, static_cast<int>(k), valor))
                        (NaoZero(v.EscolhaValor) ? valorAbsoluto : percentualCUB) = valor;
                }
            // Outside-CUB items are priced against the stage's CUB budget, which is why the CUB
            // cost is worked out first.
            fora += CalcCustoItemForaCUB(item.bdi, item.unitario, item.areaConstruida, percentualCUB, valorAbsoluto,
                                         c.Orcamento);
        }
        // The stage cost is the priced CUB part plus every outside-CUB item.
        custos(s) = c.Precificado + fora;
    }
    m_CustosValidos = true;
    m_CenarioCustos = cenario;
    return custos;
}

Eigen::MatrixXd CConstrutorSeries::CalcularCronogramaObras(const Eigen::MatrixXd* permutas, bool liquidoPermutas,
                                                           TotaisSeries* totais, int cenario) const
{
    // Allocating form that always rebuilds the schedule; the overload below can rescale one kept
    // from the last call.
    const Eigen::VectorXd custos = CalcularCustoObrasEtapas(permutas, liquidoPermutas, cenario);
    const int p = PrazoPreObras();
    if (totais != nullptr) {
        totais->TemObras = true;
        totais->TotalObras = custos.sum();
        totais->MesesAntesObras = p;
    }
    return CronogramaComCustos(custos, cenario);
}

void CConstrutorSeries::CalcularCronogramaObras(const Eigen::MatrixXd* permutas, bool liquidoPermutas,
                                                TotaisSeries* totais, int cenario, bool mesmosPrazos,
                                                Eigen::MatrixXd& serie) const
{
    const Eigen::VectorXd custos = CalcularCustoObrasEtapas(permutas, liquidoPermutas, cenario);
    if (totais != nullptr) {
        totais->TemObras = true;
        totais->TotalObras = custos.sum();
        totais->MesesAntesObras = PrazoPreObras();
    }
    // The shares follow from the months alone; the money of a month is its share times the stage's cost, as the
    // kernel works it out. A cost the kernel would refuse (not finite) rebuilds everything.
    if (mesmosPrazos && serie.cols() == kCols * m_nEtapas && custos.allFinite()) {
        for (int s = 0; s < m_nEtapas; ++s)
            serie.col(kCols * s + ColunaSerieEtapa::Valor) =
                serie.col(kCols * s + ColunaSerieEtapa::Percentual) * custos(s);
        return;
    }
    serie = CronogramaComCustos(custos, cenario);
}

Eigen::MatrixXd CConstrutorSeries::CronogramaComCustos(const Eigen::VectorXd& custos, int cenario) const
{
    const int p = PrazoPreObras();
    int linhas = 0;
    std::vector<p_CronogramaEtapa> cronogramas(static_cast<size_t>(m_nEtapas));
    for (int s = 0; s < m_nEtapas; ++s) {
        const p_CronogramaEtapa c = cronogramas[static_cast<size_t>(s)] = CronogramaEtapa(s, cenario);
        // Rows run to the latest works end, pre-works months included.
        linhas = std::max(linhas, c.Inicio + DuracaoObra(c) + p);
    }
    if (linhas <= 0) return Eigen::MatrixXd::Zero(1, kCols * m_nEtapas);

    // Views of the model's vectors as one-column matrices, so the kernel reads them without
    // copies.
    const Eigen::Map<const Eigen::MatrixXd> similar(m_modelo.ObraSimilar.data(),
                                                    static_cast<Eigen::Index>(m_modelo.ObraSimilar.size()), 1);
    const Eigen::Map<const Eigen::MatrixXd> existente(
        m_modelo.CronogramaExistente.data(), static_cast<Eigen::Index>(m_modelo.CronogramaExistente.size()), 1);
    // The model's works settings with the indicator and factor overridden for every stage.
    p_PrazosObra prazos = m_modelo.PrazosObra;
    prazos.IndicadorCronograma = 1;
    prazos.FatorCronograma = 0.415;

    // A stage's shares over its works months follow from its kind, duration, inflection and shape alone (zero before
    // the start), so stages alike in these take the shares of the first of them, moved to their own start: the S
    // curve's powers are worked out once per distinct curve rather than once per stage.
    struct CurvaFeita {
        p_CronogramaEtapa cronograma;
        int etapa;
    };
    std::vector<CurvaFeita> feitas;
    const auto mesma = [](const p_CronogramaEtapa& a, const p_CronogramaEtapa& b) {
        return a.TipoCronograma == b.TipoCronograma && a.Prazo == b.Prazo && a.Inflexao == b.Inflexao &&
               a.Forma == b.Forma;
    };

    Eigen::MatrixXd serie = Eigen::MatrixXd::Zero(linhas, kCols * m_nEtapas);
    for (int s = 0; s < m_nEtapas; ++s) {
        p_CronogramaEtapa c = cronogramas[static_cast<size_t>(s)];
        c.CustoDistribuir = custos(s);
        // Works months are counted from the study start, after the pre-works period.
        c.Inicio += p;
        // Only whole, finite blocks whose months the kernel takes as they are can be moved.
        const bool reaproveitavel = std::isfinite(c.CustoDistribuir) && c.Prazo >= 1 && c.Inicio >= 0 &&
                                    LimitarMeses(c.Inicio) == c.Inicio && LimitarMeses(c.Prazo) == c.Prazo &&
                                    c.Inicio + c.Prazo <= linhas;
        if (reaproveitavel) {
            const auto f =
                std::find_if(feitas.begin(), feitas.end(), [&](const CurvaFeita& x) { return mesma(x.cronograma, c); });
            if (f != feitas.end()) {
                const Eigen::Index base = kCols * s;
                // The earlier stage's rows are copied to this stage's start and the value column
                // rebuilt from the share column times this stage's cost. With the same curve,
                // stage 0 over rows 5..64 and stage 3 over rows 23..82, rows 5..64 of stage 0 fill
                // rows 23..82 of stage 3.
                serie.block(c.Inicio, base, c.Prazo, 2) =
                    serie.block(f->cronograma.Inicio, kCols * f->etapa, c.Prazo, 2);
                serie.col(base + 2).segment(c.Inicio, c.Prazo) =
                    serie.col(base + 1).segment(c.Inicio, c.Prazo) * c.CustoDistribuir;
                continue;
            }
        }
        const Eigen::MatrixXd k = CalcCronogramaEntreDatas(c, prazos, similar, existente, 30, m_modelo.DataEstudo);
        // A kernel result of another width leaves the stage's block at zero.
        if (k.cols() != kCols) continue;
        // Kernel output longer than the series is cut to `linhas`.
        const Eigen::Index n = std::min<Eigen::Index>(k.rows(), linhas);
        serie.block(0, kCols * s, n, kCols) = k.topRows(n);
        // Recorded only when the kernel gave exactly start plus length rows, so a later copy
        // covers the whole curve and nothing outside it.
        if (reaproveitavel && k.rows() == c.Inicio + c.Prazo) feitas.push_back({c, s});
    }
    return serie;
}

double CConstrutorSeries::CalcularValorTerreno(const p_Terreno& terreno, double valorInvolutivo) const
{
    // A market-value reference of 1 bases the land on the whole unsampled VGV; any other reference
    // passes zero.
    const double vgvTotal =
        terreno.ReferenciaValorMercado == 1 ? CalcularVgv(nullptr, false, nullptr, -1).row(LinhaVgv::Vgv).sum() : 0.0;
    return CalcValorTerreno(terreno, vgvTotal, valorInvolutivo);
}

Eigen::MatrixXd CConstrutorSeries::CalcularPagamentosTerreno(double valorTerreno, const p_Viabilidade* viab,
                                                             int cenario, TotaisSeries* totais) const
{
    p_TabelaTerreno b;
    b.TipoEstudo = m_nTipoEstudo;
    b.DataEstudo = m_modelo.DataEstudo;
    b.ValorTerreno = valorTerreno;
    b.ParteDinheiro = valorTerreno;
    // In the involutive study the land value being solved for is also the cash part; other studies
    // take both from the viability record.
    if (m_nTipoEstudo != 1 && viab != nullptr) {
        b.ValorTerreno = viab->ValorTerreno;
        b.ParteDinheiro = viab->TerrenoEmDinheiro;
    }
    b.ValorVenal = m_modelo.Terreno.ValorVenal;
    b.Condicoes = m_modelo.CondicoesTerreno;
    b.Parcelas = m_modelo.ParcelasTerreno;

    const p_Impostos& x = m_modelo.Impostos;
    p_TaxasTerreno& t = b.Taxas;
    t.ModoIptu = x.ModoIptu;
    t.ValorIptu = x.ValorIptu;
    t.IptuReservado = x.IptuReservado;
    t.PercIptu = x.PercIptu;
    t.IptuCalculado = x.IptuCalculado;
    t.InicioIptu = x.InicioIptu;
    t.ParcelasIptu = x.ParcelasIptu;
    t.PercIptuNaoVendidas = x.PercIptuNaoVendidas;
    t.ModoItbi = x.ModoItbi;
    t.ValorItbi = x.ValorItbi;
    t.PercItbi = x.PercItbi;
    t.ItbiCalculado = x.ItbiCalculado;
    t.ModoForo = x.ModoForo;
    t.ValorForo = x.ValorForo;
    t.PercForo = x.PercForo;
    t.ForoCalculado = x.ForoCalculado;
    t.InicioForo = x.InicioForo;
    t.ParcelasForo = x.ParcelasForo;
    t.ModoLaudemio = x.ModoLaudemio;
    t.ValorLaudemio = x.ValorLaudemio;
    t.PercLaudemio = x.PercLaudemio;
    t.LaudemioCalculado = x.LaudemioCalculado;
    // Fills the execution values of each tax on `t`, which the totals then report.
    CalcValoresTaxasTerreno(t, b.ValorVenal, b.ValorTerreno);
    if (totais != nullptr) {
        totais->TemTaxasTerreno = true;
        totais->Iptu = t.ValorIptuExecucao;
        totais->Foro = t.ValorForoExecucao;
        totais->Itbi = t.ValorItbiExecucao;
        totais->Laudemio = t.ValorLaudemioExecucao;
    }

    const Eigen::VectorXd custos = CalcularCustoObrasEtapas(nullptr, false, cenario);
    // One row per stage: its works cost and its last works month counted from the study start.
    Eigen::MatrixXd obras(m_nEtapas, 2);
    for (int s = 0; s < m_nEtapas; ++s) {
        const p_CronogramaEtapa c = CronogramaEtapa(s, cenario);
        obras(s, 0) = custos(s);
        obras(s, 1) = c.Inicio + c.Prazo - 1 + PrazoPreObras();
    }
    return CalcTabelaTerreno(b, obras);
}

Eigen::MatrixXd CConstrutorSeries::CalcularDespesas(const Eigen::MatrixXd* permutas, bool liquidoPermutas,
                                                    TotaisSeries* totais, int cenario, const p_Impostos* taxasExecucao,
                                                    const SeriesVendasProntas* prontas) const
{
    const int S = m_nEtapas;
    const int p = PrazoPreObras();
    // Expense parameters use the gross works cost; `permutas` is passed but netting is off here.
    const Eigen::VectorXd custos = CalcularCustoObrasEtapas(permutas, false, cenario);
    EntradaParametrosDespesas e;
    e.CustoObras = custos.sum();
    Eigen::MatrixXd eventos(S, 1);
    std::vector<p_VendasEtapa> vendasEtapa(static_cast<size_t>(S));
    for (int s = 0; s < S; ++s) {
        const p_CronogramaEtapa c = CronogramaEtapa(s, cenario);
        const p_VendasEtapa v = vendasEtapa[static_cast<size_t>(s)] = VendasEtapa(s, cenario);
        const int inicioObra = c.Inicio + p;
        const int fimObra = c.Inicio + c.Prazo - 1 + p;
        // The first stage seeds each bound and later stages widen them, so the period spans every
        // stage's works and sales.
        e.InicioObras = s == 0 ? inicioObra : std::min(e.InicioObras, inicioObra);
        e.FimObras = s == 0 ? fimObra : std::max(e.FimObras, fimObra);
        e.InicioVendas = s == 0 ? v.Inicio : std::min(e.InicioVendas, v.Inicio);
        e.FimVendas = s == 0 ? v.MesFinal : std::max(e.FimVendas, v.MesFinal);
        eventos(s, 0) = fimObra;
    }

    // Brokerage is deducted from sales only when the model says it is not already included in the
    // prices.
    const bool deduzir = m_modelo.CorretagemInclusa == 0;
    const Eigen::MatrixXd vgv = CalcularVgv(nullptr, false, nullptr, cenario);
    const SeriesVendasProntas semProntas;
    // Series the caller already built are used as they are; each missing one is built here with
    // the same arguments.
    const SeriesVendasProntas& p0 = prontas != nullptr ? *prontas : semProntas;
    Eigen::MatrixXd vendasConstruidas;
    if (p0.vendas == nullptr)
        vendasConstruidas = CalcularVelocidadeVendas(deduzir, permutas, liquidoPermutas, totais, cenario);
    const Eigen::MatrixXd& vendas = p0.vendas != nullptr ? *p0.vendas : vendasConstruidas;
    const double V = vgv.row(LinhaVgv::Vgv).sum();
    const double U = vgv.row(LinhaVgv::Unidades).sum();
    const double A = vgv.row(LinhaVgv::Area).sum();
    e.Vgv = V;
    e.PrecoMedioUnidade = U != 0.0 ? V / U : 0.0;
    if (totais != nullptr) {
        totais->TemResumoDespesas = true;
        totais->ResumoDespesas[0] = V;
        totais->ResumoDespesas[1] = U;
        totais->ResumoDespesas[2] = A;
        totais->ResumoDespesas[3] = A != 0.0 ? V / A : 0.0;
        totais->ResumoDespesas[4] = e.PrecoMedioUnidade;
    }
    // The swapped VGV is the sum of the first row of the three swap blocks over all stages, and
    // stays zero when netting does not apply.
    if (Liquido(permutas, liquidoPermutas))
        for (int s = 0; s < S; ++s)
            e.VgvPermutado += (*permutas)(LinhaPermuta::Terreno, s) + (*permutas)(LinhaPermuta::Orcamento, s) +
                              (*permutas)(LinhaPermuta::Insumos, s);
    e.ValorVenal = m_modelo.Terreno.ValorVenal;
    e.TaxaIptuNaoVendidas = m_modelo.Impostos.PercIptuNaoVendidas;

    p_ParametrosDespesas pd;
    p_ParametrosLegalizacao pl;
    CalcularParametrosDespesas(m_modelo.Despesas, e, pd, pl);
    const Eigen::MatrixXd vendasTotal = SomaValores(vendas, S);

    // At least one row, whatever the expense parameters ask for, so the columns always exist.
    Eigen::MatrixXd d = Eigen::MatrixXd::Zero(std::max(1, LinhasDespesas(pd, static_cast<int>(vendasTotal.rows()))),
                                              ColunaDespesa::Quantidade);
    // Writes the first column of a series into one expense column, growing the table to fit; an
    // empty series is skipped and rows past the series are left as they are.
    const auto colocar = [&d](int coluna, const Eigen::MatrixXd& serie, bool somar) {
        if (serie.cols() < 1) return;
        Crescer(d, serie.rows());
        if (somar)
            d.col(coluna).head(serie.rows()) += serie.col(0);
        else
            d.col(coluna).head(serie.rows()) = serie.col(0);
    };
    // Expense types 1 to 6 fill columns 0 to 5, each from the total monthly sales.
    for (int tipo = 1; tipo <= 6; ++tipo) colocar(tipo - 1, CalcDistribuicaoPorTipo(tipo, pd, vendasTotal), false);

    // Unsold stock: stage VGVs net of swaps where asked.
    const Eigen::MatrixXd vgvLiquido = CalcularVgv(permutas, true, totais, cenario);
    const p_Impostos& x = m_modelo.Impostos;
    const double r = m_modelo.TaxaCorretagemIncorporador;
    for (int s = 0; s < S; ++s) {
        p_EncargosEstoque q;
        q.DataEstudo = m_modelo.DataEstudo;
        q.InicioIptu = x.InicioIptu;
        q.ParcelasIptu = x.ParcelasIptu;
        q.ValorForo = taxasExecucao != nullptr ? taxasExecucao->ForoCalculado : x.ForoCalculado;
        q.InicioForo = x.InicioForo;
        q.ParcelasForo = x.ParcelasForo;
        q.UltimoMesObra = static_cast<int>(eventos(s, 0));
        q.FimVendas = vendasEtapa[static_cast<size_t>(s)].MesFinal;
        q.TaxaIptuNaoVendidas = pd.TaxaIptuNaoVendidas;
        q.CustoObrasTotal = e.CustoObras;
        q.CustoObraEtapa = custos(s);
        q.TaxaCondominio = pd.TaxaCondominio;
        q.VgvEtapa = vgvLiquido(LinhaVgv::Vgv, s);
        // The stage's VGV less the brokerage rate times its works cost.
        q.BaseIptu = q.VgvEtapa - r * custos(s);
        // One row past the sales, so the month after the last sale has room.
        Crescer(d, vendas.rows() + 1);
        // Adds each stage's charges on top of the others in the two stock columns.
        SomarEncargosMensaisEstoque(q, vendas.col(kCols * s + ColunaSerieEtapa::Valor),
                                    d.col(ColunaDespesa::IptuForoEstoque), d.col(ColunaDespesa::CondominioEstoque));
    }

    // Legalisation costs are spread with each stage's last works month as its event.
    colocar(ColunaDespesa::Legalizacao, CalcCustoMensalComEventos(pl, vendasTotal, eventos), false);

    Eigen::MatrixXd recebimentosConstruidos;
    if (p0.recebimentos == nullptr) recebimentosConstruidos = CalcularRecebimentos(vendas, cenario);
    const Eigen::MatrixXd& recebimentos = p0.recebimentos != nullptr ? *p0.recebimentos : recebimentosConstruidos;
    // Default is a rate applied from the start of sales over the total receipts of all stages.
    colocar(ColunaDespesa::Inadimplencia,
            CalcPercentualNoIntervalo(pd.TaxaInadimplencia, pd.InicioVendas, SomaValores(recebimentos, S)), false);

    p_ISSQN iss{CodigoContadoDeUm(x.FormaIssqn), x.AliquotaIssqn, x.PercMaoObra};
    Eigen::MatrixXd obrasConstruidas;
    if (p0.cronograma == nullptr)
        obrasConstruidas = CalcularCronogramaObras(permutas, liquidoPermutas, totais, cenario);
    const Eigen::MatrixXd& obras = p0.cronograma != nullptr ? *p0.cronograma : obrasConstruidas;
    // ISSQN is taken on the total works spending of all stages, month by month.
    colocar(ColunaDespesa::Issqn, CalcPercentualSobreVetor(iss, SomaValores(obras, S)), false);
    return d;
}
