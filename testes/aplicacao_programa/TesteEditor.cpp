// The editor library's new-model call over recorded dialogs: what it asks and what it puts into the record.
#include "AmbientePrograma.h"

#include "editor/ExportacoesCorvimed.h"
#include "editor/NovoModelo.h"
#include "editor/TextosEditor.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const DiaMesAno kHoje{15, 1, 2024};

TEST(EditorNovoModelo, EscolhaDeCaminhoPreencheUmEstudoNovo)
{
    QTemporaryDir tmp;
    ServicosGravados s;
    s.arquivos.scriptAnswers({tmp.filePath(QStringLiteral("Loteamento"))});
    p_Propriedades p{};
    ASSERT_EQ(NovoModeloEmpImobCom(p, kModoNovoModelo, s.arquivos, s.mensagens, kHoje), 1);

    ASSERT_EQ(s.arquivos.requests().size(), 1u);
    const auto& pedido = s.arquivos.requests()[0];
    EXPECT_TRUE(pedido.save);
    EXPECT_EQ(pedido.defaultSuffix, QStringLiteral("mvlx"));
    EXPECT_EQ(pedido.proposed, QStringLiteral("Involutivo - Montivel"));
    EXPECT_TRUE(pedido.filter.contains(QStringLiteral("*.mvlx")));

    EXPECT_EQ(QString::fromStdWString(p.CaminhoEscolhido.Texto()),
              QDir::cleanPath(tmp.filePath(QStringLiteral("Loteamento.mvlx"))));
    EXPECT_EQ(p.TextosSaida[TextoNomeModelo].Texto(), L"Loteamento");
    EXPECT_EQ(p.TipoEstudo, 1);
    EXPECT_EQ(p.QtdEtapas, 1);
    // 15 Jan 2024 is serial day 45306 in the 1900 date system (the spreadsheet's own count).
    EXPECT_EQ(p.DataEstudo, 45306.0);
    EXPECT_EQ(p.DataReferenciaObra, 45306.0);
    EXPECT_EQ(p.TextosAlterados, 1);
    EXPECT_EQ(p.CabecalhoAlterado, 1);
    EXPECT_TRUE(s.mensagens.entries().empty());
}

TEST(EditorNovoModelo, OQueJaVemNoRegistroNaoESobrescrito)
{
    QTemporaryDir tmp;
    ServicosGravados s;
    s.arquivos.scriptAnswers({tmp.filePath(QStringLiteral("x.mvlx"))});
    p_Propriedades p{};
    p.TextosSaida[TextoNomeModelo] = TextoLargo(L"Nome dado");
    p.CaminhoEscolhido = TextoLargo(L"/já/escolhido.mvlx");
    ASSERT_EQ(NovoModeloEmpImobCom(p, kModoNovoModelo, s.arquivos, s.mensagens, kHoje), 1);
    EXPECT_EQ(p.TextosSaida[TextoNomeModelo].Texto(), L"Nome dado");
    EXPECT_EQ(p.CaminhoEscolhido.Texto(), L"/já/escolhido.mvlx");
}

TEST(EditorNovoModelo, CancelamentoPastaInvalidaEPropriedadesNaoMudamORegistro)
{
    QTemporaryDir tmp;
    const QString existente = tmp.filePath(QStringLiteral("existente.mvlx"));
    ASSERT_TRUE(Escrever(existente, "anterior"));
    struct Caso {
        const char* nome;
        int modo;
        std::optional<QString> escolha;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {"cancelado", kModoNovoModelo, std::nullopt, {}},
        {"caminho vazio", kModoNovoModelo, QString(), {}},
        {"pasta inexistente", kModoNovoModelo, tmp.filePath(QStringLiteral("falta/x.mvlx")), {Utf8(kMsgNaoFoiPossivelCriar)}},
        {"modo desconhecido", 1, std::nullopt, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ServicosGravados s;
        if (c.modo == kModoNovoModelo)
            s.arquivos.scriptAnswers({c.escolha});
        p_Propriedades p{};
        EXPECT_EQ(NovoModeloEmpImobCom(p, c.modo, s.arquivos, s.mensagens, kHoje), 0);
        EXPECT_EQ(p, p_Propriedades{});
        EXPECT_EQ(s.mensagens.messages(), c.mensagens);
    }

    // Properties of the open model: shown, nothing asked, nothing changed. An existing file is never removed by the
    // dialog itself (the engine replaces it only when the new model is written).
    ServicosGravados s;
    p_Propriedades p{};
    p.TipoEstudo = 2;
    p.QtdEtapas = 3;
    const p_Propriedades antes = p;
    EXPECT_EQ(NovoModeloEmpImobCom(p, kModoPropriedades, s.arquivos, s.mensagens, kHoje), 0);
    EXPECT_EQ(p, antes);
    EXPECT_TRUE(s.arquivos.requests().empty());
    ASSERT_EQ(s.mensagens.messages().size(), 1);
    EXPECT_TRUE(s.mensagens.messages()[0].contains(QStringLiteral("Etapas: 3")));
    EXPECT_TRUE(QFile::exists(existente));
}

}  // namespace

