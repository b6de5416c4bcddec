// Reading workbooks the engine did not write: what other programs put in a package is read, and anything
// damaged or hostile ends in FormatoInvalido (or ArquivoInacessivel for a file that cannot be opened), never in
// a crash, a hang or a runaway allocation.

#include "AuxiliarTeste.h"

#include "plataforma/planilha/CMotorPlanilha.h"
#include "plataforma/texto/TextoLargo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

// Wraps row markup in a worksheet root bound to the namespace Ns with a sheetData element, so each
// case supplies only rows; the XML declaration comes first, which the DOCTYPE splice in
// PartesComoOutrosProgramasAsOrganizam relies on when it cuts after "?>".
std::string Planilha(const std::string& dados)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + Ns + "\"><sheetData>" + dados +
           "</sheetData></worksheet>";
}

// Inserts the items verbatim into an sst root, so callers can pass broken, empty or over-long
// markup and the reader sees it exactly as given.
std::string Strings(const std::string& itens) { return "<sst xmlns=\"" + Ns + "\">" + itens + "</sst>"; }

// A small, valid package as another program would write it; tests replace or drop members.
std::map<std::string, std::string> PacoteBase()
{
    // The helper's single sheet holds the number 1 in A1, and the extra relationship rId2 makes
    // the shared strings table reachable from the workbook; PacoteBaseAbre checks that this sheet
    // is named Folha.
    auto membros = MembrosUmaFolha(Planilha("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"),
                                   "<Relationship Id=\"rId2\" Type=\"" + TipoRel +
                                       "sharedStrings\" Target=\"sharedStrings.xml\"/>");
    // A content types part with no entries at all; PacoteBaseAbre shows the package still opens
    // with it, so these tests never depend on declared types.
    membros["[Content_Types].xml"] = "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
    // Two items, so index 0 reads "zero" and index 1 reads "um"; the damaged cases use index 2 to
    // fall just past the table.
    membros["xl/sharedStrings.xml"] = Strings("<si><t>zero</t></si><si><t>um</t></si>");
    return membros;
}

// Each test gets a fresh engine and temporary folder, so limits set by DefinirLimitesLeitura and
// files written in one test never reach another.
class LeitorXlsxTeste : public ::testing::Test {
protected:
    CMotorPlanilha motor;
    PastaTemporaria pasta;

    // Opens from the bytes in memory; the third argument is a path inside the temporary folder,
    // handed to the engine together with the bytes.
    std::shared_ptr<IPastaTrabalho> Abrir(const std::string& bytes)
    {
        return motor.AbrirPastaMemoria(bytes.data(), bytes.size(), pasta.Arquivo("saida.xlsx"));
    }
    // Only the worksheet of the base package is replaced, and the shared strings are kept, so
    // t="s" cells still resolve against "zero" and "um".
    std::shared_ptr<IPlanilha> AbrirPlanilha(const std::string& dados)
    {
        auto membros = PacoteBase();
        membros["xl/worksheets/sheet1.xml"] = Planilha(dados);
        // Kept in m_pasta so the workbook stays held after this call, and the case loop can reach
        // the sheet again through m_pasta.
        m_pasta = Abrir(Pacote(membros));
        // Sheets are numbered from 1, not 0.
        return m_pasta->PlanilhaPorIndice(1);
    }
    std::shared_ptr<IPastaTrabalho> m_pasta;
};

TEST_F(LeitorXlsxTeste, PacoteBaseAbre)
{
    // The base package must open unchanged, or every test that mutates it would be checking the
    // wrong thing.
    auto aberta = Abrir(Pacote(PacoteBase()));
    ASSERT_EQ(aberta->QtdPlanilhas(), 1);
    EXPECT_EQ(aberta->PlanilhaPorIndice(1)->Nome(), "Folha");
    EXPECT_EQ(aberta->PlanilhaPorIndice(1)->LerInteiro(1, 1), 1);
}

