// The development-data window: which pages it hosts and when they come to exist, the save order with a page that
// refuses, the ways out (save, discard, close box, Escape, Enter), over stand-in pages that record their calls, and
// the painted banner across the top.
#include "AjudaEditor.h"

#include "editor/janela/CFrmEmpreendimentos.h"
#include "editor/paginas/CPaginaEditor.h"
#include "testes/comum/RecordingMessageService.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using Answer = quadro::IMessageService::Answer;

// What the stand-in pages did, in order: "carregar:<block>", "gravar:<block>", the block as its number (2 land,
// 3 acquisition, 8 receivables, 9 production financing, 10 expenses).
std::vector<std::string> g_chamadas;
// The page that refuses to save (or none).
PaginaPropriedades g_recusa = PaginaPropriedades::Terreno;
bool g_comRecusa = false;

template <PaginaPropriedades tipo>
class PaginaRegistrada : public CPaginaEditor {
public:
    using CPaginaEditor::CPaginaEditor;
    void CarregarDados() override { g_chamadas.push_back("carregar:" + std::to_string(static_cast<int>(tipo))); }
    bool GravarDados() override
    {
        g_chamadas.push_back("gravar:" + std::to_string(static_cast<int>(tipo)));
        if (g_comRecusa && g_recusa == tipo) return false;
        Registro().FlagAlterada(tipo) = 1;
        return true;
    }
};

template <PaginaPropriedades tipo>
CPaginaEditor* Criar(p_Propriedades& r, quadro::IMessageService& m, QWidget* pai)
{
    return new PaginaRegistrada<tipo>(r, m, pai);
}

// Every page on one selector (5), so one window holds them all, in the real table's order; one selector (0) with
// two pages like the land; and a kind without a page yet.
constexpr DescritorPagina kTodas[] = {
    {PaginaPropriedades::Terreno, 5, "T", "pT", &Criar<PaginaPropriedades::Terreno>, false},
    {PaginaPropriedades::Aquisicao, 5, "A", "pA", &Criar<PaginaPropriedades::Aquisicao>, false},
    {PaginaPropriedades::Recebimentos, 5, "R", "pR", &Criar<PaginaPropriedades::Recebimentos>, false},
    {PaginaPropriedades::Financiamento, 5, "F", "pF", &Criar<PaginaPropriedades::Financiamento>, false},
    {PaginaPropriedades::Despesas, 5, "D", "pD", &Criar<PaginaPropriedades::Despesas>, true},
    {PaginaPropriedades::Terreno, 0, "Terreno", "paginaTerreno", &Criar<PaginaPropriedades::Terreno>, false},
    {PaginaPropriedades::Aquisicao, 0, "Aquisição", "paginaAquisicao", &Criar<PaginaPropriedades::Aquisicao>, false},
    {PaginaPropriedades::Obras, 4, "Obras", "paginaObras", nullptr, false},
};

struct Janela {
    explicit Janela(int seletor) : registro(RegistroCom(2))
    {
        g_chamadas.clear();
        g_comRecusa = false;
        registro.PaginaInicial = seletor;
        janela = std::make_unique<CFrmEmpreendimentos>(registro, mensagens, nullptr, kTodas);
        janela->show();
    }
    p_Propriedades registro;
    quadro::RecordingMessageService mensagens;
    std::unique_ptr<CFrmEmpreendimentos> janela;
};

std::vector<std::string> Chamadas(std::initializer_list<const char*> c) { return {c.begin(), c.end()}; }

