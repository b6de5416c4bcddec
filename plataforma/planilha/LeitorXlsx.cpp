#include "plataforma/planilha/LeitorXlsx.h"

#include "plataforma/planilha/ArquivoZip.h"
#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/planilha/NomePlanilha.h"
#include "plataforma/planilha/TextoXlsx.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace {

const char* const Interface = "IMotorPlanilha";

[[noreturn]] void Invalido(const std::string& detalhe)
{
    throw ErroPlanilha(StatusPlanilha::FormatoInvalido, Interface, detalhe);
}

// Element and attribute names compared without their namespace prefix: some writers spell the main namespace
// with a prefix ("x:c").
const char* Local(const char* nome)
{
    const char* doisPontos = std::strchr(nome, ':');
    return doisPontos ? doisPontos + 1 : nome;
}

bool E(const pugi::xml_node& no, const char* nome)
{
    const char* nomeNo = no.name();
    if (std::strcmp(nomeNo, nome) == 0) return true; // the usual, unprefixed spelling
    const char* doisPontos = std::strchr(nomeNo, ':');
    return doisPontos && std::strcmp(doisPontos + 1, nome) == 0;
}

pugi::xml_node Filho(const pugi::xml_node& pai, const char* nome)
{
    for (pugi::xml_node no = pai.first_child(); no; no = no.next_sibling())
        if (no.type() == pugi::node_element && E(no, nome)) return no;
    return {};
}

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
    const char* proprio = no.value();
    pugi::xml_node filho = no.first_child();
    while (filho && filho.type() != pugi::node_pcdata && filho.type() != pugi::node_cdata) filho = filho.next_sibling();
    if (!filho) return proprio;
    apoio = proprio;
    for (; filho; filho = filho.next_sibling())
        if (filho.type() == pugi::node_pcdata || filho.type() == pugi::node_cdata) apoio += filho.value();
    return apoio;
}

std::string TextoElemento(const pugi::xml_node& no)
{
    std::string apoio;
    return TextoXlsx::DecodificarConteudo(Conteudo(no, apoio));
}

// A rich or plain string item (<si> or <is>): its runs' texts joined, phonetic hints left out.
std::string TextoItem(const pugi::xml_node& item)
{
    std::string texto;
    for (pugi::xml_node no = item.first_child(); no; no = no.next_sibling()) {
        if (no.type() != pugi::node_element) continue;
        if (E(no, "t")) {
            texto += TextoElemento(no);
        } else if (E(no, "r")) {
            if (pugi::xml_node t = Filho(no, "t")) texto += TextoElemento(t);
        }
    }
    return texto;
}

struct Xml {
    std::string buffer; // pugixml parses in place: the document points into it
    pugi::xml_document documento;
};

void Analisar(Xml& xml, const std::string& nome)
{
    const pugi::xml_parse_result r = xml.documento.load_buffer_inplace(
        xml.buffer.data(), xml.buffer.size(),
        pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata);
    if (!r) Invalido("XML inválido em " + nome + ": " + r.description());
}

// Reads and parses a member; estimativaCelulas, when given, receives a count of the "<c" start tags in the raw
// text (taken before the parser rewrites it in place).
std::unique_ptr<Xml> LerXml(ArquivoZip& arquivo, const std::string& nome, bool obrigatorio,
                            std::size_t* estimativaCelulas = nullptr)
{
    std::optional<std::string> bytes = arquivo.Ler(nome);
    if (!bytes) {
        if (obrigatorio) Invalido("falta a parte " + nome);
        return nullptr;
    }
    auto xml = std::make_unique<Xml>();
    xml->buffer = std::move(*bytes);
    if (estimativaCelulas) {
        // A sequential scan of the text costs far less than growing the cell table step by step as a large
        // sheet is read. Prefixed tags are not counted: the table then simply grows as it would anyway.
        std::size_t celulas = 0;
        const std::string_view texto = xml->buffer;
        for (std::size_t i = texto.find('<'); i != std::string_view::npos && i + 2 < texto.size();
             i = texto.find('<', i + 1)) {
            const char seguinte = texto[i + 2];
            if (texto[i + 1] == 'c' && (seguinte == ' ' || seguinte == '>' || seguinte == '/')) ++celulas;
        }
        // "<c" inside a CDATA section counts too; a real cell with a value takes at least 15 bytes
        // ("<c><v>1</v></c>"), which bounds what a crafted text can make the table reserve.
        *estimativaCelulas = std::min(celulas, texto.size() / 15);
    }
    Analisar(*xml, nome);
    return xml;
}

