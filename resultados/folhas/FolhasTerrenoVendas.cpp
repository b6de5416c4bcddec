/*
 * Builds the land, land-financing, sales-value, sales-speed and receipts sheets into a
 * FolhaResultado from the figures of an IFonteResultados. Each builder sets its column widths and
 * adds the rows it needs before writing cells on them, then writes a title chosen by sheet kind
 * and study type. The two monthly land sheets then append their months through
 * EscreverSerieMensal. The sales-value sheet writes a totals block and then one block per stage
 * with its products. Sales speed and receipts pass their kind and series to
 * folha::MontarFolhaPartesEtapas.
 */
#include "resultados/folhas/FolhasTerrenoVendas.h"

#include "resultados/ConstrutoresFolha.h"
#include "resultados/ConvencoesFolha.h"
#include "resultados/folhas/AuxiliaresFolha.h"

#include <numeric>

namespace {

// Sheet kinds given to TituloFolha with the study type to pick each sheet's title.
constexpr int kTipoTerreno = 1;
constexpr int kTipoFinanciamentoTerreno = 2;
constexpr int kTipoVgv = 3;
constexpr int kTipoVelocidadeVendas = 4;
constexpr int kTipoRecebimentos = 10;

// Monthly land sheets: their headers stand on rows 4-6 and the months start on row 7.
constexpr int kLinhaPrimeiroMes = 7;

// Every cell goes through this one call, merged and vertically centred, in body colours unless
// others are passed.
void Celula(FolhaResultado& folha, const IntervaloFolha& intervalo, const ValorCelula& valor, int alinhamento,
            bool negrito, bool quebra, CorRgb fundo = folha::kFundoCorpo, CorRgb texto = folha::kTextoCorpo)
{
    folha.EscreverCelulaMesclada(intervalo, valor, alinhamento, kVerticalMeio, true, negrito, quebra, fundo, texto);
}

// The months of a land series below its headers; the rows are added once the series is known, so that a series
// that fails leaves the title and the headers.
void EscreverSerieMensal(FolhaResultado& folha, const IFonteResultados& fonte, SerieResultado serie, int colunas)
{
    const Eigen::MatrixXd s = fonte.Serie(serie);
    // The sheet grows by one row more than the series has: with 12 months it goes from 7 rows to
    // 20.
    folha.AdicionarLinhas(static_cast<int>(s.rows()) + 1);
    folha::EscreverMesesSerie(folha, fonte.DataEstudo(), s, kLinhaPrimeiroMes, 3, colunas);
}

} // namespace

void MontarPlanilhaTerreno(FolhaResultado& folha, const IFonteResultados& fonte)
{
    folha::CriarColunas(folha, {30, 100, 60, 100, 100, 120, 100, 100});
    folha.AdicionarLinhas(kLinhaPrimeiroMes);
    folha::EscreverTitulo(folha, TituloFolha(kTipoTerreno, fonte.TipoEstudo()), 6);
    const char* const cabecalhos[] = {
        "Data Referência", "Mês", "Pagamento do Terreno", "IPTU / FORO", "ITBI, LAUDEMIO e DEMAIS DESPESAS",
        "OUTORGA ONEROSA"};
    // Each of the six land headers covers rows 4 to 6 of its own column, matching the first month
    // on row 7.
    for (int c = 0; c < 6; ++c) folha::EscreverCabecalho(folha, {c + 1, 4, c + 1, 6}, folha::Utf8(cabecalhos[c]));
    EscreverSerieMensal(folha, fonte, SerieResultado::PagamentosTerreno, 4);
}

void MontarPlanilhaFinanciamentoTerreno(FolhaResultado& folha, const IFonteResultados& fonte)
{
    folha::CriarColunas(folha, {30, 100, 60, 100, 100, 100, 100, 100, 100});
    folha.AdicionarLinhas(kLinhaPrimeiroMes);
    folha::EscreverTitulo(folha, TituloFolha(kTipoFinanciamentoTerreno, fonte.TipoEstudo()), 8);
    const char* const cabecalhos[] = {"Data Referência",
                                      "Mês",
                                      "Aporte Recursos",
                                      "Saldo Devedor (sem juros)",
                                      "TAC, TAO, EVT, AJUR, AOPER e OUTROS",
                                      "Amortização",
                                      "Juros",
                                      "Pagamentos"};
    // Financing headers cover rows 5 and 6 only, and the last flag is set for every column from
    // the third on (c >= 2).
    for (int c = 0; c < 8; ++c)
        folha::EscreverCabecalho(folha, {c + 1, 5, c + 1, 6}, folha::Utf8(cabecalhos[c]), c >= 2);
    EscreverSerieMensal(folha, fonte, SerieResultado::FinanciamentoTerreno, 6);
}

