// The Excel report's worksheets 11 to 15 filled on the generated templates through the real engine: the written
// reports are read back with openpyxl and a zip read of the chart parts, and recalculated by LibreOffice, whose
// values are compared with the same quantities computed here from the fixture's series.

#include "relatorio/GraficosFluxoCaixa.h"
#include "relatorio/PlanilhaFluxoCaixa.h"
#include "relatorio/PlanilhaMonteCarlo.h"
#include "relatorio/PlanilhaResultados.h"
#include "relatorio/PlanilhaTaxaDesconto.h"

#include "calculo/FuncoesFinanceiras.h"
#include "modelo/registros/Datas.h"
#include "plataforma/texto/Colunas.h"
#include "resultados/vocabulario/Vocabulario.h"
#include "testes/relatorio/ApoioRelatorio.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>

namespace {

using namespace apoio;
using namespace apoio_relatorio;
using Eigen::MatrixXd;
using Eigen::VectorXd;

constexpr double kDataEstudo = 46000.0; // 9 December 2025: the labels cross the year after the first month
constexpr double kTaxaAnual = 0.12;
const double kTaxaMensal = std::pow(1.0 + kTaxaAnual, 1.0 / 12.0) - 1.0;

// A report template opened into a scratch output; Fechar writes it.
struct Relatorio {
    Relatorio(const PastaTemporaria& pasta, int tipoEstudo, const std::string& nome) : saida(pasta.Arquivo(nome))
    {
        Motor().Opcoes().RegistrarExtensao("formx", 4);
        livro = Motor().AbrirPasta(ModeloExcel(tipoEstudo), saida);
    }
    IPlanilha& Folha(int indice) { return *livro->PlanilhaPorIndice(indice); }
    std::string saida;
    std::shared_ptr<IPastaTrabalho> livro;
};

// n months of a cash flow with months without revenue, without net revenue and without operating flow, so that
// every accumulation has to carry a value through a gap. Costs are negative, as the calculation stores them.
MatrixXd Fluxo(int n, bool comReceita = true)
{
    MatrixXd f = MatrixXd::Zero(n, 27);
    for (int i = 0; i < n; ++i) {
        f(i, 0) = comReceita && i % 5 != 3 ? 1000.0 + 10.0 * i : 0.0;
        f(i, 2) = i % 7 == 1 ? 0.0 : 0.97 * f(i, 0);
        f(i, 3) = -0.03 * f(i, 0);
        for (int c = 6; c <= 19; ++c) f(i, c) = (i + c) % 4 == 0 ? 0.0 : -(5.0 + c + 0.5 * i);
        f(i, 24) = -0.06 * f(i, 0);
        f(i, 26) = i < 6 ? -900.0 + 50.0 * i : (i % 4 == 0 ? 0.0 : 400.0);
    }
    return f;
}

VectorXd ValoresPresentes(const MatrixXd& f)
{
    VectorXd vp(f.cols());
    for (Eigen::Index c = 0; c < f.cols(); ++c) vp(c) = ValorPresenteFluxos(f.col(c), kTaxaMensal);
    return vp;
}

p_TaxaDesconto Taxa()
{
    p_TaxaDesconto t;
    t.Metodo = 1;
    t.TaxaArbitrada = kTaxaAnual;
    return t;
}

double Numero(const std::map<std::string, Lida>& c, const std::string& ref)
{
    auto it = c.find(ref);
    EXPECT_TRUE(it != c.end() && it->second.tipo == 'n') << ref << " não é um número";
    return it == c.end() ? 0.0 : it->second.numero();
}

TEST(Paybacks, EachMonthIsDiscountedOnItsOwn)
{
    const double m = 0.01;
    const struct {
        const char* caso;
        std::vector<double> fluxos;
        double taxa;
        int simples;
        double valorSimples;
        int descontado;
        double valorDescontado;
    } casos[] = {
        // The worked example: the discounted cumulative crosses zero a month after the simple one.
        {"exemplo",
         {-100, 50, 51, 10},
         m,
         2,
         1.0,
         3,
         -100 + 50 / 1.01 + 51 / std::pow(1.01, 2) + 10 / std::pow(1.01, 3)},
        {"taxa zero", {-100, 50, 51, 10}, 0.0, 2, 1.0, 2, 1.0},
        {"positivo no início", {5, -10, 20}, m, 0, 5.0, 0, 5.0},
        {"sem retorno", {-100, 50, 49}, m, -1, 0.0, -1, 0.0},
        {"sem meses", {}, m, -1, 0.0, -1, 0.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const VectorXd v = Eigen::Map<const VectorXd>(c.fluxos.data(), static_cast<Eigen::Index>(c.fluxos.size()));
        const Paybacks p = EncontrarPaybacks(AcumularFco(v, c.taxa), kDataEstudo);
        EXPECT_EQ(p.simples.encontrado, c.simples >= 0);
        EXPECT_EQ(p.simples.mes, std::max(c.simples, 0));
        EXPECT_NEAR(p.simples.valor, c.valorSimples, 1e-12);
        EXPECT_EQ(p.simples.rotulo, c.simples >= 0 ? RotuloMesEstudo(kDataEstudo, c.simples) : "");
        EXPECT_EQ(p.descontado.encontrado, c.descontado >= 0);
        EXPECT_EQ(p.descontado.mes, std::max(c.descontado, 0));
        EXPECT_NEAR(p.descontado.valor, c.valorDescontado, 1e-12);
    }
    // The example's figures as the issue states them.
    const VectorXd v = (VectorXd(4) << -100, 50, 51, 10).finished();
    const Paybacks p = EncontrarPaybacks(AcumularFco(v, m), kDataEstudo);
    EXPECT_NEAR(p.descontado.valor, 9.206, 5e-4);
    EXPECT_EQ(p.simples.rotulo, "fev-2026");
    EXPECT_EQ(p.descontado.rotulo, "mar-2026");
}

TEST(PlanilhaTaxa, MethodTextsAndEveryMethodsRate)
{
    PastaTemporaria pasta;
    const struct {
        int metodo;
        const char* texto;
        int modoPremio;
    } casos[] = {{6, "CAPM/TDAR", 1},
                 {7, "TDI", 1},
                 {3, "CAPM", 5}, // a premium mode other than 0 or 1: "Calculado"
                 {0, "Justificada", 0},
                 {9, "Arbitrada", 1},
                 {-1, "Arbitrada", 1},
                 // A damaged file's codes show saturated, never wrapped round to a negative number.
                 {INT_MAX, "Arbitrada", INT_MAX}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.metodo);
        Relatorio r(pasta, 1, "taxa.xlsx");
        p_TaxaDesconto t = Taxa();
        t.Metodo = c.metodo;
        t.TmaRemuneracao = 0.08;
        t.TmaRisco = 0.03;
        t.CapmLivreRisco = 0.06;
        t.CapmRetornoMercado = 0.14;
        t.CapmModoPremio = c.modoPremio;
        t.CapmBeta = 1.2;
        t.MtirFinanciamento = 0.055;
        const p_TaxaDesconto antes = t;
        IPlanilha& f = r.Folha(11);
        PreencherTaxaDesconto(f, t);
        EXPECT_EQ(t, antes);
        EXPECT_EQ(f.LerTexto(4, 7), c.texto);
        EXPECT_EQ(f.LerInteiro(4, 9), c.metodo == INT_MAX ? INT_MAX : c.metodo + 1);
        p_TaxaDesconto copia = antes;
        EXPECT_EQ(f.LerReal(5, 8), copia.TaxaUtilizada(-1));
        EXPECT_EQ(f.LerReal(14, 8), copia.TaxaUtilizada(2)); // TMA
        EXPECT_EQ(f.LerReal(19, 8), copia.TaxaUtilizada(3)); // CAPM, whatever method is stored
        // 1 "Informado", 2 "Calculado": any mode other than 0 is calculated, as the rate reads it
        EXPECT_EQ(f.LerInteiro(25, 8), c.modoPremio == 0 ? 1 : 2);
        EXPECT_EQ(f.LerReal(26, 8), 1.2);
        EXPECT_EQ(f.LerReal(72, 8), 0.055);
        // The template's monthly rate beside it is left to the template.
        EXPECT_EQ(f.LerFormula(5, 9), "=(1+H5)^(1/12)-1");
    }
}

// One written cash-flow worksheet and what it was filled from.
struct CasoFluxo {
    const char* nome;
    int tipo;
    int meses;
    bool comReceita;
    std::string arquivo;
    MatrixXd fluxo, financiamento;
    VectorXd vp;
    ResultadoFluxoRelatorio resultado;
};

class PlanilhaFluxo : public testing::Test {
protected:
    void Preencher(CasoFluxo& c)
    {
        Relatorio r(pasta, c.tipo, std::string(c.nome) + ".xlsx");
        c.arquivo = r.saida;
        c.fluxo = Fluxo(c.meses, c.comReceita);
        c.financiamento = MatrixXd::Zero(c.meses, 7);
        for (int i = 0; i < c.meses; ++i)
            for (int k = 0; k < 7; ++k) c.financiamento(i, k) = (i + k) % 3 == 0 ? 0.0 : 100.0 * (k + 1) + i;
        // The present values of the cash-flow columns, then of the financing columns (feasibility studies).
        if (c.tipo == 1) {
            c.vp = ValoresPresentes(c.fluxo);
        } else {
            MatrixXd ambas(c.meses, 34);
            ambas << c.fluxo, c.financiamento;
            c.vp = ValoresPresentes(ambas);
        }
        PreencherTaxaDesconto(r.Folha(11), Taxa());
        EntradasFluxoRelatorio e;
        e.tipoEstudo = c.tipo;
        e.fluxo = &c.fluxo;
        e.financiamento = &c.financiamento;
        e.valoresPresentes = &c.vp;
        e.dataEstudo = kDataEstudo;
        e.taxaMensal = kTaxaMensal;
        c.resultado = PreencherFluxoCaixa(r.Folha(12), e);
        r.livro->Fechar();
    }
    PastaTemporaria pasta;
};

TEST_F(PlanilhaFluxo, FortyMonthsForBothKindsWithTheirFormulasAsStored)
{
    for (int tipo : {1, 2}) {
        SCOPED_TRACE(tipo);
        CasoFluxo c{tipo == 1 ? "k1" : "k2", tipo, 40, true, {}, {}, {}, {}, {}};
        Preencher(c);
        EXPECT_EQ(c.resultado.meses, 40);
        const bool k1 = tipo == 1;
        // Columns after the cash flow: label, outflows, accumulations and shares, seven further right for k = 2.
        const std::string saidas = k1 ? "AJ" : "AQ", recAc = k1 ? "AN" : "AU", saiAc = k1 ? "AO" : "AV";
        const std::string acum = k1 ? "AK" : "AR", desc = k1 ? "AL" : "AS", rotulo = k1 ? "AF" : "AM";
        const std::string perc = k1 ? "AP" : "AW", percSai = k1 ? "AQ" : "AX";
        const auto f = Celulas(c.arquivo, "15-Fluxo_de_Caixa",
                               {saidas + "4",   recAc + "5",  saiAc + "5",  acum + "5",    "B10",       "C10",
                                "B11",          "B49",        "C49",        rotulo + "49", "B50",       "C50",
                                saidas + "49",  recAc + "10", recAc + "11", saiAc + "11",  perc + "10", perc + "11",
                                percSai + "11", acum + "17",  desc + "17",  acum + "18",   "D13",       "AE10",
                                "AE11",         "AK11",       "AE4",        "AE5",         "AK4",       "AK5"},
                               false);
        EXPECT_EQ(f.at(saidas + "4").texto,
                  "=NPV('14-Taxa de Desconto'!$I$5," + saidas + "11:" + saidas + "49)+" + saidas + "10");
        EXPECT_EQ(f.at(recAc + "5").texto, "=MAX($" + recAc + "$10:$" + recAc + "$49)");
        EXPECT_EQ(f.at(saiAc + "5").texto, "=MAX($" + saiAc + "$10:$" + saiAc + "$49)");
        EXPECT_DOUBLE_EQ(f.at(acum + "5").numero(), c.fluxo.col(26).sum());
        EXPECT_EQ(f.at("B10").texto, "dez-2025");
        EXPECT_EQ(f.at("B11").texto, "jan-2026");
        EXPECT_EQ(f.at("C10").numero(), 0.0);
        EXPECT_EQ(f.at("B49").texto, RotuloMesEstudo(kDataEstudo, 39));
        EXPECT_EQ(f.at(rotulo + "49").texto, f.at("B49").texto);
        EXPECT_EQ(f.at("C49").numero(), 39.0);
        EXPECT_EQ(f.at("B50").tipo, 'v');
        EXPECT_EQ(f.at("C50").tipo, 'v');
        EXPECT_EQ(f.at(saidas + "49").texto, "=SUM(J49:W49)+G49+AB49");
        // The accumulations carry the previous row when the month has nothing to add, and shares of a zero total
        // are zero.
        const std::string rl = k1 ? "AI" : "AP";
        EXPECT_EQ(f.at(recAc + "11").texto, "=IF(" + rl + "11<>0," + recAc + "10+" + rl + "11," + recAc + "10)");
        EXPECT_EQ(f.at(saiAc + "11").texto,
                  "=IF(" + saidas + "11<>0," + saiAc + "10+" + saidas + "11," + saiAc + "10)");
        EXPECT_EQ(f.at(percSai + "11").texto, "=IF($" + saiAc + "$5=0,0," + saiAc + "11/$" + saiAc + "$5)");
        if (k1) {
            EXPECT_EQ(f.at("AN10").texto, "=AH10");
            EXPECT_EQ(f.at("AP10").texto, "=IF($AN$5=0,0,AN10/$AN$5)");
        } else {
            EXPECT_EQ(f.at("AU10").texto, "=AO10");
            EXPECT_EQ(f.at("AW10").texto, "=IF($D$5=0,0,D10/$D$5)");
            EXPECT_EQ(f.at("AW11").texto, "=IF($D$5=0,0,IF(D11<>0,D11/$D$5+AW10,AW10))");
        }
        // Month 7 has operating flow, month 8 none: its accumulated cells stay blank.
        EXPECT_DOUBLE_EQ(f.at(acum + "17").numero(), c.fluxo.col(26).head(8).sum());
        EXPECT_NEAR(f.at(desc + "17").numero(), AcumularFco(c.fluxo.col(26), kTaxaMensal).descontado(7), 1e-9);
        EXPECT_EQ(f.at(acum + "18").tipo, 'v');
        // Month 3 sells nothing: a zero flow is the number 0 (the template shows it blank), which NPV() counts.
        EXPECT_EQ(f.at("D13").tipo, 'n');
        EXPECT_EQ(f.at("D13").numero(), 0.0);
        // The financing columns: only the feasibility report has them, with their present values and totals.
        if (k1) {
            EXPECT_EQ(f.at("AE11").tipo, 'v');
        } else {
            EXPECT_EQ(f.at("AE10").tipo, 'n');
            EXPECT_EQ(f.at("AE10").numero(), 0.0);
            EXPECT_EQ(f.at("AE11").numero(), c.financiamento(1, 0));
            EXPECT_EQ(f.at("AK11").numero(), c.financiamento(1, 6));
            EXPECT_EQ(f.at("AE4").numero(), c.vp(27));
            EXPECT_EQ(f.at("AK4").numero(), c.vp(33));
            EXPECT_EQ(f.at("AE5").numero(), c.financiamento.col(0).sum());
            EXPECT_EQ(f.at("AK5").numero(), c.financiamento.col(6).sum());
        }
    }
}

// Series of the wrong shape (a narrower cash flow, fewer present values, a shorter and narrower financing matrix)
// write what they hold and leave the rest blank or zero.
TEST_F(PlanilhaFluxo, WrongShapedSeriesWriteWhatTheyHold)
{
    Relatorio r(pasta, 2, "forma.xlsx");
    const MatrixXd fluxo = MatrixXd::Constant(5, 20, 3.0);
    const MatrixXd financiamento = MatrixXd::Constant(2, 4, 7.0);
    const VectorXd vp = VectorXd::Constant(3, 11.0);
    EntradasFluxoRelatorio e;
    e.tipoEstudo = 2;
    e.fluxo = &fluxo;
    e.financiamento = &financiamento;
    e.valoresPresentes = &vp;
    e.dataEstudo = kDataEstudo;
    e.taxaMensal = kTaxaMensal;
    IPlanilha& f = r.Folha(12);
    const ResultadoFluxoRelatorio res = PreencherFluxoCaixa(f, e);
    EXPECT_EQ(res.meses, 5);
    EXPECT_FALSE(res.paybacks.simples.encontrado);
    EXPECT_EQ(f.LerReal(4, 6), 11.0);             // F4: present value of column 2
    EXPECT_EQ(f.LerReal(4, 7), 0.0);              // G4: beyond the present values
    EXPECT_EQ(f.LerReal(5, 23), 15.0);            // W5: the last column there is, summed
    EXPECT_EQ(f.Tipo(10, 24), TipoCelula::Vazia); // X10: beyond the cash flow
    EXPECT_EQ(f.Tipo(10, 30), TipoCelula::Vazia); // AD10
    EXPECT_EQ(f.LerReal(11, 34), 7.0);            // AH11: financing column 3, month 1
    EXPECT_EQ(f.Tipo(11, 35), TipoCelula::Vazia); // AI11: beyond the financing columns
    EXPECT_EQ(f.Tipo(12, 31), TipoCelula::Vazia); // AE12: beyond the financing months
    EXPECT_EQ(f.LerInteiro(14, 3), 4);            // C14: the last month
}

// The band's formulas as a spreadsheet computes them, against the same quantities computed from the fixture.
TEST_F(PlanilhaFluxo, LibreOfficeComputesTheBandFromTheSeries)
{
    if (!TemSoffice()) GTEST_SKIP() << "LibreOffice não instalado";
    std::vector<CasoFluxo> casos = {
        {"k1_40", 1, 40, true, {}, {}, {}, {}, {}},
        {"k2_40", 2, 40, true, {}, {}, {}, {}, {}},
        {"k1_1", 1, 1, true, {}, {}, {}, {}, {}},
        {"k2_3_sem_receita", 2, 3, false, {}, {}, {}, {}, {}},
        {"k1_4_sem_receita", 1, 4, false, {}, {}, {}, {}, {}},
    };
    std::vector<std::string> arquivos;
    for (CasoFluxo& c : casos) {
        Preencher(c);
        arquivos.push_back(c.arquivo);
    }
    const std::string recalculados = pasta.Arquivo("recalculados");
    Recalcular(arquivos, recalculados, pasta.Arquivo("perfil"));

    for (const CasoFluxo& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string arquivo = recalculados + "/" + c.nome + ".xlsx";
        const Linhas erros = Conferir({"erros", arquivo, "15-Fluxo_de_Caixa"});
        EXPECT_TRUE(erros.empty()) << erros.front()[0] << " " << erros.front()[1];

        const int n = c.meses, ultima = n + 9;
        const bool k1 = c.tipo == 1;
        const std::string saidas = k1 ? "AJ" : "AQ", recAc = k1 ? "AN" : "AU", saiAc = k1 ? "AO" : "AV";
        const std::string perc = k1 ? "AP" : "AW", percSai = k1 ? "AQ" : "AX";
        std::vector<std::string> refs = {saidas + "4", recAc + "5", saiAc + "5"};
        for (const std::string& col : {saidas, recAc, saiAc, perc, percSai}) {
            const auto r = Coluna(col, 10, ultima);
            refs.insert(refs.end(), r.begin(), r.end());
        }
        const auto v = Celulas(arquivo, "15-Fluxo_de_Caixa", refs, true);

        // The present value of the outflows is the sum of the present values of the columns it adds.
        double vpSaidas = c.vp(3) + c.vp(24);
        for (int k = 6; k <= 19; ++k) vpSaidas += c.vp(k);
        EXPECT_NEAR(Numero(v, saidas + "4"), vpSaidas, 1e-9 * std::abs(vpSaidas));

        std::vector<double> s(n), ra(n), sa(n), pr(n);
        for (int i = 0; i < n; ++i) {
            s[i] = c.fluxo(i, 3) + c.fluxo(i, 24);
            for (int k = 6; k <= 19; ++k) s[i] += c.fluxo(i, k);
            const double anteriorR = i ? ra[i - 1] : 0.0, anteriorS = i ? sa[i - 1] : 0.0;
            ra[i] = i == 0 ? c.fluxo(0, 0) : (c.fluxo(i, 2) != 0.0 ? anteriorR + c.fluxo(i, 2) : anteriorR);
            sa[i] = i == 0 ? s[0] : (s[i] != 0.0 ? anteriorS + s[i] : anteriorS);
        }
        const double maxR = *std::max_element(ra.begin(), ra.end()), maxS = *std::max_element(sa.begin(), sa.end());
        const double receita = c.fluxo.col(0).sum();
        EXPECT_NEAR(Numero(v, recAc + "5"), maxR, 1e-9);
        EXPECT_NEAR(Numero(v, saiAc + "5"), maxS, 1e-9);
        double acumulada = 0.0;
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const std::string r = std::to_string(10 + i);
            acumulada += receita == 0.0 ? 0.0 : c.fluxo(i, 0) / receita;
            EXPECT_NEAR(Numero(v, saidas + r), s[i], 1e-9);
            EXPECT_NEAR(Numero(v, recAc + r), ra[i], 1e-9);
            EXPECT_NEAR(Numero(v, saiAc + r), sa[i], 1e-9);
            EXPECT_NEAR(Numero(v, perc + r), k1 ? (maxR == 0.0 ? 0.0 : ra[i] / maxR) : acumulada, 1e-12);
            EXPECT_NEAR(Numero(v, percSai + r), maxS == 0.0 ? 0.0 : sa[i] / maxS, 1e-12);
        }
    }
}

