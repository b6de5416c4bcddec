// The series builder over a two-stage fixture model. The expected matrices are the CSV files beside this test,
// written by dados/duas_etapas.py, an independent re-computation from the calculation rules (month by month and
// term by term, in Python); the fixture's inputs there and here must be the same. Tolerance: 1e-9 relative to the
// magnitude of the values (millions), i.e. rounding only.

#include "AuxiliaresSeries.h"
#include "calculo/CConstrutorSeries.h"
#include "calculo/CFontesInstantaneo.h"
#include "calculo/ProblemaSeries.h"
#include "calculo/SeriesDespesas.h"
#include "calculo/SeriesObras.h"
#include "calculo/SeriesVendas.h"
#include "modelo/registros/Datas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads a fixture CSV into a dense matrix, one row per text line and one column per
// comma-separated field. A file that cannot be opened gives no lines, so the result is 0×0 and the
// caller's size assertion reports it.
Eigen::MatrixXd LerCsv(const std::string& nome)
{
    // The data directory from MONTIVEL_TESTES_DADOS is joined with the name, so "vgv" opens
    // calculo/dados/duas_etapas_vgv.csv.
    std::ifstream f(std::string(MONTIVEL_TESTES_DADOS) + "/calculo/dados/duas_etapas_" + nome + ".csv");
    std::vector<std::vector<double>> linhas;
    std::string linha;
    while (std::getline(f, linha)) {
        std::vector<double> v;
        std::stringstream ss(linha);
        // std::stod throws on a field that is not a number, such as a header cell or an empty
        // field, so the test ends with an exception rather than a silent zero.
        std::string campo;
        while (std::getline(ss, campo, ',')) v.push_back(std::stod(campo));
        linhas.push_back(v);
    }
    // The row count comes from the lines and the column count from the first line. The matrix
    // starts as zeros, so a later line with fewer fields leaves its trailing cells at zero.
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(linhas.size()),
                                              linhas.empty() ? 0 : static_cast<Eigen::Index>(linhas[0].size()));
    for (size_t i = 0; i < linhas.size(); ++i)
        for (size_t j = 0; j < linhas[i].size(); ++j)
            m(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = linhas[i][j];
    return m;
}

// Checks the shape first and then each cell, so a size mismatch stops the check before any cell is
// indexed.
void Comparar(const Eigen::MatrixXd& obtido, const std::string& nome)
{
    // Every failure below carries the fixture name, so a report says which series differs.
    SCOPED_TRACE(nome);
    const Eigen::MatrixXd esperado = LerCsv(nome);
    // ASSERT returns from this function, which skips the cell loop when the file was missing or
    // empty.
    ASSERT_GT(esperado.size(), 0) << "fixture ausente";
    ASSERT_EQ(obtido.rows(), esperado.rows());
    ASSERT_EQ(obtido.cols(), esperado.cols());
    // The tolerance grows with the largest expected magnitude but never falls below 1e-9 absolute.
    // With a peak of 5,172,000 a cell may be off by about 0.005; with every value under 1, by
    // 1e-9.
    const double escala = std::max(1.0, esperado.cwiseAbs().maxCoeff());
    for (Eigen::Index i = 0; i < esperado.rows(); ++i)
        for (Eigen::Index j = 0; j < esperado.cols(); ++j)
            EXPECT_NEAR(obtido(i, j), esperado(i, j), 1e-9 * escala) << "linha " << i << ", coluna " << j;
}

// Fills a product record from positional arguments: units, area, four prices (minimum, medium,
// maximum, arbitrated) and units swapped in the budget. Every other field keeps CProdutoRecord's
// default.
CProdutoRecord Produto(int q, double area, double p1, double p2, double p3, double p4, int permutadasOrcamento)
{
    CProdutoRecord p;
    p.quantidade = q;
    p.area = area;
    p.valorMinimo = p1;
    p.valorMedio = p2;
    p.valorMaximo = p3;
    p.valorArbitrado = p4;
    p.unidadesPermutadasOrcamento = permutadasOrcamento;
    return p;
}

