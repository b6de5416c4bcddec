// The Monte Carlo sheet over fixture variables and samples: geometry and histogram places by variable count, with
// and without the scenario results, and the association rows of each origin.
#include "AuxiliaresTesteFolha.h"
#include "FonteFixa.h"
#include "resultados/ConstrutoresFolha.h"

#include <gtest/gtest.h>

namespace {

// All variables share one distribution and the same statistics, so the association test can expect
// Triangular, 10 and 15 in rows 5, 6 and 9 of any column. Only origin, stage, item and choice
// differ, and the name V<item> becomes the scenario header, which puts V0 over column 2.
MCVariavel Variavel(int origem, int etapa, int item, int escolha = 0)
{
    MCVariavel v;
    v.Distribuicao = DistribuicaoMC::Triangular;
    v.Origem = origem;
    v.Etapa = etapa;
    v.Item = item;
    v.EscolhaValor = escolha;
    v.Media = 10.0;
    v.DesvioPadrao = 1.5;
    v.LimiteInferior = 5.0;
    v.LimiteSuperior = 15.0;
    v.Nome = TextoLargo(L"V" + std::to_wstring(item));
    return v;
}

// `variaveis` variables of origin 3 and `cenarios` scenarios; the samples of column j are j + s / cenarios.
FonteFixa FonteMC(int variaveis, int cenarios, bool resultado)
{
    FonteFixa f;
    for (int k = 0; k < variaveis; ++k) f.monteCarlo.variaveis.push_back(Variavel(OrigemMC::PrazoVendas, 1, k));
    // With the result, one more sample column follows the variables: 3 variables and the result
    // make 4 columns.
    const int colunas = variaveis + (resultado ? 1 : 0);
    f.monteCarlo.amostras.resize(cenarios, colunas);
    for (int j = 0; j < colunas; ++j)
        for (int s = 0; s < cenarios; ++s) f.monteCarlo.amostras(s, j) = j + double(s) / cenarios;
    f.monteCarlo.resultado = resultado;
    // The sheet places these out of their order here: 100 under the mean, 7.5 under the standard
    // deviation, and 80 and 120 under the lower and upper limits, as the checks of rows 6 to 9
    // show.
    f.monteCarlo.estatisticas = {100.0, 80.0, 120.0, 7.5};
    return f;
}

} // namespace

TEST(FolhaMonteCarlo, ColunasLinhasEHistogramas)
{
    // By the table, columns are the sample columns plus 8 but never under 10, so one variable
    // still gives 10. Rows are the scenarios plus 20 unless the histograms need more. There is one
    // histogram per sample column, capped at 20.
    const struct {
        int variaveis, cenarios;
        bool resultado;
        int colunas, linhas, histogramas;
    } casos[] = {
        {3, 100, false, 11, 120, 3},
        {3, 100, true, 12, 120, 4},
        {1, 50, false, 10, 70, 1},
        {2, 1000, true, 11, 1020, 3},
        {22, 500, true, 31, 520, 20},
        // Few scenarios, many variables: the sheet grows to hold the histograms below the table.
        {22, 10, true, 31, 225, 20},
    };
    for (const auto& caso : casos) {
        // One trace number holds both counts: 22 variables and 500 scenarios trace as 220500.
        SCOPED_TRACE(caso.variaveis * 10000 + caso.cenarios);
        const FonteFixa fonte = FonteMC(caso.variaveis, caso.cenarios, caso.resultado);
        FolhaResultado f;
        MontarFolha(17, f, fonte);
        ASSERT_EQ(f.QtdColunas(), caso.colunas);
        EXPECT_EQ(f.QtdLinhas(), caso.linhas);
        EXPECT_EQ(f.LarguraColuna(1), 160);
        EXPECT_EQ(f.LarguraColuna(caso.colunas - 1), 20);
        EXPECT_EQ(Texto(f, 1, 1), "RESULTADO MONTE CARLO - INVOLUTIVO");
        ASSERT_EQ(int(f.Graficos().size()), caso.histogramas);
        for (int j = 0; j < caso.histogramas; ++j) {
            const FaixaGrafico& g = f.Graficos()[std::size_t(j)];
            // Histogram j takes rows 6 + 11j to 15 + 11j in the four columns before the last. The
            // twentieth ends at row 15 + 11 × 19 = 224, which is why 10 scenarios with 22
            // variables still give 225 rows.
            EXPECT_EQ(g.faixa, (IntervaloFolha{caso.colunas - 5, 6 + 11 * j, caso.colunas - 2, 15 + 11 * j}));
            EXPECT_EQ(g.numero, j);
            // The result histogram sits at index variaveis, right after the variables. With 22
            // variables that index is past the 20 kept, so every title in that case is Variável n.
            const bool ehResultado = caso.resultado && j == caso.variaveis;
            EXPECT_EQ(g.grafico.titulo,
                      ehResultado ? QStringLiteral("Investimento Inicial") : QStringLiteral("Variável %1").arg(j + 1));
        }
        // Scenario rows from row 17: the counter, then every column of the matrix.
        const int ultima = 17 + caso.cenarios - 1;
        // The counter starts at 1 on row 17, so the last scenario row shows the scenario count.
        EXPECT_EQ(std::get<int>(f.Valor(ultima, 1)), caso.cenarios);
        const int m = caso.variaveis + (caso.resultado ? 1 : 0);
        EXPECT_DOUBLE_EQ(Numero(f, ultima, 1 + m), m - 1 + double(caso.cenarios - 1) / caso.cenarios);
        EXPECT_EQ(Texto(f, 16, 1), "Cenário");
        EXPECT_EQ(Texto(f, 16, 2), "V0");
        if (!caso.resultado) continue;
        // Column 2 holds the first variable, so the result column is the one right after the last
        // variable.
        const int c = caso.variaveis + 2;
        EXPECT_EQ(Texto(f, 4, c), "Investimento Inicial");
        // The result caption is merged over rows 4 and 5 of its column, so row 5 points to the
        // same range.
        EXPECT_EQ(*f.MesclaDe(5, c), (IntervaloFolha{c, 4, c, 5}));
        // Under "Média", "Desvio Padrão", "Limite Inferior", "Limite Superior".
        EXPECT_EQ(Numero(f, 6, c), 100.0);
        EXPECT_EQ(Numero(f, 7, c), 7.5);
        EXPECT_EQ(Numero(f, 8, c), 80.0);
        EXPECT_EQ(Numero(f, 9, c), 120.0);
        EXPECT_EQ(Texto(f, 16, c), "Investimento Inicial");
    }
}

