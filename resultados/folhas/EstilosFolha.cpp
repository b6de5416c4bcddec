/*
 * Writes styled cells for the sheet builders. A range that covers one cell becomes a plain cell
 * write, and a larger one becomes a single merged cell. Either way the cell is vertically centred
 * and takes the style's alignment, weight, wrap and colours. The number writers write the value
 * first and then set its numeric format.
 */
#include "resultados/folhas/EstilosFolha.h"

namespace folha {

void Escrever(FolhaResultado& folha, const IntervaloFolha& intervalo, const ValorCelula& valor, const Estilo& estilo)
{
    const IntervaloFolha n = intervalo.Normalizado();
    if (n.colunaEsquerda == n.colunaDireita && n.linhaTopo == n.linhaBase)
        Escrever(folha, n.linhaTopo, n.colunaEsquerda, valor, estilo);
    else
        folha.EscreverCelulaMesclada(n, valor, estilo.alinhamento, kVerticalMeio, true, estilo.negrito, estilo.quebra,
                                     estilo.fundo, estilo.texto);
}

void Escrever(FolhaResultado& folha, int linha, int coluna, const ValorCelula& valor, const Estilo& estilo)
{
    folha.EscreverCelula(linha, coluna, valor, estilo.alinhamento, kVerticalMeio, true, estilo.negrito, estilo.quebra,
                         estilo.fundo, estilo.texto);
}

void EscreverNumero(FolhaResultado& folha, int linha, int coluna, double valor, const Estilo& estilo, Formato formato,
                    const char* traco)
{
    // Only an exact 0.0 with a non-null traco becomes text. The format is still set on that cell,
    // so a dash cell carries the same decimals and unit as its neighbours.
    if (traco && valor == 0.0)
        Escrever(folha, linha, coluna, QString::fromUtf8(traco), estilo);
    else
        Escrever(folha, linha, coluna, valor, estilo);
    folha.FormatoNumero(linha, coluna, formato.decimais, formato.unidade);
}

void EscreverNumero(FolhaResultado& folha, const IntervaloFolha& intervalo, double valor, const Estilo& estilo,
                    Formato formato)
{
    Escrever(folha, intervalo, valor, estilo);
    const IntervaloFolha n = intervalo.Normalizado();
    // Only the top-left cell of the normalized range gets the numeric format.
    folha.FormatoNumero(n.linhaTopo, n.colunaEsquerda, formato.decimais, formato.unidade);
}

} // namespace folha
