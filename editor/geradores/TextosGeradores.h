/*
 * Message templates the Monte Carlo generators use when they refuse a variable or cannot finish
 * generating it, each one opening with the %1 placeholder so that the variable's name leads the
 * message.
 */
#pragma once

// The generators' texts, in one place. %1 is the variable's name.

inline constexpr const char* kMsgSemDistribuicao = "%1 . Esta variável não está associada a uma distribuição de "
                                                   "probabilidades. Reveja a definição para esta variável.";
inline constexpr const char* kMsgMediaForaDosLimites =
    "%1. O valor médio deverá estar entre o limite inferior e o limite superior.";
inline constexpr const char* kMsgLimitesUniforme =
    "%1. Limite inferior não pode ser igual ou maior do que o limite superior..";
inline constexpr const char* kMsgDesvioNaoPositivo = "%1. Desvio padrão não pode ser zero ou negativo.";
inline constexpr const char* kMsgLimiteNegativo = "%1. Os limites inferior e superior não podem ser negativos.";
inline constexpr const char* kMsgLimitesInvertidos = "%1. Limite inferior não pode ser maior do que o limite superior.";
inline constexpr const char* kMsgMediaLogNormal = "%1. A média de uma variável LogNormal deve ser maior que zero.";
inline constexpr const char* kMsgQuantidadeAmostra = "%1. A quantidade de valores a gerar deve ser maior que zero.";
// Used when the limits can be seen to hold no probability before any drawing. The next text is for
// when the draws themselves kept falling outside the limits; its %2 takes the number of attempts.
inline constexpr const char* kMsgLimitesSemProbabilidade =
    "%1. Nenhum valor da distribuição cai entre o limite inferior e o limite superior. Reveja os limites desta "
    "variável.";
inline constexpr const char* kMsgLimitesSemProbabilidadeTentativas =
    "%1. Nenhum valor sorteado caiu entre o limite inferior e o limite superior em %2 tentativas. Reveja os limites "
    "desta variável.";
inline constexpr const char* kMsgParametroInvalido = "%1. Os parâmetros desta variável não são números válidos.";
