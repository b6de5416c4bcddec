// The editor library as the program meets it: the built libcorvimed.so loaded by absolute path. Loading in a
// folder without the workbook engine, or with an engine lacking Start, fails; the Wizard export opens the window
// on the tabs its page selector names, and refuses a record whose arrays are shorter than its counts.
#include "AjudaEditor.h"

#include "editor/CCorvimedApp.h"
#include "editor/ExportacoesCorvimed.h"
#include "editor/TextosOpcoes.h"
#include "editor/janela/CFrmEmpreendimentos.h"
#include "plataforma/quadro/StringTable.h"
#include "testes/comum/EsperaMaxima.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// The build's binary folder, from MONTIVEL_BIN; every test here takes libcorvimed.so and
// libplanilha.so from it.
const QString kBin = QStringLiteral(MONTIVEL_BIN);

// Joins a folder and a file name with QDir::filePath, e.g. folder "/tmp/x" and "libcorvimed.so"
// give "/tmp/x/libcorvimed.so".
QString NaPasta(const QString& pasta, const char* nome) { return QDir(pasta).filePath(QString::fromUtf8(nome)); }

// Copies (not links: the loader's own-folder lookup follows the file's place) into a fresh folder.
QString Pasta(const QTemporaryDir& tmp, std::initializer_list<std::pair<const char*, QString>> arquivos)
{
    // A failed copy is recorded as a test failure, but the loop goes on and the folder is still
    // returned, so the load that follows reports its own error as well.
    for (const auto& [nome, origem] : arquivos) EXPECT_TRUE(QFile::copy(origem, NaPasta(tmp.path(), nome)));
    return tmp.path();
}

