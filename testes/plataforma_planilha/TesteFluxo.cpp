// The engine's streaming paths: the zip writer that deflates members in blocks on worker threads, the reader that
// takes a worksheet's rows as they stream (rows and cells in any order, a member large enough to be inflated on a
// thread of its own), and the kept elements written back as they streamed by.

#include "AuxiliarTeste.h"

#include "plataforma/planilha/ArquivoZip.h"
#include "plataforma/planilha/CMotorPlanilha.h"
#include "plataforma/planilha/CopiaXml.h"
#include "plataforma/planilha/EscritorZip.h"
#include "plataforma/planilha/TabelaCelulas.h"
#include "testes/comum/ProcessosFilhos.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace {

// Bytes that deflate poorly and vary, so a block boundary never falls on a repeat.
std::string Variado(std::size_t tamanho, unsigned semente)
{
    std::mt19937 gerador(semente);
    std::string s(tamanho, '\0');
    for (char& c : s) c = static_cast<char>('a' + gerador() % 7 + (gerador() % 5 == 0 ? 20 : 0));
    return s;
}

TEST(EscritorZipTeste, MembrosGrandesEmBlocosEPequenosVoltamIguais)
{
    // Members of every size class: empty, tiny (deflated on the caller), mid-sized (one worker block), several
    // blocks written at once, several blocks streamed in uneven pieces, and a name with accents.
    const std::size_t bloco = EscritorZip::Bloco;
    const std::vector<std::pair<std::string, std::string>> membros = {
        {"vazio.xml", ""},
        {"pequeno.xml", "<a>1</a>"},
        {"medio.xml", Variado(100000, 1)},
        {"inteiro.xml", Variado(3 * bloco + 12345, 2)},
        {"exato.xml", Variado(2 * bloco, 3)},
        {"pasta/açúcar.xml", Variado(5000, 4)},
    };
    const std::string emPedacos = Variado(4 * bloco + 777, 5);

    auto montar = [&](EscritorZip& zip) {
        for (const auto& [nome, conteudo] : membros) zip.Membro(nome, conteudo);
        zip.Abrir("fluxo.xml");
        for (std::size_t i = 0, passo = 1; i < emPedacos.size(); i += passo, passo = passo * 3 + 1) {
            std::string pedaco = emPedacos.substr(i, passo);
            zip.Escrever(pedaco);
            EXPECT_TRUE(pedaco.empty());
        }
        zip.Fechar();
    };
    EscritorZip zip;
    montar(zip);
    EXPECT_EQ(StatusDe([&] { zip.Membro("pequeno.xml", "repetido"); }), StatusPlanilha::EscritaFalhou);
    const std::string bytes = zip.Concluir();

    // libzip checks each member's checksum and size as it inflates it.
    ArquivoZip arquivo = ArquivoZip::DeMemoria(bytes.data(), bytes.size());
    for (const auto& [nome, conteudo] : membros) {
        SCOPED_TRACE(nome);
        const std::optional<std::string> lido = arquivo.Ler(nome);
        ASSERT_TRUE(lido.has_value());
        EXPECT_TRUE(*lido == conteudo);
    }
    EXPECT_TRUE(arquivo.Ler("fluxo.xml") == emPedacos);
    EXPECT_EQ(arquivo.Nomes().size(), membros.size() + 1);

    // The same members written the same way give the same bytes, whatever thread deflated which block.
    EscritorZip outro;
    montar(outro);
    EXPECT_TRUE(outro.Concluir() == bytes);
}

