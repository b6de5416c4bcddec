/*
 * Builds three construction sheets from the saved inputs and from the model's input series. The
 * budget sheet first counts every stage's items to size its rows, then writes one block per stage
 * downward; each block returns the row where the next one starts. The schedule sheet is handed
 * whole to MontarFolhaPartesEtapas. The swap sheet has a fixed 42-row shape with one column per
 * stage from column 3. It fills matrix rows only when the Permutas and Vgv series have the
 * expected shape, and derives swap totals and sellable remainders from them. Stage inputs are read
 * only up to EtapasLidas.
 */
#include "resultados/folhas/FolhasObras.h"

#include "modelo/registros/LeituraCodigos.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/folhas/AuxiliaresFolha.h"
#include "resultados/folhas/EstilosFolha.h"

#include <algorithm>

namespace {

using namespace folha;

// The stages whose inputs a sheet reads: the sheet's stages, and no more than the inputs hold.
int EtapasLidas(const IFonteResultados& fonte)
{
    // A sheet of 4 stages over inputs holding 3 gives 3, so callers that loop below this never ask
    // Etapa for a missing stage.
    return std::min(EtapasDaFolha(fonte), static_cast<int>(fonte.Entradas().Etapas.size()));
}

// No bounds check here: both callers keep s below EtapasLidas.
const EtapaInstantaneo& Etapa(const IFonteResultados& fonte, int s)
{
    return fonte.Entradas().Etapas[static_cast<std::size_t>(s)];
}

// ---- Works budget ----

constexpr int kLinhasFixasBloco = 10;

// The sums of a list of items: built area, area in the coefficient (items marked "Sim"), the third sum
// (equivalent area for CUB items, absolute values outside), total without and with BDI.
struct SomasItens {
    // All sums start at zero, so a list without items still gets a totals row, filled with zeros.
    double area = 0.0, areaCoeficiente = 0.0, terceira = 0.0, semBdi = 0.0, comBdi = 0.0;
};

const Estilo kSimNao{AlinharCentro, false, true, kFundoCorpo};

// Writes ten captions in columns 1-10, each spanning two rows from linha. Only the sixth and
// seventh captions differ between the CUB list and the other list.
void EscreverCabecalhosItens(FolhaResultado& folha, int linha, const char* sexta, const char* setima)
{
    const char* const titulos[] = {"Item",           "Descrição",       "Área Construída (m²)",
                                   "Custo Unitário", "Área no Coef.",   sexta,
                                   setima,           "Total (Sem BDI)", "BDI",
                                   "Total (Com BDI)"};
    for (int i = 0; i < 10; ++i)
        Escrever(folha, {1 + i, linha, 1 + i, linha + 1}, QString::fromUtf8(titulos[i]), kCabecalhoBranco);
}

void EscreverTotais(FolhaResultado& folha, int linha, const char* rotulo, const SomasItens& s)
{
    Escrever(folha, {1, linha, 2, linha}, QString::fromUtf8(rotulo), ComFundo(kRotulo, kFundoCabecalho2));
    const std::pair<int, double> somas[] = {
        {3, s.area}, {5, s.areaCoeficiente}, {7, s.terceira}, {8, s.semBdi}, {10, s.comBdi}};
    for (const auto& [coluna, valor] : somas) EscreverNumero(folha, linha, coluna, valor, kTotal);
    // Columns 4, 6 and 9 hold unit costs, factors or shares that do not add up, so the totals row
    // leaves them empty but styled.
    for (int coluna : {4, 6, 9}) Escrever(folha, linha, coluna, QString(), kValorQuebra);
}

QString SimNao(int noCoeficiente) { return Sim(noCoeficiente) ? QStringLiteral("Sim") : QStringLiteral("Não"); }

// One stage's block from row r; the row after it.
int EscreverBlocoOrcamento(FolhaResultado& folha, int r, int s, const EtapaInstantaneo& etapa, double custo,
                           const QString& nomeCUB, folha::TextosItens& textos)
{
    // Every CUB item of the stage is priced at this one unit value.
    const double cub = etapa.ValorCUB;
    Escrever(folha, {1, r, 1, r + 1}, QStringLiteral("Etapa %1").arg(s + 1), kCabecalhoBranco);
    Escrever(folha, {2, r, 3, r}, QStringLiteral("Orçamento Total"), kCabecalho);
    EscreverNumero(folha, {2, r + 1, 3, r + 1}, custo, kCabecalhoBranco, kReais);
    Escrever(folha, {4, r, 7, r + 1}, QStringLiteral("Orçamento pelo CUB"), kCabecalho);
    Escrever(folha, {8, r, 9, r + 1}, nomeCUB, kCabecalho);
    EscreverNumero(folha, {10, r, 10, r + 1}, cub, kCabecalho2, kReaisPorMetro);
    EscreverCabecalhosItens(folha, r + 2, "Fator Área Equivalente", "Área Equivalente");

    SomasItens cubs;
    // Items start below the column captions, which take rows r+2 and r+3.
    int linha = r + 4;
    for (std::size_t i = 0; i < etapa.ItensCUB.size(); ++i, ++linha) {
        const CItemCUBRecord& item = etapa.ItensCUB[i];
        const double a = item.areaConstruida;
        const double f = item.fatorAreaEquivalente;
        // For example, 100 m² with factor 0.5 at a CUB of 2000 gives 100000 without BDI; with a
        // BDI of 0.2 that becomes 120000.
        const double semBdi = a * f * cub;
        const double comBdi = semBdi * (1.0 + item.bdi);
        Escrever(folha, linha, 1, static_cast<int>(i) + 1, kCabecalhoBranco);
        Escrever(folha, linha, 2, textos(item.descricao), kRotulo);
        const std::pair<int, double> valores[] = {{3, a}, {4, cub}, {6, f}, {7, a * f}, {8, semBdi}, {10, comBdi}};
        for (const auto& [coluna, valor] : valores) EscreverNumero(folha, linha, coluna, valor, kValorQuebra);
        Escrever(folha, linha, 5, SimNao(item.noCoeficiente), kSimNao);
        EscreverNumero(folha, linha, 9, item.bdi * 100.0, kValorQuebra, kPorcento);
        cubs.area += a;
        if (Sim(item.noCoeficiente)) cubs.areaCoeficiente += a;
        cubs.terceira += a * f;
        cubs.semBdi += semBdi;
        cubs.comBdi += comBdi;
    }
    EscreverTotais(folha, linha, "Totalização (CUB)", cubs);
    // t is the CUB totals row. The second list opens below it with a banner, then its captions,
    // then its items.
    const int t = linha;

    Escrever(folha, {1, t + 1, 10, t + 1},
             QStringLiteral("Itens não contemplados pelo CBU - % do CBU ou Custos em valores absolutos"), kCabecalho);
    EscreverCabecalhosItens(folha, t + 2, "% do CUB", "Custo absoluto");
    SomasItens fora;
    linha = t + 4;
    for (std::size_t j = 0; j < etapa.ItensForaCUB.size(); ++j, ++linha) {
        const CItemForaCUBRecord& item = etapa.ItensForaCUB[j];
        const double a = item.areaConstruida;
        // Uses the finished CUB total, so this loop must run after the CUB loop. A share of 0.1 of
        // 100000, plus 50 per m² over 20 m², plus 3000 absolute gives 14000.
        const double semBdi = item.percentualCUB * cubs.semBdi + item.unitario * a + item.valorAbsoluto;
        const double comBdi = semBdi * (1.0 + item.bdi);
        Escrever(folha, linha, 1, static_cast<int>(j) + 1, kCabecalhoBranco);
        Escrever(folha, linha, 2, textos(item.descricao), kRotulo);
        const std::pair<int, double> valores[] = {
            {3, a}, {4, item.unitario}, {7, item.valorAbsoluto}, {8, semBdi}, {10, comBdi}};
        for (const auto& [coluna, valor] : valores) EscreverNumero(folha, linha, coluna, valor, kValorQuebra);
        Escrever(folha, linha, 5, SimNao(item.noCoeficiente), kSimNao);
        EscreverNumero(folha, linha, 6, item.percentualCUB * 100.0, kValorQuebra, kPorcento);
        EscreverNumero(folha, linha, 9, item.bdi * 100.0, kValorQuebra, kPorcento);
        fora.area += a;
        if (Sim(item.noCoeficiente)) fora.areaCoeficiente += a;
        // The third sum here adds the absolute costs, which are the values of column 7 in these
        // rows.
        fora.terceira += item.valorAbsoluto;
        fora.semBdi += semBdi;
        fora.comBdi += comBdi;
    }
    EscreverTotais(folha, linha, "Totalização (Itens fora do CUB)", fora);
    // One empty row ends the block.
    return linha + 2;
}

} // namespace

