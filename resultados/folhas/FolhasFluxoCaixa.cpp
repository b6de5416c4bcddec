/*
 * Builds four result sheets from the source's cash-flow matrix, financing matrix and present-value
 * vector. These are the monthly cash flow with nominal and present-value totals, the results
 * summary of rates and shares, and the accumulated revenue and expense table with its charts.
 * Study types 2 and 3 add the financing columns after the cash-flow ones, and on the results sheet
 * they add the land-payment figures. Other types show the land value from the involutive
 * evaluation. The present-value vector is indexed cash-flow columns first and financing columns
 * after.
 */
#include "resultados/folhas/FolhasFluxoCaixa.h"

#include "modelo/registros/ColunasFluxoCaixa.h"
#include "modelo/registros/TaxasEquivalentes.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/GraficosResultado.h"
#include "resultados/folhas/AuxiliaresFolha.h"
#include "resultados/folhas/EstilosFolha.h"

#include <cmath>

namespace {

using namespace folha;

constexpr int kColunasFluxo = QtdColunasFluxoCaixa;
constexpr int kColunasFinanciamento = QtdColunasFinanciamento;

constexpr int kColunaImpostosRegime = FcTotalTributos;

bool ComFinanciamento(int tipoEstudo) { return tipoEstudo == 2 || tipoEstudo == 3; }

// Sum of a column over all its rows; 0 for a column the matrix does not have.
double SomaColuna(const Eigen::MatrixXd& m, int coluna) { return coluna < m.cols() ? m.col(coluna).sum() : 0.0; }

QString LegendaFluxo(int coluna, int regime)
{
    const QString texto = QString::fromUtf8(kDescritoresColunasFluxo[coluna].fluxo);
    // Only the taxes column's caption takes an argument, which is the tax regime's name.
    if (coluna != kColunaImpostosRegime) return texto;
    return texto.arg(Vocabulo(vocabulario::Tabela::NomesRegimeTributacao, regime));
}

QString LegendaResultados(int coluna)
{
    return QString::fromUtf8(RotuloColunaFluxo(coluna, &DescritorColunaFluxo::resultados));
}

} // namespace

