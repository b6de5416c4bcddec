/*
 * Reads the cell styles of a loaded template package into a list of cell styles that other code
 * can look up by index. Ler finds the styles part through the workbook's relationships and parses
 * it. It then builds the fonts, fills and borders in document order, and each cellXfs entry picks
 * from those lists by index, taking its number format from numFmts or from the built-in table. A
 * missing package, a missing part or a failed parse gives an empty set of styles.
 */
#include "plataforma/planilha/EstilosPlanilha.h"

#include "plataforma/planilha/CopiaXml.h"
#include "plataforma/planilha/NomesPartes.h"
#include "plataforma/planilha/PacoteModelo.h"
#include "plataforma/planilha/TextoXlsx.h"

#include <pugixml.hpp>

#include <array>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// Drops a namespace prefix: "x:font" gives "font", and a name with no colon comes back unchanged.
const char* Local(const char* nome)
{
    const char* doisPontos = std::strchr(nome, ':');
    return doisPontos ? doisPontos + 1 : nome;
}

// Matches on the local name, so prefixed and unprefixed files read alike; with no match it returns
// pugixml's empty node, whose queries give empty results, which is what lets calls such as
// Filho(Filho(raiz, "fonts"), ...) be chained without checks.
pugi::xml_node Filho(const pugi::xml_node& pai, const char* nome)
{
    for (pugi::xml_node no = pai.first_child(); no; no = no.next_sibling())
        if (no.type() == pugi::node_element && std::strcmp(Local(no.name()), nome) == 0) return no;
    return {};
}

// Calls f on each matching element child in document order; an empty parent node yields no calls.
template <typename F>
void Filhos(const pugi::xml_node& pai, const char* nome, F f)
{
    for (pugi::xml_node no = pai.first_child(); no; no = no.next_sibling())
        if (no.type() == pugi::node_element && std::strcmp(Local(no.name()), nome) == 0) f(no);
}

// A colour element: ARGB, or the two theme colours every template uses for text and background.
std::optional<std::uint32_t> Cor(const pugi::xml_node& no)
{
    if (!no) return std::nullopt;
    // An rgb value of six or more characters is read from its last six hex digits, so "FF112233"
    // gives 0x112233 and the alpha byte is dropped.
    if (const char* rgb = no.attribute("rgb").value(); std::strlen(rgb) >= 6)
        return static_cast<std::uint32_t>(std::strtoul(rgb + std::strlen(rgb) - 6, nullptr, 16));
    // Theme 0 is taken as white and any other theme index as black.
    if (no.attribute("theme")) return no.attribute("theme").as_int() == 0 ? 0xFFFFFFu : 0x000000u;
    if (no.attribute("indexed")) {
        static const std::uint32_t indexadas[] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00,
                                                  0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};
        const int i = no.attribute("indexed").as_int();
        // Indices 8 to 15 repeat the colours of 0 to 7, so indexed 10 gives 0xFF0000; 16 and above
        // give no colour.
        if (i >= 8 && i < 16) return indexadas[i - 8];
        if (i < 8) return indexadas[i];
    }
    return std::nullopt;
}

// Maps a border style name to a line width: empty or "none" gives 0, any name starting with
// "medium" gives 1.0, "thick" and "double" give 1.5, and every other name gives 0.5.
double Espessura(const char* estilo)
{
    if (!*estilo || std::strcmp(estilo, "none") == 0) return 0.0;
    if (std::strcmp(estilo, "medium") == 0 || std::strncmp(estilo, "medium", 6) == 0) return 1.0;
    if (std::strcmp(estilo, "thick") == 0 || std::strcmp(estilo, "double") == 0) return 1.5;
    return 0.5;
}

// A target with a leading slash is package-absolute and loses the slash; otherwise it is relative
// to the workbook's folder, so "xl/" and "styles.xml" give "xl/styles.xml".
std::string Resolver(const std::string& pasta, const std::string& alvo)
{
    if (!alvo.empty() && alvo.front() == '/') return alvo.substr(1);
    return pasta + alvo;
}

} // namespace

