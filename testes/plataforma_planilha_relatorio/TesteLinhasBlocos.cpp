// Row insertion, block copy, merges and widths on small sheets built in memory: what moves, what grows, what is
// repeated, in the worksheet itself and in the formulas of the others.
#include "plataforma/planilha/CMotorPlanilha.h"
#include "plataforma/planilha/CPlanilha.h"
#include "testes/plataforma_planilha/AuxiliarTeste.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Mesclas(const std::shared_ptr<IPlanilha>& planilha)
{
    std::vector<std::string> textos;
    for (const AreaCelulas& m : std::dynamic_pointer_cast<CPlanilha>(planilha)->Extras().mesclas)
        textos.push_back("R" + std::to_string(m.linha1) + "C" + std::to_string(m.coluna1) + ":R" +
                         std::to_string(m.linha2) + "C" + std::to_string(m.coluna2));
    std::sort(textos.begin(), textos.end());
    return textos;
}

class LinhasBlocosTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        livro = motor.NovaPasta(pasta.Arquivo("teste.xlsx"));
        fluxo = livro->AdicionarPlanilha("Fluxo");
        resumo = livro->AdicionarPlanilha("Resumo");
        // A band of three rows (10 to 12) with a total above it and a merged title in the middle row.
        for (int linha = 10; linha <= 12; ++linha) {
            fluxo->GravarReal(linha, 2, linha);
            fluxo->GravarFormula(linha, 3, "=B" + std::to_string(linha) + "*2");
        }
        fluxo->GravarFormula(5, 2, "=SOMA(B10:B12)");
        fluxo->GravarFormula(6, 2, "=MÁXIMO(B11:B30)");
        fluxo->GravarFormula(7, 2, "=B2+B10");
        fluxo->GravarTexto(11, 4, "rótulo");
        fluxo->Intervalo("D11:E11")->Mesclar();
        fluxo->Intervalo("D2:E3")->Mesclar();
        fluxo->Intervalo("G10:G20")->Mesclar();
        fluxo->GravarTexto(13, 1, "abaixo");
        resumo->GravarFormula(1, 1, "=SOMA(Fluxo!B10:B12)+Fluxo!B13+Fluxo!B9");
    }

    PastaTemporaria pasta;
    CMotorPlanilha motor;
    std::shared_ptr<IPastaTrabalho> livro;
    std::shared_ptr<IPlanilha> fluxo, resumo;
};

TEST_F(LinhasBlocosTeste, InserirLinhasDentroAcimaEAbaixoDosIntervalos)
{
    fluxo->Linhas("11:11")->Inserir(3);

    // The cells below moved by three, the copies repeat row 11 with its formula moved to each row.
    EXPECT_EQ(fluxo->LerTexto(16, 1), "abaixo");
    EXPECT_EQ(fluxo->Tipo(13, 1), TipoCelula::Vazia);
    EXPECT_EQ(fluxo->LerReal(15, 2), 12.0);
    for (int linha = 11; linha <= 14; ++linha) {
        SCOPED_TRACE(linha);
        EXPECT_EQ(fluxo->LerReal(linha, 2), 11.0);
        EXPECT_EQ(fluxo->LerTexto(linha, 4), "rótulo");
        EXPECT_EQ(fluxo->LerFormula(linha, 3), "=B" + std::to_string(linha) + "*2");
    }
    EXPECT_EQ(fluxo->LerFormula(15, 3), "=B15*2");
    // Ranges that span the insertion grow; those above it stay; references below it move.
    EXPECT_EQ(fluxo->LerFormula(5, 2), "=SUM(B10:B15)");
    EXPECT_EQ(fluxo->LerFormula(6, 2), "=MAX(B11:B33)");
    EXPECT_EQ(fluxo->LerFormula(7, 2), "=B2+B10");
    EXPECT_EQ(resumo->LerFormula(1, 1), "=SUM(Fluxo!B10:B15)+Fluxo!B16+Fluxo!B9");
    // The row's own merge is repeated in every copy, a merge spanning it grows, one above it stays.
    EXPECT_EQ(Mesclas(fluxo), (std::vector<std::string>{"R10C7:R23C7", "R11C4:R11C5", "R12C4:R12C5", "R13C4:R13C5",
                                                        "R14C4:R14C5", "R2C4:R3C5"}));
}

