/*
 * Implements the helpers several sheets share: cached text conversion, the stage-count clamp, the
 * accumulated shares, the monthly rows of a series and the whole stage-shares sheet.
 * MontarFolhaPartesEtapas builds the shape and headers before it reads the series, so a throwing
 * Serie still leaves them on the sheet. It then grows the rows to fit the months and writes the
 * stage columns while summing each month's total. The all-stage shares are derived from those
 * totals, and one chart per stage is inserted last.
 */
#include "resultados/folhas/AuxiliaresFolha.h"

#include "resultados/ConvencoesFolha.h"
#include "resultados/GraficosResultado.h"

#include <algorithm>
#include <cmath>

namespace folha {

QString TextosItens::operator()(const TextoPartilhado& texto)
{
    const std::wstring* buffer = texto.Armazenamento();
    // A text without storage becomes an empty QString and is not cached.
    if (!buffer) return {};
    // The cache is keyed by the buffer's address, so each buffer is converted only on its first
    // call. Later calls return the stored QString, which Qt shares implicitly.
    const auto [posicao, novo] = m_convertidos.try_emplace(buffer);
    if (novo) posicao->second = QString::fromStdWString(*buffer);
    return posicao->second;
}

namespace {

// The headers of the stage-shares sheet are single lines.
void CabecalhoLinhaUnica(FolhaResultado& folha, const IntervaloFolha& intervalo, const QString& texto, bool secundario)
{
    // This matches EscreverCabecalho except for the last flag, which is false, so the text is not
    // wrapped.
    folha.EscreverCelulaMesclada(intervalo, texto, AlinharCentro, kVerticalMeio, true, true, false,
                                 secundario ? kFundoCabecalho2 : kFundoCabecalho1, kTextoCorpo);
}

} // namespace

// For example, a count of 12 lays out 10 stages and a count of -1 lays out none.
int EtapasDaFolha(const IFonteResultados& fonte) { return std::clamp(fonte.QtdEtapas(), 0, kMaxEtapas); }

PartesAcumuladas CalcularPartesAcumuladas(const Eigen::Ref<const Eigen::VectorXd>& valores)
{
    PartesAcumuladas partes;
    partes.acumulado = Eigen::VectorXd::Zero(valores.size());
    partes.mensal = Eigen::VectorXd::Zero(valores.size());
    const double total = valores.sum();
    // An explicit test: min(1, x / 0) would pass a NaN through as 1.
    if (total == 0.0 || !std::isfinite(total)) return partes;
    partes.valido = true;
    double soma = 0.0;
    double anterior = 0.0;
    for (Eigen::Index k = 0; k < valores.size(); ++k) {
        soma += valores(k);
        // With values 2, 3, 5 (total 10), acumulado is 0.2, 0.5, 1.0 and mensal is 0.2, 0.3, 0.5.
        // With values 6, 5, -1 the cap turns 1.1 into 1.0, giving acumulado 0.6, 1.0, 1.0 and
        // mensal 0.6, 0.4, 0.0.
        const double parte = std::min(1.0, soma / total);
        partes.acumulado(k) = parte;
        partes.mensal(k) = parte - anterior;
        anterior = parte;
    }
    return partes;
}

void EscreverMesesSerie(FolhaResultado& folha, double dataEstudo, const Eigen::MatrixXd& serie, int primeiraLinha,
                        int primeiraColuna, int colunas)
{
    for (int k = 0; k < serie.rows(); ++k) {
        const int linha = primeiraLinha + k;
        // The label and the index always occupy columns 1-2, whatever primeiraColuna is.
        EscreverRotuloMes(folha, linha, 1, dataEstudo, k);
        for (int j = 0; j < colunas; ++j)
            EscreverNumero(folha, linha, primeiraColuna + j, ValorSerie(serie, k, j), 2, 0, kTraco);
    }
}

void MontarFolhaPartesEtapas(FolhaResultado& folha, const IFonteResultados& fonte, const QString& titulo,
                             SerieResultado serie)
{
    const int etapas = EtapasDaFolha(fonte);
    // Two stages give 18 columns: the margin is 30 wide and the others 85.
    CriarColunas(folha, 3 * etapas + 12, 30, 85);
    // Each stage's chart takes 11 rows, and at least six rows make row 5 exist for the headers;
    // two stages give 22 rows.
    folha.AdicionarLinhas(std::max(11 * etapas, kLinhaPrimeiroMesEtapas));

    EscreverTitulo(folha, titulo, 8);
    const char* const cabecalhos[] = {"Data Referência", "Mês", "% Acumulado", "% Todas Etapas", "Valor"};
    for (int c = 0; c < 5; ++c) CabecalhoLinhaUnica(folha, {c + 1, 5, c + 1, 5}, Utf8(cabecalhos[c]), false);
    const char* const cabecalhosEtapa[] = {"% Acumulado", "% Etapa", "Valor"};
    for (int s = 0; s < etapas; ++s) {
        const int c = ColunaEtapa(s);
        CabecalhoLinhaUnica(folha, {c, 4, c + 2, 4}, QStringLiteral("Etapa: %1").arg(s + 1), false);
        for (int q = 0; q < 3; ++q) CabecalhoLinhaUnica(folha, {c + q, 5, c + q, 5}, Utf8(cabecalhosEtapa[q]), true);
    }

    // If Serie throws here, the sheet keeps its columns, title and headers.
    const Eigen::MatrixXd s = fonte.Serie(serie);
    const int meses = static_cast<int>(s.rows());
    // The rows grow so that the last month has its row: 30 months need 36 rows.
    if (folha.QtdLinhas() < meses + kLinhaPrimeiroMesEtapas)
        folha.AdicionarLinhas(meses + kLinhaPrimeiroMesEtapas - folha.QtdLinhas());

    Eigen::VectorXd totais = Eigen::VectorXd::Zero(meses);
    for (int k = 0; k < meses; ++k) {
        const int linha = kLinhaPrimeiroMesEtapas + k;
        EscreverRotuloMes(folha, linha, 1, fonte.DataEstudo(), k);
        for (int e = 0; e < etapas; ++e) {
            const int c = ColunaEtapa(e);
            // Stage e reads columns 3e, 3e + 1 and 3e + 2. The shares show 4 decimals, and the
            // value uses unit 2 with 2 decimals.
            EscreverPercentual(folha, linha, c, ValorSerie(s, k, 3 * e), 4, kTracoEspacado);
            EscreverPercentual(folha, linha, c + 1, ValorSerie(s, k, 3 * e + 1), 4, kTracoEspacado);
            const double valor = ValorSerie(s, k, 3 * e + 2);
            EscreverNumero(folha, linha, c + 2, valor, 2, 2, kTracoEspacado);
            // The totals sum the raw values, negatives included. A zero or negative total shows
            // the spaced dash in column 5 instead of a number.
            totais(k) += valor;
        }
        if (totais(k) > 0.0)
            EscreverNumero(folha, linha, 5, totais(k), 2, 2);
        else
            EscreverCorpo(folha, linha, 5, Utf8(kTracoEspacado));
    }

    const PartesAcumuladas partes = CalcularPartesAcumuladas(totais);
    for (int k = 0; k < meses; ++k) {
        const int linha = kLinhaPrimeiroMesEtapas + k;
        // Months whose all-stage accumulated share is exactly 0, such as leading months before any
        // value, show dashes in columns 3-4.
        if (!partes.valido || partes.acumulado(k) == 0.0) {
            EscreverCorpo(folha, linha, 3, Utf8(kTracoEspacado));
            EscreverCorpo(folha, linha, 4, Utf8(kTracoEspacado));
            continue;
        }
        EscreverPercentual(folha, linha, 3, partes.acumulado(k), 4, kTracoEspacado);
        EscreverPercentual(folha, linha, 4, partes.mensal(k), 4, kTracoEspacado);
    }

    // With fewer than two months, the sheet gets no charts.
    if (meses < 2) return;
    for (int e = 0; e < etapas; ++e) {
        // Stage e's chart is numbered e. A refused insertion skips only that stage.
        DescricaoGrafico* grafico = folha.InserirGrafico(FaixaGraficoEtapa(etapas, e), e);
        if (!grafico) continue;
        // The stage's accumulated share goes in column 0 and its monthly share in column 1, the
        // layout MontarGraficoEtapa reads.
        Eigen::MatrixXd partesEtapa(meses, 2);
        for (int k = 0; k < meses; ++k) {
            partesEtapa(k, 0) = ValorSerie(s, k, 3 * e);
            partesEtapa(k, 1) = ValorSerie(s, k, 3 * e + 1);
        }
        GraficosResultado::MontarGraficoEtapa(*grafico, e, partesEtapa);
    }
}

} // namespace folha
