/*
 * Fills the one-page summary worksheet cell by cell: the identification block first, then the
 * stage, product and sales figures, the works, grant, rate and land values, and last the present
 * values down column H. The cash flow and present values are read from the model, while counts,
 * texts, rate and feasibility land value come from the prepared data.
 */
#include "relatorio/ResumoPdf.h"

#include "relatorio/EscritaCelulas.h"
#include "relatorio/PlanilhasIdentificacao.h"
#include "relatorio/TextosRelatorio.h"

#include "calculo/FluxoCaixa.h"
#include "modelo/CModeloEmpImob.h"

#include <algorithm>
#include <iterator>

namespace {

std::string TextoTipoEstudo(int tipoEstudo)
{
    // Kinds outside 1 to the table's size give an empty string, so kind 0 or 4 leaves the cell
    // blank; kind 2 reads index 1.
    if (tipoEstudo < 1 || tipoEstudo > static_cast<int>(std::size(kTipoEstudoResumo))) return {};
    return kTipoEstudoResumo[tipoEstudo - 1];
}

// Row of the first present value; one row per cash-flow column after it.
constexpr int kLinhaValoresPresentes = 30;
constexpr int kColunaValoresPresentes = 8; // H

} // namespace

void PreencherResumoPdf(IPlanilha& f, CModeloEmpImob& m, const DadosPreparados& d, int tipoEstudo, int etapas)
{
    EscreverTexto(f, "D4", m.Textos()[TextoNomeEmpreendimento].Utf8());
    EscreverReal(f, "D5", m.Propriedades().DataEstudo);
    EscreverTexto(f, "D6", TextoTipoEstudo(tipoEstudo));
    EscreverEndereco(f, m, 7, 4);

    EscreverInteiro(f, "E19", etapas);
    EscreverInteiro(f, "D19", d.totalProdutos);
    // Sums the first row of the sales matrix across all stages, and gives 0.0 when the matrix is
    // empty.
    EscreverReal(f, "B19", d.vgv.rows() > 0 && d.vgv.cols() > 0 ? d.vgv.row(0).sum() : 0.0);
    EscreverTexto(f, "G17", d.textoRegime);

    const Eigen::MatrixXd& fluxo = m.FluxoCaixa();
    // Adds up the works column over every cash-flow row, and only when the matrix has that column.
    EscreverReal(f, "B23", d.resultadosPresentes && fluxo.cols() > FcObras ? fluxo.col(FcObras).sum() : 0.0);
    p_AquisicaoTerreno aquisicao{};
    m.LerAquisicaoTerreno(&aquisicao);
    EscreverReal(f, "D23", aquisicao.ValorOutorgaOnerosa);
    EscreverReal(f, "G23", d.taxaAnual);
    EscreverTexto(f, "G22", d.textoMetodo);
    // Kind 1 takes the land value from the involutive result; every other kind takes it from the
    // prepared feasibility.
    EscreverReal(f, "G26", tipoEstudo == 1 ? m.Involutivo().ValorTerreno : d.viabilidade.ValorTerreno);
    EscreverTexto(f, "G25", d.textoFormaPagamento);

    if (!d.resultadosPresentes) return;
    // The template has one line per cash-flow column: a wider matrix or a shorter vector writes what both hold.
    const Eigen::Index colunas =
        std::min<Eigen::Index>({fluxo.cols(), m.VPL().size(), static_cast<Eigen::Index>(QtdColunasFluxoCaixa)});
    // With 30 cash-flow columns and 28 present values (and a larger column constant), j runs 0 to
    // 27 and writes H30 to H57.
    for (Eigen::Index j = 0; j < colunas; ++j)
        EscreverReal(f, {kLinhaValoresPresentes + static_cast<int>(j), kColunaValoresPresentes}, m.VPL()(j));
}
