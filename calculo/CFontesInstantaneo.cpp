/*
 * Series source over a snapshot it owns, with two layers of reuse for solver runs.
 * SeriesVendasObras rebuilds the works schedule on each call, but lets the builder keep the shares
 * when the works-month samples repeat. It rebuilds sales, receipts and VGV only when the swaps,
 * the netting or the samples that reach them change, and records a key so that SerieDespesas of
 * the same run takes those series instead of building them again. SerieTerreno writes the fee
 * values into the caller's tax copy, never the snapshot. GravarTotais applies the figures the last
 * builds handed back.
 */
#include "calculo/CFontesInstantaneo.h"

#include "calculo/SeriesVendas.h"

using Eigen::MatrixXd;

// m_Construtor keeps a reference to m_Modelo, which is declared first and so built first; copying
// is deleted because a copy would point at the other object's snapshot.
CFontesInstantaneo::CFontesInstantaneo(InstantaneoModelo modelo, const std::vector<MCVariavel>* variaveis,
                                       const MatrixXd* amostras)
    : m_Modelo(std::move(modelo)), m_Construtor(m_Modelo, variaveis, amostras)
{
}

ContextoFluxoCaixa CFontesInstantaneo::Contexto() const
{
    ContextoFluxoCaixa c;
    c.tipoEstudo = m_Modelo.TipoEstudo;
    c.qtdEtapas = m_Construtor.QtdEtapas();
    c.dataEstudo = m_Modelo.DataEstudo;
    c.impostos = m_Modelo.Impostos;
    return c;
}

p_Viabilidade CFontesInstantaneo::ParametrosViabilidade(double valorInvolutivo) const
{
    return ParametrosViabilidade(m_Modelo.Terreno, m_Modelo.AquisicaoTerreno.FormaPagamentoTerreno, valorInvolutivo);
}

p_Viabilidade CFontesInstantaneo::ParametrosViabilidade(const p_Terreno& terreno, int formaPagamento,
                                                        double valorInvolutivo) const
{
    EntradaParametrosViabilidade e;
    e.tipoEstudo = m_Modelo.TipoEstudo;
    e.valorTerreno = m_Construtor.CalcularValorTerreno(terreno, valorInvolutivo);
    e.formaPagamento = formaPagamento;
    e.permutaTerreno = m_Modelo.Permuta.PermutaAreaComercializavel;
    e.permutaOrcamento = m_Modelo.Permuta.PermutaItensOrcamento;
    e.permutaInsumos = m_Modelo.Permuta.PermutaItensInsumos;
    e.parteDinheiro = m_Modelo.Permuta.Torna;
    return ObterParametrosViabilidade(e);
}

EntradasFinanciamento CFontesInstantaneo::Financiamento() const
{
    return ColetarEntradasFinanciamento(m_Modelo, m_Construtor);
}

MatrixXd CFontesInstantaneo::TabelasEmprestimos() const
{
    return CalcularEmprestimos(m_Modelo.Emprestimos, m_Modelo.QtdEmprestimos);
}

MatrixXd CFontesInstantaneo::TabelasFinanciamentoProducao() const
{
    const EntradasFinanciamento f = Financiamento();
    return CalcularFinanciamentoProducao(f.etapas, f.prazoPreObras, f.qtdCronogramaExistente, f.cronograma);
}

// The land series is built only for its month count, at land value 0 and the model's own inputs,
// into a local tax copy. It does reset m_TotaisTerreno, which GravarTotais reads afterwards.
MatrixXd CFontesInstantaneo::TabelaFinanciamentoTerreno(const p_Viabilidade* viab)
{
    p_Impostos impostos = m_Modelo.Impostos;
    const MatrixXd terreno = SerieTerreno(0.0, viab, -1, impostos);
    return CalcularFinanciamentoTerreno(m_Modelo.FinanciamentoTerreno, terreno.rows());
}