// The workers are the process's: a process forked after they started (a test's second saver, say) has none of
// them, and its save must neither wait for them nor signal them.
TEST(EscritorZipTeste, ProcessoCriadoDepoisDosTrabalhadoresGravaSozinho)
{
    const std::string conteudo = Variado(200000, 6);
    auto gravar = [&] {
        EscritorZip zip;
        zip.Membro("grande.xml", conteudo);
        zip.Membro("pequeno.xml", "<a/>");
        const std::string bytes = zip.Concluir();
        ArquivoZip arquivo = ArquivoZip::DeMemoria(bytes.data(), bytes.size());
        return arquivo.Ler("grande.xml") == conteudo;
    };
    // Forked right after saves, while the workers may be anywhere between their signals and their waits.
    for (int vez = 0; vez < 20; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_TRUE(gravar());
        // A save that waits for workers the child does not have hangs: the child is ended and the test fails.
        const auto fim = processos_filhos::ExecutarVigiados(1, 1, [&](std::size_t, const std::function<void()>& passo) {
            bool certo = false;
            try {
                certo = gravar();
                passo();
                certo = certo && gravar();
            } catch (...) {
                certo = false;
            }
            return certo ? 0 : 1;
        });
        ASSERT_FALSE(fim[0].travado) << "the save hung after " << fim[0].passos << " of 2";
        ASSERT_EQ(fim[0].estado, 0);
    }
    EXPECT_TRUE(gravar());
}

std::string PacoteCom(const std::string& planilha) { return Pacote(MembrosUmaFolha(planilha)); }

class FluxoTeste : public ::testing::Test {
protected:
    CMotorPlanilha motor;
    PastaTemporaria pasta;

    std::shared_ptr<IPastaTrabalho> Abrir(const std::string& planilha)
    {
        m_bytes = PacoteCom(planilha);
        return motor.AbrirPastaMemoria(m_bytes.data(), m_bytes.size(), pasta.Arquivo("saida.xlsx"));
    }
    std::string m_bytes;
};

TEST_F(FluxoTeste, LinhasECelulasForaDeOrdem)
{
    // Rows revisited, cells out of order within a row, the same cell twice (the later one in the file wins), a
    // cell whose reference names another row, and a row that is only formatted.
    const std::string dados =
        "<row r=\"3\"><c r=\"B3\"><v>3</v></c><c r=\"A3\"><v>1</v></c><c r=\"B3\"><v>4</v></c></row>"
        "<row r=\"1\"><c r=\"C1\"><v>7</v></c><c r=\"D5\"><v>55</v></c></row>"
        "<row r=\"2\" ht=\"30\" customHeight=\"1\"/>"
        "<row r=\"3\"><c r=\"E3\"><v>9</v></c><c r=\"A3\"><v>2</v></c></row>"
        "<row r=\"4\"><c r=\"A4\" t=\"inlineStr\"><is><t>x</t></is></c><c r=\"C4\"><v>8</v></c>"
        "<c r=\"B4\"><v>6</v></c></row>";
    auto aberta = Abrir("<worksheet xmlns=\"" + Ns + "\"><sheetData>" + dados + "</sheetData></worksheet>");
    auto p = aberta->PlanilhaPorIndice(1);
    const struct {
        int linha, coluna;
        double valor;
    } esperados[] = {{3, 1, 2}, {3, 2, 4}, {3, 5, 9}, {1, 3, 7}, {5, 4, 55}, {4, 2, 6}, {4, 3, 8}};
    for (const auto& e : esperados) {
        SCOPED_TRACE(std::to_string(e.linha) + "," + std::to_string(e.coluna));
        EXPECT_EQ(p->LerReal(e.linha, e.coluna), e.valor);
    }
    EXPECT_EQ(p->LerTexto(4, 1), "x");
    for (const auto& [linha, coluna] : {std::pair{3, 3}, {3, 4}, {1, 1}, {2, 1}, {5, 3}})
        EXPECT_EQ(p->Tipo(linha, coluna), TipoCelula::Vazia) << linha << "," << coluna;

    // Written back in order, and read again the same.
    aberta->Fechar();
    auto relida = motor.AbrirPasta(pasta.Arquivo("saida.xlsx"), pasta.Arquivo("saida.xlsx"));
    auto q = relida->PlanilhaPorIndice(1);
    for (const auto& e : esperados) EXPECT_EQ(q->LerReal(e.linha, e.coluna), e.valor);
    EXPECT_EQ(q->LerTexto(4, 1), "x");
}

