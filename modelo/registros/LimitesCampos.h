#pragma once

// What a figure of each kind may be, wherever it is typed, pasted or read from a file. A kind's domain is decided
// here once: the data pages, the dialogs, the list tables' columns and the check before every calculation all ask
// the same object, so a value one place refuses is never taken by another, and a file written elsewhere is held to
// what the screens allow.
//
// A domain has the digits the field shows (kept as they always were) and, from what the figure means, a sign and
// bounds in the units the record stores (a share as a fraction, shown × 100).
//
//   kind                    stored range                      why
//   ----------------------  --------------------------------  ---------------------------------------------------
//   count of units          0 .. 99.999, whole                a development sells whole units
//   area (m²)               0 .. 9.999.999.999,99             no area is negative
//   money (R$)              0 .. 9.999.999.999,99             prices, costs and tax bases are paid, not owed
//   CUB value (R$/m²)       0 .. 9.999.999.999,99             a stage priced without it (lots, items by absolute
//                                                             value) holds 0, as every new study does
//   CUB that prices         above 0 .. 9.999.999.999,99       a stage with a CUB item of some area, or an item
//                                                             priced by "% do CUB", would cost nothing at 0
//   share of a whole        0 .. 1 (0 .. 100 %)               commissions, tax rates, swapped shares: at most all
//   coefficient             0 .. 999,9999                     plot ratios and area factors are not negative
//   rate (a.a. or a.m.)     above -1 .. 9,999999              a real rate can fall below zero (deflation, a loss),
//                           (above -100 % .. 999,9999 %)      but never take away more than all: at -100 % the
//                                                             monthly equivalent has no meaning
//   month from study start  0 .. 1.200                        a study starts at month 0 and lasts at most 100 years;
//                                                             also a count of months that may be none (a grace, a
//                                                             number of instalments not used)
//   date (serial day)       0 .. 2.958.465, whole             up to 31/12/9999; 0 where no date was given
//   term in months          1 .. 1.200                        a term of no month pays nothing
//
//   -- list tables' columns and lists --
//   BDI, share of the CUB   0 .. 1 (0 .. 100 %)               the share kind: a mark-up on an item's cost, or an
//                                                             item priced as a share of the stage's CUB cost
//   input quantity          0 .. 999.999.999, whole           inputs are bought by the tonne, bag or metre: far
//                                                             more than a count of units, never negative
//   schedule weight         0 .. 9.999.999.999,99             the similar-works and existing-schedule lists weigh
//                                                             each month (the schedule takes each value's share of
//                                                             the sum): a month cannot take back works
//   receivables count/month 0 .. 1.000, whole                 instalments, extra-payment and transfer months of the
//                                                             receivables grid, 0 when unused
//
// Results (a land value, a present value, a rate of return) are not typed and have no domain: a negative land value
// from sound inputs is an answer, not an error.

#include "modelo/registros/p_Propriedades.h" // kMaxEtapas, kMaxEmprestimos

#include <cmath>

struct LimiteCampo {
    int inteiros; // digits before the decimal separator
    int decimais;
    // The largest value the digits hold (9.999.999.999,99 for 10 and 2).
    double Maximo() const { return std::pow(10.0, inteiros) - std::pow(10.0, -decimais); }
};

// A count of units (products, swapped units): whole numbers.
inline constexpr LimiteCampo kLimiteQuantidade{5, 0};
// An area in m².
inline constexpr LimiteCampo kLimiteArea{10, 2};
// A unit price or a cost in R$.
inline constexpr LimiteCampo kLimiteValor{10, 2};
// A share as shown (× 100): "12,5" for 12,5 %.
inline constexpr LimiteCampo kLimitePercentual{3, 4};
// A plain coefficient (plot ratios, the equivalent-area factor).
inline constexpr LimiteCampo kLimiteCoeficiente{3, 4};
// A rate as shown (× 100), with its sign.
inline constexpr LimiteCampo kLimiteTaxa{3, 4};
// A month or a number of months.
inline constexpr LimiteCampo kLimiteMes{4, 0};

struct DominioCampo {
    LimiteCampo digitos;         // as the field shows the value
    double minimo;               // stored units
    double maximo;               // stored units
    bool minimoExcluido = false; // the least value itself is refused (a CUB of 0, a rate of -100 %)
    double escala = 1.0;         // shown = stored × escala (100 for a share kept as a fraction)
    bool inteiro = false;        // whole numbers only

    // NaN and the infinities are never in a domain.
    bool Contem(double armazenado) const
    {
        if (!std::isfinite(armazenado)) return false;
        if (minimoExcluido ? !(armazenado > minimo) : !(armazenado >= minimo)) return false;
        if (armazenado > maximo) return false;
        return !inteiro || armazenado == std::floor(armazenado);
    }
    double MinimoExibido() const { return minimo * escala; }
    double MaximoExibido() const { return maximo * escala; }
};

inline constexpr double kMaximoValor = 9999999999.99;
inline constexpr int kMesMaximoEstudo = 1200;

