/*
 * Owns one descriptor, or −1 when it owns none, and closes it on destruction. A move leaves the
 * source empty, while move assignment swaps, so the replaced descriptor closes with the moved-from
 * object.
 */
#pragma once

#include <unistd.h>

#include <utility>

// A descriptor closed when it goes out of scope.
class Descritor {
public:
    Descritor() = default;
    explicit Descritor(int valor) : m_valor(valor) {}
    ~Descritor()
    {
        if (m_valor >= 0) ::close(m_valor);
    }
    Descritor(Descritor&& outro) noexcept : m_valor(std::exchange(outro.m_valor, -1)) {}
    Descritor& operator=(Descritor&& outro) noexcept
    {
        std::swap(m_valor, outro.m_valor);
        return *this;
    }

    int Valor() const { return m_valor; }

private:
    int m_valor = -1;
};
