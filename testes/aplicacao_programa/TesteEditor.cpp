// "Novo" in the running program: the real editor library's wizard and save dialog, played through their object
// names; the chosen path holds a model that reopens with the texts entered, and a creation the program refuses
// leaves the file at the chosen path as it was, byte for byte.
#include "ProgramaReal.h"
#include "testes/comum/AmbientePrograma.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/TextosPrograma.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "modelo/CModeloEmpImob.h"
#include "plataforma/quadro/CommandId.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QByteArray Conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Plays the library's modal windows while it runs: the wizard (texts typed, Next, Finish), the save dialog (the
// given path), the overwrite question (Yes) and any message (OK, its text kept).
class Jogador {
public:
    explicit Jogador(QString caminho) : m_caminho(std::move(caminho))
    {
        QObject::connect(&m_relogio, &QTimer::timeout, [this] { Jogar(); });
        m_relogio.start(5);
    }
    QStringList janelas;
    QStringList mensagens;

private:
    void Texto(QWidget* w, const char* nome, const QString& texto)
    {
        if (auto* e = w->findChild<QLineEdit*>(QString::fromUtf8(nome))) e->setText(texto);
    }
    void Clicar(QWidget* w, const char* nome)
    {
        if (auto* b = w->findChild<QAbstractButton*>(QString::fromUtf8(nome))) b->click();
    }
    void Jogar()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == m_ultima) return;
        m_ultima = w;
        const QString nome = w->objectName();
        janelas << nome;
        if (nome == QStringLiteral("CWizardEmpImob")) {
            Texto(w, "editAutor", QStringLiteral("Ana Souza"));
            Texto(w, "editNomeModelo", QStringLiteral("Estudo Aurora"));
            if (auto* r = w->findChild<QRadioButton*>(QStringLiteral("radioViabilidade"))) r->click();
            Clicar(w, "botaoAvancar");
            Texto(w, "editNomeEmpreendimento", QStringLiteral("Residencial Aurora"));
            Texto(w, "editMunicipio", QStringLiteral("São José"));
            if (auto* e = w->findChild<QSpinBox*>(QStringLiteral("spinEtapas"))) e->setValue(3);
            Clicar(w, "botaoConcluir");
        } else if (auto* d = qobject_cast<QFileDialog*>(w)) {
            d->selectFile(m_caminho);
            static_cast<QDialog*>(d)->accept();
        } else if (nome == QStringLiteral("caixaPergunta")) {
            Clicar(w, "botaoSim");
        } else if (nome == QStringLiteral("caixaMensagem")) {
            mensagens << w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            Clicar(w, "botaoOk");
        }
        m_ultima = nullptr;
    }
    QString m_caminho;
    QTimer m_relogio;
    QWidget* m_ultima = nullptr;
};