// Part names: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels"; targets resolved against the source's folder.
std::string PastaDaParte(const std::string& parte)
{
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
    std::string caminho = !alvo.empty() && alvo.front() == '/' ? std::string(alvo.substr(1)) : pasta + std::string(alvo);
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    while (inicio <= caminho.size()) {
        std::size_t fim = caminho.find('/', inicio);
        if (fim == std::string::npos) fim = caminho.size();
        const std::string parte = caminho.substr(inicio, fim - inicio);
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
    const std::size_t a = std::strlen(tipo), b = std::strlen(sufixo);
    return a >= b && std::strcmp(tipo + a - b, sufixo) == 0;
}

struct Relacao {
    std::string tipo;
    std::string alvo; // resolved part name
};

std::unordered_map<std::string, Relacao> LerRelacoes(ArquivoZip& arquivo, const std::string& parte,
                                                     bool obrigatorio)
{
    std::unordered_map<std::string, Relacao> relacoes;
    const std::string nome = parte.empty() ? std::string("_rels/.rels") : RelacoesDaParte(parte);
    const std::unique_ptr<Xml> xml = LerXml(arquivo, nome, obrigatorio);
    if (!xml) return relacoes;
    const pugi::xml_node raiz = xml->documento.document_element();
    if (!E(raiz, "Relationships")) Invalido(nome + " não é uma lista de relações");
    for (pugi::xml_node no = raiz.first_child(); no; no = no.next_sibling()) {
        if (no.type() != pugi::node_element || !E(no, "Relationship")) continue;
        if (std::strcmp(no.attribute("TargetMode").value(), "External") == 0) continue;
        const char* id = no.attribute("Id").value();
        const char* alvo = no.attribute("Target").value();
        if (!*id || !*alvo) continue;
        relacoes[id] = Relacao{no.attribute("Type").value(), Resolver(PastaDaParte(parte), alvo)};
    }
    return relacoes;
}

std::vector<std::string> LerStrings(ArquivoZip& arquivo, const std::string& parte)
{
    std::vector<std::string> strings;
    const std::unique_ptr<Xml> xml = LerXml(arquivo, parte, true);
    const pugi::xml_node raiz = xml->documento.document_element();
    if (!E(raiz, "sst")) Invalido(parte + " não é uma tabela de textos");
    for (pugi::xml_node si = raiz.first_child(); si; si = si.next_sibling())
        if (si.type() == pugi::node_element && E(si, "si")) strings.push_back(TextoItem(si));
    return strings;
}

class LeitorPlanilha {
public:
    LeitorPlanilha(PlanilhaLida& destino, std::size_t qtdStrings, const std::string& parte)
        : m_destino(destino), m_qtdStrings(qtdStrings), m_parte(parte)
    {
    }

    void Ler(const pugi::xml_node& raiz)
    {
        if (!E(raiz, "worksheet")) Invalido(m_parte + " não é uma planilha");
        const pugi::xml_node dados = Filho(raiz, "sheetData");
        if (!dados) return;
        std::uint32_t linhaAnterior = 0;
        for (pugi::xml_node linha = dados.first_child(); linha; linha = linha.next_sibling()) {
            if (linha.type() != pugi::node_element || !E(linha, "row")) continue;
            std::uint32_t numero = linhaAnterior + 1;
            if (pugi::xml_attribute r = linha.attribute("r")) {
                if (!TextoXlsx::LerInteiroPositivo(r.value(), MaxLinhasPlanilha, numero))
                    Falhar(std::string("linha inválida \"") + r.value() + "\"");
            } else if (numero > static_cast<std::uint32_t>(MaxLinhasPlanilha)) {
                Falhar("linhas demais");
            }
            linhaAnterior = numero;
            LerLinha(linha, numero);
        }
    }

private:
    [[noreturn]] void Falhar(const std::string& detalhe) const { Invalido(m_parte + ": " + detalhe); }

    void LerLinha(const pugi::xml_node& linha, std::uint32_t numero)
    {
        std::uint32_t colunaAnterior = 0;
        for (pugi::xml_node c = linha.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element || !E(c, "c")) continue;
            std::uint32_t l = numero, coluna = colunaAnterior + 1;
            if (pugi::xml_attribute r = c.attribute("r")) {
                if (!TextoXlsx::LerReferencia(r.value(), l, coluna))
                    Falhar(std::string("referência de célula inválida \"") + r.value() + "\"");
            } else if (coluna > static_cast<std::uint32_t>(MaxColunasPlanilha)) {
                Falhar("colunas demais");
            }
            colunaAnterior = coluna;
            LerCelula(c, l, coluna);
        }
    }

    void LerCelula(const pugi::xml_node& c, std::uint32_t linha, std::uint32_t coluna)
    {
        const char* tipo = c.attribute("t").value();
        const pugi::xml_node v = Filho(c, "v");
        if (std::strcmp(tipo, "inlineStr") == 0) {
            const pugi::xml_node is = Filho(c, "is");
            if (is) Texto(linha, coluna, TextoItem(is));
            else if (v) Texto(linha, coluna, TextoElemento(v));
            return;
        }
        if (!v) return; // a formatted cell with no value
        if (std::strcmp(tipo, "str") == 0 || std::strcmp(tipo, "d") == 0) {
            Texto(linha, coluna, TextoElemento(v));
            return;
        }
        const std::string_view texto = TextoXlsx::Aparar(Conteudo(v, m_temporario));
        // An empty <v/> (a formula some writers store without its result) holds no value either.
        if (texto.empty()) return;
        if (*tipo == 0 || std::strcmp(tipo, "n") == 0) {
            double valor = 0;
            if (!TextoXlsx::LerNumero(texto, valor)) Falhar("número inválido");
            Numero(linha, coluna, valor);
        } else if (std::strcmp(tipo, "s") == 0) {
            std::uint32_t indice = 0;
            if (texto == "0") {
                indice = 0;
            } else if (!TextoXlsx::LerInteiroPositivo(texto, 0xFFFFFFFEu, indice)) {
                Falhar("índice de texto inválido");
            }
            if (indice >= m_qtdStrings) Falhar("índice de texto fora da tabela de textos");
            Celula& celula = m_destino.celulas.Obter(linha, coluna);
            celula.tipo = TipoValor::TextoCompartilhado;
            celula.texto = indice;
        } else if (std::strcmp(tipo, "b") == 0) {
            if (texto == "1" || texto == "true") Numero(linha, coluna, 1.0);
            else if (texto == "0" || texto == "false") Numero(linha, coluna, 0.0);
            else Falhar("valor lógico inválido");
        } else if (std::strcmp(tipo, "e") == 0) {
            const pugi::xml_node f = Filho(c, "f");
            std::string apoioFormula;
            Numero(linha, coluna, TextoXlsx::ValorErro(texto, f ? Conteudo(f, apoioFormula) : ""));
        } else {
            Falhar(std::string("tipo de célula desconhecido \"") + tipo + "\"");
        }
    }

    void Numero(std::uint32_t linha, std::uint32_t coluna, double valor)
    {
        Celula& celula = m_destino.celulas.Obter(linha, coluna);
        celula.tipo = std::isfinite(valor) ? TipoValor::Numero : TipoValor::Erro;
        celula.numero = valor;
    }

    void Texto(std::uint32_t linha, std::uint32_t coluna, std::string texto)
    {
        Celula& celula = m_destino.celulas.Obter(linha, coluna);
        celula.tipo = TipoValor::Texto;
        celula.texto = static_cast<std::uint32_t>(m_destino.textos.size());
        m_destino.textos.push_back(std::move(texto));
    }

    PlanilhaLida& m_destino;
    std::size_t m_qtdStrings;
    const std::string& m_parte;
    std::string m_temporario;
};

} // namespace

