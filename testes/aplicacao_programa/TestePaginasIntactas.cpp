// Every data page in the running program, with the real editor library, over a study whose file holds figures no
// page would take (counts, codes and terms out of range, whole numbers past the int range, negatives, fractions in
// whole-number cells): the page is opened, each of its tabs and each stage or loan looked at, and saved untouched.
// Nothing is said, and every cell of the data sheet is as the file held it. The same look over the examples the
// build writes, as shipped and once calculated, leaves every cell of every sheet as it was, results included.
#include "ProgramaCalculado.h"
#include "ProgramaReal.h"
#include "testes/comum/AmbientePrograma.h"

#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/ComandosDocumento.h"
#include "aplicacao/documento/ComandosEditor.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/programa/CMontivelApp.h"
#include "modelo/registros/CamposPropriedades.h"
#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/quadro/CommandId.h"
#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/ModeloFolha.h"
#include "tabelas/CMontivelView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The cells of the data sheet the pages and their neighbours use: every page's column and band, the header, the
// results and the first stage's lists.
constexpr int kLinhas = 1200;
constexpr int kColunas = 30;

struct Celula {
    TipoCelula tipo;
    double numero;
    std::string texto;
    bool operator==(const Celula& o) const
    {
        return tipo == o.tipo && texto == o.texto && (numero == o.numero || (numero != numero && o.numero != o.numero));
    }
};

// An engine of the test's own (the program's stays untouched), that opens studies.
IMotorPlanilha& MotorProprio()
{
    static const std::unique_ptr<IMotorPlanilha> motor = [] {
        std::unique_ptr<IMotorPlanilha> m(Start());
        m->Opcoes().RegistrarExtensao("mvlx", 4);
        return m;
    }();
    return *motor;
}

// The data sheet as the file holds it.
std::vector<Celula> LerDados(const QString& arquivo, const QString& rascunho)
{
    auto pasta = MotorProprio().AbrirPasta(arquivo.toStdString(), rascunho.toStdString());
    auto dados = pasta->PlanilhaPorNome("MVL_DATA");
    std::vector<Celula> celulas;
    celulas.reserve(std::size_t{kLinhas} * kColunas);
    for (int l = 1; l <= kLinhas; ++l)
        for (int c = 1; c <= kColunas; ++c)
            celulas.push_back({dados->Tipo(l, c), dados->LerReal(l, c), dados->LerTexto(l, c)});
    pasta->Fechar();
    return celulas;
}

std::string Diferencas(const std::vector<Celula>& antes, const std::vector<Celula>& depois)
{
    std::ostringstream s;
    int n = 0;
    for (std::size_t i = 0; i < antes.size() && i < depois.size(); ++i) {
        if (antes[i] == depois[i]) continue;
        if (++n > 8) continue;
        s << " (" << i / kColunas + 1 << "," << i % kColunas + 1 << "): " << antes[i].numero << " '" << antes[i].texto
          << "' -> " << depois[i].numero << " '" << depois[i].texto << "';";
    }
    if (n > 8) s << " ... " << n << " cells in all";
    return s.str();
}

// What the file holds in every cell of every page, stage and loan band.
struct Plantio {
    const char* nome;
    double inteiro;     // in every whole-number cell (codes, months, terms, counts)
    double real;        // in every other cell
    double emprestimos; // the loan count
};

void Plantar(const QString& arquivo, const Plantio& p)
{
    auto pasta = MotorProprio().AbrirPasta(arquivo.toStdString(), arquivo.toStdString());
    auto dados = pasta->PlanilhaPorNome("MVL_DATA");
    for (const CampoPropriedades& c : CamposPropriedades()) {
        if (c.pagina == PaginaPropriedades::Cabecalho) continue; // the study's kind and stages: it must open
        const bool inteiro = std::holds_alternative<CampoPropriedades::AcessoInteiro>(c.acesso) ||
                             std::holds_alternative<CampoPropriedades::AcessoTabelaInteiros>(c.acesso);
        const double valor = inteiro ? p.inteiro : p.real;
        const int passo = PassoBandaPagina(c.pagina);
        const int bandas = passo == 0 ? 1 : PorEmprestimo(c.pagina) ? kMaxEmprestimos : kMaxEtapas;
        for (int b = 0; b < bandas; ++b) dados->GravarReal(c.linha + passo * b, c.coluna, valor);
    }
    dados->GravarReal(1, 12, p.emprestimos);
    // The loan a user would lose: 2.000.000 from month 2 in 4 instalments.
    dados->GravarReal(21, 12, 2000000.0);
    dados->GravarReal(22, 12, 2.0);
    dados->GravarReal(23, 12, 4.0);
    pasta->Fechar();
}

