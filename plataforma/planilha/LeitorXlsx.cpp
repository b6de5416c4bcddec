/*
 * Turns an .xlsx package, read through ArquivoZip, into a ConteudoPasta. LerXlsx follows the
 * package relationships to the workbook part and parses small parts whole with pugixml. It streams
 * the shared-string table and each worksheet through AnalisadorXml handlers (LeitorStrings,
 * LeitorPlanilha), whose fast lane hands whole plain items or rows to a scanner instead of going
 * event by event. Worksheets whose declared size is at most 1 MiB are inflated during the walk and
 * parsed afterwards on up to four threads. Cells, formulas, widths, row settings and merges go
 * into typed tables, other sheet sections are kept as copied XML text, and every member not
 * rebuilt is kept as raw bytes. Structural faults raise ErroPlanilha with FormatoInvalido and a
 * Portuguese detail naming the part.
 */
#include "plataforma/planilha/LeitorXlsx.h"

#include "plataforma/planilha/AnalisadorXml.h"
#include "plataforma/planilha/ArquivoZip.h"
#include "plataforma/planilha/CopiaXml.h"
#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/planilha/EscritorXml.h"
#include "plataforma/planilha/FilaLinhas.h"
#include "plataforma/planilha/NomePlanilha.h"
#include "plataforma/planilha/NomesPartes.h"
#include "plataforma/planilha/ReferenciasFormula.h"
#include "plataforma/planilha/TextoXlsx.h"
#include "plataforma/planilha/VarredorLinhas.h"
#include "plataforma/texto/HashChaveado.h"

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