// The fixture: see dados/duas_etapas.py for the same inputs.
InstantaneoModelo DuasEtapas()
{
    // Each value here must match the Python fixture that wrote the CSV files. Changing one side
    // without the other breaks the first test.
    InstantaneoModelo m;
    m.QtdEtapas = 2;
    m.TipoEstudo = 2;
    m.DataEstudo = DataParaSerial(1, 3, 2024);
    // One month before works. The schedule test adds it to each stage's start, and the totals test
    // reads it back as MesesAntesObras.
    m.PrazoPreObras = 1;
    m.PrazosObra.DataOrcamento = DataParaSerial(15, 1, 2024);
    m.RecebimentosConformeCronograma = 0;
    // The stage vector is sized to agree with QtdEtapas, and the schedule test keeps the two equal
    // in the same way.
    m.Etapas.resize(2);

    EtapaInstantaneo& e0 = m.Etapas[0];
    e0.Produtos = {Produto(10, 60, 5000, 5500, 6000, 5800, 0), Produto(4, 90, 4800, 5200, 5600, 5400, 0)};
    // With PrecoVendas 1 the products above give 10·60·5,500 + 4·90·5,200 = 5,172,000, the gross
    // stage VGV that the totals test starts from. That is the medium prices.
    e0.PrecoVendas = 1;
    e0.DistribuicaoVendas = 0;
    // The Monte Carlo test shows the first argument is the sales start: a sampled 3.4 there is
    // expected to equal VendasTeste(3, 6).
    e0.Vendas = VendasTeste(2, 6);
    e0.Recebimentos.ModoRecebimento = 1;
    e0.Recebimentos.PeriodoSemestral = 6;
    e0.Recebimentos.PeriodoAnual = 12;
    // The condition shares 0.2 + 0.3 + 0.5 add to 1, which the first test's closing conservation
    // check depends on.
    e0.Recebimentos.PercentualCondicao[CondicaoRecebimento::AVista] = 0.2;
    e0.Recebimentos.MesesAVista = 1;
    // The diagnosis test zeroes ParcelasMensais while this share is set and expects
    // CondicaoSemParcelas for stage 0.
    e0.Recebimentos.PercentualCondicao[CondicaoRecebimento::Mensais] = 0.3;
    e0.Recebimentos.ParcelasMensais = 6;
    e0.Recebimentos.PercentualCondicao[CondicaoRecebimento::Financiamento] = 0.5;
    e0.Recebimentos.ParcelasFinanciamento = 1;
    // The arguments are kind, start, term, inflection and shape, the same fields the schedule test
    // sets directly. This linear stage starts at 1 and lasts 6 months.
    e0.Cronograma = CronogramaTeste(TipoCronograma::Linear, 1, 6, 0, 0);
    e0.ValorCUB = 2000;
    CItemCUBRecord cub0;
    cub0.areaConstruida = 800;
    cub0.fatorAreaEquivalente = 1.0;
    cub0.bdi = 0.10;
    e0.ItensCUB = {cub0};
    CItemForaCUBRecord fora0;
    fora0.unitario = 50;
    fora0.areaConstruida = 100;
    fora0.percentualCUB = 0.02;
    fora0.valorAbsoluto = 1000;
    fora0.bdi = 0.05;
    e0.ItensForaCUB = {fora0};
    e0.Permuta = {1, 0, 0, 0.3};

    EtapaInstantaneo& e1 = m.Etapas[1];
    // One unit is swapped in the budget. The totals test deducts 476,000 from this stage, which is
    // 3,808,000 / 8.
    e1.Produtos = {Produto(8, 70, 6000, 6500, 7000, 6800, 1)};
    // PrecoVendas 3 gives 8·70·6,800 = 3,808,000, which uses the arbitrated price.
    e1.PrecoVendas = 3;
    // DistribuicaoVendas 1 uses the two periods set below: 60 % over 2 months, then 40 % over 3.
    // Those 5 months match the term given to VendasTeste.
    e1.DistribuicaoVendas = 1;
    e1.Vendas = VendasTeste(4, 5);
    e1.Vendas.PrazoPeriodo1 = 2;
    e1.Vendas.PercentualPeriodo1 = 0.6;
    e1.Vendas.PrazoPeriodo2 = 3;
    e1.Vendas.PercentualPeriodo2 = 0.4;
    // The diagnosis test sets a Repasse share without installments on this stage and expects no
    // problem; it names that case a stage "conforme cronograma".
    e1.Recebimentos.ModoRecebimento = 0;
    // An S-curve starting at 3 for 4 months. Zeroing its inflection or its shape makes the
    // diagnosis report CurvaSInvalida for stage 1.
    e1.Cronograma = CronogramaTeste(TipoCronograma::CurvaS, 3, 4, 50.0, 2.0);
    e1.ValorCUB = 2200;
    CItemCUBRecord cub1;
    cub1.areaConstruida = 600;
    cub1.fatorAreaEquivalente = 0.9;
    e1.ItensCUB = {cub1};
    e1.Permuta = {0, 3, 0, 0.0};

    // The stage totals are derived from the inputs above, so this loop must run after them.
    // Insumos is left as default-constructed.
    for (EtapaInstantaneo& e : m.Etapas) {
        e.TotaisProdutos = CalcularTotaisProdutos(e.Produtos, e.PrecoVendas);
        e.TotaisOrcamento = CalcularTotaisOrcamento(e.ItensCUB, e.ItensForaCUB, e.ValorCUB);
        e.TotaisInsumos = CalcularTotaisInsumos(e.Insumos);
    }

    m.Permuta.PercPermutaTerreno = 0.3;
    // Laudêmio mode 1 takes 5 % of this venal value, giving the 10,000 checked in the totals test.
    m.Terreno.ValorVenal = 200000;
    m.CondicoesTerreno = {1, 3, 0.5, false, 0.0, 0.0};
    m.ParcelasTerreno.DespesasCartoriais = 2000;
    m.ParcelasTerreno.ValorOutorgaOnerosa = 10000;
    m.ParcelasTerreno.Valores = {100, 0, 0, 0, 0, 0};
    m.ParcelasTerreno.Percentuais = {0.01, 0, 0, 0, 0, 0};

    p_Impostos& x = m.Impostos;
    x.ModoIptu = 0;
    // Paid in money, this is the 6,000 the totals test reads as Iptu.
    x.ValorIptu = 6000;
    x.InicioIptu = 11;
    x.ParcelasIptu = 4;
    x.ModoForo = 0;
    x.ValorForo = 1200;
    x.ForoCalculado = 1200;
    x.InicioForo = 1;
    x.ParcelasForo = 12;
    // ITBI mode 2 takes 2 % of the 500,000 land value from Viabilidade, giving the 10,000 checked
    // as Itbi and ItbiCalculado.
    x.ModoItbi = 2;
    x.PercItbi = 0.02;
    x.ModoLaudemio = 1;
    x.PercLaudemio = 0.05;
    x.PercIptuNaoVendidas = 0.01;
    x.FormaIssqn = 1;
    x.AliquotaIssqn = 0.05;
    x.PercMaoObra = 0.5;

    p_Despesas& d = m.Despesas;
    d.InicioDespesasEstande = -1;
    d.PrazoEstande = 3;
    d.PercRegistros = 0.001;
    d.ValorRegistros = 500;
    d.PercManutencaoEstande = 0.0002;
    d.ValorManutencaoEstande = 100;
    // While projects outside the budget are on, zero ParcelasProjetos is a diagnosed problem.
    // Setting this field to 0 removes that problem.
    d.ProjetosForaOrcamento = 1;
    d.InicioPagamentoProjetos = 0;
    d.ParcelasProjetos = 5;
    // The four project shares add to 1.
    d.PercParcelaProjetos = {0.3, 0.2, 0.1, 0.4};
    d.PercArquitetura = 0.02;
    d.ValorEstrutura = 5000;
    d.InicioDespesasAdm = 0;
    d.TerminoDespesasAdm = 1;
    d.ValorAdmCentral = 24000;
    d.PercAdmIncorporacao = 0.002;
    // Together with CorretagemInclusa 1 below, this makes the expenses test build its sales
    // without deducting brokerage.
    d.ModoCorretagem = ModoCorretagem::Inclusa;
    d.PercComissaoVendas = 0.04;
    d.OnusComissao = 1;
    d.PercGerencia = 0.01;
    d.OnusGerencia = 0;
    d.PercPremios = 0.005;
    d.PrazoPagamentoCorretor = 1;
    d.CorretagemParcelada = 1;
    d.ParcelasCorretagem = 2;
    d.ModoPPM = 0;
    d.InicioDespesasPPM = -1;
    d.TerminoDespesasPPM = 0;
    d.PercVerbaTotalPPM = 0.01;
    d.PercLancamento = 0.2;
    d.PercLancamento30 = 0.1;
    d.Perc30a60 = 0.1;
    d.Perc60a90 = 0.1;
    d.PrazoPagamentoMaterial = 3;
    d.PercMaterialEstande = 0.001;
    d.ValorMaquetes = 3000;
    d.InicioSeguros = 0;
    // Zeroing these installments gives SegurosSemParcelas in the diagnosis test.
    d.ParcelasSeguros = 6;
    d.PercRiscoEngenharia = 0.01;
    d.PercPTTS = 0.001;
    d.CondominioUnidade = 400;
    d.PercCondominioNaoVendidas = 1.0;
    d.ValorContratoUnidade = 1500;
    d.ValorIndividualizacaoUnidade = 500;
    d.ValorConvencaoCondominio = 2000;
    d.ValorHabiteSe = 3000;
    d.ValorOutrosLegalizacao = 1000;
    d.PrazoPagamentoLegalizacao = 2;
    d.PercInadimplencia = 0.01;
    m.CorretagemInclusa = 1;
    m.TaxaCorretagemIncorporador = 0.0;
    return m;
}

