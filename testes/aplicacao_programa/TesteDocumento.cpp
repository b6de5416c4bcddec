// The document's life: new, open, save, Save As, close, and its extra windows, over the real engine and the
// example model, with the message and file-dialog services recorded.
#include "DuplasPrograma.h"
#include "ProgramaComJanela.h"
#include "testes/comum/AmbientePrograma.h"
#include "testes/plataforma_planilha/UsuarioComum.h"

#include "aplicacao/documento/CInteracaoMensagens.h"
#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/TextosPrograma.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMainFrame.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/IFileDialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Answer = quadro::IMessageService::Answer;

class Documento : public ProgramaComJanela {
protected:
    CMontivelDoc* Abrir(const QString& caminho) { return static_cast<CMontivelDoc*>(app.openDocumentFile(caminho)); }

    // A copy of the example opened as a document.
    CMontivelDoc* AbrirExemplo(const QString& nome)
    {
        const QString caminho = Caminho(nome);
        if (!CopiarExemplo(caminho)) return nullptr;
        return Abrir(caminho);
    }

    static QString Celula(const QString& arquivo, int linha, int coluna)
    {
        return Openpyxl(arquivo, QStringLiteral("print(wb['MVL_DATA'].cell(%1, %2).value)").arg(linha).arg(coluna));
    }

    static QByteArray Bytes(const QString& arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    int Documentos() const { return int(app.documents().size()); }
};

TEST_F(Documento, NovoCriaOArquivoEscolhidoComQuatroPlanilhasEOAssumeComoCaminho)
{
    s.arquivos.scriptAnswers({Caminho(QStringLiteral("estudo"))});
    auto* doc = static_cast<CMontivelDoc*>(app.newDocument());
    ASSERT_NE(doc, nullptr) << s.mensagens.lastText().toStdString();
    const QString esperado = Caminho(QStringLiteral("estudo.mvlx"));
    EXPECT_EQ(doc->pathName(), esperado);
    EXPECT_EQ(doc->title(), QStringLiteral("estudo.mvlx"));
    EXPECT_EQ(QString::fromStdString(doc->Modelo()->Caminho()), esperado);
    EXPECT_TRUE(app.recentFiles().paths().contains(esperado));
    EXPECT_TRUE(s.mensagens.entries().empty()) << s.mensagens.lastText().toStdString();
    ASSERT_EQ(s.arquivos.requests().size(), 1u);
    EXPECT_TRUE(s.arquivos.requests()[0].save);

    // Read by openpyxl: the four worksheets in order, the format version, one involutive stage.
    EXPECT_EQ(
        Openpyxl(esperado, QStringLiteral("print(wb.sheetnames)\n"
                                          "print(wb['Info'].cell(2, 1).value)\n"
                                          "print(wb['MVL_DATA'].cell(10, 1).value, wb['MVL_DATA'].cell(12, 1).value)")),
        QStringLiteral("['Info', 'MVL_DATA', 'MVL_DATA_MC', 'MVL_DATA_RESULTADOS']\n2\n1 1"));

    // Save writes what is in memory, and says so only when it did.
    doc->Modelo()->GravarQtdEmprestimos(4);
    EXPECT_TRUE(doc->Salvar());
    EXPECT_EQ(Celula(esperado, 1, 12), QStringLiteral("4"));
    EXPECT_TRUE(doc->Modelo()->PlanilhaAberta());
}

TEST_F(Documento, NovoQueNaoSeCompletaNaoDeixaDocumentoNemArquivo)
{
    const QString outro = Caminho(QStringLiteral("aberto.mvlx"));
    ASSERT_TRUE(AbrirExemplo(QStringLiteral("aberto.mvlx")));
    s.mensagens.clear();

    struct Caso {
        const char* nome;
        std::optional<QString> escolhido; // from the library's dialog
        std::optional<QString> imposto;   // handed back by the library without its checks
        QStringList mensagens;
        QString semArquivo;
    };
    const QString pastaAusente = Caminho(QStringLiteral("nao-existe/novo.mvlx"));
    const Caso casos[] = {
        {"dialogo cancelado", std::nullopt, std::nullopt, {}, {}},
        {"pasta inexistente no dialogo", pastaAusente, std::nullopt, {Utf8(kMsgFalhaCriar)}, pastaAusente},
        {"gravacao que falha", std::nullopt, pastaAusente, {Utf8(kMsgFalhaModelo), Utf8(kMsgFalhaCriar)}, pastaAusente},
        {"modelo de outro documento", std::nullopt, outro, {Utf8(kMsgModeloDeOutroDocumento)}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        s.mensagens.clear();
        editor.caminhoImposto = c.imposto;
        if (!c.imposto) s.arquivos.scriptAnswers({c.escolhido});
        const QByteArray antes = Bytes(outro);
        EXPECT_EQ(app.newDocument(), nullptr);
        EXPECT_EQ(Documentos(), 1);
        EXPECT_EQ(PrimeirasLinhas(s.mensagens.messages()), c.mensagens);
        if (!c.semArquivo.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.semArquivo));
        }
        EXPECT_EQ(Bytes(outro), antes);
    }
}