// Loads the library in a separate process, the MONTIVEL_CARREGAR program, so a failed or crashing
// load cannot bring down the test process and nothing stays loaded here between cases. It returns
// the child's exit code, or -1 if the child did not exit normally, and passes the child's standard
// error back through `erro`.
int Carregar(const QString& biblioteca, QString* erro)
{
    QProcess p;
    p.start(QStringLiteral(MONTIVEL_CARREGAR), {biblioteca});
    // Waits at most kEsperaMaximaMs, so a load that hangs ends the wait instead of blocking the
    // test.
    p.waitForFinished(kEsperaMaximaMs);
    *erro = QString::fromLocal8Bit(p.readAllStandardError());
    // A crash maps to -1, which matches neither the 0 nor the 1 the tests expect.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Three fresh folders, each loaded through the copied editor's own path. Editor with engine gives
// 0. Editor alone gives 1 and an error naming libplanilha.so. Editor beside an engine built
// without Start gives 1 and an error naming Start.
TEST(BibliotecaEditor, SoCarregaComOMotorESeuStartAoLado)
{
    const QString editor = NaPasta(kBin, "libcorvimed.so");
    const QString motor = NaPasta(kBin, "libplanilha.so");
    QString erro;
    {
        // Each block has its own QTemporaryDir, removed when the block ends, so no case sees
        // another case's files.
        QTemporaryDir tmp;
        EXPECT_EQ(
            Carregar(NaPasta(Pasta(tmp, {{"libcorvimed.so", editor}, {"libplanilha.so", motor}}), "libcorvimed.so"),
                     &erro),
            0)
            << erro.toStdString();
    }
    {
        QTemporaryDir tmp;
        EXPECT_EQ(Carregar(NaPasta(Pasta(tmp, {{"libcorvimed.so", editor}}), "libcorvimed.so"), &erro), 1);
        EXPECT_TRUE(erro.contains(QStringLiteral("libplanilha.so"))) << erro.toStdString();
    }
    {
        QTemporaryDir tmp;
        // The engine built without Start is copied under the real engine's file name, so only the
        // symbol is missing.
        const QString semStart = QStringLiteral(MONTIVEL_PLANILHA_SEM_START);
        EXPECT_EQ(
            Carregar(NaPasta(Pasta(tmp, {{"libcorvimed.so", editor}, {"libplanilha.so", semStart}}), "libcorvimed.so"),
                     &erro),
            1);
        EXPECT_TRUE(erro.contains(QStringLiteral("Start"))) << erro.toStdString();
    }
}

// IniciarNaPasta gets the folder in which to look for the engine. It must return false and leave
// the app not started for an empty folder and for a folder whose engine lacks Start, and succeed
// for kBin.
TEST(BibliotecaEditor, InicioNaPastaSeguraOMotorSoComStartAoLado)
{
    QTemporaryDir vazia;
    QTemporaryDir semStart;
    Pasta(semStart, {{"libplanilha.so", QStringLiteral(MONTIVEL_PLANILHA_SEM_START)}});
    for (const QString& pasta : {vazia.path(), semStart.path()}) {
        // A new app for each folder, so a failed start in one case leaves no state behind for the
        // next.
        CCorvimedApp app;
        EXPECT_FALSE(app.IniciarNaPasta(pasta));
        EXPECT_FALSE(app.Iniciada());
    }
    CCorvimedApp app;
    EXPECT_TRUE(app.IniciarNaPasta(kBin));
    EXPECT_TRUE(app.Iniciada());
    // The folder is kept in its QDir::cleanPath form, so a kBin with a trailing slash or "." parts
    // still compares equal.
    EXPECT_EQ(app.PastaBiblioteca(), QDir::cleanPath(kBin));
    // ExitInstance undoes the start: Iniciada reads false afterwards.
    app.ExitInstance();
    EXPECT_FALSE(app.Iniciada());
}

// A table entry replaces only its own text. Sim becomes the table's "S", while Não, Mensal and
// Anual keep their literals because the table holds no entry for them.
TEST(BibliotecaEditor, TextosDeOpcaoDaTabelaOuSeusLiterais)
{
    quadro::StringTable tabela;
    tabela.set(kIdTextoSim, QStringLiteral("S"));
    CarregarTextosOpcoes(tabela);
    EXPECT_EQ(TextoSim(), QStringLiteral("S"));
    EXPECT_EQ(TextoNao(), QStringLiteral("Não"));
    EXPECT_EQ(TextoMensal(), QStringLiteral("Mensal"));
    EXPECT_EQ(TextoAnual(), QStringLiteral("Anual"));
    // Loading without a table restores the literals, so tests that run later see "Sim" again.
    CarregarTextosOpcoes();
    EXPECT_EQ(TextoSim(), QStringLiteral("Sim"));
}

// Opens the built library inside this process, unlike Carregar, so its exports can be called
// directly. RTLD_NOW resolves every symbol when it opens, and RTLD_LOCAL keeps those symbols out
// of the global scope. If the open or the lookup fails, wizard stays null, and the tests report
// dlerror.
struct Biblioteca {
    Biblioteca() : handle(dlopen(NaPasta(kBin, "libcorvimed.so").toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL))
    {
        if (handle) wizard = reinterpret_cast<FuncaoWizard>(dlsym(handle, kExportWizard));
    }
    ~Biblioteca()
    {
        // Only a handle from a successful dlopen is closed.
        if (handle) dlclose(handle);
    }
    void* handle;
    FuncaoWizard wizard = nullptr;
};

// Runs Wizard; while its window is up, reads the tab titles and closes it with `fechar`.
int Abrir(FuncaoWizard wizard, p_Propriedades& p, QStringList* abas,
          const std::function<void(QDialog&)>& fechar = nullptr)
{
    // Set only when the timer found a modal dialog, so a call that returned without showing a
    // window records "<sem janela>".
    bool viu = false;
    // A timer of this call's own: when no window opens, it goes with the call instead of firing later, in another
    // test's dialog, on these locals.
    QTimer vigia;
    vigia.setSingleShot(true);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        // The timer fires inside the event loop the dialog runs during wizard(), so the active
        // modal widget is the Wizard window. With no window it does nothing.
        auto* janela = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!janela) return;
        viu = true;
        // The tabs are found by the object name "abasPaginas"; if there is none, no titles are
        // read and the list stays empty.
        auto* tabs = janela->findChild<QTabWidget*>(QStringLiteral("abasPaginas"));
        for (int i = 0; tabs && i < tabs->count(); ++i) abas->push_back(tabs->tabText(i));
        // Without `fechar` the window is rejected, which these tests expect to yield 0.
        if (fechar)
            fechar(*janela);
        else
            janela->done(QDialog::Rejected);
    });
    // Interval 0 fires on the first pass of the event loop the dialog starts.
    vigia.start(0);
    const int r = wizard(&p);
    // Records the missing window in the list itself, so a single list comparison checks both the
    // titles and that a window opened.
    if (!viu) abas->push_back(QStringLiteral("<sem janela>"));
    return r;
}

