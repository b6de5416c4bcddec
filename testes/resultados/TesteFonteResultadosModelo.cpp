// The result sheets over the model-backed source, on the example study: the swap values before any calculation,
// and the receipts, works-schedule and expenses sheets against the cash flow the calculation stored, with and
// without swaps.
#include "AuxiliaresTesteFolha.h"
#include "calculo/FluxoCaixa.h"
#include "exemplos/ExemploResidencial.h"
#include "resultados/CFonteResultadosModelo.h"
#include "resultados/ConstrutoresFolha.h"
#include "testes/modelo/ApoioModelo.h"
#include "testes/modelo/ExemplosCalculados.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using namespace apoio;

class FonteModelo : public testing::Test {
protected:
    // The example, changed by `alterar` and stored, then opened as the results window finds it.
    std::unique_ptr<CModeloEmpImob> Exemplo(const std::function<void(CModeloEmpImob&)>& alterar)
    {
        const std::string caminho = pasta.Arquivo("Exemplo.mvlx");
        EXPECT_TRUE(exemplo::GerarExemploResidencial(Motor(), caminho));
        auto m = Reabrir(ui, caminho);
        EXPECT_EQ(m->LerPropriedades(), 1);
        m->LerResultados();
        alterar(*m);
        return m;
    }

    static FolhaResultado Montar(int tipo, const IFonteResultados& fonte)
    {
        FolhaResultado f;
        MontarFolha(tipo, f, fonte);
        return f;
    }

    PastaTemporaria pasta;
    InteracaoGravada ui;
};

// A value cell of a monthly sheet: its number, or 0 where the sheet shows a dash.
double ValorMensal(const FolhaResultado& f, int linha, int coluna)
{
    const auto* d = std::get_if<double>(&f.Valor(linha, coluna));
    if (d) return *d;
    EXPECT_EQ(Texto(f, linha, coluna).trimmed(), QStringLiteral("-")) << linha << ", " << coluna;
    return 0.0;
}

} // namespace

// Before the first "Calcular" a swap priced at cost is worth the swapped land at a sales / cost ratio of 1, as the
// sheet's own "Fator Venda / Custo" says.
TEST_F(FonteModelo, SwapValuesBeforeAnyCalculationUseARatioOfOne)
{
    auto m = Exemplo([](CModeloEmpImob& modelo) { ComPermutaDeAreaACusto(modelo); });
    ASSERT_EQ(m->Viabilidade().Presente, 0);
    const CFonteResultadosModelo fonte(*m);
    const FolhaResultado f = Montar(7, fonte);
    // Each stage swaps a quarter of the swapped half of a land worth 7,800,000.
    constexpr double kPermutado = 0.25 * 0.5 * 7.8e6;
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(Texto(f, 11, 3 + s), QStringLiteral("% de Área Comerc. - Custo"));
        EXPECT_NEAR(Numero(f, 12, 3 + s), kPermutado, 1e-6); // VGV em permuta por terreno
        EXPECT_GT(Numero(f, 13, 3 + s), 0.0);                // units
        EXPECT_NEAR(Numero(f, 15, 3 + s), kPermutado, 1e-6); // $ do terreno permutado
        EXPECT_NEAR(Numero(f, 16, 3 + s), 100.0 * kPermutado / 7.8e6, 1e-9);
        EXPECT_NEAR(Numero(f, 29, 3 + s), kPermutado, 1e-6); // VGV em permuta
    }
    EXPECT_EQ(Numero(f, 40, 3), 1.0);
}

