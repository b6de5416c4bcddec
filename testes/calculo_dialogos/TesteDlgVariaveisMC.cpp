// The Monte Carlo samples dialog and the grouping dialog offscreen: the correlation grid and scatter follow the
// samples, a correlation reorders only the chosen variables' samples, and impossible targets are refused with the
// samples left alone.

#include "ApoioDialogos.h"

#include "calculo/dialogos/CDlgAgruparVarMC.h"
#include "calculo/dialogos/CDlgVariaveisMC.h"
#include "plataforma/kit/ChartWidget.h"
#include "plataforma/kit/CheckList.h"
#include "plataforma/kit/NumericGrid.h"
#include "plataforma/kit/PropertyGrid.h"
#include "plataforma/kit/ReadOnlyGrid.h"
#include "testes/comum/RecordingMessageService.h"

#include <QListWidgetItem>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using namespace apoio;

// Rank correlation as the Pearson correlation of centred ranks: indices are sorted by value, the
// k-th smallest gets rank k, and the mean rank is subtracted. For a = (3, 1, 2) the order is (1,
// 2, 0), so the ranks are (2, 0, 1), centred (1, -1, 0). Tied values get distinct ranks in
// whatever order std::sort leaves them.
double Spearman(const Eigen::VectorXd& a, const Eigen::VectorXd& b)
{
    const auto postos = [](const Eigen::VectorXd& v) {
        std::vector<Eigen::Index> o(static_cast<std::size_t>(v.size()));
        std::iota(o.begin(), o.end(), Eigen::Index{0});
        std::sort(o.begin(), o.end(), [&](Eigen::Index i, Eigen::Index j) { return v[i] < v[j]; });
        Eigen::VectorXd r(v.size());
        for (std::size_t k = 0; k < o.size(); ++k) r[o[k]] = static_cast<double>(k);
        return Eigen::VectorXd(r.array() - r.mean());
    };
    const Eigen::VectorXd ra = postos(a), rb = postos(b);
    return ra.dot(rb) / std::sqrt(ra.squaredNorm() * rb.squaredNorm());
}

class DlgVariaveisMC : public testing::Test {
protected:
    // N scenarios of three independent variables; the third is twice the first (correlation 1).
    void Preparar(int N, bool comResultados = false)
    {
        modelo = ModeloNovo(ui, pasta.Arquivo("amostras.mvlx"), 1);
        variaveis.assign(3, MCVariavel{});
        for (int i = 0; i < 3; ++i) {
            variaveis[i].Distribuicao = DistribuicaoMC::Normal;
            variaveis[i].Nome = TextoLargo(L"v" + std::to_wstring(i + 1));
            variaveis[i].Descricao = TextoLargo(L"descrição " + std::to_wstring(i + 1));
        }
        // In this void helper an ASSERT_ failure ends only Preparar, not the calling test.
        ASSERT_EQ(modelo->GravarVariaveisMC(variaveis), 1);
        // The fixed seed makes the draws, and so every correlation checked below, the same on each
        // run.
        std::mt19937 g(5);
        std::normal_distribution<double> d(100.0, 10.0);
        amostras.resize(N, 3);
        for (int s = 0; s < N; ++s) {
            amostras(s, 0) = d(g);
            amostras(s, 1) = d(g);
            amostras(s, 2) = 2.0 * amostras(s, 0);
        }
        ASSERT_EQ(modelo->GravarAmostrasMC(amostras), 1);
        if (comResultados) {
            std::vector<double> resultados(static_cast<std::size_t>(N), 1.0);
            for (int s = 0; s < N; ++s) resultados[s] = 1e6 + s;
            modelo->DefinirResultadoMC(1);
            ASSERT_EQ(modelo->GravarResultadoMC(resultados, 0), 1);
        }
    }

    PastaTemporaria pasta;
    InteracaoGravada ui;
    std::unique_ptr<CModeloEmpImob> modelo;
    std::vector<MCVariavel> variaveis;
    Eigen::MatrixXd amostras;
    quadro::RecordingMessageService mensagens;
};