TEST_F(Documento, SalvarComoParaUmNovoCaminhoMudaODocumentoParaLa)
{
    CMontivelDoc* doc = AbrirExemplo(QStringLiteral("a.mvlx"));
    ASSERT_TRUE(doc);
    const QByteArray original = Bytes(doc->pathName());
    doc->Modelo()->GravarQtdEmprestimos(5);
    QDir().mkpath(Caminho(QStringLiteral("b")));
    const QString destino = Caminho(QStringLiteral("b/c.mvlx"));
    s.arquivos.scriptAnswers({Caminho(QStringLiteral("b/c"))});

    ASSERT_TRUE(doc->OnFileSaveAs());
    EXPECT_EQ(doc->pathName(), destino);
    EXPECT_EQ(doc->title(), QStringLiteral("c.mvlx"));
    EXPECT_EQ(QString::fromStdString(doc->Modelo()->Caminho()), destino);
    EXPECT_TRUE(doc->Modelo()->PlanilhaAberta());
    EXPECT_EQ(app.recentFiles().path(0), destino);
    EXPECT_EQ(Celula(destino, 1, 12), QStringLiteral("5"));
    EXPECT_TRUE(s.mensagens.entries().empty()) << s.mensagens.lastText().toStdString();
    // Save As writes the new file only: the one the model came from stays as the user kept it.
    EXPECT_EQ(Bytes(Caminho(QStringLiteral("a.mvlx"))), original);

    // From now on the document writes the new file.
    doc->Modelo()->GravarQtdEmprestimos(6);
    ASSERT_TRUE(doc->Salvar());
    EXPECT_EQ(Celula(destino, 1, 12), QStringLiteral("6"));
    EXPECT_EQ(Bytes(Caminho(QStringLiteral("a.mvlx"))), original);
}

TEST_F(Documento, SalvarComoSobreUmArquivoExistentePerguntaAntes)
{
    CMontivelDoc* doc = AbrirExemplo(QStringLiteral("a.mvlx"));
    ASSERT_TRUE(doc);
    const QString destino = Caminho(QStringLiteral("existente.mvlx"));
    ASSERT_TRUE(Escrever(destino, "conteudo anterior"));

    // "Não": the dialog asks for another name; none comes, so nothing is saved and the file stays as it was.
    s.arquivos.scriptAnswers({destino});
    s.mensagens.scriptAnswers({Answer::No});
    EXPECT_FALSE(doc->OnFileSaveAs());
    EXPECT_EQ(s.mensagens.questions(), QStringList{quadro::overwriteQuestion(destino)});
    EXPECT_EQ(Bytes(destino), QByteArray("conteudo anterior"));
    EXPECT_EQ(doc->pathName(), Caminho(QStringLiteral("a.mvlx")));

    // "Sim": the file is replaced by the model.
    s.mensagens.clear();
    doc->Modelo()->GravarQtdEmprestimos(7);
    s.arquivos.scriptAnswers({destino});
    s.mensagens.scriptAnswers({Answer::Yes});
    ASSERT_TRUE(doc->OnFileSaveAs());
    EXPECT_EQ(s.mensagens.questions().size(), 1);
    EXPECT_EQ(doc->pathName(), destino);
    EXPECT_EQ(Celula(destino, 1, 12), QStringLiteral("7"));

    // Without the dialog the document asks itself.
    s.mensagens.clear();
    const QString outro = Caminho(QStringLiteral("outro.mvlx"));
    ASSERT_TRUE(CopiarExemplo(outro));
    const QByteArray antes = Bytes(outro);
    s.mensagens.scriptAnswers({Answer::No});
    EXPECT_FALSE(doc->SalvarComo(outro, true));
    EXPECT_EQ(s.mensagens.questions(), QStringList{quadro::overwriteQuestion(outro)});
    EXPECT_EQ(Bytes(outro), antes);
}