TEST_F(FluxoTeste, LinhaLongaRevisitadaEmMuitasTabelasEhMescladaUmaVez)
{
    // A full-width row, then thousands of cell tables that each touch it again: merged once at the end, not once
    // per table (which would copy the long row thousands of times over).
    std::string dados = "<sheetData><row r=\"1\">";
    for (int c = 1; c <= MaxColunasPlanilha; ++c) dados += "<c><v>" + std::to_string(c) + "</v></c>";
    dados += "</row></sheetData>";
    for (int k = 1; k <= 20000; ++k)
        dados += "<sheetData><row r=\"1\"><c r=\"A1\"><v>-" + std::to_string(k) + "</v></c></row></sheetData>";
    auto aberta = Abrir("<worksheet xmlns=\"" + Ns + "\">" + dados + "</worksheet>");
    auto p = aberta->PlanilhaPorIndice(1);
    EXPECT_EQ(p->LerReal(1, 1), -20000.0);
    EXPECT_EQ(p->LerReal(1, 2), 2.0);
    EXPECT_EQ(p->LerReal(1, MaxColunasPlanilha), static_cast<double>(MaxColunasPlanilha));
}

TEST_F(FluxoTeste, PlanilhaGrandeLidaEmParaleloEDanoNoFimEhFormatoInvalido)
{
    // Enough cells that the member is inflated on a thread of its own; every double back bit for bit.
    std::mt19937_64 gerador(11);
    std::string dados;
    std::vector<double> valores;
    for (int l = 1; l <= 6000; ++l) {
        dados += "<row r=\"" + std::to_string(l) + "\">";
        for (int c = 1; c <= 8; ++c) {
            double v;
            do v = std::bit_cast<double>(gerador());
            while (!std::isfinite(v));
            valores.push_back(v);
            char texto[32];
            const auto fim = std::to_chars(texto, texto + sizeof texto, v).ptr;
            dados += "<c><v>" + std::string(texto, fim) + "</v></c>";
        }
        dados += "</row>";
    }
    const std::string planilha = "<worksheet xmlns=\"" + Ns + "\"><sheetData>" + dados + "</sheetData></worksheet>";
    ASSERT_GT(planilha.size(), std::size_t{1} << 20);
    {
        auto aberta = Abrir(planilha);
        auto p = aberta->PlanilhaPorIndice(1);
        std::size_t i = 0;
        for (int l = 1; l <= 6000; ++l)
            for (int c = 1; c <= 8; ++c)
                ASSERT_EQ(std::bit_cast<std::uint64_t>(p->LerReal(l, c)), std::bit_cast<std::uint64_t>(valores[i++]));
    }
    // Damage at the start and at the end: the parse stops while the inflater still has, or has just finished,
    // its blocks; either way the error is the engine's and no thread is left behind.
    EXPECT_EQ(StatusDe([&] {
                  Abrir("<worksheet xmlns=\"" + Ns + "\"><sheetData><row><c><v>x</v></c></row>" + dados +
                        "</sheetData></worksheet>");
              }),
              StatusPlanilha::FormatoInvalido);
    EXPECT_EQ(StatusDe([&] { Abrir(planilha.substr(0, planilha.size() - 20)); }), StatusPlanilha::FormatoInvalido);
    // The reason in Portuguese, with the member and where in it.
    try {
        Abrir(planilha.substr(0, planilha.size() - 40) + "</row></sheetData></worksheet>");
        ADD_FAILURE() << "marcas trocadas foram aceitas";
    } catch (const ErroPlanilha& erro) {
        EXPECT_NE(erro.Detalhe().find("XML inválido em xl/worksheets/sheet1.xml: marcas de abertura e fechamento não "
                                      "correspondem (linha 1, coluna "),
                  std::string::npos)
            << erro.Detalhe();
    }
}

