#include "plataforma/planilha/VarredorLinhas.h"

#include "plataforma/planilha/TextoXlsx.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

using Resultado = VarredorLinhas::Resultado;

// Classes of bytes, one table lookup each.
enum : std::uint8_t {
    Espaco = 1,      // white space the lane takes (carriage returns are left to the parser, which folds them)
    InicioNome = 2,  // may start a name
    LetraNome = 4,   // may continue a name
    LetraValor = 8,  // may stand in an attribute value as it is: printable ASCII but '<' and '&'
    LetraTexto = 16, // may stand in element text as it is: the same but ']' (no "]]>"), plus tab and line feed
};

constexpr std::array<std::uint8_t, 256> Classes = [] {
    std::array<std::uint8_t, 256> t{};
    for (int c = 0x20; c < 0x7F; ++c)
        if (c != '<' && c != '&') t[c] |= LetraValor | (c != ']' ? LetraTexto : 0);
    for (int c = 'a'; c <= 'z'; ++c) t[c] |= InicioNome | LetraNome;
    for (int c = 'A'; c <= 'Z'; ++c) t[c] |= InicioNome | LetraNome;
    for (int c = '0'; c <= '9'; ++c) t[c] |= LetraNome;
    t['_'] |= InicioNome | LetraNome;
    t[':'] |= InicioNome | LetraNome;
    t['-'] |= LetraNome;
    t['.'] |= LetraNome;
    t[' '] |= Espaco;
    t['\t'] |= Espaco | LetraTexto;
    t['\n'] |= Espaco | LetraTexto;
    return t;
}();

inline bool E(char c, std::uint8_t classe) { return Classes[static_cast<unsigned char>(c)] & classe; }

// Whether any of eight bytes may not stand in element text as it is (or is a tab or a line feed, which may, but
// are left to the byte-by-byte loop): below 0x20, above 0x7E, '<', '&' or ']'. Exact, not a guess: each test finds
// any byte that meets it, whatever the others hold.
inline bool OitoComEspecial(std::uint64_t x)
{
    constexpr std::uint64_t Uns = 0x0101010101010101u, Altos = 0x8080808080808080u;
    auto temZero = [](std::uint64_t v) { return (v - Uns) & ~v & Altos; };
    const std::uint64_t abaixo = (x - Uns * 0x20) & ~x & Altos;
    const std::uint64_t acima = (x | (x + Uns)) & Altos;
    return abaixo | acima | temZero(x ^ (Uns * '<')) | temZero(x ^ (Uns * '&')) | temZero(x ^ (Uns * ']'));
}

// Past the bytes that may stand in element text as they are, from p up to fim.
inline const char* PularTexto(const char* p, const char* fim)
{
    while (fim - p >= 8) {
        std::uint64_t x;
        std::memcpy(&x, p, 8);
        if (OitoComEspecial(x)) break;
        p += 8;
    }
    while (p < fim && E(*p, LetraTexto)) ++p;
    return p;
}

// Reads, with the bytes running out reported as Cortada, never mistaken for the end of what is read.
class Leitor {
public:
    Leitor(const char* inicio, const char* fim) : p(inicio), m_fim(fim) {}

    const char* p;