// Study data passed to CalcularPermutas and CalcularPagamentosTerreno.
p_Viabilidade Viabilidade()
{
    p_Viabilidade v;
    v.Indice = 1.1;
    v.ValorTerreno = 500000;
    v.PermutaPresente = 1;
    v.PermutaTerreno = 1;
    v.PermutaOrcamento = 1;
    v.PermutaInsumos = 0;
    v.PercPermuta = 0.3;
    // 350,000 equals 500,000 × (1 − 0.3), the part of the land value outside the 30 % swap.
    v.TerrenoEmDinheiro = 350000;
    v.FormaPagamento = FormaPagamentoTerreno::ParteDinheiro;
    v.TipoEstudo = 2;
    return v;
}

} // namespace

// The swap matrix is built first because the net VGV, costs, sales, receipts, schedule and
// expenses all take it. Scenario -1 ignores any samples.
TEST(ConstrutorSeries, DuasEtapasContraRecalculoIndependente)
{
    const InstantaneoModelo m = DuasEtapas();
    const CConstrutorSeries c(m);
    const Eigen::MatrixXd permutas = c.CalcularPermutas(Viabilidade(), -1);
    Comparar(permutas, "permutas");
    // The gross VGV takes no swaps and fills no totals. The net call below fills totais, which is
    // read at the end.
    Comparar(c.CalcularVgv(nullptr, false, nullptr, -1), "vgv");
    TotaisSeries totais;
    Comparar(c.CalcularVgv(&permutas, true, &totais, -1), "vgv_liquido");
    Comparar(c.CalcularCustoObrasEtapas(&permutas, true, -1), "custos");
    const Eigen::MatrixXd vendas = c.CalcularVelocidadeVendas(false, &permutas, true, nullptr, -1);
    Comparar(vendas, "vendas");
    // Receipts are later summed against sales per stage in column 3·s + 2, because both matrices
    // carry three columns per stage.
    const Eigen::MatrixXd recebimentos = c.CalcularRecebimentos(false, &permutas, true, nullptr, -1);
    Comparar(recebimentos, "recebimentos");
    Comparar(c.CalcularCronogramaObras(&permutas, true, nullptr, -1), "cronograma");
    const p_Viabilidade viab = Viabilidade();
    // The land payments take the study data by pointer and fill no totals here.
    Comparar(c.CalcularPagamentosTerreno(0.0, &viab, -1, nullptr), "terreno");
    TotaisSeries totaisDespesas;
    Comparar(c.CalcularDespesas(&permutas, true, &totaisDespesas, -1), "despesas");
    // ResumoDespesas holds five figures. Copying them into a 1×5 row lets the same CSV comparison
    // read them.
    Eigen::MatrixXd resumo(1, 5);
    for (int k = 0; k < 5; ++k) resumo(0, k) = totaisDespesas.ResumoDespesas[k];
    Comparar(resumo, "resumo_despesas");

    // Conservation through the builder: every stage receives what it sold (no correction in the fixture).
    for (int s = 0; s < 2; ++s) EXPECT_NEAR(recebimentos.col(3 * s + 2).sum(), vendas.col(3 * s + 2).sum(), 1e-6) << s;
    // Stored averages are those of the whole development.
    EXPECT_NEAR(totais.VgvPorArea, totais.Vgv / totais.Area, 1e-9);
    // totais was filled by the net CalcularVgv call, so these averages are net figures.
    EXPECT_NEAR(totais.VgvPorUnidade, totais.Vgv / totais.Unidades, 1e-9);
}