TEST(JanelaEmpreendimento, PaginasSoExistemDepoisDeMostradas)
{
    Janela j(0);
    ASSERT_EQ(j.janela->Abas()->count(), 2);
    EXPECT_EQ(j.janela->Abas()->tabText(0), QStringLiteral("Terreno"));
    EXPECT_NE(j.janela->Pagina(PaginaPropriedades::Terreno), nullptr);
    EXPECT_EQ(j.janela->Pagina(PaginaPropriedades::Aquisicao), nullptr);

    // Saving with the second tab never opened writes only the first page.
    ASSERT_TRUE(j.janela->SalvarEFechar());
    EXPECT_EQ(g_chamadas, Chamadas({"carregar:2", "gravar:2"}));
    EXPECT_EQ(j.registro.TerrenoAlterado, 1);
    EXPECT_EQ(j.registro.AquisicaoAlterada, 0);
    EXPECT_EQ(j.janela->result(), QDialog::Accepted);

    // Opened once, loaded once.
    Janela k(0);
    k.janela->Abas()->setCurrentIndex(1);
    k.janela->Abas()->setCurrentIndex(0);
    k.janela->Abas()->setCurrentIndex(1);
    EXPECT_EQ(g_chamadas, Chamadas({"carregar:2", "carregar:3"}));
    EXPECT_EQ(k.janela->Pagina(PaginaPropriedades::Aquisicao)->objectName(), QStringLiteral("paginaAquisicao"));
}

TEST(JanelaEmpreendimento, SeletorSemPaginaAbreVazioESalvarNaoMarcaNada)
{
    for (int seletor : {1, 4, 42, -1}) {
        SCOPED_TRACE(seletor);
        Janela j(seletor);
        EXPECT_EQ(j.janela->Abas()->count(), 0);
        EXPECT_TRUE(j.janela->SalvarEFechar());
        EXPECT_TRUE(g_chamadas.empty());
        const p_Propriedades vazio = RegistroCom(2);
        p_Propriedades semSeletor = j.registro;
        semSeletor.PaginaInicial = 0;
        EXPECT_EQ(semSeletor, vazio);
    }
}

TEST(JanelaEmpreendimento, PaginaQueRecusaMantemAJanelaAbertaEAsDespesasNaoSaoGravadas)
{
    Janela j(5);
    for (int i = 0; i < j.janela->Abas()->count(); ++i) j.janela->Abas()->setCurrentIndex(i);
    g_chamadas.clear();
    g_comRecusa = true;
    g_recusa = PaginaPropriedades::Recebimentos;

    EXPECT_FALSE(j.janela->SalvarEFechar());
    EXPECT_TRUE(j.janela->isVisible());
    // Pages before and after the refusing one write; the expenses, which wait for a clean save, do not.
    EXPECT_EQ(g_chamadas, Chamadas({"gravar:2", "gravar:3", "gravar:8", "gravar:9"}));
    EXPECT_EQ(j.registro.TerrenoAlterado, 1);
    EXPECT_EQ(j.registro.AquisicaoAlterada, 1);
    EXPECT_EQ(j.registro.FinanciamentoAlterado, 1);
    EXPECT_EQ(j.registro.DespesasAlteradas, 0);
    EXPECT_EQ(j.janela->Abas()->currentIndex(), 2); // the refusing page is brought forward

    // Corrected: the next save writes everything and closes.
    g_comRecusa = false;
    g_chamadas.clear();
    EXPECT_TRUE(j.janela->SalvarEFechar());
    EXPECT_EQ(g_chamadas, Chamadas({"gravar:2", "gravar:3", "gravar:8", "gravar:9", "gravar:10"}));
    EXPECT_EQ(j.registro.DespesasAlteradas, 1);
}

