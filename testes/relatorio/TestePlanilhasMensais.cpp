// Worksheets 6 to 10 of the Excel report, filled into the real template and read back with openpyxl: the month
// tables (no month, one, three, four and forty months, a study starting in December), the stage blocks beside them,
// the sales total over the stages, the receivables' price indexes and amortisation systems, who bears the
// brokerage and the tax worksheet's code texts.

#include "relatorio/PlanilhasMensais.h"

#include "modelo/registros/Datas.h"
#include "testes/relatorio/ApoioPlanilhasRelatorio.h"

#include <cmath>

namespace {

using namespace apoio;

constexpr double kDezembro2024 = 45641.0; // 15 December 2024

p_VendasEtapaRelatorio Vendas(int inicio, int prazo, int distribuicao)
{
    p_VendasEtapaRelatorio v{};
    v.Inicio = inicio;
    v.Prazo = prazo;
    v.Distribuicao = distribuicao;
    v.PrazoPeriodo1 = 3;
    v.PercentualPeriodo1 = 0.4;
    v.PrazoPeriodo2 = 4;
    v.PercentualPeriodo2 = 0.3;
    v.PrazoPeriodo3 = 5;
    v.PercentualPeriodo3 = 0.2;
    v.PrazoPeriodo4 = 6;
    v.PercentualPeriodo4 = 0.1;
    return v;
}

// Two stages; month m sells `valores1[m]` and `valores2[m]` (the third column of each stage), with a share column
// that is zero in month 1.
DadosVendas VendasDuasEtapas(const std::vector<double>& valores1, const std::vector<double>& valores2)
{
    DadosVendas d;
    d.dataEstudo = kDezembro2024;
    d.etapas = {Vendas(2, 18, 1), Vendas(-5, 3, 0)};
    d.vgv.resize(5, 2);
    d.vgv << 4e6, 6e6, 20.7, 30.2, 1000, 0, 0, 0, 0, 0;
    const auto n = static_cast<Eigen::Index>(valores1.size());
    d.vendas = Eigen::MatrixXd::Zero(n, 6);
    for (Eigen::Index m = 0; m < n; ++m) {
        d.vendas(m, 1) = m == 1 ? 0.0 : 0.01 * (m + 1);
        d.vendas(m, 2) = valores1[m];
        d.vendas(m, 5) = valores2[m];
    }
    return d;
}

TEST(TabelaMensal, TotalsSharesAndDashesOfFourMonthsCountMonthZero)
{
    // Month totals 10, 0, 30 and 60: the accumulated share starts with month 0's tenth.
    const DadosVendas d = VendasDuasEtapas({10, 0, 10, 20}, {0, 0, 20, 40});
    const PlanilhaRelatorio p(7, [&](IPlanilha& f) { PreencherVendas(f, d); });
    const struct {
        int linha;
        const char* rotulo;
        double total, acumulado, doMes;
    } meses[] = {
        {29, "dez-2024", 10, 0.1, 0.1},
        {30, "jan-2025", 0, 0.1, 0.0},
        {31, "fev-2025", 30, 0.4, 0.3},
        {32, "mar-2025", 60, 1.0, 0.6},
    };
    for (const auto& m : meses) {
        SCOPED_TRACE(m.linha);
        EXPECT_EQ(p.Texto(Ref("B", m.linha)), m.rotulo);
        EXPECT_EQ(p.Numero(Ref("C", m.linha)), m.linha - 29);
        // A month without sales is the number 0 (the template shows it as a dash).
        EXPECT_EQ(p.Numero(Ref("F", m.linha)), m.total);
        EXPECT_NEAR(p.Numero(Ref("D", m.linha)), m.acumulado, 1e-15);
        EXPECT_NEAR(p.Numero(Ref("E", m.linha)), m.doMes, 1e-15);
    }
    // Every matrix column from G, an exact zero as the number 0.
    EXPECT_EQ(p.Numero("G29"), 0.0);
    EXPECT_EQ(p.Numero("H29"), 0.01);
    EXPECT_EQ(p.Numero("H30"), 0.0);
    EXPECT_EQ(p.Numero("I29"), 10.0);
    EXPECT_EQ(p.Numero("I30"), 0.0);
    EXPECT_EQ(p.Numero("L29"), 0.0);
    EXPECT_EQ(p.Numero("L32"), 40.0);
    EXPECT_TRUE(p.Vazia("C33"));
}

TEST(TabelaMensal, RowsLabelsAndTheStageTotalsFollowTheNumberOfMonths)
{
    const struct {
        int meses;
        const char* ultimoRotulo;
    } casos[] = {{0, ""}, {1, "dez-2024"}, {3, "fev-2025"}, {4, "mar-2025"}, {40, "mar-2028"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.meses);
        const std::vector<double> valores(c.meses, 5.0);
        const DadosVendas d = VendasDuasEtapas(valores, valores);
        const PlanilhaRelatorio p(7, [&](IPlanilha& f) { PreencherVendas(f, d); });
        const int ultima = 29 + std::max(c.meses, 1) - 1;
        if (c.meses == 0) {
            // The template's three rows stay as they are.
            EXPECT_TRUE(p.Vazia("B29") && p.Vazia("C29") && p.Vazia("D29") && p.Vazia("G29"));
        } else {
            EXPECT_EQ(p.Texto("B29"), "dez-2024");
            EXPECT_EQ(p.Texto(Ref("B", ultima)), c.ultimoRotulo);
            EXPECT_EQ(p.Numero(Ref("C", ultima)), c.meses - 1);
            EXPECT_NEAR(p.Numero(Ref("D", ultima)), 1.0, 1e-15);
            EXPECT_NEAR(p.Numero(Ref("E", ultima)), 1.0 / c.meses, 1e-12);
            EXPECT_NEAR(p.Numero("D29"), 1.0 / c.meses, 1e-12);
            EXPECT_TRUE(p.Vazia(Ref("C", ultima + 1)));
        }
        // Each stage sums its own value column over the grown table; F25 adds the stages.
        const int fim = 29 + std::max(c.meses, 3) - 1;
        EXPECT_EQ(p.Texto("I25"), "=SUM(I29:I" + std::to_string(fim) + ")");
        EXPECT_EQ(p.Texto("L25"), "=SUM(L29:L" + std::to_string(fim) + ")");
        EXPECT_EQ(p.Texto("F25"), "=SUM(I25,L25)");
    }
}

TEST(TabelaMensal, LabelsCrossTheYearAndAMonthWithoutValuesShowsDashes)
{
    const PlanilhaRelatorio p(7, [](IPlanilha& f) {
        Eigen::MatrixXd m = Eigen::MatrixXd::Zero(14, 3);
        PreencherTabelaMensal(f, m, DataParaSerial(31, 12, 1999), 29, 7, true);
    });
    EXPECT_EQ(p.Texto("B29"), "dez-1999");
    EXPECT_EQ(p.Texto("B30"), "jan-2000");
    EXPECT_EQ(p.Texto("B41"), "dez-2000");
    EXPECT_EQ(p.Texto("B42"), "jan-2001");
    // Nothing sold at all: no share, no total, every one a 0 that the template shows as a dash.
    for (const char* c : {"D", "E", "F", "G", "H", "I"}) EXPECT_EQ(p.Numero(Ref(c, 35)), 0.0) << c;
}

TEST(PlanilhaVendas, StageBlocksAndTheirRange)
{
    const DadosVendas d = VendasDuasEtapas({1, 2, 3}, {4, 5, 6});
    const PlanilhaRelatorio p(7, [&](IPlanilha& f) { PreencherVendas(f, d); });
    EXPECT_EQ(p.Texto("G4"), "Etapa 1");
    EXPECT_EQ(p.Texto("J4"), "Etapa 2");
    EXPECT_EQ(p.Numero("I5"), 2.0);
    EXPECT_EQ(p.Numero("L5"), 1.0);
    EXPECT_EQ(p.Numero("I6"), 4e6);
    EXPECT_EQ(p.Numero("I7"), 20.0); // units truncated
    EXPECT_EQ(p.Numero("I8"), 4e6 / 1000);
    EXPECT_EQ(p.Numero("I9"), 4e6 / 20.7);
    EXPECT_EQ(p.Numero("L8"), 0.0); // no area
    EXPECT_EQ(p.Numero("L9"), 6e6 / 30.2);
    EXPECT_EQ(p.Numero("I13"), 2.0);
    EXPECT_EQ(p.Numero("I14"), 18.0);
    EXPECT_EQ(p.Numero("I16"), 3.0);
    EXPECT_EQ(p.Numero("I23"), 0.1);
    EXPECT_TRUE(p.Vazia("L16")); // linear sales have no periods
    EXPECT_EQ(p.Numero("F13"), -5.0);
    EXPECT_EQ(p.Numero("F15"), 19.0);
}

p_Obras Obra(int inicio, int prazo, int distribuicao)
{
    p_Obras o{};
    o.InicioObra = inicio;
    o.PrazoObra = prazo;
    o.DistribuicaoObra = distribuicao;
    o.InflexaoObra = 50.0;
    o.FormaObra = 2.5;
    return o;
}

TEST(PlanilhaCronograma, StageFieldsAndTheSimilarWorkBesideTheMonthTable)
{
    for (int etapas : {1, 2}) {
        SCOPED_TRACE(etapas);
        DadosCronograma d;
        d.dataEstudo = kDezembro2024;
        d.pagina.MesesPreObras = 2;
        d.pagina.InicioProjetos = 1;
        d.pagina.PrazoProjetos = 3;
        d.etapas = {Obra(0, 10, 1)};
        if (etapas == 2) d.etapas.push_back(Obra(-20, 1, 0));
        d.cronograma = Eigen::MatrixXd::Constant(10, 3 * etapas, 1.0);
        d.obraSimilar = {1.5, 2.5, 3.5, 4.5};
        d.cronogramaExistente = {7.0, 8.0};
        double larguras[3] = {};
        const PlanilhaRelatorio p(6, [&](IPlanilha& f) {
            const double spacer = f.LerLarguraColuna(10);
            PreencherCronogramaObras(f, d);
            larguras[0] = spacer;
            larguras[1] = f.LerLarguraColuna(7);
            larguras[2] = f.LerLarguraColuna(10);
        });
        // The second stage's share column sits on the template's narrow spacer column: it takes the first's width.
        EXPECT_LT(larguras[0], larguras[1]);
        EXPECT_EQ(larguras[2], etapas == 2 ? larguras[1] : larguras[0]);
        EXPECT_EQ(p.Numero("D5"), 2.0);
        EXPECT_EQ(p.Numero("D7"), 3.0);
        EXPECT_EQ(p.Texto("G12"), "Etapa 1");
        EXPECT_EQ(p.Numero("I13"), 2.0);
        EXPECT_EQ(p.Numero("I14"), 50.0);
        EXPECT_EQ(p.Numero("I15"), 2.5);
        EXPECT_EQ(p.Numero("I16"), 6.0); // start after the six months before the works
        EXPECT_EQ(p.Numero("I17"), 10.0);
        EXPECT_EQ(p.Numero("I18"), 15.0);
        EXPECT_EQ(p.Numero("F18"), 15.0);
        if (etapas == 2) {
            EXPECT_EQ(p.Texto("J12"), "Etapa 2");
            EXPECT_EQ(p.Numero("L13"), 1.0);
            EXPECT_TRUE(p.Vazia("L14"));
            EXPECT_EQ(p.Numero("L16"), -14.0);
            EXPECT_EQ(p.Numero("L18"), 0.0); // an end before month 0 shows 0
            EXPECT_EQ(p.Numero("F16"), -14.0);
        } else {
            EXPECT_EQ(p.Numero("F16"), 6.0);
        }
        // One stage keeps the template's own block in K and L; more stages take the copy at 3 x stages + 9.
        const std::string similar = etapas == 1 ? "K" : "O", existente = etapas == 1 ? "L" : "P";
        EXPECT_EQ(p.Texto(Ref(similar, 20)), "Obra Similar");
        EXPECT_EQ(p.Texto(Ref(existente, 20)), "Cronograma Existente");
        for (int k = 0; k < 4; ++k) EXPECT_EQ(p.Numero(Ref(similar, 22 + k)), d.obraSimilar[k]);
        EXPECT_EQ(p.Numero(Ref(existente, 23)), 8.0);
        EXPECT_TRUE(p.Vazia(Ref(existente, 24)));
        EXPECT_EQ(p.Numero("F30"), etapas * 1.0);
        EXPECT_EQ(p.Texto("B30"), "set-2025");
    }
}

p_Recebimentos Plano(int amortizacaoMensais, int amortizacaoFinanciamento, int indiceAte, int indiceApos)
{
    p_Recebimentos r{};
    for (int i = 0; i < 12; ++i) {
        r.PercentualCondicao[i] = (i + 1) / 100.0;
        r.JurosCondicao[i] = i % 2;
    }
    r.ParcelasMensais = 36;
    r.ParcelasFinanciamento = 240;
    r.ParcelasRepasse = 2;
    r.InicioRepasse = 3;
    r.UsarValorizacao = 1;
    r.TaxaValorizacaoMensal = 0.004;
    r.TaxaMensalAposChaves = 0.009;
    r.CarenciaJuros = 6;
    r.AmortizacaoMensais = amortizacaoMensais;
    r.AmortizacaoFinanciamento = amortizacaoFinanciamento;
    r.IndiceAteChaves = indiceAte;
    r.IndiceAposChaves = indiceApos;
    return r;
}

TEST(PlanilhaRecebimentos, SystemsByTheStoredCodeAndIndexTextsOfEveryStage)
{
    DadosRecebimentos d;
    d.dataEstudo = kDezembro2024;
    d.etapas = {Plano(1, 2, 5, 6), Plano(7, -1, 9, 0)};
    d.recebimentos = Eigen::MatrixXd::Zero(2, 6);
    d.recebimentos(0, 2) = 25.0;
    d.recebimentos(1, 5) = 75.0;
    const PlanilhaRelatorio p(8, [&](IPlanilha& f) { PreencherRecebimentos(f, d); });
    const struct {
        const char* etapa;
        std::string titulo, mensais, financiamento, indiceAte, indiceApos;
        const char *x, *x1, *x2, *x3, *x4, *x7, *x8, *x9;
    } blocos[] = {
        {"Etapa 1", "B", "SAC", "Gradiente", "CUB", "Outro", "C", "D", "E", "F", "G", "J", "K", "L"},
        // Price indices outside the table read as "Não Informado"; a system outside its three is none of them (the
        // check before a calculation that reads it names it), as the page shows it.
        {"Etapa 2", "N", "", "", "Não Informado", "Não Informado", "O", "P", "Q", "R", "S", "V", "W", "X"},
    };
    for (const auto& b : blocos) {
        SCOPED_TRACE(b.etapa);
        EXPECT_EQ(p.Texto(Ref(b.titulo, 4)), b.etapa);
        for (const auto& [celula, texto] :
             {std::pair{Ref(b.x7, 14), b.mensais}, std::pair{Ref(b.x8, 14), b.financiamento}}) {
            if (texto.empty()) {
                EXPECT_TRUE(p.Vazia(celula)) << celula;
            } else {
                EXPECT_EQ(p.Texto(celula), texto);
            }
        }
        EXPECT_EQ(p.Texto(Ref(b.x9, 6)), b.indiceAte);
        EXPECT_EQ(p.Texto(Ref(b.x9, 7)), b.indiceApos);
        EXPECT_EQ(p.Numero(Ref(b.x, 6)), 0.01);
        EXPECT_EQ(p.Numero(Ref(b.x, 17)), 0.12);
        EXPECT_EQ(p.Texto(Ref(b.x4, 6)), "Não");
        EXPECT_EQ(p.Texto(Ref(b.x4, 7)), "Sim");
        EXPECT_EQ(p.Numero(Ref(b.x1, 10)), 36.0);
        EXPECT_EQ(p.Numero(Ref(b.x1, 14)), 240.0);
        EXPECT_EQ(p.Numero(Ref(b.x2, 13)), 2.0);
        EXPECT_EQ(p.Numero(Ref(b.x3, 13)), 3.0);
        EXPECT_EQ(p.Texto(Ref(b.x7, 5)), "Sim");
        EXPECT_EQ(p.Numero(Ref(b.x8, 5)), 0.004);
        EXPECT_EQ(p.Numero(Ref(b.x8, 12)), 0.009);
        EXPECT_EQ(p.Numero(Ref(b.x9, 8)), 6.0);
    }
    EXPECT_EQ(p.Texto("G19"), "Etapa 1");
    EXPECT_EQ(p.Texto("J19"), "Etapa 2");
    // A quarter received in month 0, the rest in month 1.
    EXPECT_EQ(p.Numero("D21"), 0.25);
    EXPECT_EQ(p.Numero("E22"), 0.75);
}

TEST(PlanilhaDespesas, WhoBearsTheBrokerageAndTheFieldsByRow)
{
    p_Despesas e{};
    e.InicioDespesasEstande = 4;
    e.ValorRegistros = 1234.5;
    e.ProjetosForaOrcamento = 1;
    e.PercParcelaProjetos = {0.1, 0.2, 0.3, 0.77};
    e.ModoCorretagem = 1;
    e.OnusComissao = 0;
    e.OnusGerencia = 1;
    e.ModoPPM = 1;
    e.Reservado64 = 0.64;
    e.PercVerbaTotalPPM = 0.03;
    e.ValorVerbaTotalPPM = 81000.0;
    e.PercEventos = 0.07;
    e.ValorEventos = 71000.0;
    e.CorretagemParcelada = 1;
    e.ParcelasCorretagem = 101;
    e.PrazoPagamentoLegalizacao = 9;
    e.PercInadimplencia = 0.015;
    // Who bears each rate is who the calculation charges: the developer for code 1, whether the brokerage is
    // included in the prices or deducted from them (any other code is refused before a calculation, and is shown
    // as the expenses page shows it).
    const struct {
        int modo, onus;
        const char* texto;
    } casos[] = {
        {ModoCorretagem::Inclusa, 0, "Comprador"},     {ModoCorretagem::Inclusa, 1, "Incorporador"},
        {ModoCorretagem::Inclusa, 2, "Comprador"},     {ModoCorretagem::Deduzida, 0, "Comprador"},
        {ModoCorretagem::Deduzida, 1, "Incorporador"}, {ModoCorretagem::Deduzida, 2, "Comprador"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.modo) + " " + std::to_string(c.onus));
        e.ModoCorretagem = c.modo;
        e.OnusComissao = c.onus;
        e.OnusGerencia = c.onus == 0 ? 1 : 0;
        DadosDespesas d{e, Eigen::MatrixXd::Zero(2, 11), kDezembro2024};
        d.mensais(1, 2) = 500.0;
        const PlanilhaRelatorio p(9, [&](IPlanilha& f) { PreencherDespesas(f, d); });
        EXPECT_EQ(p.Texto("G49"), c.texto);
        EXPECT_EQ(p.Texto("G50"), c.onus == 0 ? "Incorporador" : "Comprador");
        EXPECT_EQ(p.Numero("F7"), 4.0);
        EXPECT_EQ(p.Numero("G10"), 1234.5);
        EXPECT_EQ(p.Texto("F19"), "Sim");
        EXPECT_EQ(p.Numero("E24"), 0.3);
        EXPECT_EQ(p.Numero("G47"), c.modo + 1.0);
        EXPECT_EQ(p.Numero("K54"), 2.0);
        EXPECT_EQ(p.Numero("D60"), 0.03);
        EXPECT_EQ(p.Numero("E60"), 81000.0);
        EXPECT_EQ(p.Numero("I61"), 0.07);
        EXPECT_EQ(p.Numero("J61"), 71000.0);
        EXPECT_EQ(p.Numero("G101"), 9.0);
        EXPECT_EQ(p.Numero("H107"), 0.015);
        // The month table from D has no totals: F is the third expense.
        EXPECT_EQ(p.Texto("B113"), "jan-2025");
        EXPECT_EQ(p.Numero("F113"), 500.0);
        EXPECT_EQ(p.Numero("F112"), 0.0);
        EXPECT_EQ(p.Numero("N112"), 0.0);
        // Rows 23, 64, 100 and 101 of the expense block are not part of the worksheet.
        for (const auto& [chave, celula] : p.Lida().celulas)
            if (!celula.texto) {
                EXPECT_NE(celula.numero, 0.77);
                EXPECT_NE(celula.numero, 0.64);
                EXPECT_NE(celula.numero, 101.0);
            }
    }
}

