#pragma once

// The editor library's own texts, in one place.

inline constexpr const char* kMsgFuncaoIndisponivel = "Esta função ainda não está disponível nesta versão do Montivel.";
inline constexpr const char* kMsgNaoFoiPossivelCriar = "Não foi possível criar o modelo!";
inline constexpr const char* kTituloNovoModelo = "Novo Modelo";
inline constexpr const char* kNomePropostoNovoModelo = "Involutivo - Montivel";
inline constexpr const char* kFiltroModelos = "Montivel Windows (*.mvlx)";
inline constexpr const char* kExtensaoModelo = "mvlx";