    // A cell as nearly every writer spells it, read in one go: <c r="A1" s="2" t="s"> (any of the three, in any
    // order, one space before each) then <v>text</v></c>. False, with nothing taken, for anything else, the end of
    // the bytes included: the general reading then takes it.
    bool CelulaComum(CelulaVarrida& celula)
    {
        const char* q = p;
        unsigned vistos = 0;
        for (;;) {
            if (m_fim - q < 4) return false;
            if (*q == '>') {
                ++q;
                break;
            }
            if (q[0] != ' ' || q[2] != '=' || q[3] != '"') return false;
            std::string_view* destino;
            unsigned marca;
            switch (q[1]) {
            case 'r':
                destino = &celula.r;
                marca = 1;
                break;
            case 's':
                destino = &celula.s;
                marca = 2;
                break;
            case 't':
                destino = &celula.t;
                marca = 4;
                break;
            default: return false;
            }
            if (vistos & marca) return false;
            vistos |= marca;
            q += 4;
            const char* valor = q;
            while (q < m_fim && *q != '"' && E(*q, LetraValor)) ++q;
            if (q == m_fim || *q != '"') return false;
            *destino = std::string_view(valor, static_cast<std::size_t>(q - valor));
            ++q;
        }
        if (m_fim - q < 3 || std::memcmp(q, "<v>", 3) != 0) return false;
        q += 3;
        const char* texto = q;
        q = PularTexto(q, m_fim);
        if (m_fim - q < 8 || std::memcmp(q, "</v></c>", 8) != 0) return false;
        celula.v = std::string_view(texto, static_cast<std::size_t>(q - texto));
        celula.temV = true;
        celula.temR = vistos & 1;
        celula.temS = vistos & 2;
        p = q + 8;
        return true;
    }

    bool Fim() const { return p == m_fim; }

    void PularEspacos()
    {
        while (p < m_fim && E(*p, Espaco)) ++p;
    }

    // The literal at p: Linha when it is there (and is skipped), Cortada when the bytes end inside it.
    Resultado Literal(std::string_view texto)
    {
        for (std::size_t i = 0; i < texto.size(); ++i) {
            if (p + i == m_fim) return Resultado::Cortada;
            if (p[i] != texto[i]) return Resultado::Desconhecida;
        }
        p += texto.size();
        return Resultado::Linha;
    }

    // After an element's name: the name must end here.
    Resultado FimDoNome()
    {
        if (p == m_fim) return Resultado::Cortada;
        return E(*p, Espaco) || *p == '>' || *p == '/' ? Resultado::Linha : Resultado::Desconhecida;
    }

    // An end tag's rest after its name: white space, then '>'.
    Resultado FimDaMarca()
    {
        PularEspacos();
        if (p == m_fim) return Resultado::Cortada;
        if (*p != '>') return Resultado::Desconhecida;
        ++p;
        return Resultado::Linha;
    }

    // The attributes of a start tag, from just after its name to past its '>' or "/>" (vazio tells which).
    template <typename F>
    Resultado Atributos(bool& vazio, F&& aoAtributo)
    {
        constexpr unsigned Maximo = 16;
        struct Nome {
            const char* inicio;
            std::size_t tamanho;
        } nomes[Maximo]; // left unset: only the first quantidade are read
        unsigned quantidade = 0;
        for (;;) {
            const char* antes = p;
            PularEspacos();
            if (p == m_fim) return Resultado::Cortada;
            if (*p == '>') {
                ++p;
                vazio = false;
                return Resultado::Linha;
            }
            if (*p == '/') {
                if (p + 1 == m_fim) return Resultado::Cortada;
                if (p[1] != '>') return Resultado::Desconhecida;
                p += 2;
                vazio = true;
                return Resultado::Linha;
            }
            // Attributes are set apart by white space.
            if (p == antes || !E(*p, InicioNome)) return Resultado::Desconhecida;
            const char* nome = p++;
            while (p < m_fim && E(*p, LetraNome)) ++p;
            const std::string_view n(nome, static_cast<std::size_t>(p - nome));
            PularEspacos();
            if (p == m_fim) return Resultado::Cortada;
            if (*p != '=') return Resultado::Desconhecida;
            ++p;
            PularEspacos();
            if (p == m_fim) return Resultado::Cortada;
            const char aspa = *p;
            if (aspa != '"' && aspa != '\'') return Resultado::Desconhecida;
            const char* valor = ++p;
            while (p < m_fim && *p != aspa) {
                if (!E(*p, LetraValor)) return Resultado::Desconhecida;
                ++p;
            }
            if (p == m_fim) return Resultado::Cortada;
            const std::string_view v(valor, static_cast<std::size_t>(p - valor));
            ++p;
            if (quantidade == Maximo) return Resultado::Desconhecida;
            for (unsigned k = 0; k < quantidade; ++k)
                if (std::string_view(nomes[k].inicio, nomes[k].tamanho) == n)
                    return Resultado::Desconhecida; // the parser refuses a repeated attribute
            nomes[quantidade++] = {n.data(), n.size()};
            aoAtributo(n, v);
        }
    }

