// Formulas put together at random from the pieces of the grammar: whatever the text, the sheet answers with a
// value or an error, never a crash or a hang.
#include "plataforma/formulas/CatalogoFuncoes.h"
#include "plataforma/formulas/FolhaFormulas.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(FormulasAleatorias, NuncaQuebram)
{
    // References (some of which may fall outside the sheet), numbers, strings, error values,
    // operators and separators, so that random concatenations give both well-formed and broken
    // formulas.
    static const char* pecas[] = {"A1",    "B2",   "$A$1",  "A1:B3", "C1:C9", "1",          "0",     "-1", "2.5",
                                  "1e308", "\"\"", "\"x\"", "\"5\"", "TRUE",  "#N/A",       "#REF!", "+",  "-",
                                  "*",     "/",    "^",     "&",     "=",     "<>",         "<",     ">=", "%",
                                  "(",     ")",    ",",     ";",     " ",     "XFD1048576", "ZZZ",   "A0"};
    std::vector<std::string> nomes;
    // Each name carries its opening parenthesis, so a call may be left unclosed or filled with any
    // pieces.
    for (const FuncaoFormula& f : FuncoesFormula()) nomes.push_back(std::string(f.nome) + "(");
    // Fixed seed: every run builds the same 20000 formulas, so a failure can be reproduced.
    std::mt19937 gerador(20261214);
    FolhaFormulas folha;
    for (int i = 0; i < 20000; ++i) {
        std::string formula = "=";
        const int n = std::uniform_int_distribution<int>(1, 12)(gerador);
        for (int k = 0; k < n; ++k) {
            // About one token in four opens a function call; the rest come from pecas.
            if (gerador() % 4 == 0)
                formula += nomes[gerador() % nomes.size()];
            else
                formula += pecas[gerador() % std::size(pecas)];
        }
        // Only 12 cells (4 rows × 3 columns) are written, so formulas overwrite one another and
        // often refer to each other, including in cycles.
        const int linha = 1 + static_cast<int>(gerador() % 4), coluna = 1 + static_cast<int>(gerador() % 3);
        folha.DefinirEntrada(linha, coluna, formula);
        const std::string exibido = folha.TextoExibicao(linha, coluna);
        (void)exibido;
    }
    // Moving rows after the loop shifts the cells the stored formulas point at, and Recalcular
    // evaluates them all again; reaching SUCCEED means nothing crashed or hung.
    folha.InserirLinhas(2, 1);
    folha.ExcluirLinhas(1, 2);
    folha.Recalcular();
    SUCCEED();
}

} // namespace
