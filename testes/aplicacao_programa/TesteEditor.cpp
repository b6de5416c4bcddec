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
