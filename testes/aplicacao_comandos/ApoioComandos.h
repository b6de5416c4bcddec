#pragma once

// What the command tests share: a real document (CMontivelDoc) over a copy of the example study, opened with the
// real engine and model store, inside an application whose services are the recording doubles; a test double of
// the editor library whose exports run scripted functions and count their calls; a report export double.

#include "aplicacao/documento/CInteracaoMensagens.h"
#include "aplicacao/documento/CMontivelDoc.h"
#include "aplicacao/documento/ContextoDocumento.h"
#include "aplicacao/documento/IBibliotecaEditor.h"
#include "aplicacao/documento/IExportacaoRelatorio.h"
#include "exemplos/ExemploResidencial.h"
#include "plataforma/quadro/Application.h"
#include "testes/comum/FixedClock.h"
#include "testes/comum/MemoryClipboard.h"
#include "testes/comum/MemorySettings.h"
#include "testes/comum/RecordingFileDialogService.h"
#include "testes/comum/RecordingMessageService.h"
#include "testes/comum/RecordingPrintService.h"
#include "testes/comum/RecordingShellService.h"
#include "testes/modelo/ApoioModelo.h"

#include <QDialog>
#include <QPushButton>

#include <functional>
#include <memory>
#include <ostream>

// Readable failures: texts as text, not as arrays of characters.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace apoio {

// Every export runs the function the test gave it (0, "cancelled", when none) and counts its calls.
class EditorDuble : public IBibliotecaEditor {
public:
    std::function<int(p_Propriedades&, int)> novoModelo;
    std::function<int(p_TaxaDesconto&)> taxa;
    std::function<int(p_Impostos&)> tributos;
    std::function<int(p_Propriedades&)> wizard;
    std::function<int(int, CUBETAPA&, std::unique_ptr<Arranjo<TextoLargo>>&)> cub;
    std::function<int(funcMC&, MCOpcoesIn&, const TextoLargo*)> definir;
    std::function<int(MCOpcoesIn&, FuncaoAmostrasMC)> gerar;
    int chamadas = 0;

    bool TemAbout() const override { return false; }
    void AboutDlg(const QString&) override {}
    int NovoModeloEmpImob(p_Propriedades& p, int modo) override { return Chamar(novoModelo, p, modo); }
    int TaxaDesconto(p_TaxaDesconto& t) override { return Chamar(taxa, t); }
    int Tributos(p_Impostos& i) override { return Chamar(tributos, i); }
    int Wizard(p_Propriedades& p) override { return Chamar(wizard, p); }
    int CUBEtapa(int n, CUBETAPA& c, std::unique_ptr<Arranjo<TextoLargo>>& d) override { return Chamar(cub, n, c, d); }
    int DefinirVarMC(funcMC& f, MCOpcoesIn& v, const TextoLargo* c) override { return Chamar(definir, f, v, c); }
    int GerarVarMC(MCOpcoesIn& v, FuncaoAmostrasMC s) override { return Chamar(gerar, v, s); }

private:
    template <typename F, typename... A>
    int Chamar(F& f, A&&... a)
    {
        ++chamadas;
        return f ? f(std::forward<A>(a)...) : 0;
    }
};

class ExportacaoDuble : public IExportacaoRelatorio {
public:
    std::function<int(CMontivelDoc&, const QString&, int)> exportar;
    struct Chamada {
        QString saida;
        int modo;
        int tipoEstudo;
    };
    std::vector<Chamada> chamadas;

    bool Disponivel() const override { return true; }
    int Exportar(CMontivelDoc& d, const QString& saida, int modo) override
    {
        chamadas.push_back({saida, modo, d.TipoEstudo()});
        return exportar ? exportar(d, saida, modo) : 1;
    }
};

// An application with recording services and one document opened on a copy of the example study.
class DocumentoExemplo : public testing::Test {
protected:
    void SetUp() override
    {
        servicos.messages = &mensagens;
        servicos.files = &arquivos;
        servicos.shell = &shell;
        servicos.settings = &configuracoes;
        servicos.clipboard = &area;
        servicos.printing = &impressao;
        servicos.clock = &relogio;
        app = std::make_unique<quadro::Application>(servicos);
        contexto.motor = &Motor();
        contexto.editor = &editor;
        contexto.interacao = &interacao;
        contexto.exportacao = &exportacao;
        contexto.versaoProduto = kVersaoProduto;
        caminho = pasta.Arquivo("Exemplo.mvlx");
        ASSERT_TRUE(exemplo::GerarExemploResidencial(Motor(), caminho));
    }
    void TearDown() override
    {
        if (doc && doc->Modelo() && doc->Modelo()->PlanilhaAberta()) doc->Modelo()->FecharPlanilha();
        doc.reset();
        app.reset();
    }

