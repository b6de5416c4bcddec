#pragma once

// The cell styles the builders of the stage, cash-flow and Monte Carlo sheets share, and one writer for all of
// them: every cell bordered and vertically centred, a range of more than one cell merged before it is written.
// Number formats are (decimals, unit kind) pairs after CFormatoNumero's units.

#include "resultados/ConvencoesFolha.h"
#include "resultados/folhas/AuxiliaresFolha.h"
#include "resultados/vocabulario/Vocabulario.h"

namespace folha {

struct Estilo {
    int alinhamento = AlinharDireita;
    bool negrito = false;
    bool quebra = false;
    CorRgb fundo = kFundoCorpo;
    CorRgb texto = kTextoCorpo;
};

inline constexpr Estilo kTitulo{AlinharCentro, true, true, kFundoTitulo, kTextoTitulo};
inline constexpr Estilo kCabecalho{AlinharCentro, true, true, kFundoCabecalho1};
inline constexpr Estilo kCabecalho2{AlinharCentro, true, true, kFundoCabecalho2};
inline constexpr Estilo kCabecalhoBranco{AlinharCentro, true, true, kFundoCorpo};
inline constexpr Estilo kValor{AlinharDireita, false, false, kFundoCorpo};
inline constexpr Estilo kValorQuebra{AlinharDireita, false, true, kFundoCorpo};
inline constexpr Estilo kTotal{AlinharDireita, true, true, kFundoCorpo};
inline constexpr Estilo kRotulo{AlinharEsquerda, false, true, kFundoCorpo};

// The same style on another background.
constexpr Estilo ComFundo(Estilo estilo, CorRgb fundo)
{
    estilo.fundo = fundo;
    return estilo;
}

struct Formato {
    int decimais = 2;
    int unidade = 0;
};

inline constexpr Formato kSimples{2, 0};
inline constexpr Formato kReais{2, 2};
inline constexpr Formato kPorcento{2, 1};
inline constexpr Formato kPorcento4{4, 1};
inline constexpr Formato kReaisPorMetro{2, 3};

void Escrever(FolhaResultado& folha, const IntervaloFolha& intervalo, const ValorCelula& valor, const Estilo& estilo);
void Escrever(FolhaResultado& folha, int linha, int coluna, const ValorCelula& valor, const Estilo& estilo);
// A number in its format; an exact zero is written as the text `traco` when one is given.
void EscreverNumero(FolhaResultado& folha, int linha, int coluna, double valor, const Estilo& estilo,
                    Formato formato = kSimples, const char* traco = nullptr);
void EscreverNumero(FolhaResultado& folha, const IntervaloFolha& intervalo, double valor, const Estilo& estilo,
                    Formato formato = kSimples);

// The text of a stored code in a vocabulary table, with the table's own rule for a code outside it.
inline QString Vocabulo(vocabulario::Tabela tabela, int codigo) { return Utf8(vocabulario::texto(tabela, codigo)); }

} // namespace folha
