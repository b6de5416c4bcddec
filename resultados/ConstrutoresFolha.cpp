/*
 * Ties each results-sheet kind (1 to kUltimoTipoResultado) to a title and a builder through one
 * table indexed by kind minus 1. TituloFolha replaces the cash-flow and results titles for
 * non-involutive studies. MontarFolha runs the kind's builder, or builds a demonstration sheet
 * when the table has none for that kind. The demonstration lists the monthly receipts, EBITDA and
 * operating cash flow, and draws two charts beside them.
 */
#include "resultados/ConstrutoresFolha.h"

#include "resultados/ConvencoesFolha.h"
#include "resultados/GraficosResultado.h"
#include "resultados/folhas/FolhaMonteCarlo.h"
#include "resultados/folhas/FolhasDespesasCredito.h"
#include "resultados/folhas/FolhasFluxoCaixa.h"
#include "resultados/folhas/FolhasImpostosTaxas.h"
#include "resultados/folhas/FolhasObras.h"
#include "resultados/folhas/FolhasTerrenoVendas.h"

namespace {

// One table entry: the sheet's default heading and the function that fills the sheet.
struct TipoFolha {
    const char* titulo;
    ConstrutorFolha construtor;
};

// Index = kind - 1. Titles of kinds 14 and 15 depend on the study kind (TituloFolha).
constexpr TipoFolha kTipos[kUltimoTipoResultado] = {
    {"SOBRE O TERRENO - VALORES EM R$", &MontarPlanilhaTerreno},
    {"FINANCIAMENTO DO TERRENO", &MontarPlanilhaFinanciamentoTerreno},
    {"VGV TOTAL - Áreas Comercializáveis de todas as Etapas", &MontarPlanilhaVgv},
    {"VELOCIDADE DE VENDAS", &MontarPlanilhaVelocidadeVendas},
    {"ORÇAMENTO DE OBRAS", &MontarPlanilhaOrcamento},
    {"CRONOGRAMA DE OBRAS", &MontarPlanilhaCronograma},
    {"Valores Permutados", &MontarPlanilhaPermuta},
    {"DESPESAS - VALORES EM R$", &MontarPlanilhaDespesas},
    {"FINANCIAMENTO A PRODUÇÃO", &MontarPlanilhaFinanciamentoProducao},
    {"RECEBIMENTO DE VENDAS", &MontarPlanilhaRecebimentos},
    {"EMPRÉSTIMOS", &MontarPlanilhaEmprestimos},
    {"IMPOSTOS E TAXAS", &MontarPlanilhaImpostos},
    {"TAXAS DE DESCONTO", &MontarPlanilhaTaxasDesconto},
    {"FLUXO DE CAIXA - INVOLUTIVO", &MontarPlanilhaFluxoCaixa},
    {"RESULTADOS - INVOLUTIVO", &MontarPlanilhaResultados},
    {"GRÁFICOS - INVOLUTIVO", &MontarPlanilhaGraficos},
    {"RESULTADO MONTE CARLO - INVOLUTIVO", &MontarPlanilhaMonteCarlo},
};

// Both ends are inclusive; every lookup checks this first, so the table is never indexed out of
// range.
bool TipoValido(int tipo) { return tipo >= kPrimeiroTipoResultado && tipo <= kUltimoTipoResultado; }

} // namespace

QString TituloFolha(int tipoResultado, int tipoEstudo)
{
    if (!TipoValido(tipoResultado)) return {};
    // Kind 14 takes the feasibility title for any study but 1; kind 15 has its own titles for
    // studies 2 and 3, and any other study keeps the table's involutive title.
    if (tipoResultado == 14 && tipoEstudo != 1) return QStringLiteral("FLUXO DE CAIXA - VIABILIDADE");
    if (tipoResultado == 15 && tipoEstudo == 2) return QStringLiteral("RESULTADOS - ESTUDO DE VIABILIDADE");
    if (tipoResultado == 15 && tipoEstudo == 3)
        return QStringLiteral("RESULTADOS - ESTIMATIVA DO VALOR DO TERRENO PARA PERMUTA");
    return QString::fromUtf8(kTipos[tipoResultado - 1].titulo);
}

ConstrutorFolha ConstrutorDoTipo(int tipoResultado)
{
    // An invalid kind gives nullptr, as does a table entry with no builder.
    return TipoValido(tipoResultado) ? kTipos[tipoResultado - 1].construtor : nullptr;
}

