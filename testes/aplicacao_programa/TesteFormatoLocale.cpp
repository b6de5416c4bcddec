// Numbers read the same in every window of the program: the summary, the result sheets, the dialogs and the kit's
// fields all follow the user's locale, and where the system names none (the C or POSIX locale of a bare machine)
// Brazilian Portuguese, the program's own language. Each locale runs in a process of its own, started with LANG set,
// because the process's locale is read once.
#include "ProgramaCalculado.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "editor/dialogos/CDlgTaxaDesconto.h"
#include "editor/janela/CFrmEmpreendimentos.h"
#include "modelo/CModeloEmpImob.h"
#include "modelo/registros/p_TaxaDesconto.h"
#include "plataforma/formato/CFormatoNumero.h"
#include "plataforma/kit/LocaleNumber.h"
#include "resultados/CResultadosView.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/ModeloFolha.h"
#include "tabelas/CMontivelView.h"
#include "testes/comum/RecordingMessageService.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The digits of `valor` with two decimals, grouped by `milhar` and split by `decimal`: written out by hand here,
// apart from the formatter under test.
QString Escrito(double valor, QChar decimal, QChar milhar)
{
    const qint64 centavos = qRound64(std::fabs(valor) * 100.0);
    QString inteiro = QString::number(centavos / 100);
    for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, milhar);
    return (valor < 0 ? QStringLiteral("-") : QString()) + inteiro + decimal +
           QStringLiteral("%1").arg(centavos % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

TEST(ProgramaFormato, UmaFormaDeNumeroEmCadaLocale)
{
    const struct {
        const char* lang;
        const char* separadores; // decimal, then thousands
    } casos[] = {{"C.UTF-8", ",."}, {"POSIX", ",."}, {"en_US.UTF-8", ".,"}, {"pt_BR.UTF-8", ",."}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.lang);
        EXPECT_TRUE(RodarNoProcesso(QStringLiteral("ProgramaFormato.NoProcessoDoLocale"),
                                    {{QStringLiteral("LANG"), QString::fromLatin1(caso.lang)},
                                     {QStringLiteral("MONTIVEL_SEPARADORES"), QString::fromLatin1(caso.separadores)}}));
    }
}

// Run by the test above, in a process started under one locale.
TEST(ProgramaFormato, NoProcessoDoLocale)
{
    const QString separadores = qEnvironmentVariable("MONTIVEL_SEPARADORES");
    if (separadores.size() != 2) GTEST_SKIP() << "parte do teste UmaFormaDeNumeroEmCadaLocale";
    const QChar decimal = separadores[0], milhar = separadores[1];

    ProgramaCalculado p;
    ASSERT_TRUE(p.Abrir());
    // The summary: the sales revenue's present value and its share.
    auto* resumo = p.doc->frames().front()->findChild<CMontivelView*>();
    ASSERT_NE(resumo, nullptr);
    const FolhaResultado& f = *resumo->Grade().Folha();
    const double vpl = std::get<double>(f.Valor(10, 3));
    EXPECT_EQ(ModeloFolha::TextoExibido(f, 10, 3), QStringLiteral("R$ ") + Escrito(vpl, decimal, milhar));
    EXPECT_EQ(ModeloFolha::TextoExibido(f, 10, 2), QStringLiteral("100") + decimal + QStringLiteral("00 %"));
    if (decimal == QLatin1Char(',')) {
        EXPECT_EQ(Escrito(vpl, decimal, milhar), QStringLiteral("47.620.858,70"));
    }

    // A result sheet: the results (kind 15), every money value in the same form.
    ASSERT_TRUE(p.doc->runCommand(ID_RES_EFETIVOS));
    auto* vista = qobject_cast<CResultadosView*>(p.doc->FrameResultados()->activeView());
    ASSERT_NE(vista, nullptr);
    const FolhaResultado& r = *vista->Grade().Folha();
    int dinheiro = 0;
    for (int l = 0; l < r.QtdLinhas(); ++l)
        for (int c = 0; c < r.QtdColunas(); ++c) {
            const CelulaFolha* celula = r.Celula(l, c);
            const double* v = celula ? std::get_if<double>(&celula->valor) : nullptr;
            if (!v || celula->unidade != CFormatoNumero::Dinheiro || celula->decimais != 2) continue;
            EXPECT_EQ(ModeloFolha::TextoExibido(r, l, c), QStringLiteral("R$ ") + Escrito(*v, decimal, milhar))
                << l << "," << c;
            ++dinheiro;
        }
    EXPECT_GT(dinheiro, 0);

    // The taxes sheet (kind 12): the money its labels carry, in the same form as the cells.
    ASSERT_TRUE(p.doc->runCommand(ID_RES_IMPOSTOS));
    vista = qobject_cast<CResultadosView*>(p.doc->FrameResultados()->activeView());
    ASSERT_NE(vista, nullptr);
    const FolhaResultado& impostos = *vista->Grade().Folha();
    const p_Impostos& imp = p.doc->Modelo()->Impostos();
    EXPECT_EQ(ModeloFolha::TextoExibido(impostos, 26, 3), QStringLiteral("IR adicional - Limites para lucro ate R$ ") +
                                                              Escrito(imp.LimiteAdicionalIr * 12.0, decimal, milhar) +
                                                              QStringLiteral(" /ano"));
    EXPECT_EQ(ModeloFolha::TextoExibido(impostos, 29, 3),
              QStringLiteral("Lucro Real obrigatório para receita anual superior a ") +
                  Escrito(imp.ReceitaLucroRealObrigatorio * 12.0, decimal, milhar));
    EXPECT_GE(imp.ReceitaLucroRealObrigatorio * 12.0, 1000.0); // a thousands separator is there to check

    // The dialogs: the discount-rate dialog's rate and its grid, and the kit's fields.
    p_TaxaDesconto taxa;
    taxa.Metodo = 0;
    taxa.TaxaJustificada = 1234.5;
    quadro::RecordingMessageService mensagens;
    CDlgTaxaDesconto dialogo(taxa, mensagens);
    EXPECT_EQ(dialogo.TextoAnual(),
              QStringLiteral("123") + milhar + QStringLiteral("450") + decimal + QStringLiteral("0000"));
    EXPECT_EQ(kit::LocaleNumber().format(-47620858.7, 2), Escrito(-47620858.7, decimal, milhar));
    EXPECT_EQ(kit::LocaleNumber().format(-0.001, 2), QStringLiteral("0") + decimal + QStringLiteral("00"));
}

