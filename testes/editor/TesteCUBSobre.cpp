// The CUB-per-stage dialog and the About box, offscreen: values typed reach the caller's array at once and "Fechar"
// puts them back; a confirmed change hands back exactly one description per stage; the About box shows the
// version it is given.
#include "AjudaEditor.h"

#include "editor/dialogos/ExportacoesCUBSobre.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

CUBETAPA Cub()
{
    CUBETAPA c;
    c.Valores = Arranjo<double>(std::vector<double>{1500.25, 1600.5, 1700.75});
    c.Descricoes =
        Arranjo<TextoLargo>(std::vector<TextoLargo>{TextoLargo(L"R8-N jan/24"), TextoLargo(), TextoLargo(L"")});
    return c;
}

void Clicar(QWidget* d, const char* botao) { Achar<QPushButton>(d, botao)->click(); }

void Descrever(QWidget* d, const QString& texto)
{
    auto* campo = Achar<QLineEdit>(d, "editDescricao");
    campo->selectAll();
    QTest::keyClicks(campo, texto);
}

// Runs the export's work with the dialog played by `jogar`; the output pointer starts at a sentinel array.
struct Chamada {
    int resultado = -1;
    std::unique_ptr<Arranjo<TextoLargo>> saida = std::make_unique<Arranjo<TextoLargo>>(std::size_t(7));
    const Arranjo<TextoLargo>* sentinela = saida.get();
};
Chamada Executar(CUBETAPA& cub, const std::function<void(QDialog&)>& jogar)
{
    Chamada c;
    quadro::RecordingMessageService mensagens;
    c.resultado = CUBEtapaCom(
        3, cub, &c.saida,
        [&](QDialog& d) {
            jogar(d);
            return d.result();
        },
        mensagens);
    EXPECT_TRUE(mensagens.entries().empty());
    return c;
}

TEST(CUBEtapa, FecharDevolveOsValoresDeEntrada)
{
    CUBETAPA cub = Cub();
    const CUBETAPA antes = cub;
    const Chamada c = Executar(cub, [&](QDialog& d) {
        Escolher(Achar<QComboBox>(&d, "comboEtapa"), 1);
        Digitar(Achar<kit::NumericEdit>(&d, "editCUB"), QStringLiteral("1850,5"));
        // Written into the caller's array as it is typed.
        EXPECT_EQ(cub.Valores[1], 1850.5);
        Descrever(&d, QStringLiteral("outra"));
        Fotografar(&d, QStringLiteral("cub_etapa"));
        Clicar(&d, "botaoFechar");
    });
    EXPECT_EQ(c.resultado, 0);
    EXPECT_EQ(cub, antes);
    EXPECT_EQ(c.saida.get(), c.sentinela);
}

// Any confirmed change hands back every stage's description, exactly as many as the stages; a confirmation
// without a change hands back nothing.
TEST(CUBEtapa, ConfirmacaoComAlteracaoDevolveUmaDescricaoPorEtapa)
{
    struct Caso {
        const char* nome;
        std::function<void(QDialog&)> jogar;
        std::vector<std::wstring> descricoes; // empty: no array
        double valor2;
    };
    const Caso casos[] = {
        {"só o valor",
         [](QDialog& d) {
             Escolher(Achar<QComboBox>(&d, "comboEtapa"), 1);
             Digitar(Achar<kit::NumericEdit>(&d, "editCUB"), QStringLiteral("1850,5"));
         },
         {L"R8-N jan/24", L"", L""},
         1850.5},
        {"descrição da etapa 1, volta da etapa 3",
         [](QDialog& d) {
             Descrever(&d, QStringLiteral("R8-N fev/24"));
             Escolher(Achar<QComboBox>(&d, "comboEtapa"), 2);
             EXPECT_EQ(Achar<QLineEdit>(&d, "editDescricao")->text(), QString());
             Escolher(Achar<QComboBox>(&d, "comboEtapa"), 0);
             EXPECT_EQ(Achar<QLineEdit>(&d, "editDescricao")->text(), QStringLiteral("R8-N fev/24"));
         },
         {L"R8-N fev/24", L"", L""},
         1600.5},
        {"percorrer as etapas sem editar",
         [](QDialog& d) {
             Escolher(Achar<QComboBox>(&d, "comboEtapa"), 1);
             // A null description shows an empty field.
             EXPECT_EQ(Achar<QLineEdit>(&d, "editDescricao")->text(), QString());
             Escolher(Achar<QComboBox>(&d, "comboEtapa"), 2);
         },
         {},
         1600.5},
        {"valor redigitado igual",
         [](QDialog& d) { Digitar(Achar<kit::NumericEdit>(&d, "editCUB"), "1500,25"); },
         {},
         1600.5},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        CUBETAPA cub = Cub();
        const Chamada c = Executar(cub, [&](QDialog& d) {
            caso.jogar(d);
            Clicar(&d, "botaoAplicar");
        });
        EXPECT_EQ(c.resultado, 1);
        EXPECT_EQ(cub.Valores[1], caso.valor2);
        EXPECT_EQ(cub.Descricoes, Cub().Descricoes); // the record's descriptions are only read
        if (caso.descricoes.empty()) {
            EXPECT_EQ(c.saida.get(), c.sentinela);
            continue;
        }
        ASSERT_NE(c.saida.get(), c.sentinela);
        ASSERT_EQ(c.saida->Tamanho(), 3u);
        for (std::size_t s = 0; s < 3; ++s) EXPECT_EQ((*c.saida)[s].Texto(), caso.descricoes[s]) << s;
    }
}

TEST(Sobre, MostraAVersaoRecebida)
{
    AboutDlgCom(QStringLiteral("2.4.1"), [](QDialog& s) {
        EXPECT_EQ(s.objectName(), QStringLiteral("CDlgSobre"));
        EXPECT_EQ(Achar<QLineEdit>(&s, "editVersao")->text(), QStringLiteral("2.4.1"));
        Fotografar(&s, QStringLiteral("sobre"));
        return 0;
    });
}

} // namespace

// A description longer than its field opens at its beginning, for the first stage and for one chosen later.
TEST(CUBEtapa, DescricaoLongaAbreNoComeco)
{
    const std::wstring longa =
        L"CUB médio R8-N, projeto padrão residencial, Sinduscon-RS, Rio Grande do Sul, maio de 2025";
    CUBETAPA cub = Cub();
    cub.Descricoes = Arranjo<TextoLargo>(std::vector<TextoLargo>{TextoLargo(longa), TextoLargo(), TextoLargo(longa)});
    Executar(cub, [&](QDialog& d) {
        d.show();
        auto* campo = Achar<QLineEdit>(&d, "editDescricao");
        ASSERT_GT(campo->fontMetrics().horizontalAdvance(campo->text()), campo->width()); // it does not fit
        EXPECT_EQ(campo->cursorPosition(), 0);
        Fotografar(&d, QStringLiteral("cub_etapa_descricao_longa"));
        Escolher(Achar<QComboBox>(&d, "comboEtapa"), 2);
        EXPECT_EQ(campo->text(), QString::fromStdWString(longa));
        EXPECT_EQ(campo->cursorPosition(), 0);
        Clicar(&d, "botaoFechar");
    });
}