// Ids missing from the table give an empty string.
std::string FormatoEmbutido(std::uint32_t id)
{
    static const std::map<std::uint32_t, const char*> formatos = {
        {1, "0"},
        {2, "0.00"},
        {3, "#,##0"},
        {4, "#,##0.00"},
        {9, "0%"},
        {10, "0.00%"},
        {11, "0.00E+00"},
        {12, "# ?/?"},
        {14, "dd/mm/yyyy"},
        {15, "d-mmm-yy"},
        {16, "d-mmm"},
        {17, "mmm-yy"},
        {18, "h:mm AM/PM"},
        {19, "h:mm:ss AM/PM"},
        {20, "h:mm"},
        {21, "h:mm:ss"},
        {22, "dd/mm/yyyy hh:mm"},
        {37, "#,##0 ;(#,##0)"},
        {38, "#,##0 ;[Red](#,##0)"},
        {39, "#,##0.00;(#,##0.00)"},
        {40, "#,##0.00;[Red](#,##0.00)"},
        {44, "_(\"R$\"* #,##0.00_);_(\"R$\"* \\(#,##0.00\\);_(\"R$\"* \"-\"??_);_(@_)"},
        {45, "mm:ss"},
        {46, "[h]:mm:ss"},
        {47, "mm:ss.0"},
        {48, "##0.0E+0"},
        {49, "@"},
    };
    const auto f = formatos.find(id);
    return f == formatos.end() ? std::string() : f->second;
}