// Pictures of the example's windows at 1366 x 768 for a human look (not a test: ctest leaves Captura... out). Run
// under a screen of that size: xvfb-run -s "-screen 0 1366x768x24" build/bin/teste_programa
// --gtest_filter='*.Captura*' with MONTIVEL_CAPTURAS=<folder>.
TEST(ProgramaFormato, CapturaJanelasDoExemplo)
{
    const QString pasta = qEnvironmentVariable("MONTIVEL_CAPTURAS");
    if (pasta.isEmpty()) GTEST_SKIP() << "MONTIVEL_CAPTURAS não definida";
    QDir().mkpath(pasta);
    ProgramaCalculado p;
    ASSERT_TRUE(p.Abrir());
    QWidget* janela = p.app->JanelaPrincipal();
    janela->setWindowState(Qt::WindowNoState);
    janela->setGeometry(0, 0, 1366, 768);
    janela->show();
    QTest::qWait(200);
    const auto salvar = [&pasta](QWidget* w, const QString& nome) {
        QTest::qWait(100);
        w->grab().save(QDir(pasta).filePath(nome));
    };
    salvar(janela, QStringLiteral("resumo.png"));
    const struct {
        int comando;
        const char* nome;
    } folhas[] = {{ID_RES_VGV, "folha03_vgv.png"},
                  {ID_RES_OBRAS, "folha05_orcamento.png"},
                  {ID_RES_EFETIVOS, "folha15_resultados.png"},
                  {ID_RES_VELOCIDADE_VENDAS, "folha04_velocidade.png"},
                  {ID_RES_GRAFICOS, "folha16_graficos.png"}};
    for (const auto& f : folhas) {
        ASSERT_TRUE(p.doc->runCommand(f.comando));
        if (quadro::ChildFrame* frame = p.doc->FrameResultados()) frame->showMaximized();
        salvar(janela, QString::fromLatin1(f.nome));
    }
    if (auto* vista = qobject_cast<CResultadosView*>(p.doc->FrameResultados()->activeView())) {
        // The stage charts of the sales-speed sheet sit to the right of its table.
        ASSERT_TRUE(p.doc->runCommand(ID_RES_VELOCIDADE_VENDAS));
        vista = qobject_cast<CResultadosView*>(p.doc->FrameResultados()->activeView());
        const FolhaResultado* folha = vista->Grade().Folha();
        if (folha && !folha->Graficos().empty()) {
            const IntervaloFolha& g = folha->Graficos().front().faixa;
            vista->Grade().scrollTo(vista->Grade().model()->index(g.linhaTopo, g.colunaDireita));
            salvar(janela, QStringLiteral("folha04_graficos.png"));
        }
    }

    p_TaxaDesconto taxa = p.doc->Modelo()->TaxaDesconto();
    quadro::RecordingMessageService mensagens;
    CDlgTaxaDesconto dialogo(taxa, mensagens);
    dialogo.show();
    salvar(&dialogo, QStringLiteral("dialogo_taxas.png"));

    p_Propriedades propriedades = p.doc->Modelo()->Propriedades();
    propriedades.PaginaInicial = 6;
    CFrmEmpreendimentos recebimentos(propriedades, mensagens);
    recebimentos.show();
    salvar(&recebimentos, QStringLiteral("janela_recebimentos.png"));
    std::fprintf(stderr, "recebimentos: %d x %d\n", recebimentos.width(), recebimentos.height());
}

// The table editor and the results window show the program's icon, as the model window does.
TEST(ProgramaJanelas, QuadrosComOIconeDoPrograma)
{
    ProgramaCalculado p;
    ASSERT_TRUE(p.Abrir());
    const qint64 programa = p.app->JanelaPrincipal()->windowIcon().cacheKey();
    ASSERT_TRUE(p.doc->runCommand(ID_RES_VGV));
    ASSERT_NE(p.doc->FrameResultados(), nullptr);
    EXPECT_EQ(p.doc->FrameResultados()->windowIcon().cacheKey(), programa);
    p.doc->runCommand(ID_TABELA_PRODUTOS);
    ASSERT_NE(p.doc->FrameTabela(), nullptr);
    EXPECT_EQ(p.doc->FrameTabela()->windowIcon().cacheKey(), programa);
    // The same picture as the model window's: the program asks the icon theme for it once the theme is loaded (it
    // used to ask before, and got its fallback chart).
    const QString nome = p.doc->frames().front()->windowIcon().name();
    if (!nome.isEmpty()) {
        EXPECT_EQ(p.app->JanelaPrincipal()->windowIcon().name(), nome);
    }
}