void MontarPlanilhaOrcamento(FolhaResultado& folha, const IFonteResultados& fonte)
{
    for (int c = 0; c < 12; ++c) folha.AdicionarColuna(c == 0 ? 30 : c == 2 ? 120 : 85);
    const int etapas = EtapasLidas(fonte);
    int itens = 0;
    for (int s = 0; s < etapas; ++s)
        itens += static_cast<int>(Etapa(fonte, s).ItensCUB.size() + Etapa(fonte, s).ItensForaCUB.size());
    // Each block takes ten rows besides its items: two for the stage header, two of captions and
    // one of totals per list, one banner and one empty row. The extra 4 leaves room above the
    // first block at row 4. Two stages with 4 items in all give 4 + 20 + 4 = 28 rows.
    folha.AdicionarLinhas(itens + kLinhasFixasBloco * etapas + 4);
    EscreverTitulo(folha, TituloFolha(5, fonte.TipoEstudo()), 10);

    // One row per stage, with column 0 holding the stage's total cost shown in the block header.
    const Eigen::MatrixXd custos = fonte.Serie(SerieResultado::CustoObrasEtapas);
    const std::vector<std::wstring> nomes = fonte.NomesCUBEtapas();
    int r = 4;
    // One converter for the whole sheet: stages that repeat an item's description share its one copy too.
    folha::TextosItens textos;
    for (int s = 0; s < etapas; ++s) {
        const QString nome =
            s < static_cast<int>(nomes.size()) ? QString::fromStdWString(nomes[std::size_t(s)]) : QString();
        r = EscreverBlocoOrcamento(folha, r, s, Etapa(fonte, s), ValorSerie(custos, s, 0), nome, textos);
    }
}