TEST(ConstrutorSeries, CronogramaDeEtapasIguaisComoONucleoPorEtapa)
{
    // Stages alike in kind, duration, inflection and shape share their works shares within a run; each stage's
    // columns must still be, bit for bit, what the schedule kernel gives for that stage alone, whatever its start
    // and cost, and a stage that differs in any of the four must not take another's shares.
    InstantaneoModelo m = DuasEtapas();
    // Every stage starts as a copy of stage 0, so only the fields changed below differ between
    // stages.
    const EtapaInstantaneo base = m.Etapas[0];
    struct Caso {
        int tipo, inicio, prazo;
        double inflexao, forma, cub;
    };
    // Each row gives kind, start, term, inflection, shape and a CUB multiplier. Rows that share
    // kind, term, inflection and shape differ only in start and cost. A 13-month term, shape 3.0,
    // inflection 40 or the linear kind each break that match.
    const std::vector<Caso> casos = {
        {TipoCronograma::CurvaS, 0, 12, 50.0, 2.5, 1.0},  {TipoCronograma::CurvaS, 5, 12, 50.0, 2.5, 1.3},
        {TipoCronograma::CurvaS, 2, 12, 50.0, 3.0, 0.7},  {TipoCronograma::CurvaS, 2, 12, 40.0, 2.5, 1.1},
        {TipoCronograma::CurvaS, 9, 13, 50.0, 2.5, 0.9},  {TipoCronograma::Linear, 1, 12, 50.0, 2.5, 1.2},
        {TipoCronograma::CurvaS, 3, 12, 0.0, 2.5, 1.0},   {TipoCronograma::CurvaS, 7, 12, 0.0, 2.5, 2.0},
        {TipoCronograma::Linear, 14, 12, 50.0, 2.5, 0.5}, {TipoCronograma::CurvaS, 1, 12, 50.0, 2.5, 1.0},
    };
    m.QtdEtapas = static_cast<int>(casos.size());
    m.Etapas.assign(casos.size(), base);
    for (size_t s = 0; s < casos.size(); ++s) {
        p_CronogramaEtapa& c = m.Etapas[s].Cronograma;
        c.TipoCronograma = casos[s].tipo;
        c.Inicio = casos[s].inicio;
        c.Prazo = casos[s].prazo;
        // For a start of 5 and a term of 12, the last month is 16.
        c.MesFinal = c.Inicio + c.Prazo - 1;
        c.Inflexao = casos[s].inflexao;
        c.Forma = casos[s].forma;
        // Scaling the CUB changes each stage's cost, so stages that share shares still get
        // different amounts.
        m.Etapas[s].ValorCUB = base.ValorCUB * casos[s].cub;
    }
    const CConstrutorSeries c(m);
    // Each stage's cost feeds its own kernel call below as CustoDistribuir.
    const Eigen::VectorXd custos = c.CalcularCustoObrasEtapas(nullptr, false, -1);
    const Eigen::MatrixXd cronograma = c.CalcularCronogramaObras(nullptr, false, nullptr, -1);
    ASSERT_EQ(cronograma.cols(), 3 * m.QtdEtapas);
    const Eigen::MatrixXd vazio(0, 1);
    // Each stage's three-column block must equal the kernel's output exactly and be zero below it.
    for (int s = 0; s < m.QtdEtapas; ++s) {
        SCOPED_TRACE(s);
        p_CronogramaEtapa e = m.Etapas[static_cast<size_t>(s)].Cronograma;
        // The builder shifts stages by the pre-works month, so the kernel gets start + 1 to line
        // up with it.
        e.Inicio += m.PrazoPreObras;
        e.CustoDistribuir = custos(s);
        // Empty matrices go in the two list arguments.
        const Eigen::MatrixXd k = CalcCronogramaEntreDatas(e, m.PrazosObra, vazio, vazio, 30, m.DataEstudo);
        ASSERT_EQ(k.cols(), 3);
        ASSERT_LE(k.rows(), cronograma.rows());
        // The comparison is exact, with no tolerance: the shared shares must give the very same
        // doubles as a stage built alone.
        EXPECT_TRUE(cronograma.block(0, 3 * s, k.rows(), 3) == k);
        // isZero(0.0) accepts only exact zeros in the rows after the stage's own.
        EXPECT_TRUE(cronograma.block(k.rows(), 3 * s, cronograma.rows() - k.rows(), 3).isZero(0.0));
    }
    // the curves do differ: a stage of another shape is not a shifted copy of the first
    EXPECT_FALSE(cronograma.block(3, 3 * 2 + 1, 12, 1) == cronograma.block(1, 1, 12, 1));
    // Stage 1 starts at 5 + 1 = 6. It has stage 0's kind, term, inflection and shape but 1.3 times
    // its CUB, so its middle column equals stage 0's from month 1, which shows that column does
    // not scale with cost. The check above it fails to match because stage 2's shape is 3.0.
    EXPECT_TRUE(cronograma.block(6, 3 * 1 + 1, 12, 1) == cronograma.block(1, 1, 12, 1));
}

TEST(ConstrutorSeries, DespesasLeemAsSeriesJaConstruidasNaExecucao)
{
    // The expenses take the run's sales, receipts and schedule instead of building them again: the same series, bit
    // for bit, with or without swaps and netting. A run's source hands them over only when the expenses are asked
    // for what they were built for.
    const InstantaneoModelo m = DuasEtapas();
    const CConstrutorSeries c(m);
    const Eigen::MatrixXd permutas = c.CalcularPermutas(Viabilidade(), -1);
    // deduzir is false here because CorretagemInclusa is 1. Both sales builds receive it, so the
    // compared pairs agree.
    const bool deduzir = m.CorretagemInclusa == 0;
    // Covers the four combinations: with or without swaps, each with gross or net series.
    for (const Eigen::MatrixXd* p : {static_cast<const Eigen::MatrixXd*>(nullptr), &permutas})
        for (const bool liquido : {false, true}) {
            SCOPED_TRACE(testing::Message() << (p ? "com" : "sem") << " permutas, liquido " << liquido);
            const Eigen::MatrixXd vendas = c.CalcularVelocidadeVendas(deduzir, p, liquido, nullptr, -1);
            // This overload takes sales already built, and it must equal a full rebuild from the
            // model.
            const Eigen::MatrixXd recebimentos = c.CalcularRecebimentos(vendas, -1);
            EXPECT_TRUE(recebimentos == c.CalcularRecebimentos(deduzir, p, liquido, nullptr, -1));
            const Eigen::MatrixXd cronograma = c.CalcularCronogramaObras(p, liquido, nullptr, -1);
            // Hands the expenses the three ready series through pointers, so the matrices must
            // outlive the call.
            const SeriesVendasProntas prontas{&vendas, &recebimentos, &cronograma};
            EXPECT_TRUE(c.CalcularDespesas(p, liquido, nullptr, -1, nullptr, &prontas) ==
                        c.CalcularDespesas(p, liquido, nullptr, -1));
        }

    // The second argument mirrors the builder's net flag: 1 pairs with (&permutas, true) and 0
    // with (nullptr, false) in the checks below.
    CFontesInstantaneo fontes(m);
    Eigen::MatrixXd recebimentos, cronograma;
    double vgv = 0.0;
    // Fills recebimentos, cronograma and vgv through references. SerieDespesas may reuse the
    // series of this run with swaps afterwards.
    fontes.SeriesVendasObras(&permutas, 1, -1, recebimentos, cronograma, vgv);
    const p_Impostos impostos = m.Impostos;
    EXPECT_TRUE(fontes.SerieDespesas(&permutas, 1, -1, impostos) ==
                c.CalcularDespesas(&permutas, true, nullptr, -1, &impostos));
    // asked for without swaps after a run with them: built afresh, not taken from the run (the two differ)
    ASSERT_FALSE(c.CalcularDespesas(nullptr, false, nullptr, -1, &impostos) ==
                 c.CalcularDespesas(&permutas, true, nullptr, -1, &impostos));
    EXPECT_TRUE(fontes.SerieDespesas(nullptr, 0, -1, impostos) ==
                c.CalcularDespesas(nullptr, false, nullptr, -1, &impostos));
}