TEST_F(Documento, SalvarComoNoProprioCaminhoApenasGrava)
{
    CMontivelDoc* doc = AbrirExemplo(QStringLiteral("a.mvlx"));
    ASSERT_TRUE(doc);
    doc->Modelo()->GravarQtdEmprestimos(3);
    const QString proprio = doc->pathName();
    s.arquivos.scriptAnswers({proprio});
    s.mensagens.setDefaultAnswer(Answer::Yes); // the dialog's own overwrite question
    ASSERT_TRUE(doc->OnFileSaveAs());
    ASSERT_TRUE(doc->SalvarComo(proprio, true));
    // Only the dialog asked: onto its own file the document just commits.
    EXPECT_EQ(s.mensagens.questions().size(), 1);
    EXPECT_EQ(doc->pathName(), proprio);
    EXPECT_TRUE(doc->Modelo()->PlanilhaAberta());
    EXPECT_EQ(Celula(proprio, 1, 12), QStringLiteral("3"));
}

TEST_F(Documento, SalvarComoRecusaOModeloDeOutroDocumentoAberto)
{
    CMontivelDoc* a = AbrirExemplo(QStringLiteral("a.mvlx"));
    CMontivelDoc* b = AbrirExemplo(QStringLiteral("b.mvlx"));
    ASSERT_TRUE(a && b);
    const QByteArray antes = Bytes(b->pathName());
    EXPECT_FALSE(a->SalvarComo(b->pathName(), false));
    EXPECT_EQ(s.mensagens.messages(), QStringList{Utf8(kMsgModeloDeOutroDocumento)});
    EXPECT_EQ(Bytes(b->pathName()), antes);
    EXPECT_EQ(a->pathName(), Caminho(QStringLiteral("a.mvlx")));
}

// Another document's model reached through a link is still that document's file: writing there (or opening it a
// second time) would leave two models on one file, and the last to close would overwrite the other.
TEST_F(Documento, OModeloDeOutroDocumentoPorUmLinkTambemERecusado)
{
    CMontivelDoc* a = AbrirExemplo(QStringLiteral("a.mvlx"));
    CMontivelDoc* b = AbrirExemplo(QStringLiteral("b.mvlx"));
    ASSERT_TRUE(a && b);
    const QString link = Caminho(QStringLiteral("link-b.mvlx"));
    ASSERT_TRUE(QFile::link(b->pathName(), link));
    const QByteArray antes = Bytes(b->pathName());

    EXPECT_FALSE(a->SalvarComo(link, false));
    EXPECT_EQ(s.mensagens.messages(), QStringList{Utf8(kMsgModeloDeOutroDocumento)});
    EXPECT_EQ(Bytes(b->pathName()), antes);
    EXPECT_EQ(a->pathName(), Caminho(QStringLiteral("a.mvlx")));

    s.mensagens.clear();
    EXPECT_EQ(Abrir(link), nullptr);
    EXPECT_EQ(Documentos(), 2);
    EXPECT_EQ(s.mensagens.messages(), QStringList{Utf8(kMsgModeloDeOutroDocumento)});
}

TEST_F(Documento, SalvarComoQueFalhaReabreOOriginalEDeixaODestinoIntacto)
{
    CMontivelDoc* doc = AbrirExemplo(QStringLiteral("a.mvlx"));
    ASSERT_TRUE(doc);
    doc->Modelo()->GravarQtdEmprestimos(2);
    const QString destino = Caminho(QStringLiteral("sem-pasta/x.mvlx"));
    EXPECT_FALSE(doc->SalvarComo(destino, false));
    ASSERT_EQ(s.mensagens.messages().size(), 1);
    EXPECT_TRUE(s.mensagens.messages()[0].startsWith(Utf8(kMsgFalhaSalvar)));
    EXPECT_FALSE(QFileInfo::exists(destino));
    EXPECT_EQ(doc->pathName(), Caminho(QStringLiteral("a.mvlx")));
    ASSERT_TRUE(doc->Modelo()->PlanilhaAberta());
    EXPECT_EQ(doc->Modelo()->QtdEmprestimos(), 2);

    // A cancelled dialog is reported as the program always did.
    s.mensagens.clear();
    s.arquivos.scriptAnswers({std::nullopt});
    EXPECT_FALSE(doc->OnFileSaveAs());
    EXPECT_EQ(s.mensagens.messages(), QStringList{Utf8(kMsgFalhaSalvar)});
}