inline constexpr DominioCampo kDominioQuantidade{kLimiteQuantidade, 0.0, 99999.0, false, 1.0, true};
inline constexpr DominioCampo kDominioArea{kLimiteArea, 0.0, kMaximoValor};
inline constexpr DominioCampo kDominioValor{kLimiteValor, 0.0, kMaximoValor};
inline constexpr DominioCampo kDominioCUB{kLimiteValor, 0.0, kMaximoValor};
inline constexpr DominioCampo kDominioCUBOrcamento{kLimiteValor, 0.0, kMaximoValor, true};
inline constexpr DominioCampo kDominioParticipacao{kLimitePercentual, 0.0, 1.0, false, 100.0};
inline constexpr DominioCampo kDominioCoeficiente{kLimiteCoeficiente, 0.0, 999.9999};
inline constexpr DominioCampo kDominioTaxa{kLimiteTaxa, -1.0, 9.999999, true, 100.0};
// A monthly rate stored with its annual equivalent (the receivables' correction typed by the month), so that the
// annual figure stored with it stays a rate: at most the monthly equivalent of the largest rate,
// (1 + 9,999999)^(1/12) - 1, cut to the decimals a rate shows; at least -95,5 %, below which the twelfth power
// vanishes in the arithmetic and the annual figure comes out as -100 %.
inline constexpr DominioCampo kDominioTaxaMensalComAnual{kLimiteTaxa, -0.955, 0.221188, false, 100.0};
inline constexpr DominioCampo kDominioMes{kLimiteMes, 0.0, kMesMaximoEstudo, false, 1.0, true};
inline constexpr DominioCampo kDominioPrazo{kLimiteMes, 1.0, kMesMaximoEstudo, false, 1.0, true};

// ---- Kinds of the data pages ----

// A date kept as a serial day (day 1 is 01/01/1900).
inline constexpr int kUltimoDiaSerial = 2958465; // 31/12/9999
inline constexpr DominioCampo kDominioData{{7, 0}, 0.0, kUltimoDiaSerial, false, 1.0, true};

// ---- Kinds of the dialogs (CUB per stage, rates, taxes, loans, Monte Carlo) ----
//
//   kind                    stored range                      why
//   ----------------------  --------------------------------  ---------------------------------------------------
//   month of the year       0 .. 12, whole                    a yearly fee's first payment month; the fee counts
//                                                             months of the year, so 0 and 12 are both December
//   instalments in a year   0 .. 12, whole                    a yearly fee is paid in at most twelve parts (0 is
//                                                             taken as one)
//   market beta             -999,9999 .. 999,9999             an asset can move against the market: a negative
//                                                             beta is rare but real
//   economic value (R$)     -9.999.999.999,99 ..              the present value at the risk-free rate is a result
//                           9.999.999.999,99                  the user copies in: a loss is negative
//
// The other figures of the dialogs take the common kinds: CUB values kDominioCUB (kDominioCUBOrcamento where a
// stage's budget is priced in it, and for a Monte Carlo variable, whose samples price it); tax rates, the shares of
// capital and the income-tax rate kDominioParticipacao; discount, CAPM, MTIR rates and the correction index
// kDominioTaxa; money kDominioValor (a standard deviation of money too: never negative); a count of standard deviations
// kDominioCoeficiente. A Monte Carlo variable's limits take the kind of the figure its samples replace
// (DominioDaVariavelMC, modelo/registros/DominioVariavelMC.h).

inline constexpr DominioCampo kDominioMesDoAno{kLimiteMes, 0.0, 12.0, false, 1.0, true};
inline constexpr DominioCampo kDominioParcelasAno{kLimiteMes, 0.0, 12.0, false, 1.0, true};
inline constexpr DominioCampo kDominioBeta{kLimiteCoeficiente, -999.9999, 999.9999};
inline constexpr DominioCampo kDominioValorEconomico{kLimiteValor, -kMaximoValor, kMaximoValor};

// ---- Kinds of the list tables' columns and lists ----

// An input's quantity: whole, as the table takes it, with room for what a building consumes.
inline constexpr LimiteCampo kLimiteQuantidadeInsumo{9, 0};
inline constexpr DominioCampo kDominioQuantidadeInsumo{kLimiteQuantidadeInsumo, 0.0, 999999999.0, false, 1.0, true};
// A value of the similar-works or existing-schedule list.
inline constexpr DominioCampo kDominioPesoCronograma{kLimiteValor, 0.0, kMaximoValor};
// Instalment counts and months of the receivables grid.
inline constexpr int kPrazoMaximoCondicao = 1000;
inline constexpr DominioCampo kDominioPrazoCondicao{kLimiteMes, 0.0, kPrazoMaximoCondicao, false, 1.0, true};

