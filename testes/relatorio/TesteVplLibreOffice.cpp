// The cash-flow worksheet of a written report, read by a spreadsheet: LibreOffice's NPV over every column the
// program writes (the 27 cash-flow columns and, in the feasibility report, the 7 financing columns) at the
// template's own monthly rate gives the present value the program writes in row 4. The example studies, calculated
// as the command calculates them, have many months without flow in most columns.

#include "relatorio/ColunasFluxoRelatorio.h"
#include "relatorio/PedidoExportacao.h"

#include "exemplos/ExemploInvolutivo.h"
#include "exemplos/ExemploResidencial.h"
#include "plataforma/texto/Colunas.h"
#include "testes/modelo/ExemplosCalculados.h"
#include "testes/relatorio/ApoioRelatorio.h"

#include <cmath>
#include <functional>

namespace {

using namespace apoio;
using namespace apoio_relatorio;
using C = ColunasFluxoRelatorio;

constexpr int kLinhaVpl = 7; // an empty row of the template, above the column headers

TEST(VplLibreOffice, NpvOfEveryWrittenColumnIsRowFour)
{
    if (!TemSoffice()) GTEST_SKIP() << "LibreOffice não instalado";
    PastaTemporaria pasta;
    InteracaoGravada ui;
    const struct {
        const char* nome;
        int tipoEstudo, modo, colunas;
        std::function<bool(const std::string&)> gerar;
        std::function<void(CModeloEmpImob&)> calcular;
    } casos[] = {
        {"involutivo", 1, 0, C::kColunasFluxo,
         [](const std::string& c) { return exemplo::GerarExemploInvolutivo(Motor(), c); },
         [](CModeloEmpImob& m) { CalcularInvolutivo(m); }},
        {"viabilidade", 2, 2, C::kColunasFluxo + C::kColunasFinanciamento,
         [](const std::string& c) { return exemplo::GerarExemploResidencial(Motor(), c); },
         [](CModeloEmpImob& m) {
             ComPermutaDeAreaACusto(m);
             CalcularViabilidade(m);
         }},
    };
    std::vector<std::string> arquivos;
    std::vector<int> meses;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string modelo = pasta.Arquivo(std::string(c.nome) + ".mvlx");
        ASSERT_TRUE(c.gerar(modelo));
        auto m = Reabrir(ui, modelo);
        ASSERT_EQ(m->LerPropriedades(), 1);
        m->LerResultados();
        c.calcular(*m);
        const int n = static_cast<int>(m->FluxoCaixa().rows());
        ASSERT_GT(n, 40);
        const std::string escrito = pasta.Arquivo(std::string(c.nome) + "_programa.xlsx");
        PedidoExportacao pedido(Motor(), MONTIVEL_FORM_DIR);
        pedido.abrirArquivo = [](const std::string&) {};
        ASSERT_EQ(pedido.Exportar(*m, c.tipoEstudo, escrito, c.modo), 0);

        // A spreadsheet user's own formula under each written column, in a copy of the report.
        const std::string comFormulas = pasta.Arquivo(std::string(c.nome) + ".xlsx");
        auto livro = Motor().AbrirPasta(escrito, comFormulas);
        auto folha = livro->PlanilhaPorNome("15-Fluxo_de_Caixa");
        const int ultima = C::kPrimeiraLinhaMensal + n - 1;
        for (int k = 0; k < c.colunas; ++k) {
            const std::string x = NumeroParaColuna(C::ColunaFluxo(k));
            folha->GravarFormula(kLinhaVpl, C::ColunaFluxo(k),
                                 "=NPV('14-Taxa de Desconto'!$I$5;" + x + std::to_string(C::kPrimeiraLinhaMensal + 1) +
                                     ":" + x + std::to_string(ultima) + ")+" + x +
                                     std::to_string(C::kPrimeiraLinhaMensal));
        }
        livro->Fechar();
        arquivos.push_back(comFormulas);
        meses.push_back(n);
    }
    const std::string recalculados = pasta.Arquivo("recalculados");
    Recalcular(arquivos, recalculados, pasta.Arquivo("perfil"));

    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const auto& c = casos[i];
        SCOPED_TRACE(c.nome);
        const std::string arquivo = recalculados + "/" + c.nome + ".xlsx";
        std::vector<std::string> refs;
        for (int k = 0; k < c.colunas; ++k)
            for (int linha : {C::kLinhaValorPresente, kLinhaVpl})
                refs.push_back(NumeroParaColuna(C::ColunaFluxo(k)) + std::to_string(linha));
        // The monthly band too, to scale the tolerance by each column's flows.
        for (int k = 0; k < c.colunas; ++k) {
            const auto faixa = Coluna(NumeroParaColuna(C::ColunaFluxo(k)), C::kPrimeiraLinhaMensal,
                                      C::kPrimeiraLinhaMensal + meses[i] - 1);
            refs.insert(refs.end(), faixa.begin(), faixa.end());
        }
        const auto v = Celulas(arquivo, "15-Fluxo_de_Caixa", refs, true);
        int comMesesVazios = 0;
        for (int k = 0; k < c.colunas; ++k) {
            const std::string x = NumeroParaColuna(C::ColunaFluxo(k));
            SCOPED_TRACE(x);
            double escala = 0.0;
            int zeros = 0;
            for (int linha = C::kPrimeiraLinhaMensal; linha < C::kPrimeiraLinhaMensal + meses[i]; ++linha) {
                const Lida& l = v.at(x + std::to_string(linha));
                ASSERT_EQ(l.tipo, 'n') << "month row " << linha << " holds no number";
                escala += std::abs(l.numero());
                zeros += l.numero() == 0.0;
            }
            comMesesVazios += zeros > 0 && escala > 0.0;
            const Lida& vp = v.at(x + std::to_string(C::kLinhaValorPresente));
            const Lida& npv = v.at(x + std::to_string(kLinhaVpl));
            ASSERT_EQ(vp.tipo, 'n');
            ASSERT_EQ(npv.tipo, 'n') << npv.texto;
            EXPECT_NEAR(npv.numero(), vp.numero(), 1e-9 * escala + 1e-6);
        }
        // The check means something only where months without flow sit between months with it.
        EXPECT_GT(comMesesVazios, 10);
    }
}

} // namespace