namespace {

// The interface name that every error raised by this reader carries.
const char* const Interface = "IMotorPlanilha";

// Every structural fault found while reading goes through here, so all of them share the
// FormatoInvalido status and the interface name.
[[noreturn]] void Invalido(const std::string& detalhe)
{
    throw ErroPlanilha(StatusPlanilha::FormatoInvalido, Interface, detalhe);
}

// Element and attribute names compared without their namespace prefix: some writers spell the main namespace
// with a prefix ("x:c").
const char* Local(const char* nome)
{
    // Only the first colon counts, so "x:c" gives "c". A name without a colon comes back as the
    // same pointer, which AtributoLocal uses to tell prefixed names apart.
    const char* doisPontos = std::strchr(nome, ':');
    return doisPontos ? doisPontos + 1 : nome;
}

// True for the exact name or for any prefix followed by a colon and the name. "x:row" matches
// "row", but "xrow" does not.
bool E(const pugi::xml_node& no, const char* nome)
{
    const char* nomeNo = no.name();
    if (std::strcmp(nomeNo, nome) == 0) return true; // the usual, unprefixed spelling
    const char* doisPontos = std::strchr(nomeNo, ':');
    return doisPontos && std::strcmp(doisPontos + 1, nome) == 0;
}

// Returns the first element child with that local name; text and comment nodes are passed over.
// When none matches, it returns pugixml's empty node, whose first_child is empty too, so a
// caller's loop over it runs zero times.
pugi::xml_node Filho(const pugi::xml_node& pai, const char* nome)
{
    for (pugi::xml_node no = pai.first_child(); no; no = no.next_sibling())
        if (no.type() == pugi::node_element && E(no, nome)) return no;
    return {};
}

// comPrefixo chooses between a prefixed attribute ("r:id") and an unprefixed one ("id"). Local
// returns the same pointer exactly when there is no colon, so a plain id attribute on a sheet is
// never taken for its relationship id.
pugi::xml_attribute AtributoLocal(const pugi::xml_node& no, const char* nome, bool comPrefixo)
{
    for (pugi::xml_attribute a = no.first_attribute(); a; a = a.next_attribute()) {
        const char* local = Local(a.name());
        if ((local != a.name()) == comPrefixo && std::strcmp(local, nome) == 0) return a;
    }
    return {};
}

// The character data of an element, CDATA sections included. The parser embeds an element's leading text in the
// element itself (one node less per cell); anything after a comment or a CDATA section stays in child nodes.
// Usually the whole text is one piece and comes back without a copy; otherwise it is joined in apoio.
std::string_view Conteudo(const pugi::xml_node& no, std::string& apoio)
{
    // With parse_embed_pcdata, an element's first text is its own value. The loop looks for any
    // later text or CDATA child, which appears after a comment, a CDATA section or a child
    // element.
    const char* proprio = no.value();
    pugi::xml_node filho = no.first_child();
    while (filho && filho.type() != pugi::node_pcdata && filho.type() != pugi::node_cdata) filho = filho.next_sibling();
    // No further pieces: the view points into the parsed buffer and lives as long as the document.
    if (!filho) return proprio;
    // Several pieces: the element's own value comes first, then every later text and CDATA child
    // in order, with other nodes skipped.
    apoio = proprio;
    for (; filho; filho = filho.next_sibling())
        if (filho.type() == pugi::node_pcdata || filho.type() == pugi::node_cdata) apoio += filho.value();
    return apoio;
}

std::string TextoElemento(const pugi::xml_node& no)
{
    std::string apoio;
    // apoio must outlive the view that Conteudo returns, so decoding happens here before apoio
    // goes out of scope.
    return TextoXlsx::DecodificarConteudo(Conteudo(no, apoio));
}

struct Xml {
    std::string buffer; // pugixml parses in place: the document points into it
    // Declared after buffer so that it is destroyed first, while the text it points into still
    // exists.
    pugi::xml_document documento;
};

// The parser's reason in the words the streamed members' errors use (its own texts are English).
const char* Motivo(pugi::xml_parse_status status)
{
    // Statuses not listed here, such as memory or I/O failures, share the generic reason at the
    // end.
    switch (status) {
    case pugi::status_no_document_element: return "documento vazio";
    case pugi::status_end_element_mismatch: return "marcas de abertura e fechamento não correspondem";
    case pugi::status_bad_attribute: return "atributo malformado";
    case pugi::status_bad_pi: return "declaração ou instrução de processamento malformada";
    case pugi::status_bad_comment: return "comentário malformado";
    case pugi::status_bad_cdata: return "seção CDATA malformada";
    case pugi::status_bad_doctype: return "declaração de tipo de documento malformada";
    case pugi::status_bad_pcdata: return "texto malformado";
    case pugi::status_unrecognized_tag:
    case pugi::status_bad_start_element:
    case pugi::status_bad_end_element: return "marcação malformada";
    default: break;
    }
    return "estrutura ilegível";
}

void Analisar(Xml& xml, const std::string& nome)
{
    // Parses in place, so the buffer's bytes are overwritten. ws_pcdata_single keeps a
    // white-space-only text when it is an element's only child, and embed_pcdata stores an
    // element's leading text in the element itself.
    const pugi::xml_parse_result r =
        CopiaXml::AnalisarNoLugar(xml.documento, xml.buffer.data(), xml.buffer.size(),
                                  pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata);
    // pugixml's offset is 0-based, so it is shown plus one: a fault at the very first byte reads
    // "(byte 1)".
    if (!r)
        Invalido("XML inválido em " + nome + ": " + Motivo(r.status) + " (byte " + std::to_string(r.offset + 1) + ")");
}

// Reads and parses a small member whole.
std::unique_ptr<Xml> LerXml(ArquivoZip& arquivo, const std::string& nome, bool obrigatorio)
{
    // A member absent from the archive is an error when obrigatorio is set; otherwise the result
    // is null and the caller must test for it.
    std::optional<std::string> bytes = arquivo.Ler(nome);
    if (!bytes) {
        if (obrigatorio) Invalido("falta a parte " + nome);
        return nullptr;
    }
    auto xml = std::make_unique<Xml>();
    xml->buffer = std::move(*bytes);
    Analisar(*xml, nome);
    return xml;
}

// Part names: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels"; targets resolved against the source's folder.
std::string PastaDaParte(const std::string& parte)
{
    // The folder keeps its trailing slash so that a relative target can be appended directly:
    // "xl/workbook.xml" gives "xl/". A name without a slash gives an empty folder, which is the
    // package root.
    const auto barra = parte.rfind('/');
    return barra == std::string::npos ? std::string() : parte.substr(0, barra + 1);
}

std::string RelacoesDaParte(const std::string& parte)
{
    const auto barra = parte.rfind('/');
    const std::string nome = barra == std::string::npos ? parte : parte.substr(barra + 1);
    return PastaDaParte(parte) + "_rels/" + nome + ".rels";
}

std::string Resolver(const std::string& pasta, std::string_view alvo)
{
    // A target starting with "/" is taken from the package root with that slash removed; any other
    // target is joined to the source's folder.
    std::string caminho =
        !alvo.empty() && alvo.front() == '/' ? std::string(alvo.substr(1)) : pasta + std::string(alvo);
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    // The test uses <= so that the last segment, after the final slash or with no slash at all, is
    // also taken. An empty path yields one empty segment, which is dropped.
    while (inicio <= caminho.size()) {
        std::size_t fim = caminho.find('/', inicio);
        if (fim == std::string::npos) fim = caminho.size();
        const std::string parte = caminho.substr(inicio, fim - inicio);
        // ".." removes the previous segment; with none left, the path would climb above the root
        // and is refused. From folder "xl/worksheets/", target "../drawings/d1.xml" gives
        // "xl/drawings/d1.xml", while "../../x" from "xl/" fails.
        if (parte == "..") {
            if (partes.empty()) Invalido("relação aponta para fora do pacote: " + std::string(alvo));
            partes.pop_back();
        } else if (!parte.empty() && parte != ".") {
            partes.push_back(parte);
        }
        inicio = fim + 1;
    }
    std::string resultado;
    for (const std::string& p : partes) {
        if (!resultado.empty()) resultado += '/';
        resultado += p;
    }
    return resultado;
}

bool TipoTermina(const char* tipo, const char* sufixo)
{
    // A suffix test on relationship types: only their ending is compared, such as "/worksheet" or
    // "/sharedStrings".
    const std::size_t a = std::strlen(tipo), b = std::strlen(sufixo);
    return a >= b && std::strcmp(tipo + a - b, sufixo) == 0;
}

struct Relacao {
    std::string tipo;
    std::string alvo; // resolved part name
};

// By their ids, which the file chooses.
using Relacoes = std::unordered_map<std::string, Relacao, HashChaveado>;

// Returns the relationships of a part that point inside the package, keyed by id; an empty parte
// means the package root's own list.
Relacoes LerRelacoes(ArquivoZip& arquivo, const std::string& parte, bool obrigatorio)
{
    Relacoes relacoes;
    const std::string nome = parte.empty() ? std::string("_rels/.rels") : RelacoesDaParte(parte);
    const std::unique_ptr<Xml> xml = LerXml(arquivo, nome, obrigatorio);
    if (!xml) return relacoes;
    const pugi::xml_node raiz = xml->documento.document_element();
    if (!E(raiz, "Relationships")) Invalido(nome + " não é uma lista de relações");
    for (pugi::xml_node no = raiz.first_child(); no; no = no.next_sibling()) {
        if (no.type() != pugi::node_element || !E(no, "Relationship")) continue;
        // External targets have no member in the package to read, so they are left out here;
        // LerRelacoesBrutas keeps them.
        if (std::strcmp(no.attribute("TargetMode").value(), "External") == 0) continue;
        const char* id = no.attribute("Id").value();
        const char* alvo = no.attribute("Target").value();
        // An entry without an id or a target is skipped rather than refused.
        if (!*id || !*alvo) continue;
        // A repeated id replaces the earlier entry.
        relacoes[id] = Relacao{no.attribute("Type").value(), Resolver(PastaDaParte(parte), alvo)};
    }
    return relacoes;
}

// Member names are matched case-insensitively through this lower-casing, both for content-type
// overrides and for the set of rebuilt parts.
std::string Minusculas(std::string_view nome) { return NomesPartes::Minusculas(nome); }

// The relationships of a part as the file spells them, external ones included, to be written back.
std::vector<RelacaoParte> LerRelacoesBrutas(ArquivoZip& arquivo, const std::string& parte)
{
    std::vector<RelacaoParte> relacoes;
    const std::string nome = RelacoesDaParte(parte);
    const std::unique_ptr<Xml> xml = LerXml(arquivo, nome, false);
    if (!xml) return relacoes;
    const pugi::xml_node raiz = xml->documento.document_element();
    // Unlike LerRelacoes, this does not check the root element and leaves targets unresolved,
    // exactly as the file spells them.
    for (pugi::xml_node no = raiz.first_child(); no; no = no.next_sibling()) {
        if (no.type() != pugi::node_element || !E(no, "Relationship")) continue;
        RelacaoParte r;
        r.id = no.attribute("Id").value();
        r.tipo = no.attribute("Type").value();
        r.alvo = no.attribute("Target").value();
        r.externa = std::strcmp(no.attribute("TargetMode").value(), "External") == 0;
        // Only an entry without an id is dropped.
        if (!r.id.empty()) relacoes.push_back(std::move(r));
    }
    return relacoes;
}

void LerTiposConteudo(ArquivoZip& arquivo, PacoteModelo& pacote)
{
    // The content-type list is optional: a package without one leaves both tables empty.
    const std::unique_ptr<Xml> xml = LerXml(arquivo, "[Content_Types].xml", false);
    if (!xml) return;
    for (pugi::xml_node no = xml->documento.document_element().first_child(); no; no = no.next_sibling()) {
        if (no.type() != pugi::node_element) continue;
        if (E(no, "Default")) {
            // Defaults keep document order and any repeats. Overrides are keyed by lower-cased
            // part name without its leading slash, and a later override replaces an earlier one.
            pacote.padroes.emplace_back(no.attribute("Extension").value(), no.attribute("ContentType").value());
        } else if (E(no, "Override")) {
            std::string parte = no.attribute("PartName").value();
            if (!parte.empty() && parte.front() == '/') parte.erase(0, 1);
            pacote.sobrescritas[Minusculas(parte)] = no.attribute("ContentType").value();
        }
    }
}

// Element and attribute names compared without their namespace prefix.
bool Nome(const char* nome, const char* local)
{
    // The same test as E, applied to the plain names the streaming parser hands over.
    if (std::strcmp(nome, local) == 0) return true; // the usual, unprefixed spelling
    const char* doisPontos = std::strchr(nome, ':');
    return doisPontos && std::strcmp(doisPontos + 1, local) == 0;
}

const char* Atributo(const char** atributos, const char* nome)
{
    // atributos is a null-terminated array of name and value pairs. The first match is returned,
    // or null when the name is absent.
    for (const char** a = atributos; *a; a += 2)
        if (std::strcmp(a[0], nome) == 0) return a[1];
    return nullptr;
}

// A rich or plain string item (<si> or <is>) as it streams: the texts of its <t> children and of the first <t> of
// each run joined, phonetic hints left out. Begin at the item's start tag, feed it every event inside, take the
// text at its end tag.
// The fast lane over a run of elements: the white space between them as the lane takes it (no carriage return,
// which the parser folds), each element the scanner reads whole handed to tomar, up to the first one it does not
// know or that the end of the bytes cuts (cortado).
template <typename Varrer, typename Tomar>
std::size_t ConsumirElementos(const char* dados, std::size_t tamanho, bool& cortado, Varrer&& varrer, Tomar&& tomar)
{
    // The return value is how many bytes were taken: everything before the element that stopped
    // the lane, which the caller then parses event by event. Any byte other than space, newline or
    // tab is handed to varrer.
    cortado = false;
    std::size_t pos = 0;
    for (;;) {
        while (pos < tamanho && (dados[pos] == ' ' || dados[pos] == '\n' || dados[pos] == '\t')) ++pos;
        // All the bytes were consumed, including white space at the end.
        if (pos == tamanho) return pos;
        std::size_t usado = 0;
        switch (varrer(dados + pos, tamanho - pos, usado)) {
        case VarredorLinhas::Resultado::Linha: break;
        // pos stays at the start of the cut element, so its bytes are not counted as consumed;
        // cortado tells the caller why the lane stopped.
        case VarredorLinhas::Resultado::Cortada: cortado = true; return pos;
        case VarredorLinhas::Resultado::Desconhecida: return pos;
        }
        // tomar runs only once the scanner has read the whole element, and pos then moves past
        // exactly the bytes the scanner used.
        tomar(dados + pos, usado);
        pos += usado;
    }
}

class LeitorItemTexto {
public:
    // profundidadeItem is the depth of the <si> or <is> element; its children sit one level below
    // it and a run's <t> two levels below. Everything left from the previous item is reset,
    // including the gathered text.
    void Comecar(int profundidadeItem)
    {
        m_item = profundidadeItem;
        m_texto.clear();
        m_coletando = 0;
        m_naCorrida = m_tDaCorrida = false;
    }
    void Inicio(const char* nome, int profundidade)
    {
        // While a <t> is open, elements nested in it are ignored; so is their text, because Texto
        // only takes text at the <t>'s own depth.
        if (m_coletando) return;
        // At a direct child, either a run starts or a plain <t> is gathered. Any other child, such
        // as a phonetic element, clears the run state, so a <t> inside it is never taken.
        if (profundidade == m_item + 1) {
            m_naCorrida = Nome(nome, "r");
            m_tDaCorrida = false;
            if (Nome(nome, "t")) Coletar(profundidade);
        } else if (profundidade == m_item + 2 && m_naCorrida && !m_tDaCorrida && Nome(nome, "t")) {
            m_tDaCorrida = true; // only a run's first <t>
            Coletar(profundidade);
        }
    }
    void Fim(int profundidade)
    {
        // When the <t> closes, its raw text is decoded on its own and appended. Within a run only
        // the first <t> counts, so <r><t>a</t><t>x</t></r><t>b</t> yields "ab".
        if (m_coletando && profundidade == m_coletando) {
            m_texto += TextoXlsx::DecodificarConteudo(m_bruto);
            m_coletando = 0;
        }
    }
    void Texto(const char* texto, std::size_t n, int profundidade)
    {
        if (m_coletando && profundidade == m_coletando) m_bruto.append(texto, n);
    }
    // Returned by reference so that a caller can move the text out.
    std::string& Resultado() { return m_texto; }

private:
    void Coletar(int profundidade)
    {
        m_coletando = profundidade;
        m_bruto.clear();
    }

