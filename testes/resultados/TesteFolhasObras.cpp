// The works budget, works schedule and swap-values sheets over fixture inputs and series: the budget's worked
// numbers and block offsets, the schedule's geometry and all-stage accumulated column, the swap sheet's fixed shape.
#include "AuxiliaresTesteFolha.h"
#include "FonteFixa.h"
#include "resultados/ConstrutoresFolha.h"

#include <gtest/gtest.h>

namespace {

CItemCUBRecord ItemCUB(double area, int noCoeficiente, double fator = 1.0, double bdi = 0.0)
{
    CItemCUBRecord i;
    i.descricao = L"Torre";
    i.areaConstruida = area;
    i.noCoeficiente = noCoeficiente;
    i.fatorAreaEquivalente = fator;
    i.bdi = bdi;
    return i;
}

// A schedule of `meses` months and `etapas` stages whose value column of stage s holds `valores`.
Eigen::MatrixXd Cronograma(int etapas, const std::vector<double>& valores)
{
    const int meses = static_cast<int>(valores.size());
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(meses, 3 * etapas);
    double total = 0.0;
    for (double v : valores) total += v;
    for (int s = 0; s < etapas; ++s) {
        double acumulado = 0.0;
        for (int i = 0; i < meses; ++i) {
            acumulado += valores[std::size_t(i)];
            m(i, 3 * s) = total == 0.0 ? 0.0 : acumulado / total;
            m(i, 3 * s + 1) = total == 0.0 ? 0.0 : valores[std::size_t(i)] / total;
            m(i, 3 * s + 2) = valores[std::size_t(i)];
        }
    }
    return m;
}

} // namespace

TEST(FolhaOrcamento, ValoresDoBlocoEInicioDaSegundaEtapa)
{
    FonteFixa fonte;
    fonte.etapas = 2;
    fonte.entradas.Etapas.resize(2);
    EtapaInstantaneo& e = fonte.entradas.Etapas[0];
    e.ValorCUB = 2000.0;
    // 1,000,000 without BDI: 300 m² + 200 m² at factor 1 and CUB 2,000; the third outside the coefficient.
    e.ItensCUB = {ItemCUB(300, 1, 1.0, 0.1), ItemCUB(150, 0, 0.5), ItemCUB(125, 1, 1.0)};
    CItemForaCUBRecord fora;
    fora.descricao = L"Muro";
    fora.percentualCUB = 0.1;
    fora.unitario = 200;
    fora.areaConstruida = 50;
    fora.valorAbsoluto = 5000;
    fora.bdi = 0.2;
    fora.noCoeficiente = 1;
    e.ItensForaCUB = {fora, CItemForaCUBRecord{}};
    fonte.entradas.Etapas[1].ValorCUB = 1500.0;
    fonte.nomesCUB = {L"R8-N", L"H12"};
    Eigen::MatrixXd custos(2, 1);
    custos << 1234567.0, 0.0;
    fonte.series[SerieResultado::CustoObrasEtapas] = custos;

    FolhaResultado f;
    MontarFolha(5, f, fonte);
    EXPECT_EQ(f.QtdColunas(), 12);
    EXPECT_EQ(f.LarguraColuna(2), 120);
    EXPECT_EQ(f.QtdLinhas(), 5 + 10 * 2 + 4);
    EXPECT_EQ(Texto(f, 1, 1), "ORÇAMENTO DE OBRAS");
    EXPECT_EQ(Texto(f, 4, 1), "Etapa 1");
    EXPECT_EQ(Numero(f, 5, 2), 1234567.0);
    EXPECT_EQ(f.Celula(5, 2)->unidade, 2);
    EXPECT_EQ(Texto(f, 4, 8), "R8-N");
    EXPECT_EQ(Numero(f, 4, 10), 2000.0);
    EXPECT_EQ(f.Celula(4, 10)->unidade, 3);
    // CUB items from row 8: H = a x f, I = a x f x CUB, K with the BDI, J the BDI in %.
    EXPECT_EQ(std::get<int>(f.Valor(8, 1)), 1);
    EXPECT_EQ(Texto(f, 8, 2), "Torre");
    EXPECT_EQ(Texto(f, 8, 5), "Sim");
    EXPECT_EQ(Texto(f, 9, 5), "Não");
    EXPECT_EQ(Numero(f, 9, 7), 75.0);
    EXPECT_EQ(Numero(f, 9, 8), 150000.0);
    EXPECT_DOUBLE_EQ(Numero(f, 8, 10), 660000.0);
    EXPECT_DOUBLE_EQ(Numero(f, 8, 9), 10.0);
    // Totals row t = 4 + 4 + 3: the "Área no Coef." total sums only the items marked "Sim".
    EXPECT_EQ(Texto(f, 11, 1), "Totalização (CUB)");
    EXPECT_EQ(Numero(f, 11, 3), 575.0);
    EXPECT_EQ(Numero(f, 11, 5), 425.0);
    EXPECT_EQ(Numero(f, 11, 8), 1000000.0);
    EXPECT_EQ(Texto(f, 11, 4), "");
    // The outside item: 0.1 x 1,000,000 + 200 x 50 + 5,000 = 115,000; with a BDI of 0.2, 138,000.
    EXPECT_EQ(Texto(f, 12, 1), "Itens não contemplados pelo CBU - % do CBU ou Custos em valores absolutos");
    EXPECT_EQ(Texto(f, 13, 6), "% do CUB");
    EXPECT_DOUBLE_EQ(Numero(f, 15, 8), 115000.0);
    EXPECT_DOUBLE_EQ(Numero(f, 15, 10), 138000.0);
    EXPECT_DOUBLE_EQ(Numero(f, 15, 6), 10.0);
    EXPECT_EQ(Texto(f, 17, 1), "Totalização (Itens fora do CUB)");
    EXPECT_EQ(Numero(f, 17, 7), 5000.0);
    EXPECT_DOUBLE_EQ(Numero(f, 17, 10), 138000.0);
    // Three CUB items and two outside ones: the second block starts at row 4 + 10 + 5 = 19, with its empty lists.
    EXPECT_EQ(Texto(f, 19, 1), "Etapa 2");
    EXPECT_EQ(Texto(f, 19, 8), "H12");
    EXPECT_EQ(Numero(f, 20, 2), 0.0);
    EXPECT_EQ(Texto(f, 23, 1), "Totalização (CUB)");
    EXPECT_EQ(Numero(f, 23, 8), 0.0);
    EXPECT_EQ(Texto(f, 27, 1), "Totalização (Itens fora do CUB)");
    EXPECT_EQ(f.QtdLinhas(), 29);
}