void MontarPlanilhaFluxoCaixa(FolhaResultado& folha, const IFonteResultados& fonte)
{
    const int tipoEstudo = fonte.TipoEstudo();
    const bool financiamento = ComFinanciamento(tipoEstudo);
    const int colunasFinanciamento = financiamento ? kColunasFinanciamento : 0;
    const int qtdColunas = financiamento ? 38 : 31;
    constexpr int kPrimeiraColunaFluxo = 3;                                            // D
    constexpr int kPrimeiraColunaFinanciamento = kPrimeiraColunaFluxo + kColunasFluxo; // AE
    constexpr int kLinhaVpl = 3;
    constexpr int kLinhaNominais = 4;
    constexpr int kPrimeiraLinhaMes = 9;

    for (int c = 0; c < qtdColunas; ++c)
        folha.AdicionarColuna(c == 0 || c == qtdColunas - 1 ? 20 : c == 1 ? 90 : c == 2 ? 60 : 140);
    const Eigen::MatrixXd& fluxo = fonte.FluxoCaixa();
    const Eigen::MatrixXd& fin = fonte.Financiamento();
    const Eigen::VectorXd& vpl = fonte.VPL();
    const int meses = static_cast<int>(fluxo.rows());
    // Month i goes to row 9 + i below the title and header rows, so meses + 12 leaves three rows
    // spare.
    folha.AdicionarLinhas(meses + 12);

    EscreverTitulo(folha, TituloFolha(14, tipoEstudo), 8);
    Escrever(folha, {1, kLinhaVpl, 2, kLinhaVpl}, QStringLiteral("Totais - VPL"), kCabecalho);
    Escrever(folha, {1, kLinhaNominais, 2, kLinhaNominais}, QStringLiteral("Totais - Nominais"), kCabecalho);
    // Totals of the columns the matrices have; a present value the vector lacks leaves its cell empty.
    const auto totais = [&](int coluna, int entradaVpl, const Eigen::MatrixXd& m, int colunaMatriz) {
        // Present value j belongs to flow column j, and present value kColunasFluxo + k to
        // financing column k, the same indexing the results sheet uses.
        if (entradaVpl < vpl.size()) EscreverNumero(folha, kLinhaVpl, coluna, vpl(entradaVpl), kValor, kReais);
        EscreverNumero(folha, kLinhaNominais, coluna, SomaColuna(m, colunaMatriz), kValor, kReais);
    };
    for (int j = 0; j < kColunasFluxo; ++j) totais(kPrimeiraColunaFluxo + j, j, fluxo, j);
    for (int k = 0; k < colunasFinanciamento; ++k) totais(kPrimeiraColunaFinanciamento + k, kColunasFluxo + k, fin, k);

    Escrever(folha, {1, 6, 1, 8}, QStringLiteral("Data / Referência"), kCabecalho);
    Escrever(folha, {2, 6, 2, 8}, QStringLiteral("Mês"), kCabecalho);
    const int regime = fonte.Entradas().Impostos.Regime;
    for (int j = 0; j < kColunasFluxo; ++j)
        Escrever(folha, {kPrimeiraColunaFluxo + j, 6, kPrimeiraColunaFluxo + j, 8}, LegendaFluxo(j, regime),
                 kCabecalho);
    for (int k = 0; k < colunasFinanciamento; ++k)
        Escrever(folha, {kPrimeiraColunaFinanciamento + k, 6, kPrimeiraColunaFinanciamento + k, 8},
                 LegendaFluxo(kColunasFluxo + k, regime), kCabecalho);

    // Cells are written only within the matrices' real shapes. A shorter financing matrix leaves
    // later months' financing cells unwritten while the flow columns continue.
    const int colunasFluxo = std::min<int>(kColunasFluxo, static_cast<int>(fluxo.cols()));
    const int colunasFin = std::min<int>(colunasFinanciamento, static_cast<int>(fin.cols()));
    const int mesesFin = std::min<int>(meses, static_cast<int>(fin.rows()));
    for (int i = 0; i < meses; ++i) {
        const int linha = kPrimeiraLinhaMes + i;
        Escrever(folha, linha, 1, RotuloMes(fonte.DataEstudo(), i), kValor);
        Escrever(folha, linha, 2, i, kValor);
        for (int j = 0; j < colunasFluxo; ++j)
            EscreverNumero(folha, linha, kPrimeiraColunaFluxo + j, fluxo(i, j), kValor, kReais, kTracoEspacado);
        if (i < mesesFin)
            for (int k = 0; k < colunasFin; ++k)
                EscreverNumero(folha, linha, kPrimeiraColunaFinanciamento + k, fin(i, k), kValor, kReais,
                               kTracoEspacado);
    }
}

