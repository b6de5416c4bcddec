// The pages over the real model store: a value typed (pt-BR commas, key by key) into a field of the second stage or
// loan is stored in that element's cell of the page's column, as an independent reader finds it in the file.
#include "AjudaEditor.h"
#include "testes/modelo/ApoioModelo.h"

#include "editor/janela/CFrmEmpreendimentos.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QComboBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* pagina;
    int seletor;
    const char* seletorElemento; // combo of the stage or loan; null for a page without one
    int elemento;
    const char* aba; // tab of the expenses page; null elsewhere
    const char* campo;
    const char* digitado;
    int linha;
    int coluna;
    double esperado;
};

constexpr Caso kCasos[] = {
    {"obras", 4, nullptr, 0, nullptr, "editMesesPreObras", "3", 1, 7, 3},
    {"obras", 4, "comboEtapa", 1, nullptr, "editPrazoEtapa", "18", 13 + 5, 7, 18},
    {"vendas", 5, "comboEtapa", 1, nullptr, "editInicioVendas", "7", 1 + 12, 8, 7},
    {"vendas", 5, "comboEtapa", 1, nullptr, "editPercPeriodo2", "12,3456", 7 + 12, 8, 0.123456},
    {"financiamento", 7, "comboSeletor", 1, nullptr, "editPercentualFinanciamento", "12,5", 2 + 30, 10, 0.125},
    {"financiamento", 7, "comboSeletor", 1, nullptr, "editOutras", "1.234,56", 25 + 30, 10, 1234.56},
    {"emprestimos", 9, "comboSeletor", 1, nullptr, "editMontante", "250.000,75", 21 + 30, 12, 250000.75},
    {"emprestimos", 9, "comboSeletor", 1, nullptr, "editPercTac", "0,5", 8 + 30, 12, 0.005},
    {"despesas", 8, nullptr, 0, "abaEstande", "editPercRegistros", "2,5", 5, 11, 0.025},
    {"despesas", 8, nullptr, 0, "abaConclusao", "editValorHabiteSe", "9.876,54", 94, 11, 9876.54},
    {"despesas", 8, nullptr, 0, "abaCorretagem", "editParcelasCorretagem", "12", 101, 11, 12},
};

TEST(PaginasModelo, ValorDigitadoChegaACelulaDoElementoNaColunaDaPagina)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.pagina) + " " + c.campo);
        apoio::PastaTemporaria pasta;
        apoio::InteracaoGravada ui;
        const std::string caminho = pasta.Arquivo("Paginas.mvlx");
        {
            auto modelo = apoio::NovoModelo(ui, caminho, 2, 2);
            ASSERT_EQ(modelo->LerPropriedades(), 1);
            p_Propriedades p = modelo->Propriedades();
            p.NumeroEmprestimos = 2;
            p.DimensionarTabelas();
            p.PaginaInicial = c.seletor;

            quadro::RecordingMessageService mensagens;
            CFrmEmpreendimentos janela(p, mensagens);
            janela.show();
            if (c.seletorElemento) Achar<QComboBox>(&janela, c.seletorElemento)->setCurrentIndex(c.elemento);
            if (c.aba) Achar<QTabWidget>(&janela, "abasDespesas")->setCurrentWidget(Achar<QWidget>(&janela, c.aba));
            auto* campo = Achar<kit::NumericEdit>(&janela, c.campo);
            ASSERT_NE(campo, nullptr);
            Digitar(campo, QString::fromUtf8(c.digitado));
            ASSERT_TRUE(janela.SalvarEFechar()) << mensagens.lastText().toStdString();
            modelo->DefinirPropriedades(p);
            ASSERT_EQ(modelo->GravarPropriedades(), 1);
            ASSERT_EQ(modelo->GravarArquivo(), 1);
        }
        const apoio::PastaLida lida = apoio::LerComOpenpyxl(caminho);
        EXPECT_DOUBLE_EQ(lida.Numero("MVL_DATA", c.linha, c.coluna), c.esperado);
    }
}

} // namespace