TEST_F(LeitorXlsxTeste, CelulasComoOutrosProgramasAsEscrevem)
{
    // NaN never compares equal, so the case loop checks NaN expectations with isnan instead of
    // EXPECT_EQ.
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    // One cell per case: its markup, the 1-based row and column to read back, the expected type,
    // and the value as read by LerReal and by LerTexto.
    struct Caso {
        const char* nome;
        std::string dados;
        int linha, coluna;
        TipoCelula tipo;
        double real;
        std::string texto;
    };
    // Worked examples: " 1.5E+2 " trims to 150; in "sem referências" the second row has no r and
    // follows row 1, so it is row 2, and its third c is column 3, giving 7 at (2,3); an unnumbered
    // row after row 5 is row 6. Error cells read as infinities whose sign follows the formula.
    // #N/A reads as NaN, with the text "#NUM!". A formula with no stored value, or an empty <v>,
    // stays Formula with 0 and "". XFD1048576 is row 1048576, column 16384.
    const Caso casos[] = {
        {"número", "<row r=\"2\"><c r=\"C2\"><v>2.5</v></c></row>", 2, 3, TipoCelula::Numero, 2.5, "2.5"},
        {"número com expoente e espaços", "<row r=\"1\"><c r=\"A1\" t=\"n\"><v> 1.5E+2 </v></c></row>", 1, 1,
         TipoCelula::Numero, 150, "150"},
        {"texto compartilhado", "<row r=\"1\"><c r=\"B1\" t=\"s\"><v>1</v></c></row>", 1, 2, TipoCelula::Texto, 0,
         "um"},
        {"índice de texto com espaços", "<row r=\"1\"><c r=\"B1\" t=\"s\"><v> 1\n</v></c></row>", 1, 2,
         TipoCelula::Texto, 0, "um"},
        {"erro com espaços", "<row r=\"1\"><c r=\"A1\" t=\"e\"><f> -1/0</f><v> #DIV/0! </v></c></row>", 1, 1,
         TipoCelula::Erro, -Inf, "#DIV/0!"},
        {"texto em linha com partes",
         "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><r><t>Olá </t></r><r><rPr/><t>mundo</t></r></is></c></row>", 1,
         1, TipoCelula::Texto, 0, "Olá mundo"},
        {"resultado de fórmula em texto", "<row r=\"1\"><c r=\"A1\" t=\"str\"><f>A2&amp;\"x\"</f><v>abc</v></c></row>",
         1, 1, TipoCelula::Texto, 0, "abc"},
        {"resultado de fórmula numérico", "<row r=\"1\"><c r=\"D1\"><f>1+1</f><v>2</v></c></row>", 1, 4,
         TipoCelula::Numero, 2, "2"},
        {"fórmula sem valor guardado", "<row r=\"1\"><c r=\"D1\"><f>1+1</f></c></row>", 1, 4, TipoCelula::Formula, 0,
         ""},
        {"valor vazio", "<row r=\"1\"><c r=\"D1\"><f>1+1</f><v></v></c></row>", 1, 4, TipoCelula::Formula, 0, ""},
        {"texto de fórmula vazio", "<row r=\"1\"><c r=\"D1\" t=\"str\"><f>\"\"</f><v/></c></row>", 1, 4,
         TipoCelula::Texto, 0, ""},
        {"lógico", "<row r=\"1\"><c r=\"A1\" t=\"b\"><v>1</v></c></row>", 1, 1, TipoCelula::Numero, 1, "1"},
        {"erro #N/A", "<row r=\"1\"><c r=\"A1\" t=\"e\"><v>#N/A</v></c></row>", 1, 1, TipoCelula::Erro, NaN, "#NUM!"},
        {"erro de divisão", "<row r=\"1\"><c r=\"A1\" t=\"e\"><f>=1/0</f><v>#DIV/0!</v></c></row>", 1, 1,
         TipoCelula::Erro, Inf, "#DIV/0!"},
        {"célula só com formato", "<row r=\"1\"><c r=\"A1\" s=\"3\"/></row>", 1, 1, TipoCelula::Vazia, 0, ""},
        {"sem referências", "<row><c><v>1</v></c><c><v>2</v></c></row><row><c/><c/><c><v>7</v></c></row>", 2, 3,
         TipoCelula::Numero, 7, "7"},
        {"linha sem r depois de linha com r", "<row r=\"5\"><c><v>1</v></c></row><row><c><v>9</v></c></row>", 6, 1,
         TipoCelula::Numero, 9, "9"},
        {"prefixo no espaço de nomes", "<x:row r=\"1\"><x:c r=\"B1\"><x:v>3</x:v></x:c></x:row>", 1, 2,
         TipoCelula::Numero, 3, "3"},
        {"CDATA", "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t><![CDATA[<a&b>]]></t></is></c></row>", 1, 1,
         TipoCelula::Texto, 0, "<a&b>"},
        {"só espaços", "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">   </t></is></c></row>",
         1, 1, TipoCelula::Texto, 0, "   "},
        {"referência em minúsculas", "<row r=\"3\"><c r=\"b3\"><v>4</v></c></row>", 3, 2, TipoCelula::Numero, 4, "4"},
        {"última célula da planilha", "<row r=\"1048576\"><c r=\"XFD1048576\"><v>8</v></c></row>", 1048576, 16384,
         TipoCelula::Numero, 8, "8"},
        {"entidades sem DTD não se expandem",
         "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&amp;lol9;</t></is></c></row>", 1, 1, TipoCelula::Texto, 0,
         "&lol9;"},
    };
    // Every case opens a new workbook, so no cell from an earlier case can satisfy a later one;
    // SCOPED_TRACE tags each failure with the case name.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::string dados = caso.dados;
        // The prefixed case needs its root and sheetData prefixed too, which Planilha cannot
        // produce, so that worksheet is assembled by hand with x bound to the same namespace.
        if (caso.dados.find("x:row") != std::string::npos) {
            auto membros = PacoteBase();
            membros["xl/worksheets/sheet1.xml"] =
                "<x:worksheet xmlns:x=\"" + Ns + "\"><x:sheetData>" + dados + "</x:sheetData></x:worksheet>";
            m_pasta = Abrir(Pacote(membros));
        } else {
            AbrirPlanilha(dados);
        }
        // Read through m_pasta because the prefixed branch does not go through AbrirPlanilha.
        auto p = m_pasta->PlanilhaPorIndice(1);
        EXPECT_EQ(p->Tipo(caso.linha, caso.coluna), caso.tipo);
        // A NaN expectation is checked by class only; every other value must match exactly,
        // including the signed infinities of the error cells.
        if (std::isnan(caso.real)) {
            EXPECT_TRUE(std::isnan(p->LerReal(caso.linha, caso.coluna)));
        } else {
            EXPECT_EQ(p->LerReal(caso.linha, caso.coluna), caso.real);
        }
        EXPECT_EQ(p->LerTexto(caso.linha, caso.coluna), caso.texto);
    }
}

