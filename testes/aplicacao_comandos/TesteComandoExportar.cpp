// The export commands with a report-export double: proposed names, modes, the model's own file refused however it
// is spelled, a protected target refused, and a failing export leaving the old file and the document as they were.

#include "aplicacao/documento/ComandoExportar.h"
#include "aplicacao/documento/TextosComandos.h"
#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/quadro/DocumentTemplate.h"
#include "testes/aplicacao_comandos/ApoioComandos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <unistd.h>

namespace {

using namespace apoio;
using Formato = ComandoExportar::Formato;

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Escrever(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

QByteArray Conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ComandoExportarNomes, ProposedNameAndMode)
{
    const struct {
        const char* titulo;
        const char* proposto;
    } nomes[] = {
        {"Exemplo.mvlx", "Modelo - Exemplo"},
        {"Exemplo", "Modelo - Exemplo"},
        {"a.b.mvlx", "Modelo - a"},
        {".oculto", "Modelo - "},
        {"", "Modelo - "},
    };
    for (const auto& n : nomes) {
        SCOPED_TRACE(n.titulo);
        EXPECT_EQ(ComandoExportar::NomeProposto(QString::fromUtf8(n.titulo)), QString::fromUtf8(n.proposto));
    }
    const struct {
        int tipo;
        Formato formato;
        int modo;
    } modos[] = {{1, Formato::Excel, 0}, {1, Formato::Pdf, 1}, {2, Formato::Excel, 2}, {2, Formato::Pdf, 3},
                 {3, Formato::Excel, 2}, {3, Formato::Pdf, 3}, {0, Formato::Pdf, 3}};
    for (const auto& m : modos) {
        SCOPED_TRACE(m.tipo);
        EXPECT_EQ(ComandoExportar::Modo(m.tipo, m.formato), m.modo);
    }
    EXPECT_EQ(ComandoExportar::ComExtensao("/t/r", Formato::Excel), "/t/r.xlsx");
    EXPECT_EQ(ComandoExportar::ComExtensao("/t/r.XLSX", Formato::Excel), "/t/r.XLSX");
    EXPECT_EQ(ComandoExportar::ComExtensao("/t/r.xls", Formato::Excel), "/t/r.xls.xlsx");
    EXPECT_EQ(ComandoExportar::ComExtensao("/t/r.xlsx", Formato::Pdf), "/t/r.xlsx.pdf");
}

class ComandoExportarTeste : public DocumentoExemplo {
protected:
    void SetUp() override
    {
        DocumentoExemplo::SetUp();
        Abrir();
        comando = std::make_unique<ComandoExportar>(*doc);
        // The save dialog asks before replacing an existing file: the user says yes.
        mensagens.setDefaultAnswer(quadro::IMessageService::Answer::Yes);
    }
    std::unique_ptr<ComandoExportar> comando;
};

TEST_F(ComandoExportarTeste, ExportsWithTheStudyKindsModeAndTheFormatsExtension)
{
    const QString destino = Q(pasta.Arquivo("relatorio"));
    arquivos.scriptAnswers({destino});
    comando->Exportar(Formato::Pdf);
    ASSERT_EQ(exportacao.chamadas.size(), 1u);
    EXPECT_EQ(exportacao.chamadas[0].saida, destino + ".pdf");
    EXPECT_EQ(exportacao.chamadas[0].modo, 3);       // the example is a feasibility study
    EXPECT_EQ(exportacao.chamadas[0].tipoEstudo, 2); // refreshed from the model before the export
    ASSERT_EQ(arquivos.requests().size(), 1u);
    EXPECT_EQ(arquivos.requests()[0].proposed, "Modelo - Exemplo");
    EXPECT_EQ(arquivos.requests()[0].defaultSuffix, "pdf");
    EXPECT_TRUE(mensagens.entries().empty());
}

TEST_F(ComandoExportarTeste, TheModelsOwnFileIsRefusedHoweverItIsNamed)
{
    const std::filesystem::path ligacao = std::filesystem::path(pasta.Arquivo("ligacao.xlsx"));
    std::filesystem::create_symlink(caminho, ligacao);
    const QString rodeio = Q(pasta.Arquivo("sub")) + "/../Exemplo.mvlx";
    QDir().mkpath(Q(pasta.Arquivo("sub")));
    const QByteArray antes = Conteudo(Q(caminho));
    // The model's file under another spelling, through a link, then a good name.
    arquivos.scriptAnswers({rodeio + ".xlsx", Q(ligacao.string()), Q(pasta.Arquivo("bom.xlsx"))});
    // ".xlsx" appended to the model's name makes another file: only the link and the real model are refused.
    comando->Exportar(Formato::Excel);
    ASSERT_EQ(exportacao.chamadas.size(), 1u);
    EXPECT_EQ(exportacao.chamadas[0].saida, QDir::cleanPath(rodeio + ".xlsx"));

    exportacao.chamadas.clear();
    mensagens.clear();
    arquivos.scriptAnswers({Q(ligacao.string()), Q(pasta.Arquivo("bom.xlsx"))});
    comando->Exportar(Formato::Excel);
    EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(kMsgMesmoNome)});
    ASSERT_EQ(exportacao.chamadas.size(), 1u);
    EXPECT_EQ(exportacao.chamadas[0].saida, Q(pasta.Arquivo("bom.xlsx")));
    EXPECT_EQ(Conteudo(Q(caminho)), antes);
}