TEST(ConstrutorSeries, TotaisGuardadosPorTipoDeEstudo)
{
    const InstantaneoModelo m = DuasEtapas();
    const CConstrutorSeries c(m);
    const Eigen::MatrixXd permutas = c.CalcularPermutas(Viabilidade(), -1);
    TotaisSeries t;
    // Expenses and then land payments fill the same totals. The four Tem flags checked below
    // record which parts were filled.
    c.CalcularDespesas(&permutas, true, &t, -1);
    const p_Viabilidade viab = Viabilidade();
    c.CalcularPagamentosTerreno(0.0, &viab, -1, &t);
    EXPECT_TRUE(t.TemTotaisVgv && t.TemObras && t.TemResumoDespesas && t.TemTaxasTerreno);
    // VGV net of swaps: 5,172,000 - 45,000 + 3,808,000 - 476,000.
    EXPECT_NEAR(t.Vgv, 8459000.0, 1e-6);
    EXPECT_EQ(t.MesesAntesObras, 1);
    // Land fees of the run: IPTU 6,000 (money), FORO 1,200, ITBI 2 % of 500,000, Laudêmio 5 % of 200,000.
    EXPECT_DOUBLE_EQ(t.Iptu, 6000.0);
    EXPECT_DOUBLE_EQ(t.Itbi, 10000.0);
    EXPECT_DOUBLE_EQ(t.Laudemio, 10000.0);

    ResultadoInvolutivo inv;
    ResultadoViabilidade res;
    p_Impostos impostos;
    // With study kind 2 the totals go to the viability result and the ITBI into impostos, and the
    // involutive result keeps TotalObras at zero. The kind 1 call below then fills the involutive
    // result.
    AplicarTotaisSeries(t, 2, inv, res, impostos);
    EXPECT_EQ(res.VGVTotal, t.Vgv);
    EXPECT_EQ(res.TotalObras, t.TotalObras);
    EXPECT_EQ(res.ResumoDespesas5, t.ResumoDespesas[4]);
    EXPECT_EQ(inv.TotalObras, 0.0);
    EXPECT_EQ(impostos.ItbiCalculado, 10000.0);
    AplicarTotaisSeries(t, 1, inv, res, impostos);
    EXPECT_EQ(inv.TotalObras, t.TotalObras);
    EXPECT_EQ(inv.ResumoDespesas2, 22);
}

TEST(ConstrutorSeries, CenarioMonteCarloIgualAoModeloComOsValoresSorteados)
{
    // A scenario that samples a price, a sales start, a CUB value, an outside-CUB item's absolute value and a works
    // term gives the same series as the model with those values typed in.
    const InstantaneoModelo base = DuasEtapas();
    // Variables name a stage counted from 1, so Etapa 2 is Etapas[1]. Items are counted from 0.
    std::vector<MCVariavel> vars(6);
    vars[0].Origem = OrigemMC::PrecoVenda;
    vars[0].Etapa = 2;
    vars[0].Item = 0;
    // EscolhaValor 3 for a price matches valorArbitrado in the expected model.
    vars[0].EscolhaValor = 3;
    vars[1].Origem = OrigemMC::InicioVendas;
    vars[1].Etapa = 1;
    vars[2].Origem = OrigemMC::CUB;
    vars[2].Etapa = 1;
    vars[3].Origem = OrigemMC::ItemForaCUB;
    vars[3].Etapa = 1;
    vars[3].Item = 0;
    // EscolhaValor 1 for an outside-CUB item matches valorAbsoluto.
    vars[3].EscolhaValor = 1;
    vars[4].Origem = OrigemMC::PrazoObras;
    vars[4].Etapa = 2;
    vars[5].Origem = OrigemMC::CUB;
    vars[5].Etapa = 3; // a stage the model does not have: ignored
    // Every variable uses a normal distribution, but the samples are given below, so none is
    // drawn.
    for (MCVariavel& v : vars) v.Distribuicao = DistribuicaoMC::Normal;
    Eigen::MatrixXd amostras(2, 6);
    // Each row is a scenario and each column a variable in vars order. Scenario 1 reads the second
    // row; the first row is ones.
    amostras << 1, 1, 1, 1, 1, 1, //
        7100.0, 3.4, 2100.0, 2500.0, 5.5, 9999.0;

    InstantaneoModelo esperado = base;
    esperado.Etapas[1].Produtos[0].valorArbitrado = 7100.0;
    // The sampled start 3.4 becomes month 3.
    esperado.Etapas[0].Vendas = VendasTeste(3, 6);
    esperado.Etapas[0].ValorCUB = 2100.0;
    esperado.Etapas[0].ItensForaCUB[0].valorAbsoluto = 2500.0;
    // The sampled term 5.5 becomes 6, so the last month is start 3 + 6 − 1 = 8.
    esperado.Etapas[1].Cronograma.Prazo = 6;
    esperado.Etapas[1].Cronograma.MesFinal = 8;

    // The Monte Carlo builder takes the base model plus pointers to the variables and samples.
    // Passing scenario 1 to its calls selects the second row.
    const CConstrutorSeries mc(base, &vars, &amostras);
    const CConstrutorSeries direto(esperado);
    // The shapes must agree before subtracting; then every cell must lie within 1e-9 absolute.
    const auto iguais = [](const Eigen::MatrixXd& a, const Eigen::MatrixXd& b) {
        return a.rows() == b.rows() && a.cols() == b.cols() && (a - b).cwiseAbs().maxCoeff() <= 1e-9;
    };
    EXPECT_TRUE(iguais(mc.CalcularVgv(nullptr, false, nullptr, 1), direto.CalcularVgv(nullptr, false, nullptr, -1)));
    EXPECT_TRUE(iguais(mc.CalcularRecebimentos(false, nullptr, false, nullptr, 1),
                       direto.CalcularRecebimentos(false, nullptr, false, nullptr, -1)));
    EXPECT_TRUE(iguais(mc.CalcularCronogramaObras(nullptr, false, nullptr, 1),
                       direto.CalcularCronogramaObras(nullptr, false, nullptr, -1)));
    EXPECT_TRUE(
        iguais(mc.CalcularDespesas(nullptr, false, nullptr, 1), direto.CalcularDespesas(nullptr, false, nullptr, -1)));
    // Scenario -1 ignores the samples; a removed variable drives nothing.
    EXPECT_TRUE(iguais(mc.CalcularVgv(nullptr, false, nullptr, -1),
                       CConstrutorSeries(base).CalcularVgv(nullptr, false, nullptr, -1)));
    // The flag is set after mc was built from &vars, and only column 1 of the VGV is compared with
    // the base model.
    vars[0].Removida = 1;
    EXPECT_TRUE(iguais(mc.CalcularVgv(nullptr, false, nullptr, 1).col(1),
                       CConstrutorSeries(base).CalcularVgv(nullptr, false, nullptr, -1).col(1)));
}

