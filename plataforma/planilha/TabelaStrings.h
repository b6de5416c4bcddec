#pragma once

#include "plataforma/planilha/CPlanilha.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class EscritorXml;

// The shared-strings member: each distinct text once, numbered in order of first use as the sheets are written.
class TabelaStrings {
public:
    // Once fixed, a text already numbered is only looked up (and must be there), which several threads may do at
    // once; the references were counted when the texts were numbered.
    std::uint32_t Indice(std::string_view texto);
    // The same for a cell's text kept at `lugar`: each place is looked up by its text once, then by place.
    std::uint32_t Indice(std::string_view texto, CPlanilha::LugarTexto lugar);
    void Fixar() { m_fixa = true; }
    // Room for this many distinct texts, so the table is sized once.
    void Reservar(std::size_t quantidade);

    std::size_t Quantidade() const { return m_textos.size(); }
    std::size_t Referencias() const { return m_referencias; }
    // How many times, while the texts were numbered, a text was compared whole with a different one that shared
    // its slot's hash: the work a hash that keeps texts apart leaves near nothing.
    std::size_t Desencontros() const { return m_desencontros; }

    void Escrever(EscritorXml& xml) const;

private:
    // Open addressing over the texts' numbers: a slot holds part of the text's hash, to skip most comparisons,
    // and the number plus one (0 marks a free slot). Eight bytes a slot, no allocation per text. The hash is the
    // keyed one, as the texts come from files: the standard one lets a file put thousands of texts in one slot's
    // run. It costs more a byte, which the places below pay once per text rather than once per cell.
    struct Vaga {
        std::uint32_t hash = 0;
        std::uint32_t numero = 0;
    };
    void Crescer();

    // Views into the worksheets' own texts, which stay put while the package is being written.
    std::vector<std::string_view> m_textos;
    std::vector<Vaga> m_vagas;
    // Each place's number plus one (0: not seen yet), by holder: the workbook's shared strings, each worksheet's
    // own texts. Filled while the texts are numbered, only read once the table is fixed.
    std::unordered_map<const void*, std::vector<std::uint32_t>> m_lugares;
    std::size_t m_referencias = 0;
    std::size_t m_desencontros = 0;
    bool m_fixa = false;
};
