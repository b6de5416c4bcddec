#include "plataforma/planilha/EscritorXlsx.h"

#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/Empacotador.h"
#include "plataforma/planilha/EscritorPlanilhaXml.h"
#include "plataforma/planilha/EscritorXml.h"
#include "plataforma/planilha/TabelaStrings.h"

namespace {

const char* const NsMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const NsRelDoc = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const NsRelPacote = "http://schemas.openxmlformats.org/package/2006/relationships";
const char* const TipoRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const char* const TipoConteudo = "application/vnd.openxmlformats-officedocument.spreadsheetml.";

std::string NomeMembroPlanilha(std::size_t i) { return "worksheets/sheet" + std::to_string(i + 1) + ".xml"; }

void Relacao(EscritorXml& xml, std::string_view id, std::string_view tipo, std::string_view alvo)
{
    xml.Abrir("Relationship");
    xml.Atributo("Id", id);
    xml.Atributo("Type", std::string(TipoRel) + std::string(tipo));
    xml.Atributo("Target", alvo);
    xml.FecharVazio();
}

void Sobrescrita(EscritorXml& xml, std::string_view parte, std::string_view tipo)
{
    xml.Abrir("Override");
    xml.Atributo("PartName", parte);
    xml.Atributo("ContentType", tipo);
    xml.FecharVazio();
}

std::string TiposConteudo(std::size_t planilhas, bool comStrings)
{
    std::string s;
    EscritorXml xml(s);
    xml.Declaracao();
    xml.Abrir("Types");
    xml.Atributo("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
    xml.FecharAbertura();
    xml.Seguro("<Default Extension=\"rels\" "
               "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
               "<Default Extension=\"xml\" ContentType=\"application/xml\"/>");
    const std::string tipo = TipoConteudo;
    Sobrescrita(xml, "/xl/workbook.xml", tipo + "sheet.main+xml");
    for (std::size_t i = 0; i < planilhas; ++i)
        Sobrescrita(xml, "/xl/" + NomeMembroPlanilha(i), tipo + "worksheet+xml");
    Sobrescrita(xml, "/xl/styles.xml", tipo + "styles+xml");
    if (comStrings) Sobrescrita(xml, "/xl/sharedStrings.xml", tipo + "sharedStrings+xml");
    xml.Fechar("Types");
    return s;
}

void AbrirRelacoes(EscritorXml& xml)
{
    xml.Declaracao();
    xml.Abrir("Relationships");
    xml.Atributo("xmlns", NsRelPacote);
    xml.FecharAbertura();
}

std::string RelacoesRaiz()
{
    std::string s;
    EscritorXml xml(s);
    AbrirRelacoes(xml);
    Relacao(xml, "rId1", "officeDocument", "xl/workbook.xml");
    xml.Fechar("Relationships");
    return s;
}

std::string Pasta(const std::vector<std::shared_ptr<CPlanilha>>& planilhas)
{
    std::string s;
    EscritorXml xml(s);
    xml.Declaracao();
    xml.Abrir("workbook");
    xml.Atributo("xmlns", NsMain);
    xml.Atributo("xmlns:r", NsRelDoc);
    xml.FecharAbertura();
    xml.Seguro("<bookViews><workbookView/></bookViews>");
    if (planilhas.empty()) {
        xml.Seguro("<sheets/>");
    } else {
        xml.Seguro("<sheets>");
        for (std::size_t i = 0; i < planilhas.size(); ++i) {
            xml.Abrir("sheet");
            xml.Atributo("name", planilhas[i]->NomeInterno());
            xml.Atributo("sheetId", std::uint64_t{i + 1});
            xml.Atributo("r:id", "rId" + std::to_string(i + 1));
            xml.FecharVazio();
        }
        xml.Seguro("</sheets>");
    }
    xml.Fechar("workbook");
    return s;
}

std::string RelacoesPasta(std::size_t planilhas, bool comStrings)
{
    std::string s;
    EscritorXml xml(s);
    AbrirRelacoes(xml);
    for (std::size_t i = 0; i < planilhas; ++i)
        Relacao(xml, "rId" + std::to_string(i + 1), "worksheet", NomeMembroPlanilha(i));
    Relacao(xml, "rId" + std::to_string(planilhas + 1), "styles", "styles.xml");
    if (comStrings) Relacao(xml, "rId" + std::to_string(planilhas + 2), "sharedStrings", "sharedStrings.xml");
    xml.Fechar("Relationships");
    return s;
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

} // namespace

std::string GerarXlsx(const std::vector<std::shared_ptr<CPlanilha>>& planilhas)
{
    TabelaStrings strings;
    std::vector<std::string> membrosPlanilha(planilhas.size());
    for (std::size_t i = 0; i < planilhas.size(); ++i) EscreverPlanilhaXml(membrosPlanilha[i], *planilhas[i], strings);

    const bool comStrings = strings.Quantidade() > 0;
    std::string membroStrings;
    if (comStrings) {
        EscritorXml xml(membroStrings);
        strings.Escrever(xml);
    }
    const std::string tipos = TiposConteudo(planilhas.size(), comStrings);
    const std::string raiz = RelacoesRaiz();
    const std::string pasta = Pasta(planilhas);
    const std::string relacoes = RelacoesPasta(planilhas.size(), comStrings);
    const std::string estilos = Estilos();

    Empacotador pacote;
    pacote.Adicionar("[Content_Types].xml", tipos);
    pacote.Adicionar("_rels/.rels", raiz);
    pacote.Adicionar("xl/workbook.xml", pasta);
    pacote.Adicionar("xl/_rels/workbook.xml.rels", relacoes);
    pacote.Adicionar("xl/styles.xml", estilos);
    if (comStrings) pacote.Adicionar("xl/sharedStrings.xml", membroStrings);
    for (std::size_t i = 0; i < planilhas.size(); ++i)
        pacote.Adicionar("xl/" + NomeMembroPlanilha(i), membrosPlanilha[i]);
    return pacote.Gerar();
}
