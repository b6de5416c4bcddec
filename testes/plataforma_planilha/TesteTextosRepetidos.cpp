// A long text written into many cells of a worksheet (the text every item of a list repeats) is held once, and every
// cell keeps reading its own text whatever happens to the others: overwritten, cleared, given another text, rows
// inserted, a block copied over them.

#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/TabelaCelulas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace {

std::string TextoLongo(char marca)
{
    std::string texto;
    while (texto.size() < 32000) texto += std::string("cláusula ") + marca + ' ';
    return texto;
}

std::string_view Guardado(const CPlanilha& planilha, int linha, int coluna)
{
    const Celula* celula =
        planilha.Celulas().Procurar(static_cast<std::uint32_t>(linha), static_cast<std::uint32_t>(coluna));
    return celula ? planilha.TextoDe(*celula) : std::string_view();
}

} // namespace

TEST(TextosRepetidos, UmTextoLongoEscritoEmMuitasCelulasFicaUmaVez)
{
    const std::string longo = TextoLongo('a');
    CPlanilha planilha("Dados");
    for (int linha = 1; linha <= 500; ++linha) planilha.GravarTexto(linha, 2, longo);
    for (int linha = 1; linha <= 500; ++linha) {
        ASSERT_EQ(Guardado(planilha, linha, 2), longo);
        ASSERT_EQ(Guardado(planilha, linha, 2).data(), Guardado(planilha, 1, 2).data()) << "linha " << linha;
    }
}

TEST(TextosRepetidos, CadaCelulaContinuaComSeuTexto)
{
    const std::string longo = TextoLongo('a');
    const std::string outro = TextoLongo('b');
    struct Caso {
        const char* nome;
        std::function<void(CPlanilha&)> mudar;
        int linhas; // rows 1.. that still hold `longo` in column 1 afterwards, row 1 excepted where it changed
        bool primeiraMantida;
    };
    const Caso casos[] = {
        {"sobrescrita por número", [](CPlanilha& p) { p.GravarReal(1, 1, 5.0); }, 3, false},
        {"limpa", [](CPlanilha& p) { p.Limpar(1, 1); }, 3, false},
        {"outro texto longo", [&](CPlanilha& p) { p.GravarTexto(1, 1, outro); }, 3, false},
        {"linhas inseridas com cópia", [](CPlanilha& p) { p.InserirLinhas(1, 2); }, 5, true},
        {"bloco copiado por cima",
         [](CPlanilha& p) {
             p.CopiarBloco({3, 1, 3, 1}, 1, 1);
         },
         3, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CPlanilha planilha("Dados");
        for (int linha = 1; linha <= 3; ++linha) planilha.GravarTexto(linha, 1, longo);
        c.mudar(planilha);
        for (int linha = c.primeiraMantida ? 1 : 2; linha <= c.linhas; ++linha)
            EXPECT_EQ(Guardado(planilha, linha, 1), longo) << "linha " << linha;

        // Every cell given something else: the text goes, and what is written next reads as itself.
        for (int linha = 1; linha <= c.linhas; ++linha) planilha.GravarReal(linha, 1, linha);
        planilha.GravarTexto(9, 1, outro);
        planilha.GravarTexto(10, 1, longo);
        EXPECT_EQ(Guardado(planilha, 9, 1), outro);
        EXPECT_EQ(Guardado(planilha, 10, 1), longo);
        EXPECT_EQ(planilha.LerReal(2, 1), 2.0);
    }
}
