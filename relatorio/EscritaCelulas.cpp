/*
 * Turns template references such as "D4" into row and column numbers and passes each typed write
 * to the worksheet engine at that cell. Block copies also carry column widths across, so a copied
 * block shows its values as its source does.
 */
#include "relatorio/EscritaCelulas.h"

#include "plataforma/texto/Colunas.h"

#include <charconv>
#include <string>

EnderecoCelula EnderecoA1(std::string_view referencia)
{
    // Counts the leading ASCII letters, in either case, and hands them to ColunaParaNumero as they
    // are.
    std::size_t letras = 0;
    while (letras < referencia.size() && ((referencia[letras] >= 'A' && referencia[letras] <= 'Z') ||
                                          (referencia[letras] >= 'a' && referencia[letras] <= 'z')))
        ++letras;
    EnderecoCelula e;
    e.coluna = ColunaParaNumero(referencia.substr(0, letras));
    const char* inicio = referencia.data() + letras;
    const char* fim = referencia.data() + referencia.size();
    // Parses the digits that follow the letters. For "D4", letras is 1 and linha is 4, and resto
    // reaches fim.
    const auto [resto, erro] = std::from_chars(inicio, fim, e.linha);
    // Rejects "4" (no letters), "D" (no digits), "D4x" (trailing text), a row too large for int,
    // and "D-4", which from_chars reads as -4.
    if (letras == 0 || e.coluna <= 0 || erro != std::errc() || resto != fim || inicio == fim || e.linha <= 0)
        throw ErroPlanilha(StatusPlanilha::ArgumentoInvalido, "IPlanilha",
                           "endereço inválido: " + std::string(referencia));
    return e;
}

void LimparCelula(IPlanilha& folha, EnderecoCelula c) { folha.Celula(c.linha, c.coluna)->Limpar(); }

void EscreverTexto(IPlanilha& folha, EnderecoCelula c, std::string_view texto)
{
    // The engine writes an empty text as a blank cell: a text cell holding "" would turn the report's own "+" and
    // "<>0" formulas over it into #VALUE!.
    folha.GravarTexto(c.linha, c.coluna, texto);
}

void EscreverReal(IPlanilha& folha, EnderecoCelula c, double valor) { folha.GravarReal(c.linha, c.coluna, valor); }

void EscreverInteiro(IPlanilha& folha, EnderecoCelula c, std::int32_t valor)
{
    folha.GravarInteiro(c.linha, c.coluna, valor);
}

void EscreverFormula(IPlanilha& folha, EnderecoCelula c, std::string_view formula)
{
    folha.GravarFormula(c.linha, c.coluna, formula);
}

void CopiarBloco(IPlanilha& folha, std::string_view bloco, int linha, int coluna)
{
    // A single cell such as "G12" has no colon, so fim equals inicio and only one column is
    // widened.
    const std::size_t dois = bloco.find(':');
    const EnderecoCelula inicio = EnderecoA1(bloco.substr(0, dois));
    const EnderecoCelula fim = dois == std::string_view::npos ? inicio : EnderecoA1(bloco.substr(dois + 1));
    folha.Intervalo(bloco)->CopiarPara(linha, coluna, 3);
    for (int c = inicio.coluna; c <= fim.coluna; ++c) {
        // Copying "G12:I24" to column 20 maps columns 7, 8 and 9 to 20, 21 and 22.
        const int destino = coluna + c - inicio.coluna;
        const double largura = folha.LerLarguraColuna(c);
        // Widths only grow here, so a destination that is already wider keeps its width.
        if (largura > folha.LerLarguraColuna(destino)) folha.GravarLarguraColuna(destino, largura);
    }
}
