/*
 * Implements the shared writers that every sheet builder calls. Each writer fixes the colours,
 * alignment and flags of FolhaResultado's raw EscreverCelula or EscreverCelulaMesclada, so a
 * builder passes only the position and the content. The number writers write the body cell first
 * and then set the number format on that same cell.
 */
#include "resultados/ConvencoesFolha.h"

#include "modelo/registros/Datas.h"

#include <cmath>

namespace folha {

void CriarColunas(FolhaResultado& folha, std::initializer_list<int> larguras)
{
    for (int largura : larguras) folha.AdicionarColuna(largura);
}

void CriarColunas(FolhaResultado& folha, int quantidade, int larguraMargem, int largura)
{
    // Column 0 gets the margin width and every other column gets the common width: quantidade 4
    // with 30 and 85 gives widths 30, 85, 85, 85.
    for (int c = 0; c < quantidade; ++c) folha.AdicionarColuna(c == 0 ? larguraMargem : largura);
}

void EscreverTitulo(FolhaResultado& folha, const QString& titulo, int ultimaColuna)
{
    // std::max keeps the band at least one column wide: an ultimaColuna of 0 or less still merges
    // column 1 alone over rows 1-2.
    folha.EscreverCelulaMesclada({1, 1, std::max(1, ultimaColuna), 2}, titulo, AlinharCentro, kVerticalMeio, true, true,
                                 true, kFundoTitulo, kTextoTitulo);
}

void EscreverCabecalho(FolhaResultado& folha, const IntervaloFolha& intervalo, const QString& texto, bool secundario)
{
    folha.EscreverCelulaMesclada(intervalo, texto, AlinharCentro, kVerticalMeio, true, true, true,
                                 secundario ? kFundoCabecalho2 : kFundoCabecalho1, kTextoCorpo);
}

void EscreverCabecalho(FolhaResultado& folha, int linha, int coluna, const QString& texto, bool secundario)
{
    folha.EscreverCelula(linha, coluna, texto, AlinharCentro, kVerticalMeio, true, true, true,
                         secundario ? kFundoCabecalho2 : kFundoCabecalho1, kTextoCorpo);
}

void EscreverCorpo(FolhaResultado& folha, int linha, int coluna, const ValorCelula& valor, int alinhamento)
{
    folha.EscreverCelula(linha, coluna, valor, alinhamento, kVerticalMeio, true, false, false, kFundoCorpo,
                         kTextoCorpo);
}

void EscreverNumero(FolhaResultado& folha, int linha, int coluna, double valor, int decimais, int unidade,
                    const char* traco)
{
    // Only an exact 0.0 becomes the dash, so a value such as 1e-12 stays a number. A null traco
    // writes zero as a number. The format is set in both cases, so a dashed cell still carries its
    // decimals and unit.
    if (traco && valor == 0.0)
        EscreverCorpo(folha, linha, coluna, QString::fromUtf8(traco));
    else
        EscreverCorpo(folha, linha, coluna, valor);
    folha.FormatoNumero(linha, coluna, decimais, unidade);
}

void EscreverPercentual(FolhaResultado& folha, int linha, int coluna, double fracao, int decimais, const char* traco)
{
    // The dash test runs on the scaled value: a fraction of 0.1234 with 2 decimals shows 12.34,
    // and a fraction of exactly 0 shows traco.
    EscreverNumero(folha, linha, coluna, fracao * 100.0, decimais, 1, traco);
}

QString RotuloMes(double dataEstudo, int mes) { return QString::fromStdString(RotuloMesEstudo(dataEstudo, mes)); }

void EscreverRotuloMes(FolhaResultado& folha, int linha, int coluna, double dataEstudo, int mes)
{
    EscreverCorpo(folha, linha, coluna, RotuloMes(dataEstudo, mes));
    // The month index goes in the next column through the default right-aligned body style.
    EscreverCorpo(folha, linha, coluna + 1, mes);
}

} // namespace folha
