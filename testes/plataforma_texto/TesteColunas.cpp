/*
 * Tests conversion between spreadsheet column numbers and column letters. One test checks both
 * directions against a table file, and the other checks inputs outside the domain.
 */
#include "plataforma/texto/Colunas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

// Expected letters come from openpyxl's get_column_letter (dados/colunas_openpyxl.py wrote the table).
TEST(Colunas, LetrasIguaisAsDoOpenpyxlNosDoisSentidos)
{
    std::ifstream tabela(std::string(MONTIVEL_TESTES_DADOS) + "/plataforma_texto/dados/colunas_openpyxl.txt");
    ASSERT_TRUE(tabela.is_open());
    int numero = 0, linhas = 0;
    std::string letras;
    // Reading stops at end of file or at the first line that does not parse as a number followed
    // by letters.
    while (tabela >> numero >> letras) {
        SCOPED_TRACE(numero);
        EXPECT_EQ(NumeroParaColuna(numero), letras);
        EXPECT_EQ(ColunaParaNumero(letras), numero);
        ++linhas;
    }
    // The count catches a table that was cut short and would otherwise pass with fewer rows
    // checked.
    EXPECT_EQ(linhas, 87);
}

TEST(Colunas, ForaDoDominio)
{
    EXPECT_EQ(NumeroParaColuna(0), "");
    EXPECT_EQ(NumeroParaColuna(-3), "");
    EXPECT_EQ(ColunaParaNumero(""), 0);
    EXPECT_EQ(ColunaParaNumero("A1"), 0);
    EXPECT_EQ(ColunaParaNumero("["), 0);
    // Lowercase letters are accepted, so "ab" is 1·26 + 2 = 28.
    EXPECT_EQ(ColunaParaNumero("ab"), 28);
    EXPECT_EQ(ColunaParaNumero("ZZZZZZZZ"), 0); // past int's range
    EXPECT_EQ(ColunaParaNumero(NumeroParaColuna(2147483647)), 2147483647);
}