TEST(FolhaMonteCarlo, AssociacaoPorOrigem)
{
    FonteFixa fonte;
    fonte.etapas = 1;
    // There is one stage with one product and one item outside the CUB. References to stage 1,
    // item 0 resolve to their names, while stage 0, stage 11 or item 5 give empty text or the bare
    // slashes.
    fonte.entradas.Etapas.resize(1);
    CProdutoRecord p;
    p.tipo = L"Residencial";
    p.subTipo = L"Apartamento";
    p.tipologia = L"2 dorm";
    fonte.entradas.Etapas[0].Produtos = {p};
    CItemForaCUBRecord item;
    item.descricao = L"Muro de divisa";
    fonte.entradas.Etapas[0].ItensForaCUB = {item};
    const struct {
        MCVariavel v;
        const char* item; // null: the item number
        const char* escolha;
        bool escolhaCinza;
    } casos[] = {
        {Variavel(OrigemMC::PrecoVenda, 1, 0, 2), "Residencial/Apartamento/2 dorm", "Máximo", false},
        {Variavel(OrigemMC::PrecoVenda, 1, 5, 1), "//", "Médio", false},
        {Variavel(OrigemMC::PrecoVenda, 0, 0, 1), "", "Médio", false},
        {Variavel(OrigemMC::ItemForaCUB, 1, 0, 0), "Muro de divisa", "% do Subtotal p/ CBU", false},
        {Variavel(OrigemMC::ItemForaCUB, 1, 0, 1), "Muro de divisa", "Gasto Total($)", false},
        {Variavel(OrigemMC::ItemForaCUB, 0, 0, 1), "", "Gasto Total($)", false},
        // any choice other than 0 is the total spend, as the run replaces it
        {Variavel(OrigemMC::ItemForaCUB, 11, 3, 7), "", "Gasto Total($)", false},
        {Variavel(OrigemMC::PrazoVendas, 1, 3), nullptr, "", true},
        {Variavel(OrigemMC::CUB, 1, 0), nullptr, "", true},
        {Variavel(OrigemMC::Nenhuma, 0, 2, 3), nullptr, "Arbitrado", false},
    };
    const int n = int(std::size(casos));
    for (const auto& caso : casos) fonte.monteCarlo.variaveis.push_back(caso.v);
    // Four scenarios of ones, one column per variable: the association rows do not depend on the
    // sample values.
    fonte.monteCarlo.amostras = Eigen::MatrixXd::Ones(4, n);
    FolhaResultado f;
    MontarFolha(17, f, fonte);
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(k);
        const auto& caso = casos[k];
        const int c = 2 + k;
        EXPECT_EQ(Texto(f, 5, c), "Triangular");
        EXPECT_EQ(Numero(f, 6, c), 10.0);
        EXPECT_EQ(Numero(f, 9, c), 15.0);
        EXPECT_EQ(Texto(f, 10, c), " ");
        EXPECT_EQ(std::get<int>(f.Valor(11, c)), caso.v.Etapa);
        if (caso.item)
            EXPECT_EQ(Texto(f, 13, c), QString::fromUtf8(caso.item));
        else
            EXPECT_EQ(std::get<int>(f.Valor(13, c)), caso.v.Item);
        EXPECT_EQ(Texto(f, 14, c), QString::fromUtf8(caso.escolha));
        // Choice cells of the sales-term and CUB origins are grey and empty; every other origin
        // shows its choice on white.
        EXPECT_EQ(f.Estilo(14, c).fundo, caso.escolhaCinza ? Rgb(242, 242, 242) : Rgb(255, 255, 255));
    }
    EXPECT_EQ(Texto(f, 12, 2), "Preço Venda");
    EXPECT_EQ(Texto(f, 12, 9), "Prazo de Vendas");
}

TEST(FolhaMonteCarlo, SemVariaveisOuSemAmostrasFicaVazia)
{
    FonteFixa semVariaveis = FonteMC(0, 10, false);
    // Samples are present but no variable is, so the empty sheet comes from the variable count
    // alone.
    semVariaveis.monteCarlo.amostras = Eigen::MatrixXd::Ones(10, 2);
    FolhaResultado a;
    MontarFolha(17, a, semVariaveis);
    EXPECT_EQ(a.QtdColunas(), 0);
    FonteFixa semAmostras = FonteMC(2, 0, false);
    FolhaResultado b;
    MontarFolha(17, b, semAmostras);
    EXPECT_EQ(b.QtdColunas(), 0);
}
