/*
 * Builds the zipped package of a workbook in memory. GerarXlsx first claims part names: those of
 * the kept package, then the workbook, its relationships and the content types. It then gives each
 * worksheet a part and a fresh rId, prepares drawings and counts the shared texts, and builds the
 * relationships, content types, package root relationships and workbook part (Pasta) as strings
 * before anything is zipped. Worksheets are then zipped either whole on workers, with every text
 * numbered and fixed beforehand, or streamed in blocks; the shared strings follow all sheets, then
 * sheet relationships, drawing members and the kept parts not rewritten.
 */
#include "plataforma/planilha/EscritorXlsx.h"

#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/CopiaXml.h"
#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/planilha/EscritorDesenho.h"
#include "plataforma/planilha/EscritorPlanilhaXml.h"
#include "plataforma/planilha/EscritorXml.h"
#include "plataforma/planilha/EscritorZip.h"
#include "plataforma/planilha/NomesPartes.h"
#include "plataforma/planilha/PacoteModelo.h"
#include "plataforma/planilha/TabelaStrings.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <set>

namespace {

const char* const NsMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const NsRelDoc = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const NsRelPacote = "http://schemas.openxmlformats.org/package/2006/relationships";
const char* const TipoRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const char* const TipoConteudo = "application/vnd.openxmlformats-officedocument.spreadsheetml.";

// Case folding used wherever part names or extensions are compared, so names differing only in
// case count as one.
std::string Minusculas(std::string_view nome) { return NomesPartes::Minusculas(nome); }

// The name after the first colon, or the whole name when it has no prefix: "r:id" gives "id",
// "sheet" stays "sheet".
const char* Local(const char* nome)
{
    const char* doisPontos = std::strchr(nome, ':');
    return doisPontos ? doisPontos + 1 : nome;
}

// One empty Relationship element; TargetMode is written only for external targets, so internal
// ones carry just Id, Type and Target.
void Relacao(EscritorXml& xml, std::string_view id, std::string_view tipo, std::string_view alvo, bool externa = false)
{
    xml.Abrir("Relationship");
    xml.Atributo("Id", id);
    xml.Atributo("Type", tipo);
    xml.Atributo("Target", alvo);
    if (externa) xml.Atributo("TargetMode", "External");
    xml.FecharVazio();
}

// Override part names are absolute within the package, so a slash is put in front:
// "xl/workbook.xml" becomes "/xl/workbook.xml".
void Sobrescrita(EscritorXml& xml, std::string_view parte, std::string_view tipo)
{
    xml.Abrir("Override");
    xml.Atributo("PartName", "/" + std::string(parte));
    xml.Atributo("ContentType", tipo);
    xml.FecharVazio();
}

// Opens a relationships member with its declaration and the package relationships namespace; each
// caller closes it with Fechar("Relationships") after its entries.
void AbrirRelacoes(EscritorXml& xml)
{
    xml.Declaracao();
    xml.Abrir("Relationships");
    xml.Atributo("xmlns", NsRelPacote);
    xml.FecharAbertura();
}

// The folder of a part with its trailing slash: "xl/worksheets/sheet1.xml" gives "xl/worksheets/";
// a part at the package root gives an empty string.
std::string PastaDe(const std::string& parte)
{
    const auto barra = parte.rfind('/');
    return barra == std::string::npos ? std::string() : parte.substr(0, barra + 1);
}

// The target of a relationship from a part in `pasta` to `parte`.
std::string AlvoRelativo(const std::string& pasta, const std::string& parte)
{
    // A part inside the folder gets the rest of its name ("xl/" and "xl/worksheets/sheet1.xml"
    // give "worksheets/sheet1.xml"); any other gets an absolute target from the package root. An
    // empty folder matches every part, which is returned unchanged.
    if (parte.compare(0, pasta.size(), pasta) == 0) return parte.substr(pasta.size());
    return "/" + parte;
}

std::string RelacoesDe(const std::string& parte)
{
    const auto barra = parte.rfind('/');
    // The relationships member of a part sits in a _rels folder beside it: "xl/workbook.xml" gives
    // "xl/_rels/workbook.xml.rels".
    return PastaDe(parte) + "_rels/" + (barra == std::string::npos ? parte : parte.substr(barra + 1)) + ".rels";
}

std::string Estilos()
{
    // The smallest style sheet other programs accept: one font, the two fills they require, one border, one
    // cell format.
    std::string s;
    EscritorXml xml(s);
    xml.Declaracao();
    xml.Abrir("styleSheet");
    xml.Atributo("xmlns", NsMain);
    xml.FecharAbertura();
    // The fixed children are appended as they stand, between the opened root and the Fechar that
    // ends it.
    xml.Seguro("<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
               "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
               "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
               "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
               "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/>"
               "</cellStyleXfs>"
               "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
               "</cellXfs>"
               "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>");
    xml.Fechar("styleSheet");
    return s;
}

// An empty list writes nothing, so no empty definedNames element appears; each name keeps its
// attributes in their stored order and its formula is written as escaped text.
void EscreverNomes(EscritorXml& xml, const std::vector<NomeDefinido>& nomes)
{
    if (nomes.empty()) return;
    xml.Seguro("<definedNames>");
    for (const NomeDefinido& nome : nomes) {
        xml.Abrir("definedName");
        for (const auto& [atributo, valor] : nome.atributos) xml.Atributo(atributo, valor);
        xml.FecharAbertura();
        xml.Texto(nome.formula);
        xml.Fechar("definedName");
    }
    xml.Seguro("</definedNames>");
}

// Copies the original calcPr attributes. When recalcular is set, any fullCalcOnLoad among them is
// dropped and written again as "1" at the end, so it appears once. With a null node, as for a new
// workbook, only the flag is written.
void EscreverCalculo(EscritorXml& xml, const pugi::xml_node& original, bool recalcular)
{
    xml.Abrir("calcPr");
    for (pugi::xml_attribute a = original.first_attribute(); a; a = a.next_attribute())
        if (!recalcular || std::strcmp(a.name(), "fullCalcOnLoad") != 0) xml.Atributo(a.name(), a.value());
    if (recalcular) xml.Atributo("fullCalcOnLoad", "1");
    xml.FecharVazio();
}

// The worksheet's text cells without a formula: those are the cells written as shared strings.
std::size_t TextosCompartilhados(const CPlanilha& planilha)
{
    // Counts cells rather than distinct texts, so the total is an upper bound for the table's
    // size. Its condition must match NumerarTextos and what the worksheet writer puts in the
    // table, or the check after the sheets are written fails.
    std::size_t n = 0;
    planilha.Celulas().Percorrer([&](std::uint32_t linha, std::uint32_t coluna, const Celula& celula) {
        if ((celula.tipo == TipoValor::Texto || celula.tipo == TipoValor::TextoCompartilhado) &&
            !planilha.FormulaDe(ChaveCelula(linha, coluna)))
            ++n;
    });
    return n;
}

// Numbers the worksheet's shared texts in the order its writing would (row by row, each text at its first use).
void NumerarTextos(const CPlanilha& planilha, TabelaStrings& strings)
{
    // Indice gives a text its number at first sight; later cells with the same text are expected
    // to reuse it.
    planilha.Celulas().Percorrer([&](std::uint32_t linha, std::uint32_t coluna, const Celula& celula) {
        if ((celula.tipo == TipoValor::Texto || celula.tipo == TipoValor::TextoCompartilhado) &&
            !planilha.FormulaDe(ChaveCelula(linha, coluna)))
            strings.Indice(planilha.TextoDe(celula), planilha.LugarDe(celula));
    });
}

// Worksheets up to this many cells are written on the workers, each whole in memory (some 40 bytes a cell); a
// workbook with a larger one is written as it streams, on the saving thread, as before.
constexpr std::size_t MaxCelulasEmParalelo = std::size_t{1} << 16;

// Per worksheet: the part it is written to, its relationship id in the workbook's relationships,
// and the drawing PrepararDesenho set up for it.
struct PlanilhaGravada {
    std::string parte, id;
    Desenho desenho;
};

// The workbook part: from the file's own when there is one, so that its views, properties and settings stay.
std::string Pasta(const std::vector<std::shared_ptr<CPlanilha>>& planilhas,
                  const std::vector<PlanilhaGravada>& gravadas, const ContextoPasta& contexto,
                  const PacoteModelo* pacote)
{
    std::string s;
    EscritorXml xml(s);
    xml.Declaracao();
    // A kept workbook part may declare the relationships prefix on each <sheet> only (openpyxl does): a new entry
    // then declares it itself, or the part is not namespace-well-formed and spreadsheet programs refuse the file.
    bool raizDeclaraR = true;
    // Writes the entries for worksheets from index desde on, giving them consecutive sheetIds from
    // proximoId and the rIds already chosen in gravadas.
    auto escreverNovas = [&](std::size_t desde, std::uint64_t proximoId) {
        for (std::size_t i = desde; i < planilhas.size(); ++i) {
            xml.Abrir("sheet");
            if (!raizDeclaraR) xml.Atributo("xmlns:r", NsRelDoc);
            xml.Atributo("name", planilhas[i]->NomeInterno());
            xml.Atributo("sheetId", proximoId++);
            xml.Atributo("r:id", gravadas[i].id);
            xml.FecharVazio();
        }
    };
    // A new workbook: every worksheet is an entry with sheetIds from 1, and an empty list is
    // written as a self-closed sheets element.
    if (!pacote) {
        xml.Abrir("workbook");
        xml.Atributo("xmlns", NsMain);
        xml.Atributo("xmlns:r", NsRelDoc);
        xml.FecharAbertura();
        xml.Seguro("<bookViews><workbookView/></bookViews>");
        if (planilhas.empty()) {
            xml.Seguro("<sheets/>");
        } else {
            xml.Seguro("<sheets>");
            escreverNovas(0, 1);
            xml.Seguro("</sheets>");
        }
        EscreverNomes(xml, contexto.nomes);
        // There is no original calcPr here, so only the recalculate flag is written.
        if (contexto.recalcular) EscreverCalculo(xml, pugi::xml_node(), true);
        xml.Fechar("workbook");
        return s;
    }

    pugi::xml_document documento;
    // The kept workbook XML is parsed again, keeping text that is only whitespace when it is an
    // element's only child. If it no longer parses, saving stops with EscritaFalhou.
    if (!CopiaXml::Analisar(documento, pacote->xmlWorkbook.data(), pacote->xmlWorkbook.size(),
                            pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata))
        throw ErroPlanilha(StatusPlanilha::EscritaFalhou, "IPastaTrabalho", "a pasta de trabalho lida não relê");
    const pugi::xml_node raiz = documento.document_element();
    // Only a root xmlns:r equal to the relationships namespace counts; any other value or prefix
    // makes new entries declare it themselves.
    raizDeclaraR = std::string_view(raiz.attribute("xmlns:r").value()) == NsRelDoc;
    // The root keeps its name, prefix and attributes exactly as read.
    xml.Abrir(raiz.name());
    CopiaXml::EscreverAtributos(xml, raiz);
    xml.FecharAbertura();
    // The children of <workbook> that come after the defined names and the calculation settings.
    static const std::set<std::string> depoisDoCalculo = {"oleSize",        "customWorkbookViews", "pivotCaches",
                                                          "smartTagPr",     "smartTagTypes",       "webPublishing",
                                                          "fileRecoveryPr", "webPublishObjects",   "extLst"};
    bool nomesEscritos = false, calculoEscrito = false;
    // Writes the defined names, and the calculation settings when recalcular is set, at most once
    // each and before the first child that must follow them; the flags stop later calls from
    // repeating them.
    auto completar = [&] {
        if (!nomesEscritos) EscreverNomes(xml, contexto.nomes);
        if (!calculoEscrito && contexto.recalcular) EscreverCalculo(xml, pugi::xml_node(), true);
        nomesEscritos = calculoEscrito = true;
    };
    // Children are taken in document order; anything but an element (comments, whitespace) is
    // skipped, so it is not carried over.
    for (pugi::xml_node no = raiz.first_child(); no; no = no.next_sibling()) {
        if (no.type() != pugi::node_element) continue;
        const std::string nome = Local(no.name());
        if (nome == "sheets") {
            xml.Seguro("<sheets>");
            // New entries get sheetIds above the highest one read: ids 1 and 3 make the next 4. A
            // missing or unreadable sheetId reads as 0.
            std::uint64_t maiorId = 0;
            for (pugi::xml_node folha = no.first_child(); folha; folha = folha.next_sibling()) {
                if (folha.type() != pugi::node_element) continue;
                maiorId = std::max<std::uint64_t>(maiorId, folha.attribute("sheetId").as_ullong());
                std::string id;
                // The id is taken from a prefixed attribute whose local name is id, whatever the
                // prefix; a plain unprefixed id is not counted.
                for (pugi::xml_attribute a = folha.first_attribute(); a; a = a.next_attribute())
                    if (std::strcmp(Local(a.name()), "id") == 0 && a.name() != Local(a.name())) id = a.value();
                // relacaoPlanilha holds the rIds of the worksheets read, and its position is the
                // worksheet's index in planilhas and gravadas. An entry not found there, such as a
                // sheet the engine does not hold, is copied unchanged.
                const auto lida = std::find(pacote->relacaoPlanilha.begin(), pacote->relacaoPlanilha.end(), id);
                if (lida == pacote->relacaoPlanilha.end()) {
                    CopiaXml::Escrever(xml, folha);
                    continue;
                }
                // A worksheet the engine holds: the same entry, pointing at the part written now.
                const auto i = static_cast<std::size_t>(lida - pacote->relacaoPlanilha.begin());
                // Only the relationship id is replaced by the new rId; name, sheetId and every
                // other attribute stay as read.
                xml.Abrir(folha.name());
                for (pugi::xml_attribute a = folha.first_attribute(); a; a = a.next_attribute()) {
                    const bool ehId = std::strcmp(Local(a.name()), "id") == 0 && a.name() != Local(a.name());
                    xml.Atributo(a.name(), ehId ? std::string_view(gravadas[i].id) : std::string_view(a.value()));
                }
                xml.FecharVazio();
            }
            // Worksheets past the ones read are appended after them, so the first
            // relacaoPlanilha.size() entries of planilhas are taken to be the read sheets.
            escreverNovas(pacote->relacaoPlanilha.size(), maiorId + 1);
            xml.Seguro("</sheets>");
        } else if (nome == "definedNames") {
            EscreverNomes(xml, contexto.nomes);
            nomesEscritos = true;
        } else if (nome == "calcPr") {
            // The format puts defined names before calcPr, so they are written here when the file
            // had none.
            if (!nomesEscritos) {
                EscreverNomes(xml, contexto.nomes);
                nomesEscritos = true;
            }
            EscreverCalculo(xml, no, contexto.recalcular);
            calculoEscrito = true;
        } else {
            // Any element that must come after the names and calculation settings makes them be
            // written first if still missing; every other element is copied as read.
            if (depoisDoCalculo.count(nome)) completar();
            CopiaXml::Escrever(xml, no);
        }
    }
    // When no later element appeared, the names and settings go at the end of the workbook.
    completar();
    xml.Fechar(raiz.name());
    return s;
}

} // namespace