TEST(FolhaCronograma, GeometriaPorEtapasEGraficos)
{
    const struct {
        int etapas, meses;
        const char* ultimaColuna;
        int graficos;
    } casos[] = {{1, 12, "O", 1}, {5, 3, "AA", 5}, {2, 1, "R", 0}, {3, 40, "U", 3}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.etapas * 100 + caso.meses);
        FonteFixa fonte;
        fonte.etapas = caso.etapas;
        fonte.series[SerieResultado::CronogramaObras] = Cronograma(caso.etapas, std::vector<double>(caso.meses, 10.0));
        FolhaResultado f;
        MontarFolha(6, f, fonte);
        EXPECT_EQ(f.QtdColunas(), 3 * caso.etapas + 12);
        EXPECT_EQ(f.TituloColuna(f.QtdColunas() - 1), caso.ultimaColuna);
        EXPECT_EQ(f.QtdLinhas(), std::max(11 * caso.etapas, caso.meses + 6));
        EXPECT_EQ(Texto(f, 1, 1), "CRONOGRAMA DE OBRAS");
        EXPECT_EQ(Texto(f, 4, 6 + 3 * (caso.etapas - 1)), QStringLiteral("Etapa: %1").arg(caso.etapas));
        EXPECT_EQ(Texto(f, 5, 6 + 3 * caso.etapas - 1), "Valor");
        ASSERT_EQ(int(f.Graficos().size()), caso.graficos);
        const int coluna = 3 * caso.etapas + 7;
        for (int s = 0; s < caso.graficos; ++s) {
            EXPECT_EQ(f.Graficos()[std::size_t(s)].faixa,
                      (IntervaloFolha{coluna, 1 + 11 * s, coluna + 3, 10 + 11 * s}));
            EXPECT_EQ(f.Graficos()[std::size_t(s)].grafico.titulo, QStringLiteral("Etapa %1").arg(s + 1));
        }
    }
}

