/*
 * Checks the formula function catalog. Lookup by name ignores case and returns null for an unknown
 * name. The signature text built from a found entry puts optional parameters in brackets and
 * numbers repeated ones from 1. Each category's list is sorted by name, and no name appears in two
 * categories.
 */
#include "plataforma/formulas/CatalogoFuncoes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(CatalogoFuncoes, AssinaturasNumeradasDesdeUm)
{
    struct Caso {
        const char* nome;
        const char* assinatura;
    } casos[] = {
        {"SUM", "SUM( number1, [number2], ... )"},
        {"PI", "PI()"},
        {"IF", "IF( logical_test, [value_if_true], [value_if_false] )"},
        {"ROUND", "ROUND( number, [num_digits] )"},
        {"sumif", "SUMIF( range, criteria, [sum_range] )"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const FuncaoFormula* f = ProcurarFuncao(c.nome);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(AssinaturaFuncao(*f), c.assinatura);
    }
    EXPECT_EQ(ProcurarFuncao("NOSUCH"), nullptr);
}

TEST(CatalogoFuncoes, CategoriasCompletasEOrdenadas)
{
    std::set<std::string_view> nomes;
    for (int categoria = 0; categoria <= 6; ++categoria) {
        const auto funcoes = FuncoesDaCategoria(categoria);
        for (std::size_t i = 0; i < funcoes.size(); ++i) {
            EXPECT_EQ(static_cast<int>(funcoes[i]->categoria), categoria);
            if (i > 0) {
                EXPECT_LT(funcoes[i - 1]->nome, funcoes[i]->nome);
            }
            EXPECT_TRUE(nomes.insert(funcoes[i]->nome).second) << funcoes[i]->nome;
            EXPECT_FALSE(funcoes[i]->descricao.empty()) << funcoes[i]->nome;
            // A negative maxParametros counts as 255 for this check, so a function with no upper
            // bound still needs a minimum that fits.
            EXPECT_LE(funcoes[i]->minParametros, funcoes[i]->maxParametros < 0 ? 255 : funcoes[i]->maxParametros);
        }
    }
    // Category −1 returns as many functions as the distinct names found in categories 0 to 6, so
    // no function lies outside them.
    EXPECT_EQ(FuncoesDaCategoria(-1).size(), nomes.size());
    EXPECT_EQ(NomeCategoria(CategoriaFuncao::ProcuraReferencia), "Lookup & Reference");
}

} // namespace
