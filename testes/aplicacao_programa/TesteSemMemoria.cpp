// Saving, closing and quitting when memory runs out, over the real engine: each case runs in a forked child whose
// address space is capped a little above what it already uses, so that saving a large study can neither get the
// memory it needs nor start a thread, and whose first large block asked for while it saves is refused besides, so
// that memory runs out for certain however much the child's heap had free. The child tells what it saw; the parent
// checks it.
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
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

// What a child saw: how it ended, and the lines it wrote.
struct Relato {
    int status = -1;
    QStringList linhas;
};

// Runs `filho` in a forked child that reports through `escrever`; an exception that escapes it ends the child
// with 3, as an exception out of a Qt event handler would end the program.
Relato EmFilho(const std::function<void(const std::function<void(const QString&)>&)>& filho)
{
    int tubo[2];
    Relato relato;
    if (::pipe(tubo) != 0) return relato;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tubo[0]);
        const auto escrever = [&](const QString& linha) {
            const QByteArray bytes = (linha + QLatin1Char('\x1e')).toUtf8();
            if (::write(tubo[1], bytes.constData(), std::size_t(bytes.size())) != bytes.size()) ::_exit(4);
        };
        try {
            filho(escrever);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(tubo[1]);
    QByteArray lido;
    char bloco[4096];
    for (ssize_t n; (n = ::read(tubo[0], bloco, sizeof bloco)) != 0;)
        if (n > 0)
            lido.append(bloco, n);
        else if (errno != EINTR)
            break;
    ::close(tubo[0]);
    int status = 0;
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid) relato.status = status;
    relato.linhas = QString::fromUtf8(lido).split(QLatin1Char('\x1e'), Qt::SkipEmptyParts);
    return relato;
}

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

} // namespace
