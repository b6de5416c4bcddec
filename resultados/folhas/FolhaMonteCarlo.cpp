/*
 * Builds the Monte Carlo sheet from the source's stored simulation data. Each variable gets a
 * column with its definition in rows 4-14, each scenario gets a row from row 17 holding every
 * sample column, and each sample column gets a histogram to the right of the table. The helpers
 * fill rows 13 and 14, resolving stage and item against the model's inputs and leaving the text
 * empty when they don't resolve. With stored results, the last sample column is the initial
 * investment, with its own header and statistics.
 */
#include "resultados/folhas/FolhaMonteCarlo.h"

#include "modelo/registros/LeituraCodigos.h"
#include "resultados/ConstrutoresFolha.h"
#include "resultados/GraficosResultado.h"
#include "resultados/folhas/EstilosFolha.h"

#include <algorithm>

namespace {

using namespace folha;

constexpr Estilo kRotuloLinha{AlinharEsquerda, false, false, kFundoCabecalho2};
constexpr Estilo kRotuloForte{AlinharEsquerda, true, false, kFundoCabecalho2};
constexpr Estilo kCabecaColuna{AlinharCentro, true, false, kFundoCabecalho2};
constexpr Estilo kCabecaColunaQuebra{AlinharCentro, true, true, kFundoCabecalho2};
constexpr Estilo kFaixa{AlinharEsquerda, false, true, kFundoCabecalho2};
constexpr Estilo kTexto{AlinharEsquerda, false, false, kFundoCorpo};
constexpr Estilo kNumero{AlinharDireita, false, false, kFundoCorpo};
constexpr Estilo kContador{AlinharCentro, false, false, kFundoCorpo};

// Scenario s goes to row 17 + s, below the header row 16.
constexpr int kPrimeiraLinhaCenarios = 17;
constexpr int kAlturaHistograma = 10;
// Each histogram is 10 rows tall and the next one starts 11 rows lower. Histogram j spans rows 6 +
// 11j to 15 + 11j; for j = 2 that is rows 28-37.
constexpr int kPassoHistograma = 11;
constexpr int kPrimeiraLinhaHistograma = 6;

// The value choices of an outside-CUB item, which are not price statistics.
constexpr const char* kEscolhasItemForaCUB[] = {"% do Subtotal p/ CBU", "Gasto Total($)"};

QString Largo(const std::wstring& texto) { return QString::fromStdWString(texto); }

// The 0-based stage a variable names, when the model has it; a stage of 0 means "none".
const EtapaInstantaneo* EtapaDaVariavel(const IFonteResultados& fonte, const MCVariavel& v)
{
    const auto& etapas = fonte.Entradas().Etapas;
    // in 64 bits: the stage comes from the file, where it may be the smallest int
    const long long s = v.Etapa - 1LL;
    // Etapa 0 gives s = -1 and is rejected. Etapa 3 reads index 2, but only if both the source's
    // stage count and the stored vector reach it.
    if (s < 0 || s >= fonte.QtdEtapas() || s >= static_cast<long long>(etapas.size())) return nullptr;
    return &etapas[static_cast<std::size_t>(s)];
}

// Row 13: what the variable drives within its stage.
void EscreverItem(FolhaResultado& folha, int coluna, const IFonteResultados& fonte, const MCVariavel& v)
{
    constexpr int kLinha = 13;
    const EtapaInstantaneo* etapa = EtapaDaVariavel(fonte, v);
    // Sale-price variables name their product as type/subtype/typology, and outside-CUB items name
    // their description. Any other origin shows the raw item number.
    if (v.Origem == OrigemMC::PrecoVenda) {
        QString texto;
        if (etapa) {
            // An item beyond the stage's list reads as the empty product: the two separators alone.
            const CProdutoRecord p = v.Item >= 0 && v.Item < static_cast<int>(etapa->Produtos.size())
                                         ? etapa->Produtos[static_cast<std::size_t>(v.Item)]
                                         : CProdutoRecord{};
            texto = Largo(p.tipo) + QLatin1Char('/') + Largo(p.subTipo) + QLatin1Char('/') + Largo(p.tipologia);
        }
        Escrever(folha, kLinha, coluna, texto, kTexto);
    } else if (v.Origem == OrigemMC::ItemForaCUB) {
        QString texto;
        if (etapa && v.Item >= 0 && v.Item < static_cast<int>(etapa->ItensForaCUB.size()))
            texto = Largo(etapa->ItensForaCUB[static_cast<std::size_t>(v.Item)].descricao);
        Escrever(folha, kLinha, coluna, texto, kTexto);
    } else {
        Escrever(folha, kLinha, coluna, v.Item, kNumero);
    }
}

// Row 14: the value the variable takes, for the origins that choose one.
void EscreverEscolha(FolhaResultado& folha, int coluna, const MCVariavel& v)
{
    constexpr int kLinha = 14;
    // Outside-CUB items take one of the two fixed choices. Origins with no choice get an empty
    // cell in the label style, so the row keeps its shading.
    if (v.Origem == OrigemMC::Nenhuma || v.Origem == OrigemMC::PrecoVenda) {
        Escrever(folha, kLinha, coluna, Vocabulo(vocabulario::Tabela::NomesEstatisticaPreco, v.EscolhaValor), kTexto);
    } else if (v.Origem == OrigemMC::ItemForaCUB) {
        Escrever(folha, kLinha, coluna, QString::fromUtf8(kEscolhasItemForaCUB[ItemNaoZero(v.EscolhaValor)]), kTexto);
    } else {
        Escrever(folha, kLinha, coluna, QString(), kRotuloLinha);
    }
}

} // namespace

