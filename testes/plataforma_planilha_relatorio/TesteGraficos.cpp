// Charts written as DrawingML: one of each kind the report makes, read back by openpyxl and by a plain zip
// read; what the chart objects refuse; charts that follow inserted rows.
#include "plataforma/planilha/CMotorPlanilha.h"
#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/ModeloGrafico.h"
#include "testes/plataforma_planilha/AuxiliarTeste.h"
#include "testes/plataforma_planilha_relatorio/AuxiliarRelatorio.h"
#include "testes/plataforma_planilha_relatorio/RelatorioExemplo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test gets its own scratch folder and engine.
class GraficosTeste : public ::testing::Test {
protected:
    PastaTemporaria pasta;
    CMotorPlanilha motor;
};

TEST_F(GraficosTeste, UmGraficoDeCadaTipoLidoPeloOpenpyxl)
{
    const std::string caminho = pasta.Arquivo("graficos.xlsx");
    auto livro = motor.NovaPasta(caminho);
    relatorio_exemplo::Montar(*livro);
    livro->Fechar();
    std::string saida;
    // The Python check named "graficos" reads the file; exit status 0 is the pass, and its output
    // is shown only on failure.
    EXPECT_EQ(Python("graficos", caminho, saida), 0) << saida;
}

TEST_F(GraficosTeste, OperacoesRecusadas)
{
    auto livro = motor.NovaPasta(pasta.Arquivo("g.xlsx"));
    auto planilha = livro->AdicionarPlanilha("G");
    // A first argument of 5 gives NaoSuportado, while 3 with a second argument of 5 or 0 gives
    // ArgumentoInvalido; (3, 1) is the pair the later charts use.
    EXPECT_EQ(StatusDe([&] { planilha->AdicionarGrafico(5, 1, 1, 2, 2); }), StatusPlanilha::NaoSuportado);
    EXPECT_EQ(StatusDe([&] { planilha->AdicionarGrafico(3, 5, 1, 2, 2); }), StatusPlanilha::ArgumentoInvalido);
    EXPECT_EQ(StatusDe([&] { planilha->AdicionarGrafico(3, 0, 1, 2, 2); }), StatusPlanilha::ArgumentoInvalido);
    auto g = planilha->AdicionarGrafico(3, 1, 1, 10, 8);
    auto serie = g->Series()->Adicionar();
    // Series values must be references: empty text, a function, an expression, a reference
    // followed by a number and a string are all refused.
    for (const char* ruim : {"", "SOMA(A1:A3)", "A1+B1", "'G'!A1;3", "\"texto\""}) {
        SCOPED_TRACE(ruim);
        EXPECT_EQ(StatusDe([&] { serie->DefinirValores(ruim); }), StatusPlanilha::ArgumentoInvalido);
    }
    EXPECT_EQ(StatusDe([&] { g->EixoValores(2); }), StatusPlanilha::ArgumentoInvalido);
    EXPECT_EQ(StatusDe([&] { g->Grupo(0); }), StatusPlanilha::ArgumentoInvalido);
    EXPECT_EQ(StatusDe([&] { g->Legenda()->DefinirPropriedade(8, 1); }), StatusPlanilha::ArgumentoInvalido);
    EXPECT_EQ(StatusDe([&] { g->Opcoes()->DefinirPropriedade(33, 0); }), StatusPlanilha::ArgumentoInvalido);
    // 0x1000000 is one past the largest 24-bit colour.
    EXPECT_EQ(StatusDe([&] { g->Titulo()->Texto()->Fonte()->DefinirCor(0x1000000); }),
              StatusPlanilha::ArgumentoInvalido);
    EXPECT_EQ(StatusDe([&] { g->EixoValores(0)->Escala()->DefinirMaximo(std::nan("")); }),
              StatusPlanilha::ArgumentoInvalido);
    // Settings without a counterpart are accepted and leave nothing.
    EXPECT_EQ(StatusDe([&] { g->EixoCategorias(1)->Escala()->DefinirPropriedade(28, 1); }), StatusPlanilha::Ok);

    // The title is taken before Fechar, so both an object already held and a new call on the chart
    // are checked after the workbook is closed.
    auto titulo = g->Titulo();
    livro->Fechar();
    EXPECT_EQ(StatusDe([&] { titulo->DefinirTexto("x"); }), StatusPlanilha::PonteiroInvalido);
    EXPECT_EQ(StatusDe([&] { g->Series(); }), StatusPlanilha::PonteiroInvalido);
}

TEST_F(GraficosTeste, GraficosSeguemAsLinhasInseridas)
{
    auto livro = motor.NovaPasta(pasta.Arquivo("g.xlsx"));
    auto dados = livro->AdicionarPlanilha("Dados");
    auto folha = livro->AdicionarPlanilha("Graficos");
    auto g = folha->AdicionarGrafico(3, 5, 2, 20, 10);
    auto serie = g->Series()->Adicionar();
    serie->DefinirNome("Dados!$B$9");
    // The values mix a range on Dados with $C$5, which names no sheet; the model keeps them in the
    // file's form, in parentheses with a comma between the parts.
    serie->DefinirValores("Dados!$B$10:$B$12;$C$5");
    dados->Linhas("11:11")->Inserir(4);
    folha->Linhas("4:4")->Inserir(2);
    const ModeloGrafico& modelo = *std::dynamic_pointer_cast<CPlanilha>(folha)->Graficos().front();
    // The anchor rows 5 and 20 follow the two rows inserted at row 4 on the chart's sheet, giving
    // 7 and 22. On Dados, four rows inserted at 11 take $B$12 to $B$16, while $B$9 and $B$10 stay.
    EXPECT_EQ(modelo.ancora.linha1, 7u);
    EXPECT_EQ(modelo.ancora.linha2, 22u);
    EXPECT_EQ(modelo.series.front().nome, "Dados!$B$9");
    // References without a sheet point at the chart's own sheet, which moved by two rows.
    EXPECT_EQ(modelo.series.front().valores, "(Dados!$B$10:$B$16,'Graficos'!$C$7)");
}

} // namespace