TEST(ConstrutorSeries, SeriesDegeneradas)
{
    InstantaneoModelo m = DuasEtapas();
    for (EtapaInstantaneo& e : m.Etapas) {
        // Zero sales start and term, zero works start and term, and below, no pre-works month.
        e.Vendas = VendasTeste(0, 0);
        e.Cronograma = CronogramaTeste(TipoCronograma::Linear, 0, 0, 0, 0);
    }
    m.PrazoPreObras = 0;
    const CConstrutorSeries c(m);
    const Eigen::MatrixXd vendas = c.CalcularVelocidadeVendas(false, nullptr, false, nullptr, -1);
    // With nothing sold, the sales series still keeps one row and three columns per stage.
    EXPECT_EQ(vendas.rows(), 1);
    EXPECT_EQ(vendas.cols(), 6);
    // No stage starts or lasts anything: one zero row of three columns per stage.
    const Eigen::MatrixXd obras = c.CalcularCronogramaObras(nullptr, false, nullptr, -1);
    EXPECT_EQ(obras.rows(), 1);
    EXPECT_EQ(obras.cols(), 6);
    EXPECT_EQ(obras.cwiseAbs().sum(), 0.0);
    const Eigen::MatrixXd despesas = c.CalcularDespesas(nullptr, false, nullptr, -1);
    // The expense series has eleven columns here.
    EXPECT_EQ(despesas.cols(), 11);
    EXPECT_TRUE(despesas.allFinite());
}

TEST(ConstrutorSeries, MesesAbsurdosDeUmArquivoDanificado)
{
    // Month counts at the int limits (a damaged file, a sample saturated to the int range): every builder returns
    // finite series of bounded size, without overflow (the sanitizer build checks the arithmetic).
    const int grande = std::numeric_limits<int>::max();
    InstantaneoModelo m = DuasEtapas();
    m.PrazoPreObras = grande;
    m.Etapas[0].Vendas.Prazo = grande;
    m.Etapas[0].Cronograma.Inicio = grande;
    // The negative limit is used as well: -grande is INT_MIN + 1, which stays representable.
    m.Etapas[1].Vendas.Inicio = -grande;
    m.Etapas[0].Recebimentos.ParcelasMensais = grande;
    m.CondicoesTerreno.InicioPagamento = grande;
    m.CondicoesTerreno.PrazoPagamento = grande;
    m.Despesas.ParcelasProjetos = grande;
    m.Despesas.PrazoPagamentoCorretor = grande;
    m.Despesas.PrazoPagamentoLegalizacao = -grande;
    const CConstrutorSeries c(m);
    const p_Viabilidade viab = Viabilidade();
    const Eigen::MatrixXd permutas = c.CalcularPermutas(viab, -1);
    for (const Eigen::MatrixXd& serie :
         {c.CalcularRecebimentos(true, &permutas, true, nullptr, -1),
          c.CalcularCronogramaObras(&permutas, true, nullptr, -1),
          c.CalcularPagamentosTerreno(1.0e6, &viab, -1, nullptr), c.CalcularDespesas(&permutas, true, nullptr, -1)}) {
        EXPECT_TRUE(serie.allFinite());
        // The row bound shows the series length does not follow the huge month counts.
        EXPECT_LT(serie.rows(), 200000);
    }
}

namespace {

// 1,000,000 released in months 1-12 and repaid in 24 months from month 7 at 1 % a month, by a stored system.
p_Emprestimo EmprestimoSobreposto(int sistemaGravado)
{
    // Value-initialised, so every field not set here starts at zero.
    p_Emprestimo e{};
    e.ConsiderarEmprestimo = true;
    e.Montante = 1000000.0;
    e.MesLiberacao = 1;
    e.Parcelas = 12;
    // The stored system code, from 0 to 3 as listed in the next test.
    e.SistemaAmortizacao = sistemaGravado;
    e.MesInicioAmortizacao = 7;
    // Release months 1-12 overlap repayment from month 7, so months 7 to 12 both release and
    // repay.
    e.PrazoAmortizacao = 24;
    // The four installment shares add to 1.
    e.PercentualParcela = {0.1, 0.1, 0.1, 0.7};
    e.JurosCarencia = 0.01;
    e.JurosAmortizacao = 0.01;
    return e;
}

} // namespace