bool CFontesInstantaneo::ExecutarViabilidade(CExecucaoFluxoCaixa& execucao, p_Viabilidade& viab, int cenario,
                                             double taxaAnual, MatrixXd& fluxo, MatrixXd& financiamento)
{
    // Read on the first call only; later runs of this object reuse the same financing inputs.
    if (!m_Financiamento) m_Financiamento = Financiamento();
    const bool comPermutas = viab.PermutaPresente != 0;
    // The swap matrix is always built from the model's own inputs (scenario -1), whatever scenario
    // the run is for.
    if (comPermutas)
        m_Permutas = m_Construtor.CalcularPermutas(viab, -1);
    else
        m_Permutas.resize(0, 0);
    return CalcularViabilidade(execucao, viab, comPermutas ? &m_Permutas : nullptr, cenario, taxaAnual,
                               *m_Financiamento, fluxo, financiamento);
}

void CFontesInstantaneo::SeriesVendasObras(const MatrixXd* permutas, int liquidoPermutas, int cenario,
                                           MatrixXd& recebimentos, MatrixXd& cronograma, double& vgvTotal)
{
    const bool liquido = liquidoPermutas != 0;
    // Reset on each call so the works figures are always this call's, even when the shares are
    // reused.
    m_TotaisObras = {};
    m_Construtor.AmostrasCenario(cenario, {OrigemMC::InicioObras, OrigemMC::PrazoObras}, m_AmostrasNovas);
    // For example, scenarios 3 and 5 with equal samples for the works start and term (or two calls
    // at -1, both with empty lists) let the builder recompute only the monthly costs. The swap
    // then keeps the new list and recycles the old storage for the next query.
    const bool mesmosPrazos = m_CronogramaValido && m_AmostrasNovas == m_AmostrasPrazos;
    m_Construtor.CalcularCronogramaObras(permutas, liquido, &m_TotaisObras, cenario, mesmosPrazos, m_Cronograma);
    m_CronogramaValido = true;
    m_AmostrasPrazos.swap(m_AmostrasNovas);
    cronograma = m_Cronograma;
    m_Construtor.AmostrasCenario(cenario,
                                 {OrigemMC::PrecoVenda, OrigemMC::InicioVendas, OrigemMC::PrazoVendas,
                                  OrigemMC::InicioObras, OrigemMC::PrazoObras},
                                 m_AmostrasNovas);
    // The scenario is left out of the key (fixed at 0); the sample list tells scenarios apart
    // instead. Two scenarios that differ only in cost samples therefore keep the sales, receipts
    // and VGV, and also the receipt and VGV figures reset below.
    if (!m_ChaveLadoVendas.Igual(permutas, liquidoPermutas, 0) || m_AmostrasNovas != m_AmostrasVendas) {
        m_TotaisRecebimentos = {};
        m_TotaisVgv = {};
        const bool deduzirCorretagem = m_Modelo.CorretagemInclusa == 0;
        m_Construtor.CalcularVelocidadeVendas(deduzirCorretagem, permutas, liquido, &m_TotaisRecebimentos, cenario,
                                              m_Vendas);
        m_Construtor.CalcularRecebimentos(m_Vendas, cenario, m_Recebimentos);
        // the revenue taxes gross up to the VGV before any swap
        const MatrixXd vgv = m_Construtor.CalcularVgv(nullptr, false, &m_TotaisVgv, cenario);
        // Total VGV is the sum of the VGV row over the stages, or 0 when the matrix has no such
        // row.
        m_VgvTotal = vgv.rows() > LinhaVgv::Vgv ? vgv.row(LinhaVgv::Vgv).sum() : 0.0;
        m_ChaveLadoVendas.Definir(permutas, liquidoPermutas, 0);
        m_AmostrasVendas.swap(m_AmostrasNovas);
    }
    recebimentos = m_Recebimentos;
    vgvTotal = m_VgvTotal;
    // kept for the expenses of the same run, which read the same three series
    m_ChaveVendas.Definir(permutas, liquidoPermutas, cenario);
}