std::string GerarXlsx(const std::vector<std::shared_ptr<CPlanilha>>& planilhas, const ContextoPasta& contexto,
                      const PacoteModelo* pacote)
{
    // nomes tracks the part names taken so far, so that new parts never take a name the package
    // already uses.
    NomesPartes nomes;
    std::set<std::string> idsUsados;
    if (pacote) {
        for (const auto& [parte, bytes] : pacote->partes) nomes.Usar(parte);
        // The kept workbook relationship ids are reserved so that new ids never collide with them.
        for (const RelacaoParte& r : pacote->relacoesWorkbook) idsUsados.insert(r.id);
    }
    const std::string parteWorkbook = pacote ? pacote->parteWorkbook : std::string("xl/workbook.xml");
    const std::string pastaWorkbook = PastaDe(parteWorkbook);
    nomes.Usar(parteWorkbook);
    nomes.Usar(RelacoesDe(parteWorkbook));
    nomes.Usar("[Content_Types].xml");
    int proximoId = 1;
    // Yields rId1, rId2 and so on, skipping taken ids: with rId1 and rId2 already used, the first
    // new id is rId3.
    auto novoId = [&] {
        for (;;) {
            std::string id = "rId" + std::to_string(proximoId++);
            if (idsUsados.insert(id).second) return id;
        }
    };

    std::vector<PlanilhaGravada> gravadas(planilhas.size());
    for (std::size_t i = 0; i < planilhas.size(); ++i) {
        const std::string& lida = planilhas[i]->Extras().parte;
        // A sheet read from a file keeps its part name when Usar accepts it; otherwise Nova makes
        // a new name under the workbook's worksheets folder.
        gravadas[i].parte =
            !lida.empty() && nomes.Usar(lida) ? lida : nomes.Nova(pastaWorkbook + "worksheets/sheet", ".xml");
        gravadas[i].id = novoId();
    }
    std::string parteEstilos;
    // Only a new workbook gets the minimal style sheet; a kept package's own styles part is copied
    // as it was read.
    if (!pacote) {
        parteEstilos = pastaWorkbook + "styles.xml";
        nomes.Usar(parteEstilos);
    }
    std::string parteStrings = pacote && !pacote->parteStrings.empty() ? pacote->parteStrings : std::string();
    // The read shared-strings name is kept when Usar accepts it; otherwise a new one is made under
    // the workbook folder.
    if (parteStrings.empty() || !nomes.Usar(parteStrings))
        parteStrings = nomes.Nova(pastaWorkbook + "sharedStrings", ".xml");
    // A package with a single shared-strings part keeps its usual name.
    if (parteStrings == pastaWorkbook + "sharedStrings1.xml" && nomes.Usar(pastaWorkbook + "sharedStrings.xml"))
        parteStrings = pastaWorkbook + "sharedStrings.xml";

    // Drawings and charts first: a worksheet that gains its first drawing names it in its own member.
    for (std::size_t i = 0; i < planilhas.size(); ++i)
        PrepararDesenho(*planilhas[i], gravadas[i].parte, pacote, nomes, gravadas[i].desenho);

    // The sheets are streamed into the archive after the parts that name the shared strings, so whether there
    // will be any is found out first (and the table of texts is sized once).
    std::size_t celulasTexto = 0;
    // When no cell is a shared text, no shared-strings part, relationship or content type is
    // written.
    for (const auto& planilha : planilhas) celulasTexto += TextosCompartilhados(*planilha);
    const bool comStrings = celulasTexto > 0;
    // The shared texts outlive the archive, whose workers may still read them while it is being given up.
    TabelaStrings strings;
    strings.Reservar(celulasTexto);
    // A workbook of small worksheets (a report) has them written side by side on the workers: every text is
    // numbered first, in the order the sheets name them, so that each sheet only looks its texts up.
    const bool emParalelo = std::all_of(planilhas.begin(), planilhas.end(), [](const auto& planilha) {
        return planilha->Celulas().Quantidade() <= MaxCelulasEmParalelo;
    });
    if (emParalelo) {
        // Numbering follows the order of the sheets and cells, so each text gets the index it
        // would get if the sheets were streamed. Fixar is called once all texts are numbered,
        // before any worker starts.
        for (const auto& planilha : planilhas) NumerarTextos(*planilha, strings);
        strings.Fixar();
    }

    // Relationships of the workbook part.
    std::string relacoes;
    {
        // Kept relationships come first, unchanged, then one per worksheet, then styles only for a
        // new workbook, and shared strings only when there are any.
        EscritorXml xml(relacoes);
        AbrirRelacoes(xml);
        if (pacote)
            for (const RelacaoParte& r : pacote->relacoesWorkbook) Relacao(xml, r.id, r.tipo, r.alvo, r.externa);
        for (std::size_t i = 0; i < planilhas.size(); ++i)
            Relacao(xml, gravadas[i].id, std::string(TipoRel) + "worksheet",
                    AlvoRelativo(pastaWorkbook, gravadas[i].parte));
        if (!pacote) Relacao(xml, novoId(), std::string(TipoRel) + "styles", AlvoRelativo(pastaWorkbook, parteEstilos));
        if (comStrings)
            Relacao(xml, novoId(), std::string(TipoRel) + "sharedStrings", AlvoRelativo(pastaWorkbook, parteStrings));
        xml.Fechar("Relationships");
    }

    // Every member written here gets an override; drawing members are added below once escritas is
    // built.
    std::vector<std::pair<std::string, std::string>> sobrescritas; // part, content type
    const std::string tipo = TipoConteudo;
    sobrescritas.emplace_back(parteWorkbook, tipo + "sheet.main+xml");
    for (const PlanilhaGravada& g : gravadas) sobrescritas.emplace_back(g.parte, tipo + "worksheet+xml");
    if (!pacote) sobrescritas.emplace_back(parteEstilos, tipo + "styles+xml");
    if (comStrings) sobrescritas.emplace_back(parteStrings, tipo + "sharedStrings+xml");

    std::string raiz;
    // The package root relationships member exists only for a new workbook; a kept package's own
    // root member is copied among its parts.
    if (!pacote) {
        EscritorXml xml(raiz);
        AbrirRelacoes(xml);
        Relacao(xml, "rId1", std::string(TipoRel) + "officeDocument", parteWorkbook);
        xml.Fechar("Relationships");
    }
    // Built only now, once every worksheet has its final rId.
    const std::string pasta = Pasta(planilhas, gravadas, contexto, pacote);
    const std::string estilos = pacote ? std::string() : Estilos();

    // Relationships of each worksheet: the file's own, and its drawing's.
    std::vector<std::pair<std::string, std::string>> relacoesPlanilhas;
    // A relationships member is written only for a sheet with kept relationships or a new drawing.
    // A drawing outside the sheet's folder gets an absolute target: "xl/worksheets/" and
    // "xl/drawings/drawing1.xml" give "/xl/drawings/drawing1.xml".
    for (std::size_t i = 0; i < planilhas.size(); ++i) {
        const auto& proprias = planilhas[i]->Extras().relacoes;
        const Desenho& d = gravadas[i].desenho;
        if (proprias.empty() && d.idNovo.empty()) continue;
        std::string membro;
        EscritorXml xml(membro);
        AbrirRelacoes(xml);
        for (const RelacaoParte& r : proprias) Relacao(xml, r.id, r.tipo, r.alvo, r.externa);
        if (!d.idNovo.empty())
            Relacao(xml, d.idNovo, std::string(TipoRel) + "drawing", AlvoRelativo(PastaDe(gravadas[i].parte), d.parte));
        xml.Fechar("Relationships");
        relacoesPlanilhas.emplace_back(RelacoesDe(gravadas[i].parte), std::move(membro));
    }

    // Kept parts whose case-folded names are in this set are neither copied nor given their old
    // override. Drawing members that carry a content type also get an override.
    std::set<std::string> escritas; // case folded: what the kept parts must not repeat
    for (const auto& [parte, t] : sobrescritas) escritas.insert(Minusculas(parte));
    for (const PlanilhaGravada& g : gravadas)
        for (const auto& [parte, bytes, t] : g.desenho.membros) {
            escritas.insert(Minusculas(parte));
            if (!t.empty()) sobrescritas.emplace_back(parte, t);
        }
    for (const auto& [parte, bytes] : relacoesPlanilhas) escritas.insert(Minusculas(parte));

    std::string tipos;
    {
        EscritorXml xml(tipos);
        xml.Declaracao();
        xml.Abrir("Types");
        xml.Atributo("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
        xml.FecharAbertura();
        std::set<std::string> extensoes;
        // One Default element per extension, the first one winning regardless of case; rels and
        // xml are written first, so the package's own defaults for them are dropped.
        auto padrao = [&](const std::string& extensao, const std::string& t) {
            if (!extensoes.insert(Minusculas(extensao)).second) return;
            xml.Abrir("Default");
            xml.Atributo("Extension", extensao);
            xml.Atributo("ContentType", t);
            xml.FecharVazio();
        };
        padrao("rels", "application/vnd.openxmlformats-package.relationships+xml");
        padrao("xml", "application/xml");
        if (pacote)
            for (const auto& [extensao, t] : pacote->padroes) padrao(extensao, t);
        for (const auto& [parte, t] : sobrescritas) Sobrescrita(xml, parte, t);
        if (pacote)
            for (const auto& [parte, bytes] : pacote->partes) {
                // A kept override is looked up by the case-folded part name and written only for a
                // part that is not rewritten.
                const auto t = pacote->sobrescritas.find(Minusculas(parte));
                if (t != pacote->sobrescritas.end() && !escritas.count(Minusculas(parte)))
                    Sobrescrita(xml, parte, t->second);
            }
        xml.Fechar("Types");
    }

    EscritorZip zip;
    // The content types go first in the archive, then the root relationships, the workbook and its
    // relationships, then the styles.
    zip.Membro("[Content_Types].xml", tipos);
    if (!pacote) zip.Membro("_rels/.rels", raiz);
    zip.Membro(parteWorkbook, pasta);
    zip.Membro(RelacoesDe(parteWorkbook), relacoes);
    if (!pacote) zip.Membro(parteEstilos, estilos);

    // Each worksheet goes into its member as it is written, a block at a time, or whole on a worker.
    std::string bloco;
    // The writer hands each filled block to the open member; the same buffer serves every streamed
    // sheet and the shared strings.
    auto paraZip = [&zip](std::string& dados) { zip.Escrever(dados); };
    for (std::size_t i = 0; i < planilhas.size(); ++i) {
        if (emParalelo) {
            const CPlanilha& planilha = *planilhas[i];
            const std::string_view idDesenho = gravadas[i].desenho.idNovo;
            // The task holds references to the sheet and the text table and a view into gravadas.
            // All three are declared before zip, so they are destroyed after it.
            zip.Membro(gravadas[i].parte, [&planilha, &strings, idDesenho](std::string& saida) {
                EscreverPlanilhaXml(saida, planilha, strings, idDesenho);
            });
            continue;
        }
        // Streaming keeps one member open at a time: it is opened, written through blocks of
        // EscritorZip::Bloco, then closed before the next.
        zip.Abrir(gravadas[i].parte);
        EscritorXml xml(bloco, paraZip, EscritorZip::Bloco);
        EscreverPlanilhaXml(xml, *planilhas[i], strings, gravadas[i].desenho.idNovo);
        zip.Fechar();
    }
    // The predicted count decided the relationships and content types already written; if the
    // table now disagrees, saving stops rather than zip a package that names a missing member or
    // omits one.
    if (comStrings != (strings.Quantidade() > 0))
        throw ErroPlanilha(StatusPlanilha::EscritaFalhou, "IPastaTrabalho", "tabela de textos inconsistente");
    // The shared strings come after every sheet, because streamed sheets add their texts to the
    // table while they are written.
    if (comStrings) {
        zip.Abrir(parteStrings);
        EscritorXml xml(bloco, paraZip, EscritorZip::Bloco);
        strings.Escrever(xml);
        zip.Fechar();
    }

    for (const auto& [parte, bytes] : relacoesPlanilhas) zip.Membro(parte, bytes);
    for (const PlanilhaGravada& g : gravadas)
        for (const auto& [parte, bytes, t] : g.desenho.membros) zip.Membro(parte, bytes);
    // Kept parts are copied last, skipping every name written here, compared case-folded.
    if (pacote)
        for (const auto& [parte, bytes] : pacote->partes)
            if (!escritas.count(Minusculas(parte))) zip.Membro(parte, bytes);
    return zip.Concluir();
}