    int m_item = 0;
    int m_coletando = 0; // depth of the <t> whose own text is being gathered, 0 when none
    bool m_naCorrida = false, m_tDaCorrida = false;
    std::string m_bruto;
    std::string m_texto;
};

// Fills the shared-string table in file order with one entry per <si> at depth 2, and pushes a
// matching flag per entry into longas; other elements at depth 2 add nothing.
class LeitorStrings final : public AnalisadorXml::Tratador {
public:
    LeitorStrings(TextosLidos& destino, std::vector<bool>& longas, const std::string& parte)
        : m_destino(destino), m_longas(longas), m_parte(parte)
    {
    }

    void Inicio(const char* nome, const char**) override
    {
        // Depth counts open elements: depth 1 is the root, which must be <sst>, and depth 2 holds
        // the items.
        ++m_profundidade;
        if (m_profundidade == 1) {
            if (!Nome(nome, "sst")) Invalido(m_parte + " não é uma tabela de textos");
        } else if (m_profundidade == 2) {
            m_noItem = Nome(nome, "si");
            if (m_noItem) m_item.Comecar(2);
        } else if (m_noItem) {
            m_item.Inicio(nome, m_profundidade);
        }
    }
    void Fim(const char*) override
    {
        if (m_noItem) {
            if (m_profundidade == 2) {
                // At the item's end tag the gathered text is stored even when it is empty, so
                // table indices stay aligned with the order of the <si> elements.
                Guardar(m_item.Resultado());
                m_noItem = false;
            } else {
                m_item.Fim(m_profundidade);
            }
        }
        --m_profundidade;
    }
    void Texto(const char* texto, std::size_t n) override
    {
        if (m_noItem) m_item.Texto(texto, n, m_profundidade);
    }

    // The fast lane takes whole plain items between the items of the table.
    bool TemAtalho() const override { return true; }
    // The lane may run only between items directly under the root, where the next bytes are whole
    // <si> elements or white space.
    bool Atalho() const override { return m_profundidade == 1 && !m_noItem; }

    std::size_t Consumir(const char* dados, std::size_t tamanho, bool& cortado) override
    {
        std::string_view bruto;
        return ConsumirElementos(
            dados, tamanho, cortado,
            [&](const char* d, std::size_t n, std::size_t& usado) {
                return VarredorLinhas::VarrerItemTexto(d, n, bruto, usado);
            },
            [&](const char*, std::size_t) {
                // A raw text with no "_x" in it is stored as the scanner gave it, skipping the
                // decoder; any "_x" sends it through DecodificarConteudo.
                if (bruto.find("_x") == std::string_view::npos)
                    Guardar(bruto);
                else
                    Guardar(TextoXlsx::DecodificarConteudo(bruto));
            });
    }

    // Just past the root's start tag, or past the next end of an item.
    std::size_t ProximaRetomada(const char* dados, std::size_t inicio, std::size_t fim) const override
    {
        const std::string_view texto(dados + inicio, fim - inicio);
        // Before the root, the resumption point is just past the first '>' after "sst", the end of
        // the root's start tag. If the range holds none, the whole range is passed over.
        if (m_profundidade == 0) {
            const std::size_t raiz = texto.find("sst");
            const std::size_t maior = raiz == std::string_view::npos ? raiz : texto.find('>', raiz);
            return maior == std::string_view::npos ? fim : inicio + maior + 1;
        }
        // Inside the root, the resumption point is just past the first "si>" preceded by '/' or
        // ':', as in "</si>". The i > 0 test keeps the look-behind inside the range.
        for (std::size_t i = 0; (i = texto.find("si>", i)) != std::string_view::npos; i += 3)
            if (i > 0 && (texto[i - 1] == '/' || texto[i - 1] == ':')) return inicio + i + 3;
        return fim;
    }

private:
    void Guardar(std::string_view texto)
    {
        // Longer than a cell may hold: kept empty, refused when a cell uses it (the message names the cell).
        const bool longo = TextoXlsx::PassaDoLimite(texto, MaxCaracteresCelula);
        // A flag is pushed for every entry, long or not, so m_longas[k] answers for string k.
        m_longas.push_back(longo);
        // A text that Acrescentar refuses is reported as the table being too large.
        if (!m_destino.Acrescentar(longo ? std::string_view() : texto)) Invalido(m_parte + ": textos grandes demais");
    }

    TextosLidos& m_destino;
    std::vector<bool>& m_longas;
    const std::string& m_parte;
    int m_profundidade = 0;
    bool m_noItem = false;
    LeitorItemTexto m_item;
};

// Streams a member through a handler.
void AnalisarMembro(ArquivoZip& arquivo, const std::string& parte, AnalisadorXml::Tratador& tratador)
{
    // The member is inflated in blocks and each block is fed to the parser as it comes. An absent
    // member is refused before Terminar runs.
    AnalisadorXml analisador(tratador, parte);
    const bool existe = arquivo.LerEmBlocos(
        parte, [&](const char* dados, std::size_t n) { analisador.Alimentar(dados, n); }, true);
    if (!existe) Invalido("falta a parte " + parte);
    analisador.Terminar();
}

// An element the engine keeps without understanding it, written back through the engine's writer as it streams
// by: the same text the whole-tree copy gives (white space between elements dropped, a white-space-only text kept
// when it is all an element holds, comments and processing instructions left out).
class CopiaFluxo {
public:
    explicit CopiaFluxo(std::string& saida) : m_xml(saida) {}

    // Text gathered so far belongs to the parent and is written before the child. The parent's
    // start tag is then closed because it now has content, and the parent is marked as having a
    // child.
    void Inicio(const char* nome, const char** atributos)
    {
        ++m_nivel;
        // Past the depth limit, elements, their attributes and their text are dropped. m_nivel
        // still counts them, so their end tags are recognised.
        if (m_nivel > ProfundidadeMaxima) return;
        EscreverTexto(false);
        if (m_aberturaPendente) m_xml.FecharAbertura();
        if (!m_temFilho.empty()) m_temFilho.back() = true;
        m_xml.Abrir(nome);
        for (const char** a = atributos; *a; a += 2) m_xml.Atributo(a[0], a[1]);
        m_aberturaPendente = true;
        m_temFilho.push_back(false);
    }
    void Fim(const char* nome)
    {
        if (m_nivel-- > ProfundidadeMaxima) return;
        EscreverTexto(true);
        // An element with nothing written inside becomes a self-closing tag: <a></a> is written as
        // <a/>.
        if (m_aberturaPendente)
            m_xml.FecharVazio();
        else
            m_xml.Fechar(nome);
        m_aberturaPendente = false;
        m_temFilho.pop_back();
    }
    void Texto(const char* texto, std::size_t n)
    {
        if (m_nivel > ProfundidadeMaxima) return;
        m_texto.append(texto, n);
        // Text that arrives inside a CDATA section marks the pending text, so it is written even
        // if it is only white space.
        if (m_cdata) m_textoCdata = true;
    }
    void Cdata(bool dentro)
    {
        m_cdata = dentro;
        if (dentro) m_textoCdata = true;
    }

private:
    static constexpr int ProfundidadeMaxima = 257; // the element kept and 256 levels below it

    void EscreverTexto(bool fimDoPai)
    {
        if (m_texto.empty()) return;
        const bool soEspaco = m_texto.find_first_not_of(" \t\r\n") == std::string::npos;
        // White space alone is written only when it came from CDATA or when it is all its element
        // holds. In <a> <b/> </a> both spaces are dropped; in <a> </a> the space stays.
        if (!soEspaco || m_textoCdata || (fimDoPai && !m_temFilho.back())) {
            if (m_aberturaPendente) {
                m_xml.FecharAbertura();
                m_aberturaPendente = false;
            }
            m_xml.TextoLiteral(m_texto);
            m_temFilho.back() = true;
        }
        // Cleared whether written or not, so dropped white space never joins the next text.
        m_texto.clear();
        m_textoCdata = false;
    }

