#include "plataforma/planilha/LeitorXlsx.h"

#include "plataforma/planilha/ArquivoZip.h"
#include "plataforma/planilha/CopiaXml.h"
#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/planilha/EscritorXml.h"
#include "plataforma/planilha/NomePlanilha.h"
#include "plataforma/planilha/NomesPartes.h"
#include "plataforma/planilha/ReferenciasFormula.h"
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
    std::string caminho =
        !alvo.empty() && alvo.front() == '/' ? std::string(alvo.substr(1)) : pasta + std::string(alvo);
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

std::unordered_map<std::string, Relacao> LerRelacoes(ArquivoZip& arquivo, const std::string& parte, bool obrigatorio)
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

std::string Minusculas(std::string_view nome) { return NomesPartes::Minusculas(nome); }

// The relationships of a part as the file spells them, external ones included, to be written back.
std::vector<RelacaoParte> LerRelacoesBrutas(ArquivoZip& arquivo, const std::string& parte)
{
    std::vector<RelacaoParte> relacoes;
    const std::string nome = RelacoesDaParte(parte);
    const std::unique_ptr<Xml> xml = LerXml(arquivo, nome, false);
    if (!xml) return relacoes;
    const pugi::xml_node raiz = xml->documento.document_element();
    for (pugi::xml_node no = raiz.first_child(); no; no = no.next_sibling()) {
        if (no.type() != pugi::node_element || !E(no, "Relationship")) continue;
        RelacaoParte r;
        r.id = no.attribute("Id").value();
        r.tipo = no.attribute("Type").value();
        r.alvo = no.attribute("Target").value();
        r.externa = std::strcmp(no.attribute("TargetMode").value(), "External") == 0;
        if (!r.id.empty()) relacoes.push_back(std::move(r));
    }
    return relacoes;
}

void LerTiposConteudo(ArquivoZip& arquivo, PacoteModelo& pacote)
{
    const std::unique_ptr<Xml> xml = LerXml(arquivo, "[Content_Types].xml", false);
    if (!xml) return;
    for (pugi::xml_node no = xml->documento.document_element().first_child(); no; no = no.next_sibling()) {
        if (no.type() != pugi::node_element) continue;
        if (E(no, "Default")) {
            pacote.padroes.emplace_back(no.attribute("Extension").value(), no.attribute("ContentType").value());
        } else if (E(no, "Override")) {
            std::string parte = no.attribute("PartName").value();
            if (!parte.empty() && parte.front() == '/') parte.erase(0, 1);
            pacote.sobrescritas[Minusculas(parte)] = no.attribute("ContentType").value();
        }
    }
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
        ExtrasPlanilha& extras = m_destino.extras;
        {
            std::string atributos;
            EscritorXml xml(atributos);
            CopiaXml::EscreverAtributos(xml, raiz);
            extras.atributosRaiz = std::move(atributos);
        }
        for (pugi::xml_node no = raiz.first_child(); no; no = no.next_sibling()) {
            if (no.type() != pugi::node_element) continue;
            const char* nome = Local(no.name());
            if (std::strcmp(nome, "sheetData") == 0) {
                LerDados(no);
            } else if (std::strcmp(nome, "cols") == 0) {
                LerColunas(no);
            } else if (std::strcmp(nome, "mergeCells") == 0) {
                LerMesclas(no);
            } else if (std::strcmp(nome, "dimension") == 0) {
                // written anew from the cells
            } else {
                if (std::strcmp(nome, "sheetFormatPr") == 0) {
                    double largura = 0;
                    if (TextoXlsx::LerNumero(no.attribute("defaultColWidth").value(), largura) && largura > 0 &&
                        largura < 256)
                        extras.larguraPadrao = largura;
                }
                extras.elementos.push_back({nome, CopiaXml::Texto(no)});
            }
        }
        ExpandirFormulasCompartilhadas();
    }

