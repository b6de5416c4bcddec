// The file a start is given, opened while memory runs out: named on the program's own command line, or handed over
// by a later start. Each refusal runs in a child of its own; only the program's own allocations are refused (Qt is
// not exception-safe when memory runs out inside its own code).
#include "FilhosSemMemoria.h"
#include "ProgramaReal.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/programa/CMainFrame.h"
#include "plataforma/quadro/Document.h"
#include "plataforma/quadro/Guarded.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace {

// Calls `aoAbrir` once, where the open of a study begins: when its new document is given to its template. (What the
// start makes before its open varies by an allocation from run to run, so no count from the start could find it.)
class InicioDaAbertura : public QObject {
public:
    explicit InicioDaAbertura(std::function<void()> aoAbrir) : m_aoAbrir(std::move(aoAbrir))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InicioDaAbertura() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (m_aoAbrir && evento->type() == QEvent::ChildAdded &&
            dynamic_cast<quadro::Document*>(static_cast<QChildEvent*>(evento)->child())) {
            const std::function<void()> aoAbrir = std::exchange(m_aoAbrir, nullptr);
            aoAbrir();
        }
        return false;
    }

private:
    std::function<void()> m_aoAbrir;
};

class InicioSemMemoria : public ::testing::Test {
protected:
    void SetUp() override { SoAlocacoesDoPrograma(true); }
    void TearDown() override { SoAlocacoesDoPrograma(false); }
};

} // namespace

