#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PacoteModelo;

// The cell formats of a package's style sheet, resolved for drawing a worksheet: each cell-format index gives
// its font, fill, borders, number format and alignment. Anything missing or unreadable falls back to the default
// look, so a damaged style sheet draws plainly instead of failing.
struct FonteCelula {
    std::string nome = "Calibri";
    double tamanho = 11.0;
    bool negrito = false, italico = false, sublinhado = false;
    std::uint32_t cor = 0x000000;
};

struct BordaCelula {
    double espessura = 0.0; // points; 0 when the side has no border
    std::uint32_t cor = 0x000000;
};

struct EstiloCelula {
    FonteCelula fonte;
    std::optional<std::uint32_t> preenchimento;
    BordaCelula esquerda, direita, topo, base;
    std::string formato;   // number format code; "" is General
    char horizontal = 'g'; // g general, l left, c centre, r right
    char vertical = 'b';   // t top, c centre, b bottom
    bool quebra = false;   // wrap text
};

class EstilosPlanilha {
public:
    static EstilosPlanilha Ler(const PacoteModelo* pacote);

    const EstiloCelula& De(std::uint32_t indice) const
    {
        return indice < m_estilos.size() ? m_estilos[indice] : m_padrao;
    }

private:
    std::vector<EstiloCelula> m_estilos;
    EstiloCelula m_padrao;
};

// The format code of a built-in number format id, as a Brazilian spreadsheet shows it; "" for General or an
// unknown id.
std::string FormatoEmbutido(std::uint32_t id);