    // Opens the document; `preparar` may change the study file first, through the model store.
    void Abrir(const std::function<void(CModeloEmpImob&)>& preparar = {})
    {
        if (preparar) {
            exemplo::InteracaoSilenciosa ui;
            CModeloEmpImob m(Motor(), ui, caminho, kVersaoProduto);
            ASSERT_EQ(m.AbrirModelo(), 1);
            ASSERT_EQ(m.LerPropriedades(), 1);
            preparar(m);
            ASSERT_EQ(m.FecharPlanilha(), 1);
        }
        doc = std::make_unique<CMontivelDoc>(*app, contexto);
        ASSERT_TRUE(doc->onOpenDocument(QString::fromStdString(caminho)));
        // What the template does after a successful open.
        doc->setPathName(QString::fromStdString(caminho), false);
        ASSERT_NE(doc->Modelo(), nullptr);
        mensagens.clear();
    }

    // The study as stored now, read by a second model object over the committed file.
    std::unique_ptr<CModeloEmpImob> Releitura()
    {
        EXPECT_EQ(doc->Modelo()->FecharPlanilha(), 1);
        EXPECT_EQ(doc->Modelo()->AbrirModelo(), 1);
        auto m = std::make_unique<CModeloEmpImob>(Motor(), releitura, caminho, kVersaoProduto);
        EXPECT_EQ(m->AbrirModelo(), 1);
        EXPECT_EQ(m->LerPropriedades(), 1);
        m->LerTaxaDesconto();
        m->LerImpostos();
        m->LerResultados();
        return m;
    }

    // Both kinds of result stored as present, in the model and in its file.
    void ComResultados(CModeloEmpImob& m)
    {
        {
            ResultadosModelo resultados = m.Resultados();
            resultados.Involutivo.Presente = 1;
            resultados.Involutivo.ValorTerreno = 123.0;
            resultados.Viabilidade.Presente = 1;
            resultados.Viabilidade.VPL = 456.0;
            resultados.Calculado = 1;
            m.ArmazenarResultados(std::move(resultados));
        }
        m.GravarEstadoCalculo();
        m.GravarResultados();
    }

    PastaTemporaria pasta;
    std::string caminho;
    quadro::RecordingMessageService mensagens;
    quadro::RecordingFileDialogService arquivos{&mensagens};
    quadro::RecordingShellService shell;
    quadro::MemorySettings configuracoes;
    quadro::MemoryClipboard area;
    quadro::RecordingPrintService impressao;
    quadro::FixedClock relogio;
    quadro::Services servicos;
    CInteracaoMensagens interacao{mensagens};
    EditorDuble editor;
    ExportacaoDuble exportacao;
    ContextoDocumento contexto;
    std::unique_ptr<quadro::Application> app;
    std::unique_ptr<CMontivelDoc> doc;
    exemplo::InteracaoSilenciosa releitura;
};

// Writes an integer straight into a cell of "MVL_DATA", past the model store's checks.
inline void GravarInteiroDados(const std::string& arquivo, int linha, int coluna, int valor)
{
    auto pasta = Motor().AbrirPasta(arquivo, arquivo);
    pasta->PlanilhaPorNome("MVL_DATA")->GravarInteiro(linha, coluna, valor);
    pasta->Fechar();
}

// Writes a number straight into a cell of "MVL_DATA", as another program may have stored it (past the int range,
// with a fraction).
inline void GravarRealDados(const std::string& arquivo, int linha, int coluna, double valor)
{
    auto pasta = Motor().AbrirPasta(arquivo, arquivo);
    pasta->PlanilhaPorNome("MVL_DATA")->GravarReal(linha, coluna, valor);
    pasta->Fechar();
}

// Runs a solver dialog as a user would: "Calcular", then whatever the dialog decided.
inline int ClicarCalcular(QDialog& d)
{
    d.show();
    if (auto* b = d.findChild<QPushButton*>("botaoCalcular")) b->click();
    const int r = d.result();
    d.hide();
    return r;
}

} // namespace apoio