// Memory refused at each allocation of the open in turn (a stride through the middle): the program never ends, its
// main window is up, and either the study is open whole (the later start hears it was) or the user reads that memory
// ran out, nothing is left open and the start dialog follows (the later start hears it was not).
TEST_F(InicioSemMemoria, ArquivoDaLinhaDeComandoOuDeOutraExecucaoSemMemoriaNaoEncerraOPrograma)
{
    QTemporaryDir tmp;
    const QString arquivo = QDir::cleanPath(tmp.filePath(QStringLiteral("Exemplo.mvlx")));
    ASSERT_TRUE(CopiarExemplo(arquivo));
    const struct {
        const char* nome;
        bool naLinhaDeComando; // else handed over by a later start once the program runs
    } casos[] = {{"na linha de comando", true}, {"entregue por outra execução", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The program started and the file opened: `marcar` is called where the open begins (on the command line,
        // once its document is made) and `concluir` where it ends, then `relatar` once the events it left have run.
        const auto iniciar = [&](bool comArquivo, const std::function<void()>& marcar,
                                 const std::function<void()>& concluir,
                                 const std::function<void(ProgramaReal&, bool, int)>& relatar) {
            ProgramaReal p(comArquivo && caso.naLinhaDeComando ? arquivo : QString());
            int dialogos = 0;
            p.app.DefinirDialogoInicial([&dialogos](CMontivelApp&) { ++dialogos; });
            bool iniciado = true, aberto = false;
            if (caso.naLinhaDeComando) {
                const InicioDaAbertura abertura(marcar);
                iniciado = p.app.InitInstance();
                concluir();
                aberto = !p.app.documents().empty();
            } else {
                iniciado = p.app.InitInstance();
                marcar();
                if (comArquivo) aberto = p.app.AbrirArquivoRecebido(arquivo.toUtf8());
                concluir();
            }
            QCoreApplication::processEvents();
            if (!iniciado) ::_exit(6);
            relatar(p, aberto, dialogos);
        };
        const auto contar = [&](bool comArquivo) {
            const Relato contado = EmFilho([&](const auto& escrever) {
                std::size_t inicio = 0, fim = 0;
                iniciar(
                    comArquivo, [&] { inicio = AlocacoesFeitas(); }, [&] { fim = AlocacoesFeitas(); },
                    [](ProgramaReal&, bool, int) {});
                escrever(QString::number(fim - inicio));
            });
            return contado.linhas.size() == 1 ? contado.linhas.front().toULongLong() : 0;
        };
        const std::size_t total = contar(true);
        ASSERT_GT(total, 100u);

        int recusadas = 0, abertos = 0;
        EmFilhosLadoALado(
            Recusas(total, 60, std::max<std::size_t>(1, total / 150)), 3,
            [&](std::size_t n, int, const auto& escrever) {
                iniciar(
                    true, [&] { RecusarAlocacaoNumero(n); },
                    [&] {
                        escrever(RecusaPendente() ? QStringLiteral("com memória") : QStringLiteral("recusada"));
                        RecusarAlocacaoNumero(0);
                    },
                    [&](ProgramaReal& p, bool aberto, int dialogos) {
                        CMainFrame* janela = p.app.JanelaPrincipal();
                        escrever(janela && janela->isVisible() ? QStringLiteral("janela")
                                                               : QStringLiteral("sem janela"));
                        QString estudos;
                        for (quadro::Document* d : p.app.documents()) {
                            auto* doc = static_cast<CMontivelDoc*>(d);
                            const auto frames = doc->frames();
                            estudos +=
                                QStringLiteral("%1 janela(s) à vista, %2, %3;")
                                    .arg(std::count_if(frames.begin(), frames.end(),
                                                       [](const QWidget* f) { return f->isVisible(); }))
                                    .arg(doc->pathName() == arquivo ? QStringLiteral("com o nome")
                                                                    : QStringLiteral("sem o nome"))
                                    .arg(doc->Modelo() && doc->Modelo()->PlanilhaAberta() ? QStringLiteral("lido")
                                                                                          : QStringLiteral("não lido"));
                        }
                        escrever(QStringLiteral("abertos: ") + estudos);
                        escrever(aberto ? QStringLiteral("disse que abriu") : QStringLiteral("disse que não abriu"));
                        escrever(QStringLiteral("diálogos: %1").arg(dialogos));
                        escrever(QStringLiteral("mensagens: ") +
                                 PrimeirasLinhas(p.s.mensagens.messages()).join(QLatin1Char('\x1f')));
                    });
            },
            [&](std::size_t n, int, const Relato& relato) {
                SCOPED_TRACE("alocação " + std::to_string(n) + " de " + std::to_string(total));
                ASSERT_TRUE(WIFEXITED(relato.status) && WEXITSTATUS(relato.status) == 0)
                    << "status " << relato.status << " (3: an exception left the start, 6: the start gave up)";
                ASSERT_EQ(relato.linhas.size(), 6) << relato.linhas.join(QLatin1Char('|')).toStdString();
                SCOPED_TRACE(relato.linhas.join(QLatin1Char('|')).toStdString());
                EXPECT_EQ(relato.linhas[1], QStringLiteral("janela"));
                // Without a file the start dialog came once the program was up, before the handed-over file.
                const int dialogoSemArquivo = caso.naLinhaDeComando ? 0 : 1;
                if (relato.linhas[2] != QStringLiteral("abertos: ")) {
                    EXPECT_EQ(relato.linhas[2], QStringLiteral("abertos: 1 janela(s) à vista, com o nome, lido;"));
                    EXPECT_EQ(relato.linhas[3], QStringLiteral("disse que abriu"));
                    EXPECT_EQ(relato.linhas[4], QStringLiteral("diálogos: %1").arg(dialogoSemArquivo));
                    ++abertos;
                } else {
                    EXPECT_EQ(relato.linhas[3], QStringLiteral("disse que não abriu"));
                    EXPECT_EQ(relato.linhas[4], QStringLiteral("diálogos: %1").arg(dialogoSemArquivo + 1));
                    EXPECT_EQ(relato.linhas[5], QStringLiteral("mensagens: ") + quadro::outOfMemoryText());
                }
                if (relato.linhas[0] == QStringLiteral("recusada")) ++recusadas;
            });
        EXPECT_GT(recusadas, 100);
        EXPECT_GT(abertos, 0);
    }
}
