/*
 * Turns a study's inputs into feasibility parameters, builds six-column credit tables for the
 * land, each financed works stage and each loan, and sums their inflow and payment columns into a
 * financing matrix whose last column adds them to the cash flow. CalcularViabilidade ties these
 * steps together: it applies the stages' land swap share, runs the cash flow at land value 0,
 * builds the three kinds of tables from inputs gathered by ColetarEntradasFinanciamento, and lays
 * them out with MontarFinanciamento. GravarViabilidadeResultados then copies both matrices into a
 * results record.
 */
#include "calculo/CalculoViabilidade.h"

#include "calculo/CConstrutorSeries.h"
#include "calculo/CExecucaoFluxoCaixa.h"
#include "calculo/FluxoCaixa.h"
#include "calculo/SeriesVendas.h"
#include "modelo/registros/LeituraCodigos.h"
#include "modelo/registros/Saturacao.h"

#include <algorithm>
#include <limits>

using Eigen::Index;
using Eigen::MatrixXd;

p_Viabilidade ObterParametrosViabilidade(const EntradaParametrosViabilidade& e)
{
    p_Viabilidade v;
    v.TipoEstudo = e.tipoEstudo;
    v.ValorTerreno = e.valorTerreno;
    v.FormaPagamento = e.formaPagamento;
    // The three swap options as their codes read (only 1 is "Sim"), so that every later test of them agrees.
    v.PermutaTerreno = ItemSim(e.permutaTerreno);
    v.PermutaOrcamento = ItemSim(e.permutaOrcamento);
    v.PermutaInsumos = ItemSim(e.permutaInsumos);
    // This step runs before the payment form is checked, so a kind-3 study paid in money still
    // ends with no land swap: PermutaTerreno is set to 1 here and back to 0 below.
    if (v.TipoEstudo == 3) {
        // kind 3 is the land-swap study: the land swap is on, the cost swaps are off
        if (v.PermutaTerreno == 0) v.PermutaTerreno = 1;
        v.PermutaOrcamento = 0;
        v.PermutaInsumos = 0;
    }
    if (v.FormaPagamento == FormaPagamentoTerreno::Dinheiro) {
        v.ParteDinheiro = v.ValorTerreno;
        v.PermutaTerreno = 0;
        // When the land is paid wholly in money, the land swap cannot apply, so only the cost
        // swaps decide whether any swap is present. parteDinheiro is ignored, and the cash part is
        // the whole land value.
        v.PermutaPresente = (v.PermutaOrcamento != 0 || v.PermutaInsumos != 0) ? 1 : 0;
    } else {
        v.ParteDinheiro = e.parteDinheiro;
        v.PermutaPresente = (v.PermutaTerreno != 0 || v.PermutaOrcamento != 0 || v.PermutaInsumos != 0) ? 1 : 0;
    }
    switch (v.FormaPagamento) {
    case FormaPagamentoTerreno::Dinheiro:
        v.PercDinheiro = 1.0;
        v.PercPermuta = 0.0;
        break;
    case FormaPagamentoTerreno::Permuta:
        v.PercDinheiro = 0.0;
        v.PercPermuta = 1.0;
        break;
    case FormaPagamentoTerreno::ParteDinheiro:
        // A land value of 1,000,000 with 250,000 in money gives PercPermuta 0.75 and PercDinheiro
        // 0.25. A land value of zero or less would divide by zero, so it counts as all swap.
        if (v.ValorTerreno > 0.0) {
            v.PercPermuta = (v.ValorTerreno - v.ParteDinheiro) / v.ValorTerreno;
            v.PercDinheiro = 1.0 - v.PercPermuta;
        } else {
            v.PercPermuta = 1.0;
            v.PercDinheiro = 0.0;
        }
        break;
    // Any other payment code leaves both shares as the record was built.
    default: break;
    }
    return v;
}

int ObterResultadosViabilidade(const ResultadoViabilidade& resultado, p_Viabilidade* saida)
{
    if (saida == nullptr || resultado.Presente == 0) return 0;
    const int tipo = saida->TipoEstudo;
    *saida = resultado.Parametros;
    saida->TipoEstudo = tipo;
    return 1;
}