TEST_F(DlgVariaveisMC, GridChartAndAxesFollowTheSamples)
{
    Preparar(200, true);
    CDlgVariaveisMC dlg(*modelo, variaveis, mensagens);
    // The results column takes no part.
    ASSERT_EQ(dlg.QtdVariaveis(), 3);
    kit::ReadOnlyGrid* grade = dlg.Grade();
    // One row per variable; column 0 holds the labels x1 to x3 rather than the variables' names,
    // columns 1 to 3 the correlations, so cell (i, i + 1) is the diagonal.
    ASSERT_EQ(grade->rowCount(), 3);
    ASSERT_EQ(grade->columnCount(), 4);
    EXPECT_EQ(grade->text(1, 0), "x2");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(grade->number(i, i + 1), 1.0);
    EXPECT_NEAR(grade->number(0, 3), 1.0, 1e-12);   // x3 = 2 x1
    // For independent draws the standard error is about 1 / sqrt(200) = 0.07, so 0.25 leaves more
    // than three of them.
    EXPECT_LT(std::abs(grade->number(0, 2)), 0.25); // independent draws, N = 200
    EXPECT_EQ(dlg.Grafico()->pointCount(0), 200);
    EXPECT_EQ(dlg.EixoY(), 0);
    EXPECT_EQ(dlg.EixoX(), 1);
    EXPECT_TRUE(dlg.Propriedades()->editFromText(2, "x3"));
    EXPECT_EQ(dlg.EixoX(), 2);
    EXPECT_EQ(dlg.Propriedades()->text(100), "v1");
    EXPECT_EQ(dlg.Propriedades()->text(105), "descrição 3");
}

TEST_F(DlgVariaveisMC, CorrelationReordersOnlyTheChosenSamples)
{
    Preparar(500);
    CDlgVariaveisMC dlg(*modelo, variaveis, mensagens);
    // The fixed seed makes the reordering repeat; the hook fills in the grouping dialog and
    // returns whether it was accepted.
    dlg.DefinirSemente([] { return 77u; });
    dlg.DefinirAgrupamento([](CDlgAgruparVarMC& g) {
        // The first two are ticked on opening; 0.8 typed in both mirror cells.
        EXPECT_EQ(g.Indices(), (std::vector<int>{0, 1}));
        // Column 0 holds labels, so cell (0, 2) is the pair of variables 0 and 1 and (1, 1) its
        // mirror; values are typed with a decimal comma.
        EXPECT_TRUE(g.Grade()->editFromText(0, 2, "0,8"));
        EXPECT_TRUE(g.Grade()->editFromText(1, 1, "0,8"));
        g.accept();
        return g.result() == QDialog::Accepted;
    });
    dlg.Correlacionar();
    // On failure the last message is printed, telling why the correlation was refused.
    ASSERT_TRUE(dlg.AmostrasAlteradas()) << mensagens.lastText().toStdString();
    const Eigen::MatrixXd& depois = dlg.Amostras();
    // Equal sorted columns prove each chosen column is only a permutation of its old values: only
    // the pairing across scenarios changes.
    for (int c = 0; c < 2; ++c) {
        Eigen::VectorXd a = amostras.col(c), b = depois.col(c);
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << "column " << c << " keeps its values";
    }
    EXPECT_TRUE(std::is_sorted(depois.col(0).begin(), depois.col(0).end()));
    EXPECT_EQ(depois.col(2), amostras.col(2)); // not chosen: untouched
    // Rank correlation of normal scores at 0.8 is (6/pi) asin(0.4) = 0.786; N = 500 adds about 0.03 of noise.
    EXPECT_NEAR(Spearman(depois.col(0), depois.col(1)), 0.8, 0.08);
    // The grid is recomputed from the reordered samples.
    EXPECT_NEAR(dlg.Grade()->number(0, 2), 0.8, 0.08);
}