TEST_F(LeitorXlsxTeste, PartesComoOutrosProgramasAsOrganizam)
{
    // Rich shared strings with phonetic hints, absolute targets, a chart sheet among the worksheets, member
    // names in another letter case, a DOCTYPE with entity definitions that must not be expanded.
    auto membros = PacoteBase();
    // Two runs must join to "rico", and the phonetic run's "X" must be left out of the text.
    membros["xl/sharedStrings.xml"] =
        Strings("<si><r><t>ri</t></r><r><t>co</t></r><rPh sb=\"0\" eb=\"1\"><t>X</t></rPh></si>");
    // The chart sheet comes first, under rId9, and uses the prefix rel rather than r; only the
    // worksheet may count, so the count is 1 and index 1 is Folha.
    membros["xl/workbook.xml"] = "<workbook xmlns=\"" + Ns + "\" xmlns:rel=\"" + NsR +
                                 "\"><sheets>"
                                 "<sheet name=\"Gráfico\" sheetId=\"2\" rel:id=\"rId9\"/>"
                                 "<sheet name=\"Folha\" sheetId=\"1\" rel:id=\"rId1\"/></sheets></workbook>";
    // The worksheet target is absolute, with capitals, and must still find
    // xl/worksheets/sheet1.xml; "./sharedStrings.xml" is relative with a dot segment; the external
    // hyperlink must be skipped rather than looked up in the package.
    membros["xl/_rels/workbook.xml.rels"] =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" +
        TipoRel +
        "worksheet\" Target=\"/XL/Worksheets/Sheet1.xml\"/>"
        "<Relationship Id=\"rId9\" Type=\"" +
        TipoRel +
        "chartsheet\" Target=\"chartsheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"" +
        TipoRel +
        "sharedStrings\" Target=\"./sharedStrings.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"" +
        TipoRel +
        "hyperlink\" Target=\"http://exemplo\" TargetMode=\"External\"/>"
        "</Relationships>";
    // A1 uses item 0, the rich "rico"; B1 holds the reference &b;, which is defined only by the
    // DOCTYPE added below.
    const std::string planilha = Planilha(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>&b;</t></is></c></row>");
    // Just past the "?>" of the declaration that Planilha writes, so the DOCTYPE goes between the
    // declaration and the root element, where XML allows it.
    const std::size_t depoisDaDeclaracao = planilha.find("?>") + 2;
    // Expanded, b would be ten copies of a, 100 letters; the test instead expects the literal
    // "&b;", so definitions in a DOCTYPE are not applied.
    membros["xl/worksheets/sheet1.xml"] =
        planilha.substr(0, depoisDaDeclaracao) +
        "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>" +
        planilha.substr(depoisDaDeclaracao);
    auto aberta = Abrir(Pacote(membros));
    ASSERT_EQ(aberta->QtdPlanilhas(), 1);
    EXPECT_EQ(aberta->PlanilhaPorIndice(1)->Nome(), "Folha");
    EXPECT_EQ(aberta->PlanilhaPorIndice(1)->LerTexto(1, 1), "rico");
    EXPECT_EQ(aberta->PlanilhaPorIndice(1)->LerTexto(1, 2), "&b;");
}

TEST_F(LeitorXlsxTeste, PacotesDanificadosSaoFormatoInvalido)
{
    struct Caso {
        const char* nome;
        std::function<void(std::map<std::string, std::string>&)> estragar;
    };
    // trocar builds a change that overwrites or adds one member, and tirar one that drops it; both
    // capture by value, so each closure keeps its own strings after these lambdas return.
    auto trocar = [](const std::string& membro, const std::string& conteudo) {
        return [=](std::map<std::string, std::string>& m) { m[membro] = conteudo; };
    };
    auto tirar = [](const std::string& membro) {
        return [=](std::map<std::string, std::string>& m) { m.erase(membro); };
    };
    // celulas swaps in a worksheet holding the given rows; pasta swaps in a workbook holding the
    // given sheet list, with its relationship prefix r.
    auto celulas = [&](const std::string& dados) { return trocar("xl/worksheets/sheet1.xml", Planilha(dados)); };
    auto pasta = [&](const std::string& folhas) {
        return trocar("xl/workbook.xml", "<workbook xmlns=\"" + Ns + "\" xmlns:r=\"" + NsR + "\"><sheets>" + folhas +
                                             "</sheets></workbook>");
    };
    // Points worth noting: "A" and "a" differ only in case and are still a repeated name; dropping
    // the shared strings member leaves a relationship to nothing; XFE is one column past 16384;
    // the unnumbered row after 1048576 would be row 1048577; "$A$1" is refused as a cell
    // reference; index 2 is one past the two-item table.
    const Caso casos[] = {
        {"sem relações do pacote", tirar("_rels/.rels")},
        {"sem pasta de trabalho", tirar("xl/workbook.xml")},
        {"sem relações da pasta", tirar("xl/_rels/workbook.xml.rels")},
        {"sem a planilha", tirar("xl/worksheets/sheet1.xml")},
        {"sem a tabela de textos", tirar("xl/sharedStrings.xml")},
        {"relações sem documento", trocar("_rels/.rels", "<Relationships/>")},
        {"XML quebrado na pasta", trocar("xl/workbook.xml", "<workbook><sheets>")},
        {"XML quebrado na planilha", trocar("xl/worksheets/sheet1.xml", "<worksheet><sheetData><row></sheetData>")},
        {"XML quebrado nos textos", trocar("xl/sharedStrings.xml", "<sst><si><t>a</si></sst>")},
        {"XML quebrado nas relações", trocar("xl/_rels/workbook.xml.rels", "<Relationships")},
        {"membro vazio", trocar("xl/worksheets/sheet1.xml", "")},
        {"raiz errada na planilha", trocar("xl/worksheets/sheet1.xml", "<chartsheet/>")},
        {"raiz errada na pasta", trocar("xl/workbook.xml", "<worksheet/>")},
        {"relação para fora do pacote",
         trocar("xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + TipoRel +
                                                  "worksheet\" Target=\"../../../etc/passwd\"/></Relationships>")},
        {"folha sem relação", pasta("<sheet name=\"A\" sheetId=\"1\" r:id=\"rId7\"/>")},
        {"folhas com o mesmo nome",
         pasta("<sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"a\" sheetId=\"2\" r:id=\"rId1\"/>")},
        {"folha sem nome", pasta("<sheet sheetId=\"1\" r:id=\"rId1\"/>")},
        {"nome de folha inválido", pasta("<sheet name=\"a/b\" sheetId=\"1\" r:id=\"rId1\"/>")},
        {"coluna além de XFD", celulas("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>")},
        {"linha além do limite na célula", celulas("<row r=\"1\"><c r=\"A1048577\"><v>1</v></c></row>")},
        {"linha além do limite", celulas("<row r=\"1048577\"><c><v>1</v></c></row>")},
        {"linha zero", celulas("<row r=\"0\"><c><v>1</v></c></row>")},
        {"linha negativa", celulas("<row r=\"-3\"><c><v>1</v></c></row>")},
        {"linha não numérica", celulas("<row r=\"x\"><c><v>1</v></c></row>")},
        {"linha gigante", celulas("<row r=\"99999999999999999999\"><c><v>1</v></c></row>")},
        {"referência absurda", celulas("<row r=\"1\"><c r=\"A99999999999999999999\"><v>1</v></c></row>")},
        {"linha sem r depois da última", celulas("<row r=\"1048576\"/><row><c><v>1</v></c></row>")},
        {"referência com $", celulas("<row r=\"1\"><c r=\"$A$1\"><v>1</v></c></row>")},
        {"índice de texto fora da tabela", celulas("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>2</v></c></row>")},
        {"índice de texto enorme", celulas("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>4294967295</v></c></row>")},
        {"índice de texto negativo", celulas("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row>")},
        {"índice de texto não numérico", celulas("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>um</v></c></row>")},
        {"número inválido", celulas("<row r=\"1\"><c r=\"A1\"><v>1,5</v></c></row>")},
        {"número fora do alcance", celulas("<row r=\"1\"><c r=\"A1\"><v>1e999</v></c></row>")},
        {"lógico inválido", celulas("<row r=\"1\"><c r=\"A1\" t=\"b\"><v>2</v></c></row>")},
        {"tipo de célula desconhecido", celulas("<row r=\"1\"><c r=\"A1\" t=\"zz\"><v>1</v></c></row>")},
    };
    // Each case damages a fresh copy of the base package, so only one defect is present at a time.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto membros = PacoteBase();
        caso.estragar(membros);
        // The open must end in FormatoInvalido specifically; any other status, or a successful
        // open, fails the case.
        EXPECT_EQ(StatusDe([&] { Abrir(Pacote(membros)); }), StatusPlanilha::FormatoInvalido);
    }
}

