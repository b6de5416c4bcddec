// Worksheets 4 (products) and 5 (works budget) of the Excel report: one block per stage, each moved down by the
// rows the tables above it inserted. Fixtures of 1 to 3 stages with 0, 1, 2, 3, 4 and 5 items are filled into the
// real template and read back with openpyxl at the rows worked out by hand.

#include "relatorio/PlanilhasProdutosOrcamento.h"

#include "testes/relatorio/ApoioPlanilhasRelatorio.h"

#include <cmath>

namespace {

using namespace apoio;

// Each stage block is 13 rows, plus max(n − 2, 0) rows inserted for each of its tables of n items.
// With {{5, 3}, {0, 2}, {2, 5}}, the insertions are {3, 1}, {0, 0} and {0, 3}. So stage 2 starts
// at 13 + 3 + 1 = 17 and stage 3 at 17 + 13 + 0 = 30.
TEST(LeiauteBlocosEtapa, EachBlockMovesByThirteenRowsAndWhatTheTablesAboveInserted)
{
    const struct {
        const char* nome;
        std::vector<std::vector<int>> itens;
        std::vector<int> deslocamentos;
        std::vector<std::vector<int>> insercoes;
    } casos[] = {
        {"one stage", {{2}}, {0}, {{0}}},
        {"5, 1, 0 products", {{5}, {1}, {0}}, {0, 16, 29}, {{3}, {0}, {0}}},
        {"4 CUB and 0 outside, then 1 and 1", {{4, 0}, {1, 1}}, {0, 15}, {{2, 0}, {0, 0}}},
        {"3 stages of CUB and outside items", {{5, 3}, {0, 2}, {2, 5}}, {0, 17, 30}, {{3, 1}, {0, 0}, {0, 3}}},
        {"no stage", {}, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::vector<LeiauteEtapa> l = LeiauteBlocosEtapa(c.itens);
        ASSERT_EQ(l.size(), c.deslocamentos.size());
        for (std::size_t s = 0; s < l.size(); ++s) {
            EXPECT_EQ(l[s].deslocamento, c.deslocamentos[s]) << "etapa " << s;
            EXPECT_EQ(l[s].insercoes, c.insercoes[s]) << "etapa " << s;
        }
    }
    // InseridasAntes(t) sums the insertions of the tables before table t of the same stage: with
    // {3, 1} that gives 0, 3 and 3 + 1 = 4.
    const LeiauteEtapa e = LeiauteBlocosEtapa({{5, 3}})[0];
    EXPECT_EQ(e.InseridasAntes(0), 0);
    EXPECT_EQ(e.InseridasAntes(1), 3);
    EXPECT_EQ(e.InseridasAntes(2), 4);
}

// Rebuilt from (etapa, i) alone, so the test can recompute the expected record for any written
// row. Odd i gets a tipologia and even i leaves it empty, which column F must mirror.
CProdutoRecord Produto(int etapa, int i)
{
    CProdutoRecord p;
    p.tipo = L"Apto " + std::to_wstring(etapa + 1) + L"." + std::to_wstring(i);
    p.subTipo = L"Padrão";
    p.tipologia = i % 2 ? L"2 quartos" : L"";
    p.quantidade = 10 * i;
    p.area = 50.0 + i;
    p.valorMinimo = 7000.0 + i;
    p.valorMedio = 8000.0 + i;
    p.valorMaximo = 9000.0 + i;
    p.valorArbitrado = 9500.0 + i;
    return p;
}

// vgv has five rows and one column per stage. Row 1 is fractional (10.5 per stage) so that the
// truncation of its total in G4 shows: with two stages, 31.5 is written as 31.
DadosProdutos Produtos(const std::vector<int>& qtd, const std::vector<int>& escolhas)
{
    DadosProdutos d;
    d.escolhaPreco = escolhas;
    d.vgv = Eigen::MatrixXd::Zero(5, static_cast<Eigen::Index>(qtd.size()));
    for (std::size_t s = 0; s < qtd.size(); ++s) {
        d.produtos.emplace_back();
        for (int i = 1; i <= qtd[s]; ++i) d.produtos.back().push_back(Produto(static_cast<int>(s), i));
        d.vgv.col(static_cast<Eigen::Index>(s)) << 1e6 * (s + 1), 10.5 * (s + 1), 500.0 * (s + 1), 0, 0;
    }
    return d;
}

// A stage's number sits in N of the block row b; the price label sits in M at b + 8; product i
// sits at b + 8 + i. With {5, 1, 0}, the second block starts 13 + 3 rows below 9, at 25, and the
// third 13 + 0 below that, at 38.
TEST(PlanilhaProdutos, EveryStageBlockAndProductRowLandsWhereTheTablesAboveLeaveIt)
{
    const struct {
        const char* nome;
        std::vector<int> qtd;
        std::vector<int> escolhas;
        std::vector<int> blocos; // row of the stage number (N), block row 9 of the template
    } casos[] = {
        {"one stage of 2", {2}, {1}, {9}},
        {"5, 1 and 0 products", {5, 1, 0}, {0, 3, 2}, {9, 25, 38}},
        {"0 and 3 products", {0, 3}, {2, 7}, {9, 22}},
        {"1, 2 and 3 products", {1, 2, 3}, {3, 1, 0}, {9, 22, 35}},
    };
    const char* rotulos[] = {"Mínimo", "Médio", "Máximo", "Arbitrado"};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const DadosProdutos d = Produtos(c.qtd, c.escolhas);
        const PlanilhaRelatorio p(4, [&](IPlanilha& f) { PreencherProdutos(f, d); });
        EXPECT_DOUBLE_EQ(p.Numero("G3"), d.vgv.row(0).sum());
        EXPECT_EQ(p.Numero("G4"), std::trunc(d.vgv.row(1).sum()));
        EXPECT_DOUBLE_EQ(p.Numero("G5"), d.vgv.row(2).sum());
        for (std::size_t s = 0; s < c.qtd.size(); ++s) {
            SCOPED_TRACE("etapa " + std::to_string(s + 1));
            const int b = c.blocos[s];
            EXPECT_EQ(p.Numero(Ref("N", b)), s + 1.0);
            EXPECT_EQ(p.Numero(Ref("H", b + 1)), d.vgv(0, s));
            EXPECT_EQ(p.Numero(Ref("H", b + 2)), d.vgv(1, s));
            EXPECT_EQ(p.Numero(Ref("H", b + 3)), d.vgv(2, s));
            // Choices 0 to 3 pick the minimum, middle, maximum or arbitrated price. Any larger
            // choice, such as 7, leaves the label, unit price and total cells empty.
            const int escolha = c.escolhas[s];
            if (escolha <= 3)
                EXPECT_EQ(p.Texto(Ref("M", b + 8)), rotulos[escolha]);
            else
                EXPECT_TRUE(p.Vazia(Ref("M", b + 8)));
            for (int i = 1; i <= c.qtd[s]; ++i) {
                const int r = b + 8 + i;
                const CProdutoRecord pr = Produto(static_cast<int>(s), i);
                EXPECT_EQ(p.Numero(Ref("C", r)), i);
                EXPECT_EQ(p.Texto(Ref("D", r)), LargoParaUtf8(pr.tipo.Texto()));
                EXPECT_EQ(p.Texto(Ref("E", r)), "Padrão");
                EXPECT_EQ(p.Vazia(Ref("F", r)), pr.tipologia.empty());
                EXPECT_EQ(p.Numero(Ref("G", r)), pr.quantidade);
                EXPECT_EQ(p.Numero(Ref("H", r)), pr.area);
                EXPECT_EQ(p.Numero(Ref("L", r)), pr.valorArbitrado);
                const double precos[] = {pr.valorMinimo, pr.valorMedio, pr.valorMaximo, pr.valorArbitrado};
                if (escolha <= 3) {
                    EXPECT_EQ(p.Numero(Ref("M", r)), precos[escolha]);
                    // The row total is the chosen unit price times the area. For stage 1 item 1
                    // with choice 1, that is 8001 × 51.
                    EXPECT_DOUBLE_EQ(p.Numero(Ref("N", r)), precos[escolha] * pr.area);
                } else {
                    EXPECT_TRUE(p.Vazia(Ref("M", r)) && p.Vazia(Ref("N", r)));
                }
            }
            // Fewer than two products leave the template's pattern rows empty.
            for (int i = c.qtd[s] + 1; i <= 2; ++i) EXPECT_TRUE(p.Vazia(Ref("C", b + 8 + i)));
            // The block's own header rows came along with it.
            EXPECT_EQ(p.Texto(Ref("D", b + 8)), "Tipo");
        }
        // Nothing past the last block's table.
        const int fim = c.blocos.back() + 13 + std::max(c.qtd.back() - 2, 0);
        EXPECT_TRUE(p.Vazia(Ref("N", fim))) << fim;
    }
}

// vgv should have 5 rows and one column per stage. Here it is 3 × 1. The totals G3:G5 stay empty,
// but stage 1 still gets H10 = 7 from the column it has. Stage 2's block still lands at 22, and
// its first product at 22 + 8 + 1 = 31.
TEST(PlanilhaProdutos, ASalesValueOfTheWrongShapeLeavesTheTotalsAloneAndWritesTheBlocks)
{
    DadosProdutos d = Produtos({1, 1}, {1, 1});
    d.vgv = Eigen::MatrixXd::Constant(3, 1, 7.0); // three rows, one stage
    const PlanilhaRelatorio p(4, [&](IPlanilha& f) { PreencherProdutos(f, d); });
    EXPECT_TRUE(p.Vazia("G3") && p.Vazia("G4") && p.Vazia("G5"));
    EXPECT_EQ(p.Numero("H10"), 7.0);
    EXPECT_TRUE(p.Vazia("H23")); // the second stage has no column
    EXPECT_EQ(p.Numero("N22"), 2.0);
    EXPECT_EQ(p.Numero("C31"), 1.0);
}

// The equivalent area is (0.5 + 0.25i) × 100i. Its cost is that area times the stage's CUB, and
// the BDI of 0.1 makes column L 1.1 × the cost. For i = 2 and CUB 2000, that is 200 × 2000 =
// 400000, and L = 440000.
CItemCUBRecord ItemCUB(int i, int noCoeficiente)
{
    CItemCUBRecord it;
    it.descricao = L"Torre " + std::to_wstring(i);
    it.areaConstruida = 100.0 * i;
    it.noCoeficiente = noCoeficiente;
    it.fatorAreaEquivalente = 0.5 + 0.25 * i;
    it.bdi = 0.1;
    return it;
}

// An outside item's cost is percentualCUB × the stage's CUB subtotal + area × unit + the absolute
// value. A BDI of 0.2 makes L 1.2 × that cost.
CItemForaCUBRecord ItemFora(int p, int noCoeficiente)
{
    CItemForaCUBRecord it;
    it.descricao = L"Fora " + std::to_wstring(p);
    it.areaConstruida = 10.0 * p;
    it.unitario = 300.0;
    it.noCoeficiente = noCoeficiente;
    it.percentualCUB = 0.02 * p;
    it.valorAbsoluto = 1000.0 * p;
    it.bdi = 0.2;
    return it;
}

// Here the stage title is at b (10 for stage 1), CUB item i at b + 2 + i, and the first outside
// row at b + 8 + max(nCUB − 2, 0). With 5 and 3 items, stage 1's outside rows start at 10 + 8 + 3
// = 21, and stage 2 starts at 10 + 13 + 3 + 1 = 27.
TEST(PlanilhaOrcamento, CubAndOutsideRowsOfEveryStageLandAfterTheRowsInsertedAboveThem)
{
    const struct {
        const char* nome;
        std::vector<std::pair<int, int>> qtd; // CUB items, outside items
        std::vector<int> blocos;              // stage title row (C)
        std::vector<int> fora;                // first outside-CUB row of each stage
    } casos[] = {
        {"4 CUB and 0 outside, then 1 and 1", {{4, 0}, {1, 1}}, {10, 25}, {20, 33}},
        {"one stage of 2 and 2", {{2, 2}}, {10}, {18}},
        {"5 and 3, 0 and 2, 2 and 5", {{5, 3}, {0, 2}, {2, 5}}, {10, 27, 40}, {21, 35, 48}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosOrcamento d;
        const int etapas = static_cast<int>(c.qtd.size());
        for (int s = 0; s < etapas; ++s) {
            d.cub.push_back(2000.0 + 100 * s);
            // An empty CUB name makes the block show the default label "Custo Unitário Básico".
            // Row 203 expects that label for stage 1.
            d.nomeCub.push_back(s == 0 ? "" : "CUB R8-N");
            d.itensCUB.emplace_back();
            d.itensForaCUB.emplace_back();
            // Odd items are in the coefficient ("Sim") and even ones are not ("Não"). Only odd
            // items add to H6, while every outside item does, since each has noCoeficiente 1.
            for (int i = 1; i <= c.qtd[s].first; ++i) d.itensCUB.back().push_back(ItemCUB(i, i % 2));
            for (int p = 1; p <= c.qtd[s].second; ++p) d.itensForaCUB.back().push_back(ItemFora(p, 1));
        }
        d.custoObras = Eigen::VectorXd::LinSpaced(etapas, 1e6, 2e6);
        const PlanilhaRelatorio p(5, [&](IPlanilha& f) { PreencherOrcamentoObras(f, d); });

        double area = 0.0, areaCoeficiente = 0.0;
        for (int s = 0; s < etapas; ++s) {
            SCOPED_TRACE("etapa " + std::to_string(s + 1));
            const int b = c.blocos[s];
            EXPECT_EQ(p.Texto(Ref("C", b)), "Etapa " + std::to_string(s + 1));
            EXPECT_EQ(p.Texto(Ref("K", b)), s == 0 ? "Custo Unitário Básico" : "CUB R8-N");
            EXPECT_EQ(p.Numero(Ref("L", b)), d.cub[s]);
            EXPECT_EQ(p.Numero(Ref("D", b + 1)), d.custoObras(s));
            double subtotal = 0.0;
            for (int i = 1; i <= c.qtd[s].first; ++i) {
                const int r = b + 2 + i;
                const CItemCUBRecord it = ItemCUB(i, i % 2);
                const double custo = it.fatorAreaEquivalente * it.areaConstruida * d.cub[s];
                EXPECT_EQ(p.Numero(Ref("C", r)), i);
                EXPECT_EQ(p.Texto(Ref("D", r)), LargoParaUtf8(it.descricao.Texto()));
                EXPECT_EQ(p.Numero(Ref("F", r)), d.cub[s]);
                EXPECT_EQ(p.Texto(Ref("G", r)), i % 2 ? "Sim" : "Não");
                EXPECT_DOUBLE_EQ(p.Numero(Ref("I", r)), it.fatorAreaEquivalente * it.areaConstruida);
                EXPECT_DOUBLE_EQ(p.Numero(Ref("J", r)), custo);
                EXPECT_DOUBLE_EQ(p.Numero(Ref("L", r)), 1.1 * custo);
                subtotal += custo;
                area += it.areaConstruida;
                if (i % 2) areaCoeficiente += it.areaConstruida;
            }
            // The outside-CUB header sits right above the first outside row, wherever the CUB rows left it.
            EXPECT_EQ(p.Texto(Ref("D", c.fora[s] - 1)), "Descrição");
            for (int q = 1; q <= c.qtd[s].second; ++q) {
                const int r = c.fora[s] + q - 1;
                const CItemForaCUBRecord it = ItemFora(q, 1);
                // The subtotal used is this stage's CUB cost alone, summed in the loop above.
                const double custo = it.percentualCUB * subtotal + it.areaConstruida * it.unitario + it.valorAbsoluto;
                EXPECT_EQ(p.Numero(Ref("C", r)), q);
                EXPECT_EQ(p.Texto(Ref("D", r)), LargoParaUtf8(it.descricao.Texto()));
                EXPECT_DOUBLE_EQ(p.Numero(Ref("J", r)), custo);
                EXPECT_DOUBLE_EQ(p.Numero(Ref("L", r)), 1.2 * custo);
                areaCoeficiente += it.areaConstruida;
            }
            if (c.qtd[s].second == 0) {
                EXPECT_TRUE(p.Vazia(Ref("C", c.fora[s])));
            }
        }
        // H5 adds the CUB built area of every stage, and H6 adds only the areas counted in the
        // coefficient. H7 is the total of the works cost over all stages.
        EXPECT_DOUBLE_EQ(p.Numero("H5"), area);
        EXPECT_DOUBLE_EQ(p.Numero("H6"), areaCoeficiente);
        EXPECT_DOUBLE_EQ(p.Numero("H7"), d.custoObras.sum());
    }
}

// Stage 2 has a CUB item, but cub, nomeCub, custoObras and the outside list cover at most one
// stage. Its block at 10 + 13 = 23 gets CUB 0 and the default name. Its works cost at D24 is 0,
// and so is its item cost at J26 (row 23 + 2 + 1).
TEST(PlanilhaOrcamento, ShortPerStageArraysWriteZeroAndTheDefaultNameInsteadOfReadingPastThem)
{
    DadosOrcamento d;
    d.itensCUB = {{ItemCUB(1, 1)}, {ItemCUB(1, 1)}};
    d.itensForaCUB = {{}};
    d.cub = {2500.0};
    const PlanilhaRelatorio p(5, [&](IPlanilha& f) { PreencherOrcamentoObras(f, d); });
    EXPECT_EQ(p.Numero("L10"), 2500.0);
    EXPECT_EQ(p.Numero("L23"), 0.0);
    EXPECT_EQ(p.Texto("K23"), "Custo Unitário Básico");
    EXPECT_EQ(p.Numero("D24"), 0.0);
    EXPECT_EQ(p.Numero("J26"), 0.0);
    EXPECT_EQ(p.Numero("H7"), 0.0);
}

} // namespace
