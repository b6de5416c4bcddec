#pragma once

// The texts of the About box and of the CUB-per-stage dialog, in one place.

inline constexpr const char* kTituloSobre = "Sobre Montivel";
inline constexpr const char* kTituloProduto = "Montivel Windows";
inline constexpr const char* kDescricaoProduto =
    "Avaliação e estudos de viabilidade econômica / financeira de empreendimentos";
inline constexpr const char* kGrupoSobreProduto = "Sobre o Produto";
inline constexpr const char* kRotuloVersao = "Versão Montivel";
inline constexpr const char* kBotaoFecharSobre = "Fechar";

inline constexpr const char* kTituloCUBEtapa = "CUB - por etapa";
inline constexpr const char* kRotuloSelecioneEtapa = "Selecione a etapa:";
inline constexpr const char* kGrupoCUB = "CUB";
// "Untário" is how the dialog always printed it.
inline constexpr const char* kRotuloValorCUB = "CUB - Custo Untário Básico ($/m²):";
inline constexpr const char* kRotuloDescricaoCUB = "Descrição";
inline constexpr const char* kBotaoAplicarCUB = "Aplicar";
inline constexpr const char* kBotaoFecharCUB = "Fechar";