void MontarPlanilhaCronograma(FolhaResultado& folha, const IFonteResultados& fonte)
{
    MontarFolhaPartesEtapas(folha, fonte, TituloFolha(6, fonte.TipoEstudo()), SerieResultado::CronogramaObras);
}

void MontarPlanilhaPermuta(FolhaResultado& folha, const IFonteResultados& fonte)
{
    // Uses the sheet's own stage count, not EtapasLidas, so every stage column is laid out even
    // where its inputs are missing.
    const int etapas = EtapasDaFolha(fonte);
    const int qtdColunas = etapas + 4;
    for (int c = 0; c < qtdColunas; ++c) folha.AdicionarColuna(c == 0 ? 20 : c == 1 ? 85 : c == 2 ? 230 : 100);
    constexpr int kLinhasPermuta = 15;
    constexpr int kLinhasVgv = 5;
    // The fixed shape of the sheet, whatever shape the series come in.
    folha.AdicionarLinhas(kLinhasPermuta + 22 + kLinhasVgv);

    EscreverTitulo(folha, TituloFolha(7, fonte.TipoEstudo()), 3);
    Escrever(folha, 4, 1, QStringLiteral(" "), kCabecalho);
    Escrever(folha, 4, 2, QStringLiteral("Parâmtros para Permuta"), kCabecalho);
    for (int s = 0; s < etapas; ++s) Escrever(folha, 4, 3 + s, QStringLiteral("Etapa %1").arg(s + 1), kCabecalho);

    const Estilo grupo{AlinharEsquerda, true, true, kFundoCabecalho2};
    const struct {
        int topo, base;
        const char* texto;
    } grupos[] = {
        {5, 9, "VGV Unidades "},         {10, 16, "Permutáveis Terreno"},  {17, 22, "Permutáveis Itens do Orçamento"},
        {23, 28, "Permutáveis Insumos"}, {29, 33, "Total de permutáveis"}, {34, 38, "Resumo da etapa"}};
    for (const auto& g : grupos) Escrever(folha, {1, g.topo, 1, g.base}, QString::fromUtf8(g.texto), grupo);

    // The 34 labels fill rows 5 to 38 in order, so their positions must stay in step with the row
    // numbers written below.
    const char* const rotulos[] = {"VGV da Etapa ",
                                   "Unidades comercializáveis na etapa ",
                                   "Área comercializável total na etapa",
                                   "Preço unitário médio na etapa",
                                   "Preço médio da Unidade na etapa",
                                   "% da permuta em cada etapa",
                                   "Tipo de permuta",
                                   "VGV em permuta por terreno",
                                   "Unidades em permuta por terreno",
                                   "Área em permuta por terreno",
                                   "$ do terreno permutado",
                                   "% do terreno permutado",
                                   "Tipo de permuta",
                                   "VGV em permuta por Itens do Orçamento",
                                   "Unidades em permuta por Itens do Orçamento",
                                   "Área em permuta por Itens do Orçamento",
                                   "$ do Orçamento permutado",
                                   "% do Orçamento da etapa permutado",
                                   "Tipo de permuta",
                                   "VGV em permuta por insumos",
                                   "Unidades em permuta por insumos",
                                   "Área em permuta por insumos",
                                   "$ dos insumos permutado",
                                   "% dos insumos da etapa permutado",
                                   "VGV em permuta",
                                   "Unidades em permuta",
                                   "Área em permuta",
                                   "$ dos Orçamento / Insumos permutado",
                                   "% do Orçamento da etapa permutado",
                                   "VGV Comercializável",
                                   "Unidades Comercializáveis",
                                   "Área Comercializável",
                                   "Orçamento total da etapa",
                                   "Orçamento efetivo a ser pago"};
    for (int i = 0; i < int(std::size(rotulos)); ++i) Escrever(folha, 5 + i, 2, QString::fromUtf8(rotulos[i]), kRotulo);

    const Eigen::MatrixXd w = fonte.Serie(SerieResultado::Permutas);
    const Eigen::MatrixXd v = fonte.Serie(SerieResultado::Vgv);
    const Eigen::MatrixXd custos = fonte.Serie(SerieResultado::CustoObrasEtapas);
    // Each series is used only at its exact shape: Vgv with 5 rows and Permutas with 15 rows, one
    // column per stage. Otherwise their matrix rows stay blank.
    const bool vgvCompleto = v.rows() == kLinhasVgv && v.cols() == etapas;
    const bool permutasCompletas = w.rows() == kLinhasPermuta && w.cols() == etapas;
    const int etapasLidas = EtapasLidas(fonte);
    for (int s = 0; s < etapas; ++s) {
        const int c = 3 + s;
        const auto W = [&](int k) { return ValorSerie(w, k, s); };
        const auto V = [&](int k) { return ValorSerie(v, k, s); };
        const auto numero = [&](int linha, double valor, Formato formato = kSimples) {
            EscreverNumero(folha, linha, c, valor, kValorQuebra, formato);
        };
        if (vgvCompleto)
            for (int k = 0; k < kLinhasVgv; ++k) numero(5 + k, V(k));
        // A stage beyond the inputs gets a value-initialized p_PermutaEtapa.
        const p_PermutaEtapa permuta = s < etapasLidas ? Etapa(fonte, s).Permuta : p_PermutaEtapa{};
        numero(10, permuta.PercPermutaEtapa * 100.0);
        const struct {
            int linha;
            vocabulario::Tabela tabela;
            int tipo;
        } tipos[] = {{11, vocabulario::Tabela::NomesPermutaArea, permuta.TipoPermutaTerreno},
                     {17, vocabulario::Tabela::NomesPermutaItemOrcamento, permuta.TipoPermutaOrcamento},
                     {23, vocabulario::Tabela::NomesPermutaInsumo, permuta.TipoPermutaInsumos}};
        for (const auto& t : tipos) Escrever(folha, t.linha, c, Vocabulo(t.tabela, t.tipo), kValorQuebra);
        // Permutas row 5*bloco+k goes to sheet row 12+6*bloco+k, leaving the first row of each
        // block for its type. With bloco 1 and k 0, it reads matrix row 5 and lands on row 18.
        if (permutasCompletas)
            for (int bloco = 0; bloco < 3; ++bloco)
                for (int k = 0; k < 5; ++k) {
                    // The fifth row of each block is a share.
                    const bool parte = k == 4;
                    numero(12 + 6 * bloco + k, (parte ? 100.0 : 1.0) * W(5 * bloco + k), parte ? kPorcento : kSimples);
                }
        // VGV, units and area add the land, budget-item and input blocks. The money and share
        // totals add only the budget-item and input blocks (matrix rows 8-9 and 13-14).
        const double vgvPermuta = W(0) + W(5) + W(10);
        const double unidadesPermuta = W(1) + W(6) + W(11);
        const double areaPermuta = W(2) + W(7) + W(12);
        const double orcamentoPermuta = W(8) + W(13);
        const double custo = ValorSerie(custos, s, 0);
        numero(29, vgvPermuta);
        numero(30, unidadesPermuta);
        numero(31, areaPermuta);
        numero(32, orcamentoPermuta);
        numero(33, (W(9) + W(14)) * 100.0, kPorcento);
        // The sellable remainder is the stage value less what is swapped, e.g. 10000000 less
        // 1500000 leaves 8500000.
        numero(34, V(0) - vgvPermuta);
        numero(35, V(1) - unidadesPermuta);
        numero(36, V(2) - areaPermuta);
        numero(37, custo);
        numero(38, custo - orcamentoPermuta);
    }

    Escrever(folha, 40, 1, QStringLiteral("FVC"), grupo);
    Escrever(folha, 40, 2, QStringLiteral("Fator Venda / Custo"), kRotulo);
    // Without a viability result, the sale/cost factor is shown as 1.
    const double razao = fonte.Viabilidade().Presente ? fonte.Viabilidade().Parametros.Indice : 1.0;
    EscreverNumero(folha, 40, 3, razao, kValorQuebra, {8, 0});
}