TEST_F(DlgVariaveisMC, ImpossibleTargetsAreRefusedAndTheSamplesKept)
{
    Preparar(50);
    // Three pairs each allowed, together not positive definite.
    CDlgVariaveisMC dlg(*modelo, variaveis, mensagens);
    int aberturas = 0;
    dlg.DefinirAgrupamento([&](CDlgAgruparVarMC& g) {
        ++aberturas;
        g.Lista()->item(2)->setCheckState(Qt::Checked);
        EXPECT_EQ(g.Indices(), (std::vector<int>{0, 1, 2}));
        // Pairs (0,1) and (0,2) at 0.9 with (1,2) at -0.9 give a determinant of 0.19 − 1.539 −
        // 1.539 = −2.888, below zero; each value goes in both mirror cells.
        for (auto [l, c, v] :
             {std::tuple{0, 2, "0,9"}, {1, 1, "0,9"}, {0, 3, "0,9"}, {2, 1, "0,9"}, {1, 3, "-0,9"}, {2, 2, "-0,9"}})
            EXPECT_TRUE(g.Grade()->editFromText(l, c, v));
        g.accept();
        // accept() leaves the dialog open, and the hook reports false.
        EXPECT_NE(g.result(), QDialog::Accepted); // kept open
        return false;
    });
    dlg.Correlacionar();
    // One opening only: a refusal does not reopen the grouping dialog.
    EXPECT_EQ(aberturas, 1);
    EXPECT_TRUE(mensagens.lastText().contains("positiva definida"));
    EXPECT_FALSE(dlg.AmostrasAlteradas());
    EXPECT_EQ(dlg.Amostras(), amostras);
}

TEST_F(DlgVariaveisMC, GroupingChecksEachValueAndTheWholeMatrix)
{
    Preparar(20);
    const struct {
        const char* nome;
        std::vector<std::tuple<int, int, const char*>> edicoes;
        QString aviso;  // warning while typing
        QString recusa; // message on OK, empty when accepted
    } casos[] = {
        {"symmetric", {{0, 2, "0,5"}, {1, 1, "0,5"}}, {}, {}},
        {"not symmetric",
         {{0, 2, "0,5"}, {1, 1, "0,4"}},
         {},
         "A matriz de correlação precisa ser simétrica e a diagonal com valores iguais a 1."},
        {"diagonal left at 0",
         {{0, 2, "0,5"}, {1, 1, "0,5"}, {0, 1, "0"}},
         "Valores na diagonal devem ser iguais a 1.0!",
         {}},
        {"above 0.95",
         {{0, 2, "0,99"}, {1, 1, "0,99"}},
         "Valores devem estar compreendidos entre -0.95 e + 0.95 e diferentes de 0.0!",
         "A matriz de correlação precisa ser simétrica e a diagonal com valores iguais a 1."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared per case, so lastText and the warning check see only this case's dialog.
        mensagens.clear();
        CDlgAgruparVarMC g(variaveis, 3, mensagens);
        for (const auto& [l, col, v] : c.edicoes) EXPECT_TRUE(g.Grade()->editFromText(l, col, v));
        if (!c.aviso.isEmpty()) {
            EXPECT_TRUE(mensagens.messages().contains(c.aviso));
        }
        g.accept();
        EXPECT_EQ(g.result() == QDialog::Accepted, c.recusa.isEmpty());
        if (!c.recusa.isEmpty()) {
            EXPECT_EQ(mensagens.lastText(), c.recusa);
        } else {
            // Every accepted case ends with this target; in the diagonal case the 0 typed into
            // cell (0, 1) is not kept.
            EXPECT_EQ(g.Alvo(), (Eigen::Matrix2d() << 1.0, 0.5, 0.5, 1.0).finished());
        }
    }

    CDlgAgruparVarMC um(variaveis, 3, mensagens);
    // Unticking the second variable leaves one, which OK refuses.
    um.Lista()->item(1)->setCheckState(Qt::Unchecked);
    um.accept();
    EXPECT_NE(um.result(), QDialog::Accepted);
    EXPECT_EQ(mensagens.lastText(), "Selecione ao menos duas variáveis para correlacionar.");
}

} // namespace
