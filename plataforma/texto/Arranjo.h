#pragma once

// A one-dimensional array as it crosses the editor library's boundary: it carries its element count and its lower
// bound is always 0. Owned by value; no manual free in callers.

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

template <typename T>
class Arranjo {
public:
    Arranjo() = default;
    explicit Arranjo(std::size_t tamanho) : m_elementos(tamanho) {}
    Arranjo(std::vector<T> elementos) : m_elementos(std::move(elementos)) {}

    std::size_t Tamanho() const { return m_elementos.size(); }
    bool Vazio() const { return m_elementos.empty(); }

    // Checked access: a library or caller that indexes past the count gets an error, not someone else's memory.
    T& operator[](std::size_t i) { return Checar(i), m_elementos[i]; }
    const T& operator[](std::size_t i) const { return Checar(i), m_elementos[i]; }

    T* Dados() { return m_elementos.data(); }
    const T* Dados() const { return m_elementos.data(); }
    const std::vector<T>& Vetor() const { return m_elementos; }
    std::vector<T>& Vetor() { return m_elementos; }

    auto begin() { return m_elementos.begin(); }
    auto end() { return m_elementos.end(); }
    auto begin() const { return m_elementos.begin(); }
    auto end() const { return m_elementos.end(); }

    bool operator==(const Arranjo&) const = default;

private:
    void Checar(std::size_t i) const
    {
        if (i >= m_elementos.size()) throw std::out_of_range("Arranjo: índice fora dos limites");
    }
    std::vector<T> m_elementos;
};