TEST_F(Documento, FecharComGravacaoQueFalhaMantemODocumentoAbertoEDizPorque)
{
    const QString pasta = Caminho(QStringLiteral("pasta"));
    const QString arquivo = pasta + QStringLiteral("/m.mvlx");
    ASSERT_TRUE(CopiarExemplo(arquivo));
    CMontivelDoc* doc = Abrir(arquivo);
    ASSERT_TRUE(doc);
    doc->Modelo()->GravarQtdEmprestimos(8);
    QPointer<quadro::ChildFrame> frame = doc->frames().front();

    // The folder vanishes under the open model (a removed drive, a moved folder): the write must fail.
    ASSERT_TRUE(QDir().rename(pasta, Caminho(QStringLiteral("guardada"))));
    const QString pergunta = Utf8(kPerguntaFalhaFechar).arg(arquivo);
    s.mensagens.scriptAnswers({Answer::Cancel, Answer::Cancel});
    EXPECT_FALSE(frame->close());
    EXPECT_FALSE(janela->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(frame);
    EXPECT_EQ(Documentos(), 1);
    EXPECT_EQ(PrimeirasLinhas(s.mensagens.messages()), (QStringList{Utf8(kMsgFalhaModelo), Utf8(kMsgFalhaModelo)}));
    EXPECT_EQ(s.mensagens.questions(), (QStringList{pergunta, pergunta}));
    ASSERT_TRUE(doc->Modelo());
    EXPECT_EQ(doc->Modelo()->QtdEmprestimos(), 8);

    // Back in place, the close goes through and the file holds what was in memory.
    ASSERT_TRUE(QDir().rename(Caminho(QStringLiteral("guardada")), pasta));
    EXPECT_TRUE(frame->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Documentos(), 0);
    EXPECT_EQ(Celula(arquivo, 1, 12), QStringLiteral("8"));
}

TEST_F(Documento, SalvarQueFalhaNaoRelataSucesso)
{
    const QString pasta = Caminho(QStringLiteral("p"));
    ASSERT_TRUE(CopiarExemplo(pasta + QStringLiteral("/m.mvlx")));
    CMontivelDoc* doc = Abrir(pasta + QStringLiteral("/m.mvlx"));
    ASSERT_TRUE(doc);
    ASSERT_TRUE(QDir(pasta).removeRecursively());
    EXPECT_FALSE(doc->Salvar());
    EXPECT_EQ(PrimeirasLinhas(s.mensagens.messages()), QStringList{Utf8(kMsgFalhaModelo)});
    EXPECT_TRUE(doc->Modelo()->PlanilhaAberta());
}

// Permissions only hold for an ordinary user: each case runs in a child process as one (see UsuarioComum.h), which
// answers with the messages it was shown; the files are checked here.
TEST_F(Documento, ModeloProtegidoNaoEGravadoMasSalvarComoLevaOTrabalhoParaOutroLugar)
{
    struct Caso {
        const char* nome;
        QString pasta;
        mode_t modoPasta;
        mode_t modoArquivo;
    };
    const Caso casos[] = {
        {"pasta protegida", Caminho(QStringLiteral("pasta-protegida")), 0555, 0644},
        {"arquivo protegido", Caminho(QStringLiteral("arquivo-protegido")), 0755, 0444},
    };
    QDir().mkpath(Caminho(QStringLiteral("livre")));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = c.pasta + QStringLiteral("/m.mvlx");
        const QString destino = Caminho(QStringLiteral("livre/%1.mvlx").arg(QFileInfo(c.pasta).fileName()));
        ASSERT_TRUE(CopiarExemplo(arquivo));
        const QByteArray original = Bytes(arquivo);
        usuario_comum::EntregarPasta(QFile::encodeName(tmp.path()).toStdString());
        ::chmod(QFile::encodeName(arquivo).constData(), c.modoArquivo);
        ::chmod(QFile::encodeName(c.pasta).constData(), c.modoPasta);

        const std::string resposta = usuario_comum::Executar([&] {
            CMontivelDoc* doc = Abrir(arquivo);
            if (!doc) return std::string("<não abriu>");
            QStringList r{s.mensagens.messages()};
            s.mensagens.clear();
            doc->Modelo()->GravarQtdEmprestimos(9);
            r << QStringLiteral("Salvar=%1").arg(doc->Salvar()) << s.mensagens.messages();
            s.mensagens.clear();
            s.arquivos.scriptAnswers({destino});
            r << QStringLiteral("SalvarComo=%1").arg(doc->OnFileSaveAs()) << s.mensagens.messages() << doc->pathName();
            return r.join(QLatin1Char('|')).toStdString();
        });
        const QStringList r = QString::fromStdString(resposta).split(QLatin1Char('|'));
        ASSERT_EQ(r.size(), 5) << resposta;
        EXPECT_EQ(r[0], Utf8(kMsgSomenteLeitura).arg(arquivo));
        EXPECT_EQ(r[1], QStringLiteral("Salvar=0"));
        // The message keeps its first line and says why on the second.
        EXPECT_TRUE(r[2].startsWith(Utf8(kMsgFalhaModelo) + QLatin1Char('\n'))) << resposta;
        EXPECT_TRUE(r[2].contains(QStringLiteral("acesso negado"))) << resposta;
        EXPECT_EQ(r[3], QStringLiteral("SalvarComo=1"));
        EXPECT_EQ(r[4], destino);
        EXPECT_EQ(Bytes(arquivo), original);
        EXPECT_EQ(Celula(destino, 1, 12), QStringLiteral("9"));
        ::chmod(QFile::encodeName(c.pasta).constData(), 0755);
    }
}

