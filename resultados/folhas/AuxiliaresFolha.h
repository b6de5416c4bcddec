#pragma once

// What several result sheets share beyond the conventions: reads clamped to the real shape of a series, the stage
// count a sheet is laid out for, the all-stage accumulated shares, and the whole sheet of monthly shares per stage
// with one chart per stage (sales speed, sales receipts, works schedule).

#include "resultados/IFonteResultados.h"
#include "resultados/grade/FolhaResultado.h"

#include <Eigen/Dense>

#include <string_view>
#include <unordered_map>

namespace folha {

// The sheets' texts are UTF-8 literals and vocabulary entries.
inline QString Utf8(const char* texto) { return QString::fromUtf8(texto); }
inline QString Utf8(std::string_view texto)
{
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// The texts of list items as a sheet shows them. A text items share (one buffer in the snapshot) becomes one QString
// that every cell holding it shares, so a long text every product repeats costs the sheet one copy, not one a row.
// The records must outlive the converter: it remembers their buffers.
class TextosItens {
public:
    QString operator()(const TextoPartilhado& texto);

private:
    std::unordered_map<const std::wstring*, QString> m_convertidos;
};

inline constexpr int kMaxEtapas = 10;

// The number of stages a sheet lays out: the source's count within 0..10, so that a damaged count never sizes a
// sheet or a loop beyond what the model can hold.
int EtapasDaFolha(const IFonteResultados& fonte);

// The entry (linha, coluna) of a series, or 0.0 where the series has none: a kernel that answered its 1 x 1 zero
// matrix, or a series with fewer stages, loans or columns than the sheet lays out, reads as zeros.
inline double ValorSerie(const Eigen::MatrixXd& serie, Eigen::Index linha, Eigen::Index coluna)
{
    return linha >= 0 && coluna >= 0 && linha < serie.rows() && coluna < serie.cols() ? serie(linha, coluna) : 0.0;
}

// Accumulated shares of monthly totals V(0..M-1) in their grand total G: acumulado(k) = (V(0) + ... + V(k)) / G,
// capped at 1, and mensal(k) = acumulado(k) - acumulado(k-1). They run from month 0, so the last month reaches 100 %
// and agrees with the per-stage accumulated columns. Without a total (G exactly 0, or not a number) there are no
// shares: `valido` is false and both vectors are zeros.
struct PartesAcumuladas {
    bool valido = false;
    Eigen::VectorXd acumulado;
    Eigen::VectorXd mensal;
};
PartesAcumuladas CalcularPartesAcumuladas(const Eigen::Ref<const Eigen::VectorXd>& valores);

// One row per month of `serie` from row `primeiraLinha`: the period label and the month index in columns 1-2, then
// the series' columns 0 .. colunas - 1 from grid column `primeiraColuna`, exact zeros as "-". Entries the series
// lacks read as zeros.
void EscreverMesesSerie(FolhaResultado& folha, double dataEstudo, const Eigen::MatrixXd& serie, int primeiraLinha,
                        int primeiraColuna, int colunas);

// The sheet of kinds "VELOCIDADE DE VENDAS", "RECEBIMENTO DE VENDAS" and "CRONOGRAMA DE OBRAS": a series with three
// columns per stage (accumulated share, month's share, month's value) laid out as
//   columns 3n + 12 (A 30 wide, the others 85), rows at least 11n and months + 6;
//   title band over columns 1-8; row 5 "Data Referência", "Mês", "% Acumulado", "% Todas Etapas", "Valor";
//   stage s at columns 6 + 3s .. 8 + 3s under "Etapa: s+1" on row 4;
//   one row per month from row 6: the stage columns (exact zeros as " - ", shares x 100 with 4 decimals, values in
//   R$), the month's total in column 5 (" - " unless above 0), the accumulated shares of the totals in columns 3-4;
//   with at least two months, stage s's chart over columns 3n + 7 .. 3n + 10 and rows 11s + 1 .. 11s + 10.
// The series is read within its real shape: missing stages or months read as zeros.
void MontarFolhaPartesEtapas(FolhaResultado& folha, const IFonteResultados& fonte, const QString& titulo,
                             SerieResultado serie);

// Geometry of that sheet, for its readers and tests.
inline constexpr int kLinhaPrimeiroMesEtapas = 6;
inline int ColunaEtapa(int etapa) { return 6 + 3 * etapa; }
inline IntervaloFolha FaixaGraficoEtapa(int etapas, int etapa)
{
    return {3 * etapas + 7, 11 * etapa + 1, 3 * etapas + 10, 11 * etapa + 10};
}

} // namespace folha
