#pragma once

#include <set>
#include <string>
#include <string_view>

// The part names of a package being written, compared without case as package names are, and fresh names that
// avoid them.
class NomesPartes {
public:
    static std::string Minusculas(std::string_view nome)
    {
        std::string s(nome);
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    }

    // False when the name is taken already.
    bool Usar(const std::string& parte) { return m_usadas.insert(Minusculas(parte)).second; }

    std::string Nova(const std::string& prefixo, const std::string& sufixo)
    {
        for (int k = 1;; ++k) {
            std::string nome = prefixo + std::to_string(k) + sufixo;
            if (Usar(nome)) return nome;
        }
    }

private:
    std::set<std::string> m_usadas;
};