// ---- Stored codes and lengths ----
//
// A code is the index of a choice in its list, as the file keeps it; a page shows it as a list, and a code past the
// list's end is no choice at all (a schedule kind of 7 would run as none of the four). How each code is read, and
// the yes/no codes read as zero or not zero that take any value, are in LeituraCodigos.h. Lengths and counts of
// instalments in months take kDominioMes: 0 says "none" where a figure may be left unused, and 1.200 months is
// the longest study.
//
//   kind                          stored range   why
//   ----------------------------  -------------  -----------------------------------------------------------------
//   study kind                    1 .. 3         involutive, feasibility, land value for a swap
//   stage count                   1 .. 10        the data sheet holds ten stage bands
//   loan count                    0 .. 10        the data sheet holds ten loan bands
//   rows of a stage's list        0 .. 999       a stage's band of the data sheet holds 999 rows
//   typology                      0 .. 5         the six typologies of the header
//   works schedule kind           0 .. 3         "Linear", "Curva S", "Obra Similar", "Cronograma Existente"
//   sales distribution            0 .. 1         "Linear", "2 a 4 períodos"
//   price choice                  0 .. 3         "Mínimo", "Médio", "Máximo", "Arbitrado" (sales and land)
//   credit amortisation system    0 .. 3         "Americano", the two Price kinds, "Montante"
//   receivables amortisation      0 .. 2         "Price", "SAC", "Gradiente"
//   release of the financing      0 .. 1         "Na execução das obras", "No início das obras"
//   ISS-QN form                   0 .. 1         inside or outside the works budget
//   tax regime                    0 .. 3         lowest tax, RET, Lucro Presumido, Lucro Real
//   land-fee mode                 0 .. 2         money, share of the declared value, share of the market value
//   swap kind                     0 .. 4         none, two by area, two by units
//   land payment                  0 .. 2         money, swap, part of each
//   land market-value reference   0 .. 2         unit value, share of the VGV, involutive value
//   price index                   0 .. 6         "Não Informado" and the six indices
//   budget correction index       0 .. 5         "INCC" .. "Outro"
//   yes/no                        0 .. 1         "Não", "Sim"
//   discount-rate method          0 .. 7         "Justificada" .. "TDI"
//   brokerage                     0 .. 1         "Deduzida", "Inclusa"
//   who bears a sales expense     0 .. 1         "Ônus Comprador", "Ônus Incorporador"
//   marketing budget              0 .. 1         "Analítica", "Sintética"

// A whole number from `primeiro` to `ultimo`, shown with as many digits as the last one needs.
constexpr DominioCampo DominioCodigo(int ultimo, int primeiro = 0)
{
    int digitos = 1;
    for (int resto = ultimo / 10; resto > 0; resto /= 10) ++digitos;
    return {{digitos, 0}, double(primeiro), double(ultimo), false, 1.0, true};
}

inline constexpr DominioCampo kDominioTipoEstudo = DominioCodigo(3, 1);
inline constexpr DominioCampo kDominioQtdEtapas = DominioCodigo(kMaxEtapas, 1);
inline constexpr DominioCampo kDominioQtdEmprestimos = DominioCodigo(kMaxEmprestimos);
// Rows of a stage's list (products, CUB items, items outside the CUB, inputs): item i of stage s lies in row
// 1000 s + i, so a stage's band holds 999 of them.
inline constexpr DominioCampo kDominioQtdItensLista = DominioCodigo(999);
inline constexpr DominioCampo kDominioTipologia = DominioCodigo(5);
inline constexpr DominioCampo kDominioTipoCronograma = DominioCodigo(3);
inline constexpr DominioCampo kDominioDistribuicaoVendas = DominioCodigo(1);
inline constexpr DominioCampo kDominioEscolhaPreco = DominioCodigo(3);
inline constexpr DominioCampo kDominioSistemaCredito = DominioCodigo(3);
inline constexpr DominioCampo kDominioSistemaRecebimento = DominioCodigo(2);
inline constexpr DominioCampo kDominioLiberacaoRecursos = DominioCodigo(1);
inline constexpr DominioCampo kDominioFormaIssqn = DominioCodigo(1);
inline constexpr DominioCampo kDominioRegimeTributacao = DominioCodigo(3);
inline constexpr DominioCampo kDominioModoTaxaTerreno = DominioCodigo(2);
inline constexpr DominioCampo kDominioTipoPermuta = DominioCodigo(4);
inline constexpr DominioCampo kDominioPagamentoTerreno = DominioCodigo(2);
inline constexpr DominioCampo kDominioReferenciaValorMercado = DominioCodigo(2);
inline constexpr DominioCampo kDominioIndicePreco = DominioCodigo(6);
inline constexpr DominioCampo kDominioIndiceCorrecao = DominioCodigo(5);
inline constexpr DominioCampo kDominioSimNao = DominioCodigo(1);
inline constexpr DominioCampo kDominioMetodoTaxa = DominioCodigo(7);
inline constexpr DominioCampo kDominioModoCorretagem = DominioCodigo(1);
inline constexpr DominioCampo kDominioOnus = DominioCodigo(1);
inline constexpr DominioCampo kDominioModoPPM = DominioCodigo(1);