TEST(ConstrutorSeries, CreditosQueNaoQuitam)
{
    // Stored systems: 0 "Americano", 1 Price with interest in the grace, 2 Price capitalising, 3 "Montante".
    struct Caso {
        const char* nome;
        // A captureless lambda converts to this function pointer. Each lambda edits a fresh
        // fixture.
        void (*ajuste)(InstantaneoModelo&);
        ProblemaSeries problema;
        CreditoDiagnostico credito;
        int indice; // stage or loan, from 0
    };
    // Each case changes one thing in the two-stage fixture and names the expected problem, credit
    // kind and index.
    const Caso casos[] = {
        {"emprestimos Price sobrepostos",
         [](InstantaneoModelo& m) {
             m.QtdEmprestimos = 2;
             // Two Price loans with overlapping release and repayment raise no problem.
             m.Emprestimos = {EmprestimoSobreposto(1), EmprestimoSobreposto(2)};
         },
         ProblemaSeries::Nenhum, CreditoDiagnostico::Nenhum, -1},
        {"americano sobreposto com saldo positivo",
         [](InstantaneoModelo& m) {
             m.QtdEmprestimos = 1;
             // An "Americano" loan overlapping while its balance stays positive is accepted as
             // well.
             m.Emprestimos = {EmprestimoSobreposto(0)};
         },
         ProblemaSeries::Nenhum, CreditoDiagnostico::Nenhum, -1},
        {"montante sobreposto",
         [](InstantaneoModelo& m) {
             m.QtdEmprestimos = 2;
             // Only the second loan, with system 3, is flagged, hence index 1.
             m.Emprestimos = {EmprestimoSobreposto(1), EmprestimoSobreposto(3)};
         },
         ProblemaSeries::LiberacaoDuranteAmortizacao, CreditoDiagnostico::Emprestimo, 1},
        {"americano que amortiza antes de liberar",
         [](InstantaneoModelo& m) {
             m.QtdEmprestimos = 1;
             m.Emprestimos = {EmprestimoSobreposto(0)};
             // 90 % repaid by month 4, when 4/6 has been released
             m.Emprestimos[0].Parcelas = 6;
             m.Emprestimos[0].PercentualParcela = {0.3, 0.3, 0.3, 0.1};
             m.Emprestimos[0].MesInicioAmortizacao = 2;
             m.Emprestimos[0].PrazoAmortizacao = 5;
         },
         ProblemaSeries::LiberacaoDuranteAmortizacao, CreditoDiagnostico::Emprestimo, 0},
        {"liberacao depois da ultima amortizacao",
         [](InstantaneoModelo& m) {
             m.QtdEmprestimos = 1;
             m.Emprestimos = {EmprestimoSobreposto(1)};
             m.Emprestimos[0].PrazoAmortizacao = 3; // repaid in months 7-9, released until month 12
         },
         ProblemaSeries::LiberacaoAposAmortizacao, CreditoDiagnostico::Emprestimo, 0},
        {"sem amortizacao",
         [](InstantaneoModelo& m) {
             m.QtdEmprestimos = 1;
             m.Emprestimos = {EmprestimoSobreposto(1)};
             // Repayment would start after release ends but has no term.
             m.Emprestimos[0].MesInicioAmortizacao = 20;
             m.Emprestimos[0].PrazoAmortizacao = 0;
         },
         ProblemaSeries::CreditoSemAmortizacao, CreditoDiagnostico::Emprestimo, 0},
        {"sem liberacao",
         [](InstantaneoModelo& m) {
             m.QtdEmprestimos = 1;
             m.Emprestimos = {EmprestimoSobreposto(1)};
             m.Emprestimos[0].Parcelas = 0;
         },
         ProblemaSeries::CreditoSemLiberacao, CreditoDiagnostico::Emprestimo, 0},
        {"emprestimo fora de uso ou alem da quantidade",
         [](InstantaneoModelo& m) {
             // Only the first loan counts, and it is switched off. The second loan, which would be
             // flagged, lies beyond QtdEmprestimos.
             m.QtdEmprestimos = 1;
             m.Emprestimos = {EmprestimoSobreposto(3), EmprestimoSobreposto(3)};
             m.Emprestimos[0].ConsiderarEmprestimo = false;
         },
         ProblemaSeries::Nenhum, CreditoDiagnostico::Nenhum, -1},
        {"financiamento do terreno montante sobreposto",
         [](InstantaneoModelo& m) {
             p_FinanciamentoTerreno& f = m.FinanciamentoTerreno;
             f.FinanciaTerreno = true;
             f.Montante = 500000.0;
             // Released over months 0-5 while repayment starts at month 3, under system 3.
             f.InicioLiberacao = 0;
             f.ParcelasLiberacao = 6;
             f.InicioAmortizacao = 3;
             f.PrazoAmortizacao = 12;
             f.SistemaAmortizacao = 3;
             f.PercParcela1 = f.PercParcela2 = f.PercParcela3 = 0.1;
             f.JurosCarencia = f.JurosAmortizacao = 0.01;
         },
         ProblemaSeries::LiberacaoDuranteAmortizacao, CreditoDiagnostico::FinanciamentoTerreno, -1},
        // stage 2 works from month 4 (3 + 1 month before the works) to month 7; no grace: first repayment in month 7
        {"financiamento da producao formalizado depois da ultima amortizacao",
         [](InstantaneoModelo& m) {
             p_FinanciamentoProducao& f = m.Etapas[1].FinanciamentoProducao;
             f.EtapaFinanciada = 1;
             f.PercentualFinanciamento = 0.5;
             f.MesFormalizacao = 10; // month 13, repaid in months 7-8
             f.LiberacaoRecursos = 1;
             f.SistemaAmortizacao = 1;
             f.PrazoAmortizacao = 2;
             f.JurosAmortizacao = 0.01;
         },
         ProblemaSeries::LiberacaoAposAmortizacao, CreditoDiagnostico::FinanciamentoProducao, 1},
        {"financiamento da producao montante no ultimo mes das obras",
         [](InstantaneoModelo& m) {
             p_FinanciamentoProducao& f = m.Etapas[1].FinanciamentoProducao;
             f.EtapaFinanciada = 1;
             f.PercentualFinanciamento = 0.5;
             f.MesFormalizacao = 4; // month 7, the first repayment
             f.LiberacaoRecursos = 1;
             f.SistemaAmortizacao = 3;
             f.PrazoAmortizacao = 12;
             f.PercentualParcela = {0.1, 0.1, 0.1, 0.7};
             f.JurosAmortizacao = 0.01;
         },
         ProblemaSeries::LiberacaoDuranteAmortizacao, CreditoDiagnostico::FinanciamentoProducao, 1},
        {"financiamento da producao Price no ultimo mes das obras",
         [](InstantaneoModelo& m) {
             p_FinanciamentoProducao& f = m.Etapas[1].FinanciamentoProducao;
             f.EtapaFinanciada = 1;
             f.PercentualFinanciamento = 0.5;
             f.MesFormalizacao = 4;
             // The Price system with the same formalisation month raises nothing, unlike the
             // system-3 case above.
             f.LiberacaoRecursos = 0;
             f.SistemaAmortizacao = 2;
             f.PrazoAmortizacao = 12;
             f.JurosAmortizacao = 0.01;
         },
         ProblemaSeries::Nenhum, CreditoDiagnostico::Nenhum, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        InstantaneoModelo m = DuasEtapas();
        c.ajuste(m);
        const DiagnosticoSeries d = VerificarSeries(m);
        EXPECT_EQ(d.Problema, c.problema);
        EXPECT_EQ(d.Credito, c.credito);
        // A loan problem reports its index in d.Emprestimo and a stage problem reports it in
        // d.Etapa. Land financing has no stage, so -1 is expected.
        EXPECT_EQ(c.credito == CreditoDiagnostico::Emprestimo ? d.Emprestimo : d.Etapa,
                  c.credito == CreditoDiagnostico::FinanciamentoTerreno ? -1 : c.indice);
        // A message exists exactly when the diagnosis is not Ok.
        EXPECT_EQ(MensagemProblemaSeries(d).empty(), d.Ok());
    }
    InstantaneoModelo m = DuasEtapas();
    // The message counts from 1, so loan index 1 appears as "empréstimo 2".
    casos[2].ajuste(m);
    EXPECT_EQ(MensagemProblemaSeries(VerificarSeries(m)),
              "O empréstimo 2 libera recursos depois do início da amortização, e o seu sistema de amortização não "
              "quita o saldo assim. Libere antes da primeira parcela ou use um sistema Price.");
    m = DuasEtapas();
    // Stage index 1 appears as "etapa 2".
    casos[9].ajuste(m);
    EXPECT_EQ(MensagemProblemaSeries(VerificarSeries(m)),
              "O financiamento à produção da etapa 2 libera recursos depois da última parcela de amortização, que "
              "nunca seriam pagos. Reveja os meses de liberação e de amortização.");
}

TEST(ConstrutorSeries, ProblemasQueFariamDinheiroSumir)
{
    struct Caso {
        const char* nome;
        void (*ajuste)(InstantaneoModelo&);
        ProblemaSeries problema;
        int etapa;
    };
    // The first case proves the fixture itself is valid, so each other case tests only its own
    // change.
    const Caso casos[] = {
        {"modelo valido", [](InstantaneoModelo&) {}, ProblemaSeries::Nenhum, -1},
        {"data do estudo", [](InstantaneoModelo& m) { m.DataEstudo = 0; }, ProblemaSeries::DataEstudoInvalida, -1},
        {"data do orcamento", [](InstantaneoModelo& m) { m.PrazosObra.DataOrcamento = -3; },
         ProblemaSeries::DataOrcamentoInvalida, -1},
        {"curva S com inflexao 0", [](InstantaneoModelo& m) { m.Etapas[1].Cronograma.Inflexao = 0; },
         ProblemaSeries::CurvaSInvalida, 1},
        {"curva S com forma 0", [](InstantaneoModelo& m) { m.Etapas[1].Cronograma.Forma = 0; },
         ProblemaSeries::CurvaSInvalida, 1},
        {"obra similar vazia",
         [](InstantaneoModelo& m) { m.Etapas[0].Cronograma.TipoCronograma = TipoCronograma::ObraSimilar; },
         ProblemaSeries::ObraSimilarInvalida, 0},
        {"obra similar com soma 0",
         [](InstantaneoModelo& m) {
             // Choosing similar works with the model's ObraSimilar list left as it is gives
             // ObraSimilarInvalida, and weights that sum to zero do too.
             m.Etapas[0].Cronograma.TipoCronograma = TipoCronograma::ObraSimilar;
             m.ObraSimilar = {0.0, 0.0};
         },
         ProblemaSeries::ObraSimilarInvalida, 0},
        {"cronograma existente com outro prazo",
         [](InstantaneoModelo& m) {
             // Three values against stage 1's 4-month term.
             m.Etapas[1].Cronograma.TipoCronograma = TipoCronograma::CronogramaExistente;
             m.CronogramaExistente = {1, 2, 3};
         },
         ProblemaSeries::CronogramaExistenteDivergente, 1},
        {"mensais sem parcelas", [](InstantaneoModelo& m) { m.Etapas[0].Recebimentos.ParcelasMensais = 0; },
         ProblemaSeries::CondicaoSemParcelas, 0},
        {"extra antes da venda",
         [](InstantaneoModelo& m) {
             // The share is what makes the negative extra month a problem. The next case sets the
             // month alone and expects no problem.
             m.Etapas[0].Recebimentos.PercentualCondicao[CondicaoRecebimento::Extra2] = 0.1;
             m.Etapas[0].Recebimentos.MesExtra[1] = -2;
         },
         ProblemaSeries::ExtraAntesDaVenda, 0},
        {"extra sem percentual antes da venda", [](InstantaneoModelo& m) { m.Etapas[0].Recebimentos.MesExtra[1] = -2; },
         ProblemaSeries::Nenhum, -1},
        {"projetos sem parcelas", [](InstantaneoModelo& m) { m.Despesas.ParcelasProjetos = 0; },
         ProblemaSeries::ProjetosSemParcelas, -1},
        {"projetos fora de uso sem parcelas",
         [](InstantaneoModelo& m) {
             m.Despesas.ParcelasProjetos = 0;
             m.Despesas.ProjetosForaOrcamento = 0;
         },
         ProblemaSeries::Nenhum, -1},
        {"seguros sem parcelas", [](InstantaneoModelo& m) { m.Despesas.ParcelasSeguros = 0; },
         ProblemaSeries::SegurosSemParcelas, -1},
        {"condicao sem parcelas numa etapa conforme cronograma",
         [](InstantaneoModelo& m) { m.Etapas[1].Recebimentos.PercentualCondicao[CondicaoRecebimento::Repasse] = 0.5; },
         ProblemaSeries::Nenhum, -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        InstantaneoModelo m = DuasEtapas();
        c.ajuste(m);
        const DiagnosticoSeries d = VerificarSeries(m);
        EXPECT_EQ(d.Problema, c.problema);
        EXPECT_EQ(d.Etapa, c.etapa);
        // Ok() must be true exactly for Nenhum.
        EXPECT_EQ(d.Ok(), c.problema == ProblemaSeries::Nenhum);
        EXPECT_EQ(MensagemProblemaSeries(d).empty(), d.Ok());
    }
    InstantaneoModelo m = DuasEtapas();
    m.Etapas[1].Cronograma.TipoCronograma = TipoCronograma::CronogramaExistente;
    m.CronogramaExistente = {1, 2, 3};
    // The message compares the list's 3 values with the stage's 4-month term and names the stage
    // counting from 1.
    EXPECT_EQ(MensagemProblemaSeries(VerificarSeries(m)),
              "O cronograma de obra equivalente tem 3 meses com valores a distribuir, mas o prazo de obras da etapa 2 "
              "é de 4 meses. Com a distribuição \"Cronograma Existente\" o prazo de obras não é editável: ajuste a "
              "lista \"Cronograma Existente\" para 4 meses ou escolha outra distribuição no Cronograma de Obras da "
              "etapa 2.");
    m = DuasEtapas();
    // Stage 0 has a 50 % financing share, so zero installments is reported for "Financiamento" of
    // etapa 1.
    m.Etapas[0].Recebimentos.ParcelasFinanciamento = 0;
    EXPECT_EQ(MensagemProblemaSeries(VerificarSeries(m)),
              "A condição de pagamento \"Financiamento\" da etapa 1 tem percentual, mas nenhuma parcela.");
}