ConteudoPasta LerXlsx(ArquivoZip& arquivo)
{
    const auto raiz = LerRelacoes(arquivo, "", true);
    std::string partePasta;
    for (const auto& [id, relacao] : raiz)
        if (TipoTermina(relacao.tipo.c_str(), "/officeDocument")) partePasta = relacao.alvo;
    if (partePasta.empty()) Invalido("o pacote não tem pasta de trabalho");

    const std::unique_ptr<Xml> pasta = LerXml(arquivo, partePasta, true);
    const pugi::xml_node workbook = pasta->documento.document_element();
    if (!E(workbook, "workbook")) Invalido(partePasta + " não é uma pasta de trabalho");
    const auto relacoes = LerRelacoes(arquivo, partePasta, true);

    ConteudoPasta conteudo;
    auto strings = std::make_shared<std::vector<std::string>>();
    for (const auto& [id, relacao] : relacoes)
        if (TipoTermina(relacao.tipo.c_str(), "/sharedStrings")) *strings = LerStrings(arquivo, relacao.alvo);
    conteudo.strings = strings;

    std::unordered_set<std::u32string> nomes;
    for (pugi::xml_node folha = Filho(workbook, "sheets").first_child(); folha; folha = folha.next_sibling()) {
        if (folha.type() != pugi::node_element || !E(folha, "sheet")) continue;
        const std::string nome = folha.attribute("name").value();
        if (const std::string problema = NomePlanilha::Problema(nome); !problema.empty())
            Invalido("planilha \"" + nome + "\": " + problema);
        // A set, not a scan of the names so far: a hostile workbook may list a great many sheets.
        if (!nomes.insert(NomePlanilha::Chave(nome)).second) Invalido("planilha repetida: \"" + nome + "\"");

        const pugi::xml_attribute id = AtributoLocal(folha, "id", true);
        const auto relacao = relacoes.find(id.value());
        if (relacao == relacoes.end()) Invalido("a planilha \"" + nome + "\" não tem parte no pacote");
        // Chart sheets and the like carry no cells.
        if (!TipoTermina(relacao->second.tipo.c_str(), "/worksheet")) continue;

        PlanilhaLida& lida = conteudo.planilhas.emplace_back();
        lida.nome = nome;
        std::size_t celulas = 0;
        const std::unique_ptr<Xml> xml = LerXml(arquivo, relacao->second.alvo, true, &celulas);
        lida.celulas.Reservar(celulas);
        LeitorPlanilha(lida, strings->size(), relacao->second.alvo).Ler(xml->documento.document_element());
    }
    return conteudo;
}
