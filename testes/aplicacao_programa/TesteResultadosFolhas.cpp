// The works, cash-flow, results, charts and Monte Carlo sheets in the running program, on the example after
// "Calcular": each command opens its sheet, and the cash-flow sheet's totals keep the cash flow's identities.
#include "ProgramaCalculado.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/fita/IdsComando.h"
#include "resultados/CResultadosView.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/ModeloFolha.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Pictures for a human look, when asked for: MONTIVEL_CAPTURAS=<folder>.
void Capturar(QWidget& w, const QString& nome)
{
    // Pictures are taken only when the variable names a folder; mkpath creates that folder first
    // so the save has somewhere to write.
    const QByteArray pasta = qgetenv("MONTIVEL_CAPTURAS");
    if (pasta.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(pasta));
    w.grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath(nome));
}

// Any cell that does not hold a double (text, an int, an empty cell) comes back as NaN.
// EXPECT_NEAR fails on NaN, so a missing number fails the checks below instead of passing by
// accident.
double Numero(const FolhaResultado& f, int l, int c)
{
    const auto* v = std::get_if<double>(&f.Valor(l, c));
    return v ? *v : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

TEST(ProgramaResultados, FolhasDeObrasFluxoDeCaixaEMonteCarlo)
{
    ProgramaCalculado programa;
    ASSERT_TRUE(programa.Abrir());
    ServicosGravados& s = programa.servicos;
    CMontivelDoc* doc = programa.doc;
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions
    // returning void. Messages are cleared first so that only this command's messages are counted.
    // The frame is resized before capture so every picture shows the same area.
    const auto abrir = [&](int comando, int tipo) -> CResultadosView* {
        s.mensagens.clear();
        EXPECT_TRUE(doc->runCommand(comando));
        if (!doc->FrameResultados()) return nullptr;
        auto* vista = qobject_cast<CResultadosView*>(doc->FrameResultados()->activeView());
        EXPECT_NE(vista, nullptr);
        if (!vista) return nullptr;
        EXPECT_EQ(vista->TipoResultado(), tipo);
        EXPECT_TRUE(s.mensagens.messages().isEmpty()) << s.mensagens.lastText().toStdString();
        doc->FrameResultados()->resize(1400, 900);
        Capturar(*doc->FrameResultados(), QStringLiteral("folha_%1.png").arg(tipo));
        return vista;
    };
    const struct {
        int comando, tipo;
        const char* titulo;
    } comandos[] = {
        {ID_RES_OBRAS, ResultadoObras, "ORÇAMENTO DE OBRAS"},
        {ID_RES_CRONOGRAMA, ResultadoCronograma, "CRONOGRAMA DE OBRAS"},
        {ID_RES_PERMUTAS, ResultadoPermuta, "Valores Permutados"},
        {ID_RES_FLUXO_CAIXA, ResultadoFluxoCaixa, "FLUXO DE CAIXA - VIABILIDADE"},
        {ID_RES_EFETIVOS, ResultadoEfetivos, "RESULTADOS - ESTUDO DE VIABILIDADE"},
        {ID_RES_GRAFICOS, ResultadoGraficos, "GRÁFICOS - INVOLUTIVO"},
    };
    for (const auto& c : comandos) {
        SCOPED_TRACE(c.tipo);
        CResultadosView* vista = abrir(c.comando, c.tipo);
        ASSERT_NE(vista, nullptr);
        const FolhaResultado& f = *vista->Grade().Folha();
        EXPECT_EQ(ModeloFolha::TextoExibido(f, 1, 1), QString::fromUtf8(c.titulo));

        if (c.tipo == ResultadoCronograma) {
            // The all-stage accumulated column ends at 100 %, as every stage's own does.
            int ultima = 6;
            while (ultima + 1 < f.QtdLinhas() && std::holds_alternative<int>(f.Valor(ultima + 1, 2))) ++ultima;
            // The scan starts at row 6 and moves down while the next row's column 2 holds an int.
            // For example, if rows 7 to 30 hold ints and row 31 does not, the last row checked is
            // 30.
            EXPECT_NEAR(Numero(f, ultima, 3), 100.0, 1e-9);
            // The schedule sheet must carry exactly two charts.
            EXPECT_EQ(f.Graficos().size(), 2u);
        } else if (c.tipo == ResultadoFluxoCaixa) {
            // The cash-flow sheet must be exactly 38 columns wide.
            EXPECT_EQ(f.QtdColunas(), 38);
            // Rows 3 (present values) and 4 (sums): the cash flow's own identities, column j in D + j.
            for (int linha : {3, 4}) {
                SCOPED_TRACE(linha);
                // With j = 0, S reads column 3.
                const auto S = [&](int j) { return Numero(f, linha, 3 + j); };
                // The tolerance is relative to the first total but never smaller than 1e-9. For
                // example, S(0) = 5e6 gives 5e-3, and S(0) = 0.2 still gives 1e-9.
                const double escala = std::max(1.0, std::abs(S(0)));
                const double tolerancia = 1e-9 * escala;
                double despesas = 0.0;
                for (int j = 6; j <= 19; ++j) despesas += S(j);
                EXPECT_GT(S(0), 0.0);
                EXPECT_NEAR(S(2), S(0) - S(1), tolerancia);
                EXPECT_NEAR(S(5), S(2) - S(3) - S(4), tolerancia);
                EXPECT_NEAR(S(20), S(5) - despesas, tolerancia);
                EXPECT_NEAR(S(25), S(20) - S(24) + S(6) + S(4), tolerancia);
                EXPECT_NEAR(S(26), S(25) - S(6), tolerancia);
            }
        } else if (c.tipo == ResultadoEfetivos) {
            // Shares of the sales revenue: E = F / F(row 18) x 100 and G = H / H(row 18) x 100.
            for (int e = 1; e < 34; ++e) {
                // Row 18 is the base for every share. For example, F19 = 250 with F18 = 1000 must
                // give E19 = 25.
                SCOPED_TRACE(e);
                EXPECT_NEAR(Numero(f, 18 + e, 4), Numero(f, 18 + e, 5) / Numero(f, 18, 5) * 100.0, 1e-9);
                EXPECT_NEAR(Numero(f, 18 + e, 6), Numero(f, 18 + e, 7) / Numero(f, 18, 7) * 100.0, 1e-9);
            }
        } else if (c.tipo == ResultadoGraficos) {
            EXPECT_EQ(f.Graficos().size(), 4u);
            // Data start at row 6, one row per row of the model's cash flow. For example, 120
            // cash-flow rows put the last row at 125. There, columns 5 and 6 must both reach 100.
            const int ultima = 6 + static_cast<int>(doc->Modelo()->FluxoCaixa().rows()) - 1;
            EXPECT_NEAR(Numero(f, ultima, 5), 100.0, 1e-9);
            EXPECT_NEAR(Numero(f, ultima, 6), 100.0, 1e-9);
        }
    }

    // Monte Carlo: two variables with their samples and the scenario results stored as a run stores them.
    constexpr int kCenarios = 300;
    // Stores the samples and scenario results straight into the model. The sheet is then expected
    // to have one row per scenario plus 20 others.
    ASSERT_TRUE(GravarMonteCarloExemplo(*doc->Modelo()));
    CResultadosView* mc = abrir(ID_MC_RESULTADOS, ResultadoMonteCarlo);
    ASSERT_NE(mc, nullptr);
    const FolhaResultado& f = *mc->Grade().Folha();
    EXPECT_EQ(ModeloFolha::TextoExibido(f, 1, 1), QStringLiteral("RESULTADO MONTE CARLO - INVOLUTIVO"));
    EXPECT_EQ(f.QtdColunas(), 11);
    EXPECT_EQ(f.QtdLinhas(), kCenarios + 20);
    EXPECT_EQ(ModeloFolha::TextoExibido(f, 4, 4), QStringLiteral("Investimento Inicial"));
    EXPECT_EQ(ModeloFolha::TextoExibido(f, 13, 3), QStringLiteral("Residencial/Apartamento/2 dormitórios"));
    EXPECT_EQ(f.Graficos().size(), 3u);
    // Row 22, column 4 (the column captioned "Investimento Inicial" in row 4) must hold exactly
    // 1.0e6 + 5000 as stored; EXPECT_DOUBLE_EQ allows only a few ulps of difference.
    EXPECT_DOUBLE_EQ(Numero(f, 17 + 5, 4), 1.0e6 + 5000.0);
}
