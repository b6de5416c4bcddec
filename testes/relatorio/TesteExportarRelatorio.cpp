// The document's two export commands with the program's report export, the real engine and the generated
// templates, on the example study after "Calcular": the written files are read with independent tools (poppler's
// pdftotext and pdfinfo, openpyxl) and handed to the shell as file URLs; a failure midway, the model's own file
// and a ".xls" name without LibreOffice leave every file as it was.

#include "aplicacao/CExportacaoRelatorio.h"
#include "aplicacao/ComandosCalculo.h"
#include "aplicacao/IdsComando.h"
#include "aplicacao/TextosComandos.h"
#include "testes/aplicacao_comandos/ApoioComandos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>

#include <filesystem>

namespace {

using namespace apoio;

QString Q(const std::string& s) { return QString::fromStdString(s); }

QByteArray Conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a tool and returns its standard output; a failure to run is a test failure.
QString Executar(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForFinished(120000)) << programa.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << programa.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A number as the template's "#,##0.00" shows it in Brazilian Portuguese.
QString Brl(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// An engine whose workbooks fail when the report takes its first worksheet: after the template is open,
// before anything is written.
class MotorFalhaNoMeio : public IMotorPlanilha {
public:
    explicit MotorFalhaNoMeio(IMotorPlanilha& real) : m_real(real) {}
    IOpcoesMotor& Opcoes() override { return m_real.Opcoes(); }
    std::shared_ptr<IPastaTrabalho> NovaPasta(const std::string& c) override { return m_real.NovaPasta(c); }
    std::shared_ptr<IPastaTrabalho> AbrirPasta(const std::string& e, const std::string& s) override
    {
        return std::make_shared<Pasta>(m_real.AbrirPasta(e, s));
    }

private:
    class Pasta : public IPastaTrabalho {
    public:
        explicit Pasta(std::shared_ptr<IPastaTrabalho> real) : m_real(std::move(real)) {}
        void DefinirConfiguracao(int v) override { m_real->DefinirConfiguracao(v); }
        void DefinirModo(int v) override { m_real->DefinirModo(v); }
        void DefinirOpcao(int v) override { m_real->DefinirOpcao(v); }
        void Concluir() override { m_real->Concluir(); }
        std::shared_ptr<IPlanilha> AdicionarPlanilha(std::string_view n) override { return m_real->AdicionarPlanilha(n); }
        int QtdPlanilhas() const override { return m_real->QtdPlanilhas(); }
        std::shared_ptr<IPlanilha> PlanilhaPorNome(std::string_view n) override { return m_real->PlanilhaPorNome(n); }
        std::shared_ptr<IPlanilha> PlanilhaPorIndice(int) override
        {
            throw ErroPlanilha(StatusPlanilha::EscritaFalhou, "IPastaTrabalho", "falha simulada no meio");
        }
        void Fechar() override { m_real->Fechar(); }
        void GravarComo(const std::string& c) override { m_real->GravarComo(c); }

    private:
        std::shared_ptr<IPastaTrabalho> m_real;
    };
    IMotorPlanilha& m_real;
};

class ExportarRelatorioTeste : public DocumentoExemplo {
protected:
    void SetUp() override
    {
        DocumentoExemplo::SetUp();
        exportacaoReal.DefinirPastaModelos(QStringLiteral(MONTIVEL_FORM_DIR));
        contexto.exportacao = &exportacaoReal;
        Abrir();
        mensagens.setDefaultAnswer(quadro::IMessageService::Answer::Yes);
    }

    void Calcular()
    {
        ComandosCalculo calculo(*doc);
        calculo.DefinirExecucaoDialogo([](QDialog& d) { return ClicarCalcular(d); });
        calculo.Calcular();
        ASSERT_EQ(doc->Modelo()->Viabilidade().Presente, 1);
        mensagens.clear();
    }

    QUrl UrlDe(const QString& caminho) const { return QUrl::fromLocalFile(QFileInfo(caminho).absoluteFilePath()); }

    CExportacaoRelatorio exportacaoReal;
};

TEST_F(ExportarRelatorioTeste, PdfSummaryOfTheCalculatedExampleIsOnePageWithItsValues)
{
    Calcular();
    const QString destino = Q(pasta.Arquivo("resumo.pdf"));
    arquivos.scriptAnswers({Q(pasta.Arquivo("resumo"))});
    ASSERT_TRUE(doc->runCommand(ID_EXPORTAR_PDF));
    ASSERT_TRUE(mensagens.entries().empty()) << mensagens.lastText().toStdString();
    ASSERT_TRUE(QFileInfo::exists(destino));
    EXPECT_EQ(shell.opened(), QList<QUrl>{UrlDe(destino)});

    // For a look at the page: MONTIVEL_COPIA_RESUMO names where a copy of it goes.
    if (const QString copia = qEnvironmentVariable("MONTIVEL_COPIA_RESUMO"); !copia.isEmpty())
        QFile::copy(destino, copia);
    EXPECT_TRUE(Executar("pdfinfo", {destino}).contains(QRegularExpression("Pages:\\s+1\\n")));
    const QString texto = Executar("pdftotext", {"-layout", destino, "-"});
    EXPECT_TRUE(texto.contains("Residencial Jardim das Palmeiras")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Estudo de Viabilidade")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Lucro Presumido")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("01/03/2025")) << texto.toStdString();

    // The 27 present values, in pt-BR form, one per line in cash-flow column order from the first.
    const CModeloEmpImob& m = *doc->Modelo();
    ASSERT_GE(m.VPL().size(), 27);
    const QStringList linhas = texto.split('\n');
    qsizetype linha = 0;
    for (int j = 0; j < 27; ++j) {
        SCOPED_TRACE(j);
        const QString valor = Brl(m.VPL()(j));
        while (linha < linhas.size() && !linhas[linha].contains(QRegularExpression("(^|\\s)" +
                                                                                   QRegularExpression::escape(valor) + "($|\\s)")))
            ++linha;
        ASSERT_LT(linha, linhas.size()) << "valor presente " << valor.toStdString() << " ausente ou fora de ordem\n"
                                        << texto.toStdString();
        ++linha;
    }
}

TEST_F(ExportarRelatorioTeste, ExcelReportIsWrittenFromTheTemplateAndHandedToTheShell)
{
    Calcular();
    const QString destino = Q(pasta.Arquivo("relatorio.xlsx"));
    arquivos.scriptAnswers({destino});
    ASSERT_TRUE(doc->runCommand(ID_EXPORTAR_EXCEL));
    ASSERT_TRUE(mensagens.entries().empty()) << mensagens.lastText().toStdString();
    EXPECT_EQ(shell.opened(), QList<QUrl>{UrlDe(destino)});
    // The feasibility template's worksheets, names and own formula survive in the written report.
    const QString saida = Executar(QStringLiteral(MONTIVEL_PYTHON),
                                  {"-c",
                                   "import sys, openpyxl\n"
                                   "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                   "print(len(wb.sheetnames), wb.sheetnames[11], wb['14-Taxa de Desconto']['I5'].value)\n",
                                   destino});
    EXPECT_EQ(saida.trimmed(), "15 15-Fluxo_de_Caixa =(1+H5)^(1/12)-1");
}

TEST_F(ExportarRelatorioTeste, AFailureMidwayLeavesTheOldReportTheModelAndTheDocument)
{
    MotorFalhaNoMeio motor(Motor());
    ContextoDocumento falho = contexto;
    falho.motor = &motor;
    // Only the report goes through the failing engine; the document keeps its own.
    CMontivelDoc outro(*app, falho);
    ASSERT_EQ(doc->Modelo()->FecharPlanilha(), 1);
    doc.reset();
    ASSERT_TRUE(outro.onOpenDocument(Q(caminho)));
    const QString alvo = Q(pasta.Arquivo("antigo.pdf"));
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("relatório anterior");
    }
    const QByteArray modeloAntes = Conteudo(Q(caminho));
    arquivos.scriptAnswers({alvo});
    ASSERT_TRUE(outro.runCommand(ID_EXPORTAR_PDF));
    ASSERT_EQ(mensagens.messages().size(), 1);
    EXPECT_TRUE(mensagens.messages()[0].contains("falha simulada no meio")) << mensagens.lastText().toStdString();
    EXPECT_EQ(Conteudo(alvo), "relatório anterior");
    EXPECT_TRUE(shell.opened().isEmpty());
    EXPECT_TRUE(outro.Modelo()->PlanilhaAberta());
    EXPECT_EQ(outro.Modelo()->FecharPlanilha(), 1);
    EXPECT_EQ(Conteudo(Q(caminho)), modeloAntes);
    // Nothing was left beside the old report.
    EXPECT_EQ(QDir(Q(pasta.Arquivo(""))).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
}

TEST_F(ExportarRelatorioTeste, TheModelsFileThroughALinkOrDotDotIsRefusedAndKept)
{
    // A model kept under a name the Excel report could take, so that no extension added makes another file of it.
    ASSERT_EQ(doc->Modelo()->FecharPlanilha(), 1);
    doc.reset();
    caminho = pasta.Arquivo("estudo.xlsx");
    ASSERT_TRUE(exemplo::GerarExemploResidencial(Motor(), caminho));
    Abrir();
    const std::filesystem::path ligacao = std::filesystem::path(pasta.Arquivo("ligacao.xlsx"));
    std::filesystem::create_symlink(caminho, ligacao);
    QDir().mkpath(Q(pasta.Arquivo("sub")));
    const QByteArray antes = Conteudo(Q(caminho));
    for (const QString& nome : {Q(ligacao.string()), Q(pasta.Arquivo("sub")) + "/../estudo.xlsx",
                                Q(pasta.Arquivo("sub")) + "/../estudo"}) {
        SCOPED_TRACE(nome.toStdString());
        mensagens.clear();
        arquivos.scriptAnswers({nome, std::nullopt});
        ASSERT_TRUE(doc->runCommand(ID_EXPORTAR_EXCEL));
        EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(kMsgMesmoNome)});
    }
    EXPECT_TRUE(shell.opened().isEmpty());
    EXPECT_EQ(Conteudo(Q(caminho)), antes);
}