EstilosPlanilha EstilosPlanilha::Ler(const PacoteModelo* pacote)
{
    EstilosPlanilha estilos;
    if (!pacote) return estilos;
    // The folder includes its trailing slash: "xl/workbook.xml" gives "xl/", and a part name with
    // no slash gives "".
    const auto barra = pacote->parteWorkbook.rfind('/');
    const std::string pasta = barra == std::string::npos ? std::string() : pacote->parteWorkbook.substr(0, barra + 1);
    const std::string* bytes = nullptr;
    for (const RelacaoParte& r : pacote->relacoesWorkbook) {
        // Part names are compared in lower case, so the case of a target need not match the stored
        // name; if several parts match, the last one is kept.
        if (r.externa || r.tipo.size() < 7 || r.tipo.compare(r.tipo.size() - 7, 7, "/styles") != 0) continue;
        const std::string parte = NomesPartes::Minusculas(Resolver(pasta, r.alvo));
        for (const auto& [nome, conteudo] : pacote->partes)
            if (NomesPartes::Minusculas(nome) == parte) bytes = &conteudo;
    }
    pugi::xml_document documento;
    if (!bytes || !CopiaXml::Analisar(documento, bytes->data(), bytes->size())) return estilos;
    const pugi::xml_node raiz = documento.document_element();

    std::map<std::uint32_t, std::string> formatos;
    // A repeated numFmtId overwrites the earlier code.
    Filhos(Filho(raiz, "numFmts"), "numFmt", [&](const pugi::xml_node& f) {
        formatos[f.attribute("numFmtId").as_uint()] = f.attribute("formatCode").value();
    });
    std::vector<FonteCelula> fontes;
    Filhos(Filho(raiz, "fonts"), "font", [&](const pugi::xml_node& f) {
        FonteCelula fonte;
        if (const char* nome = Filho(f, "name").attribute("val").value(); *nome) fonte.nome = nome;
        // Not pugixml's as_double: it reads through strtod, which under a Brazilian C locale stops at "10.5"'s point.
        if (double sz = 0; TextoXlsx::LerNumero(Filho(f, "sz").attribute("val").value(), sz) && sz >= 1 && sz <= 409)
            fonte.tamanho = sz;
        auto ligado = [&](const char* nome) {
            const pugi::xml_node n = Filho(f, nome);
            // A present element with no val attribute, or with a true val, counts as on: <b/> is
            // bold, and <b val="0"/> is not.
            return n && (!n.attribute("val") || n.attribute("val").as_bool());
        };
        fonte.negrito = ligado("b");
        fonte.italico = ligado("i");
        fonte.sublinhado = Filho(f, "u") && std::strcmp(Filho(f, "u").attribute("val").value(), "none") != 0;
        if (const auto cor = Cor(Filho(f, "color"))) fonte.cor = *cor;
        fontes.push_back(fonte);
    });
    std::vector<std::optional<std::uint32_t>> preenchimentos;
    Filhos(Filho(raiz, "fills"), "fill", [&](const pugi::xml_node& f) {
        const pugi::xml_node padrao = Filho(f, "patternFill");
        const char* tipo = padrao.attribute("patternType").value();
        // "none" and "gray125" count as no fill, and a pattern with no readable fgColor becomes
        // white; every fill pushes an entry, so positions stay aligned with fillId.
        if (padrao && *tipo && std::strcmp(tipo, "none") != 0 && std::strcmp(tipo, "gray125") != 0)
            preenchimentos.push_back(Cor(Filho(padrao, "fgColor")).value_or(0xFFFFFF));
        else
            preenchimentos.push_back(std::nullopt);
    });
    std::vector<std::array<BordaCelula, 4>> bordas;
    Filhos(Filho(raiz, "borders"), "border", [&](const pugi::xml_node& b) {
        std::array<BordaCelula, 4> lados;
        const char* nomes[] = {"left", "right", "top", "bottom"};
        for (int i = 0; i < 4; ++i) {
            pugi::xml_node lado = Filho(b, nomes[i]);
            // Left and right fall back to "start" and "end" when the usual names are absent.
            if (!lado && i < 2) lado = Filho(b, i == 0 ? "start" : "end");
            lados[i].espessura = Espessura(lado.attribute("style").value());
            if (const auto cor = Cor(Filho(lado, "color"))) lados[i].cor = *cor;
        }
        bordas.push_back(lados);
    });
    Filhos(Filho(raiz, "cellXfs"), "xf", [&](const pugi::xml_node& xf) {
        EstiloCelula e;
        // A missing attribute reads as 0, and an id past the end of its list leaves the default of
        // EstiloCelula.
        if (const auto i = xf.attribute("fontId").as_uint(); i < fontes.size()) e.fonte = fontes[i];
        if (const auto i = xf.attribute("fillId").as_uint(); i < preenchimentos.size())
            e.preenchimento = preenchimentos[i];
        if (const auto i = xf.attribute("borderId").as_uint(); i < bordas.size()) {
            e.esquerda = bordas[i][0];
            e.direita = bordas[i][1];
            e.topo = bordas[i][2];
            e.base = bordas[i][3];
        }
        const std::uint32_t numero = xf.attribute("numFmtId").as_uint();
        const auto proprio = formatos.find(numero);
        // The workbook's own code for an id takes precedence over the built-in one.
        e.formato = proprio != formatos.end() ? proprio->second : FormatoEmbutido(numero);
        const pugi::xml_node alinhamento = Filho(xf, "alignment");
        const std::string h = alinhamento.attribute("horizontal").value();
        // Other values, such as "justify", leave the default alignment.
        if (h == "left")
            e.horizontal = 'l';
        else if (h == "center" || h == "centerContinuous")
            e.horizontal = 'c';
        else if (h == "right")
            e.horizontal = 'r';
        const std::string v = alinhamento.attribute("vertical").value();
        if (v == "top")
            e.vertical = 't';
        else if (v == "center")
            e.vertical = 'c';
        e.quebra = alinhamento.attribute("wrapText").as_bool();
        // Styles are stored in cellXfs order, so a cell's style index selects its entry directly.
        estilos.m_estilos.push_back(std::move(e));
    });
    // The default style takes font 0.
    if (!fontes.empty()) estilos.m_padrao.fonte = fontes.front();
    return estilos;
}
