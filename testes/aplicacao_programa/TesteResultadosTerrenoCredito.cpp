// The land, sales, expenses, credit, taxes and discount-rate sheets in the running program: on the example after
// "Calcular", each results command opens its own sheet, built without a message, and the sheets agree with the
// calculated study (the all-stage accumulated shares end at 100 %, the totals of the credit sheets add their blocks).
#include "ProgramaCalculado.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/ComandosDocumento.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "resultados/CResultadosView.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/folhas/AuxiliaresFolha.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/ModeloFolha.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

double Numero(const FolhaResultado& f, int l, int c)
{
    const auto* d = std::get_if<double>(&f.Valor(l, c));
    return d ? *d : std::numeric_limits<double>::quiet_NaN();
}

// The last row of the sheet whose period column is filled.
int UltimoMes(const FolhaResultado& f, int primeiraLinha)
{
    int l = primeiraLinha;
    while (l + 1 < f.QtdLinhas() && std::holds_alternative<QString>(f.Valor(l + 1, 1))) ++l;
    return l;
}

void Capturar(QWidget& w, int tipo)
{
    const QByteArray pasta = qgetenv("MONTIVEL_CAPTURAS");
    if (pasta.isEmpty()) return;
    QDir().mkpath(QString::fromLocal8Bit(pasta));
    w.grab().save(QDir(QString::fromLocal8Bit(pasta)).filePath(QStringLiteral("folha_%1.png").arg(tipo)));
}

} // namespace

TEST(ProgramaResultados, FolhasDoTerrenoVendasDespesasCreditoEImpostos)
{
    ProgramaCalculado p;
    ASSERT_TRUE(p.Abrir());
    ServicosGravados& s = p.servicos;
    CMontivelApp& app = *p.app;
    CMontivelDoc* doc = p.doc;
    app.JanelaPrincipal()->resize(1600, 1000);
    {
        const struct {
            int comando, tipo;
        } comandos[] = {
            {ID_RES_TERRENO, 1},           {ID_RES_FIN_TERRENO, 2},  {ID_RES_VGV, 3},
            {ID_RES_VELOCIDADE_VENDAS, 4}, {ID_RES_DESPESAS, 8},     {ID_RES_FIN_PRODUCAO, 9},
            {ID_RES_RECEBIMENTOS, 10},     {ID_RES_EMPRESTIMOS, 11}, {ID_RES_IMPOSTOS, 12},
            {ID_RES_TAXAS_DESCONTO, 13},
        };
        for (const auto& c : comandos) {
            SCOPED_TRACE(c.tipo);
            s.mensagens.clear();
            ASSERT_TRUE(doc->runCommand(c.comando));
            ASSERT_TRUE(doc->FrameResultados());
            auto* vista = qobject_cast<CResultadosView*>(doc->FrameResultados()->activeView());
            ASSERT_NE(vista, nullptr);
            EXPECT_EQ(vista->TipoResultado(), c.tipo);
            EXPECT_TRUE(s.mensagens.messages().isEmpty()) << s.mensagens.lastText().toStdString();
            const FolhaResultado& f = *vista->Grade().Folha();
            const int colunaTitulo = c.tipo == 12 ? 3 : 1;
            EXPECT_EQ(ModeloFolha::TextoExibido(f, 1, colunaTitulo), TituloFolha(c.tipo, 1));
            Capturar(*app.JanelaPrincipal(), c.tipo);

            switch (c.tipo) {
            case 3: EXPECT_GT(Numero(f, 3, 5), 0.0); break; // the VGV of all stages
            case 4:
            case 10: {
                // The all-stage accumulated share ends at 100 %; each stage's reaches 100 % in its last month.
                const int ultimo = UltimoMes(f, folha::kLinhaPrimeiroMesEtapas);
                EXPECT_GT(ultimo, folha::kLinhaPrimeiroMesEtapas);
                EXPECT_NEAR(Numero(f, ultimo, 3), 100.0, 1e-9);
                double maximo = 0.0;
                for (int l = folha::kLinhaPrimeiroMesEtapas; l <= ultimo; ++l)
                    if (!std::isnan(Numero(f, l, folha::ColunaEtapa(0))))
                        maximo = std::max(maximo, Numero(f, l, folha::ColunaEtapa(0)));
                EXPECT_NEAR(maximo, 100.0, 1e-6);
                EXPECT_FALSE(f.Graficos().empty());
                break;
            }
            case 9:
            case 11: {
                // Block 0 adds the blocks of the stages or loans, month by month.
                const int blocos = (f.QtdColunas() - 3) / 6 - 1;
                for (int l = 7; l <= UltimoMes(f, 7); ++l)
                    for (int q = 0; q < 6; ++q) {
                        double soma = 0.0;
                        for (int b = 1; b <= blocos; ++b) {
                            const double v = Numero(f, l, 3 + 6 * b + q);
                            soma += std::isnan(v) ? 0.0 : v;
                        }
                        const double total = Numero(f, l, 3 + q);
                        EXPECT_NEAR(std::isnan(total) ? 0.0 : total, soma, 1e-6 * (1.0 + std::abs(soma)));
                    }
                break;
            }
            case 12: EXPECT_FALSE(std::isnan(Numero(f, 13, 9))); break;
            case 13: EXPECT_GT(Numero(f, 7, 5), 0.0); break;
            default: EXPECT_GT(f.QtdLinhas(), 8); break;
            }
        }
    }
}