void MontarPlanilhaVgv(FolhaResultado& folha, const IFonteResultados& fonte)
{
    const int etapas = folha::EtapasDaFolha(fonte);
    const std::vector<EtapaInstantaneo>& dados = fonte.Entradas().Etapas;
    // Products and price choice of a stage; a stage the inputs lack has none.
    auto produtos = [&dados](int s) -> const std::vector<CProdutoRecord>* {
        return s < static_cast<int>(dados.size()) ? &dados[static_cast<std::size_t>(s)].Produtos : nullptr;
    };
    // Products are counted only for stages the inputs hold, so a stage beyond them adds no product
    // rows.
    int totalProdutos = 0;
    for (int s = 0; s < etapas; ++s)
        if (const auto* p = produtos(s)) totalProdutos += static_cast<int>(p->size());

    folha::CriarColunas(folha, {20, 50, 120, 120, 120, 85, 85, 85, 85, 85, 85, 85, 85});
    // Rows for the title, the totals and each stage block, plus one per product: 2 stages with 3
    // and 4 products give 36 rows.
    folha.AdicionarLinhas(10 * etapas + 9 + totalProdutos);
    folha::EscreverTitulo(folha, TituloFolha(kTipoVgv, fonte.TipoEstudo()), 11);

    const Eigen::MatrixXd vgv = fonte.Serie(SerieResultado::Vgv);
    // Wrong-shaped figures are left out, never guessed: the labels and product tables still stand.
    const bool comValores = vgv.rows() == 5 && vgv.cols() == etapas && etapas > 0;

    const char* const rotulos[] = {"VGV Total", "Total de Unidades Comercializáveis", "Área Comercializável total",
                                   "Preço Unitário Médio Comercializável", "Preço Médio da Unidade"};
    for (int r = 0; r < 5; ++r)
        Celula(folha, {1, 3 + r, 4, 3 + r}, folha::Utf8(rotulos[r]), AlinharEsquerda, false, true);
    folha::EscreverCabecalho(folha, {7, 3, 11, 7}, QStringLiteral("Todas as Etapas"), true);
    if (comValores) {
        // Totals sum each figure over all stages; the averages divide by the summed area or units,
        // e.g. 1,000,000 over 500 m2 gives 2,000, and a zero divisor gives 0 rather than a
        // division by zero.
        const double valor = vgv.row(0).sum();
        const double unidades = vgv.row(1).sum();
        const double area = vgv.row(2).sum();
        const double totais[] = {valor, unidades, area, area != 0.0 ? valor / area : 0.0,
                                 unidades != 0.0 ? valor / unidades : 0.0};
        for (int r = 0; r < 5; ++r) {
            Celula(folha, {5, 3 + r, 6, 3 + r}, totais[r], AlinharDireita, true, true);
            // Only the total value (row 3) and the average unit price (row 7) get this number
            // format.
            if (r == 0 || r == 4) folha.FormatoNumero(3 + r, 5, 2, 2);
        }
    }

    // One converter for the whole sheet: stages that repeat a kind share its one copy too.
    folha::TextosItens textos;
    // Stage blocks start right after the totals block, on row 9.
    int topo = kLinhaPrimeiraEtapaVgv;
    for (int s = 0; s < etapas; ++s) {
        Celula(folha, {1, topo, 9, topo}, QStringLiteral("VGV - Áreas Comercializáveis"), AlinharCentro, true, true,
               folha::kFundoTitulo, folha::kTextoTitulo);
        Celula(folha, {10, topo, 10, topo}, QStringLiteral("Etapa"), AlinharCentro, true, false);
        Celula(folha, {11, topo, 11, topo}, s + 1, AlinharCentro, true, false);
        for (int r = 0; r < 5; ++r) {
            const int linha = topo + 1 + r;
            Celula(folha, {1, linha, 4, linha}, r == 0 ? QStringLiteral("VGV da Etapa") : folha::Utf8(rotulos[r]),
                   AlinharEsquerda, false, true);
            if (comValores) Celula(folha, {5, linha, 6, linha}, vgv(r, s), AlinharDireita, false, true);
        }
        // An empty merged box beside the five stage figures, filling columns 7-11 like the
        // all-stages header does above.
        Celula(folha, {7, topo + 1, 11, topo + 5}, QString(), AlinharEsquerda, false, true);

        // The product header takes two rows (topo+6 and topo+7), since the price header splits
        // into four sub-columns; products start at topo+8.
        const int cabecalho = topo + 6;
        const std::pair<int, const char*> colunas[] = {{1, "Item"},
                                                       {2, "Tipo"},
                                                       {3, "Subtipo"},
                                                       {4, "Tipologia"},
                                                       {5, "Quantidade (Und.)"},
                                                       {6, "Área Referênia"},
                                                       {11, "Total do Item(R$)"}};
        for (const auto& [coluna, texto] : colunas)
            Celula(folha, {coluna, cabecalho, coluna, cabecalho + 1}, folha::Utf8(texto), AlinharCentro, true, true);
        Celula(folha, {7, cabecalho, 10, cabecalho}, QStringLiteral("Preço referencial (R$ / m2)"), AlinharCentro, true,
               true);
        const char* const precos[] = {"Mínimo", "Médio", "Máximo", "Arbitrado"};
        for (int p = 0; p < 4; ++p)
            Celula(folha, {7 + p, cabecalho + 1, 7 + p, cabecalho + 1}, folha::Utf8(precos[p]), AlinharCentro, true,
                   true);

        const auto* lista = produtos(s);
        // PrecoVendas indexes the four price columns (minimum, mean, maximum, arbitrated); -1
        // marks a stage the inputs lack, which then has no products.
        const int escolha = lista ? dados[static_cast<std::size_t>(s)].PrecoVendas : -1;
        const int qtd = lista ? static_cast<int>(lista->size()) : 0;
        for (int j = 0; j < qtd; ++j) {
            const CProdutoRecord& p = (*lista)[static_cast<std::size_t>(j)];
            const int linha = cabecalho + 2 + j;
            auto unica = [linha](int coluna) { return IntervaloFolha{coluna, linha, coluna, linha}; };
            Celula(folha, unica(1), j + 1, AlinharCentro, false, true);
            Celula(folha, unica(2), textos(p.tipo), AlinharEsquerda, false, true);
            Celula(folha, unica(3), textos(p.subTipo), AlinharEsquerda, false, true);
            Celula(folha, unica(4), textos(p.tipologia), AlinharEsquerda, false, true);
            Celula(folha, unica(5), p.quantidade, AlinharCentro, false, true);
            Celula(folha, unica(6), p.area, AlinharCentro, false, true);
            const double valores[] = {p.valorMinimo, p.valorMedio, p.valorMaximo, p.valorArbitrado};
            // The price column the stage chose is shaded with the header colour; the others keep
            // the body colour.
            for (int c = 0; c < 4; ++c)
                Celula(folha, unica(7 + c), valores[c], AlinharDireita, false, true,
                       c == escolha ? folha::kFundoCabecalho1 : folha::kFundoCorpo);
            // A choice outside 0..3 gives a total of 0; otherwise 10 units of 50 m2 at a chosen
            // mean of 8,000 give 4,000,000.
            const double preco = escolha >= 0 && escolha <= 3 ? valores[escolha] : 0.0;
            Celula(folha, unica(11), p.quantidade * p.area * preco, AlinharDireita, false, true);
        }
        // The next stage starts after 8 fixed rows and this stage's products: a block on row 9
        // with 3 products leads to row 20.
        topo += 8 + qtd;
    }
}

void MontarPlanilhaVendas(FolhaResultado& folha, const IFonteResultados& fonte, bool recebimentos)
{
    // The flag picks both the title kind and the series together: receipts use kind 10 with
    // Recebimentos, sales speed uses kind 4 with VelocidadeVendas.
    folha::MontarFolhaPartesEtapas(
        folha, fonte, TituloFolha(recebimentos ? kTipoRecebimentos : kTipoVelocidadeVendas, fonte.TipoEstudo()),
        recebimentos ? SerieResultado::Recebimentos : SerieResultado::VelocidadeVendas);
}

void MontarPlanilhaVelocidadeVendas(FolhaResultado& folha, const IFonteResultados& fonte)
{
    MontarPlanilhaVendas(folha, fonte, false);
}

void MontarPlanilhaRecebimentos(FolhaResultado& folha, const IFonteResultados& fonte)
{
    MontarPlanilhaVendas(folha, fonte, true);
}