void MontarFolha(int tipoResultado, FolhaResultado& folha, const IFonteResultados& fonte)
{
    // An invalid kind leaves the sheet untouched.
    if (!TipoValido(tipoResultado)) return;
    if (ConstrutorFolha construtor = ConstrutorDoTipo(tipoResultado))
        construtor(folha, fonte);
    else
        MontarFolhaDemonstracao(folha, fonte, TituloFolha(tipoResultado, fonte.TipoEstudo()));
}

void MontarFolhaDemonstracao(FolhaResultado& folha, const IFonteResultados& fonte, const QString& titulo)
{
    // Columns: margin, period, month, three money columns, a gap, then the charts over six columns.
    folha::CriarColunas(folha, {12, 80, 50, 130, 130, 130, 12, 90, 90, 90, 90, 90, 90});
    // Header row 3 and data from row 4; the charts span columns 7 to 12, and each is 16 rows tall.
    constexpr int kLinhaCabecalho = 3;
    constexpr int kPrimeiraLinha = 4;
    constexpr int kColunaGraficos = 7;
    constexpr int kUltimaColuna = 12;
    constexpr int kAlturaGrafico = 16;
    const Eigen::MatrixXd& fluxo = fonte.FluxoCaixa();
    // Months are listed only when the cash flow has at least 27 columns, since columns 0, 20 and
    // 26 are read; otherwise there are no month rows and the totals are zero.
    const int meses = fluxo.cols() >= 27 ? static_cast<int>(fluxo.rows()) : 0;
    // Enough rows for the months or for both charts plus a gap, whichever is more: 10 months give
    // max(14, 38) + 1 = 39 rows, and 60 months give 65.
    folha.AdicionarLinhas(std::max(kPrimeiraLinha + meses, kPrimeiraLinha + 2 * kAlturaGrafico + 2) + 1);

    folha::EscreverTitulo(folha, titulo, kUltimaColuna);
    const char* const cabecalhos[] = {"Período", "Mês", "Receita", "EBITDA", "FCO c/ Terreno"};
    for (int c = 0; c < 5; ++c)
        folha::EscreverCabecalho(folha, kLinhaCabecalho, c + 1, QString::fromUtf8(cabecalhos[c]));
    // Column 0 summed over all months; each month's share is taken against this total.
    const double total = meses > 0 ? fluxo.col(0).sum() : 0.0;
    Eigen::MatrixXd partes = Eigen::MatrixXd::Zero(meses, 2);
    double acumulado = 0.0;
    for (int m = 0; m < meses; ++m) {
        const int linha = kPrimeiraLinha + m;
        folha::EscreverRotuloMes(folha, linha, 1, fonte.DataEstudo(), m);
        folha::EscreverNumero(folha, linha, 3, fluxo(m, 0), 2, 0, folha::kTraco);
        folha::EscreverNumero(folha, linha, 4, fluxo(m, 20), 2, 0, folha::kTraco);
        folha::EscreverNumero(folha, linha, 5, fluxo(m, 26), 2, 0, folha::kTraco);
        acumulado += fluxo(m, 0);
        // A zero total leaves both shares at zero rather than dividing by it.
        if (total != 0.0) {
            // Receipts of 10, 30 and 60 (total 100) give cumulative shares 0.1, 0.4 and 1.0, and
            // monthly shares 0.1, 0.3 and 0.6.
            partes(m, 0) = acumulado / total;
            partes(m, 1) = fluxo(m, 0) / total;
        }
    }
    // The first chart covers rows 4 to 19 and is filled only when the insertion returns a
    // description.
    if (DescricaoGrafico* g = folha.InserirGrafico(
            {kColunaGraficos, kPrimeiraLinha, kUltimaColuna, kPrimeiraLinha + kAlturaGrafico - 1}, 0))
        GraficosResultado::MontarGraficoEtapa(*g, 0, partes);
    // The second chart covers rows 21 to 36, leaving one blank row below the first.
    if (DescricaoGrafico* g = folha.InserirGrafico(
            {kColunaGraficos, kPrimeiraLinha + kAlturaGrafico + 1, kUltimaColuna, kPrimeiraLinha + 2 * kAlturaGrafico},
            1))
        GraficosResultado::MontarGraficosReceitasDespesas(*g, Eigen::MatrixXd(), 4, fluxo, fonte.VPL());
}