    EscritorXml m_xml;
    int m_nivel = 0;
    bool m_aberturaPendente = false;
    std::vector<bool> m_temFilho; // per open element: whether anything was written inside it
    std::string m_texto;
    // m_cdata says whether the parser is inside a CDATA section now; m_textoCdata says whether the
    // pending text took any of it.
    bool m_textoCdata = false, m_cdata = false;
};

// Reads one worksheet part into PlanilhaLida. Depth 1 is <worksheet> and depth 2 its sections;
// inside <sheetData>, depth 3 holds rows, depth 4 cells, and depth 5 a cell's <v>, <f> or <is>.
// Rows reach the cell table sorted, once each row is complete; cells that arrive out of order wait
// in m_atrasadas until Concluir, which must run after the last event.
class LeitorPlanilha final : public AnalisadorXml::Tratador {
public:
    LeitorPlanilha(PlanilhaLida& destino, std::size_t qtdStrings, const std::vector<bool>& stringsLongas,
                   const std::string& parte)
        : m_destino(destino), m_qtdStrings(qtdStrings), m_stringsLongas(stringsLongas), m_parte(parte)
    {
    }

    void Inicio(const char* nome, const char** atributos) override
    {
        const int p = ++m_profundidade;
        // While a section is being copied, every event below it goes to the copy, ahead of any
        // depth test here.
        if (m_copia) {
            m_copia->Inicio(nome, atributos);
            return;
        }
        if (p == 1) {
            if (!Nome(nome, "worksheet")) Invalido(m_parte + " não é uma planilha");
            std::string texto;
            EscritorXml xml(texto);
            // The root's attributes are kept as serialized attribute text in atributosRaiz; the
            // root element itself is not copied.
            for (const char** a = atributos; *a; a += 2) xml.Atributo(a[0], a[1]);
            m_destino.extras.atributosRaiz = std::move(texto);
            return;
        }
        if (p == 2) {
            IniciarSecao(nome, atributos);
            return;
        }
        switch (m_secao) {
        case Secao::Dados: InicioDados(nome, atributos, p); break;
        case Secao::Colunas:
            // Columns and merges are read only from direct children of their sections; deeper
            // elements are ignored.
            if (p == 3 && Nome(nome, "col")) LerColuna(atributos);
            break;
        case Secao::Mesclas:
            if (p == 3 && Nome(nome, "mergeCell")) LerMescla(atributos);
            break;
        default: break;
        }
    }

    void Fim(const char* nome) override
    {
        // p is the depth of the element that ends, taken before the decrement.
        const int p = m_profundidade--;
        if (m_copia) {
            m_copia->Fim(nome);
            // The copied section ends at depth 2: its text is filed under the section's local name
            // and the copier is dropped, so the next section starts fresh.
            if (p == 2) {
                m_copia.reset();
                m_destino.extras.elementos.push_back({m_nomeCopia, std::move(m_textoCopia)});
                m_textoCopia.clear();
            }
            return;
        }
        if (p == 2) {
            m_secao = Secao::Nenhuma;
            return;
        }
        if (m_secao != Secao::Dados) return;
        // Inside the cell table, depth 3 closes a row and depth 4 a cell; deeper ends belong to a
        // cell's children or to an inline string's elements.
        if (p == 3 && m_naLinha) {
            ConcluirLinha();
        } else if (p == 4 && m_naCelula) {
            ConcluirCelula(m_v);
        } else if (m_naCelula) {
            // A child's collected text ends when that child closes.
            if (m_coletando == p) m_coletando = 0;
            if (m_noItem) {
                // Depth 5 is the <is> itself, which ends the inline item; its text stays in m_item
                // for ConcluirCelula.
                if (p == 5)
                    m_noItem = false;
                else
                    m_item.Fim(p);
            }
        }
    }

    void Texto(const char* texto, std::size_t n) override
    {
        if (m_copia) {
            m_copia->Texto(texto, n);
        } else if (m_naCelula) {
            // Only text at the collecting child's own depth is taken, so text of an element nested
            // in <v> or <f> is left out.
            if (m_coletando == m_profundidade)
                m_coletado->append(texto, n);
            else if (m_noItem)
                m_item.Texto(texto, n, m_profundidade);
        }
    }

    void Cdata(bool dentro) override
    {
        // CDATA markers matter only to the copy, which keeps white space that came from CDATA.
        if (m_copia) m_copia->Cdata(dentro);
    }

    // Empties the lane's row queue, whose rows reach the table through AplicarLote. The same
    // emptying comes before a row applied directly in Consumir, which keeps rows in file order.
    void Sincronizar() override { m_fila.Esvaziar(); }

    // The fast lane takes whole rows between the rows of the cell table.
    bool TemAtalho() const override { return true; }
    // The lane runs only directly inside <sheetData>, between rows, and never during a copy.
    bool Atalho() const override { return m_secao == Secao::Dados && m_profundidade == 2 && !m_copia; }

    std::size_t Consumir(const char* dados, std::size_t tamanho, bool& cortado) override
    {
        return ConsumirElementos(
            dados, tamanho, cortado,
            [&](const char* d, std::size_t n, std::size_t& usado) {
                // The scanner fills m_varrida with the row's attributes and cells; the queue or
                // AplicarLinha takes them from there.
                return VarredorLinhas::Varrer(d, n, m_varrida, usado);
            },
            [&](const char* linha, std::size_t usado) {
                // A row the queue does not accept is applied here on this thread, after the queue
                // has been emptied so that earlier rows go first.
                if (!m_fila.Acrescentar(linha, usado, m_varrida)) {
                    m_fila.Esvaziar();
                    AplicarLinha(m_varrida.atributos.data(), m_varrida.atributos.size(), m_varrida.celulas.data(),
                                 m_varrida.celulas.size());
                }
            });
    }

    // Just past the next end of a row or start of a cell table.
    std::size_t ProximaRetomada(const char* dados, std::size_t inicio, std::size_t fim) const override
    {
        // termina tests whether the bytes just before j end with nome; the j >= size test keeps
        // the look-behind inside the buffer.
        auto termina = [&](std::size_t j, std::string_view nome) {
            return j >= nome.size() && std::string_view(dados + j - nome.size(), nome.size()) == nome;
        };
        for (std::size_t i = inicio; i < fim;) {
            const auto* maior = static_cast<const char*>(std::memchr(dados + i, '>', fim - i));
            if (!maior) return fim;
            const auto q = static_cast<std::size_t>(maior - dados);
            std::size_t j = q;
            // White space before '>' is passed over, so "</row >" also counts. Any '>' whose tag
            // text ends in "row" or "sheetData" is a point to resume after.
            while (j > 0 &&
                   (dados[j - 1] == ' ' || dados[j - 1] == '\n' || dados[j - 1] == '\t' || dados[j - 1] == '\r'))
                --j;
            if (termina(j, "row") || termina(j, "sheetData")) return q + 1;
            i = q + 1;
        }
        return fim;
    }

    void Concluir()
    {
        // Once for the whole sheet, however many cell tables it has: each row is merged once.
        ConcluirDados();
        // Expansion comes after the merge because it looks up follower cells in the finished table
        // and marks an empty one as a formula.
        ExpandirFormulasCompartilhadas();
    }

private:
    enum class Secao {
        Nenhuma,
        Dados,
        Colunas,
        Mesclas,
        Ignorada
    };

    void IniciarSecao(const char* nome, const char** atributos)
    {
        // Sections are told apart by local name, so a prefixed <x:sheetData> is read like an
        // unprefixed one.
        const char* local = Local(nome);
        if (std::strcmp(local, "sheetData") == 0) {
            m_secao = Secao::Dados;
        } else if (std::strcmp(local, "cols") == 0) {
            m_secao = Secao::Colunas;
        } else if (std::strcmp(local, "mergeCells") == 0) {
            m_secao = Secao::Mesclas;
        } else if (std::strcmp(local, "dimension") == 0) {
            m_secao = Secao::Ignorada; // written anew from the cells
        } else {
            // Only the default column width is taken from sheetFormatPr, and only within (0, 256);
            // the element itself is still copied like any other unknown section.
            if (std::strcmp(local, "sheetFormatPr") == 0) {
                double largura = 0;
                if (TextoXlsx::LerNumero(Valor(atributos, "defaultColWidth"), largura) && largura > 0 && largura < 256)
                    m_destino.extras.larguraPadrao = largura;
            }
            // Every other section is copied whole. The copier receives this start event itself, so
            // its depth 1 is the section element.
            m_secao = Secao::Ignorada;
            m_nomeCopia = local;
            m_copia = std::make_unique<CopiaFluxo>(m_textoCopia);
            m_copia->Inicio(nome, atributos);
        }
    }

    static const char* Valor(const char** atributos, const char* nome)
    {
        const char* v = Atributo(atributos, nome);
        return v ? v : "";
    }