TEST(JanelaEmpreendimento, DescartarFecharEEscPerguntamNaoMantemAJanela)
{
    const QString pergunta = QStringLiteral("Deseja fechar a edição de dados e descartar das alteraçoes?");
    struct Saida {
        const char* nome;
        std::function<void(CFrmEmpreendimentos&)> acionar;
    };
    const Saida saidas[] = {
        {"descartar", [](CFrmEmpreendimentos& w) { w.AcaoDescartar()->trigger(); }},
        {"caixa de fechar", [](CFrmEmpreendimentos& w) { w.close(); }},
        {"Esc", [](CFrmEmpreendimentos& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    for (const Saida& s : saidas) {
        SCOPED_TRACE(s.nome);
        Janela j(0);
        const p_Propriedades antes = j.registro;
        j.mensagens.scriptAnswers({Answer::No});
        s.acionar(*j.janela);
        EXPECT_TRUE(j.janela->isVisible());
        EXPECT_EQ(j.mensagens.questions(), QStringList{pergunta});
        EXPECT_EQ(j.registro, antes);

        j.mensagens.scriptAnswers({Answer::Yes});
        s.acionar(*j.janela);
        EXPECT_FALSE(j.janela->isVisible());
        EXPECT_EQ(j.janela->result(), QDialog::Rejected);
        EXPECT_EQ(j.registro, antes);
    }
}

TEST(JanelaEmpreendimento, EnterNaoFechaEOCabecalhoMostraModeloDataEEtapas)
{
    Janela j(0);
    j.registro.ModeloEmUso = TextoLargo(L"Loteamento Sul");
    j.registro.DataEstudo = 45292; // 1 Jan 2024
    CFrmEmpreendimentos w(j.registro, j.mensagens, nullptr, kTodas);
    w.show();
    QTest::keyClick(&w, Qt::Key_Return);
    w.accept();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Achar<QLineEdit>(&w, "editModeloEmUso")->text(), QStringLiteral("Loteamento Sul"));
    EXPECT_EQ(Achar<QLineEdit>(&w, "editDataEstudo")->text(), QStringLiteral(" 1/ 1/2024"));
    EXPECT_EQ(Achar<QLineEdit>(&w, "editNumeroEtapas")->text(), QStringLiteral("2"));
    EXPECT_TRUE(Achar<QLineEdit>(&w, "editDataEstudo")->isReadOnly());
    EXPECT_EQ(w.AcaoSalvar()->text(), QStringLiteral("Fechar a edição e salvar os dados"));
    EXPECT_EQ(w.AcaoSalvar()->toolTip(), QStringLiteral("Fechar a Edição e Salvar Dados"));
    EXPECT_EQ(w.AcaoDescartar()->text(), QStringLiteral("Sair e descartar as alterações"));
}

TEST(JanelaEmpreendimento, FaixaPintadaNoTopoAcompanhaALarguraDaJanela)
{
    Janela j(0);
    Fotografar(j.janela.get(), QStringLiteral("janela_empreendimento"));
    auto* banner = Achar<QWidget>(j.janela.get(), "banner");
    ASSERT_NE(banner, nullptr);
    // Under the tool bar, over the header and the pages, across the window.
    const QWidget* cabecalho = Achar<QWidget>(j.janela.get(), "editModeloEmUso");
    EXPECT_LT(banner->mapTo(j.janela.get(), QPoint(0, banner->height())).y(),
              cabecalho->mapTo(j.janela.get(), QPoint(0, 0)).y());
    EXPECT_LT(banner->mapTo(j.janela.get(), QPoint(0, banner->height())).y(),
              j.janela->Abas()->mapTo(j.janela.get(), QPoint(0, 0)).y());
    EXPECT_GT(banner->mapTo(j.janela.get(), QPoint(0, 0)).y(),
              Achar<QWidget>(j.janela.get(), "barraFerramentas")->geometry().top());
    const int largura = banner->width();
    EXPECT_GT(largura, j.janela->width() * 9 / 10);
    j.janela->resize(j.janela->width() + 200, j.janela->height() + 50);
    EXPECT_EQ(banner->width(), largura + 200);
    // A picture, not a blank.
    const QImage imagem = banner->grab().toImage();
    std::set<QRgb> cores;
    for (int y = 0; y < imagem.height(); y += 2)
        for (int x = 0; x < imagem.width(); x += 2) cores.insert(imagem.pixel(x, y));
    EXPECT_GT(cores.size(), 50u);
}

} // namespace