private:
    static bool Verdadeiro(const pugi::xml_attribute& a)
    {
        return std::strcmp(a.value(), "1") == 0 || std::strcmp(a.value(), "true") == 0;
    }

    static std::uint32_t Inteiro(const pugi::xml_attribute& a, std::uint32_t limite)
    {
        std::uint32_t valor = 0;
        if (std::strcmp(a.value(), "0") == 0) return 0;
        if (a && !TextoXlsx::LerInteiroPositivo(a.value(), limite, valor)) return 0;
        return valor;
    }

    void LerColunas(const pugi::xml_node& cols)
    {
        for (pugi::xml_node col = cols.first_child(); col; col = col.next_sibling()) {
            if (col.type() != pugi::node_element || !E(col, "col")) continue;
            ColunaLargura c;
            c.min = Inteiro(col.attribute("min"), MaxColunasPlanilha);
            c.max = Inteiro(col.attribute("max"), MaxColunasPlanilha);
            if (c.min == 0 || c.max < c.min) Falhar("coluna inválida");
            double largura = 0;
            if (TextoXlsx::LerNumero(col.attribute("width").value(), largura) && largura >= 0 && largura <= 255)
                c.largura = largura;
            c.personalizada = Verdadeiro(col.attribute("customWidth"));
            c.estilo = Inteiro(col.attribute("style"), 0xFFFFFFu);
            c.oculta = Verdadeiro(col.attribute("hidden"));
            c.nivel = Inteiro(col.attribute("outlineLevel"), 7);
            auto& colunas = m_destino.extras.colunas;
            if (!colunas.empty() && c.min <= colunas.back().max) Falhar("colunas sobrepostas");
            colunas.push_back(c);
        }
    }

    void LerMesclas(const pugi::xml_node& mesclas)
    {
        for (pugi::xml_node m = mesclas.first_child(); m; m = m.next_sibling()) {
            if (m.type() != pugi::node_element || !E(m, "mergeCell")) continue;
            const std::string_view ref = m.attribute("ref").value();
            const auto doisPontos = ref.find(':');
            AreaCelulas area;
            if (doisPontos == std::string_view::npos ||
                !TextoXlsx::LerReferencia(ref.substr(0, doisPontos), area.linha1, area.coluna1) ||
                !TextoXlsx::LerReferencia(ref.substr(doisPontos + 1), area.linha2, area.coluna2) ||
                area.linha2 < area.linha1 || area.coluna2 < area.coluna1)
                Falhar("mesclagem inválida \"" + std::string(ref) + "\"");
            m_destino.extras.mesclas.push_back(area);
        }
    }

    void LerDados(const pugi::xml_node& dados)
    {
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
            LerAtributosLinha(linha, numero);
            LerLinha(linha, numero);
        }
    }

    void LerAtributosLinha(const pugi::xml_node& linha, std::uint32_t numero)
    {
        AtributosLinha a;
        double altura = 0;
        if (TextoXlsx::LerNumero(linha.attribute("ht").value(), altura) && altura >= 0 && altura <= 409.5)
            a.altura = altura;
        a.alturaPersonalizada = Verdadeiro(linha.attribute("customHeight"));
        a.estiloPersonalizado = Verdadeiro(linha.attribute("customFormat"));
        a.estilo = a.estiloPersonalizado ? Inteiro(linha.attribute("s"), 0xFFFFFFu) : 0;
        a.oculta = Verdadeiro(linha.attribute("hidden"));
        a.nivel = Inteiro(linha.attribute("outlineLevel"), 7);
        if (a.altura > 0 || a.alturaPersonalizada || a.estiloPersonalizado || a.oculta || a.nivel > 0)
            m_destino.extras.linhas[numero] = a;
    }

    // Followers of a shared formula carry only the group's number: each gets the first cell's formula moved by
    // its distance from it.
    void ExpandirFormulasCompartilhadas()
    {
        for (const auto& [chave, si] : m_seguidoras) {
            const auto mestra = m_mestras.find(si);
            if (mestra == m_mestras.end()) continue;
            const auto& [chaveMestra, texto] = mestra->second;
            m_destino.formulas[chave] =
                ReferenciasFormula::Deslocar(texto, std::int64_t{LinhaDaChave(chave)} - LinhaDaChave(chaveMestra),
                                             std::int64_t{ColunaDaChave(chave)} - ColunaDaChave(chaveMestra));
            MarcarFormula(chave);
        }
    }

    void MarcarFormula(std::uint64_t chave)
    {
        Celula& celula = m_destino.celulas.Obter(LinhaDaChave(chave), ColunaDaChave(chave));
        if (celula.tipo == TipoValor::Vazia) celula.tipo = TipoValor::Formula;
    }

    void LerFormula(const pugi::xml_node& f, std::uint32_t linha, std::uint32_t coluna)
    {
        const char* tipo = f.attribute("t").value();
        if (std::strcmp(tipo, "dataTable") == 0) return;
        const std::uint64_t chave = ChaveCelula(linha, coluna);
        std::string texto = TextoElemento(f);
        if (std::strcmp(tipo, "shared") == 0) {
            const std::uint32_t si = Inteiro(f.attribute("si"), 0xFFFFFFu);
            if (texto.empty()) {
                m_seguidoras.emplace_back(chave, si);
                return;
            }
            m_mestras.try_emplace(si, chave, texto);
        }
        if (texto.empty()) return;
        m_destino.formulas[chave] = std::move(texto);
        MarcarFormula(chave);
    }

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
        if (pugi::xml_attribute s = c.attribute("s")) {
            const std::uint32_t estilo = Inteiro(s, 0xFFFFFFu);
            if (estilo != 0) m_destino.celulas.Obter(linha, coluna).estilo = estilo;
        }
        const pugi::xml_node v = Filho(c, "v");
        // An error cell's formula is how the engine keeps the sign of an infinity, not a formula to keep.
        if (std::strcmp(tipo, "e") != 0)
            if (const pugi::xml_node f = Filho(c, "f")) LerFormula(f, linha, coluna);
        if (std::strcmp(tipo, "inlineStr") == 0) {
            const pugi::xml_node is = Filho(c, "is");
            if (is)
                Texto(linha, coluna, TextoItem(is));
            else if (v)
                Texto(linha, coluna, TextoElemento(v));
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
            if (texto == "1" || texto == "true")
                Numero(linha, coluna, 1.0);
            else if (texto == "0" || texto == "false")
                Numero(linha, coluna, 0.0);
            else
                Falhar("valor lógico inválido");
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
    std::unordered_map<std::uint32_t, std::pair<std::uint64_t, std::string>> m_mestras;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> m_seguidoras;
};