// Plays the development-data window as a user who only looks: every tab, every tab inside a page, every stage or
// loan and back to the first, then "Fechar a edição e salvar os dados". A message is answered OK and kept; a window
// still open after the save is discarded (and the test fails on the message that kept it).
class Olhador {
public:
    Olhador()
    {
        QObject::connect(&m_relogio, &QTimer::timeout, [this] { Jogar(); });
        m_relogio.start(5);
    }
    QStringList mensagens;
    bool viuJanela = false;
    bool ficouAberta = false;

private:
    void Jogar()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        const QString nome = w->objectName();
        if (nome == QStringLiteral("caixaMensagem")) {
            mensagens << w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
            w->findChild<QAbstractButton*>(QStringLiteral("botaoOk"))->click();
        } else if (nome == QStringLiteral("caixaPergunta")) {
            w->findChild<QAbstractButton*>(QStringLiteral("botaoSim"))->click();
        } else if (nome == QStringLiteral("CFrmEmpreendimentos") && !m_jogando) {
            // Played outside this timer's call, so that the timer still answers the messages the window shows.
            m_jogando = true;
            QTimer::singleShot(0, w, [this, w] {
                if (!viuJanela) {
                    viuJanela = true;
                    Olhar(w);
                    w->findChild<QAction*>(QStringLiteral("acaoSalvarFechar"))->trigger();
                } else {
                    ficouAberta = true;
                    w->findChild<QAction*>(QStringLiteral("acaoDescartar"))->trigger();
                }
                m_jogando = false;
            });
        }
    }
    static void Olhar(QWidget* janela)
    {
        auto* abas = janela->findChild<QTabWidget*>(QStringLiteral("abasPaginas"));
        for (int i = abas->count() - 1; i >= 0; --i) {
            abas->setCurrentIndex(i);
            for (auto* internas : abas->currentWidget()->findChildren<QTabWidget*>())
                for (int j = internas->count() - 1; j >= 0; --j) internas->setCurrentIndex(j);
            for (const char* seletor : {"comboEtapa", "comboSeletor"})
                if (auto* combo = abas->currentWidget()->findChild<QComboBox*>(QString::fromUtf8(seletor)))
                    for (int e = combo->count() - 1; e >= 0; --e) combo->setCurrentIndex(e);
        }
    }
    QTimer m_relogio;
    bool m_jogando = false;
};

// One command per page selector (the expenses' commands differ only in the tab they open on).
std::vector<ComandosEditor::PaginaComando> ComandosDasPaginas()
{
    std::vector<ComandosEditor::PaginaComando> comandos;
    std::set<int> seletores;
    for (const auto& p : ComandosEditor::Paginas())
        if (seletores.insert(p.pagina).second) comandos.push_back(p);
    return comandos;
}

// Each page the program offers for the study it holds, opened by its command, looked at and saved untouched:
// nothing is said and no window stays open. `conferir` looks at the file after each page. The pages opened.
int OlharCadaPagina(ProgramaReal& p, const std::function<void()>& conferir)
{
    int abertas = 0;
    for (const auto& c : ComandosDasPaginas()) {
        if (!p.app.router().query(c.comando).enabled()) continue;
        ++abertas;
        SCOPED_TRACE("seletor " + std::to_string(c.pagina));
        p.s.mensagens.clear();
        {
            Olhador olhador;
            p.app.router().execute(c.comando);
            EXPECT_TRUE(olhador.viuJanela);
            EXPECT_FALSE(olhador.ficouAberta);
            EXPECT_TRUE(olhador.mensagens.isEmpty()) << olhador.mensagens.join(QLatin1Char('|')).toStdString();
        }
        EXPECT_TRUE(p.s.mensagens.entries().empty()) << p.s.mensagens.lastText().toStdString();
        conferir();
    }
    return abertas;
}