TEST(PlanilhaTributos, CodesAndTheirTexts)
{
    const struct {
        const char* nome;
        int regime, itbi, foro, laudemio, issqn;
        std::string d4, j39, j43, j49, i55;
    } casos[] = {
        {"SPE, foro on the declared value", 1, 2, 1, 0, 1, "REGIME DE TRIBUTAÇÃO: SPE", "Em % do Valor de Mercado",
         "Em % do Valor Venal", "Em modeda($)", "Fora do orçamento das Obras"},
        {"codes outside their tables", 7, 0, 3, 5, 2, "REGIME DE TRIBUTAÇÃO: ", "Em modeda($)", "", "", " "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        p_Impostos i = p_Impostos::Padrao();
        i.Regime = c.regime;
        i.ModoItbi = c.itbi;
        i.ModoForo = c.foro;
        i.ModoLaudemio = c.laudemio;
        i.FormaIssqn = c.issqn;
        i.ReceitaLucroRealObrigatorio = 78e6;
        i.InicioForo = 3;
        i.PercMaoObra = 0.45;
        const PlanilhaRelatorio p(10, [&](IPlanilha& f) { PreencherTributos(f, i); });
        EXPECT_EQ(p.Texto("D4"), c.d4);
        EXPECT_EQ(p.Numero("J4"), c.regime + 1.0);
        EXPECT_EQ(p.Texto("J39"), c.j39);
        EXPECT_EQ(p.Numero("H39"), c.itbi + 1.0);
        if (c.j43.empty())
            EXPECT_TRUE(p.Vazia("J43"));
        else
            EXPECT_EQ(p.Texto("J43"), c.j43);
        EXPECT_EQ(p.Numero("H43"), c.foro + 1.0);
        if (c.j49.empty())
            EXPECT_TRUE(p.Vazia("J49"));
        else
            EXPECT_EQ(p.Texto("J49"), c.j49);
        EXPECT_EQ(p.Texto("I55"), c.i55);
        EXPECT_EQ(p.Numero("H55"), c.issqn + 1.0);
        EXPECT_EQ(p.Numero("J26"), 78e6);
        EXPECT_EQ(p.Numero("J47"), 3.0);
        EXPECT_EQ(p.Numero("J57"), 0.45);
        EXPECT_EQ(p.Numero("J14"), i.Cofins);
    }
}

} // namespace