MCVariavel Variavel(int j)
{
    MCVariavel v;
    v.Distribuicao = 1 + j % 4;
    v.Etapa = 1 + j % 2;
    v.Origem = j % 8;
    v.EscolhaValor = j % 2;
    v.Media = 100.0 + j;
    v.DesvioPadrao = 5.0;
    v.LimiteInferior = 80.0 + j;
    v.LimiteSuperior = 120.0 + j;
    v.Nome = TextoLargo::DeUtf8("Var " + std::to_string(j + 1));
    v.Descricao = TextoLargo::DeUtf8("Descrição " + std::to_string(j + 1));
    return v;
}

// 30 variables over 50 scenarios with their results: a column each, the result beside them at double width, the
// scenarios below and a scatter chart for each of the first 25.
TEST(PlanilhaMonteCarlo, ThirtyVariablesWithResults)
{
    PastaTemporaria pasta;
    Relatorio r(pasta, 1, "mc.xlsx");
    DadosMonteCarloRelatorio d;
    const int v = 30, cenarios = 50;
    for (int j = 0; j < v; ++j) d.variaveis.push_back(Variavel(j));
    // The last variable's limits make no interval: its axis is left automatic (it gets no chart anyway; the 25th
    // does the same below).
    d.variaveis[24].LimiteInferior = d.variaveis[24].LimiteSuperior = 7.0;
    d.amostras.resize(cenarios, v + 1);
    for (int s = 0; s < cenarios; ++s)
        for (int j = 0; j <= v; ++j) d.amostras(s, j) = j == v ? -1000.0 + 10.0 * s : 100.0 + j + std::sin(s + j);
    d.estatisticas = {-755.0, -1000.0, -510.0, 144.0};
    d.comResultados = true;
    IPlanilha& f = r.Folha(14);
    const double largura = f.LerLarguraColuna(33);
    PreencherMonteCarlo(f, d);
    EXPECT_DOUBLE_EQ(f.LerLarguraColuna(33), 2.0 * largura);
    r.livro->Fechar();

    std::vector<std::string> refs = {"C4",  "AF4",  "AG4", "AH4", "AG6", "AG7",  "AG8",  "AG9",
                                     "C11", "AF13", "B19", "B68", "C19", "AG68", "AH19", "B69"};
    for (int j = 0; j < 8; ++j) refs.push_back(NumeroParaColuna(3 + j) + "14");
    const auto c = Celulas(r.saida, "18-Montecarlo", refs, false);
    EXPECT_EQ(c.at("C4").texto, "Var 1");
    EXPECT_EQ(c.at("AF4").texto, "Var 30");
    EXPECT_EQ(c.at("AG4").texto, "Investimento Inicial");
    EXPECT_EQ(c.at("AH4").tipo, 'v');
    // Mean, standard deviation, minimum, maximum.
    EXPECT_EQ(c.at("AG6").numero(), -755.0);
    EXPECT_EQ(c.at("AG7").numero(), 144.0);
    EXPECT_EQ(c.at("AG8").numero(), -1000.0);
    EXPECT_EQ(c.at("AG9").numero(), -510.0);
    EXPECT_EQ(c.at("C11").numero(), 1.0);
    EXPECT_EQ(c.at("AF13").texto, "Descrição 30");
    EXPECT_EQ(c.at("B19").numero(), 1.0);
    EXPECT_EQ(c.at("B68").numero(), 50.0);
    EXPECT_EQ(c.at("B69").tipo, 'v');
    EXPECT_EQ(c.at("C19").numero(), d.amostras(0, 0));
    EXPECT_EQ(c.at("AG68").numero(), d.amostras(49, 30));
    EXPECT_EQ(c.at("AH19").tipo, 'v');
    // Row 14 by origin 0..7 (stages 1, 2, 1, ...; value choice 0, 1, 0, ...): a price statistic for none and the
    // sale prices, the spend kind for an item outside the CUB, nothing for months and the CUB.
    const auto estatistica = [](int k) {
        return std::string(vocabulario::texto(vocabulario::Tabela::NomesEstatisticaPreco, k, "?"));
    };
    const std::string linha14[] = {estatistica(0), estatistica(1), "", "", "", "Gasto Total($)", "", ""};
    for (int j = 0; j < 8; ++j) EXPECT_EQ(c.at(NumeroParaColuna(3 + j) + "14").texto, linha14[j]) << j;

    // Every number written takes the format of its row or column in the template: scenario numbers and stages as
    // integers, samples and statistics with two to four decimals (never the sixteen digits of no format).
    const Linhas formatos = Conferir(
        {"formatos", r.saida, "18-Montecarlo", "B19", "B68", "C11", "AF11", "C6", "AG6", "C19", "AF40", "AG68"});
    ASSERT_EQ(formatos.size(), 9u);
    for (std::size_t k = 0; k < formatos.size(); ++k) {
        ASSERT_EQ(formatos[k].size(), 2u);
        EXPECT_EQ(formatos[k][1], k < 4 ? "0" : "#,##0.00##") << formatos[k][0];
    }

    const Linhas mesclas = Conferir({"mesclas", r.saida, "18-Montecarlo"});
    EXPECT_NE(std::find(mesclas.begin(), mesclas.end(), std::vector<std::string>{"AG4:AG5"}), mesclas.end());

    const Linhas g = Conferir({"graficos", r.saida, "18-Montecarlo"});
    ASSERT_EQ(g.size(), 25u);
    for (int t = 0; t < 25; ++t) {
        SCOPED_TRACE(t);
        ASSERT_GE(g[t].size(), 9u);
        EXPECT_EQ(g[t][0], std::to_string(4 + t));
        EXPECT_EQ(g[t][1], std::to_string(20 + t));
        EXPECT_EQ(g[t][2], std::to_string(8 + t));
        EXPECT_EQ(g[t][3], std::to_string(18 + t));
        EXPECT_EQ(g[t][4], "scatterChart");
        EXPECT_EQ(g[t][5], "Var " + std::to_string(t + 1) + " x VPL");
        const std::string x = NumeroParaColuna(3 + t);
        EXPECT_EQ(g[t][7], "'18-Montecarlo'!$" + x + "$19:$" + x + "$68");
        EXPECT_EQ(g[t][8], "'18-Montecarlo'!$AG$19:$AG$68");
    }
    // Axes padded by a share of the limits' width: 5 % of 40 either side of [80, 120], 2 % of 490 around the
    // results; limits that make no interval leave the axis automatic.
    EXPECT_EQ(g[0][6], "78:122,-1009.8:-500.2");
    EXPECT_EQ(g[24][6], "auto:auto,-1009.8:-500.2");
}