// "Editar dados" in the running program: the real libraries from the program's folder, the example model, the land
// page typed into and saved from the library's window; the edit is stored, the results go, and a reopen shows it.
#include "aplicacao/CMontivelApp.h"
#include "aplicacao/CMontivelDoc.h"
#include "aplicacao/IdsComando.h"
#include "modelo/CModeloEmpImob.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

struct Programa {
    Programa(const QString& arquivo)
        : app(s.servicos(), OpcoesInicio{QStringLiteral(MONTIVEL_BIN), {arquivo}, false, {}})
    {
        app.DefinirDialogoInicial([](CMontivelApp&) {});
    }
    ~Programa() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    CMontivelDoc* Documento() const
    {
        return app.documents().empty() ? nullptr : static_cast<CMontivelDoc*>(app.documents().front());
    }
    ServicosGravados s;
    CMontivelApp app;
};

TEST(EditarDados, EdicaoConfirmadaNoProgramaEGravadaLimpaResultadosESobreviveAReabertura)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Exemplo.mvlx")));
    ASSERT_TRUE(CopiarExemplo(arquivo));
    // Results marked as calculated, so that their clearing shows.
    ASSERT_EQ(Openpyxl(arquivo, QStringLiteral("wb['MVL_DATA'].cell(20, 1).value = 1\nwb.save(sys.argv[1])")),
              QString());
    {
        Programa p(arquivo);
        ASSERT_TRUE(p.app.InitInstance());
        ASSERT_NE(p.Documento(), nullptr);
        ASSERT_EQ(p.Documento()->Modelo()->Calculado(), 1);

        bool viu = false;
        QTimer::singleShot(0, [&] {
            QWidget* janela = QApplication::activeModalWidget();
            if (!janela || janela->objectName() != QStringLiteral("CFrmEmpreendimentos"))
                return;
            viu = true;
            auto* area = janela->findChild<QAbstractSpinBox*>(QStringLiteral("editAreaTerreno"));
            if (!area)
                return;
            auto* linha = area->findChild<QLineEdit*>();
            linha->selectAll();
            QTest::keyClick(linha, Qt::Key_Backspace);
            QTest::keyClicks(linha, QStringLiteral("12345,5"));
            janela->findChild<QAction*>(QStringLiteral("acaoSalvarFechar"))->trigger();
        });
        p.app.router().execute(ID_DADOS_TERRENO);
        EXPECT_TRUE(viu);
        EXPECT_TRUE(p.s.mensagens.entries().empty()) << p.s.mensagens.lastText().toStdString();
        EXPECT_EQ(p.Documento()->Modelo()->Calculado(), 0);
    }
    EXPECT_EQ(Openpyxl(arquivo, QStringLiteral("print(wb['MVL_DATA'].cell(1, 3).value)")), QStringLiteral("12345.5"));
    EXPECT_EQ(Openpyxl(arquivo, QStringLiteral("print(wb['MVL_DATA'].cell(20, 1).value)")), QStringLiteral("0"));

    Programa reaberto(arquivo);
    ASSERT_TRUE(reaberto.app.InitInstance());
    ASSERT_NE(reaberto.Documento(), nullptr);
    CModeloEmpImob& modelo = *reaberto.Documento()->Modelo();
    ASSERT_EQ(modelo.LerPropriedades(), 1);
    EXPECT_EQ(modelo.Propriedades().AreaTerreno, 12345.5);
}

}  // namespace