// The receipts and works-schedule sheets add up, month by month, to the cash flow's sales revenue and works, and
// every expense column of the expenses sheet is the cash-flow column it feeds: with the land paid in money, with part
// of it swapped, and with part of the budget items swapped (which leaves the works the cash flow pays).
TEST_F(FonteModelo, ReceiptsScheduleAndExpensesSheetsAreTheCashFlowsColumns)
{
    const struct {
        const char* nome;
        std::function<void(CModeloEmpImob&)> permuta;
    } casos[] = {{"land in money", [](CModeloEmpImob&) {}},
                 {"land swap priced at cost", [](CModeloEmpImob& modelo) { ComPermutaDeAreaACusto(modelo); }},
                 {"budget items swapped", [](CModeloEmpImob& modelo) { ComPermutaDeItensDoOrcamento(modelo); }}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto m = Exemplo([&](CModeloEmpImob& modelo) {
            c.permuta(modelo);
            CalcularViabilidade(modelo);
        });
        const Eigen::MatrixXd fluxo = m->FluxoCaixa();
        const CFonteResultadosModelo fonte(*m);
        const double escala = fluxo.col(FcReceitaVendas).sum();
        ASSERT_GT(escala, 1e6);

        // Sheets of three columns per stage, the stage's money in the third, from row 6.
        for (const auto& [tipo, colunaFluxo] : {std::pair{10, FcReceitaVendas}, {6, FcObras}}) {
            SCOPED_TRACE(tipo);
            const FolhaResultado folha = Montar(tipo, fonte);
            const int etapas = 2;
            double total = 0.0;
            int k = 0;
            for (; k + 6 < folha.QtdLinhas() && std::holds_alternative<int>(folha.Valor(6 + k, 2)); ++k) {
                double mes = 0.0;
                for (int s = 0; s < etapas; ++s) mes += ValorMensal(folha, 6 + k, 8 + 3 * s);
                ASSERT_LT(k, fluxo.rows());
                EXPECT_NEAR(mes, fluxo(k, colunaFluxo), 1e-9 * escala) << "month " << k;
                total += mes;
            }
            ASSERT_GT(k, 12);
            EXPECT_NEAR(total, fluxo.col(colunaFluxo).sum(), 1e-9 * escala);
        }

        const FolhaResultado despesas = Montar(8, fonte);
        for (int j = 0; j < 11; ++j) {
            SCOPED_TRACE(j);
            double soma = 0.0;
            int k = 0;
            for (; std::holds_alternative<int>(despesas.Valor(7 + k, 2)); ++k) {
                const double v = ValorMensal(despesas, 7 + k, 3 + j);
                ASSERT_LT(k, fluxo.rows());
                EXPECT_NEAR(v, fluxo(k, kColunaFluxoDaDespesa[j]), 1e-9 * escala) << "month " << k;
                soma += v;
            }
            ASSERT_GT(k, 12);
            EXPECT_NEAR(soma, fluxo.col(kColunaFluxoDaDespesa[j]).sum(), 1e-9 * escala);
        }
    }
}

// Before the first "Calcular" the land sheet pays the money part of the land the calculation will pay, month by
// month: all of it when the land is bought in money, what the stages do not swap otherwise (a swap priced at cost
// is worth the same at any sales / cost ratio).
TEST_F(FonteModelo, LandSheetBeforeAnyCalculationPaysWhatTheCashFlowPays)
{
    const struct {
        const char* nome;
        std::function<void(CModeloEmpImob&)> permuta;
    } casos[] = {{"land in money", [](CModeloEmpImob&) {}},
                 {"land swap priced at cost", [](CModeloEmpImob& modelo) { ComPermutaDeAreaACusto(modelo); }}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto m = Exemplo(c.permuta);
        ASSERT_EQ(m->Viabilidade().Presente, 0);
        const FolhaResultado terreno = Montar(1, CFonteResultadosModelo(*m));
        CalcularViabilidade(*m);
        const Eigen::MatrixXd fluxo = m->FluxoCaixa();
        const double escala = fluxo.col(FcPagamentoTerreno).sum();
        ASSERT_GT(escala, 1e6);
        double total = 0.0;
        int k = 0;
        for (; k + 7 < terreno.QtdLinhas() && std::holds_alternative<int>(terreno.Valor(7 + k, 2)); ++k) {
            const double v = ValorMensal(terreno, 7 + k, 3);
            ASSERT_LT(k, fluxo.rows());
            EXPECT_NEAR(v, fluxo(k, FcPagamentoTerreno), 1e-9 * escala) << "month " << k;
            total += v;
        }
        ASSERT_GT(k, 0);
        EXPECT_NEAR(total, escala, 1e-9 * escala);
    }
}