TEST(PlanilhaMonteCarlo, StageZeroAndNoResults)
{
    PastaTemporaria pasta;
    Relatorio r(pasta, 1, "mc.xlsx");
    DadosMonteCarloRelatorio d;
    for (int origem : {1, 5, 4}) {
        MCVariavel v = Variavel(0);
        v.Origem = origem;
        v.Etapa = 0;
        d.variaveis.push_back(v);
    }
    d.amostras = MatrixXd::Constant(10, 3, 1.0);
    PreencherMonteCarlo(r.Folha(14), d);
    r.livro->Fechar();
    const auto c = Celulas(r.saida, "18-Montecarlo", {"C14", "D14", "E14", "E4", "F4", "B19", "C19"}, false);
    // Without a stage a price or item variable names no statistic; without results only the variables are written.
    EXPECT_EQ(c.at("C14").tipo, 'v');
    EXPECT_EQ(c.at("D14").tipo, 'v');
    EXPECT_EQ(c.at("E14").tipo, 'v');
    EXPECT_EQ(c.at("E4").texto, "Var 1");
    EXPECT_EQ(c.at("F4").tipo, 'v');
    EXPECT_EQ(c.at("B19").tipo, 'v');
    EXPECT_EQ(c.at("C19").tipo, 'v');
    EXPECT_TRUE(Conferir({"graficos", r.saida, "18-Montecarlo"}).empty());
}