TEST_F(ComandoExportarTeste, AnotherOpenDocumentsModelIsRefused)
{
    const std::string outro = pasta.Arquivo("Outro.xlsx");
    ASSERT_TRUE(exemplo::GerarExemploResidencial(Motor(), outro));
    auto& modelo = app->addTemplate(std::make_unique<quadro::DocumentTemplate>(
        *app, QStringLiteral("\nMontivel\nMontivel\n\n.xlsx\n\n"), nullptr, nullptr, nullptr));
    CMontivelDoc segundo(*app, contexto);
    ASSERT_TRUE(segundo.onOpenDocument(Q(outro)));
    modelo.addDocument(&segundo);
    arquivos.scriptAnswers({Q(outro), std::nullopt});
    comando->Exportar(Formato::Excel);
    EXPECT_TRUE(exportacao.chamadas.empty());
    EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(kMsgMesmoNome)});
    segundo.Modelo()->FecharPlanilha();
    modelo.removeDocument(&segundo);
}

TEST_F(ComandoExportarTeste, AProtectedTargetIsRefusedAndKept)
{
    // A folder where the report would go, and (for a user the file system holds to permissions) a read-only file.
    const QString pastaAlvo = Q(pasta.Arquivo("pasta.xlsx"));
    ASSERT_TRUE(QDir().mkpath(pastaAlvo));
    QStringList alvos{pastaAlvo};
    const QString protegido = Q(pasta.Arquivo("protegido.xlsx"));
    Escrever(protegido, "antigo");
    QFile::setPermissions(protegido, QFileDevice::ReadOwner);
    if (geteuid() != 0) alvos << protegido; // root writes through permissions
    for (const QString& alvo : alvos) {
        SCOPED_TRACE(alvo.toStdString());
        mensagens.clear();
        arquivos.scriptAnswers({alvo});
        comando->Exportar(Formato::Excel);
        EXPECT_TRUE(exportacao.chamadas.empty());
        EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(kMsgArquivoAcessoNegado)});
    }
    EXPECT_EQ(Conteudo(protegido), "antigo");
    EXPECT_TRUE(QFileInfo(pastaAlvo).isDir());
    QFile::setPermissions(protegido, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A folder that is not there is named as such, not as a matter of access; ".." after a link goes up from where the
// link leads, as the file dialog and the kernel take it.
TEST_F(ComandoExportarTeste, AMissingFolderIsSaidAndDotDotFollowsTheLink)
{
    const QString ausente = Q(pasta.Arquivo("nao_existe"));
    const struct {
        const char* nome;
        QString caminho;
    } casos[] = {
        {"pasta que não existe", ausente + "/relatorio.xlsx"},
        {"pasta que não existe antes de ..", ausente + "/../relatorio.xlsx"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        mensagens.clear();
        arquivos.scriptAnswers({caso.caminho});
        comando->Exportar(Formato::Excel);
        EXPECT_TRUE(exportacao.chamadas.empty());
        EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(kMsgArquivoPastaInexistente)});
    }
    EXPECT_FALSE(QFileInfo::exists(Q(pasta.Arquivo("relatorio.xlsx"))));

    ASSERT_TRUE(QDir().mkpath(Q(pasta.Arquivo("dados/relatorios"))));
    std::filesystem::create_symlink(pasta.Arquivo("dados/relatorios"), pasta.Arquivo("atalho"));
    mensagens.clear();
    arquivos.scriptAnswers({Q(pasta.Arquivo("atalho")) + "/../relatorio.xlsx"});
    comando->Exportar(Formato::Excel);
    EXPECT_TRUE(mensagens.messages().isEmpty()) << mensagens.messages().join('|').toStdString();
    ASSERT_EQ(exportacao.chamadas.size(), 1u);
    EXPECT_EQ(exportacao.chamadas[0].saida,
              QFileInfo(Q(pasta.Arquivo("dados"))).canonicalFilePath() + "/relatorio.xlsx");
}

