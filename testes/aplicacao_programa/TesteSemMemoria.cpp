// Saving, closing and quitting when memory runs out, over the real engine: each case runs in a forked child whose
// address space is capped a little above what it already uses, so that saving a large study can neither get the
// memory it needs nor start a thread, and whose first large block asked for while it saves is refused besides, so
// that memory runs out for certain however much the child's heap had free. The child tells what it saw; the parent
// checks it.
#include "FilhosSemMemoria.h"
#include "ProgramaComJanela.h"
#include "testes/comum/AlocacaoRecusada.h"
#include "testes/comum/LimiteMemoria.h"

#include "aplicacao/documento/CInteracaoMensagens.h"
#include "aplicacao/documento/CMontivelDoc.h"
#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/ChildFrame.h"
#include "plataforma/quadro/CommandRouter.h"
#include "plataforma/quadro/Guarded.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Answer = quadro::IMessageService::Answer;

constexpr int kMarca = 7; // the loans count the change sets: the example has another
// Writing the study's texts asks for blocks of this size and more, and nothing before the write does.
constexpr std::size_t kBlocoGrande = std::size_t{256} << 10;

// A clause repeated up to `caracteres` characters, numbered at the start so that no two are alike.
std::wstring Clausula(int numero, std::size_t caracteres)
{
    const std::wstring clausula = L"Cláusula: o promitente comprador declara conhecer a convenção de condomínio e o "
                                  L"memorial de incorporação da unidade autônoma. ";
    std::wstring texto = std::to_wstring(numero) + L" ";
    while (texto.size() < caracteres) texto += clausula;
    texto.resize(caracteres);
    return texto;
}

// The example with tens of megabytes of distinct long texts in its products: writing it takes far more memory
// than the cap leaves.
bool GerarEstudoGrande(IMotorPlanilha& motor, const QString& caminho)
{
    if (!CopiarExemplo(caminho)) return false;
    quadro::RecordingMessageService mensagens;
    CInteracaoMensagens interacao(mensagens);
    CModeloEmpImob m(motor, interacao, caminho.toStdString(), "2.0.0");
    if (m.AbrirModelo() != 1 || m.LerPropriedades() != 1) return false;
    for (int etapa = 0; etapa < 2; ++etapa) {
        m.GravarQtdProdutos(etapa, 999);
        for (int i = 1; i <= 999; ++i) {
            CProdutoRecord produto;
            produto.tipo = Clausula(etapa * 1000 + i, 20000);
            produto.quantidade = 1, produto.area = 70, produto.valorMedio = 6500;
            m.GravarProduto(i, etapa, produto, 2, 0);
        }
    }
    return m.FecharPlanilha() == 1;
}