// Small sheets are parsed side by side: each lands in its own sheet, and of several damaged ones the first in the
// workbook's order is the one named, as reading them in turn would say.
TEST_F(FluxoTeste, FolhasPequenasLadoALadoCadaUmaNaSuaEPrimeiroDanoNomeado)
{
    constexpr int Folhas = 9;
    auto pacote = [&](const std::vector<int>& danificadas) {
        std::map<std::string, std::string> membros;
        std::string folhas, relacoes;
        for (int f = 1; f <= Folhas; ++f) {
            const std::string n = std::to_string(f);
            folhas += "<sheet name=\"F" + n + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
            relacoes += "<Relationship Id=\"rId" + n + "\" Type=\"" + TipoRel +
                        "worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
            std::string dados;
            for (int l = 1; l <= 50; ++l)
                dados += "<row r=\"" + std::to_string(l) + "\"><c r=\"A" + std::to_string(l) + "\"><v>" +
                         std::to_string(f * 1000 + l) + "</v></c><c r=\"B" + std::to_string(l) + "\"><f>A" +
                         std::to_string(l) + "*2</f><v>0</v></c></row>";
            const bool dano = std::find(danificadas.begin(), danificadas.end(), f) != danificadas.end();
            membros["xl/worksheets/sheet" + n + ".xml"] = "<worksheet xmlns=\"" + Ns + "\"><sheetData>" + dados +
                                                          (dano ? "</row>" : "") + "</sheetData></worksheet>";
        }
        membros["_rels/.rels"] =
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"" +
            TipoRel + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";
        membros["xl/workbook.xml"] =
            "<workbook xmlns=\"" + Ns + "\" xmlns:r=\"" + NsR + "\"><sheets>" + folhas + "</sheets></workbook>";
        membros["xl/_rels/workbook.xml.rels"] =
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" + relacoes +
            "</Relationships>";
        return Pacote(membros);
    };
    const std::string inteiro = pacote({});
    auto aberta = motor.AbrirPastaMemoria(inteiro.data(), inteiro.size(), pasta.Arquivo("saida.xlsx"));
    ASSERT_EQ(aberta->QtdPlanilhas(), Folhas);
    for (int f = 1; f <= Folhas; ++f) {
        auto p = aberta->PlanilhaPorIndice(f);
        EXPECT_EQ(p->Nome(), "F" + std::to_string(f));
        EXPECT_EQ(p->LerReal(50, 1), f * 1000 + 50);
        EXPECT_EQ(p->LerFormula(50, 2), "=A50*2");
    }
    for (int vez = 0; vez < 5; ++vez) {
        const std::string danificado = pacote({4, 7, 8});
        try {
            motor.AbrirPastaMemoria(danificado.data(), danificado.size(), pasta.Arquivo("saida2.xlsx"));
            ADD_FAILURE() << "folhas danificadas foram aceitas";
        } catch (const ErroPlanilha& erro) {
            EXPECT_NE(erro.Detalhe().find("XML inválido em xl/worksheets/sheet4.xml"), std::string::npos)
                << erro.Detalhe();
        }
    }
}