TEST(PaginasIntactas, PaginaSalvaSemMudancaDeixaCadaCelulaComoOArquivoGuardava)
{
    const Plantio plantios[] = {
        {"3,5e9", 3.5e9, 3.5e9, 3.5e9},
        {"negativos", -1, -1, -1},
        {"códigos fora das listas e onze empréstimos", 7, -0.5, 11},
        {"frações e 1e18", 2.5, 1e18, 12},
    };

    // Each study in a folder of its own, planted and read before the program starts.
    struct Estudo {
        std::unique_ptr<QTemporaryDir> pasta = std::make_unique<QTemporaryDir>();
        QString arquivo, rascunho;
        std::vector<Celula> antes;
    };
    std::vector<Estudo> estudos;
    for (const Plantio& plantio : plantios) {
        Estudo e;
        e.arquivo = QDir::cleanPath(e.pasta->filePath(QStringLiteral("Estudo.mvlx")));
        e.rascunho = QDir::cleanPath(e.pasta->filePath(QStringLiteral("Lido.mvlx")));
        ASSERT_TRUE(CopiarExemplo(e.arquivo));
        Plantar(e.arquivo, plantio);
        e.antes = LerDados(e.arquivo, e.rascunho);
        estudos.push_back(std::move(e));
    }

    // One program, as a user opens one study after the other.
    ProgramaReal p(estudos.front().arquivo);
    ASSERT_TRUE(p.app.InitInstance());
    for (std::size_t k = 0; k < estudos.size(); ++k) {
        SCOPED_TRACE(plantios[k].nome);
        const Estudo& e = estudos[k];
        if (k > 0) {
            ASSERT_NE(p.app.openDocumentFile(e.arquivo), nullptr);
        }
        ASSERT_EQ(p.app.documents().size(), 1u);
        const int abertas = OlharCadaPagina(p, [&] {
            const std::vector<Celula> depois = LerDados(e.arquivo, e.rascunho);
            EXPECT_TRUE(depois == e.antes) << Diferencas(e.antes, depois);
        });
        EXPECT_EQ(abertas, 9);
        // As at the program's exit: the document closes its workbook, which writes the file.
        p.app.closeAllDocuments();
        const std::vector<Celula> fechado = LerDados(e.arquivo, e.rascunho);
        EXPECT_TRUE(fechado == e.antes) << Diferencas(e.antes, fechado);
    }
}

// Every cell of every sheet of the file, as an independent reader sees it: one "sheet!cell type value" a line.
QStringList TodasAsCelulas(const QString& arquivo)
{
    return Openpyxl(arquivo, QStringLiteral("for ws in wb.worksheets:\n"
                                            "    for linha in ws.iter_rows():\n"
                                            "        for c in linha:\n"
                                            "            if c.value is not None:\n"
                                            "                print(ws.title + '!' + c.coordinate, c.data_type, "
                                            "repr(c.value))\n"))
        .split(QLatin1Char('\n'));
}

std::string DiferencasArquivo(const QStringList& antes, const QStringList& depois)
{
    std::ostringstream s;
    const auto listar = [&](const char* rotulo, const QStringList& de, const QStringList& em) {
        int n = 0;
        for (const QString& linha : de)
            if (!em.contains(linha) && ++n <= 8) s << ' ' << rotulo << ' ' << linha.toStdString() << ';';
        if (n > 8) s << " ... " << n << " in all;";
    };
    listar("era", antes, depois);
    listar("ficou", depois, antes);
    return s.str();
}