TEST_F(LinhasBlocosTeste, InserirZeroNadaMudaEReferenciasRuinsSaoRecusadas)
{
    fluxo->Linhas("11")->Inserir(0);
    EXPECT_EQ(fluxo->LerFormula(5, 2), "=SUM(B10:B12)");
    for (const char* ruim : {"", "0:0", "11:12", "a:a", "11:", "1048577:1048577"}) {
        SCOPED_TRACE(ruim);
        EXPECT_EQ(StatusDe([&] { fluxo->Linhas(ruim); }), StatusPlanilha::ArgumentoInvalido);
    }
    EXPECT_EQ(StatusDe([&] { fluxo->Linhas("11:11")->Inserir(-1); }), StatusPlanilha::ArgumentoInvalido);
    EXPECT_EQ(StatusDe([&] { fluxo->Linhas("11:11")->Inserir(1048570); }), StatusPlanilha::ArgumentoInvalido);
    EXPECT_EQ(fluxo->LerTexto(13, 1), "abaixo");
}

TEST_F(LinhasBlocosTeste, CopiaDeUmBlocoDeFormulas)
{
    // The block B10:D12 copied 13 rows down and three columns right: values, texts, formulas with their
    // relative references moved, and the merge inside it; the merge that only crossed it stays behind.
    fluxo->Intervalo("B10:E12")->CopiarPara(23, 5, 3);
    EXPECT_EQ(fluxo->LerReal(23, 5), 10.0);
    EXPECT_EQ(fluxo->LerFormula(23, 6), "=E23*2");
    EXPECT_EQ(fluxo->LerFormula(25, 6), "=E25*2");
    EXPECT_EQ(fluxo->LerTexto(24, 7), "rótulo");
    EXPECT_EQ(fluxo->LerFormula(10, 3), "=B10*2"); // the source is untouched
    EXPECT_EQ(Mesclas(fluxo), (std::vector<std::string>{"R10C7:R20C7", "R11C4:R11C5", "R24C7:R24C8", "R2C4:R3C5"}));

    // A copy over cells that hold values replaces them, blanks included.
    fluxo->GravarTexto(31, 5, "velho");
    fluxo->Intervalo("A30:A30")->CopiarPara(31, 5, 3);
    EXPECT_EQ(fluxo->Tipo(31, 5), TipoCelula::Vazia);

    EXPECT_EQ(StatusDe([&] { fluxo->Intervalo("B10:E12")->CopiarPara(23, 5, 1); }), StatusPlanilha::NaoSuportado);
    EXPECT_EQ(StatusDe([&] { fluxo->Intervalo("B10:E12")->CopiarPara(1048576, 5, 3); }),
              StatusPlanilha::ArgumentoInvalido);
}

TEST_F(LinhasBlocosTeste, MesclarEmA1ER1C1)
{
    auto planilha = livro->AdicionarPlanilha("Mescla");
    planilha->Intervalo("B2:C3")->Mesclar();
    planilha->Intervalo("R5C2:R6C3")->Mesclar();
    planilha->Intervalo("$E$1:$F$1")->Mesclar()->Mesclar(); // the same merge twice is one merge
    planilha->Intervalo("r8c1")->Mesclar();                 // a single cell merges into nothing
    EXPECT_EQ(Mesclas(planilha), (std::vector<std::string>{"R1C5:R1C6", "R2C2:R3C3", "R5C2:R6C3"}));
    EXPECT_EQ(StatusDe([&] { planilha->Intervalo("C3:D4")->Mesclar(); }), StatusPlanilha::ArgumentoInvalido);
    for (const char* ruim : {"", "B2:", "R0C1", "R1C1:R0C1", "R1C", "XFE1", "Outra!A1", "A1+B1"}) {
        SCOPED_TRACE(ruim);
        EXPECT_EQ(StatusDe([&] { planilha->Intervalo(ruim); }), StatusPlanilha::ArgumentoInvalido);
    }
}

TEST_F(LinhasBlocosTeste, LarguraDeColuna)
{
    EXPECT_EQ(fluxo->LerLarguraColuna(3), 8.43);
    fluxo->GravarLarguraColuna(3, 20.0);
    fluxo->GravarLarguraColuna(33, fluxo->LerLarguraColuna(3) * 2);
    EXPECT_EQ(fluxo->LerLarguraColuna(3), 20.0);
    EXPECT_EQ(fluxo->LerLarguraColuna(33), 40.0);
    EXPECT_EQ(fluxo->LerLarguraColuna(4), 8.43);
    EXPECT_EQ(StatusDe([&] { fluxo->GravarLarguraColuna(3, -1.0); }), StatusPlanilha::ArgumentoInvalido);
    EXPECT_EQ(StatusDe([&] { fluxo->GravarLarguraColuna(0, 5.0); }), StatusPlanilha::ArgumentoInvalido);

    livro->Fechar();
    auto reaberta = motor.AbrirPasta(pasta.Arquivo("teste.xlsx"), pasta.Arquivo("outro.xlsx"))->PlanilhaPorIndice(1);
    EXPECT_EQ(reaberta->LerLarguraColuna(33), 40.0);
    EXPECT_EQ(reaberta->LerFormula(5, 2), "=SUM(B10:B12)");
}

} // namespace