TEST_F(LeitorXlsxTeste, TextosSimplesLidosSemOAnalisadorDaoOMesmoQueEle)
{
    // The plain items of the shared strings are read without the XML parser; a document type turns that off. Each
    // table read with one and without it must give the same texts, or the same reason to refuse it. The cases mix
    // items the fast reader takes with items it leaves to the parser, and put in each thing it must not take.
    struct Caso {
        // itens goes verbatim into the sst element; quantidade is the number of cells that point
        // into it, using indexes 0 to quantidade-1.
        std::string itens;
        int quantidade;
    };
    // Followed by "ç" it gives 32,768 characters, one over the 32,767 a cell may hold.
    const std::string longo(32767, 'x'); // a cell's limit, and one more below
    // Mixes items with whitespace, empty and self-closed items, rich runs, entities, comments,
    // CDATA, a prefixed item, and bytes that are not valid text. The case with one item and a
    // count of 2 makes the second cell's index fall outside the table, so both reading paths must
    // refuse it.
    const Caso casos[] = {
        {"<si><t>um</t></si><si><t xml:space=\"preserve\"> dois\n</t></si><si><t/></si><si/>\n<si>\t<t>cinco</t> </si>",
         5},
        {"<si><t>ação ü 日本 😀 \xC2\x85</t></si><si><t>a_x000D_b_x005F_x0041_</t></si><si><t>" + longo + "ç</t></si>",
         2},
        {"<si><r><t>a</t></r><r><rPr/><t>b</t></r></si><si><t>a&amp;b</t></si><si><t>a</t><t>b</t></si>"
         "<si><t>a</t><rPh><t>x</t></rPh></si><si><t>a\r\nb</t></si><!-- c --><si><t><![CDATA[c]]></t></si>"
         "<x:si><x:t>x</x:t></x:si><si><t>a]b</t></si>",
         8},
        {"<si><t>a</t></si><si><t>\xC3\x28</t></si>", 2},
        {"<si><t>\xEF\xBF\xBE</t></si>", 1},
        {"<si><t>\xED\xA0\x80</t></si>", 1},
        {"<si><t>\xF4\x90\x80\x80</t></si>", 1},
        {"<si><t>\x01</t></si>", 1},
        {"<si><t>a]]>b</t></si>", 1},
        {"<si><t>a</x></si>", 1},
        {"<si><t>a</t></si>", 2},
        {"<si><t>" + longo + "ç</t></si>", 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.itens.substr(0, 200));
        std::string dados = "<row r=\"1\">";
        // Cells without references in one row, so cell k+1 reads item k: with quantidade 5, the
        // cells are columns 1 to 5 and use indexes 0 to 4.
        for (int k = 0; k < caso.quantidade; ++k) dados += "<c t=\"s\"><v>" + std::to_string(k) + "</v></c>";
        dados += "</row>";
        // Returns every text followed by "|", or "erro: " plus the detail cut before " (linha ",
        // so that position text never enters the comparison between the two paths.
        auto ler = [&](const std::string& prefixo) {
            auto membros = PacoteBase();
            membros["xl/worksheets/sheet1.xml"] = Planilha(dados);
            // prefixo goes before the sst element; binding x to the same namespace makes "<x:si>"
            // a valid item in both paths.
            membros["xl/sharedStrings.xml"] = prefixo + "<sst xmlns=\"" + Ns + "\" xmlns:x=\"" + Ns + "\" count=\"" +
                                              std::to_string(caso.quantidade) + "\">" + caso.itens + "</sst>";
            std::string textos;
            try {
                auto planilha = Abrir(Pacote(membros))->PlanilhaPorIndice(1);
                for (int k = 1; k <= caso.quantidade; ++k) textos += planilha->LerTexto(1, k) + "|";
            } catch (const ErroPlanilha& erro) {
                const std::string detalhe = erro.Detalhe();
                textos = "erro: " + detalhe.substr(0, detalhe.find(" (linha "));
            }
            return textos;
        };
        // In Latin-1 or ASCII the bytes past 0x7F are not UTF-8: read as the parser reads them there.
        for (const std::string declaracao :
             {"<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
              "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>"})
            EXPECT_EQ(ler(declaracao), ler(declaracao + "<!DOCTYPE sst>")) << declaracao;
    }
}