// PaginaInicial picks the tabs. 0 opens the first two pages, 2 the land financing, 3 the
// permutations, and 1 opens a window whose tab titles come out empty. Every window is rejected, so
// each call returns 0.
TEST(BibliotecaEditor, WizardAbreAsAbasDoSeletor)
{
    Biblioteca b;
    ASSERT_NE(b.wizard, nullptr) << dlerror();
    struct Caso {
        int seletor;
        QStringList abas;
    };
    const Caso casos[] = {
        {0, {QStringLiteral("Dados do Empreendimento"), QStringLiteral("Aquisição do terreno")}},
        {1, {}},
        {2, {QStringLiteral("Financiamento Terreno")}},
        {3, {QStringLiteral("Informações sobre a(s) Permuta(s)")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.seletor);
        // A fresh record per case, so one case's edits cannot reach the next.
        p_Propriedades p = RegistroCom(3);
        p.PaginaInicial = c.seletor;
        QStringList abas;
        EXPECT_EQ(Abrir(b.wizard, p, &abas), 0);
        EXPECT_EQ(abas, c.abas);
    }
}

// Saving through the "acaoSalvarFechar" action returns 1 and sets FinTerrenoAlterado. After that,
// three records with short arrays are refused before any window appears.
TEST(BibliotecaEditor, WizardSalvaPelaBarraERecusaRegistroMalDimensionado)
{
    Biblioteca b;
    ASSERT_NE(b.wizard, nullptr) << dlerror();
    p_Propriedades p = RegistroCom(2);
    p.PaginaInicial = 2;
    QStringList abas;
    // The action is looked up by object name and triggered directly, as a click on it would.
    const int r = Abrir(b.wizard, p, &abas, [](QDialog& janela) {
        janela.findChild<QAction*>(QStringLiteral("acaoSalvarFechar"))->trigger();
    });
    EXPECT_EQ(r, 1);
    EXPECT_EQ(p.FinTerrenoAlterado, 1);

    // Arrays shorter than the counts: nothing is shown, 0 at once.
    for (int caso = 0; caso < 3; ++caso) {
        SCOPED_TRACE(caso);
        // Each case makes one array shorter than its count requires: PercPermutaEtapa cut to 2,
        // MontanteEmprestimo cut to 1, or QtdEtapas raised to 11.
        p_Propriedades curto = RegistroCom(3, 2);
        curto.PaginaInicial = 3;
        if (caso == 0)
            curto.PercPermutaEtapa.resize(2);
        else if (caso == 1)
            curto.MontanteEmprestimo.resize(1);
        else
            curto.QtdEtapas = 11;
        // A copy taken before the call, so a refused record can be checked to be unchanged field
        // by field.
        const p_Propriedades antes = curto;
        QStringList nada;
        EXPECT_EQ(Abrir(b.wizard, curto, &nada), 0);
        EXPECT_EQ(nada, QStringList{QStringLiteral("<sem janela>")});
        EXPECT_EQ(curto, antes);
    }
}

} // namespace

namespace {

// The CUB, DefinirVarMC and GerarVarMC exports each receive a record whose arrays are shorter than
// its counts. Each returns 0 and opens no window, and the CUB export leaves its output null.
TEST(BibliotecaEditor, RegistrosMaisCurtosQueSuasContagensNaoAbremNada)
{
    Biblioteca b;
    ASSERT_NE(b.handle, nullptr) << dlerror();
    auto cub = reinterpret_cast<FuncaoCUBEtapa>(dlsym(b.handle, kExportCUBEtapa));
    auto definir = reinterpret_cast<FuncaoDefinirVarMC>(dlsym(b.handle, kExportDefinirVarMC));
    auto gerar = reinterpret_cast<FuncaoGerarVarMC>(dlsym(b.handle, kExportGerarVarMC));
    ASSERT_TRUE(cub && definir && gerar);
    // Any window that opened anyway would be closed and counted.
    int janelas = 0;
    // A repeating 10 ms timer, because any of the calls below could open a window. It keeps
    // running until the test returns.
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            ++janelas;
            w->close();
        }
    });
    vigia.start(10);

    // Two values but three descriptions, while the stage counts passed below are 3 and 11.
    CUBETAPA curto;
    curto.Valores = Arranjo<double>(2);
    curto.Descricoes = Arranjo<TextoLargo>(3);
    std::unique_ptr<Arranjo<TextoLargo>> saida;
    // saida starts null and must still be null after both refused calls.
    EXPECT_EQ(cub(3, &curto, &saida), 0);
    EXPECT_EQ(cub(11, &curto, &saida), 0);
    EXPECT_EQ(saida, nullptr);

    MCOpcoesIn variaveis;
    variaveis.Quantidade = 2;
    variaveis.Distribuicao = Arranjo<int>(2);
    funcMC funcoes;
    EXPECT_EQ(definir(&funcoes, &variaveis, nullptr), 0);
    // The callback ignores its arguments; janelas checks that the refused generation showed
    // nothing.
    EXPECT_EQ(gerar(&variaveis, [](int, const Arranjo<double>*) {}), 0);
    EXPECT_EQ(janelas, 0);
}

} // namespace