void MontarPlanilhaResultados(FolhaResultado& folha, const IFonteResultados& fonte)
{
    const int tipoEstudo = fonte.TipoEstudo();
    const bool viabilidade = ComFinanciamento(tipoEstudo);
    const int qtdColunas = viabilidade ? 15 : 9;
    for (int c = 0; c < qtdColunas; ++c)
        folha.AdicionarColuna(c == 0 || c == qtdColunas - 1 ? 20 : c <= 3 ? 120 : c == 9 ? 150 : 100);
    folha.AdicionarLinhas(viabilidade ? 53 : 46);

    const Estilo destaqueBranco{AlinharCentro, true, true, kFundoCorpo};
    const Estilo unidadeBranca{AlinharCentro, false, true, kFundoCorpo};
    const QString periodo = RotuloMes(fonte.DataEstudo(), 0);

    EscreverTitulo(folha, TituloFolha(15, tipoEstudo), 7);
    Escrever(folha, {1, 4, 3, 5},
             viabilidade ? QStringLiteral("Objetivo: Estudo de Viabilidade")
                         : QStringLiteral("Objetivo: Avaliação pelo Método Involutivo"),
             kCabecalho);
    Escrever(folha, {4, 4, 5, 5}, QStringLiteral("Data da Avaliação"), destaqueBranco);
    Escrever(folha, {6, 4, 7, 5}, periodo, destaqueBranco);
    Escrever(folha, {1, 7, 3, 8},
             viabilidade ? QStringLiteral("Resultados do Estudo")
                         : QStringLiteral("Resultado da Avaliação pelo Método Involutivo"),
             kCabecalho);

    double tir = 0.0;
    if (!viabilidade) {
        // The involutive evaluation writes the land-payment name for code 0 and its computed land
        // value.
        Escrever(folha, {4, 7, 7, 7}, Vocabulo(vocabulario::Tabela::NomesPagamentoTerreno, 0), destaqueBranco);
        EscreverNumero(folha, {4, 8, 7, 8}, fonte.Involutivo().ValorTerreno, destaqueBranco, kReais);
        tir = fonte.Involutivo().TIR;
    } else {
        const p_Viabilidade& v = fonte.Viabilidade().Parametros;
        Escrever(folha, {4, 7, 7, 7}, Vocabulo(vocabulario::Tabela::NomesPagamentoTerreno, v.FormaPagamento),
                 destaqueBranco);
        EscreverNumero(folha, {4, 8, 7, 8}, v.ValorTerreno, destaqueBranco, kReais);
        tir = fonte.Viabilidade().TIR;
        // The acquisition block appears only when both the payment form and the land swap are
        // nonzero.
        if (v.FormaPagamento != 0 && v.PermutaTerreno != 0) {
            const Estilo rotulo{AlinharEsquerda, true, true, kFundoCorpo};
            Escrever(folha, {9, 7, 13, 9}, QStringLiteral("Aquisição do Terreno"), kCabecalho);
            Escrever(folha, {10, 10, 11, 10}, QStringLiteral("Informado"), kCabecalho2);
            Escrever(folha, {12, 10, 13, 10}, QStringLiteral("Efetivo"), kCabecalho2);
            Escrever(folha, 10, 9, QString(), rotulo);
            Escrever(folha, 11, 9, QStringLiteral("% de Pagamento em $"), rotulo);
            Escrever(folha, 12, 9, QStringLiteral("% em Permuta"), rotulo);
            const double partes[2][2] = {{v.PercDinheiro, v.PercPermuta}, {v.PercDinheiroEfetivo, v.PercPermutaEtapas}};
            for (int bloco = 0; bloco < 2; ++bloco)
                for (int l = 0; l < 2; ++l) {
                    const int coluna = 10 + 2 * bloco;
                    // Each share is written twice, as a percentage and as its amount of the land
                    // value. A 0.6 cash share of 1,000,000 gives 60.00 % and 600,000.00.
                    EscreverNumero(folha, 11 + l, coluna, partes[bloco][l] * 100.0, kValorQuebra, kPorcento);
                    EscreverNumero(folha, 11 + l, coluna + 1, partes[bloco][l] * v.ValorTerreno, kValorQuebra);
                }
        }
    }

    p_TaxaDesconto taxaDesconto = fonte.Entradas().TaxaDesconto; // the rate's formula writes into its record
    const double taxa = taxaDesconto.TaxaUtilizada(-1);
    // The discount rate is yearly and is converted to monthly. The IRR is monthly and is converted
    // to yearly, so both rows show the same pair of units.
    const double taxaMensal = TaxaMensalDeAnual(taxa);
    const double tirAnual = TaxaAnualDeMensal(tir);
    const struct {
        int linha;
        const char* rotulo;
        double anual, mensal;
    } taxas[] = {{10, "Taxa de desconto", taxa, taxaMensal}, {13, "Taxa Interna de Retorno (TIR)", tirAnual, tir}};
    for (const auto& t : taxas) {
        Escrever(folha, {1, t.linha, 3, t.linha + 1}, QString::fromUtf8(t.rotulo), kCabecalho);
        // Rates are fractions and are multiplied by 100 for the percent format, so 0.12 shows as
        // 12.00.
        EscreverNumero(folha, {4, t.linha, 4, t.linha + 1}, t.anual * 100.0, destaqueBranco, kPorcento);
        Escrever(folha, {5, t.linha, 5, t.linha + 1}, QStringLiteral("a.a"), unidadeBranca);
        EscreverNumero(folha, {6, t.linha, 6, t.linha + 1}, t.mensal * 100.0, destaqueBranco, kPorcento);
        Escrever(folha, {7, t.linha, 7, t.linha + 1}, QStringLiteral("a.m"), unidadeBranca);
    }

    Escrever(folha, {1, 16, 3, 17}, QStringLiteral("Resumo - Fluxo de Caixa"), kCabecalho);
    Escrever(folha, {4, 16, 5, 17}, QStringLiteral("Valores Nominais - ∑"), kCabecalho);
    Escrever(folha, {6, 16, 7, 17}, QStringLiteral("VPL"), kCabecalho);
    // Involutive studies list only the cash-flow captions. Viability studies go on into the
    // financing captions, whose descriptors follow the flow ones.
    const int legendas = viabilidade ? kColunasFluxo + kColunasFinanciamento : kColunasFluxo;
    for (int j = 0; j < legendas; ++j) {
        const int linha = 18 + j;
        Escrever(folha, {1, linha, 3, linha}, LegendaResultados(j),
                 ComFundo(kRotulo, kDescritoresColunasFluxo[j].destaque ? kFundoCabecalho2 : kFundoCorpo));
    }

    const Eigen::MatrixXd& fluxo = fonte.FluxoCaixa();
    const Eigen::MatrixXd& fin = fonte.Financiamento();
    const Eigen::VectorXd& vpl = fonte.VPL();
    const double receita = SomaColuna(fluxo, 0);
    const double vplReceita = vpl.size() > 0 ? vpl(0) : 0.0;
    // One entry per present value; the financing entries only for the studies that have them, whatever the vector
    // holds beyond.
    const int entradas = std::min<int>(static_cast<int>(vpl.size()), legendas);
    for (int e = 0; e < entradas; ++e) {
        const int linha = 18 + e;
        double soma = 0.0;
        double parteNominal = 100.0;
        double parteVpl = 100.0;
        // Entry 0 is the revenue itself, with 100 in both share columns. Later entries divide
        // their nominal sum by the revenue and their present value by the revenue's, giving 0 when
        // a base is zero. Example: revenue 2,000,000 and a column sum of -500,000 give -25.00 %.
        if (e > 0) {
            // Entries past the flow columns read the financing matrix at column e - kColunasFluxo.
            soma = e < kColunasFluxo ? SomaColuna(fluxo, e) : SomaColuna(fin, e - kColunasFluxo);
            parteNominal = receita == 0.0 ? 0.0 : soma / receita * 100.0;
            parteVpl = vplReceita == 0.0 ? 0.0 : vpl(e) / vplReceita * 100.0;
        } else {
            soma = receita;
        }
        EscreverNumero(folha, linha, 4, parteNominal, kValorQuebra, kPorcento);
        EscreverNumero(folha, linha, 5, soma, kValorQuebra, kReais);
        EscreverNumero(folha, linha, 6, parteVpl, kValorQuebra, kPorcento);
        EscreverNumero(folha, linha, 7, vpl(e), kValorQuebra, kReais);
    }
}

