// The results window in the running program: the example opened from the command line, "Calcular", then a results
// command opens the results window on a built sheet; the summary shows the calculated study; a stored input change
// closes the window so that it never shows stale results.
#include "ProgramaCalculado.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/ComandosDocumento.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "resultados/CFonteResultadosModelo.h"
#include "resultados/CResultadosView.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/ModeloFolha.h"
#include "tabelas/CMontivelView.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

QString Titulo(CResultadosView& vista) { return ModeloFolha::TextoExibido(*vista.Grade().Folha(), 1, 1); }

} // namespace

TEST(ProgramaResultados, CalcularEAbrirResultados)
{
    ProgramaCalculado p;
    ASSERT_TRUE(p.Abrir());
    ServicosGravados& s = p.servicos;
    CMontivelApp& app = *p.app;
    CMontivelDoc* doc = p.doc;
    {
        auto* resumo = doc->frames().front()->findChild<CMontivelView*>();
        ASSERT_NE(resumo, nullptr);
        const double* valor = std::get_if<double>(&resumo->Grade().Folha()->Valor(10, 3));
        ASSERT_NE(valor, nullptr);
        EXPECT_GT(*valor, 0.0); // the sales revenue's present value

        s.mensagens.clear();
        ASSERT_TRUE(doc->runCommand(ID_RES_FLUXO_CAIXA));
        ASSERT_TRUE(doc->FrameResultados());
        auto* vista = qobject_cast<CResultadosView*>(doc->FrameResultados()->activeView());
        ASSERT_NE(vista, nullptr);
        EXPECT_EQ(vista->TipoResultado(), ResultadoFluxoCaixa);
        EXPECT_TRUE(Titulo(*vista).startsWith(QStringLiteral("FLUXO DE CAIXA - "))) << Titulo(*vista).toStdString();
        EXPECT_GT(vista->Grade().Folha()->QtdLinhas(), 30);
        EXPECT_TRUE(s.mensagens.messages().isEmpty()) << s.mensagens.lastText().toStdString();

        // The ribbon's copy and print reach the active results window.
        s.clipboard.setText(QString());
        EXPECT_TRUE(app.router().query(quadro::ids::EditCopy).enabled());
        EXPECT_TRUE(app.router().query(quadro::ids::FilePrint).enabled());
        EXPECT_FALSE(app.router().query(quadro::ids::EditPaste).enabled());
        ASSERT_TRUE(app.router().execute(quadro::ids::EditCopy));
        EXPECT_TRUE(s.clipboard.text().contains(QStringLiteral("FLUXO DE CAIXA - ")));

        const QByteArray capturas = qgetenv("MONTIVEL_CAPTURAS");
        if (!capturas.isEmpty()) {
            QDir().mkpath(QString::fromLocal8Bit(capturas));
            app.JanelaPrincipal()->grab().save(
                QDir(QString::fromLocal8Bit(capturas)).filePath(QStringLiteral("programa_resultados.png")));
        }

        // Another kind replaces the window; the same kind brings it forward.
        ASSERT_TRUE(doc->runCommand(ID_RES_GRAFICOS));
        auto* graficos = qobject_cast<CResultadosView*>(doc->FrameResultados()->activeView());
        ASSERT_NE(graficos, nullptr);
        EXPECT_EQ(graficos->TipoResultado(), ResultadoGraficos);
        EXPECT_EQ(doc->frames().size(), 2u);
        ASSERT_TRUE(doc->runCommand(ID_RES_GRAFICOS));
        EXPECT_EQ(doc->FrameResultados()->activeView(), graficos);

        // The source the sheets read: every series of the calculated example, in its documented shape.
        CFonteResultadosModelo fonte(*doc->Modelo());
        const int etapas = fonte.QtdEtapas();
        ASSERT_GE(etapas, 1);
        EXPECT_EQ(fonte.FluxoCaixa().cols(), 27);
        const struct {
            SerieResultado serie;
            Eigen::Index linhas, colunas; // -1: any number of months
        } formas[] = {
            {SerieResultado::Vgv, 5, etapas},
            {SerieResultado::VelocidadeVendas, -1, 3 * etapas},
            {SerieResultado::Recebimentos, -1, 3 * etapas},
            {SerieResultado::CronogramaObras, -1, 3 * etapas},
            {SerieResultado::CustoObrasEtapas, etapas, 1},
            {SerieResultado::PagamentosTerreno, -1, 4},
            {SerieResultado::FinanciamentoTerreno, -1, 6},
            {SerieResultado::Permutas, 15, etapas},
            {SerieResultado::Despesas, -1, 11},
            {SerieResultado::FinanciamentoProducao, -1, 6 * etapas},
        };
        for (const auto& forma : formas) {
            SCOPED_TRACE(static_cast<int>(forma.serie));
            const Eigen::MatrixXd m = fonte.Serie(forma.serie);
            EXPECT_EQ(m.cols(), forma.colunas);
            if (forma.linhas >= 0)
                EXPECT_EQ(m.rows(), forma.linhas);
            else
                EXPECT_GT(m.rows(), 0);
        }

        // A stored input change: the window goes.
        doc->EntradasAlteradas();
        EXPECT_FALSE(doc->FrameResultados());
        EXPECT_EQ(doc->frames().size(), 1u);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
