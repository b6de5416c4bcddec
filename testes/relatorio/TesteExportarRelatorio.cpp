// The document's two export commands with the program's report export, the real engine and the generated
// templates, on the example study after "Calcular": the written files are read with independent tools (poppler's
// pdftotext and pdfinfo, openpyxl) and handed to the shell as file URLs; a failure midway, the model's own file
// and a ".xls" name without LibreOffice leave every file as it was.

#include "aplicacao/documento/ComandosCalculo.h"
#include "aplicacao/documento/TextosComandos.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/ligacoes/CExportacaoRelatorio.h"
#include "modelo/registros/Datas.h"
#include "plataforma/quadro/IFileDialogService.h"
#include "testes/aplicacao_comandos/ApoioComandos.h"
#include "testes/comum/EsperaMaxima.h"
#include "testes/plataforma_planilha/UsuarioComum.h"
#include "testes/relatorio/ApoioRelatorio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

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
    EXPECT_TRUE(p.waitForFinished(kEsperaMaximaMs)) << programa.toStdString();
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
        std::shared_ptr<IPlanilha> AdicionarPlanilha(std::string_view n) override
        {
            return m_real->AdicionarPlanilha(n);
        }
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

    // The example closed and opened again in a document whose reports go through `motor`.
    std::unique_ptr<CMontivelDoc> ReabrirCom(IMotorPlanilha& motor)
    {
        contextoOutro = contexto;
        contextoOutro.motor = &motor;
        auto outro = std::make_unique<CMontivelDoc>(*app, contextoOutro);
        EXPECT_EQ(doc->Modelo()->FecharPlanilha(), 1);
        doc.reset();
        EXPECT_TRUE(outro->onOpenDocument(Q(caminho)));
        return outro;
    }

    CExportacaoRelatorio exportacaoReal;
    ContextoDocumento contextoOutro;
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
        while (linha < linhas.size() &&
               !linhas[linha].contains(QRegularExpression("(^|\\s)" + QRegularExpression::escape(valor) + "($|\\s)")))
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
    const QString saida =
        Executar(QStringLiteral(MONTIVEL_PYTHON),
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
    // Only the report goes through the failing engine; the document keeps its own.
    const auto documento = ReabrirCom(motor);
    CMontivelDoc& outro = *documento;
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

// A report written over one that a group shared, by a user outside the group, loses the group: the export says
// so, as a study's save does, and still hands the report over.
TEST_F(ExportarRelatorioTeste, AReportThatLosesItsGroupSaysSo)
{
    MotorComTroca motor;
    motor.aviso = "O grupo \"daemon\" de \"relatório.pdf\" não pôde ser mantido.";
    const auto documento = ReabrirCom(motor);
    CMontivelDoc& outro = *documento;
    const QString alvo = Q(pasta.Arquivo("relatório.pdf"));
    arquivos.scriptAnswers({alvo});
    ASSERT_TRUE(outro.runCommand(ID_EXPORTAR_PDF));
    ASSERT_EQ(mensagens.messages().size(), 1) << mensagens.lastText().toStdString();
    EXPECT_EQ(mensagens.messages()[0], QString::fromStdString(motor.aviso));
    EXPECT_EQ(shell.opened(), QList<QUrl>{UrlDe(alvo)});
    EXPECT_EQ(outro.Modelo()->FecharPlanilha(), 1);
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
    for (const QString& nome :
         {Q(ligacao.string()), Q(pasta.Arquivo("sub")) + "/../estudo.xlsx", Q(pasta.Arquivo("sub")) + "/../estudo"}) {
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
    const QString saida = Executar(QStringLiteral(MONTIVEL_PYTHON), {"-c",
                                                                     "import sys, openpyxl\n"
                                                                     "wb = openpyxl.load_workbook(sys.argv[1])\n"
                                                                     "print(len(wb.sheetnames), wb.sheetnames[10])\n",
                                                                     volta + "/relatorio.xlsx"});
    EXPECT_EQ(saida.trimmed(), "15 14-Taxa de Desconto");
}

// The whole Excel report of the example, as a feasibility study and as an involutive one, exported by the
// document after "Calcular": openpyxl opens every worksheet and finds the eight cash-flow charts, and LibreOffice
// recalculates the cash-flow worksheet without an error cell, to the present value, the monthly IRR and the
// paybacks of the stored results.
TEST_F(ExportarRelatorioTeste, TheWholeExcelReportOfBothStudiesRecalculatesToTheStoredResults)
{
    namespace ar = apoio_relatorio;
    if (!ar::TemSoffice()) GTEST_SKIP() << "LibreOffice não instalado";
    struct Estudo {
        int tipo;
        std::string relatorio, conferencia;
        Eigen::MatrixXd fluxo;
        Eigen::VectorXd vp;
        double tir = 0.0;
    };
    std::vector<Estudo> estudos;
    for (int tipo : {2, 1}) {
        SCOPED_TRACE(tipo);
        if (tipo == 1) {
            ASSERT_EQ(doc->Modelo()->FecharPlanilha(), 1);
            doc.reset();
            Abrir([](CModeloEmpImob& m) {
                p_Propriedades p = m.Propriedades();
                p.TipoEstudo = 1;
                p.CabecalhoAlterado = 1;
                m.DefinirPropriedades(std::move(p));
                ASSERT_EQ(m.GravarPropriedades(), 1);
            });
        }
        ComandosCalculo calculo(*doc);
        calculo.DefinirExecucaoDialogo([](QDialog& d) { return ClicarCalcular(d); });
        calculo.Calcular();
        const CModeloEmpImob& m = *doc->Modelo();
        ASSERT_EQ(tipo == 1 ? m.Involutivo().Presente : m.Viabilidade().Presente, 1);
        mensagens.clear();
        Estudo e{tipo,
                 pasta.Arquivo("relatorio" + std::to_string(tipo) + ".xlsx"),
                 pasta.Arquivo("conferencia" + std::to_string(tipo) + ".xlsx"),
                 m.FluxoCaixa(),
                 m.VPL(),
                 tipo == 1 ? m.Involutivo().TIR : m.Viabilidade().TIR};
        arquivos.scriptAnswers({Q(e.relatorio)});
        ASSERT_TRUE(doc->runCommand(ID_EXPORTAR_EXCEL));
        ASSERT_TRUE(mensagens.entries().empty()) << mensagens.lastText().toStdString();

        // Every worksheet opens; the charts are where they belong.
        const ar::Linhas folhas = ar::Conferir({"abrir", e.relatorio});
        ASSERT_EQ(folhas.size(), 15u);
        EXPECT_EQ(folhas[14], (std::vector<std::string>{"19-Gráficos", "8"}));
        EXPECT_EQ(ar::Conferir({"graficos", e.relatorio, "19-Gráficos"}).size(), 8u);

        // The operating cash flow as written, into a scratch workbook whose only formula is its IRR.
        Motor().Opcoes().RegistrarExtensao("formx", 4);
        auto escrito = Motor().AbrirPasta(e.relatorio, e.conferencia);
        IPlanilha& fluxo = *escrito->PlanilhaPorNome("15-Fluxo_de_Caixa");
        auto conferencia = escrito->AdicionarPlanilha("Conferencia");
        const int n = static_cast<int>(e.fluxo.rows());
        for (int i = 0; i < n; ++i) conferencia->GravarReal(i + 1, 1, fluxo.LerReal(10 + i, 30));
        // A guess of 1 % a month: from LibreOffice's own 10 % its iteration does not reach this flow's rate.
        conferencia->GravarFormula(1, 2, "=TIR(A1:A" + std::to_string(n) + ";0,01)");
        escrito->Fechar();
        estudos.push_back(std::move(e));
    }

    const std::string recalculados = pasta.Arquivo("recalculados");
    std::vector<std::string> arquivosRecalculo;
    for (const Estudo& e : estudos) arquivosRecalculo.insert(arquivosRecalculo.end(), {e.relatorio, e.conferencia});
    ar::Recalcular(arquivosRecalculo, recalculados, pasta.Arquivo("perfil"));

    for (const Estudo& e : estudos) {
        SCOPED_TRACE(e.tipo);
        const std::string nome = std::filesystem::path(e.relatorio).filename().string();
        const std::string relatorio = recalculados + "/" + nome;
        const ar::Linhas erros = ar::Conferir({"erros", relatorio, "15-Fluxo_de_Caixa"});
        EXPECT_TRUE(erros.empty()) << erros.front()[0] << " " << erros.front()[1];

        const std::string saidas = e.tipo == 1 ? "AJ4" : "AQ4";
        const auto fluxo = ar::Celulas(relatorio, "15-Fluxo_de_Caixa", {saidas}, true);
        double vpSaidas = e.vp(3) + e.vp(24);
        for (int k = 6; k <= 19; ++k) vpSaidas += e.vp(k);
        ASSERT_EQ(fluxo.at(saidas).tipo, 'n');
        EXPECT_NEAR(fluxo.at(saidas).numero(), vpSaidas, 1e-9 * std::abs(vpSaidas));

        const std::string conferencia = recalculados + "/" + std::filesystem::path(e.conferencia).filename().string();
        const auto tir = ar::Celulas(conferencia, "Conferencia", {"B1"}, true);
        ASSERT_EQ(tir.at("B1").tipo, 'n') << tir.at("B1").texto << " " << e.tir;
        EXPECT_NEAR(tir.at("B1").numero(), e.tir, 1e-8);

        // The paybacks: the first month whose accumulated flow is positive, as it stands and with each month
        // discounted at the worksheet's own monthly rate.
        const double taxa = ar::Celulas(relatorio, "14-Taxa de Desconto", {"I5"}, true).at("I5").numero();
        int mes = -1, mesDescontado = -1;
        double acumulado = 0.0, descontado = 0.0, valor = 0.0, valorDescontado = 0.0;
        for (int i = 0; i < e.fluxo.rows(); ++i) {
            acumulado += e.fluxo(i, 26);
            descontado += e.fluxo(i, 26) / std::pow(1.0 + taxa, i);
            if (mes < 0 && acumulado > 0.0) mes = i, valor = acumulado;
            if (mesDescontado < 0 && descontado > 0.0) mesDescontado = i, valorDescontado = descontado;
        }
        ASSERT_GE(mes, 0);
        const auto r = ar::Celulas(relatorio, "16-Resultados", {"J42", "K42", "L42", "M43", "N43", "O43"}, true);
        EXPECT_EQ(r.at("J42").numero(), mes);
        EXPECT_EQ(r.at("K42").texto, RotuloMesEstudo(doc->Modelo()->Propriedades().DataEstudo, mes));
        EXPECT_NEAR(r.at("L42").numero(), valor, 1e-6);
        EXPECT_EQ(r.at("M43").numero(), std::max(mesDescontado, 0));
        EXPECT_NEAR(r.at("O43").numero(), mesDescontado < 0 ? 0.0 : valorDescontado, 1e-6);
    }
}

// Another user's link "d" in a shared folder (sticky and writable by all), naming a folder under the victim's own,
// followed by "..": neither the Excel report nor Save As reaches the victim's folder through it, whether it would
// replace a file there or make a new one; nothing is asked about a file there, and the victim is told why. The
// victim's own link followed by ".." writes where the kernel goes and asks about that file by its own name. The
// victim is the ordinary user, each step in a child (see UsuarioComum.h); the link's owner is another user and the
// shared folder is root's, so that the three are apart. Needs root to set them up.
TEST_F(ExportarRelatorioTeste, LinkDeOutroUsuarioSeguidoDePontoPontoNaoLevaAPastaDaVitima)
{
    if (!usuario_comum::SouRoot()) GTEST_SKIP() << "só root pode montar arquivos de três usuários";
    constexpr uid_t kOutro = 1; // daemon
    const QString vitima = QFileInfo(Q(pasta.Arquivo(""))).canonicalFilePath() + "/vitima";
    ASSERT_TRUE(QDir().mkpath(vitima + "/sub"));
    const struct {
        const char* nome;
        QByteArray conteudo;
    } daVitima[] = {{"relatorio.xlsx", "relatório da vítima"}, {"segredo.txt", "segredo da vítima"}};
    for (const auto& arquivo : daVitima) {
        QFile f(vitima + "/" + arquivo.nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(arquivo.conteudo);
    }
    usuario_comum::EntregarPasta(pasta.Arquivo(""));
    const QString comp = QFileInfo(vitima).path() + "/comp";
    ASSERT_TRUE(QDir().mkpath(comp));
    ASSERT_EQ(::chmod(QFile::encodeName(comp).constData(), 01777), 0);
    for (const auto& [nome, dono] : {std::pair{"d", kOutro}, std::pair{"meu", usuario_comum::kId}}) {
        const QByteArray link = QFile::encodeName(comp + "/" + nome);
        ASSERT_EQ(::symlink(QFile::encodeName(vitima + "/sub").constData(), link.constData()), 0);
        ASSERT_EQ(::lchown(link.constData(), dono, dono), 0);
    }
    const auto intacta = [&] {
        QStringList achados = QDir(vitima).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        bool igual = achados == QStringList{"relatorio.xlsx", "segredo.txt", "sub"};
        for (const auto& arquivo : daVitima) igual = igual && Conteudo(vitima + "/" + arquivo.nome) == arquivo.conteudo;
        return igual;
    };
    // The victim reads the report templates, and the build may lie where only root may go (root's home folder):
    // a copy it can reach, so that only the links decide what the export says.
    const std::string modelos = pasta.Arquivo("modelos");
    std::filesystem::copy(MONTIVEL_FORM_DIR, modelos, std::filesystem::copy_options::recursive);
    exportacaoReal.DefinirPastaModelos(Q(modelos));
    // What the victim was asked and told, a question as "?" and a message as "!" before its text, one a line.
    const auto comoVitima = [&](const QString& escolhido, bool salvarComo) {
        return QString::fromStdString(usuario_comum::Executar([&] {
            mensagens.clear();
            arquivos.scriptAnswers({escolhido});
            if (salvarComo)
                doc->OnFileSaveAs();
            else
                doc->runCommand(ID_EXPORTAR_EXCEL);
            QStringList r;
            for (const auto& e : mensagens.entries()) r << (e.question ? "?" : "!") + e.text;
            return r.join('\n').toStdString();
        }));
    };

    const struct {
        const char* nome;
        QString escolhido;
        bool salvarComo;
    } plantados[] = {
        {"exportação sobre um arquivo", comp + "/d/../relatorio.xlsx", false},
        {"Salvar Como sobre um arquivo", comp + "/d/../segredo.txt", true},
        {"exportação para um arquivo novo", comp + "/d/../novo.xlsx", false},
    };
    for (const auto& caso : plantados) {
        SCOPED_TRACE(caso.nome);
        const QString dito = comoVitima(caso.escolhido, caso.salvarComo);
        EXPECT_FALSE(dito.contains('?')) << dito.toStdString();
        EXPECT_TRUE(dito.startsWith('!')) << dito.toStdString();
        EXPECT_TRUE(dito.contains(comp + "/d\" numa pasta compartilhada é de outro usuário")) << dito.toStdString();
        EXPECT_TRUE(intacta());
    }

    // The victim's own link: ".." goes up from the folder it leads to, and the question names the file replaced.
    const QString relatorio = vitima + "/relatorio.xlsx";
    EXPECT_EQ(comoVitima(comp + "/meu/../relatorio.xlsx", false), "?" + quadro::overwriteQuestion(relatorio));
    EXPECT_TRUE(Conteudo(relatorio).startsWith("PK")) << Conteudo(relatorio).left(40).toStdString();
    EXPECT_EQ(comoVitima(comp + "/meu/../novo.mvlx", true), QString());
    EXPECT_TRUE(QFileInfo(vitima + "/novo.mvlx").isFile());
    EXPECT_FALSE(QFileInfo::exists(vitima + "/sub/novo.mvlx"));
}

} // namespace