TEST_F(LeitorXlsxTeste, ColunasDemaisSemReferencia)
{
    std::string linha = "<row r=\"1\">";
    // 16,385 cells without references: the last one falls past column 16384, so the row must be
    // refused rather than wrap around or grow without end.
    for (int i = 0; i < 16385; ++i) linha += "<c><v>1</v></c>";
    linha += "</row>";
    EXPECT_EQ(StatusDe([&] { AbrirPlanilha(linha); }), StatusPlanilha::FormatoInvalido);
}

TEST_F(LeitorXlsxTeste, MuitasFolhasSobreAMesmaParte)
{
    // Tens of thousands of sheets sharing one tiny member: read in linear time, and a repeated name at the very
    // end still caught.
    auto membros = PacoteBase();
    std::string folhas;
    // All 30,000 sheets point to rId1, so they share one small worksheet member.
    for (int i = 1; i <= 30000; ++i)
        folhas += "<sheet name=\"F" + std::to_string(i) + "\" sheetId=\"" + std::to_string(i) + "\" r:id=\"rId1\"/>";
    membros["xl/workbook.xml"] =
        "<workbook xmlns=\"" + Ns + "\" xmlns:r=\"" + NsR + "\"><sheets>" + folhas + "</sheets></workbook>";
    auto aberta = Abrir(Pacote(membros));
    ASSERT_EQ(aberta->QtdPlanilhas(), 30000);
    // The last sheet reads the same A1 value as the first, through the shared member.
    EXPECT_EQ(aberta->PlanilhaPorIndice(30000)->LerInteiro(1, 1), 1);

    // "f17" differs from the existing "F17" only in case and is inserted last, so the
    // repeated-name check must cover the whole list.
    membros["xl/workbook.xml"].insert(membros["xl/workbook.xml"].find("</sheets>"),
                                      "<sheet name=\"f17\" sheetId=\"30001\" r:id=\"rId1\"/>");
    EXPECT_EQ(StatusDe([&] { Abrir(Pacote(membros)); }), StatusPlanilha::FormatoInvalido);
}

TEST_F(LeitorXlsxTeste, AninhamentoProfundoNaoDerruba)
{
    std::string fundo;
    // 200,000 levels of an unknown element after <v>; the reader must skip them without deep
    // recursion and still keep the value 5.
    for (int i = 0; i < 200000; ++i) fundo += "<a>";
    for (int i = 0; i < 200000; ++i) fundo += "</a>";
    auto p = AbrirPlanilha("<row r=\"1\"><c r=\"A1\"><v>5</v>" + fundo + "</c></row>");
    EXPECT_EQ(p->LerInteiro(1, 1), 5);
}

TEST_F(LeitorXlsxTeste, BombaDeDescompressaoEhBarrada)
{
    // Small limits stand in for the real ones (hundreds of MB), so that the test inflates little.
    motor.DefinirLimitesLeitura(64 * 1024, 256 * 1024);
    auto membros = PacoteBase();
    // The worksheet inflates past 100 KiB, over the 64 KiB per-member limit, although the package
    // is tiny.
    membros["xl/worksheets/sheet1.xml"] = Planilha("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>") +
                                          std::string(100 * 1024, ' '); // compresses to almost nothing
    const std::string bomba = Pacote(membros);
    // The package stays under 4 KiB, so the refusal can only come from the inflated size, not the
    // file size.
    EXPECT_LT(bomba.size(), 4096u);
    EXPECT_EQ(StatusDe([&] { Abrir(bomba); }), StatusPlanilha::FormatoInvalido);

    // Each member under the cap, the package over the total.
    membros = PacoteBase();
    // One item of about 60 KiB, under the 64 KiB per-member limit.
    const std::string item = "<si><t>" + std::string(60 * 1024, 'a') + "</t></si>";
    membros["xl/sharedStrings.xml"] = Strings(item);
    // Adds sheets 2 to 5, each a comment of about 60 KiB: five members near 60 KiB make about 300
    // KiB, over the 256 KiB total, while no single member passes its limit.
    for (int i = 2; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        membros["xl/worksheets/sheet" + n + ".xml"] = Planilha("<!--" + std::string(60 * 1024, 'b') + "-->");
        // Ids are "rId1" plus n, so rId12 to rId15, which never clash with rId1 or rId2.
        membros["xl/workbook.xml"].insert(membros["xl/workbook.xml"].find("</sheets>"),
                                          "<sheet name=\"F" + n + "\" sheetId=\"" + n + "\" r:id=\"rId1" + n + "\"/>");
        membros["xl/_rels/workbook.xml.rels"].insert(membros["xl/_rels/workbook.xml.rels"].find("</Relationships>"),
                                                     "<Relationship Id=\"rId1" + n + "\" Type=\"" + TipoRel +
                                                         "worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>");
    }
    EXPECT_EQ(StatusDe([&] { Abrir(Pacote(membros)); }), StatusPlanilha::FormatoInvalido);
    // With 1 MiB per member and 4 MiB in total, the same package opens, with all 5 sheets; so the
    // earlier refusal came from the total.
    motor.DefinirLimitesLeitura(1 << 20, 4 << 20);
    EXPECT_EQ(Abrir(Pacote(membros))->QtdPlanilhas(), 5);
}