    // Boolean attributes: only "1" and "true" count, and anything else, an absent attribute
    // included, is false.
    static bool Verdadeiro(std::string_view v) { return v == "1" || v == "true"; }

    // Lenient: an empty value, "0", or anything LerInteiroPositivo refuses under limite comes back
    // as 0 instead of failing.
    static std::uint32_t Inteiro(std::string_view v, std::uint32_t limite)
    {
        std::uint32_t valor = 0;
        if (v.empty() || v == "0") return 0;
        if (!TextoXlsx::LerInteiroPositivo(v, limite, valor)) return 0;
        return valor;
    }
    // A null pointer reads as 0, the same as an absent attribute.
    static std::uint32_t Inteiro(const char* v, std::uint32_t limite)
    {
        return v ? Inteiro(std::string_view(v), limite) : 0;
    }
    static std::uint32_t Inteiro(const std::string_view* v, std::uint32_t limite)
    {
        return v ? Inteiro(*v, limite) : 0;
    }

    // Attributes found by name, from expat's list or from a row the lane read.
    struct AtributosXml {
        const char** atributos;
        // Both finders return the raw value or nothing, so IniciarLinha reads a parsed row and a
        // scanned row alike.
        std::optional<std::string_view> operator()(const char* nome) const
        {
            const char* v = Atributo(atributos, nome);
            return v ? std::optional<std::string_view>(v) : std::nullopt;
        }
    };
    struct AtributosVarridos {
        const AtributoVarrido* atributos;
        std::size_t quantidade;
        std::optional<std::string_view> operator()(const char* nome) const
        {
            // Returns the value of the first attribute whose name equals nome.
            for (std::size_t i = 0; i < quantidade; ++i)
                if (atributos[i].nome == nome) return atributos[i].valor;
            return std::nullopt;
        }
    };

    // A row the lane read, as the parser's events would have given it.
    void AplicarLinha(const AtributoVarrido* atributos, std::size_t qtdAtributos, const CelulaVarrida* celulas,
                      std::size_t qtdCelulas)
    {
        // A scanned row goes through the same IniciarLinha, IniciarCelula and ConcluirCelula as a
        // parsed one, so the numbering, ordering and storage rules are shared.
        IniciarLinha(AtributosVarridos{atributos, qtdAtributos});
        for (const CelulaVarrida* c = celulas; c != celulas + qtdCelulas; ++c) {
            IniciarCelula(c->temR ? &c->r : nullptr, c->t, c->temS ? &c->s : nullptr);
            // IniciarCelula resets m_temV, so the scanner's flag is set after it. m_temF and
            // m_temIs stay false, so a scanned cell brings a value but no formula or inline item.
            m_temV = c->temV;
            ConcluirCelula(c->v);
        }
        ConcluirLinha();
    }

    void AplicarLote(const FilaLinhas::Lote& lote)
    {
        // A batch keeps its rows' attributes and cells in two flat arrays. Each row records how
        // many of each are its own, and the two cursors advance by those counts.
        const AtributoVarrido* atributos = lote.atributos.data();
        const CelulaVarrida* celulas = lote.celulas.data();
        for (const FilaLinhas::Lote::Linha& linha : lote.linhas) {
            AplicarLinha(atributos, linha.atributos, celulas, linha.celulas);
            atributos += linha.atributos;
            celulas += linha.celulas;
        }
    }

    void LerColuna(const char** atributos)
    {
        ColunaLargura c;
        // min and max must be 1-based columns within the sheet's limit. An unreadable or zero min,
        // which Inteiro gives as 0, is refused, and so is a max below min.
        c.min = Inteiro(Atributo(atributos, "min"), MaxColunasPlanilha);
        c.max = Inteiro(Atributo(atributos, "max"), MaxColunasPlanilha);
        if (c.min == 0 || c.max < c.min) Falhar("coluna inválida");
        double largura = 0;
        // An unreadable width, or one outside 0..255, leaves the ColunaLargura default.
        if (TextoXlsx::LerNumero(Valor(atributos, "width"), largura) && largura >= 0 && largura <= 255)
            c.largura = largura;
        c.personalizada = Verdadeiro(Valor(atributos, "customWidth"));
        c.estilo = Inteiro(Atributo(atributos, "style"), 0xFFFFFFu);
        c.oculta = Verdadeiro(Valor(atributos, "hidden"));
        c.nivel = Inteiro(Atributo(atributos, "outlineLevel"), 7);
        auto& colunas = m_destino.extras.colunas;
        // Columns must come in ascending order without overlap: after min=1, max=3, a range
        // starting at 3 is refused and one starting at 4 is accepted.
        if (!colunas.empty() && c.min <= colunas.back().max) Falhar("colunas sobrepostas");
        colunas.push_back(c);
    }

    void LerMescla(const char** atributos)
    {
        // A merge is two references joined by ':' ("B2:D4"). A single cell with no colon, an
        // unreadable end, or an end above or left of the start is refused.
        const std::string_view ref = Valor(atributos, "ref");
        const auto doisPontos = ref.find(':');
        AreaCelulas area;
        if (doisPontos == std::string_view::npos ||
            !TextoXlsx::LerReferencia(ref.substr(0, doisPontos), area.linha1, area.coluna1) ||
            !TextoXlsx::LerReferencia(ref.substr(doisPontos + 1), area.linha2, area.coluna2) ||
            area.linha2 < area.linha1 || area.coluna2 < area.coluna1)
            Falhar("mesclagem inválida \"" + std::string(ref) + "\"");
        m_destino.extras.mesclas.push_back(area);
    }

    void InicioDados(const char* nome, const char** atributos, int p)
    {
        // A row counts only at depth 3, and a cell only at depth 4 inside an open row; other
        // elements at those depths are ignored.
        if (p == 3) {
            if (Nome(nome, "row")) IniciarLinha(AtributosXml{atributos});
        } else if (p == 4) {
            if (m_naLinha && Nome(nome, "c")) IniciarCelula(atributos);
        } else if (m_naCelula) {
            // Within an inline string, every nested start tag goes to the item reader.
            if (m_noItem) {
                m_item.Inicio(nome, p);
            } else if (p == 5) {
                // The first of each child counts, as a tree reader's first-child lookup would have it.
                const char* local = Local(nome);
                if (std::strcmp(local, "v") == 0 && !m_temV) {
                    m_temV = true;
                    Coletar(m_v, p);
                } else if (std::strcmp(local, "f") == 0 && !m_temF) {
                    m_temF = true;
                    // The formula's type ("shared", "dataTable" or none) and its shared group
                    // number are kept for LerFormula at the cell's end.
                    m_tipoFormula = Valor(atributos, "t");
                    m_siFormula = Inteiro(Atributo(atributos, "si"), 0xFFFFFFu);
                    Coletar(m_f, p);
                } else if (std::strcmp(local, "is") == 0 && !m_temIs) {
                    m_temIs = true;
                    m_noItem = true;
                    m_item.Comecar(p);
                }
            }
        }
    }

    // Points the text gatherer at destino and starts it at depth p; Fim stops it when that element
    // closes.
    void Coletar(std::string& destino, int p)
    {
        destino.clear();
        m_coletado = &destino;
        m_coletando = p;
    }

    template <typename Atributos>
    void IniciarLinha(const Atributos& atributos)
    {
        // A row without r follows the previous one, so after row 7 the next unnumbered row is 8.
        // An explicit r is taken as given even if it goes backwards; ConcluirLinha handles that
        // case.
        std::uint32_t numero = m_linhaAnterior + 1;
        if (const std::optional<std::string_view> r = atributos("r")) {
            if (!TextoXlsx::LerInteiroPositivo(*r, MaxLinhasPlanilha, numero))
                Falhar("linha inválida \"" + std::string(*r) + "\"");
        } else if (numero > static_cast<std::uint32_t>(MaxLinhasPlanilha)) {
            Falhar("linhas demais");
        }
        m_linhaAnterior = numero;
        m_linha = numero;
        m_naLinha = true;
        // Each row starts its implied columns again before column A.
        m_colunaAnterior = 0;
        m_celulasLinha.clear();
        m_linhaDesordenada = false;

        AtributosLinha a;
        double altura = 0;
        // An unreadable height, or one outside 0..409.5, leaves the default.
        if (TextoXlsx::LerNumero(atributos("ht").value_or(""), altura) && altura >= 0 && altura <= 409.5)
            a.altura = altura;
        a.alturaPersonalizada = Verdadeiro(atributos("customHeight").value_or(""));
        a.estiloPersonalizado = Verdadeiro(atributos("customFormat").value_or(""));
        // A row's style counts only when customFormat says so.
        a.estilo = a.estiloPersonalizado ? Inteiro(atributos("s").value_or(""), 0xFFFFFFu) : 0;
        a.oculta = Verdadeiro(atributos("hidden").value_or(""));
        a.nivel = Inteiro(atributos("outlineLevel").value_or(""), 7);
        // Only rows with some setting beyond the default are recorded: <row r="7" ht="15"> is, a
        // bare <row r="7"> is not.
        if (a.altura > 0 || a.alturaPersonalizada || a.estiloPersonalizado || a.oculta || a.nivel > 0)
            m_destino.extras.linhas[numero] = a;
    }