TEST(FolhaCronograma, AcumuladoDeTodasAsEtapasDesdeOMesZero)
{
    FonteFixa fonte;
    fonte.etapas = 2;
    // Works from month 0; month 2 without works; the stages' shares of 0.123456 show in four decimals.
    Eigen::MatrixXd m = Cronograma(2, {40.0, 60.0, 0.0, 100.0});
    m(0, 1) = 0.123456;
    fonte.series[SerieResultado::CronogramaObras] = m;
    FolhaResultado f;
    MontarFolha(6, f, fonte);
    EXPECT_EQ(Texto(f, 6, 1), "nov-2023");
    EXPECT_EQ(std::get<int>(f.Valor(9, 2)), 3);
    EXPECT_EQ(Numero(f, 6, 5), 80.0);
    EXPECT_EQ(Texto(f, 8, 5), " - ");
    EXPECT_DOUBLE_EQ(Numero(f, 6, 7), 12.3456);
    EXPECT_EQ(f.Celula(6, 7)->decimais, 4);
    EXPECT_EQ(ModeloFolha::TextoExibido(f, 6, 7).right(5), QStringLiteral("3456%"));
    EXPECT_EQ(Texto(f, 8, 8), " - ");
    // D from month 0 ends at 100 %, E is each month's part; the month without works adds nothing (" - ").
    const double acumulado[] = {20.0, 50.0, 50.0, 100.0};
    const double mes[] = {20.0, 30.0, 0.0, 50.0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(Numero(f, 6 + i, 3), acumulado[i]);
        if (mes[i] == 0.0)
            EXPECT_EQ(Texto(f, 6 + i, 4), " - ");
        else
            EXPECT_DOUBLE_EQ(Numero(f, 6 + i, 4), mes[i]);
    }
    EXPECT_EQ(Numero(f, 9, 3), 100.0);
    EXPECT_EQ(Numero(f, 9, 6), 100.0); // the stages' own accumulated column agrees
    EXPECT_EQ(f.Graficos()[1].grafico.Serie(QStringLiteral("Acumulado"))->pontos.last().y(), 100.0);
}

TEST(FolhaCronograma, TotalZeroMostraTracoEUmMesSemGrafico)
{
    FonteFixa fonte;
    fonte.series[SerieResultado::CronogramaObras] = Eigen::MatrixXd::Zero(3, 3);
    FolhaResultado f;
    MontarFolha(6, f, fonte);
    for (int i = 0; i < 3; ++i)
        for (int c = 3; c <= 8; ++c) EXPECT_EQ(Texto(f, 6 + i, c), " - ") << i << "," << c;

    fonte.series[SerieResultado::CronogramaObras] = Cronograma(1, {50.0});
    FolhaResultado um;
    MontarFolha(6, um, fonte);
    EXPECT_EQ(Numero(um, 6, 3), 100.0);
    EXPECT_TRUE(um.Graficos().empty());

    fonte.series[SerieResultado::CronogramaObras] = Eigen::MatrixXd(0, 3);
    FolhaResultado vazio;
    MontarFolha(6, vazio, fonte);
    EXPECT_EQ(vazio.QtdLinhas(), 11);
    EXPECT_EQ(Texto(vazio, 5, 1), "Data Referência");
}

TEST(FolhaPermuta, LinhasFixasRazaoEFormatos)
{
    FonteFixa fonte;
    fonte.tipoEstudo = 2;
    fonte.etapas = 2;
    fonte.entradas.Etapas.resize(2);
    fonte.entradas.Etapas[0].Permuta = {1, 4, 9, 0.25};
    Eigen::MatrixXd w = Eigen::MatrixXd::Zero(15, 2);
    for (int k = 0; k < 15; ++k) w(k, 0) = k + 1;
    w(4, 0) = w(9, 0) = w(14, 0) = 0.1;
    Eigen::MatrixXd v(5, 2);
    v << 1000, 2000, 10, 20, 500, 800, 2, 2.5, 100, 100;
    Eigen::MatrixXd custos(2, 1);
    custos << 700, 900;
    fonte.series[SerieResultado::Permutas] = w;
    fonte.series[SerieResultado::Vgv] = v;
    fonte.series[SerieResultado::CustoObrasEtapas] = custos;
    FolhaResultado f;
    MontarFolha(7, f, fonte);
    EXPECT_EQ(f.QtdColunas(), 6);
    EXPECT_EQ(f.QtdLinhas(), 42);
    EXPECT_EQ(Texto(f, 1, 1), "Valores Permutados");
    EXPECT_EQ(Texto(f, 4, 2), "Parâmtros para Permuta");
    EXPECT_EQ(Texto(f, 4, 4), "Etapa 2");
    EXPECT_EQ(*f.MesclaDe(12, 1), (IntervaloFolha{1, 10, 1, 16}));
    EXPECT_EQ(Numero(f, 5, 3), 1000.0);
    EXPECT_EQ(Numero(f, 9, 4), 100.0);
    // Row 10: the stage share x 100 without a unit; rows 16, 22, 28 and 33 in %.
    EXPECT_EQ(Numero(f, 10, 3), 25.0);
    EXPECT_EQ(f.Celula(10, 3)->unidade, 0);
    EXPECT_EQ(Texto(f, 11, 3), "% de Área Comerc. - Preço de Venda");
    EXPECT_EQ(Texto(f, 17, 3), "Unid.Imobiliárias - Custo");
    EXPECT_EQ(Texto(f, 23, 3), ""); // a kind outside the table
    EXPECT_EQ(f.Estilo(11, 3).alinhamento, AlinharDireita);
    EXPECT_EQ(Numero(f, 12, 3), 1.0);
    EXPECT_EQ(Numero(f, 16, 3), 10.0);
    EXPECT_EQ(f.Celula(16, 3)->unidade, 1);
    EXPECT_EQ(Numero(f, 27, 3), 14.0);
    // Totals and the stage summary.
    EXPECT_EQ(Numero(f, 29, 3), 1.0 + 6.0 + 11.0);
    EXPECT_EQ(Numero(f, 32, 3), 9.0 + 14.0);
    EXPECT_DOUBLE_EQ(Numero(f, 33, 3), 20.0);
    EXPECT_EQ(f.Celula(33, 3)->unidade, 1);
    EXPECT_EQ(Numero(f, 34, 3), 1000.0 - 18.0);
    EXPECT_EQ(Numero(f, 37, 3), 700.0);
    EXPECT_EQ(Numero(f, 38, 3), 700.0 - 23.0);
    EXPECT_EQ(Numero(f, 38, 4), 900.0);
    // Without a feasibility result the ratio is 1, in eight decimals.
    EXPECT_EQ(Texto(f, 40, 1), "FVC");
    EXPECT_EQ(Numero(f, 40, 3), 1.0);
    EXPECT_EQ(f.Celula(40, 3)->decimais, 8);
    fonte.viabilidade.Presente = 1;
    fonte.viabilidade.Parametros.Indice = 1.0625;
    FolhaResultado comResultado;
    MontarFolha(7, comResultado, fonte);
    EXPECT_EQ(Numero(comResultado, 40, 3), 1.0625);
}

