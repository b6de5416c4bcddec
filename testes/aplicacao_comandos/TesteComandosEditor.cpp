// The editing commands with a test double of the editor library, on the example study: what the library is
// handed (arrays per block, their element types and counts), what a confirmation writes and clears, and that a
// cancelled dialog writes nothing.

#include "aplicacao/documento/ComandosEditor.h"
#include "aplicacao/documento/TextosComandos.h"
#include "aplicacao/documento/TextosPrograma.h"
#include "aplicacao/fita/IdsComando.h"
#include "aplicacao/ligacoes/CBibliotecaEditorDinamica.h"
#include "calculo/dialogos/CDlgQtdEmprestimos.h"
#include "modelo/registros/CamposPropriedades.h"
#include "testes/aplicacao_comandos/ApoioComandos.h"

#include <QSpinBox>

#include <map>

namespace {

using namespace apoio;

// Element types of a page's arrays in the record's field order: i for 32-bit integers, d for doubles, and every
// array's length.
struct ArranjosPagina {
    std::string tipos;
    std::vector<std::size_t> tamanhos;
};

ArranjosPagina Arranjos(p_Propriedades& p, PaginaPropriedades pagina)
{
    ArranjosPagina a;
    for (const CampoPropriedades& c : CamposPropriedades()) {
        if (c.pagina != pagina) continue;
        if (auto* i = std::get_if<CampoPropriedades::AcessoTabelaInteiros>(&c.acesso)) {
            static_assert(sizeof((*i)(p)->front()) == 4);
            a.tipos += 'i';
            a.tamanhos.push_back((*i)(p)->size());
        } else if (auto* d = std::get_if<CampoPropriedades::AcessoTabelaReais>(&c.acesso)) {
            static_assert(sizeof((*d)(p)->front()) == 8);
            a.tipos += 'd';
            a.tamanhos.push_back((*d)(p)->size());
        }
    }
    return a;
}

class ComandosEditorTeste : public DocumentoExemplo {
protected:
    void AbrirComandos(const std::function<void(CModeloEmpImob&)>& preparar = {})
    {
        Abrir(preparar);
        comandos = std::make_unique<ComandosEditor>(*doc);
    }
    std::unique_ptr<ComandosEditor> comandos;
};

TEST_F(ComandosEditorTeste, WizardGetsEveryBlockSizedToTheStagesAndLoans)
{
    AbrirComandos([](CModeloEmpImob& m) { m.GravarQtdEmprestimos(3); });
    const struct {
        PaginaPropriedades pagina;
        const char* tipos; // as the library reads them
        bool porEmprestimo;
    } kBlocos[] = {
        {PaginaPropriedades::Permuta, "iiid", false},
        {PaginaPropriedades::Obras, "iiidd", false},
        {PaginaPropriedades::Vendas, "iiiiidididid", false},
        {PaginaPropriedades::Recebimentos, "idddddddddddddiiiiiiiiiiiiiiiiiiiiiiiiiiiidddddddiiidddiddddiddiiii",
         false},
        {PaginaPropriedades::Financiamento, "idiiiidddddiddddddddddddd", false},
        {PaginaPropriedades::Emprestimos, "ddddddddddddddddddidiiiii", true},
    };
    int paginaVista = -1;
    int abaVista = -1;
    double valorTerreno = 0;
    editor.wizard = [&](p_Propriedades& p) {
        paginaVista = p.PaginaInicial;
        abaVista = p.AbaDespesas;
        valorTerreno = p.ValorTerrenoReferencia;
        for (const auto& b : kBlocos) {
            SCOPED_TRACE(static_cast<int>(b.pagina));
            const ArranjosPagina a = Arranjos(p, b.pagina);
            EXPECT_EQ(a.tipos, b.tipos);
            const std::size_t n = b.porEmprestimo ? 3u : static_cast<std::size_t>(exemplo::kEtapas);
            EXPECT_EQ(a.tamanhos, std::vector<std::size_t>(a.tipos.size(), n));
        }
        EXPECT_EQ(p.NumeroEmprestimos, 3);
        EXPECT_EQ(p.QtdEtapas, exemplo::kEtapas);
        // The texts the editor starts from are the model's own; the output slots start empty.
        EXPECT_EQ(p.TextosEntrada[TextoCidade].Utf8(), "Curitiba");
        for (const TextoLargo& t : p.TextosSaida) EXPECT_TRUE(t.Nulo());
        return 0;
    };
    comandos->AbrirAssistente(8, 4);
    EXPECT_EQ(editor.chamadas, 1);
    EXPECT_EQ(paginaVista, 8);
    EXPECT_EQ(abaVista, 4);
    // The example's land is priced by area (6,000 m² at 1,300), as the feasibility calculation prices it.
    EXPECT_EQ(valorTerreno, 6000.0 * 1300.0);
}

TEST_F(ComandosEditorTeste, ThePageCommandsOpenTheirPages)
{
    std::map<int, std::pair<int, int>> esperado = {
        {ID_DADOS_TERRENO, {0, 0}},      {ID_DADOS_FIN_TERRENO, {2, 0}}, {ID_DADOS_PERMUTA, {3, 0}},
        {ID_DADOS_CRONOGRAMA, {4, 0}},   {ID_DADOS_VENDAS, {5, 0}},      {ID_DADOS_RECEBIMENTOS, {6, 0}},
        {ID_DADOS_FIN_PRODUCAO, {7, 0}}, {ID_DADOS_EMPRESTIMOS, {9, 0}},
    };
    for (int c = ID_DESPESA_ESTANDE; c <= ID_DESPESA_UNIDADES_NAO_VENDIDAS; ++c)
        esperado[c] = {8, c - ID_DESPESA_ESTANDE};
    std::map<int, std::pair<int, int>> visto;
    for (const auto& p : ComandosEditor::Paginas()) visto[p.comando] = {p.pagina, p.aba};
    EXPECT_EQ(visto, esperado);
}

TEST_F(ComandosEditorTeste, ConfirmWritesTheFlaggedPageAndClearsBothResults)
{
    AbrirComandos([this](CModeloEmpImob& m) { ComResultados(m); });
    ASSERT_EQ(doc->Modelo()->Viabilidade().Presente, 1);
    editor.wizard = [](p_Propriedades& p) {
        p.InicioVendas[1] = 7;
        p.VendasAlteradas = 1;
        p.AreaTerreno = 1.0; // changed in memory, but its page is not flagged: not written
        p.TextosSaida[TextoCidade] = TextoLargo(L"Londrina");
        p.TextosAlterados = 1;
        return 1;
    };
    comandos->AbrirAssistente(5, 0);
    EXPECT_TRUE(mensagens.entries().empty()) << mensagens.lastText().toStdString();
    const CModeloEmpImob& m = *doc->Modelo();
    EXPECT_EQ(m.Involutivo(), ResultadoInvolutivo{});
    EXPECT_EQ(m.Viabilidade(), ResultadoViabilidade{});
    EXPECT_EQ(m.Calculado(), 0);

    auto lido = Releitura();
    EXPECT_EQ(lido->Propriedades().InicioVendas[1], 7);
    EXPECT_EQ(lido->Propriedades().AreaTerreno, 6000.0);
    EXPECT_EQ(lido->Textos()[TextoCidade].Utf8(), "Londrina");
    EXPECT_EQ(lido->Calculado(), 0);
    EXPECT_EQ(lido->Viabilidade().Presente, 0);
}

TEST_F(ComandosEditorTeste, CancelWritesNothingAndLeavesTheRecordAsStored)
{
    AbrirComandos([this](CModeloEmpImob& m) { ComResultados(m); });
    editor.wizard = [](p_Propriedades& p) {
        p.InicioVendas[0] = 99;
        p.VendasAlteradas = 1; // a library that flags and then cancels
        p.TextosSaida[TextoCidade] = TextoLargo(L"Londrina");
        return 0;
    };
    comandos->AbrirAssistente(5, 0);
    const CModeloEmpImob& m = *doc->Modelo();
    EXPECT_EQ(m.Propriedades().VendasAlteradas, 0);
    EXPECT_NE(m.Propriedades().InicioVendas[0], 99);
    EXPECT_EQ(m.Viabilidade().Presente, 1);
    // A later store of another page must not carry the cancelled edit along.
    {
        p_Propriedades propriedades = doc->Modelo()->Propriedades();
        propriedades.CabecalhoAlterado = 1;
        doc->Modelo()->DefinirPropriedades(std::move(propriedades));
    }
    ASSERT_EQ(doc->Modelo()->GravarPropriedades(), 1);
    auto lido = Releitura();
    EXPECT_NE(lido->Propriedades().InicioVendas[0], 99);
    EXPECT_EQ(lido->Textos()[TextoCidade].Utf8(), "Curitiba");
}

TEST_F(ComandosEditorTeste, LoanCountOutsideItsRangeBecomesOneEvenOnCancel)
{
    AbrirComandos([](CModeloEmpImob& m) {
        p_Propriedades p = m.Propriedades();
        p.NumeroEmprestimos = 0;
        p.EmprestimosAlterados = 1;
        m.DefinirPropriedades(std::move(p));
        ASSERT_EQ(m.GravarPropriedades(), 1);
    });
    ASSERT_EQ(doc->Modelo()->QtdEmprestimos(), 0);
    std::size_t tamanho = 99;
    editor.wizard = [&](p_Propriedades& p) {
        tamanho = p.MontanteEmprestimo.size();
        return 0;
    };
    comandos->AbrirAssistente(9, 0);
    EXPECT_EQ(tamanho, 1u);
    EXPECT_EQ(Releitura()->QtdEmprestimos(), 1);
}

// A loan count past ten in the file, over a real loan: the library gets the ten loans of the file's bands as stored,
// and a loans page it hands back flagged but unchanged stores nothing (the count, the loans and the results stay as
// the file holds them). Loans a library would store under that count are refused by the store, the file unchanged.
TEST_F(ComandosEditorTeste, LoansUnderACountPastTenReachTheLibraryAsStoredAndAreNeverStoredUnderIt)
{
    {
        exemplo::InteracaoSilenciosa ui;
        CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
        ASSERT_EQ(m.AbrirModelo(), 1);
        ASSERT_EQ(m.LerPropriedades(), 1);
        p_Propriedades p = m.Propriedades();
        p.NumeroEmprestimos = 1;
        p.DimensionarTabelas();
        p.MontanteEmprestimo[0] = 2000000.0;
        p.MesLiberacaoEmprestimo[0] = 2;
        p.ParcelasEmprestimo[0] = 4;
        p.EmprestimosAlterados = 1;
        m.DefinirPropriedades(std::move(p));
        ASSERT_EQ(m.GravarPropriedades(), 1);
        ComResultados(m);
        ASSERT_EQ(m.FecharPlanilha(), 1);
    }
    GravarInteiroDados(caminho, 1, 12, 11);
    AbrirComandos();
    const auto guardado = [this] {
        auto lido = Releitura();
        EXPECT_EQ(lido->QtdEmprestimosArmazenada(), 11);
        p_Emprestimo e{};
        lido->LerEmprestimos(&e, 0);
        EXPECT_EQ(e.Montante, 2000000.0);
        EXPECT_EQ(e.MesLiberacao, 2);
        EXPECT_EQ(e.Parcelas, 4);
        EXPECT_EQ(lido->Viabilidade().Presente, 1);
    };

    editor.wizard = [](p_Propriedades& p) {
        EXPECT_EQ(p.NumeroEmprestimos, kMaxEmprestimos);
        EXPECT_EQ(p.MontanteEmprestimo.size(), std::size_t{kMaxEmprestimos});
        EXPECT_EQ(p.MontanteEmprestimo.at(0), 2000000.0);
        EXPECT_EQ(p.MesLiberacaoEmprestimo.at(0), 2);
        EXPECT_EQ(p.ParcelasEmprestimo.at(0), 4);
        p.EmprestimosAlterados = 1; // as the page flags it on every save
        return 1;
    };
    comandos->AbrirAssistente(9, 0);
    EXPECT_TRUE(mensagens.entries().empty()) << mensagens.lastText().toStdString();
    guardado();

    editor.wizard = [](p_Propriedades& p) {
        p.MontanteEmprestimo.at(0) = 1.0;
        p.EmprestimosAlterados = 1;
        return 1;
    };
    comandos->AbrirAssistente(9, 0);
    EXPECT_EQ(mensagens.lastText(), QString::fromUtf8(kMsgFalhaGravarDados));
    guardado();
}

// A stage count outside 1..10 is never stored: the properties dialog that sets one gets a message, and the model
// keeps its stored header. (A file that holds one is refused when it is opened.)
TEST_F(ComandosEditorTeste, AStageCountOutsideItsRangeIsNotStored)
{
    AbrirComandos();
    editor.novoModelo = [](p_Propriedades& p, int modo) {
        EXPECT_EQ(modo, kModoPropriedades);
        p.QtdEtapas = 11;
        p.CabecalhoAlterado = 1;
        return 1;
    };
    comandos->Propriedades();
    EXPECT_EQ(mensagens.messages(), QStringList{QString::fromUtf8(kMsgFalhaGravarDados)});
    EXPECT_EQ(doc->Modelo()->Propriedades().QtdEtapas, exemplo::kEtapas);
    EXPECT_EQ(Releitura()->Propriedades().QtdEtapas, exemplo::kEtapas);

    // Opening such a file fails with the model store's message, so no editor is ever reached with it.
    GravarInteiroDados(caminho, 12, 1, 11);
    CMontivelDoc outro(*app, contexto);
    mensagens.clear();
    EXPECT_FALSE(outro.onOpenDocument(QString::fromStdString(caminho)));
    EXPECT_EQ(mensagens.messages().size(), 1);
}

TEST_F(ComandosEditorTeste, PropertiesStoreTheTextsAndHeaderWithChildFramesOpen)
{
    AbrirComandos([this](CModeloEmpImob& m) { ComResultados(m); });
    editor.novoModelo = [](p_Propriedades& p, int) {
        EXPECT_EQ(p.TextosEntrada[TextoUF].Utf8(), "PR");
        p.TextosSaida[TextoUF] = TextoLargo(L"SC");
        p.TipoEstudo = 1;
        p.CabecalhoAlterado = 1;
        return 1;
    };
    comandos->Propriedades();
    EXPECT_TRUE(mensagens.entries().empty());
    auto lido = Releitura();
    EXPECT_EQ(lido->Textos()[TextoUF].Utf8(), "SC");
    EXPECT_EQ(lido->Propriedades().TipoEstudo, 1);
    EXPECT_EQ(lido->Calculado(), 0);
}

// Confirming any of the record dialogs writes the record and clears the results of both kinds; cancelling writes
// nothing, and the model's record is the stored one again.
TEST_F(ComandosEditorTeste, RecordDialogsClearBothResultsOnConfirmOnly)
{
    struct Caso {
        const char* nome;
        std::function<void(EditorDuble&, int)> roteiro;
        std::function<void(ComandosEditor&)> comando;
        std::function<double(CModeloEmpImob&)> valor;
        double editado;
    };
    const Caso casos[] = {
        {"taxa de desconto",
         [](EditorDuble& e, int r) {
             e.taxa = [r](p_TaxaDesconto& t) {
                 t.TaxaArbitrada = 0.321;
                 return r;
             };
         },
         [](ComandosEditor& c) { c.TaxaDesconto(); }, [](CModeloEmpImob& m) { return m.TaxaDesconto().TaxaArbitrada; },
         0.321},
        {"tributos",
         [](EditorDuble& e, int r) {
             e.tributos = [r](p_Impostos& i) {
                 i.Cofins = 0.077;
                 return r;
             };
         },
         [](ComandosEditor& c) { c.TaxasImpostos(); }, [](CModeloEmpImob& m) { return m.Impostos().Cofins; }, 0.077},
        {"CUB por etapa",
         [](EditorDuble& e, int r) {
             e.cub = [r](int n, CUBETAPA& c, std::unique_ptr<Arranjo<TextoLargo>>& nomes) {
                 EXPECT_EQ(n, exemplo::kEtapas);
                 EXPECT_EQ(c.Valores.Tamanho(), static_cast<std::size_t>(n));
                 EXPECT_EQ(c.Descricoes.Tamanho(), static_cast<std::size_t>(n));
                 c.Valores[1] = 4321.0;
                 // The library's rule: a confirmed change hands back every stage's description.
                 if (r) nomes = std::make_unique<Arranjo<TextoLargo>>(c.Descricoes);
                 return r;
             };
         },
         [](ComandosEditor& c) { c.CUBEtapa(); }, [](CModeloEmpImob& m) { return m.ValorCUBEtapa(1); }, 4321.0},
    };
    for (const Caso& caso : casos) {
        for (int resposta : {0, 1}) {
            SCOPED_TRACE(std::string(caso.nome) + (resposta ? " confirmado" : " cancelado"));
            TearDown();
            SetUp();
            editor = EditorDuble{};
            AbrirComandos([this](CModeloEmpImob& m) { ComResultados(m); });
            // The file holds one kind's result; the other one is present in memory only.
            {
                ResultadosModelo resultados = doc->Modelo()->Resultados();
                resultados.Involutivo.Presente = 1;
                doc->Modelo()->ArmazenarResultados(std::move(resultados));
            }
            doc->Modelo()->LerCabecalho();
            doc->Modelo()->LerTaxaDesconto();
            doc->Modelo()->LerImpostos();
            const double antes = caso.valor(*doc->Modelo());
            caso.roteiro(editor, resposta);
            caso.comando(*comandos);
            EXPECT_EQ(editor.chamadas, 1);
            CModeloEmpImob& m = *doc->Modelo();
            if (resposta) {
                EXPECT_EQ(m.Involutivo(), ResultadoInvolutivo{});
                EXPECT_EQ(m.Viabilidade(), ResultadoViabilidade{});
            } else {
                EXPECT_EQ(m.Viabilidade().Presente, 1);
                EXPECT_EQ(m.Involutivo().Presente, 1);
                // What the dialog changed in place is gone from memory too.
                m.LerTaxaDesconto();
                m.LerImpostos();
            }
            auto lido = Releitura();
            lido->LerCabecalho();
            EXPECT_EQ(caso.valor(*lido), resposta ? caso.editado : antes);
            EXPECT_EQ(lido->Calculado(), resposta ? 0 : 1);
            EXPECT_EQ(lido->Viabilidade().Presente, resposta ? 0 : 1);
            if (!resposta) {
                EXPECT_EQ(caso.valor(*doc->Modelo()), antes);
            }
        }
    }
}

// A confirmed change comes with one description per stage: values and names are stored and the results go. A
// confirmation without the array changed nothing, and an array of another length is refused: nothing stored.
TEST_F(ComandosEditorTeste, CubStoredOnlyWithOneNamePerStage)
{
    const struct {
        const char* nome;
        int tamanho; // -1: no array returned
        bool gravado;
    } casos[] = {
        {"sem nomes", -1, false},
        {"um por etapa", exemplo::kEtapas, true},
        {"curto", exemplo::kEtapas - 1, false},
        {"longo", exemplo::kEtapas + 1, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TearDown();
        SetUp();
        editor = EditorDuble{};
        AbrirComandos([this](CModeloEmpImob& m) { ComResultados(m); });
        doc->Modelo()->LerCabecalho();
        doc->Modelo()->LerCUBEtapas();
        const CUBETAPA original = doc->Modelo()->CUBEtapa();
        editor.cub = [&](int, CUBETAPA& c, std::unique_ptr<Arranjo<TextoLargo>>& nomes) {
            c.Valores[0] = 1111.0;
            if (caso.tamanho >= 0) {
                nomes = std::make_unique<Arranjo<TextoLargo>>(static_cast<std::size_t>(caso.tamanho));
                for (int i = 0; i < caso.tamanho; ++i)
                    (*nomes)[i] = TextoLargo::DeUtf8("Nova etapa " + std::to_string(i + 1));
            }
            return 1;
        };
        mensagens.clear();
        comandos->CUBEtapa();
        auto lido = Releitura();
        lido->LerCabecalho();
        lido->LerCUBEtapas();
        EXPECT_EQ(lido->CUBEtapa().Valores[0], caso.gravado ? 1111.0 : original.Valores[0]);
        EXPECT_EQ(lido->CUBEtapa().Descricoes[1].Utf8(), caso.gravado ? "Nova etapa 2" : original.Descricoes[1].Utf8());
        EXPECT_EQ(lido->Calculado(), caso.gravado ? 0 : 1);
        const bool refusado = caso.tamanho >= 0 && !caso.gravado;
        EXPECT_EQ(mensagens.messages(),
                  refusado ? QStringList{QString::fromUtf8(kMsgFalhaGravarDados)} : QStringList{});
    }
}

// Stage 10's S-curve shape and stage 1's CUB value once shared a cell: with ten stages, a CUB confirmed for
// stage 1 leaves the shape of stage 10 as it was, and the shape leaves the CUB.
TEST_F(ComandosEditorTeste, TenStagesKeepStageOnesCubApartFromStageTensShape)
{
    AbrirComandos([](CModeloEmpImob& m) {
        ASSERT_EQ(m.LerPropriedades(), 1);
        p_Propriedades p = m.Propriedades();
        p.QtdEtapas = kMaxEtapas;
        p.CabecalhoAlterado = 1;
        m.DefinirPropriedades(std::move(p));
        ASSERT_EQ(m.GravarPropriedades(), 1);
        m.GravarFormaObraEtapa(kMaxEtapas - 1, 3.5);
    });
    doc->Modelo()->LerCabecalho();
    ASSERT_EQ(doc->Modelo()->QtdEtapas(), kMaxEtapas);
    editor.cub = [](int n, CUBETAPA& c, std::unique_ptr<Arranjo<TextoLargo>>& nomes) {
        EXPECT_EQ(n, kMaxEtapas);
        c.Valores[0] = 1850.5;
        nomes = std::make_unique<Arranjo<TextoLargo>>(c.Descricoes);
        return 1;
    };
    comandos->CUBEtapa();
    auto lido = Releitura();
    lido->LerCabecalho();
    EXPECT_EQ(lido->ValorCUBEtapa(0), 1850.5);
    EXPECT_EQ(lido->LerFormaObraEtapa(kMaxEtapas - 1), 3.5);
}

TEST_F(ComandosEditorTeste, LoanCountClearsResultsOnlyWhenItChanges)
{
    for (int nova : {1, 4}) {
        SCOPED_TRACE(nova);
        TearDown();
        SetUp();
        editor = EditorDuble{};
        AbrirComandos([this](CModeloEmpImob& m) { ComResultados(m); });
        ASSERT_EQ(doc->Modelo()->QtdEmprestimos(), 1);
        comandos->DefinirExecucaoDialogo([nova](QDialog& d) {
            d.findChild<QSpinBox*>()->setValue(nova);
            d.accept();
            return d.result();
        });
        comandos->QtdEmprestimos();
        auto lido = Releitura();
        EXPECT_EQ(lido->QtdEmprestimos(), nova);
        EXPECT_EQ(lido->Viabilidade().Presente, nova == 1 ? 1 : 0);
    }
}

// A library without the export: the command says the function is not available and nothing is called or written.
TEST_F(ComandosEditorTeste, MissingExportIsExplainedNotCalled)
{
    CBibliotecaEditorDinamica semBiblioteca(nullptr, mensagens);
    contexto.editor = &semBiblioteca;
    AbrirComandos([this](CModeloEmpImob& m) { ComResultados(m); });
    comandos->TaxaDesconto();
    comandos->CUBEtapa();
    comandos->AbrirAssistente(0, 0);
    EXPECT_EQ(mensagens.messages(), QStringList(3, QString::fromUtf8(kMsgIndisponivel)));
    EXPECT_EQ(Releitura()->Viabilidade().Presente, 1);
}

} // namespace
