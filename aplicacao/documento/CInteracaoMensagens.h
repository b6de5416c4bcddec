/*
 * Bridges the model's user-interaction interface to the message service: texts arrive as UTF-8
 * string views and are converted with their explicit length, so they need no terminating null.
 */
#pragma once

// The model store's messages and questions, shown through the program's message service.

#include "modelo/IInteracaoUsuario.h"
#include "plataforma/quadro/IMessageService.h"

class CInteracaoMensagens : public IInteracaoUsuario {
public:
    explicit CInteracaoMensagens(quadro::IMessageService& mensagens) : m_mensagens(mensagens) {}

    void MostrarMensagem(std::string_view texto) override
    {
        m_mensagens.show(QString::fromUtf8(texto.data(), qsizetype(texto.size())));
    }
    bool PerguntarSimNao(std::string_view texto) override
    {
        // Only an explicit Yes counts as yes; any other answer reads as no.
        return m_mensagens.ask(QString::fromUtf8(texto.data(), qsizetype(texto.size())),
                               quadro::IMessageService::Buttons::YesNo) == quadro::IMessageService::Answer::Yes;
    }

private:
    quadro::IMessageService& m_mensagens;
};