// The works page in the running program: a longer works term of stage 1, confirmed, moves the cash flow's works
// spending later once the study is calculated again.
#include "calculo/FluxoCaixa.h"

#include <QPushButton>

namespace {

// Plays the next modal window of `objeto` (its object name) with `jogar`; true when it was seen.
void AoAbrir(const QString& objeto, std::function<void(QWidget*)> jogar, bool& viu)
{
    QTimer::singleShot(0, [objeto, jogar, &viu] {
        QWidget* janela = QApplication::activeModalWidget();
        if (!janela || janela->objectName() != objeto)
            return;
        viu = true;
        jogar(janela);
    });
}

Eigen::VectorXd ColunaObras(CMontivelDoc& doc) { return doc.Modelo()->FluxoCaixa().col(FcObras); }

int MesesComObras(const Eigen::VectorXd& obras) { return static_cast<int>((obras.array().abs() > 1e-9).count()); }

// The month at which the works spending is centred.
double MesMedio(const Eigen::VectorXd& obras)
{
    const Eigen::VectorXd meses = Eigen::VectorXd::LinSpaced(obras.size(), 0, static_cast<double>(obras.size() - 1));
    return meses.dot(obras.cwiseAbs()) / obras.cwiseAbs().sum();
}

TEST(EditarDados, PrazoDeObrasMaiorNaPaginaDeObrasLevaAsObrasParaMaisTardeAposCalcular)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Exemplo.mvlx")));
    ASSERT_TRUE(CopiarExemplo(arquivo));
    Programa p(arquivo);
    ASSERT_TRUE(p.app.InitInstance());
    ASSERT_NE(p.Documento(), nullptr);
    CMontivelDoc& doc = *p.Documento();

    const auto calcular = [&] {
        bool viu = false;
        QTimer::singleShot(0, [&viu] {
            QWidget* janela = QApplication::activeModalWidget();
            auto* botao = janela ? janela->findChild<QPushButton*>(QStringLiteral("botaoCalcular")) : nullptr;
            if (!botao)
                return;
            viu = true;
            botao->click();
        });
        p.app.router().execute(ID_CALCULAR);
        EXPECT_TRUE(viu);
    };
    calcular();
    ASSERT_EQ(doc.Modelo()->Calculado(), 1) << p.s.mensagens.lastText().toStdString();
    const Eigen::VectorXd antes = ColunaObras(doc);
    ASSERT_GT(MesesComObras(antes), 0);

    int prazoAntes = 0;
    bool viu = false;
    AoAbrir(QStringLiteral("CFrmEmpreendimentos"), [&](QWidget* janela) {
        auto* prazo = janela->findChild<QAbstractSpinBox*>(QStringLiteral("editPrazoEtapa"));
        if (!prazo)
            return;
        auto* linha = prazo->findChild<QLineEdit*>();
        prazoAntes = linha->text().toInt();
        linha->selectAll();
        QTest::keyClick(linha, Qt::Key_Backspace);
        QTest::keyClicks(linha, QString::number(prazoAntes + 6));
        janela->findChild<QAction*>(QStringLiteral("acaoSalvarFechar"))->trigger();
    }, viu);
    p.app.router().execute(ID_DADOS_CRONOGRAMA);
    ASSERT_TRUE(viu);
    ASSERT_GT(prazoAntes, 0);
    EXPECT_EQ(doc.Modelo()->Calculado(), 0);

    p.s.mensagens.clear();
    calcular();
    ASSERT_EQ(doc.Modelo()->Calculado(), 1) << p.s.mensagens.lastText().toStdString();
    const Eigen::VectorXd depois = ColunaObras(doc);
    // Other stages' works may span the same months: stage 1 spread longer moves the spending later.
    EXPECT_GE(MesesComObras(depois), MesesComObras(antes));
    EXPECT_GT(MesMedio(depois), MesMedio(antes) + 0.1);
}

}  // namespace

// Monte Carlo in the running program, with the real editor library: two variables defined on the example (the CUB
// of each stage, Normal with a 5 % standard deviation), 1,000 scenarios generated, the involutive scenarios run and
// their statistics stored. A later generation stopped half-way leaves the stored samples as they were.