// A study whose file or folder refuses writing (checked as an ordinary user, in a child): closing it unchanged writes
// nothing and asks nothing; closing it changed offers Save As, and "Não" closes it without the changes after saying
// so. The file stays as it was either way.
TEST_F(Documento, ModeloProtegidoFechaSemGravarOQueNaoMudouENaoSeOUsuarioDisser)
{
    struct Caso {
        const char* nome;
        QString pasta;
        mode_t modoPasta;
        mode_t modoArquivo;
    };
    const Caso casos[] = {
        {"arquivo 0444", Caminho(QStringLiteral("arquivo-0444")), 0755, 0444},
        {"pasta 0555", Caminho(QStringLiteral("pasta-0555")), 0555, 0644},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = c.pasta + QStringLiteral("/m.mvlx");
        ASSERT_TRUE(CopiarExemplo(arquivo));
        const QByteArray original = Bytes(arquivo);
        usuario_comum::EntregarPasta(QFile::encodeName(tmp.path()).toStdString());
        ::chmod(QFile::encodeName(arquivo).constData(), c.modoArquivo);
        ::chmod(QFile::encodeName(c.pasta).constData(), c.modoPasta);

        const std::string resposta = usuario_comum::Executar([&] {
            QStringList r;
            const auto fechar = [&](CMontivelDoc* doc) {
                s.mensagens.clear();
                QPointer<quadro::ChildFrame> frame = doc->frames().front();
                r << QStringLiteral("fechou=%1").arg(frame->close());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                r << QStringLiteral("abertos=%1").arg(Documentos());
                for (const auto& e : s.mensagens.entries())
                    r << (e.question ? QStringLiteral("?") : QStringLiteral("!")) + e.text +
                             (e.buttons == quadro::IMessageService::Buttons::YesNoCancel ? QStringLiteral(" [SNC]")
                                                                                         : QString());
            };
            CMontivelDoc* doc = Abrir(arquivo);
            if (!doc) return std::string("<não abriu>");
            fechar(doc);
            r << QStringLiteral("--");
            doc = Abrir(arquivo);
            if (!doc) return std::string("<não reabriu>");
            doc->Modelo()->GravarQtdEmprestimos(9);
            s.mensagens.scriptAnswers({Answer::No});
            fechar(doc);
            return r.join(QLatin1Char('|')).toStdString();
        });
        const QStringList r = QString::fromStdString(resposta).split(QLatin1Char('|'));
        ASSERT_EQ(r.size(), 8) << resposta;
        EXPECT_EQ(r.mid(0, 3),
                  (QStringList{QStringLiteral("fechou=1"), QStringLiteral("abertos=0"), QStringLiteral("--")}));
        EXPECT_EQ(r[3], QStringLiteral("fechou=1"));
        EXPECT_EQ(r[4], QStringLiteral("abertos=0"));
        EXPECT_TRUE(r[5].startsWith(QStringLiteral("!") + Utf8(kMsgFalhaModelo))) << resposta;
        EXPECT_EQ(r[6], QStringLiteral("?") + Utf8(kPerguntaFalhaFechar).arg(arquivo) + QStringLiteral(" [SNC]"));
        EXPECT_EQ(r[7], QStringLiteral("!") + Utf8(kMsgFechadoSemGravar).arg(arquivo));
        EXPECT_EQ(Bytes(arquivo), original);
        ::chmod(QFile::encodeName(c.pasta).constData(), 0755);
    }
}