QByteArray Bytes(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The loans count in a written file, opened as a study by a fresh engine; -1 when it does not open.
int EmprestimosNoArquivo(const QString& arquivo)
{
    try {
        std::unique_ptr<IMotorPlanilha> motor(Start());
        quadro::RecordingMessageService mensagens;
        CInteracaoMensagens interacao(mensagens);
        CModeloEmpImob m(*motor, interacao, arquivo.toStdString(), "2.0.0");
        return m.AbrirModelo() == 1 ? m.QtdEmprestimos() : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

class SemMemoria : public ProgramaComJanela {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the address sanitizer reserves far more address space than any cap would leave";
#endif
        ProgramaComJanela::SetUp();
    }
};

// Each way out of a changed study (quitting, Save, closing its window, Save As) runs out of memory: the program does
// not end, the study stays open with its change, the user reads "Memória insuficiente..." and whether the file was
// written, and the file is as it was or whole with the change. With memory back, the same command goes through.
TEST_F(SemMemoria, SairSalvarOuFecharSemMemoriaMantemOEstudoAbertoEDizOQueHouve)
{
    const QString arquivo = Caminho(QStringLiteral("grande.mvlx"));
    // Made in a child of its own: the memory making it took, given back to this process's heap, would be there
    // for the capped children to take.
    const Relato gerado = EmFilho([&](const auto& escrever) {
        escrever(GerarEstudoGrande(*motor, arquivo) ? QStringLiteral("gerado") : QStringLiteral("falhou"));
    });
    ASSERT_EQ(gerado.linhas, QStringList{QStringLiteral("gerado")});
    const QByteArray original = Bytes(arquivo);
    const QString outro = Caminho(QStringLiteral("outro.mvlx"));

    struct Caso {
        const char* nome;
        QString destino;                             // the file the command writes
        bool fecha;                                  // whether the command would close the study
        std::function<bool(CMontivelDoc&)> executar; // true when the command saw it through
    };
    const Caso casos[] = {
        {"sair", arquivo, true, [&](CMontivelDoc&) { return janela->close(); }},
        {"salvar", arquivo, false,
         [&](CMontivelDoc& doc) {
             app.router().execute(quadro::ids::FileSave);
             return !doc.Modelo()->Alterado();
         }},
        {"fechar a janela do estudo", arquivo, true, [&](CMontivelDoc& doc) { return doc.frames().front()->close(); }},
        {"salvar como", outro, false, [&](CMontivelDoc& doc) { return doc.SalvarComo(outro, false); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QFile::remove(outro);
        ASSERT_TRUE(Escrever(arquivo, original));
        const Relato relato = EmFilho([&](const auto& escrever) {
            auto* doc = static_cast<CMontivelDoc*>(app.openDocumentFile(arquivo));
            if (!doc) ::_exit(5);
            doc->Modelo()->GravarQtdEmprestimos(kMarca);
            s.mensagens.clear();
            s.mensagens.setDefaultAnswer(Answer::Cancel);

            rlim_t livre = 0;
            if (!LimitarEspacoAcimaDoUso(std::size_t{4} << 20, &livre)) ::_exit(6);
            RecusarAlocacaoDeAoMenos(kBlocoGrande);
            const bool feito = caso.executar(*doc);
            RecusarAlocacaoDeAoMenos(0);
            DevolverEspaco(livre);

            escrever(feito ? QStringLiteral("feito") : QStringLiteral("não feito"));
            escrever(QString::number(app.documents().size()));
            escrever(QString::number(doc->Modelo() ? doc->Modelo()->QtdEmprestimos() : -1));
            const int noArquivo = Bytes(caso.destino) == original || !QFileInfo::exists(caso.destino)
                                      ? 0
                                      : EmprestimosNoArquivo(caso.destino);
            escrever(QString::number(noArquivo));
            escrever(QStringLiteral("mensagens: ") + s.mensagens.messages().join(QLatin1Char('\x1f')));
            // With memory back the same command goes through, and the file takes the change.
            s.mensagens.clear();
            if (feito && caso.fecha) return;
            escrever(caso.executar(*doc) ? QStringLiteral("feito") : QStringLiteral("não feito"));
            escrever(QString::number(EmprestimosNoArquivo(caso.destino)));
        });
        ASSERT_TRUE(WIFEXITED(relato.status) && WEXITSTATUS(relato.status) == 0)
            << "status " << relato.status << " (3: an exception escaped the command)";
        ASSERT_EQ(relato.linhas.size(), 7) << relato.linhas.join(QLatin1Char('|')).toStdString();
        // The file is as it was (0) or whole with the change, and the message says which. A save that wrote it
        // stands; a close or quit stops all the same.
        const bool gravado = relato.linhas[3] != QStringLiteral("0");
        if (gravado) {
            EXPECT_EQ(relato.linhas[3], QString::number(kMarca));
        }
        EXPECT_EQ(relato.linhas[0], gravado && !caso.fecha ? QStringLiteral("feito") : QStringLiteral("não feito"));
        EXPECT_EQ(relato.linhas[1], QStringLiteral("1")) << "the study stays open";
        EXPECT_EQ(relato.linhas[2], QString::number(kMarca)) << "with its change";
        // Memory ran out, whether the file was written first or not, and the user is told so.
        EXPECT_EQ(relato.linhas[4], QStringLiteral("mensagens: ") + quadro::outOfMemoryText(caso.destino, gravado));
        EXPECT_EQ(relato.linhas[5], QStringLiteral("feito"));
        EXPECT_EQ(relato.linhas[6], QString::number(kMarca));
    }
}

// Memory runs out at one allocation of a save or an open of the example, each in turn: nothing may end the
// program, not even when it is one of the engine's threads that cannot start or whose work runs out of memory. Each
// refusal is made in a child of its own, which starts the engine's threads afresh, as the program does on its first
// save. The program's own allocations are the ones refused: Qt is not exception-safe when memory runs out inside
// its own code (a window half made, a style half applied), and what it leaves behind then is the platform's.
class CadaAlocacao : public ProgramaComJanela {
protected:
    void SetUp() override
    {
        ProgramaComJanela::SetUp();
        SoAlocacoesDoPrograma(true);
    }
    void TearDown() override
    {
        SoAlocacoesDoPrograma(false);
        ProgramaComJanela::TearDown();
    }
};

// Saving the changed example, refused at each allocation in turn: no process ends; the study stays open with its
// change; the file is whole, as it was or with the change; and when the save did not go through, the user reads
// that memory ran out and whether the file holds what is open.
TEST_F(CadaAlocacao, SalvarOExemploSemMemoriaEmCadaAlocacao)
{
    constexpr int kSimultaneos = 3;
    const QString exemplo = Caminho(QStringLiteral("exemplo.mvlx"));
    ASSERT_TRUE(CopiarExemplo(exemplo));
    const QByteArray original = Bytes(exemplo);
    const int emprestimosAntes = EmprestimosNoArquivo(exemplo);
    ASSERT_NE(emprestimosAntes, kMarca);
    const auto arquivo = [&](int vaga) { return Caminho(QStringLiteral("salvar%1.mvlx").arg(vaga)); };
    const auto abrirEAlterar = [&](const QString& caminho) {
        auto* doc = static_cast<CMontivelDoc*>(app.openDocumentFile(caminho));
        if (!doc) ::_exit(5);
        doc->Modelo()->GravarQtdEmprestimos(kMarca);
        s.mensagens.clear();
        return doc;
    };
    ASSERT_TRUE(Escrever(arquivo(0), original));
    const std::size_t total = AlocacoesEmFilho([&](const std::function<void()>& contar) {
        abrirEAlterar(arquivo(0));
        contar();
        app.router().execute(quadro::ids::FileSave);
    });
    ASSERT_GT(total, 100u);
    for (int v = 0; v < kSimultaneos; ++v) ASSERT_TRUE(Escrever(arquivo(v), original));

    int recusadas = 0, gravadas = 0, gravadasSemMemoria = 0;
    EmFilhosLadoALado(
        Recusas(total, 400, 7), kSimultaneos,
        [&](std::size_t n, int vaga, const auto& escrever) {
            CMontivelDoc* doc = abrirEAlterar(arquivo(vaga));
            RecusarAlocacaoNumero(n);
            app.router().execute(quadro::ids::FileSave);
            const bool recusou = !RecusaPendente();
            RecusarAlocacaoNumero(0);
            escrever(recusou ? QStringLiteral("recusada") : QStringLiteral("com memória"));
            escrever(QString::number(app.documents().size()));
            escrever(QString::number(doc->Modelo() ? doc->Modelo()->QtdEmprestimos() : -1));
            escrever(QStringLiteral("mensagens: ") + s.mensagens.messages().join(QLatin1Char('\x1f')));
        },
        [&](std::size_t n, int vaga, const Relato& relato) {
            SCOPED_TRACE("alocação " + std::to_string(n) + " de " + std::to_string(total));
            ASSERT_TRUE(WIFEXITED(relato.status) && WEXITSTATUS(relato.status) == 0)
                << "status " << relato.status << " (3: an exception escaped the command)";
            ASSERT_EQ(relato.linhas.size(), 4) << relato.linhas.join(QLatin1Char('|')).toStdString();
            const QString caminho = arquivo(vaga);
            const int noArquivo = EmprestimosNoArquivo(caminho);
            EXPECT_TRUE(noArquivo == emprestimosAntes || noArquivo == kMarca) << "the file is not whole: " << noArquivo;
            EXPECT_EQ(relato.linhas[1], QStringLiteral("1")) << "the study stays open";
            EXPECT_EQ(relato.linhas[2], QString::number(kMarca)) << "with its change";
            const QString mensagens = relato.linhas[3];
            if (mensagens == QStringLiteral("mensagens: ")) {
                // Nothing said: the save went through, whether or not memory ran out somewhere it could do without.
                EXPECT_EQ(noArquivo, kMarca);
                ++gravadas;
            } else if (mensagens == QStringLiteral("mensagens: ") + quadro::outOfMemoryText(caminho, true)) {
                // Written before memory ran out (while the file was read back), and said so.
                EXPECT_EQ(noArquivo, kMarca);
                ++gravadasSemMemoria;
            } else if (mensagens != QStringLiteral("mensagens: ") + quadro::outOfMemoryText()) {
                // Said with what became of the file; or memory alone, where the save had not reached the file or
                // had already written it (the windows updated after it), which says nothing of the file.
                EXPECT_EQ(mensagens,
                          QStringLiteral("mensagens: ") + quadro::outOfMemoryText(caminho, noArquivo == kMarca));
            }
            if (relato.linhas[0] == QStringLiteral("recusada")) ++recusadas;
            ASSERT_TRUE(Escrever(caminho, original));
        });
    EXPECT_GT(recusadas, 100);
    EXPECT_GT(gravadas, 0);
    EXPECT_GT(gravadasSemMemoria, 0) << "no save ran out of memory after writing the file";
}

// Opening the example, refused at each allocation in turn: no process ends; either the study opens, or the user
// reads that memory ran out and nothing is left open; and the file is not touched.
TEST_F(CadaAlocacao, AbrirOExemploSemMemoriaEmCadaAlocacao)
{
    constexpr int kSimultaneos = 3;
    const QString exemplo = Caminho(QStringLiteral("exemplo.mvlx"));
    ASSERT_TRUE(CopiarExemplo(exemplo));
    const QByteArray original = Bytes(exemplo);
    const auto abrir = [&] {
        s.arquivos.scriptAnswers({exemplo});
        app.router().execute(quadro::ids::FileOpen);
    };
    const std::size_t total = AlocacoesEmFilho([&](const std::function<void()>& contar) {
        contar();
        abrir();
    });
    ASSERT_GT(total, 100u);

    int recusadas = 0, abertos = 0;
    EmFilhosLadoALado(
        Recusas(total, 400, 7), kSimultaneos,
        [&](std::size_t n, int, const auto& escrever) {
            s.mensagens.clear();
            RecusarAlocacaoNumero(n);
            abrir();
            const bool recusou = !RecusaPendente();
            RecusarAlocacaoNumero(0);
            escrever(recusou ? QStringLiteral("recusada") : QStringLiteral("com memória"));
            // A study open is whole: in its window, under its file's name, with its workbook read.
            QString abertos;
            for (quadro::Document* d : app.documents()) {
                auto* doc = static_cast<CMontivelDoc*>(d);
                abertos += QStringLiteral("%1 janela(s), %2, %3;")
                               .arg(doc->frames().size())
                               .arg(doc->pathName() == QDir::cleanPath(exemplo) ? QStringLiteral("com o nome")
                                                                                : QStringLiteral("sem o nome"))
                               .arg(doc->Modelo() && doc->Modelo()->PlanilhaAberta() ? QStringLiteral("lido")
                                                                                     : QStringLiteral("não lido"));
            }
            escrever(QStringLiteral("abertos: ") + abertos);
            escrever(QStringLiteral("mensagens: ") + PrimeirasLinhas(s.mensagens.messages()).join(QLatin1Char('\x1f')));
        },
        [&](std::size_t n, int, const Relato& relato) {
            SCOPED_TRACE("alocação " + std::to_string(n) + " de " + std::to_string(total));
            ASSERT_TRUE(WIFEXITED(relato.status) && WEXITSTATUS(relato.status) == 0)
                << "status " << relato.status << " (3: an exception escaped the command)";
            ASSERT_EQ(relato.linhas.size(), 3) << relato.linhas.join(QLatin1Char('|')).toStdString();
            if (relato.linhas[1] != QStringLiteral("abertos: ")) {
                EXPECT_EQ(relato.linhas[1], QStringLiteral("abertos: 1 janela(s), com o nome, lido;"));
                ++abertos;
            } else {
                EXPECT_EQ(relato.linhas[2], QStringLiteral("mensagens: ") + quadro::outOfMemoryText());
            }
            if (relato.linhas[0] == QStringLiteral("recusada")) ++recusadas;
        });
    EXPECT_EQ(Bytes(exemplo), original);
    EXPECT_GT(recusadas, 100);
    EXPECT_GT(abertos, 0);
}

} // namespace
