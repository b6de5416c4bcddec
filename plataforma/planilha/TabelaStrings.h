#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class EscritorXml;

// The shared-strings member: each distinct text once, numbered in order of first use as the sheets are written.
class TabelaStrings {
public:
    std::uint32_t Indice(std::string_view texto);

    std::size_t Quantidade() const { return m_textos.size(); }
    std::size_t Referencias() const { return m_referencias; }

    void Escrever(EscritorXml& xml) const;

private:
    // Views into the worksheets' own texts, which stay put while the package is being written.
    std::vector<std::string_view> m_textos;
    std::unordered_map<std::string_view, std::uint32_t> m_indices;
    std::size_t m_referencias = 0;
};