// The model's file became a folder while the model was open: nothing can be written there, yet the work is not
// lost. Closing asks for another name, and the document closes once its model is there.
TEST_F(Documento, ArquivoQueVirouPastaSaiPorSalvarComoAoFechar)
{
    const QString arquivo = Caminho(QStringLiteral("m.mvlx"));
    CMontivelDoc* doc = AbrirExemplo(QStringLiteral("m.mvlx"));
    ASSERT_TRUE(doc);
    doc->Modelo()->GravarQtdEmprestimos(7);
    ASSERT_TRUE(QFile::remove(arquivo));
    ASSERT_TRUE(QDir().mkdir(arquivo));
    QPointer<quadro::ChildFrame> frame = doc->frames().front();

    const QString destino = Caminho(QStringLiteral("salvo.mvlx"));
    s.mensagens.scriptAnswers({Answer::Yes});
    s.arquivos.scriptAnswers({destino});
    EXPECT_TRUE(frame->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Documentos(), 0);
    ASSERT_EQ(s.mensagens.messages().size(), 1);
    EXPECT_TRUE(s.mensagens.messages()[0].startsWith(Utf8(kMsgFalhaModelo) + QLatin1Char('\n')));
    EXPECT_EQ(s.mensagens.questions(), QStringList{Utf8(kPerguntaFalhaFechar).arg(arquivo)});
    EXPECT_EQ(Celula(destino, 1, 12), QStringLiteral("7"));
    EXPECT_TRUE(QFileInfo(arquivo).isDir());
    EXPECT_TRUE(QDir(arquivo).isEmpty());
}

TEST_F(Documento, UmEditorDeTabelaEUmaJanelaDeResultadosNoMaximo)
{
    CMontivelDoc* doc = AbrirExemplo(QStringLiteral("a.mvlx"));
    ASSERT_TRUE(doc);
    doc->runCommand(ID_TABELA_PRODUTOS);
    ASSERT_TRUE(doc->FrameTabela());
    EXPECT_EQ(tabelas.criadas, 1);

    // A results window does not close the table editor.
    doc->runCommand(ID_RES_VGV);
    ASSERT_TRUE(doc->FrameResultados());
    EXPECT_EQ(doc->TipoResultado(), ResultadoVGV);
    EXPECT_TRUE(doc->FrameTabela());
    doc->runCommand(ID_RES_VGV);
    EXPECT_EQ(resultados.criadas, 1);
    doc->runCommand(ID_RES_OBRAS);
    EXPECT_EQ(resultados.criadas, 2);
    EXPECT_EQ(doc->TipoResultado(), ResultadoObras);
    EXPECT_EQ(doc->frames().size(), 3u);

    // The table already shown comes to the front, and still closes the results window.
    doc->runCommand(ID_TABELA_PRODUTOS);
    EXPECT_EQ(tabelas.criadas, 1);
    EXPECT_FALSE(doc->FrameResultados());

    // Another kind with unsaved edits: asked first, "Sim" saves the old table, then the new one opens.
    static_cast<VistaDupla*>(doc->FrameTabela()->activeView())->alterada = true;
    s.mensagens.scriptAnswers({Answer::Yes});
    doc->runCommand(ID_TABELA_ITENS_FORA_CUB);
    EXPECT_EQ(s.mensagens.questions(), QStringList{Utf8(kPerguntaAlteracoesTabela)});
    EXPECT_EQ(tabelas.salvamentos, 1);
    EXPECT_EQ(tabelas.criadas, 2);
    ASSERT_TRUE(doc->FrameTabela());
    EXPECT_EQ(tabelas.TipoTabela(*doc->FrameTabela()->activeView()), TabelaItensForaCUB);
    EXPECT_EQ(doc->frames().size(), 2u);

    // A closed window leaves no reference behind.
    doc->FrameTabela()->close();
    EXPECT_FALSE(doc->FrameTabela());
}