std::vector<NomeDefinido> LerNomes(const pugi::xml_node& workbook)
{
    std::vector<NomeDefinido> nomes;
    for (pugi::xml_node no = Filho(workbook, "definedNames").first_child(); no; no = no.next_sibling()) {
        if (no.type() != pugi::node_element || !E(no, "definedName")) continue;
        NomeDefinido nome;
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
    pacote.xmlWorkbook = CopiaXml::Texto(workbook);
    conteudo.nomes = LerNomes(workbook);
    const auto relacoes = LerRelacoes(arquivo, partePasta, true);

    // Parts written anew from what the engine holds; every other member is kept as it is.
    std::unordered_set<std::string> refeitas = {"[content_types].xml", Minusculas(partePasta),
                                                Minusculas(RelacoesDaParte(partePasta))};
    std::unordered_set<std::string> idsRefeitos;
    auto strings = std::make_shared<std::vector<std::string>>();
    for (const auto& [id, relacao] : relacoes) {
        if (TipoTermina(relacao.tipo.c_str(), "/sharedStrings")) {
            *strings = LerStrings(arquivo, relacao.alvo);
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
        refeitas.insert(Minusculas(relacao->second.alvo));

        PlanilhaLida& lida = conteudo.planilhas.emplace_back();
        lida.nome = nome;
        std::size_t celulas = 0;
        const std::unique_ptr<Xml> xml = LerXml(arquivo, relacao->second.alvo, true, &celulas);
        lida.celulas.Reservar(celulas);
        LeitorPlanilha(lida, strings->size(), relacao->second.alvo).Ler(xml->documento.document_element());

        lida.extras.parte = relacao->second.alvo;
        lida.extras.relacoes = LerRelacoesBrutas(arquivo, relacao->second.alvo);
        for (const RelacaoParte& r : lida.extras.relacoes)
            if (!r.externa && TipoTermina(r.tipo.c_str(), "/drawing"))
                lida.extras.parteDesenho = Resolver(PastaDaParte(relacao->second.alvo), r.alvo);
        refeitas.insert(Minusculas(RelacoesDaParte(relacao->second.alvo)));
        pacote.relacaoPlanilha.push_back(id.value());
        idsRefeitos.insert(id.value());
    }

    for (RelacaoParte& r : LerRelacoesBrutas(arquivo, partePasta))
        if (!idsRefeitos.count(r.id)) pacote.relacoesWorkbook.push_back(std::move(r));
    for (const std::string& membro : arquivo.Nomes()) {
        if (refeitas.count(Minusculas(membro))) continue;
        std::optional<std::string> bytes = arquivo.Ler(membro);
        if (bytes) pacote.partes[membro] = std::move(*bytes);
    }
    return conteudo;
}
