// Every function against the values LibreOffice Calc computed for the same cells (tabela_formulas.tsv, written by
// gerar_tabela_formulas.py beside it).
#include "plataforma/formulas/FolhaFormulas.h"
#include "plataforma/formulas/ReferenciaA1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

// One checked cell: its position, the formula for the trace, tipo as the table's one-letter kind
// ('n', 't', 'b' or 'e') and the expected value as text.
struct Caso {
    int linha = 0, coluna = 0;
    std::string formula;
    char tipo = 0;
    std::string esperado;
};

// std::getline gives no field after a trailing tab, so it is added here: "A1\tx\tt\t" yields four
// fields, the last one empty.
std::vector<std::string> Campos(const std::string& linha)
{
    std::vector<std::string> campos;
    std::string campo;
    std::istringstream in(linha);
    while (std::getline(in, campo, '\t')) campos.push_back(campo);
    if (!linha.empty() && linha.back() == '\t') campos.emplace_back();
    return campos;
}

TEST(TabelaFormulas, ValoresDoLibreOffice)
{
    std::ifstream arquivo(std::string(MONTIVEL_TESTES_DADOS) + "/plataforma_formulas/tabela_formulas.tsv");
    ASSERT_TRUE(arquivo) << "tabela_formulas.tsv";
    FolhaFormulas folha;
    std::vector<Caso> casos;
    // Every cell is entered between IniciarLote and ConcluirLote, and values are read only after
    // the batch is closed.
    folha.IniciarLote();
    std::string linha;
    while (std::getline(arquivo, linha)) {
        // Blank lines and lines starting with '#' are skipped.
        if (linha.empty() || linha.front() == '#') continue;
        const auto campos = Campos(linha);
        // Two fields only enter a cell; four fields also give the expected kind and value to
        // check.
        ASSERT_TRUE(campos.size() == 2 || campos.size() == 4) << linha;
        const auto ref = LerReferenciaCelula(campos[0]);
        ASSERT_TRUE(ref) << linha;
        folha.DefinirEntrada(ref->linha, ref->coluna, campos[1]);
        if (campos.size() == 4) casos.push_back({ref->linha, ref->coluna, campos[1], campos[2][0], campos[3]});
    }
    folha.ConcluirLote();
    // Keeps a truncated or nearly empty table from passing with few checks.
    ASSERT_GT(casos.size(), 300u);

    for (const Caso& c : casos) {
        const ValorFormula& v = folha.Valor(c.linha, c.coluna);
        SCOPED_TRACE(c.formula + "  expected " + c.tipo + " " + c.esperado + "  got " + TextoDoValor(v));
        switch (c.tipo) {
        case 'n': {
            ASSERT_TRUE(v.EhNumero()) << TextoDoValor(v);
            const double esperado = std::stod(c.esperado);
            // Relative tolerance with a floor of one: an expected 1e6 allows 1e-6, an expected 0.5
            // allows 1e-12.
            EXPECT_NEAR(v.numero, esperado, 1e-12 * std::max(1.0, std::fabs(esperado)));
            break;
        }
        case 't':
            EXPECT_TRUE(v.EhTexto()) << TextoDoValor(v);
            EXPECT_EQ(v.texto, c.esperado);
            break;
        case 'b':
            EXPECT_TRUE(v.EhLogico()) << TextoDoValor(v);
            // Logical and error values are compared through TextoDoValor, the same text the trace
            // prints.
            EXPECT_EQ(TextoDoValor(v), c.esperado);
            break;
        case 'e':
            EXPECT_TRUE(v.EhErro()) << TextoDoValor(v);
            EXPECT_EQ(TextoDoValor(v), c.esperado);
            break;
        default: ADD_FAILURE() << "type " << c.tipo;
        }
    }
}

} // namespace