TEST_F(Documento, EntradasAlteradasNaoDeixamResultadosVelhosNaTela)
{
    CMontivelDoc* doc = AbrirExemplo(QStringLiteral("a.mvlx"));
    ASSERT_TRUE(doc);
    doc->runCommand(ID_TABELA_PRODUTOS);
    doc->runCommand(ID_RES_FLUXO_CAIXA);
    ASSERT_TRUE(doc->FrameTabela() && doc->FrameResultados());
    // The table editor stores its list into the model.
    doc->FrameTabela()->activeView()->runCommand(quadro::ids::FileSave);
    EXPECT_EQ(tabelas.salvamentos, 1);
    EXPECT_FALSE(doc->FrameResultados());
    EXPECT_TRUE(doc->FrameTabela());

    // Every editing command passes the guard, which closes both.
    doc->runCommand(ID_RES_FLUXO_CAIXA);
    EXPECT_TRUE(doc->PrepararEdicao());
    EXPECT_FALSE(doc->FrameResultados());
    EXPECT_FALSE(doc->FrameTabela());
}

// A program put together without a table editor or results window (a service left out) says so instead of failing.
TEST_F(Documento, JanelasSemServicoDizemQueNaoEstaoDisponiveis)
{
    ctx.tabelas = nullptr;
    ctx.resultados = nullptr;
    CMontivelDoc* doc = AbrirExemplo(QStringLiteral("a.mvlx"));
    ASSERT_TRUE(doc);
    doc->runCommand(ID_TABELA_PRODUTOS);
    doc->runCommand(ID_RES_FLUXO_CAIXA);
    EXPECT_EQ(s.mensagens.messages(), (QStringList{Utf8(kMsgIndisponivel), Utf8(kMsgIndisponivel)}));
    EXPECT_FALSE(doc->FrameTabela());
    EXPECT_FALSE(doc->FrameResultados());
    EXPECT_EQ(doc->frames().size(), 1u);
}

TEST_F(Documento, TabelaDePermutaSemItensAvisaENaoAbre)
{
    s.arquivos.scriptAnswers({Caminho(QStringLiteral("novo.mvlx"))});
    auto* doc = static_cast<CMontivelDoc*>(app.newDocument());
    ASSERT_TRUE(doc);
    const std::pair<int, const char*> casos[] = {
        {ID_TABELA_PERMUTA_PRODUTOS, kMsgSemProdutosPermuta},
        {ID_TABELA_PERMUTA_ITENS_CUB, kMsgSemItensCUBPermuta},
        {ID_TABELA_PERMUTA_ITENS_FORA_CUB, kMsgSemItensForaCUBPermuta},
    };
    for (const auto& [comando, mensagem] : casos) {
        SCOPED_TRACE(comando);
        s.mensagens.clear();
        doc->runCommand(comando);
        EXPECT_EQ(s.mensagens.messages(), QStringList{Utf8(mensagem)});
    }
    EXPECT_EQ(tabelas.criadas, 0);
}

TEST_F(Documento, EnvioPorEmailGravaAntesDeAnexarEAvisaSemCliente)
{
    CMontivelDoc* doc = AbrirExemplo(QStringLiteral("a.mvlx"));
    ASSERT_TRUE(doc);
    doc->Modelo()->GravarQtdEmprestimos(9);
    QString anexado;
    QString noDisco;
    ctx.enviarEmail = [&](const QString& anexo) {
        anexado = anexo;
        noDisco = Celula(anexo, 1, 12);
        return ContextoDocumento::ResultadoEmail::Iniciado;
    };
    doc->runCommand(quadro::ids::FileSendMail);
    EXPECT_EQ(anexado, doc->pathName());
    EXPECT_EQ(noDisco, QStringLiteral("9"));
    EXPECT_TRUE(s.mensagens.entries().empty());

    ctx.enviarEmail = [](const QString&) { return ContextoDocumento::ResultadoEmail::SemCliente; };
    doc->runCommand(quadro::ids::FileSendMail);
    EXPECT_EQ(s.mensagens.messages(), QStringList{Utf8(kMsgSemClienteEmail)});
}

} // namespace