    void IniciarCelula(const char** atributos)
    {
        // One pass over the attributes: this runs for every cell.
        const char *r = nullptr, *t = "", *s = nullptr;
        for (const char** a = atributos; *a; a += 2) {
            const char* nome = a[0];
            // Only one-letter names can be r, t or s, so longer names are dismissed with two byte
            // tests; a prefixed name such as "x:r" never matches.
            if (nome[0] == 0 || nome[1] != 0) continue;
            if (nome[0] == 'r')
                r = a[1];
            else if (nome[0] == 't')
                t = a[1];
            else if (nome[0] == 's')
                s = a[1];
        }
        // An absent r or s stays a null pointer, which the other overload reads as not given; an
        // absent t is the empty text, which means the numeric type.
        const std::string_view vr = r ? r : "", vs = s ? s : "";
        IniciarCelula(r ? &vr : nullptr, t, s ? &vs : nullptr);
    }

    // The cell types the format defines, told apart once per cell.
    enum class TipoXml {
        Numero,        // "n", or no type
        Compartilhado, // "s"
        Logico,        // "b"
        Erro,          // "e"
        Literal,       // "str" (a formula's text result) and "d" (a date as text)
        Embutido,      // "inlineStr"
        Outro,
    };

    static TipoXml Classificar(std::string_view t)
    {
        if (t.empty() || t == "n") return TipoXml::Numero;
        if (t == "s") return TipoXml::Compartilhado;
        if (t == "b") return TipoXml::Logico;
        if (t == "e") return TipoXml::Erro;
        if (t == "str" || t == "d") return TipoXml::Literal;
        if (t == "inlineStr") return TipoXml::Embutido;
        // Any other type text gives Outro; such a cell fails only if it also has a <v> to read.
        return TipoXml::Outro;
    }

    void IniciarCelula(const std::string_view* r, std::string_view t, const std::string_view* s)
    {
        // A cell without r takes the next column in the current row: after C5, an unnumbered cell
        // is D5.
        std::uint32_t l = m_linha, coluna = m_colunaAnterior + 1;
        if (r) {
            // r may name any row; a cell that names another row is set aside in ConcluirCelula.
            if (!TextoXlsx::LerReferencia(*r, l, coluna))
                Falhar("referência de célula inválida \"" + std::string(*r) + "\"");
        } else if (coluna > static_cast<std::uint32_t>(MaxColunasPlanilha)) {
            Falhar("colunas demais");
        }
        m_colunaAnterior = coluna;
        m_linhaCelula = l;
        m_colunaCelula = coluna;
        m_tipo = Classificar(t);
        // The unknown type's text is kept only for the failure message.
        if (m_tipo == TipoXml::Outro) m_nomeTipo = t;
        m_estilo = Inteiro(s, 0xFFFFFFu);
        m_naCelula = true;
        // Every per-cell flag is reset so that nothing from the previous cell's children carries
        // over.
        m_temV = m_temF = m_temIs = m_noItem = false;
        m_coletando = 0;
    }

    // The cell's value from its type and its children, as the format defines them.
    // v: the text of the cell's first <v>, when m_temV.
    void ConcluirCelula(std::string_view v)
    {
        m_naCelula = false;
        m_coletando = 0;
        const std::uint32_t linha = m_linhaCelula, coluna = m_colunaCelula;
        const TipoXml tipo = m_tipo;
        Celula celula;
        celula.estilo = m_estilo;
        // A cell is kept when it has a style, a formula or a value; a plain <c r="B2"/> is
        // dropped.
        bool guardar = m_estilo != 0;
        // An error cell's formula is how the engine keeps the sign of an infinity, not a formula to keep.
        if (tipo != TipoXml::Erro && m_temF) {
            switch (LerFormula(linha, coluna)) {
            case Formula::Propria:
                celula.tipo = TipoValor::Formula;
                guardar = true;
                break;
            case Formula::Seguidora: guardar = true; break; // found again when the shared formulas are expanded
            case Formula::Nenhuma: break;
            }
        }
        // An inline-string cell takes its <is> text; a <v> under such a cell is read as text only
        // when there is no <is>.
        if (tipo == TipoXml::Embutido) {
            if (m_temIs)
                Texto(celula, std::move(m_item.Resultado()));
            else if (m_temV)
                Texto(celula, TextoXlsx::DecodificarConteudo(v));
        } else if (m_temV) {
            if (tipo == TipoXml::Literal) {
                Texto(celula, TextoXlsx::DecodificarConteudo(v));
            } else {
                // Numbers, string indices and booleans are read trimmed, while literal texts above
                // keep their spaces.
                const std::string_view texto = TextoXlsx::Aparar(v);
                // An empty <v/> (a formula some writers store without its result) holds no value either.
                if (!texto.empty()) LerValor(celula, tipo, texto);
            }
        }
        if (celula.tipo != TipoValor::Vazia) guardar = true;
        if (!guardar) return;
        if (linha != m_linha) {
            // A cell whose reference names another row: put in place once the whole sheet is read.
            m_atrasadas.push_back({ChaveCelula(linha, coluna), celula});
            return;
        }
        // A column not beyond the row's last one marks the row for sorting in ConcluirLinha.
        if (!m_celulasLinha.empty() && coluna <= m_celulasLinha.back().coluna) m_linhaDesordenada = true;
        m_celulasLinha.push_back({coluna, celula});
    }

    void LerValor(Celula& celula, TipoXml tipo, std::string_view texto)
    {
        if (tipo == TipoXml::Numero) {
            double valor = 0;
            if (!TextoXlsx::LerNumero(texto, valor)) Falhar("número inválido");
            Numero(celula, valor);
        } else if (tipo == TipoXml::Compartilhado) {
            std::uint32_t indice = 0;
            // Zero is tested on its own, as in Inteiro, before the positive-integer parse.
            if (texto == "0") {
                indice = 0;
            } else if (!TextoXlsx::LerInteiroPositivo(texto, 0xFFFFFFFEu, indice)) {
                Falhar("índice de texto inválido");
            }
            // The index must name an entry of the table read earlier: with 10 strings, 0..9 pass
            // and 10 fails.
            if (indice >= m_qtdStrings) Falhar("índice de texto fora da tabela de textos");
            if (indice < m_stringsLongas.size() && m_stringsLongas[indice])
                Invalido(TextoXlsx::MotivoTextoLongo(m_destino.nome, m_linhaCelula, m_colunaCelula));
            celula.tipo = TipoValor::TextoCompartilhado;
            celula.texto = indice;
        } else if (tipo == TipoXml::Logico) {
            // Booleans become the numbers 1 and 0.
            if (texto == "1" || texto == "true")
                Numero(celula, 1.0);
            else if (texto == "0" || texto == "false")
                Numero(celula, 0.0);
            else
                Falhar("valor lógico inválido");
        } else if (tipo == TipoXml::Erro) {
            // The raw formula text, not a decoded one, goes to ValorErro; Numero then turns a
            // non-finite result into an error cell.
            Numero(celula, TextoXlsx::ValorErro(texto, m_temF ? std::string_view(m_f) : std::string_view()));
        } else {
            Falhar("tipo de célula desconhecido \"" + m_nomeTipo + "\"");
        }
    }

    static void Numero(Celula& celula, double valor)
    {
        // NaN and infinities are stored as error cells with the value kept; finite values are
        // stored as numbers.
        celula.tipo = std::isfinite(valor) ? TipoValor::Numero : TipoValor::Erro;
        celula.numero = valor;
    }

    void Texto(Celula& celula, std::string texto)
    {
        // Inline and literal texts past the cell limit fail at once, and the message names the
        // cell.
        if (TextoXlsx::PassaDoLimite(texto, MaxCaracteresCelula))
            Invalido(TextoXlsx::MotivoTextoLongo(m_destino.nome, m_linhaCelula, m_colunaCelula));
        celula.tipo = TipoValor::Texto;
        // The cell stores the index of its text in the sheet's own text list, which is the next
        // free slot.
        celula.texto = static_cast<std::uint32_t>(m_destino.textos.size());
        m_destino.textos.push_back(std::move(texto));
    }

    enum class Formula {
        Nenhuma,
        Propria,
        Seguidora
    };

