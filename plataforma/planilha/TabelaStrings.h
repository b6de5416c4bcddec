#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class EscritorXml;

// The shared-strings member: each distinct text once, numbered in order of first use as the sheets are written.
class TabelaStrings {
public:
    // Once fixed, a text already numbered is only looked up (and must be there), which several threads may do at
    // once; the references were counted when the texts were numbered.
    std::uint32_t Indice(std::string_view texto);
    void Fixar() { m_fixa = true; }
    // Room for this many distinct texts, so the table is sized once.
    void Reservar(std::size_t quantidade);

    std::size_t Quantidade() const { return m_textos.size(); }
    std::size_t Referencias() const { return m_referencias; }

    void Escrever(EscritorXml& xml) const;

private:
    // Open addressing over the texts' numbers: a slot holds part of the text's hash, to skip most comparisons,
    // and the number plus one (0 marks a free slot). Eight bytes a slot, no allocation per text.
    struct Vaga {
        std::uint32_t hash = 0;
        std::uint32_t numero = 0;
    };
    void Crescer();

    // Views into the worksheets' own texts, which stay put while the package is being written.
    std::vector<std::string_view> m_textos;
    std::vector<Vaga> m_vagas;
    std::size_t m_referencias = 0;
    bool m_fixa = false;
};