void AplicarPermutaEtapas(p_Viabilidade& viab, const MatrixXd* permutas, int qtdEtapas)
{
    double c = 0.0;
    // Every condition must hold and the row must exist for any share to count; otherwise c stays 0
    // and the whole land value is paid in money. Only the first min(qtdEtapas, columns) columns
    // are summed: stages holding 0.3 and 0.2 give c = 0.5 and TerrenoEmDinheiro half the land
    // value.
    if (viab.PermutaPresente != 0 && viab.PermutaTerreno != 0 && viab.PercPermuta > 0.0 && permutas != nullptr) {
        const int linha = LinhaPermuta::Terreno + LinhaPermuta::Percentual;
        const int etapas = std::min<int>(qtdEtapas, static_cast<int>(permutas->cols()));
        if (linha < permutas->rows())
            for (int s = 0; s < etapas; ++s) c += (*permutas)(linha, s);
    }
    viab.PercPermutaEtapas = c;
    viab.PercDinheiroEfetivo = 1.0 - c;
    viab.TerrenoEmDinheiro = viab.ValorTerreno * (1.0 - c);
}

namespace {

template <class Registro>
void CopiarTarifas(const Registro& percentuais, const Registro& valores, ParametrosCredito& p)
{
    for (int t = 0; t < QtdTarifas; ++t) {
        p.tarifasPercentual[t] = percentuais[t];
        p.tarifasValor[t] = valores[t];
    }
}

// System, instalment shares, rates and fees: fields a loan and a stage's production financing share by name.
template <class Registro>
void CopiarCondicoes(const Registro& r, ParametrosCredito& p)
{
    p.sistema = CodigoContadoDeUm(r.SistemaAmortizacao);
    p.parcelas = {r.PercentualParcela[0], r.PercentualParcela[1], r.PercentualParcela[2]};
    p.taxaCarencia = r.JurosCarencia;
    p.taxaAmortizacao = r.JurosAmortizacao;
    CopiarTarifas(r.PercentualDespesa, r.ValorDespesa, p);
}

// Places a table's six columns at column `inicio` of a matrix that grows, zero-filled, to the longest table.
void ColocarTabela(MatrixXd& destino, const MatrixXd& tabela, Index inicio)
{
    // Rows are added only when the new table is longer, and the new rows start at zero, so tables
    // of different lengths line up from row 0. The destination must already have at least inicio
    // plus the placed columns; callers size it to six columns per table.
    if (tabela.rows() > destino.rows()) {
        const Index antigas = destino.rows();
        destino.conservativeResize(tabela.rows(), Eigen::NoChange);
        destino.bottomRows(destino.rows() - antigas).setZero();
    }
    const Index colunas = std::min<Index>(tabela.cols(), QtdColunasTabelaCredito);
    destino.block(0, inicio, tabela.rows(), colunas) = tabela.leftCols(colunas);
}

// Rows a matrix gets appended, zero, to reach `linhas`.
void Alongar(MatrixXd& m, Index linhas)
{
    if (m.rows() >= linhas) return;
    const Index antigas = m.rows();
    m.conservativeResize(linhas, Eigen::NoChange);
    m.bottomRows(linhas - antigas).setZero();
}

// Sum of column `coluna` of every table (6 columns each) over `qtd` tables into column `destino`.
void SomarTabelas(MatrixXd& financiamento, int destino, const MatrixXd& tabelas, int qtd, int coluna)
{
    // Only rows that both matrices have are added. The loop stops at the first table whose column
    // lies past the matrix, so a short or narrow table matrix adds only what it has.
    const Index linhas = std::min(tabelas.rows(), financiamento.rows());
    for (int k = 0; k < qtd; ++k) {
        const Index j = QtdColunasTabelaCredito * k + coluna;
        if (j >= tabelas.cols()) break;
        financiamento.col(destino).head(linhas) += tabelas.col(j).head(linhas);
    }
}

// Last month of a run of `qtd` months from `inicio`, held to the int range (a damaged cell must not overflow).
int MesFinal(long long inicio, long long qtd)
{
    // A run of 12 months from month 5 ends at 16; a count of 0 gives the month before the start.
    const long long fim = inicio + qtd - 1;
    return static_cast<int>(
        std::clamp<long long>(fim, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

ParametrosCredito ParametrosEmprestimo(const p_Emprestimo& e)
{
    ParametrosCredito p;
    p.emUso = e.ConsiderarEmprestimo;
    p.valor = e.Montante;
    p.inicioLiberacao = e.MesLiberacao;
    p.qtdLiberacoes = e.Parcelas;
    p.fimLiberacao = MesFinal(e.MesLiberacao, e.Parcelas);
    p.inicioAmortizacao = e.MesInicioAmortizacao;
    p.qtdAmortizacoes = e.PrazoAmortizacao;
    p.fimAmortizacao = MesFinal(e.MesInicioAmortizacao, e.PrazoAmortizacao);
    CopiarCondicoes(e, p);
    return p;
}

ParametrosCredito ParametrosFinanciamentoTerreno(const p_FinanciamentoTerreno& f)
{
    ParametrosCredito p;
    p.emUso = f.FinanciaTerreno;
    p.valor = f.Montante;
    p.inicioLiberacao = f.InicioLiberacao;
    p.qtdLiberacoes = f.ParcelasLiberacao;
    // Unlike a loan's, the land's last release month is held at 0 or more: releases starting at 0
    // with no instalments would otherwise end at -1.
    p.fimLiberacao = std::max(0, MesFinal(f.InicioLiberacao, f.ParcelasLiberacao));
    p.inicioAmortizacao = f.InicioAmortizacao;
    p.qtdAmortizacoes = f.PrazoAmortizacao;
    p.fimAmortizacao = MesFinal(f.InicioAmortizacao, f.PrazoAmortizacao);
    p.sistema = CodigoContadoDeUm(f.SistemaAmortizacao);
    p.parcelas = {f.PercParcela1, f.PercParcela2, f.PercParcela3};
    p.taxaCarencia = f.JurosCarencia;
    p.taxaAmortizacao = f.JurosAmortizacao;
    CopiarTarifas(f.PercDespesas, f.ValorDespesas, p);
    return p;
}

MatrixXd CalcularEmprestimos(const std::vector<p_Emprestimo>& emprestimos, int qtd)
{
    // The count used is the smallest of the requested count, MaxEmprestimos and the loans
    // supplied: 3 requested with 5 supplied lays out 3 tables.
    const int n = std::min({qtd, MaxEmprestimos, static_cast<int>(emprestimos.size())});
    if (n <= 0) return MatrixXd(0, 0);
    MatrixXd m = MatrixXd::Zero(1, QtdColunasTabelaCredito * n);
    for (int j = 0; j < n; ++j)
        ColocarTabela(m, CalcTabelaEmprestimo(ParametrosEmprestimo(emprestimos[j])), QtdColunasTabelaCredito * j);
    return m;
}

MatrixXd CalcularFinanciamentoProducao(const std::vector<ObraEtapaFinanciamento>& etapas, int prazoPreObras,
                                       int qtdCronogramaExistente, const MatrixXd& cronograma)
{
    const int qtd = static_cast<int>(etapas.size());
    // Each stage keeps its own six columns whether or not it is financed, so stage s always starts
    // at column 6s. A skipped stage, or one whose table has another width, leaves its block zero.
    MatrixXd m = MatrixXd::Zero(1, QtdColunasTabelaCredito * qtd);
    for (int s = 0; s < qtd; ++s) {
        const ObraEtapaFinanciamento& e = etapas[s];
        const p_FinanciamentoProducao& fp = e.financiamento;
        // "Etapa com financiamento?" answered "Não" means no financing, whatever share the page still holds
        if (!Sim(fp.EtapaFinanciada)) continue;
        const MatrixXd tabela = CalcTabelaFinanciamentoEtapa(e, s, prazoPreObras, qtdCronogramaExistente, cronograma);
        if (tabela.cols() == QtdColunasTabelaCredito) ColocarTabela(m, tabela, QtdColunasTabelaCredito * s);
    }
    return m;
}

ParametrosFinanciamentoProducao ParametrosFinanciamentoEtapa(const ObraEtapaFinanciamento& e, int prazoPreObras,
                                                             int qtdCronogramaExistente)
{
    const p_FinanciamentoProducao& fp = e.financiamento;
    // MesFinal(Inicio, prazo + 1) is Inicio + prazo, so a stage starting at month 3 with 6
    // pre-works months begins its works at month 9.
    const int inicioObras = MesFinal(e.cronograma.Inicio, prazoPreObras + 1LL);
    const int duracao = e.cronograma.TipoCronograma == TipoCronograma::CronogramaExistente ? qtdCronogramaExistente
                                                                                           : e.cronograma.Prazo;
    // Twelve months of works from month 9 end at month 20; a stage on an existing schedule takes
    // that list's length instead of its stored term.
    const int fimObras = MesFinal(inicioObras, duracao);
    ParametrosFinanciamentoProducao f;
    ParametrosCredito& p = f.credito;
    p.valor = fp.PercentualFinanciamento * e.custoObra;
    // Formalisation falls MesFormalizacao - 1 months after the works start and is held at 0 or
    // more; both the financing start and the first release use it.
    const int formalizacao = MesFinal(inicioObras, fp.MesFormalizacao);
    f.inicio = formalizacao > 0 ? formalizacao : 0;
    f.fimObras = fimObras;
    f.modoLiberacao = CodigoContadoDeUm(fp.LiberacaoRecursos);
    p.inicioLiberacao = f.inicio;
    // Repayment starts Carencia months after the works end: works ending at 20 with a grace of 2
    // start repaying at 22, and a term of 24 ends at 45.
    p.inicioAmortizacao = MesFinal(fimObras, fp.Carencia + 1LL);
    p.qtdAmortizacoes = fp.PrazoAmortizacao;
    p.fimAmortizacao = MesFinal(p.inicioAmortizacao, p.qtdAmortizacoes);
    CopiarCondicoes(fp, p);
    return f;
}

MatrixXd CalcTabelaFinanciamentoEtapa(const ObraEtapaFinanciamento& e, int etapa, int prazoPreObras,
                                      int qtdCronogramaExistente, const MatrixXd& cronograma)
{
    const ParametrosFinanciamentoProducao f = ParametrosFinanciamentoEtapa(e, prazoPreObras, qtdCronogramaExistente);
    // Stage 2 reads schedule column 7; a schedule too narrow for the stage gives a single zero
    // share.
    const Index coluna = 3 * Index{etapa} + 1;
    const MatrixXd parcelas = coluna < cronograma.cols() ? MatrixXd(cronograma.col(coluna)) : MatrixXd::Zero(1, 1);
    return CalcTabelaFinanciamento(f, parcelas);
}

EntradasFinanciamento ColetarEntradasFinanciamento(const InstantaneoModelo& modelo, const CConstrutorSeries& construtor)
{
    EntradasFinanciamento f;
    f.terreno = modelo.FinanciamentoTerreno;
    f.prazoPreObras = modelo.PrazoPreObras;
    f.qtdCronogramaExistente = static_cast<int>(modelo.CronogramaExistente.size());
    // the production financing follows the works as budgeted, without swaps and without Monte Carlo samples
    const Eigen::VectorXd custos = construtor.CalcularCustoObrasEtapas(nullptr, true, -1);
    f.cronograma = construtor.CalcularCronogramaObras(nullptr, true, nullptr, -1);
    const int etapas = construtor.QtdEtapas();
    f.etapas.resize(static_cast<std::size_t>(etapas));
    // The stage count comes from the series builder and indexes modelo.Etapas directly, so the
    // snapshot must hold at least that many stages. A stage missing from the cost vector gets a
    // cost of 0.
    for (int s = 0; s < etapas; ++s) {
        ObraEtapaFinanciamento& e = f.etapas[static_cast<std::size_t>(s)];
        e.financiamento = modelo.Etapas[static_cast<std::size_t>(s)].FinanciamentoProducao;
        e.cronograma = construtor.CronogramaEtapa(s, -1);
        e.custoObra = s < custos.size() ? custos(s) : 0.0;
    }
    f.emprestimos = modelo.Emprestimos;
    f.qtdEmprestimos = modelo.QtdEmprestimos;
    return f;
}

MatrixXd CalcularFinanciamentoTerreno(const p_FinanciamentoTerreno& f, Index linhasCustoTerreno)
{
    return CalcTabelaAmortizacao(ParametrosFinanciamentoTerreno(f), linhasCustoTerreno);
}

void MontarFinanciamento(MatrixXd& fluxo, const MatrixXd& terreno, const MatrixXd& producao, int qtdEtapas,
                         const MatrixXd& emprestimos, int qtdEmprestimos, MatrixXd& financiamento)
{
    // Without any financing rows the matrix still belongs to this cash flow: zero financing, FCLE = column 26.
    const Index n = std::max({Index(0), terreno.rows(), producao.rows(), emprestimos.rows(), fluxo.rows()});
    financiamento = MatrixXd::Zero(n, QtdColunasFinanciamento);
    // The land table is taken only when it has at least the six credit columns; its rows fit
    // because n is at least its row count.
    if (terreno.cols() >= QtdColunasTabelaCredito) {
        financiamento.col(FinAporteTerreno).head(terreno.rows()) = terreno.col(TabAporte);
        financiamento.col(FinPagamentoTerreno).head(terreno.rows()) = terreno.col(TabPagamento);
    }
    SomarTabelas(financiamento, FinAporteProducao, producao, qtdEtapas, TabAporte);
    SomarTabelas(financiamento, FinPagamentoProducao, producao, qtdEtapas, TabPagamento);
    // Held to 0..MaxEmprestimos as in CalcularEmprestimos, so the sums never look past the loan
    // tables that function lays out.
    const int emprestimosUsados = std::clamp(qtdEmprestimos, 0, MaxEmprestimos);
    SomarTabelas(financiamento, FinAporteEmprestimos, emprestimos, emprestimosUsados, TabAporte);
    SomarTabelas(financiamento, FinPagamentoEmprestimos, emprestimos, emprestimosUsados, TabPagamento);
    // The cash flow grows to the financing's length first, so later months add only financing. A
    // row with cash flow 100, land inflow 50, production inflow 30 and loan payment 20 gives an
    // FCLE of 160.
    Alongar(fluxo, n);
    financiamento.col(FinFcle) = fluxo.col(FcFcoComTerreno) + financiamento.col(FinAporteTerreno) +
                                 financiamento.col(FinAporteProducao) + financiamento.col(FinAporteEmprestimos) -
                                 financiamento.col(FinPagamentoTerreno) - financiamento.col(FinPagamentoProducao) -
                                 financiamento.col(FinPagamentoEmprestimos);
}

bool CalcularViabilidade(CExecucaoFluxoCaixa& execucao, p_Viabilidade& viab, const MatrixXd* permutas, int cenario,
                         double taxaAnual, const EntradasFinanciamento& entradas, MatrixXd& fluxo,
                         MatrixXd& financiamento)
{
    const int qtdEtapas = execucao.Contexto().qtdEtapas;
    // The run works on a copy so that viab changes only when the cash flow succeeds; the swap
    // matrix reaches the cash flow only when some swap is present.
    p_Viabilidade proposto = viab;
    AplicarPermutaEtapas(proposto, permutas, qtdEtapas);
    const MatrixXd* permutasDoFluxo = proposto.PermutaPresente != 0 ? permutas : nullptr;
    if (!execucao.Executar(0.0, &proposto, permutasDoFluxo, 1, cenario, taxaAnual)) return false;
    viab = proposto;

    const MatrixXd terreno = CalcularFinanciamentoTerreno(entradas.terreno, execucao.Terreno().rows());
    const MatrixXd producao = CalcularFinanciamentoProducao(entradas.etapas, entradas.prazoPreObras,
                                                            entradas.qtdCronogramaExistente, entradas.cronograma);
    const MatrixXd emprestimos = CalcularEmprestimos(entradas.emprestimos, entradas.qtdEmprestimos);
    fluxo = execucao.Fluxo();
    MontarFinanciamento(fluxo, terreno, producao, static_cast<int>(entradas.etapas.size()), emprestimos,
                        entradas.qtdEmprestimos, financiamento);
    return true;
}

void GravarViabilidadeResultados(ResultadosModelo& r, const p_Viabilidade& viab, const MatrixXd& fluxo,
                                 const MatrixXd& financiamento)
{
    // Only three fields of the stored parameters are overwritten; the rest keep what the record
    // already held.
    r.FluxoCaixa = fluxo;
    r.Financiamento = financiamento;
    p_Viabilidade& copia = r.Viabilidade.Parametros;
    copia.ValorTerreno = viab.ValorTerreno;
    copia.PercDinheiroEfetivo = viab.PercDinheiroEfetivo;
    copia.PercPermutaEtapas = viab.PercPermutaEtapas;
}