    // A shared formula's follower gets its text once the whole sheet is read.
    Formula LerFormula(std::uint32_t linha, std::uint32_t coluna)
    {
        // Data-table formulas are not kept, so such a cell keeps only its value.
        if (m_tipoFormula == "dataTable") return Formula::Nenhuma;
        const std::uint64_t chave = ChaveCelula(linha, coluna);
        std::string texto = TextoXlsx::DecodificarConteudo(m_f);
        // A shared formula's master is checked here too: its followers are copies of it.
        if (TextoXlsx::PassaDoLimite(texto, MaxCaracteresFormula))
            Invalido(TextoXlsx::MotivoFormulaLonga(m_destino.nome, linha, coluna));
        // In a shared group the master carries both text and group number, while followers carry
        // only the number. The first master of a group wins: a later cell with text and the same
        // number is kept as its own formula but is never copied.
        if (m_tipoFormula == "shared") {
            if (texto.empty()) {
                m_seguidoras.emplace_back(chave, m_siFormula);
                return Formula::Seguidora;
            }
            m_mestras.try_emplace(m_siFormula, chave, texto);
        }
        // A non-shared <f/> without text is not a formula.
        if (texto.empty()) return Formula::Nenhuma;
        m_destino.formulas[chave] = std::move(texto);
        return Formula::Propria;
    }

    // A row's cells go into the table in one piece, sorted; the last of two cells in one column wins.
    void ConcluirLinha()
    {
        m_naLinha = false;
        auto& celulas = m_celulasLinha;
        if (celulas.empty()) return;
        // Sorted by column with file order kept among equals, then each run of one column is
        // reduced to its last entry: columns 3, 1, 3 give 1 and the second 3.
        if (m_linhaDesordenada) {
            std::stable_sort(celulas.begin(), celulas.end(),
                             [](const CelulaColuna& a, const CelulaColuna& b) { return a.coluna < b.coluna; });
            std::size_t m = 0;
            for (std::size_t k = 0; k < celulas.size(); ++k) {
                if (k + 1 < celulas.size() && celulas[k + 1].coluna == celulas[k].coluna) continue;
                celulas[m++] = celulas[k];
            }
            celulas.resize(m);
        }
        // Rows enter the table once each and in ascending order. A row number not above the last
        // one merged (rows 3, 5, then 4) has its cells set aside instead.
        if (m_linha > m_ultimaGravada) {
            m_destino.celulas.MesclarLinha(m_linha, celulas.data(), celulas.size());
            m_ultimaGravada = m_linha;
        } else {
            // A row met again: merged with the others out of order at the end, in linear time.
            for (const CelulaColuna& c : celulas) m_atrasadas.push_back({ChaveCelula(m_linha, c.coluna), c.celula});
        }
        celulas.clear();
    }

    void ConcluirDados()
    {
        if (m_atrasadas.empty()) return;
        // The sort is stable, so cells sharing a key keep their arrival order and the last one
        // still wins below.
        std::stable_sort(m_atrasadas.begin(), m_atrasadas.end(),
                         [](const Atrasada& a, const Atrasada& b) { return a.chave < b.chave; });
        std::vector<CelulaColuna> linha;
        for (std::size_t k = 0; k < m_atrasadas.size(); ++k) {
            const Atrasada& a = m_atrasadas[k];
            // Only the last entry for each key is taken.
            const bool ultimaDaColuna = k + 1 == m_atrasadas.size() || m_atrasadas[k + 1].chave != a.chave;
            if (ultimaDaColuna) linha.push_back({ColunaDaChave(a.chave), a.celula});
            // A row is merged when the next entry names another row or the list ends, so
            // MesclarLinha receives that row's cells in column order.
            if (k + 1 == m_atrasadas.size() || LinhaDaChave(m_atrasadas[k + 1].chave) != LinhaDaChave(a.chave)) {
                m_destino.celulas.MesclarLinha(LinhaDaChave(a.chave), linha.data(), linha.size());
                linha.clear();
            }
        }
        m_atrasadas.clear();
        // The buffer is released, not just emptied.
        m_atrasadas.shrink_to_fit();
    }

    // Followers of a shared formula carry only the group's number: each gets the first cell's formula moved by
    // its distance from it.
    void ExpandirFormulasCompartilhadas()
    {
        for (const auto& [chave, si] : m_seguidoras) {
            const auto mestra = m_mestras.find(si);
            // Followers whose group has no master are skipped, and their cells keep only what
            // ConcluirCelula stored.
            if (mestra == m_mestras.end()) continue;
            const auto& [chaveMestra, texto] = mestra->second;
            // Example: with the master at B2 and a follower at B4, Deslocar moves the master's
            // text by 2 rows and 0 columns.
            m_destino.formulas[chave] =
                ReferenciasFormula::Deslocar(texto, std::int64_t{LinhaDaChave(chave)} - LinhaDaChave(chaveMestra),
                                             std::int64_t{ColunaDaChave(chave)} - ColunaDaChave(chaveMestra));
            Celula& celula = m_destino.celulas.Obter(LinhaDaChave(chave), ColunaDaChave(chave));
            // A follower with no value is marked as a formula cell; one that has a value keeps its
            // type.
            if (celula.tipo == TipoValor::Vazia) celula.tipo = TipoValor::Formula;
        }
    }

    // Prefixes the part name to every detail.
    [[noreturn]] void Falhar(const std::string& detalhe) const { Invalido(m_parte + ": " + detalhe); }

    struct Atrasada {
        std::uint64_t chave;
        Celula celula;
    };

    PlanilhaLida& m_destino;
    std::size_t m_qtdStrings;
    const std::vector<bool>& m_stringsLongas;
    const std::string& m_parte;
    int m_profundidade = 0;
    Secao m_secao = Secao::Nenhuma;
    std::unique_ptr<CopiaFluxo> m_copia;
    std::string m_nomeCopia, m_textoCopia;

    // The row being read.
    bool m_naLinha = false;
    std::uint32_t m_linha = 0, m_linhaAnterior = 0, m_colunaAnterior = 0, m_ultimaGravada = 0;
    std::vector<CelulaColuna> m_celulasLinha;
    bool m_linhaDesordenada = false;
    std::vector<Atrasada> m_atrasadas;

    // The cell being read.
    bool m_naCelula = false;
    std::uint32_t m_linhaCelula = 0, m_colunaCelula = 0, m_estilo = 0;
    TipoXml m_tipo = TipoXml::Numero;
    std::string m_nomeTipo; // a type the format does not define, for the message
    bool m_temV = false, m_temF = false, m_temIs = false, m_noItem = false;
    std::string m_v, m_f, m_tipoFormula;
    std::uint32_t m_siFormula = 0;
    std::string* m_coletado = nullptr;
    int m_coletando = 0; // depth of the child whose own text is being gathered, 0 when none
    LeitorItemTexto m_item;

    // By the group's number, which the file chooses: under the keyed hash, as the formulas are.
    std::unordered_map<std::uint32_t, std::pair<std::uint64_t, std::string>, HashChaveado> m_mestras;
    // Followers in file order, each as a cell key and a group number.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> m_seguidoras;

    LinhaVarrida m_varrida; // the row the lane read last
    // Last, so that its thread stops before anything it writes goes away.
    FilaLinhas m_fila{[this](const FilaLinhas::Lote& lote) { AplicarLote(lote); }};
};

// A worksheet small enough to be inflated whole and parsed off the reading thread: a report template's dozen
// sheets are each a few kilobytes, and parsing them one after the other was most of the time a report takes.
constexpr std::uint64_t LimiteFolhaPequena = std::uint64_t{1} << 20;

struct FolhaPequena {
    std::size_t indice; // in the workbook's sheets
    std::string parte;
    // The inflated member, released once it has been parsed.
    std::string bytes;
};

// Parses each sheet on one of a few threads (the calling one among them); the first sheet in workbook order that
// failed gives the error, as reading them in turn would.
void AnalisarLadoALado(std::vector<FolhaPequena>& folhas, const std::function<void(FolhaPequena&)>& analisar)
{
    // One slot per sheet, written only by the thread that parsed it and read after every thread
    // has joined.
    std::vector<std::exception_ptr> erros(folhas.size());
    std::atomic<std::size_t> proxima{0};
    auto trabalhar = [&] {
        // Threads take the next index from the shared counter until it passes the end, so each
        // sheet is parsed exactly once, by whichever thread took it.
        for (std::size_t i; (i = proxima.fetch_add(1)) < folhas.size();) {
            try {
                analisar(folhas[i]);
            } catch (...) {
                erros[i] = std::current_exception();
            }
        }
    };
    // hardware_concurrency may answer 0, which counts as 1.
    const std::size_t nucleos = std::max(1u, std::thread::hardware_concurrency());
    // At most four threads and never more than there are sheets: with 2 sheets on 8 cores, there
    // is one helper plus the caller.
    const std::size_t quantos = std::min<std::size_t>({folhas.size(), nucleos, 4});
    std::vector<std::thread> ajudantes;
    try {
        for (std::size_t i = 1; i < quantos; ++i) ajudantes.emplace_back(trabalhar);
    } catch (...) {
        // No more threads to be had: the ones started and this one share the sheets.
    }
    // The caller works too, so if no helper started, the sheets are all parsed here in order.
    trabalhar();
    for (std::thread& t : ajudantes) t.join();
    // Errors are rethrown by sheet position, not by which one failed first in time.
    for (const std::exception_ptr& erro : erros)
        if (erro) std::rethrow_exception(erro);
}

std::vector<NomeDefinido> LerNomes(const pugi::xml_node& workbook)
{
    std::vector<NomeDefinido> nomes;
    // A missing definedNames element yields an empty list, because the empty node's first child is
    // empty too.
    for (pugi::xml_node no = Filho(workbook, "definedNames").first_child(); no; no = no.next_sibling()) {
        if (no.type() != pugi::node_element || !E(no, "definedName")) continue;
        NomeDefinido nome;
        // Attributes are kept as written, prefixes and order included; the formula is the
        // element's decoded text.
        for (pugi::xml_attribute a = no.first_attribute(); a; a = a.next_attribute())
            nome.atributos.emplace_back(a.name(), a.value());
        nome.formula = TextoElemento(no);
        nomes.push_back(std::move(nome));
    }
    return nomes;
}

} // namespace