TEST_F(ExportarRelatorioTeste, XlsIsOfferedOnlyWhereTheEngineCanWriteIt)
{
    const bool comXls = Motor().Opcoes().PodeGravar("xls");
    const QString destino = Q(pasta.Arquivo("relatorio.xls"));
    arquivos.scriptAnswers({destino, std::nullopt});
    ASSERT_TRUE(doc->runCommand(ID_EXPORTAR_EXCEL));
    ASSERT_FALSE(arquivos.requests().empty());
    EXPECT_EQ(arquivos.requests()[0].filter.contains("*.xls)"), comXls);
    if (!comXls) {
        EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(kMsgXlsIndisponivel)});
        EXPECT_FALSE(QFileInfo::exists(destino));
        return;
    }
    ASSERT_TRUE(mensagens.entries().empty()) << mensagens.lastText().toStdString();
    ASSERT_TRUE(QFileInfo::exists(destino));
    EXPECT_EQ(shell.opened(), QList<QUrl>{UrlDe(destino)});
    // Back to .xlsx through LibreOffice: the same worksheets and the template's own formula.
    const QString volta = Q(pasta.Arquivo("volta"));
    Executar("soffice", {"--headless", "-env:UserInstallation=file://" + volta + "/perfil", "--convert-to", "xlsx",
                         "--outdir", volta, destino});
    const QString saida = Executar(QStringLiteral(MONTIVEL_PYTHON),
                                  {"-c",
                                   "import sys, openpyxl\n"
                                   "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                   "print(len(wb.sheetnames), wb.sheetnames[10])\n",
                                   volta + "/relatorio.xlsx"});
    EXPECT_EQ(saida.trimmed(), "15 14-Taxa de Desconto");
}

} // namespace