TEST_F(FluxoTeste, ElementosGuardadosVoltamComoAArvoreOsCopiaria)
{
    // What the engine keeps without understanding goes back as the whole-tree copy gives it: white space between
    // elements dropped, a white-space-only text kept where it is all an element holds, CDATA as escaped text,
    // comments left out, attributes escaped again.
    std::string guardados =
        "<sheetViews>\n  <sheetView workbookViewId=\"0\"><selection activeCell=\"B2\" sqref=\"B2\"/></sheetView>\n"
        "</sheetViews>"
        "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/>"
        "<headerFooter><oddHeader>  </oddHeader><oddFooter><![CDATA[a&b<c>]]> &amp; x<!-- nota --></oddFooter>"
        "<evenHeader a=\"&quot;q&quot; &lt;\">t<b/>u</evenHeader></headerFooter>";
    const std::string planilha = "<worksheet xmlns=\"" + Ns + "\" xmlns:r=\"" + NsR + "\">" +
                                 guardados.substr(0, guardados.find("<pageMargins")) +
                                 "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>" +
                                 guardados.substr(guardados.find("<pageMargins")) + "</worksheet>";
    auto aberta = Abrir(planilha);
    aberta->Fechar();

    pugi::xml_document arvore;
    ASSERT_TRUE(arvore.load_string(guardados.insert(0, "<r>").append("</r>").c_str(),
                                   pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata));
    std::string esperado;
    for (pugi::xml_node no = arvore.first_child().first_child(); no; no = no.next_sibling())
        esperado += CopiaXml::Texto(no);

    ArquivoZip arquivo = ArquivoZip::DeArquivo(pasta.Arquivo("saida.xlsx"));
    const std::string escrito = arquivo.Ler("xl/worksheets/sheet1.xml").value();
    const auto inicio = escrito.find("<sheetViews>");
    ASSERT_NE(inicio, std::string::npos);
    std::string obtido = escrito.substr(inicio, escrito.find("<sheetData") - inicio);
    const auto depois = escrito.find("<pageMargins");
    ASSERT_NE(depois, std::string::npos);
    obtido += escrito.substr(depois, escrito.find("</worksheet>") - depois);
    EXPECT_EQ(obtido, esperado);
}

// What a worksheet read gives, written back: the sheet member as the engine writes it, or the reason it was refused
// (without where in the member, which a document type before it moves).
std::string Leitura(CMotorPlanilha& motor, PastaTemporaria& pasta, const std::string& planilha)
{
    const std::string bytes = PacoteCom(planilha);
    const std::string saida = pasta.Arquivo("leitura.xlsx");
    try {
        auto aberta = motor.AbrirPastaMemoria(bytes.data(), bytes.size(), saida);
        aberta->Fechar();
    } catch (const ErroPlanilha& erro) {
        const std::string detalhe = erro.Detalhe();
        return "erro: " + detalhe.substr(0, detalhe.find(" (linha "));
    }
    ArquivoZip arquivo = ArquivoZip::DeArquivo(saida);
    return arquivo.Ler("xl/worksheets/sheet1.xml").value_or("sem planilha");
}