ConteudoPasta LerXlsx(ArquivoZip& arquivo)
{
    // The package root's relationships are required, and the officeDocument one names the workbook
    // part. If there are several, whichever the map visits last wins.
    const auto raiz = LerRelacoes(arquivo, "", true);
    std::string partePasta;
    for (const auto& [id, relacao] : raiz)
        if (TipoTermina(relacao.tipo.c_str(), "/officeDocument")) partePasta = relacao.alvo;
    if (partePasta.empty()) Invalido("o pacote não tem pasta de trabalho");

    ConteudoPasta conteudo;
    PacoteModelo& pacote = conteudo.pacote;
    LerTiposConteudo(arquivo, pacote);
    pacote.parteWorkbook = partePasta;

    const std::unique_ptr<Xml> pasta = LerXml(arquivo, partePasta, true);
    const pugi::xml_node workbook = pasta->documento.document_element();
    if (!E(workbook, "workbook")) Invalido(partePasta + " não é uma pasta de trabalho");
    // The workbook element is kept as copied XML text taken from the tree parsed here.
    pacote.xmlWorkbook = CopiaXml::Texto(workbook);
    conteudo.nomes = LerNomes(workbook);
    const auto relacoes = LerRelacoes(arquivo, partePasta, true);

    // Parts written anew from what the engine holds; every other member is kept as it is.
    std::unordered_set<std::string, HashChaveado> refeitas = {"[content_types].xml", Minusculas(partePasta),
                                                              Minusculas(RelacoesDaParte(partePasta))};
    // Ids of workbook relationships that are rebuilt, so the kept list at the end leaves them out.
    std::unordered_set<std::string, HashChaveado> idsRefeitos;
    // Starts empty: without a shared-string part, every sheet sees zero strings and any shared
    // index then fails.
    auto strings = std::make_shared<TextosLidos>();
    std::vector<bool> stringsLongas;
    for (const auto& [id, relacao] : relacoes) {
        if (TipoTermina(relacao.tipo.c_str(), "/sharedStrings")) {
            // Each table is read fresh and swapped in only after a full parse; a second
            // shared-strings relationship replaces the first, and its flags are reset with it.
            auto lidas = std::make_shared<TextosLidos>();
            stringsLongas.clear();
            LeitorStrings leitor(*lidas, stringsLongas, relacao.alvo);
            AnalisarMembro(arquivo, relacao.alvo, leitor);
            strings = std::move(lidas);
            pacote.parteStrings = relacao.alvo;
            refeitas.insert(Minusculas(relacao.alvo));
            idsRefeitos.insert(id);
        } else if (TipoTermina(relacao.tipo.c_str(), "/calcChain")) {
            // The calculation order of cells that are about to change; the file is fine without it.
            refeitas.insert(Minusculas(relacao.alvo));
            idsRefeitos.insert(id);
        }
    }
    conteudo.strings = strings;

    // Sheet names are compared through NomePlanilha::Chave, so two names with the same key count
    // as a repeat.
    std::unordered_set<std::u32string, HashChaveado> nomes;
    std::vector<FolhaPequena> pequenas;
    for (pugi::xml_node folha = Filho(workbook, "sheets").first_child(); folha; folha = folha.next_sibling()) {
        if (folha.type() != pugi::node_element || !E(folha, "sheet")) continue;
        const std::string nome = folha.attribute("name").value();
        if (const std::string problema = NomePlanilha::Problema(nome); !problema.empty())
            Invalido("planilha \"" + nome + "\": " + problema);
        // A set, not a scan of the names so far: a hostile workbook may list a great many sheets.
        if (!nomes.insert(NomePlanilha::Chave(nome)).second) Invalido("planilha repetida: \"" + nome + "\"");

        // The sheet's prefixed id attribute selects its relationship; a sheet whose id names no
        // relationship is refused.
        const pugi::xml_attribute id = AtributoLocal(folha, "id", true);
        const auto relacao = relacoes.find(id.value());
        if (relacao == relacoes.end()) Invalido("a planilha \"" + nome + "\" não tem parte no pacote");
        // Chart sheets and the like carry no cells.
        if (!TipoTermina(relacao->second.tipo.c_str(), "/worksheet")) continue;
        // Only worksheets count as rebuilt; a chart sheet's part is kept as it is.
        refeitas.insert(Minusculas(relacao->second.alvo));

        // This reference is used only within the current pass, because later emplace_back calls
        // may move the vector.
        PlanilhaLida& lida = conteudo.planilhas.emplace_back();
        lida.nome = nome;
        const std::optional<std::uint64_t> tamanho = arquivo.TamanhoDeclarado(relacao->second.alvo);
        // Judged by the size the archive declares; a sheet with no declared size, or a larger one,
        // is streamed now on this thread.
        if (tamanho && *tamanho <= LimiteFolhaPequena) {
            std::optional<std::string> bytes = arquivo.Ler(relacao->second.alvo);
            if (!bytes) Invalido("falta a parte " + relacao->second.alvo);
            pequenas.push_back({conteudo.planilhas.size() - 1, relacao->second.alvo, std::move(*bytes)});
        } else {
            LeitorPlanilha leitor(lida, strings->size(), stringsLongas, relacao->second.alvo);
            AnalisarMembro(arquivo, relacao->second.alvo, leitor);
            // Concluir runs after the whole member, so deferred cells and shared formulas are
            // settled per sheet.
            leitor.Concluir();
        }

        lida.extras.parte = relacao->second.alvo;
        // The sheet's own relationships are kept raw; the last internal drawing relationship names
        // the drawing part, resolved against the sheet's folder.
        lida.extras.relacoes = LerRelacoesBrutas(arquivo, relacao->second.alvo);
        for (const RelacaoParte& r : lida.extras.relacoes)
            if (!r.externa && TipoTermina(r.tipo.c_str(), "/drawing"))
                lida.extras.parteDesenho = Resolver(PastaDaParte(relacao->second.alvo), r.alvo);
        // The sheet's relationship member is rebuilt too, and so is the workbook's entry for the
        // sheet.
        refeitas.insert(Minusculas(RelacoesDaParte(relacao->second.alvo)));
        pacote.relacaoPlanilha.push_back(id.value());
        idsRefeitos.insert(id.value());
    }

    // Small sheets are parsed only now, after every sheet has been listed. Each goes into its own
    // PlanilhaLida, and the string table and flags are only read.
    AnalisarLadoALado(pequenas, [&](FolhaPequena& f) {
        LeitorPlanilha leitor(conteudo.planilhas[f.indice], strings->size(), stringsLongas, f.parte);
        AnalisadorXml analisador(leitor, f.parte);
        analisador.Alimentar(f.bytes.data(), f.bytes.size());
        analisador.Terminar();
        leitor.Concluir();
        // The bytes are released as soon as the sheet is parsed, rather than when the whole list
        // goes.
        std::string().swap(f.bytes);
    });

    // The workbook relationships kept as they are: every one except shared strings, the
    // calculation chain and worksheets.
    for (RelacaoParte& r : LerRelacoesBrutas(arquivo, partePasta))
        if (!idsRefeitos.count(r.id)) pacote.relacoesWorkbook.push_back(std::move(r));
    // Every remaining member, compared case-insensitively with the rebuilt set, is kept byte for
    // byte; a name the archive lists but cannot read is left out.
    for (const std::string& membro : arquivo.Nomes()) {
        if (refeitas.count(Minusculas(membro))) continue;
        std::optional<std::string> bytes = arquivo.Ler(membro);
        if (bytes) pacote.partes[membro] = std::move(*bytes);
    }
    return conteudo;
}