TEST(NovoNoPrograma, AssistenteCriaOModeloQueReabreComOsTextosEFalhaNaoTocaOArquivoExistente)
{
    QTemporaryDir tmp;
    const QString aberto = QDir::cleanPath(tmp.filePath(QStringLiteral("Aberto.mvlx")));
    ASSERT_TRUE(CopiarExemplo(aberto));
    const QString novo = QDir::cleanPath(tmp.filePath(QStringLiteral("Novo Estudo.mvlx")));
    {
        ProgramaReal p(aberto);
        ASSERT_TRUE(p.app.InitInstance());
        ASSERT_EQ(p.app.documents().size(), 1u);
        {
            Jogador jogador(novo);
            p.app.router().execute(quadro::ids::FileNew);
            EXPECT_EQ(jogador.janelas,
                      (QStringList{QStringLiteral("CWizardEmpImob"), QStringLiteral("dialogoSalvarArquivo")}));
            EXPECT_TRUE(jogador.mensagens.isEmpty()) << jogador.mensagens.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_TRUE(p.s.mensagens.entries().empty()) << p.s.mensagens.lastText().toStdString();
        ASSERT_EQ(p.app.documents().size(), 2u);
        EXPECT_EQ(p.app.documents().back()->pathName(), novo);

        // The file of the open document chosen for another new model: the program refuses it, the file stays.
        const QByteArray antes = Conteudo(aberto);
        {
            Jogador jogador(aberto);
            p.app.router().execute(quadro::ids::FileNew);
            EXPECT_TRUE(jogador.janelas.contains(QStringLiteral("caixaPergunta")));
        }
        EXPECT_EQ(PrimeirasLinhas(p.s.mensagens.messages()), QStringList{Utf8(kMsgModeloDeOutroDocumento)});
        EXPECT_EQ(p.app.documents().size(), 2u);
        EXPECT_EQ(Conteudo(aberto), antes);
    }

    // Read back by openpyxl: the texts in column 1 of the data sheet, the kind and the stage count.
    EXPECT_EQ(
        Openpyxl(novo, QStringLiteral("d = wb['MVL_DATA']\n"
                                      "print(d.cell(14, 1).value, '|', d.cell(15, 1).value, '|', d.cell(1, 1).value,"
                                      " '|', d.cell(5, 1).value)\n"
                                      "print(d.cell(10, 1).value, d.cell(12, 1).value)")),
        QStringLiteral("Ana Souza | Estudo Aurora | Residencial Aurora | São José\n2 3"));
    ProgramaReal reaberto(novo);
    ASSERT_TRUE(reaberto.app.InitInstance());
    ASSERT_EQ(reaberto.app.documents().size(), 1u);
    CModeloEmpImob& modelo = *static_cast<CMontivelDoc*>(reaberto.app.documents().front())->Modelo();
    EXPECT_EQ(modelo.Textos()[TextoAutor].Texto(), L"Ana Souza");
    EXPECT_EQ(modelo.Textos()[TextoNomeEmpreendimento].Texto(), L"Residencial Aurora");
    EXPECT_EQ(modelo.Textos()[TextoCidade].Texto(), L"São José");
    EXPECT_EQ(modelo.QtdEtapas(), 3);
}

// "Propriedades" in the running program: the wizard over the open model's texts; a text the user empties is
// stored empty (not left as it was), a changed one replaced, the stage count kept.
TEST(NovoNoPrograma, PropriedadesGravamOTextoEsvaziadoEOAlterado)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Exemplo.mvlx")));
    ASSERT_TRUE(CopiarExemplo(arquivo));
    ASSERT_EQ(Openpyxl(arquivo, QStringLiteral("print(wb['MVL_DATA'].cell(4, 1).value)")),
              QStringLiteral("Jardim Botânico"));
    {
        ProgramaReal p(arquivo);
        ASSERT_TRUE(p.app.InitInstance());
        ASSERT_EQ(p.app.documents().size(), 1u);
        bool viu = false;
        QString nomeMostrado;
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w->objectName() != QStringLiteral("CWizardEmpImob")) return;
            viu = true;
            w->findChild<QAbstractButton*>(QStringLiteral("botaoAvancar"))->click();
            nomeMostrado = w->findChild<QLineEdit*>(QStringLiteral("editNomeEmpreendimento"))->text();
            w->findChild<QLineEdit*>(QStringLiteral("editBairro"))->clear();
            w->findChild<QLineEdit*>(QStringLiteral("editUF"))->setText(QStringLiteral("SC"));
            w->findChild<QAbstractButton*>(QStringLiteral("botaoConcluir"))->click();
        });
        p.app.router().execute(ID_PROPRIEDADES);
        EXPECT_TRUE(viu);
        EXPECT_EQ(nomeMostrado, QStringLiteral("Residencial Jardim das Palmeiras"));
        EXPECT_TRUE(p.s.mensagens.entries().empty()) << p.s.mensagens.lastText().toStdString();
        const CModeloEmpImob& modelo = *static_cast<CMontivelDoc*>(p.app.documents().front())->Modelo();
        EXPECT_TRUE(modelo.Textos()[TextoBairro].Vazio());
        EXPECT_EQ(modelo.Textos()[TextoUF].Texto(), L"SC");
        // As at the program's exit: the document closes its workbook, which writes the file.
        p.app.closeAllDocuments();
    }
    EXPECT_EQ(Openpyxl(arquivo, QStringLiteral("d = wb['MVL_DATA']\n"
                                               "print(repr(d.cell(4, 1).value or ''), d.cell(6, 1).value, "
                                               "d.cell(1, 1).value, d.cell(12, 1).value)")),
              QStringLiteral("'' SC Residencial Jardim das Palmeiras 2"));
}

} // namespace