TEST_F(ComandoExportarTeste, AFailingExportLeavesTheOldFileAndSaysWhy)
{
    const QString alvo = Q(pasta.Arquivo("antigo.xlsx"));
    Escrever(alvo, "relatorio anterior");
    bool existiaDurante = false;
    exportacao.exportar = [&](CMontivelDoc&, const QString& saida, int) -> int {
        // The old file is still there while the export runs: nothing removed it first.
        existiaDurante = QFileInfo::exists(saida);
        throw ErroPlanilha(StatusPlanilha::EscritaFalhou, "IPastaTrabalho", "disco cheio");
    };
    arquivos.scriptAnswers({alvo});
    comando->Exportar(Formato::Excel);
    EXPECT_TRUE(existiaDurante);
    EXPECT_EQ(Conteudo(alvo), "relatorio anterior");
    ASSERT_EQ(mensagens.messages().size(), 1);
    EXPECT_TRUE(mensagens.messages()[0].contains("disco cheio"));
    EXPECT_TRUE(mensagens.messages()[0].startsWith("Não foi possível exportar o relatório"));
    // No interface or status name reaches the user.
    EXPECT_FALSE(mensagens.messages()[0].contains("IPastaTrabalho"));
    EXPECT_FALSE(mensagens.messages()[0].contains("EscritaFalhou"));
    // Nor the standard library's own text for memory running out.
    exportacao.exportar = [&](CMontivelDoc&, const QString&, int) -> int { throw std::bad_alloc(); };
    arquivos.scriptAnswers({alvo});
    comando->Exportar(Formato::Excel);
    ASSERT_EQ(mensagens.messages().size(), 2);
    EXPECT_TRUE(mensagens.messages()[1].contains("memória insuficiente")) << mensagens.messages()[1].toStdString();
    EXPECT_FALSE(mensagens.messages()[1].contains("std::"));
    // The document goes on as before.
    EXPECT_TRUE(doc->Modelo()->PlanilhaAberta());
}

TEST_F(ComandoExportarTeste, CancelOrEmptyNameExportsNothing)
{
    arquivos.scriptAnswers({std::nullopt});
    comando->Exportar(Formato::Excel);
    arquivos.scriptAnswers({QString()});
    comando->Exportar(Formato::Pdf);
    EXPECT_TRUE(exportacao.chamadas.empty());
    EXPECT_TRUE(mensagens.entries().empty());
}

} // namespace