MatrixXd CFontesInstantaneo::SerieTerreno(double valorTerreno, const p_Viabilidade* viab, int cenario,
                                          p_Impostos& impostos)
{
    m_TotaisTerreno = {};
    MatrixXd terreno = m_Construtor.CalcularPagamentosTerreno(valorTerreno, viab, cenario, &m_TotaisTerreno);
    // When the builder reports no fee figures, the caller's record keeps whatever it held.
    if (m_TotaisTerreno.TemTaxasTerreno) {
        // the run's own tax record, which the expenses of the run receive; the snapshot stays as it was read
        impostos.IptuCalculado = m_TotaisTerreno.Iptu;
        impostos.ForoCalculado = m_TotaisTerreno.Foro;
        impostos.ItbiCalculado = m_TotaisTerreno.Itbi;
        impostos.LaudemioCalculado = m_TotaisTerreno.Laudemio;
    }
    return terreno;
}

MatrixXd CFontesInstantaneo::SerieDespesas(const MatrixXd* permutas, int liquidoPermutas, int cenario,
                                           const p_Impostos& impostos)
{
    m_TotaisDespesas = {};
    const bool liquido = liquidoPermutas != 0;
    SeriesVendasProntas prontas;
    // On a key mismatch every pointer in `prontas` stays null, and the builder builds its own
    // sales, receipts and schedule.
    if (m_ChaveVendas.Igual(permutas, liquidoPermutas, cenario)) prontas = {&m_Vendas, &m_Recebimentos, &m_Cronograma};
    return m_Construtor.CalcularDespesas(permutas, liquido, &m_TotaisDespesas, cenario, &impostos, &prontas);
}

p_Viabilidade CFontesInstantaneo::ComPermutasEtapas(const p_Viabilidade& viab, MatrixXd& permutas) const
{
    // Emptied first, so a record without swaps yields an empty matrix and a null pointer below.
    permutas.resize(0, 0);
    if (viab.PermutaPresente != 0) permutas = m_Construtor.CalcularPermutas(viab, -1);
    p_Viabilidade v = viab;
    AplicarPermutaEtapas(v, permutas.size() ? &permutas : nullptr, m_Construtor.QtdEtapas());
    return v;
}

SeriesFluxoCaixa CFontesInstantaneo::SeriesDoFluxo(double valorTerreno, const p_Viabilidade* viab)
{
    std::optional<p_Viabilidade> proposto;
    MatrixXd permutas;
    if (viab != nullptr) proposto = ComPermutasEtapas(*viab, permutas);
    // The swap matrix reaches the series only when a record is given, the prepared record still
    // swaps and the matrix has entries; the netting flag is 1 whenever a record is given.
    const MatrixXd* doFluxo = proposto && proposto->PermutaPresente != 0 && permutas.size() ? &permutas : nullptr;
    const int liquidoPermutas = viab != nullptr ? 1 : 0;

    SeriesFluxoCaixa s;
    double vgvTotal = 0.0;
    SeriesVendasObras(doFluxo, liquidoPermutas, -1, s.recebimentos, s.cronograma, vgvTotal);
    // A fresh copy of the snapshot's tax record, as a run starts from; the land series then sets
    // its fee values for the expenses.
    p_Impostos impostos = m_Modelo.Impostos;
    // With a feasibility record, the land is priced from the prepared record and the trial value
    // is passed as 0.
    s.terreno = SerieTerreno(proposto ? 0.0 : valorTerreno, proposto ? &*proposto : nullptr, -1, impostos);
    s.despesas = SerieDespesas(doFluxo, liquidoPermutas, -1, impostos);
    return s;
}

void CFontesInstantaneo::GravarTotais(ResultadosModelo& r, p_Impostos& impostos) const
{
    // Each record writes only the figures it holds; where two records hold the same field, the
    // later one in this order wins.
    for (const TotaisSeries* t :
         {&m_TotaisObras, &m_TotaisTerreno, &m_TotaisDespesas, &m_TotaisRecebimentos, &m_TotaisVgv})
        AplicarTotaisSeries(*t, m_Modelo.TipoEstudo, r.Involutivo, r.Viabilidade, impostos);
}

void CFontesInstantaneo::Esquecer()
{
    // Only this object's keys are cleared here; the builder's own kept costs and VGV are left as
    // they are.
    m_ChaveVendas.valida = false;
    m_ChaveLadoVendas.valida = false;
    m_CronogramaValido = false;
}
