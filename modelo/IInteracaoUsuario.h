#pragma once

#include <string_view>

// The model's only contact with the person at the screen: the open failure messages and the question asked before
// an older file is upgraded. The program passes an adapter over its message-box service; tests pass a recorder.
// Texts are UTF-8.
class IInteracaoUsuario {
public:
    virtual ~IInteracaoUsuario() = default;

    // A message with an OK button.
    virtual void MostrarMensagem(std::string_view texto) = 0;
    // A question with Yes and No buttons; true only for Yes.
    virtual bool PerguntarSimNao(std::string_view texto) = 0;
};