// A refusal that quotes a name from inside the file (a sheet, a part) quotes it as valid UTF-8: what shows the
// message takes UTF-8, and a byte that is not becomes U+FFFD.
TEST_F(LeitorXlsxTeste, RecusaCitaNomesDoArquivoEmUtf8Valido)
{
    // In member membro, the text de is replaced by para; the refusal must then quote citado.
    struct Caso {
        const char* nome;
        const char* membro;
        std::string de;
        std::string para;
        std::string citado; // what the message quotes, once made valid
    };
    // The first case renames the sheet with a bad byte and points it to rId7, which does not
    // exist; the second points the worksheet to a missing member whose name has a bad byte. Each
    // quote expects the bad byte replaced, as the comment on the test says.
    const Caso casos[] = {
        {"planilha sem parte", "xl/workbook.xml", "name=\"Folha\" sheetId=\"1\" r:id=\"rId1\"",
         "name=\"Fo\xFFlha\" sheetId=\"1\" r:id=\"rId7\"", "Fo\xEF\xBF\xBDlha"},
        {"parte que falta", "xl/_rels/workbook.xml.rels", "worksheets/sheet1.xml",
         "worksheets/sh\xE9"
         "et1.xml",
         "sh\xEF\xBF\xBD"
         "et1.xml"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto membros = PacoteBase();
        std::string& membro = membros[caso.membro];
        const std::size_t onde = membro.find(caso.de);
        // Stops this case if the base package no longer contains the text to replace, rather than
        // testing an unchanged package.
        ASSERT_NE(onde, std::string::npos);
        membro.replace(onde, caso.de.size(), caso.para);
        try {
            Abrir(Pacote(membros));
            ADD_FAILURE() << "abriu";
        } catch (const ErroPlanilha& erro) {
            // The quoted name must appear in the detail, the detail must be unchanged by
            // Utf8Valido, and what() must carry the same text as Detalhe().
            EXPECT_NE(erro.Detalhe().find(caso.citado), std::string::npos) << erro.Detalhe();
            EXPECT_EQ(Utf8Valido(erro.Detalhe()), erro.Detalhe());
            EXPECT_EQ(std::string(erro.what()), erro.Detalhe());
        }
    }
}

TEST_F(LeitorXlsxTeste, ArquivosQueNaoSaoPastas)
{
    struct Caso {
        const char* nome;
        std::string bytes;
        StatusPlanilha status;
    };
    // The base package as bytes, which the cases cut short and the loop below corrupts bit by bit.
    const std::string valido = Pacote(PacoteBase());
    // "zip vazio" is the end-of-archive record alone, 22 bytes in all, listing no members, so it
    // is a readable zip that lacks every part.
    const Caso casos[] = {
        {"arquivo vazio", "", StatusPlanilha::FormatoInvalido},
        {"texto", "isto não é uma pasta de trabalho", StatusPlanilha::FormatoInvalido},
        {"só o cabeçalho de zip", "PK\x03\x04", StatusPlanilha::FormatoInvalido},
        {"zip cortado ao meio", valido.substr(0, valido.size() / 2), StatusPlanilha::FormatoInvalido},
        {"zip sem o último byte", valido.substr(0, valido.size() - 1), StatusPlanilha::FormatoInvalido},
        {"zip vazio", std::string("PK\x05\x06", 4) + std::string(18, '\0'), StatusPlanilha::FormatoInvalido},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string caminho = pasta.Arquivo("entrada.xlsx");
        // Each case is tried from a file and from memory, and both must report the same status.
        GravarArquivo(caminho, caso.bytes);
        EXPECT_EQ(StatusDe([&] { motor.AbrirPasta(caminho, caminho); }), caso.status);
        EXPECT_EQ(StatusDe([&] { Abrir(caso.bytes); }), caso.status);
    }
    // A byte flipped inside the worksheet's compressed data: inflate or the checksum catches it.
    const std::string membro = "xl/worksheets/sheet1.xml";
    // find returns the first occurrence of the name, which the zip layout puts in the member's
    // local header before its data, so this offset lands a few bytes after the name.
    const std::size_t dados = valido.find(membro) + membro.size() + 3;
    // Each of the eight bits is flipped in its own copy, so each copy differs from the valid
    // package by a single bit.
    for (int bit = 0; bit < 8; ++bit) {
        SCOPED_TRACE(bit);
        std::string corrompido = valido;
        corrompido[dados] = static_cast<char>(corrompido[dados] ^ (1 << bit));
        EXPECT_EQ(StatusDe([&] { Abrir(corrompido); }), StatusPlanilha::FormatoInvalido);
    }

    // A missing file and a directory cannot be read at all, so they must report
    // ArquivoInacessivel, not FormatoInvalido.
    EXPECT_EQ(StatusDe([&] { motor.AbrirPasta(pasta.Arquivo("nao_existe.xlsx"), pasta.Arquivo("x.xlsx")); }),
              StatusPlanilha::ArquivoInacessivel);
    std::filesystem::create_directory(pasta.Arquivo("diretorio.xlsx"));
    EXPECT_EQ(StatusDe([&] { motor.AbrirPasta(pasta.Arquivo("diretorio.xlsx"), pasta.Arquivo("x.xlsx")); }),
              StatusPlanilha::ArquivoInacessivel);
}

// The reason an open failed, as the user reads it.
template <typename Chamada>
std::string MotivoDe(Chamada chamada)
{
    // Only ErroPlanilha is caught; any other exception leaves MotivoDe and fails the test.
    try {
        chamada();
    } catch (const ErroPlanilha& erro) {
        return erro.Detalhe();
    }
    // Returned when the call succeeds; a refusal never produces this text, so tests can compare
    // against it.
    return "<abriu>";
}

std::string Repetir(const std::string& pedaco, std::size_t vezes)
{
    std::string r;
    // Reserves the full length first: for "ç" repeated 32,767 times, that is 65,534 bytes,
    // reserved at once.
    r.reserve(pedaco.size() * vezes);
    for (std::size_t i = 0; i < vezes; ++i) r += pedaco;
    return r;
}

TEST_F(LeitorXlsxTeste, TextosEFormulasAteOLimiteDoFormato)
{
    // A cell holds 32,767 characters and a formula 8,192: characters, so a Portuguese text of two-byte letters
    // at the limit still opens. One more is refused, naming the sheet and the cell; a long shared text that no
    // cell uses harms nobody.
    const std::string noLimite = Repetir("ç", 32767);
    const std::string alem = noLimite + "a";
    // "1" plus 4,095 copies of "+1" is 8,191 characters, and the trailing "+" makes 8,192; the
    // cases add a final "1" to finish the expression.
    const std::string formulaNoLimite = "1" + Repetir("+1", 4095) + "+"; // 8,192 characters
    struct Caso {
        const char* nome;
        std::string textos; // shared strings
        std::string celulas;
        bool abre;
    };
    // Worked lengths: the formula at the limit keeps 8,191 characters and adds "1", giving 8,192;
    // the one beyond adds "1" to all 8,192, giving 8,193. The runs of "em trechos" add to 32,768,
    // so the limit applies to the joined text. The long item no cell uses is index 1 while B2 uses
    // index 0, so it opens.
    const Caso casos[] = {
        {"compartilhado no limite", "<si><t>" + noLimite + "</t></si>",
         "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c></row>", true},
        {"compartilhado além do limite", "<si><t>" + alem + "</t></si>",
         "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c></row>", false},
        {"compartilhado em trechos além do limite", "<si><r><t>" + noLimite + "</t></r><r><t>a</t></r></si>",
         "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c></row>", false},
        {"compartilhado longo que nenhuma célula usa", "<si><t>x</t></si><si><t>" + alem + "</t></si>",
         "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c></row>", true},
        {"na célula no limite", "",
         "<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>" + noLimite + "</t></is></c></row>", true},
        {"na célula além do limite", "",
         "<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>" + alem + "</t></is></c></row>", false},
        {"resultado de fórmula além do limite", "", "<row r=\"2\"><c r=\"B2\" t=\"str\"><v>" + alem + "</v></c></row>",
         false},
        {"resultado de fórmula só em ASCII além do limite", "",
         "<row r=\"2\"><c r=\"B2\" t=\"str\"><v>" + std::string(32768, 'a') + "</v></c></row>", false},
        {"fórmula no limite", "", "<row r=\"2\"><c r=\"B2\"><f>" + formulaNoLimite.substr(0, 8191) + "1</f></c></row>",
         true},
        {"fórmula além do limite", "", "<row r=\"2\"><c r=\"B2\"><f>" + formulaNoLimite + "1</f></c></row>", false},
        {"fórmula compartilhada além do limite", "",
         "<row r=\"2\"><c r=\"B2\"><f t=\"shared\" si=\"0\" ref=\"B2:B3\">" + formulaNoLimite +
             "1</f></c></row><row r=\"3\"><c r=\"B3\"><f t=\"shared\" si=\"0\"/></c></row>",
         false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto membros = PacoteBase();
        // With no texts of its own, a case still gets a table with one short item, so the shared
        // strings member is never empty or missing.
        membros["xl/sharedStrings.xml"] = Strings(caso.textos.empty() ? "<si><t>x</t></si>" : caso.textos);
        membros["xl/worksheets/sheet1.xml"] = Planilha(caso.celulas);
        const std::string motivo = MotivoDe([&] { Abrir(Pacote(membros)); });
        if (caso.abre) {
            EXPECT_EQ(motivo, "<abriu>");
        } else {
            // A refusal must name the sheet and the cell and state the limit, written with a dot
            // between thousands, as 32.767 or 8.192.
            EXPECT_NE(motivo.find("planilha \"Folha\", célula B2"), std::string::npos) << motivo;
            EXPECT_TRUE(motivo.find("32.767") != std::string::npos || motivo.find("8.192") != std::string::npos)
                << motivo;
        }
    }
}

TEST_F(LeitorXlsxTeste, UmTextoLongoCompartilhadoPorTodaAPlanilha)
{
    // The hostile study: one megabyte of text shared by a thousand cells, a few kilobytes compressed. Refused at
    // the first cell, before any copy of it is made.
    auto membros = PacoteBase();
    // One item of 1 MiB of a single letter, which compresses to a few kilobytes.
    membros["xl/sharedStrings.xml"] = Strings("<si><t>" + std::string(1 << 20, 'k') + "</t></si>");
    std::string linhas;
    // A thousand rows, each with a cell in column Q that uses item 0.
    for (int l = 1; l <= 1000; ++l)
        linhas += "<row r=\"" + std::to_string(l) + "\"><c r=\"Q" + std::to_string(l) + "\" t=\"s\"><v>0</v></c></row>";
    membros["xl/worksheets/sheet1.xml"] = Planilha(linhas);
    const std::string arquivo = Pacote(membros);
    EXPECT_LT(arquivo.size(), 64u * 1024);
    const std::string motivo = MotivoDe([&] { Abrir(arquivo); });
    // The colon right after Q1 shows that the refusal names the first cell, row 1.
    EXPECT_NE(motivo.find("planilha \"Folha\", célula Q1:"), std::string::npos) << motivo;
}

TEST_F(LeitorXlsxTeste, TextoAlemDoLimiteNaoEhGravado)
{
    // What the reader refuses is never written, so that a saved study always opens again.
    auto nova = motor.NovaPasta(pasta.Arquivo("nova.xlsx"));
    auto folha = nova->AdicionarPlanilha("Dados");
    folha->GravarTexto(3, 2, "antes");
    // One character over the limit: the write must fail, naming the sheet and B3, which is row 3
    // and column 2.
    const std::string motivo = MotivoDe([&] { folha->GravarTexto(3, 2, std::string(32768, 'a')); });
    EXPECT_NE(motivo.find("planilha \"Dados\", célula B3"), std::string::npos) << motivo;
    // The refused write leaves the cell's earlier text in place.
    EXPECT_EQ(folha->LerTexto(3, 2), "antes");
    // Exactly at the limit the write is accepted, and the text survives closing and opening again.
    folha->GravarTexto(3, 2, std::string(32767, 'a'));
    nova->Fechar();
    EXPECT_EQ(
        motor.AbrirPasta(pasta.Arquivo("nova.xlsx"), pasta.Arquivo("x.xlsx"))->PlanilhaPorIndice(1)->LerTexto(3, 2),
        std::string(32767, 'a'));
}

TEST_F(LeitorXlsxTeste, MotivosEmPortugues)
{
    // What the zip and XML libraries say is English; the user reads Portuguese.
    struct Caso {
        const char* nome;
        std::string bytes;
        const char* esperado;
    };
    auto membros = PacoteBase();
    // Rows left open inside sheetData, so the sheet's parser reports mismatched tags.
    membros["xl/worksheets/sheet1.xml"] = "<worksheet><sheetData><row></sheetData>";
    // The workbook and the relations are parsed whole, by another parser than the sheets'.
    auto pastaQuebrada = PacoteBase();
    pastaQuebrada["xl/workbook.xml"] = "<workbook><sheets></workbook>";
    auto relacoes = PacoteBase();
    relacoes["xl/_rels/workbook.xml.rels"] = "<Relationships><Relationship Id=\"rId1\"";
    const Caso casos[] = {
        {"não é zip", "isto não é uma pasta de trabalho", "não é um arquivo zip"},
        {"XML quebrado", Pacote(membros), "marcas de abertura e fechamento não correspondem"},
        {"XML quebrado na pasta", Pacote(pastaQuebrada),
         "XML inválido em xl/workbook.xml: marcas de abertura e fechamento não correspondem (byte "},
        {"XML quebrado nas relações", Pacote(relacoes), "XML inválido em xl/_rels/workbook.xml.rels: "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string caminho = pasta.Arquivo("entrada.xlsx");
        GravarArquivo(caminho, caso.bytes);
        // Each reason is taken from the file path and from the memory path, and both must read the
        // same way.
        for (const std::string& motivo :
             {MotivoDe([&] { motor.AbrirPasta(caminho, caminho); }), MotivoDe([&] { Abrir(caso.bytes); })}) {
            EXPECT_NE(motivo.find(caso.esperado), std::string::npos) << motivo;
            // Words that would only appear if the libraries' English messages reached the user.
            for (const char* ingles : {"Not a zip", "archive", "Error", "error", "mismatch", "parsing", "tag"})
                EXPECT_EQ(motivo.find(ingles), std::string::npos) << motivo;
        }
    }
}

} // namespace

// The number a cell's text is known by, for a reader that keeps its conversions between reads: the same for cells
// that share a string of the file, never given to another text afterwards (not when a cell is rewritten, not when
// the slot of a released text is reused, not by another workbook), and 0 where there is no text.
TEST_F(LeitorXlsxTeste, IdentidadeDoTextoNuncaPassaAOutroTexto)
{
    // A1 and B1 share item 0, C1 uses item 1, D1 holds a number, and E1 holds the inline text
    // "zero", the same text as A1 but not from the shared table.
    auto p = AbrirPlanilha("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>0</v></c>"
                           "<c r=\"C1\" t=\"s\"><v>1</v></c><c r=\"D1\"><v>7</v></c>"
                           "<c r=\"E1\" t=\"inlineStr\"><is><t>zero</t></is></c></row>");
    // Every number handed out so far; a failed insert means a number was given to a second text.
    std::set<std::uint64_t> dadas;
    const auto nova = [&](int linha, int coluna) {
        const std::uint64_t id = p->IdentidadeTexto(linha, coluna);
        EXPECT_NE(id, 0u);
        EXPECT_TRUE(dadas.insert(id).second) << "número repetido na linha " << linha << ", coluna " << coluna;
        return id;
    };
    const std::uint64_t zero = nova(1, 1);
    // B1 shares item 0 with A1, so it must report the same number.
    EXPECT_EQ(p->IdentidadeTexto(1, 2), zero);
    nova(1, 3);
    // The inline "zero" in E1 must get a number different from A1's, although the text is the
    // same.
    nova(1, 5);
    EXPECT_EQ(p->IdentidadeTexto(1, 4), 0u); // a number
    EXPECT_EQ(p->IdentidadeTexto(9, 9), 0u); // never written

    // The same text again leaves the cell as it was; another text is another number.
    p->GravarTexto(1, 2, "zero");
    // Writing "zero" again into B1 keeps the number it already shared with A1.
    EXPECT_EQ(p->IdentidadeTexto(1, 2), zero);
    p->GravarTexto(1, 1, "dois");
    // A1 now holds "dois", and must get a number that no text has had before.
    nova(1, 1);
    // A released text's slot taken by the next text written.
    p->GravarTexto(2, 1, "quatro");
    nova(2, 1);
    // Overwriting the text with a real number releases the text, so the cell reports 0.
    p->GravarReal(2, 1, 4.0);
    EXPECT_EQ(p->IdentidadeTexto(2, 1), 0u);
    p->GravarTexto(2, 2, "cinco");
    EXPECT_EQ(p->LerTexto(2, 2), "cinco");
    // "cinco" may take the released slot, but it must still get a number never given before.
    nova(2, 2);
    // Another workbook read from the same bytes.
    auto membros = PacoteBase();
    membros["xl/worksheets/sheet1.xml"] = Planilha("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>");
    auto outra = Abrir(Pacote(membros));
    // The same bytes opened as another workbook must not reuse any number from the first one.
    const std::uint64_t daOutra = outra->PlanilhaPorIndice(1)->IdentidadeTexto(1, 1);
    EXPECT_NE(daOutra, 0u);
    EXPECT_EQ(dadas.count(daOutra), 0u);
}