void MontarPlanilhaGraficos(FolhaResultado& folha, const IFonteResultados& fonte)
{
    // There are 13 columns: margins at 0 and 12, 100 wide up to column 7, and 200 wide for the
    // chart columns 8-11.
    for (int c = 0; c < 13; ++c) folha.AdicionarColuna(c == 0 || c == 12 ? 20 : c <= 7 ? 100 : 200);
    const Eigen::MatrixXd& fluxo = fonte.FluxoCaixa();
    const int meses = static_cast<int>(fluxo.rows());
    // At least 96 rows, so that the last chart (rows 60-92) always fits.
    folha.AdicionarLinhas(std::max(meses + 12, 96));

    EscreverTitulo(folha, TituloFolha(16, fonte.TipoEstudo()), 7);
    const char* const cabecalhos[] = {"Data / Referência",       "Mês",
                                      "Receitas Acumulada ($)",  "Despesas Acumulada ($)",
                                      "% de Receitas Acumulada", "% de Despesas Acumulada"};
    for (int c = 0; c < 6; ++c) Escrever(folha, {1 + c, 4, 1 + c, 5}, QString::fromUtf8(cabecalhos[c]), kCabecalho);

    // Month by month: the effective revenue, and the outflows (land to legalisation, brokerage, the regime's taxes).
    Eigen::VectorXd receitas(meses), despesas(meses);
    for (int i = 0; i < meses; ++i) {
        // Revenue is flow column 2. Expenses add columns 3 and 24 plus every column from 6 to 19.
        receitas(i) = ValorSerie(fluxo, i, 2);
        double d = ValorSerie(fluxo, i, 3) + ValorSerie(fluxo, i, 24);
        for (int c = 6; c <= 19; ++c) d += ValorSerie(fluxo, i, c);
        despesas(i) = d;
    }
    const double totalReceitas = receitas.sum();
    const double totalDespesas = despesas.sum();

    // The accumulated totals carry through months without a flow, so the share columns end at 100 %.
    Eigen::MatrixXd tabela = Eigen::MatrixXd::Zero(meses, 4);
    for (int i = 0; i < meses; ++i) {
        // Example: monthly revenue of 10, 0 and 30 accumulates to 10, 10 and 40, giving shares of
        // 25 %, 25 % and 100 %.
        tabela(i, 0) = receitas(i) + (i > 0 ? tabela(i - 1, 0) : 0.0);
        tabela(i, 1) = despesas(i) + (i > 0 ? tabela(i - 1, 1) : 0.0);
        // When a total is zero or negative, its share column stays 0 instead of being divided.
        tabela(i, 2) = totalReceitas > 0 ? tabela(i, 0) / totalReceitas * 100.0 : 0.0;
        tabela(i, 3) = totalDespesas > 0 ? tabela(i, 1) / totalDespesas * 100.0 : 0.0;
        const int linha = 6 + i;
        EscreverRotuloMes(folha, linha, 1, fonte.DataEstudo(), i);
        EscreverNumero(folha, linha, 3, tabela(i, 0), kValorQuebra);
        EscreverNumero(folha, linha, 4, tabela(i, 1), kValorQuebra);
        EscreverNumero(folha, linha, 5, tabela(i, 2), kValorQuebra, kPorcento);
        EscreverNumero(folha, linha, 6, tabela(i, 3), kValorQuebra, kPorcento);
    }

    // The charts plot the accumulated totals up to the last month with a flow; after it they show nothing, as
    // they always did.
    Eigen::MatrixXd grafico = tabela;
    const auto ultimoMes = [meses](const Eigen::VectorXd& serie) {
        int ultimo = -1;
        for (int i = 0; i < meses; ++i)
            if (serie(i) != 0.0) ultimo = i;
        return ultimo;
    };
    const int fimReceitas = ultimoMes(receitas);
    const int fimDespesas = ultimoMes(despesas);
    for (int i = 0; i < meses; ++i) {
        // Months after the last nonzero one lose both the total and the share in the chart copy
        // only; the sheet table keeps them.
        if (i > fimReceitas) grafico(i, 0) = grafico(i, 2) = 0.0;
        if (i > fimDespesas) grafico(i, 1) = grafico(i, 3) = 0.0;
    }
    // These are the row bands of the four charts, all in columns 8-11. The last ends at row 92,
    // inside the 96 rows added.
    const int faixas[4][2] = {{6, 22}, {24, 40}, {42, 58}, {60, 92}};
    for (int k = 0; k < 4; ++k)
        if (DescricaoGrafico* g = folha.InserirGrafico({8, faixas[k][0], 11, faixas[k][1]}, k))
            GraficosResultado::MontarGraficosReceitasDespesas(*g, grafico, k + 1, fluxo, fonte.VPL());
}