    // An element's text up to its end tag </nome>.
    Resultado Texto(std::string_view& texto, std::string_view fimMarca)
    {
        const char* inicio = p;
        p = PularTexto(p, m_fim);
        if (p == m_fim) return Resultado::Cortada;
        if (*p != '<') return Resultado::Desconhecida;
        texto = std::string_view(inicio, static_cast<std::size_t>(p - inicio));
        if (const Resultado r = Literal(fimMarca); r != Resultado::Linha) return r;
        return FimDaMarca();
    }

    // The same for text that may hold UTF-8 beyond ASCII: each sequence must be one the parser takes (valid, and
    // a character XML allows).
    Resultado TextoUtf8(std::string_view& texto, std::string_view fimMarca)
    {
        if (const Resultado r = TextoUtf8Ate(texto, '<'); r != Resultado::Linha) return r;
        if (const Resultado r = Literal(fimMarca); r != Resultado::Linha) return r;
        return FimDaMarca();
    }

    // The text up to a markup character: Linha when it stops there, at p.
    Resultado TextoUtf8Ate(std::string_view& texto, char marca)
    {
        const char* inicio = p;
        for (;;) {
            p = PularTexto(p, m_fim);
            if (p == m_fim) return Resultado::Cortada;
            const auto b = static_cast<unsigned char>(*p);
            if (b < 0x80) break;
            const std::ptrdiff_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            if (m_fim - p < n) return Resultado::Cortada;
            char32_t ponto = 0;
            const std::size_t k = TextoXlsx::SequenciaUtf8(std::string_view(p, static_cast<std::size_t>(n)), 0, ponto);
            if (k == 0 || ponto == 0xFFFE || ponto == 0xFFFF) return Resultado::Desconhecida;
            p += k;
        }
        if (*p != marca) return Resultado::Desconhecida;
        texto = std::string_view(inicio, static_cast<std::size_t>(p - inicio));
        return Resultado::Linha;
    }

private:
    const char* m_fim;
};

#define MONTIVEL_EXIGIR(expressao)                                                                                     \
    if (const Resultado r_ = (expressao); r_ != Resultado::Linha) return r_

Resultado Celula(Leitor& leitor, CelulaVarrida& celula)
{
    if (leitor.CelulaComum(celula)) return Resultado::Linha;
    celula = CelulaVarrida();
    bool vazio = false;
    MONTIVEL_EXIGIR(leitor.Atributos(vazio, [&](std::string_view nome, std::string_view valor) {
        if (nome.size() != 1) return;
        switch (nome[0]) {
        case 'r':
            celula.r = valor;
            celula.temR = true;
            break;
        case 't': celula.t = valor; break;
        case 's':
            celula.s = valor;
            celula.temS = true;
            break;
        default: break;
        }
    }));
    if (vazio) return Resultado::Linha;
    for (;;) {
        leitor.PularEspacos();
        MONTIVEL_EXIGIR(leitor.Literal("<"));
        if (leitor.Fim()) return Resultado::Cortada;
        if (*leitor.p == '/') {
            MONTIVEL_EXIGIR(leitor.Literal("/c"));
            return leitor.FimDaMarca();
        }
        // Only <v> children; the first one counts.
        MONTIVEL_EXIGIR(leitor.Literal("v"));
        MONTIVEL_EXIGIR(leitor.FimDoNome());
        bool vVazio = false;
        MONTIVEL_EXIGIR(leitor.Atributos(vVazio, [](std::string_view, std::string_view) {}));
        std::string_view texto;
        if (!vVazio) MONTIVEL_EXIGIR(leitor.Texto(texto, "</v"));
        if (!celula.temV) {
            celula.temV = true;
            celula.v = texto;
        }
    }
}

} // namespace