// "Editar dados" in the running program: the real libraries from the program's folder, the example model, the land
// page typed into and saved from the library's window; the edit is stored, the results go, and a reopen shows it.
#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "modelo/CModeloEmpImob.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLabel>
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
            if (!janela || janela->objectName() != QStringLiteral("CFrmEmpreendimentos")) return;
            viu = true;
            auto* area = janela->findChild<QAbstractSpinBox*>(QStringLiteral("editAreaTerreno"));
            if (!area) return;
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

} // namespace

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
        if (!janela || janela->objectName() != objeto) return;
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
            if (!botao) return;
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
    AoAbrir(
        QStringLiteral("CFrmEmpreendimentos"),
        [&](QWidget* janela) {
            auto* prazo = janela->findChild<QAbstractSpinBox*>(QStringLiteral("editPrazoEtapa"));
            if (!prazo) return;
            auto* linha = prazo->findChild<QLineEdit*>();
            prazoAntes = linha->text().toInt();
            linha->selectAll();
            QTest::keyClick(linha, Qt::Key_Backspace);
            QTest::keyClicks(linha, QString::number(prazoAntes + 6));
            janela->findChild<QAction*>(QStringLiteral("acaoSalvarFechar"))->trigger();
        },
        viu);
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

} // namespace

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
        AoAbrir(
            QStringLiteral("CDlgCalcularInvolutivo"), [](QWidget* c) { Clicar(c, "botaoCalcular"); }, calculou);
        p.app.router().execute(ID_CALCULAR);
        ASSERT_TRUE(calculou);
        ASSERT_EQ(modelo.Involutivo().Presente, 1) << p.s.mensagens.lastText().toStdString();
        p.s.mensagens.clear();

        bool viu = false;
        AoAbrir(
            QStringLiteral("CMCOpcoes"),
            [&](QWidget* editor) {
                auto* lista = editor->findChild<QListWidget*>(QStringLiteral("listaVariaveis"));
                Clicar(editor, "botaoNovaVariavel");
                for (int etapa = 1; etapa <= 2; ++etapa) {
                    lista->setCurrentRow(etapa - 1);
                    lista->item(etapa - 1)->setText(QStringLiteral("CUB etapa %1").arg(etapa));
                    Escolher(editor, "comboDistribuicao", DistribuicaoMC::Normal);
                    bool associou = false;
                    AoAbrir(
                        QStringLiteral("CMCVarModelo"),
                        [&](QWidget* v) {
                            Escolher(v, "comboOrigem", OrigemMC::CUB);
                            Escolher(v, "comboEtapa", etapa);
                            Clicar(v, "botaoAplicar");
                        },
                        associou);
                    Clicar(editor, "botaoAssociarVariavel");
                    EXPECT_TRUE(associou);
                    Digitar(editor, "editDesvio",
                            QString::number(0.05 * modelo.ValorCUBEtapa(etapa - 1), 'f', 4).replace('.', ','));
                }
                Clicar(editor, "botaoFechar");
            },
            viu);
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
        AoAbrir(
            QStringLiteral("CMCGeraCenarios"), [](QWidget* g) { Clicar(g, "botaoGerar"); }, viu);
        p.app.router().execute(ID_MC_GERAR);
        ASSERT_TRUE(viu);
        ASSERT_EQ(modelo.SituacaoAmostras(), CModeloEmpImob::SituacaoAmostrasMC::Completas);

        viu = false;
        AoAbrir(
            QStringLiteral("CDlgCalcularInvolutivoMC"), [](QWidget* c) { Clicar(c, "botaoCalcular"); }, viu);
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
        AoAbrir(
            QStringLiteral("CMCGeraCenarios"),
            [&](QWidget* g) {
                Digitar(g, "editCenarios", QStringLiteral("10000"));
                QTimer::singleShot(0, g, [&, g] {
                    parou = true;
                    Clicar(g, "botaoGerar"); // now "Cancelar"
                });
                Clicar(g, "botaoGerar");
                Clicar(g, "botaoFechar");
            },
            viu);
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

} // namespace

// "Sobre" in the running program: the library's About box shows the version the program passes.
#include "plataforma/quadro/CommandId.h"

namespace {

TEST(SobrePrograma, MostraAVersaoDoPrograma)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Exemplo.mvlx")));
    ASSERT_TRUE(CopiarExemplo(arquivo));
    Programa p(arquivo);
    ASSERT_TRUE(p.app.InitInstance());
    ASSERT_FALSE(p.app.VersaoProduto().isEmpty());
    QString mostrada;
    bool viu = false;
    AoAbrir(
        QStringLiteral("CDlgSobre"),
        [&](QWidget* sobre) {
            mostrada = sobre->findChild<QLineEdit*>(QStringLiteral("editVersao"))->text();
            Clicar(sobre, "botaoFechar");
        },
        viu);
    p.app.router().execute(quadro::ids::AppAbout);
    ASSERT_TRUE(viu);
    EXPECT_EQ(mostrada, p.app.VersaoProduto());
}

} // namespace