// The headline of the study's summary as the model window shows it: the involutive land value ("Resultado da
// avaliação") or the rates of return.
QString ResultadoResumo(CMontivelDoc& doc)
{
    auto* resumo = doc.frames().front()->findChild<CMontivelView*>();
    if (!resumo || !resumo->Grade().Folha()) return QStringLiteral("sem resumo");
    const FolhaResultado& f = *resumo->Grade().Folha();
    return ModeloFolha::TextoExibido(f, 8, 0) + QStringLiteral(": ") + ModeloFolha::TextoExibido(f, 8, 2) +
           QStringLiteral(" ") + ModeloFolha::TextoExibido(f, 8, 3);
}

// The examples the build writes hold what their own pages store: a user who only looks at them, before or after
// "Calcular", changes nothing in the file and loses no result. The works page's schedule dialog ("...") stays shut:
// even its "Fechar" stores the S curve it shows, and with it the results go.
TEST(PaginasIntactas, ExemploOlhadoSemMudancaFicaComoAConstrucaoOGravou)
{
    const struct {
        const char* exemplo;
        bool calculado;
    } casos[] = {
        {"Exemplo.mvlx", false},
        {"ExemploInvolutivo.mvlx", false},
        {"Exemplo.mvlx", true},
        {"ExemploInvolutivo.mvlx", true},
    };
    QTemporaryDir pasta;
    std::vector<QString> arquivos;
    for (const auto& c : casos) {
        arquivos.push_back(QDir::cleanPath(
            pasta.filePath(QString::number(arquivos.size()) + QLatin1Char('_') + QString::fromUtf8(c.exemplo))));
        ASSERT_TRUE(
            QFile::copy(QFileInfo(QStringLiteral(MONTIVEL_EXEMPLO)).dir().filePath(c.exemplo), arquivos.back()));
    }

    ProgramaReal p(arquivos.front());
    ASSERT_TRUE(p.app.InitInstance());
    for (std::size_t k = 0; k < arquivos.size(); ++k) {
        SCOPED_TRACE(std::string(casos[k].exemplo) + (casos[k].calculado ? ", calculado" : ", como gravado"));
        if (k > 0) {
            ASSERT_NE(p.app.openDocumentFile(arquivos[k]), nullptr);
        }
        ASSERT_EQ(p.app.documents().size(), 1u);
        auto* doc = static_cast<CMontivelDoc*>(p.app.documents().front());
        if (casos[k].calculado) {
            doc->Comandos().DefinirExecucaoDialogo(&ClicarCalcular);
            ASSERT_TRUE(doc->runCommand(ID_CALCULAR));
            ASSERT_TRUE(doc->Modelo()->Calculado());
            p.app.router().execute(quadro::ids::FileSave);
        }
        const QString resultado = ResultadoResumo(*doc);
        const QStringList antes = TodasAsCelulas(arquivos[k]);
        ASSERT_FALSE(antes.front().startsWith(QStringLiteral("ERRO"))) << antes.front().toStdString();

        const bool involutivo = doc->Modelo()->Propriedades().TipoEstudo == 1;
        const int abertas = OlharCadaPagina(p, [&] {
            const QStringList depois = TodasAsCelulas(arquivos[k]);
            EXPECT_TRUE(depois == antes) << DiferencasArquivo(antes, depois);
        });
        // An involutive study has no financing, loans or swaps to edit.
        EXPECT_EQ(abertas, involutivo ? 5 : 9);
        EXPECT_EQ(doc->Modelo()->Calculado(), casos[k].calculado ? 1 : 0);
        EXPECT_EQ(ResultadoResumo(*doc), resultado);
        if (casos[k].calculado && involutivo) {
            // The example's land value, as "Calcular" finds it.
            EXPECT_NEAR(doc->Modelo()->Involutivo().ValorTerreno, 3521194.26, 0.005);
        }
        p.app.closeAllDocuments();
        const QStringList fechado = TodasAsCelulas(arquivos[k]);
        EXPECT_TRUE(fechado == antes) << DiferencasArquivo(antes, fechado);
    }
}

} // namespace