#include <QComboBox>
#include <QListWidget>

namespace {

void Escolher(QWidget* janela, const char* combo, int indice)
{
    auto* c = janela->findChild<QComboBox*>(QString::fromUtf8(combo));
    ASSERT_NE(c, nullptr) << combo;
    c->setCurrentIndex(indice);
    emit c->activated(indice);
}

void Clicar(QWidget* janela, const char* botao)
{
    auto* b = janela->findChild<QAbstractButton*>(QString::fromUtf8(botao));
    ASSERT_NE(b, nullptr) << botao;
    b->click();
}

// Types into a number field of the library's dialog as a user does (the field's class lives in the library too, so
// it is found by its Qt base class).
void Digitar(QWidget* janela, const char* campo, const QString& texto)
{
    auto* numero = janela->findChild<QAbstractSpinBox*>(QString::fromUtf8(campo));
    ASSERT_NE(numero, nullptr) << campo;
    auto* linha = numero->findChild<QLineEdit*>();
    linha->selectAll();
    QTest::keyClick(linha, Qt::Key_Backspace);
    QTest::keyClicks(linha, texto);
    QMetaObject::invokeMethod(numero, "editingFinished");
}

// The samples sheet, every cell, as openpyxl reads it from the file.
QString AmostrasNoArquivo(const QString& arquivo)
{
    return Openpyxl(arquivo, QStringLiteral("ws = wb['MVL_DATA_MC']\n"
                                            "print(ws.max_row, ws.max_column)\n"
                                            "for linha in ws.iter_rows(values_only=True): print(repr(linha))"));
}

TEST(MonteCarloPrograma, DuasVariaveisMilCenariosECalculoNoExemplo)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Exemplo.mvlx")));
    ASSERT_TRUE(CopiarExemplo(arquivo));
    // The example as an involutive study (Monte Carlo runs the involutive calculation).
    ASSERT_EQ(Openpyxl(arquivo, QStringLiteral("wb['MVL_DATA'].cell(10, 1).value = 1\nwb.save(sys.argv[1])")),
              QString());
    std::array<double, 4> estatisticas{};
    {
        Programa p(arquivo);
        ASSERT_TRUE(p.app.InitInstance());
        ASSERT_NE(p.Documento(), nullptr);
        CModeloEmpImob& modelo = *p.Documento()->Modelo();
        ASSERT_EQ(modelo.QtdEtapas(), 2);
        bool calculou = false;
        AoAbrir(QStringLiteral("CDlgCalcularInvolutivo"), [](QWidget* c) { Clicar(c, "botaoCalcular"); }, calculou);
        p.app.router().execute(ID_CALCULAR);
        ASSERT_TRUE(calculou);
        ASSERT_EQ(modelo.Involutivo().Presente, 1) << p.s.mensagens.lastText().toStdString();
        p.s.mensagens.clear();

        bool viu = false;
        AoAbrir(QStringLiteral("CMCOpcoes"), [&](QWidget* editor) {
            auto* lista = editor->findChild<QListWidget*>(QStringLiteral("listaVariaveis"));
            Clicar(editor, "botaoNovaVariavel");
            for (int etapa = 1; etapa <= 2; ++etapa) {
                lista->setCurrentRow(etapa - 1);
                lista->item(etapa - 1)->setText(QStringLiteral("CUB etapa %1").arg(etapa));
                Escolher(editor, "comboDistribuicao", DistribuicaoMC::Normal);
                bool associou = false;
                AoAbrir(QStringLiteral("CMCVarModelo"), [&](QWidget* v) {
                    Escolher(v, "comboOrigem", OrigemMC::CUB);
                    Escolher(v, "comboEtapa", etapa);
                    Clicar(v, "botaoAplicar");
                }, associou);
                Clicar(editor, "botaoAssociarVariavel");
                EXPECT_TRUE(associou);
                Digitar(editor, "editDesvio",
                        QString::number(0.05 * modelo.ValorCUBEtapa(etapa - 1), 'f', 4).replace('.', ','));
            }
            Clicar(editor, "botaoFechar");
        }, viu);
        p.app.router().execute(ID_MC_DEFINIR);
        ASSERT_TRUE(viu) << p.s.mensagens.lastText().toStdString();
        std::vector<MCVariavel> variaveis;
        ASSERT_EQ(modelo.LerVariaveisMC(variaveis), 1);
        ASSERT_EQ(variaveis.size(), 2u);
        for (int s = 0; s < 2; ++s) {
            SCOPED_TRACE(s);
            const MCVariavel& v = variaveis[std::size_t(s)];
            EXPECT_EQ(v.Origem, OrigemMC::CUB);
            EXPECT_EQ(v.Etapa, s + 1);
            EXPECT_EQ(v.Distribuicao, DistribuicaoMC::Normal);
            EXPECT_EQ(v.Media, modelo.ValorCUBEtapa(s));
            EXPECT_GT(v.Media, 0.0);
            EXPECT_NEAR(v.DesvioPadrao, 0.05 * v.Media, 1e-4);
            EXPECT_EQ(v.Descricao.Texto(), QStringLiteral("CUB na etapa %1").arg(s + 1).toStdWString());
        }

        viu = false;
        AoAbrir(QStringLiteral("CMCGeraCenarios"), [](QWidget* g) { Clicar(g, "botaoGerar"); }, viu);
        p.app.router().execute(ID_MC_GERAR);
        ASSERT_TRUE(viu);
        ASSERT_EQ(modelo.SituacaoAmostras(), CModeloEmpImob::SituacaoAmostrasMC::Completas);

        viu = false;
        AoAbrir(QStringLiteral("CDlgCalcularInvolutivoMC"), [](QWidget* c) { Clicar(c, "botaoCalcular"); }, viu);
        p.app.router().execute(ID_MC_CALCULAR);
        ASSERT_TRUE(viu);
        EXPECT_EQ(modelo.Involutivo().ResultadoMC, 1) << p.s.mensagens.lastText().toStdString();
        int qtdVariaveis = 0;
        int cenarios = 0;
        ASSERT_EQ(modelo.LerEstatisticasMC(qtdVariaveis, cenarios, estatisticas), 1);
        EXPECT_EQ(qtdVariaveis, 3); // the two variables and the land values
        EXPECT_EQ(cenarios, 1000);
        // Mean, minimum, maximum and standard deviation of the land values: a spread, the mean inside it.
        EXPECT_LT(estatisticas[1], estatisticas[0]);
        EXPECT_LT(estatisticas[0], estatisticas[2]);
        EXPECT_GT(estatisticas[3], 0.0);
        ASSERT_TRUE(p.Documento()->Salvar());
    }
    const QString amostras = AmostrasNoArquivo(arquivo);
    ASSERT_FALSE(amostras.startsWith(QStringLiteral("ERRO"))) << amostras.toStdString();
    // 1,000 scenarios: the statistics, the two variables and the land values.
    ASSERT_TRUE(amostras.startsWith(QStringLiteral("1000 4\n"))) << amostras.left(200).toStdString();

