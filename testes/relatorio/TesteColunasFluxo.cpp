// The report templates' generator writes the cash-flow and financing headers of the report's cash-flow worksheet
// from its own list: it must hold the labels the program's column descriptor gives the report, in its order.

#include "modelo/registros/ColunasFluxoCaixa.h"
#include "testes/relatorio/ApoioRelatorio.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(ColunasFluxo, OGeradorDosModelosEscreveOsRotulosDoDescritor)
{
    const std::string comando = std::string(MONTIVEL_PYTHON) +
                                " -X utf8 -c 'import sys; sys.path.insert(0, sys.argv[1]); import gerar_modelos as g; "
                                "print(chr(10).join(g._TITULOS_FLUXO + g._TITULOS_FINANCIAMENTO))' " +
                                MONTIVEL_TESTES_DADOS + "/../form";
    std::string saida;
    ASSERT_EQ(apoio_relatorio::Executar(comando, saida), 0) << comando << "\n" << saida;
    std::vector<std::string> rotulos;
    std::istringstream linhas(saida);
    for (std::string linha; std::getline(linhas, linha);) rotulos.push_back(linha);
    ASSERT_EQ(rotulos.size(), static_cast<std::size_t>(QtdColunasFluxoFinanciamento)) << saida;
    for (int c = 0; c < QtdColunasFluxoFinanciamento; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(rotulos[c], RotuloColunaFluxo(c, &DescritorColunaFluxo::relatorio));
    }
}

} // namespace