// Series of the wrong shape (the kernels' 1 x 1 zero matrix, missing rows or columns, more than asked for), inputs
// with fewer stages than the header and loan counts outside 1-10: every sheet is built, nothing is read out of
// bounds, and the swap sheet keeps its 42 rows.
TEST(FolhasFormaErrada, SeriesEMatrizesDeQualquerForma)
{
    const struct {
        const char* nome;
        Eigen::Index linhas, colunas;
    } formas[] = {
        {"1x1", 1, 1}, {"vazia", 0, 0}, {"colunas a menos", 6, 2}, {"linhas a menos", 2, 40}, {"maior", 20, 45}};
    for (const auto& forma : formas) {
        for (int emprestimos : {0, 11}) {
            SCOPED_TRACE(std::string(forma.nome) + " / " + std::to_string(emprestimos));
            FonteFixa fonte;
            fonte.etapas = 3;
            fonte.entradas.QtdEtapas = 3;
            fonte.entradas.Etapas.resize(1); // fewer than the header says
            fonte.entradas.Etapas[0].ItensCUB.resize(2);
            fonte.entradas.QtdEmprestimos = emprestimos;
            fonte.nomesCUB = {L"só um"};
            const Eigen::MatrixXd m = Eigen::MatrixXd::Constant(forma.linhas, forma.colunas, 3.0);
            for (SerieResultado s : {SerieResultado::Vgv, SerieResultado::CronogramaObras,
                                     SerieResultado::CustoObrasEtapas, SerieResultado::Permutas})
                fonte.series[s] = m;
            fonte.fluxo = m;
            fonte.financiamento = m;
            fonte.vpl = Eigen::VectorXd::Constant(std::min<Eigen::Index>(forma.colunas, 40), 2.0);
            fonte.monteCarlo.variaveis.resize(3);
            fonte.monteCarlo.amostras = m;
            fonte.monteCarlo.resultado = true;
            for (int tipoEstudo : {1, 2}) {
                fonte.tipoEstudo = tipoEstudo;
                for (int tipo : {5, 6, 7, 14, 15, 16, 17}) {
                    SCOPED_TRACE(tipo * 10 + tipoEstudo);
                    FolhaResultado f;
                    MontarFolha(tipo, f, fonte);
                    if (tipo == 7) {
                        EXPECT_EQ(f.QtdLinhas(), 42);
                        EXPECT_EQ(Texto(f, 38, 2), "Orçamento efetivo a ser pago");
                    }
                    if (tipo == 16) {
                        EXPECT_GE(f.QtdLinhas(), 96);
                    }
                    if (tipo != 17) {
                        EXPECT_EQ(Texto(f, 1, 1), TituloFolha(tipo, tipoEstudo));
                    }
                }
            }
        }
    }
}

// A model read that fails halfway: the error reaches the window (which says so), the sheet keeps what was built.
TEST(FolhasFormaErrada, FalhaDeLeituraDeixaAFolhaParcial)
{
    FonteFixa fonte;
    fonte.entradas.Etapas.resize(1);
    fonte.falharSeries = true;
    for (int tipo : {5, 6, 7}) {
        SCOPED_TRACE(tipo);
        FolhaResultado f;
        EXPECT_THROW(MontarFolha(tipo, f, fonte), std::runtime_error);
        EXPECT_EQ(Texto(f, 1, 1), TituloFolha(tipo, 1));
    }
}
