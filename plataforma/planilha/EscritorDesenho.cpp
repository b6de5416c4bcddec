/*
 * Builds a worksheet's drawing part, its relationships part and one chart part per chart as
 * package members. PrepararDesenho either reuses a drawing kept from the opened file, shifting its
 * anchors by the rows inserted since and copying its relationships, or creates a fresh drawing
 * beside the worksheets' folder under a relationship id still free in the worksheet. Each chart
 * then gets an unused rId, a new part name from NomesPartes, an anchor frame in the drawing and a
 * relationship whose target is relative to the drawing's folder. The members land in
 * desenho.membros as the chart parts first, then the drawing and its .rels.
 */
#include "plataforma/planilha/EscritorDesenho.h"

#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/CopiaXml.h"
#include "plataforma/planilha/EscritorGraficoXml.h"
#include "plataforma/planilha/EscritorXml.h"
#include "plataforma/planilha/ModeloGrafico.h"
#include "plataforma/planilha/NomesPartes.h"
#include "plataforma/planilha/PacoteModelo.h"

#include <pugixml.hpp>

#include <cstring>
#include <set>

namespace {

const char* const TipoRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const char* const TipoDesenho = "application/vnd.openxmlformats-officedocument.drawing+xml";
const char* const TipoGrafico = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";

const char* Local(const char* nome)
{
    // Drops a namespace prefix, so "xdr:from" and "from" compare alike whatever prefix the kept
    // file bound.
    const char* doisPontos = std::strchr(nome, ':');
    return doisPontos ? doisPontos + 1 : nome;
}

std::string PastaDe(const std::string& parte)
{
    // "xl/worksheets/sheet1.xml" gives "xl/worksheets/", and a name without a slash gives "".
    const auto barra = parte.rfind('/');
    return barra == std::string::npos ? std::string() : parte.substr(0, barra + 1);
}

std::string RelacoesDe(const std::string& parte)
{
    const auto barra = parte.rfind('/');
    // "xl/drawings/drawing1.xml" gives "xl/drawings/_rels/drawing1.xml.rels".
    return PastaDe(parte) + "_rels/" + (barra == std::string::npos ? parte : parte.substr(barra + 1)) + ".rels";
}

// The target of a relationship from a part in `pasta` to `parte`, relative as spreadsheet programs write it.
std::string Relativo(const std::string& pasta, const std::string& parte)
{
    std::size_t comum = 0;
    for (std::size_t i = 0; i < pasta.size() && i < parte.size() && pasta[i] == parte[i]; ++i)
        if (pasta[i] == '/') comum = i + 1;
    std::string alvo;
    for (std::size_t i = comum; i < pasta.size(); ++i)
        if (pasta[i] == '/') alvo += "../";
    // From "xl/drawings/" to "xl/charts/chart1.xml": the shared part is "xl/", one '/' is left in
    // "drawings/", so the target is "../charts/chart1.xml".
    return alvo + parte.substr(comum);
}

const std::string* Parte(const PacoteModelo* pacote, const std::string& nome)
{
    if (!pacote) return nullptr;
    // Names compare without regard to case, and the first match wins; a null package means there
    // are no kept parts.
    for (const auto& [parte, bytes] : pacote->partes)
        if (NomesPartes::Minusculas(parte) == NomesPartes::Minusculas(nome)) return &bytes;
    return nullptr;
}

bool Analisar(pugi::xml_document& documento, const std::string& bytes)
{
    // parse_embed_pcdata puts an element's leading text in its value, which CopiaXml writes back,
    // and parse_ws_pcdata_single keeps a whitespace-only text that is an element's only child.
    return CopiaXml::Analisar(documento, bytes.data(), bytes.size(),
                              pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata);
}

// Anchor rows (from 0) of the kept drawing moved as the worksheet's rows were.
void MoverAncoras(pugi::xml_node raiz, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& insercoes)
{
    for (pugi::xml_node ancora = raiz.first_child(); ancora; ancora = ancora.next_sibling()) {
        for (pugi::xml_node ponta = ancora.first_child(); ponta; ponta = ponta.next_sibling()) {
            const char* nome = Local(ponta.name());
            if (std::strcmp(nome, "from") != 0 && std::strcmp(nome, "to") != 0) continue;
            for (pugi::xml_node campo = ponta.first_child(); campo; campo = campo.next_sibling()) {
                if (std::strcmp(Local(campo.name()), "row") != 0) continue;
                unsigned long long linha = campo.text().as_ullong();
                for (const auto& [depois, n] : insercoes)
                    if (linha + 1 > depois) linha += n;
                campo.text().set(linha);
            }
        }
    }
}

void EscreverAncora(EscritorXml& xml, const ModeloGrafico& grafico, std::uint64_t numero, const std::string& id,
                    bool declarar)
{
    auto ponta = [&](const char* nome, std::uint32_t coluna, std::uint32_t linha) {
        xml.Seguro("<xdr:");
        xml.Seguro(nome);
        xml.Seguro("><xdr:col>");
        xml.Numero(coluna);
        xml.Seguro("</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>");
        xml.Numero(linha);
        xml.Seguro("</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:");
        xml.Seguro(nome);
        xml.Seguro(">");
    };
    // The chart covers its cells whole: from the top-left corner of the first to the bottom-right of the last.
    xml.Seguro("<xdr:twoCellAnchor editAs=\"oneCell\"");
    // A kept drawing may have bound other prefixes: the frame declares the ones it uses.
    if (declarar)
        xml.Seguro(" xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                   "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"");
    xml.Seguro(">");
    ponta("from", grafico.ancora.coluna1 - 1, grafico.ancora.linha1 - 1);
    // Model anchors are 1-based, file anchors 0-based: columns 2 to 4 give from col 1 and to col
    // 4, the corner just past the last cell.
    ponta("to", grafico.ancora.coluna2, grafico.ancora.linha2);
    xml.Seguro("<xdr:graphicFrame macro=\"\"><xdr:nvGraphicFramePr>");
    xml.Abrir("xdr:cNvPr");
    // The shape id is one above the chart's number, so chart 1 gets id 2.
    xml.Atributo("id", numero + 1);
    xml.Atributo("name", "Gráfico " + std::to_string(numero));
    xml.FecharVazio();
    xml.Seguro("<xdr:cNvGraphicFramePr/></xdr:nvGraphicFramePr>"
               "<xdr:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/></xdr:xfrm>"
               "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
               "<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"");
    xml.Atributo("r:id", id);
    xml.Seguro("/></a:graphicData></a:graphic></xdr:graphicFrame><xdr:clientData/></xdr:twoCellAnchor>");
}

} // namespace

void PrepararDesenho(const CPlanilha& planilha, const std::string& partePlanilha, const PacoteModelo* pacote,
                     NomesPartes& nomes, Desenho& desenho)
{
    const ExtrasPlanilha& extras = planilha.Extras();
    const auto& graficos = planilha.Graficos();
    const std::string* mantido = extras.parteDesenho.empty() ? nullptr : Parte(pacote, extras.parteDesenho);
    // With no charts there is nothing to write, unless a kept drawing still needs its anchors
    // moved for inserted rows.
    if (graficos.empty() && (!mantido || planilha.Insercoes().empty())) return;

    pugi::xml_document documento;
    if (mantido && !Analisar(documento, *mantido)) mantido = nullptr; // a broken drawing is replaced
    std::set<std::string> idsUsados;
    std::string relacoesMantidas;
    if (mantido) {
        desenho.parte = extras.parteDesenho;
        pugi::xml_document relacoes;
        // The kept relationships' ids are reserved so that no chart relationship reuses one; nodes
        // that are not elements are skipped.
        if (const std::string* bytes = Parte(pacote, RelacoesDe(desenho.parte)); bytes && Analisar(relacoes, *bytes)) {
            EscritorXml xml(relacoesMantidas);
            for (pugi::xml_node r = relacoes.document_element().first_child(); r; r = r.next_sibling()) {
                if (r.type() != pugi::node_element) continue;
                idsUsados.insert(r.attribute("Id").value());
                CopiaXml::Escrever(xml, r);
            }
        }
        MoverAncoras(documento.document_element(), planilha.Insercoes());
    } else {
        // Beside the worksheets' folder: "xl/drawings/".
        const std::string pasta = PastaDe(partePlanilha);
        // Searching from before the trailing slash finds the parent folder: "xl/worksheets/" gives
        // base "xl/".
        const auto barra = pasta.find_last_of('/', pasta.size() >= 2 ? pasta.size() - 2 : 0);
        const std::string base = barra == std::string::npos ? std::string() : pasta.substr(0, barra + 1);
        desenho.parte = nomes.Nova(base + "drawings/drawing", ".xml");
        std::set<std::string> idsPlanilha;
        for (const RelacaoParte& r : extras.relacoes) idsPlanilha.insert(r.id);
        // The first rIdk the worksheet's own relationships do not use becomes the drawing's id,
        // e.g. rId2 when rId1 and rId3 are taken.
        for (int k = 1;; ++k)
            if (!idsPlanilha.count("rId" + std::to_string(k))) {
                desenho.idNovo = "rId" + std::to_string(k);
                break;
            }
    }

    std::string relacoes;
    EscritorXml xmlRelacoes(relacoes);
    xmlRelacoes.Declaracao();
    xmlRelacoes.Seguro("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">");
    xmlRelacoes.Seguro(relacoesMantidas);

    std::string membro;
    EscritorXml xml(membro);
    xml.Declaracao();
    // numero passes every top-level node of a kept drawing, so new frames are numbered after them.
    std::uint64_t numero = 1;
    if (mantido) {
        const pugi::xml_node raiz = documento.document_element();
        xml.Abrir(raiz.name());
        CopiaXml::EscreverAtributos(xml, raiz);
        xml.FecharAbertura();
        // Kept anchors are copied as parsed, their rows already moved.
        for (pugi::xml_node no = raiz.first_child(); no; no = no.next_sibling(), ++numero) CopiaXml::Escrever(xml, no);
    } else {
        xml.Seguro("<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\" "
                   "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">");
    }
    const std::string pastaDesenho = PastaDe(desenho.parte);
    const std::string pastaPai = [&] {
        // "xl/drawings/" gives "xl/", so the charts go to "xl/charts/".
        const auto barra = pastaDesenho.find_last_of('/', pastaDesenho.size() >= 2 ? pastaDesenho.size() - 2 : 0);
        return barra == std::string::npos ? std::string() : pastaDesenho.substr(0, barra + 1);
    }();
    int proximo = 1;
    for (const auto& grafico : graficos) {
        std::string id;
        // Counting from rId1, the set's insert both tests an id and reserves it, skipping ids held
        // by kept relationships or earlier charts.
        do id = "rId" + std::to_string(proximo++);
        while (!idsUsados.insert(id).second);
        const std::string parteGrafico = nomes.Nova(pastaPai + "charts/chart", ".xml");
        // Only a kept drawing's frames declare xdr and a; the new wsDr root already binds both.
        EscreverAncora(xml, *grafico, numero++, id, mantido != nullptr);
        xmlRelacoes.Abrir("Relationship");
        xmlRelacoes.Atributo("Id", id);
        xmlRelacoes.Atributo("Type", std::string(TipoRel) + "chart");
        xmlRelacoes.Atributo("Target", Relativo(pastaDesenho, parteGrafico));
        xmlRelacoes.FecharVazio();
        // Each chart's member is added as soon as its relationship is written, before the drawing
        // that refers to it.
        desenho.membros.emplace_back(parteGrafico, EscreverGraficoXml(*grafico), TipoGrafico);
    }
    if (mantido)
        xml.Fechar(documento.document_element().name());
    else
        xml.Seguro("</xdr:wsDr>");
    xmlRelacoes.Seguro("</Relationships>");

    // The drawing and its relationships go last, after every chart part they point to.
    desenho.membros.emplace_back(desenho.parte, std::move(membro), TipoDesenho);
    desenho.membros.emplace_back(RelacoesDe(desenho.parte), std::move(relacoes), "");
}