Resultado VarredorLinhas::Varrer(const char* dados, std::size_t tamanho, LinhaVarrida& linha, std::size_t& usado)
{
    linha.atributos.clear();
    linha.celulas.clear();
    Leitor leitor(dados, dados + tamanho);
    MONTIVEL_EXIGIR(leitor.Literal("<row"));
    MONTIVEL_EXIGIR(leitor.FimDoNome());
    bool vazio = false;
    MONTIVEL_EXIGIR(leitor.Atributos(vazio, [&](std::string_view nome, std::string_view valor) {
        linha.atributos.push_back({nome, valor});
    }));
    while (!vazio) {
        leitor.PularEspacos();
        MONTIVEL_EXIGIR(leitor.Literal("<"));
        if (leitor.Fim()) return Resultado::Cortada;
        if (*leitor.p == '/') {
            MONTIVEL_EXIGIR(leitor.Literal("/row"));
            MONTIVEL_EXIGIR(leitor.FimDaMarca());
            break;
        }
        MONTIVEL_EXIGIR(leitor.Literal("c"));
        MONTIVEL_EXIGIR(leitor.FimDoNome());
        MONTIVEL_EXIGIR(Celula(leitor, linha.celulas.emplace_back()));
    }
    usado = static_cast<std::size_t>(leitor.p - dados);
    return Resultado::Linha;
}

Resultado VarredorLinhas::VarrerItemTexto(const char* dados, std::size_t tamanho, std::string_view& texto,
                                          std::size_t& usado)
{
    Leitor leitor(dados, dados + tamanho);
    // The usual spellings in one go.
    for (const std::string_view inicio :
         {std::string_view("<si><t>"), std::string_view("<si><t xml:space=\"preserve\">")}) {
        if (tamanho < inicio.size() || std::memcmp(dados, inicio.data(), inicio.size()) != 0) continue;
        leitor.p = dados + inicio.size();
        constexpr std::string_view Fim = "</t></si>";
        const char* fim = dados + tamanho;
        if (leitor.TextoUtf8Ate(texto, '<') == Resultado::Linha &&
            fim - leitor.p >= static_cast<std::ptrdiff_t>(Fim.size()) &&
            std::memcmp(leitor.p, Fim.data(), Fim.size()) == 0) {
            usado = static_cast<std::size_t>(leitor.p + Fim.size() - dados);
            return Resultado::Linha;
        }
        leitor.p = dados;
        break;
    }
    auto ignorar = [](std::string_view, std::string_view) {};
    texto = {};
    MONTIVEL_EXIGIR(leitor.Literal("<si"));
    MONTIVEL_EXIGIR(leitor.FimDoNome());
    bool vazio = false;
    MONTIVEL_EXIGIR(leitor.Atributos(vazio, ignorar));
    bool temT = false;
    while (!vazio) {
        leitor.PularEspacos();
        MONTIVEL_EXIGIR(leitor.Literal("<"));
        if (leitor.Fim()) return Resultado::Cortada;
        if (*leitor.p == '/') {
            MONTIVEL_EXIGIR(leitor.Literal("/si"));
            MONTIVEL_EXIGIR(leitor.FimDaMarca());
            break;
        }
        // One <t>: several, or runs, are joined by the parser's reading.
        if (temT) return Resultado::Desconhecida;
        temT = true;
        MONTIVEL_EXIGIR(leitor.Literal("t"));
        MONTIVEL_EXIGIR(leitor.FimDoNome());
        bool tVazio = false;
        MONTIVEL_EXIGIR(leitor.Atributos(tVazio, ignorar));
        if (!tVazio) MONTIVEL_EXIGIR(leitor.TextoUtf8(texto, "</t"));
    }
    usado = static_cast<std::size_t>(leitor.p - dados);
    return Resultado::Linha;
}