void MontarPlanilhaMonteCarlo(FolhaResultado& folha, const IFonteResultados& fonte)
{
    const DadosMonteCarlo dados = fonte.MonteCarlo();
    // Without variables or samples nothing is written, not even columns or rows.
    if (dados.variaveis.empty()) return;
    const Eigen::MatrixXd& amostras = dados.amostras;
    const int cenarios = static_cast<int>(amostras.rows());
    const int m = static_cast<int>(amostras.cols());
    if (cenarios == 0 || m == 0) return;
    const bool resultado = dados.resultado;
    // Example: m = 4 with stored results gives n = 3, with variables in sheet columns 2-4 and the
    // investment in column 5.
    const int n = resultado ? m - 1 : m; // variable columns

    // Samples end at column m + 1, one column stays blank, and the histograms take columns m + 3
    // to m + 6. The floor of 10 keeps the title span 1-8 inside the sheet when m is 1.
    const int qtdColunas = std::max(m + 8, 10);
    for (int c = 0; c < qtdColunas; ++c) folha.AdicionarColuna(c == 0 || c == qtdColunas - 1 ? 20 : c == 1 ? 160 : 100);
    // Enough rows for every histogram too: with few scenarios and many variables they reach below the table.
    const int histogramas = std::min(m, FolhaResultado::kMaxGraficos);
    const int ultimaLinhaHistogramas =
        kPrimeiraLinhaHistograma + kPassoHistograma * (histogramas - 1) + kAlturaHistograma - 1;
    // Example: 5 scenarios and 3 histograms reach row 6 + 22 + 9 = 37, so 38 rows are added
    // instead of 25.
    folha.AdicionarLinhas(std::max(cenarios + 20, ultimaLinhaHistogramas + 1));

    Escrever(folha, {1, 1, 8, 2}, TituloFolha(17, fonte.TipoEstudo()), kTitulo);
    Escrever(folha, 4, 1, QStringLiteral("Nome da variável"), kRotuloForte);
    const char* const rotulos[] = {"Distribuição", "Média", "Desvio Padrão", "Limite Inferior", "Limite Superior"};
    for (int i = 0; i < 5; ++i) Escrever(folha, 5 + i, 1, QString::fromUtf8(rotulos[i]), kRotuloLinha);
    Escrever(folha, 10, 1, QStringLiteral("Associação"), kRotuloForte);
    const char* const associacao[] = {"Etapa", "Origem", "Item", "Valor médio ou mais provável"};
    for (int i = 0; i < 4; ++i) Escrever(folha, 11 + i, 1, QString::fromUtf8(associacao[i]), kRotuloLinha);
    Escrever(folha, 16, 1, QStringLiteral("Cenário"), kCabecaColuna);

    // A sample column without a variable in the list (a file that disagrees with itself) shows its samples only.
    const int definidas = std::min<int>(n, static_cast<int>(dados.variaveis.size()));
    for (int k = 0; k < definidas; ++k) {
        const MCVariavel& v = dados.variaveis[static_cast<std::size_t>(k)];
        // Variable k sits in column k + 2. Its name heads both the definition block (row 4) and
        // the scenario table (row 16).
        const int c = k + 2;
        const QString nome = QString::fromStdWString(v.Nome.Texto());
        Escrever(folha, 4, c, nome, kCabecaColuna);
        Escrever(folha, 5, c, Vocabulo(vocabulario::Tabela::NomesDistribuicaoMC, v.Distribuicao), kTexto);
        const double valores[] = {v.Media, v.DesvioPadrao, v.LimiteInferior, v.LimiteSuperior};
        for (int i = 0; i < 4; ++i) EscreverNumero(folha, 6 + i, c, valores[i], kNumero);
        Escrever(folha, 10, c, QStringLiteral(" "), kFaixa);
        Escrever(folha, 11, c, v.Etapa, kNumero);
        Escrever(folha, 12, c, Vocabulo(vocabulario::Tabela::NomesAlvoVariavelMC, v.Origem), kTexto);
        EscreverItem(folha, c, fonte, v);
        EscreverEscolha(folha, c, v);
        Escrever(folha, 16, c, nome, kCabecaColunaQuebra);
    }

    const QString investimento = QStringLiteral("Investimento Inicial");
    if (resultado) {
        const int c = n + 2;
        Escrever(folha, {c, 4, c, 5}, investimento, kCabecaColunaQuebra);
        const auto& e = dados.estatisticas; // mean, minimum, maximum, standard deviation
        // The statistics are reordered to match rows 6-9 (mean, deviation, lower limit, upper
        // limit), so the minimum and maximum fill the limit rows.
        const double valores[] = {e[0], e[3], e[1], e[2]};
        for (int i = 0; i < 4; ++i) EscreverNumero(folha, 6 + i, c, valores[i], kNumero);
        Escrever(folha, 16, c, investimento, kCabecaColunaQuebra);
    }

    for (int s = 0; s < cenarios; ++s) {
        const int linha = kPrimeiraLinhaCenarios + s;
        Escrever(folha, linha, 1, s + 1, kContador);
        // Every sample column is written, including columns without a defined variable and the
        // investment column.
        for (int j = 0; j < m; ++j) EscreverNumero(folha, linha, 2 + j, amostras(s, j), kNumero);
    }

    // At most 20 charts on a sheet: the columns after the twentieth have no histogram.
    for (int j = 0; j < histogramas; ++j) {
        const int topo = kPrimeiraLinhaHistograma + kPassoHistograma * j;
        DescricaoGrafico* g =
            folha.InserirGrafico({qtdColunas - 5, topo, qtdColunas - 2, topo + kAlturaHistograma - 1}, j);
        // When the sheet refuses a chart, that column gets no histogram and the loop moves on.
        if (!g) continue;
        // Only the last column, and only with stored results, is titled as the investment. The
        // others are numbered by column position.
        const bool ehResultado = resultado && j == m - 1;
        GraficosResultado::MontarGraficoHistograma(
            *g, amostras.col(j), ehResultado ? investimento : QStringLiteral("Variável %1").arg(j + 1));
    }
}