    // Another generation of 10,000 scenarios, stopped inside the first variable: nothing of it reaches the file.
    {
        Programa p(arquivo);
        ASSERT_TRUE(p.app.InitInstance());
        ASSERT_NE(p.Documento(), nullptr);
        bool viu = false;
        bool parou = false;
        AoAbrir(QStringLiteral("CMCGeraCenarios"), [&](QWidget* g) {
            Digitar(g, "editCenarios", QStringLiteral("10000"));
            QTimer::singleShot(0, g, [&, g] {
                parou = true;
                Clicar(g, "botaoGerar"); // now "Cancelar"
            });
            Clicar(g, "botaoGerar");
            Clicar(g, "botaoFechar");
        }, viu);
        p.app.router().execute(ID_MC_GERAR);
        ASSERT_TRUE(viu);
        EXPECT_TRUE(parou);
        EXPECT_EQ(p.Documento()->Modelo()->Involutivo().ResultadoMC, 1);
        int v = 0;
        int c = 0;
        std::array<double, 4> depois{};
        ASSERT_EQ(p.Documento()->Modelo()->LerEstatisticasMC(v, c, depois), 1);
        EXPECT_EQ(depois, estatisticas);
        ASSERT_TRUE(p.Documento()->Salvar());
    }
    EXPECT_EQ(AmostrasNoArquivo(arquivo), amostras);
}

}  // namespace