TEST_F(FluxoTeste, LinhasSimplesLidasSemOAnalisadorDaoOMesmoQueEle)
{
    // The reader takes the usual rows without the XML parser. A document type turns that off (it could give cells
    // attributes the rows do not show), so each case read with one and without it must come out the same: the
    // same cells and rows written back, or the same reason to refuse it. The cases mix rows the fast reader takes
    // with rows it leaves to the parser, and put in each thing it must not take.
    const std::string casos[] = {
        // Taken whole.
        "<row r=\"1\"><c r=\"A1\"><v>1.5</v></c><c r=\"B1\" s=\"2\"><v>-2e-3</v></c><c r=\"C1\" t=\"b\"><v>1</v></c>"
        "<c r=\"D1\" t=\"e\"><v>#DIV/0!</v></c><c r=\"E1\" t=\"str\"><v>a b_x0041_</v></c><c r=\"F1\" s=\"1\"/>"
        "<c r=\"G1\"><v/></c><c r=\"H1\" t=\"n\"><v> 7 </v></c><c r=\"I1\" t=\"inlineStr\"><v>x</v></c></row>",
        "<row r=\"2\" spans=\"1:3\" ht=\"30\" customHeight=\"1\" x14ac:dyDescent=\"0.25\"><c "
        "r=\"A2\"><v>2</v></c></row>"
        "<row r='3' hidden='true' outlineLevel='2' customFormat='1' s='1'><c r='B3' t='d'><v>2020-01-01</v></c></row>"
        "<row r=\"4\"/>\n  <row\n r = \"5\" >\n <c\tr=\"A5\" >\n<v a=\"1\">5</v><v>6</v>\n</c >\n</row >",
        // No references, cells out of order, another row's cell, a row met again.
        "<row><c><v>1</v></c><c><v>2</v></c></row><row><c r=\"C2\"><v>3</v></c><c r=\"A2\"><v>4</v></c>"
        "<c r=\"A9\"><v>9</v></c></row><row r=\"1\"><c r=\"B1\"><v>22</v></c></row>",
        // Left to the parser, with taken rows around them.
        "<row r=\"1\"><c r=\"A1\"><f>1+1</f><v>2</v></c></row><row r=\"2\"><c r=\"A2\"><v>2</v></c></row>"
        "<!-- nota --><row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>três</t></is></c></row>"
        "<row r=\"4\"><c r=\"A4\" t=\"str\"><v>ação</v></c></row><row r=\"5\"><c r=\"A5\"><v>&#49;0</v></c></row>"
        "<row r=\"6\"><c r=\"A6\"><v><![CDATA[6]]></v></c></row>\r\n<row r=\"7\"><c r=\"A7\"><v>7</v></c></row>"
        "<x:row r=\"8\"><x:c r=\"A8\"><x:v>8</x:v></x:c></x:row><row r=\"9\"><c r=\"A9\" t=\"str\"><v>a]b</v></c></row>"
        "texto<row r=\"10\"><c r=\"A10\" t=\"str\"><v>a\r\nb</v></c><c r=\"B10\" t=\"str\"><v>a\tb</v></c></row>",
        // Refused for what the values say.
        "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\"><v>dois</v></c></row>",
        "<row r=\"1\"><c r=\"A0\"><v>1</v></c></row>",
        "<row r=\"0\"><c><v>1</v></c></row>",
        "<row r=\"1\"><c r=\"A1\" t=\"x\"><v>1</v></c></row>",
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>",
        "<row r=\"1\"><c r=\"A1\" t=\"b\"><v>2</v></c></row>",
        // Refused as XML: none of these may pass for a row.
        "<row r=\"1\"><c r=\"A1\" r=\"A2\"><v>1</v></c></row>",
        "<row r=\"1\"><c r=\"A1\"s=\"1\"><v>1</v></c></row>",
        "<row r=\"1\"><c r=\"A1\"><v>1\x01</v></c></row>",
        "<row r=\"1\"><c r=\"A1\"><v>1</v></c></rows>",
        "<row r=\"1\"><c r=\"A1\"><v>1</v></d></row>",
        "<row r=\"1\"><c r=\"A1\"><v>1]]>2</v></c></row>",
        "<row r=\"1\"><c r=\"A1\" s=\"1\" / ></row>",
        "<row r=\"1\"><c r=\"A1\" s=1><v>1</v></c></row>",
        "<row r=\"1\"><c r=\"A1\" s=\"<\"><v>1</v></c></row>",
        "<row r=\"1\"><c r=\"A1\"><v>1</v></c>",
    };
    for (const std::string& dados : casos) {
        SCOPED_TRACE(dados);
        const std::string corpo = "<worksheet xmlns=\"" + Ns + "\" xmlns:x=\"" + Ns +
                                  "\" xmlns:x14ac=\"urn:x14ac\"><sheetData>" + dados + "</sheetData></worksheet>";
        const std::string comAtalho = Leitura(motor, pasta, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + corpo);
        const std::string semAtalho =
            Leitura(motor, pasta, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE worksheet>" + corpo);
        EXPECT_EQ(comAtalho, semAtalho);
    }
}

TEST_F(FluxoTeste, LinhasSimplesEmMuitosLotesEntremeadasComOutrasDaoOMesmo)
{
    // Enough rows that the rows read without the parser are put into the table on a thread of their own, batch by
    // batch, with rows the parser reads among them (a formula every 7th row of the first thousands, then an inline
    // text every 997th and a comment every 1,001st): the same sheet as the parser alone gives. Then errors: the first
    // in the file is the one reported, whether it is a value in a row read on the other thread or the markup after it.
    auto linhas = [](int quantas, int linhaErrada, const std::string& errada) {
        std::string dados;
        for (int l = 1; l <= quantas; ++l) {
            if (l == linhaErrada) {
                dados += errada;
                continue;
            }
            dados += "<row r=\"" + std::to_string(l) + "\">";
            for (int c = 1; c <= 6; ++c) dados += "<c s=\"1\"><v>" + std::to_string(l * 10 + c) + ".25</v></c>";
            if (l < 3000 && l % 7 == 0) dados += "<c><f>A1+1</f><v>3</v></c>";
            if (l % 997 == 0) dados += "<c t=\"inlineStr\"><is><t>" + std::to_string(l) + "</t></is></c>";
            dados += "</row>";
            if (l % 1001 == 0) dados += "<!-- " + std::to_string(l) + " -->";
        }
        return "<worksheet xmlns=\"" + Ns + "\"><sheetData>" + dados + "</sheetData></worksheet>";
    };
    const std::string planilha = linhas(20000, 0, "");
    ASSERT_GT(planilha.size(), std::size_t{2} << 20);
    const std::string semAtalho = "<!DOCTYPE worksheet>" + planilha;
    EXPECT_EQ(Leitura(motor, pasta, planilha), Leitura(motor, pasta, semAtalho));

    const std::string valorErrado = "<row r=\"15000\"><c><v>x</v></c></row>";
    EXPECT_EQ(Leitura(motor, pasta, linhas(20000, 15000, valorErrado)),
              "erro: xl/worksheets/sheet1.xml: número inválido");
    std::string ambos = linhas(20000, 15000, valorErrado);
    ambos.insert(ambos.find("<row r=\"19000\">"), "<row><c></row>");
    EXPECT_EQ(Leitura(motor, pasta, ambos), "erro: xl/worksheets/sheet1.xml: número inválido");
    EXPECT_EQ(Leitura(motor, pasta, linhas(20000, 15000, "<row><c></row>")),
              "erro: XML inválido em xl/worksheets/sheet1.xml: marcas de abertura e fechamento não correspondem");
}

TEST_F(FluxoTeste, DocumentoQueAtributosOuCodificacaoMudamNaoPassaPeloAtalho)
{
    // A document type that gives every cell a type by default: read as the parser reads it.
    auto aberta = Abrir("<!DOCTYPE worksheet [<!ATTLIST c t CDATA \"str\">]><worksheet xmlns=\"" + Ns +
                        "\"><sheetData><row r=\"1\"><c r=\"A1\"><v>12</v></c></row></sheetData></worksheet>");
    EXPECT_EQ(aberta->PlanilhaPorIndice(1)->Tipo(1, 1), TipoCelula::Texto);
    EXPECT_EQ(aberta->PlanilhaPorIndice(1)->LerTexto(1, 1), "12");

    // UTF-16, whose bytes the rows' reader must never take for ASCII.
    const std::string texto = "<?xml version=\"1.0\" encoding=\"UTF-16\"?><worksheet xmlns=\"" + Ns +
                              "\"><sheetData><row r=\"1\"><c r=\"A1\"><v>34</v></c></row></sheetData></worksheet>";
    std::string utf16 = "\xFF\xFE";
    for (const char c : texto) {
        utf16 += c;
        utf16 += '\0';
    }
    aberta = Abrir(utf16);
    EXPECT_EQ(aberta->PlanilhaPorIndice(1)->LerReal(1, 1), 34.0);
}

TEST_F(FluxoTeste, ErroDepoisDeLinhasLidasSemOAnalisadorDizALinhaEAColunaDoArquivo)
{
    // Rows the parser never saw still count in where an error is: the line and column are the file's own, as a
    // parser reading it all would give them (expat points at the name of a mismatched end tag).
    std::string dados;
    for (int l = 1; l <= 3000; ++l) {
        dados += "<row r=\"" + std::to_string(l) + "\">";
        for (int c = 1; c <= 5; ++c) dados += "<c><v>" + std::to_string(l * c) + "</v></c>";
        dados += l % 1000 == 0 ? "</row>\n  " : "</row>";
    }
    const std::string erro = "<row r=\"4000\"><c><v>1</v></x></row>";
    for (const std::string& depois : {std::string(), std::string("\n\t")}) {
        const std::string planilha =
            "<worksheet xmlns=\"" + Ns + "\"><sheetData>\n" + dados + depois + erro + "</sheetData></worksheet>";
        const std::size_t posicao = planilha.find("</x>") + 2;
        const auto linha = 1 + std::count(planilha.begin(), planilha.begin() + static_cast<long>(posicao), '\n');
        const std::size_t coluna = posicao - (planilha.rfind('\n', posicao) + 1);
        try {
            Abrir(planilha);
            ADD_FAILURE() << "marcas trocadas foram aceitas";
        } catch (const ErroPlanilha& e) {
            EXPECT_NE(e.Detalhe().find("(linha " + std::to_string(linha) + ", coluna " + std::to_string(coluna) + ")"),
                      std::string::npos)
                << e.Detalhe();
        }
    }
}

TEST(TabelaCelulasTeste, LinhasMescladasSubstituemEOrdenam)
{
    // Whole rows put in over rows written cell by cell: the new cells win where columns meet, the row stays
    // sorted, and a row with gaps finds every cell as one without.
    TabelaCelulas tabela;
    auto numero = [](double v) {
        Celula c;
        c.tipo = TipoValor::Numero;
        c.numero = v;
        return c;
    };
    for (std::uint32_t c = 3; c <= 6; ++c) tabela.Obter(1, c) = numero(c);
    for (std::uint32_t c : {10u, 2u, 8u}) tabela.Obter(2, c) = numero(c);
    const std::vector<CelulaColuna> novas = {{1, numero(101)}, {4, numero(104)}, {7, numero(107)}, {8, numero(108)}};
    tabela.MesclarLinha(1, novas.data(), novas.size());
    tabela.MesclarLinha(2, novas.data(), novas.size());
    tabela.MesclarLinha(9, novas.data(), 1);
    const struct {
        std::uint32_t linha, coluna;
        double valor;
    } esperados[] = {{1, 1, 101}, {1, 3, 3}, {1, 4, 104}, {1, 5, 5},   {1, 6, 6},   {1, 7, 107}, {1, 8, 108},
                     {2, 1, 101}, {2, 2, 2}, {2, 4, 104}, {2, 7, 107}, {2, 8, 108}, {2, 10, 10}, {9, 1, 101}};
    for (const auto& e : esperados) {
        const Celula* c = tabela.Procurar(e.linha, e.coluna);
        ASSERT_NE(c, nullptr) << e.linha << "," << e.coluna;
        EXPECT_EQ(c->numero, e.valor) << e.linha << "," << e.coluna;
    }
    EXPECT_EQ(tabela.Procurar(1, 2), nullptr);
    EXPECT_EQ(tabela.Procurar(2, 3), nullptr);
    EXPECT_EQ(tabela.Procurar(9, 2), nullptr);
    EXPECT_EQ(tabela.Quantidade(), std::size(esperados));
    const std::vector<std::uint64_t> chaves = tabela.ChavesOrdenadas();
    ASSERT_EQ(chaves.size(), std::size(esperados));
    EXPECT_TRUE(std::is_sorted(chaves.begin(), chaves.end()));
    // A cell written after a merge lands in order too.
    tabela.Obter(1, 2) = numero(2);
    EXPECT_EQ(tabela.Procurar(1, 2)->numero, 2);
    EXPECT_EQ(tabela.Procurar(1, 3)->numero, 3);
}

} // namespace