// The eight cash-flow charts as the chart parts hold them: anchor rows (columns B to P), kind, title, axis limits
// and references, for the involutive layout and the feasibility one (seven columns further right).
TEST(GraficosFluxo, EightChartsReadFromTheirParts)
{
    PastaTemporaria pasta;
    for (int tipo : {1, 2}) {
        SCOPED_TRACE(tipo);
        Relatorio r(pasta, tipo, "graficos.xlsx");
        GerarGraficosFluxoCaixa(r.Folha(15), tipo, 40);
        r.livro->Fechar();
        const Linhas g = Conferir({"graficos", r.saida, "19-Gráficos"});
        ASSERT_EQ(g.size(), 8u);
        const bool k1 = tipo == 1;
        const auto faixa = [](const std::string& col) { return "'15-Fluxo_de_Caixa'!$" + col + "$10:$" + col + "$49"; };
        const auto nome = [](const std::string& col) { return "'15-Fluxo_de_Caixa'!$" + col + "$9"; };
        const std::string rot = k1 ? "AF" : "AM";
        // Name, categories, values per series.
        const auto serie = [&](const std::string& col) {
            return std::vector<std::string>{nome(col), faixa(rot), faixa(col)};
        };
        const auto series = [&](std::initializer_list<const char*> k1cols, std::initializer_list<const char*> k2cols) {
            std::vector<std::string> refs;
            for (const char* col : k1 ? k1cols : k2cols) {
                const auto s = serie(col);
                refs.insert(refs.end(), s.begin(), s.end());
            }
            return refs;
        };
        const auto composicao = [](int linha) {
            const std::string l = std::to_string(linha);
            return std::vector<std::string>{
                "('15-Fluxo_de_Caixa'!$G$9,'15-Fluxo_de_Caixa'!$J$9:$W$9,'15-Fluxo_de_Caixa'!$AB$9)",
                "('15-Fluxo_de_Caixa'!$G$" + l + ",'15-Fluxo_de_Caixa'!$J$" + l + ":$W$" + l +
                    ",'15-Fluxo_de_Caixa'!$AB$" + l + ")"};
        };
        const struct {
            int linha1, linha2;
            const char* tipos;
            const char* titulo;
            std::vector<std::string> refs;
        } esperados[] = {
            {119, 142, "lineChart", "FCO - Fluxo de Caixa Operacional Líquido - Acumulado c/ Terreno ($)",
             series({"AK"}, {"AR"})},
            {27, 49, "barChart,lineChart", "Receita de Vendas", series({"AH", "AN"}, {"AO", "AU"})},
            {71, 93, "barChart,lineChart", "Despesas", series({"AJ", "AO"}, {"AQ", "AV"})},
            {95, 117, "lineChart", "Receita x Despesas x FCO", series({"AO", "AD", "AN"}, {"AV", "AD", "AU"})},
            {144, 190, "pieChart", "Composição das Despesas - a VPL", composicao(4)},
            {192, 230, "pieChart", "Composição das Despesas - Nominais", composicao(5)},
            {51, 68, "lineChart", "% de Receitas Acumuladas", series({"AP", "AQ"}, {"AW", "AX"})},
            {4, 24, "lineChart", "Exposição do Fluxo de Caixa ($)", series({"AK"}, {"AR"})},
        };
        for (std::size_t k = 0; k < 8; ++k) {
            SCOPED_TRACE(k + 1);
            const auto& e = esperados[k];
            ASSERT_GE(g[k].size(), 7u);
            EXPECT_EQ(g[k][0], std::to_string(e.linha1));
            EXPECT_EQ(g[k][1], std::to_string(e.linha2));
            EXPECT_EQ(g[k][2], "2");
            EXPECT_EQ(g[k][3], "16");
            EXPECT_EQ(g[k][4], e.tipos);
            EXPECT_EQ(g[k][5], e.titulo);
            // No axis has a fixed scale: studies of any length show all their months.
            EXPECT_EQ(g[k][6].find_first_of("0123456789"), std::string::npos) << g[k][6];
            EXPECT_EQ(std::vector<std::string>(g[k].begin() + 7, g[k].end()), e.refs);
        }
        // The month labels of the charts whose series go below zero (1, 4 and 8) sit at the bottom of the plot.
        const Linhas eixos = Conferir({"eixos", r.saida, "19-Gráficos"});
        ASSERT_EQ(eixos.size(), 8u);
        for (std::size_t k : {0u, 3u, 7u}) {
            ASSERT_FALSE(eixos[k].empty());
            EXPECT_EQ(eixos[k][0], "catAx:low") << "chart " << k + 1;
        }
        EXPECT_EQ(eixos[1][0], "catAx:nextTo");
    }
}

} // namespace
