// How values are spelled in the package, member by member: exact XML for texts, numbers and references, and the
// members the writer produces, compared with the expected markup.

#include "AuxiliarTeste.h"

#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/EscritorPlanilhaXml.h"
#include "plataforma/planilha/EscritorXml.h"
#include "plataforma/planilha/TabelaCelulas.h"
#include "plataforma/planilha/TabelaStrings.h"
#include "plataforma/planilha/TextoXlsx.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string_view>
#include <vector>

namespace {

// Returns the escaped form of texto as it would appear inside a <t> element.
std::string Conteudo(std::string_view texto)
{
    std::string saida;
    TextoXlsx::AcrescentarConteudo(saida, texto);
    return saida;
}

// Each case pairs raw bytes with their exact escaped XML, then checks that the decoder turns the
// XML back into the same bytes.
TEST(TextoXlsxTeste, ConteudoEscapadoExatamente)
{
    struct Caso {
        std::string texto, xml;
    };
    // The cases show the escaping rules. CR is escaped because XML parsers turn CR into LF. A
    // literal "_x" followed by four hex digits gets its underscore escaped as _x005F_ so the
    // reader keeps it as written. U+FFFE and U+FFFF are not allowed in XML, so they are escaped
    // too. Each byte that is not valid UTF-8 becomes _xDC followed by its own two hex digits; this
    // includes the three bytes of an encoded surrogate, ED A0 80.
    const Caso casos[] = {
        {"simples", "simples"},
        {"a<b>&c\"d'", "a&lt;b&gt;&amp;c\"d'"},
        {"tab\tLF\n", "tab\tLF\n"},
        {"CR\r", "CR_x000D_"},
        {std::string("\0\x01\x1f", 3), "_x0000__x0001__x001F_"},
        {"_x0041_", "_x005F_x0041_"},
        {"_x004", "_x004"},           // not four hex digits: left as it is
        {"_xABCDz", "_x005F_xABCDz"}, // four hex digits without the closing underscore are escaped too
        {"_X0041_", "_X0041_"},       // only a lower-case x starts an escape
        {"\xEF\xBF\xBE\xEF\xBF\xBF", "_xFFFE__xFFFF_"},
        {"\xFF", "_xDCFF_"},
        {"\xC3\xA7\xC3", "\xC3\xA7_xDCC3_"},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"\xED\xA0\x80", "_xDCED__xDCA0__xDC80_"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.xml);
        EXPECT_EQ(Conteudo(caso.texto), caso.xml);
        // Entities are the XML parser's to undo; the rest is ours.
        if (caso.xml.find('&') == std::string::npos) {
            EXPECT_EQ(TextoXlsx::DecodificarConteudo(caso.xml), caso.texto);
        }
    }
}

// These forms are never produced by the writer but must still decode.
TEST(TextoXlsxTeste, EscapesDeOutrosProgramasSaoLidos)
{
    struct Caso {
        std::string xml, texto;
    };
    // A valid surrogate pair joins into one character. A lone surrogate that is not a raw-byte
    // escape becomes U+FFFD, encoded as EF BF BD. An incomplete escape such as "_x00" stays as
    // written.
    const Caso casos[] = {
        {"_x00e9_", "\xC3\xA9"},                // lower-case hex digits
        {"_xD83D__xDE00_", "\xF0\x9F\x98\x80"}, // a surrogate pair
        {"_xD83D_x", "\xEF\xBF\xBD"
                     "x"},           // a lone high surrogate
        {"_xDC00_", "\xEF\xBF\xBD"}, // a lone low surrogate outside the raw-byte range
        {"_x005f_", "_"},
        {"a_x000D__x000A_b", "a\r\nb"},
        {"_x00", "_x00"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.xml);
        EXPECT_EQ(TextoXlsx::DecodificarConteudo(caso.xml), caso.texto);
    }
}

TEST(TextoXlsxTeste, QualquerSequenciaDeBytesVoltaIgual)
{
    // Random byte strings drawn from an alphabet rich in the troublesome characters; fixed seed.
    const char alfabeto[] = {'_', 'x',    '0',    '5',    'F',    'A',    'f',    '\r',   '\n',   '\x01', '&',
                             '<', '\xC3', '\xA7', '\xFF', '\xED', '\xA0', '\x80', '\xEF', '\xBF', '\xBE', '\0'};
    // The fixed seed makes any failure reproducible, and the failing XML is printed with it.
    std::mt19937 gerador(20240601);
    // Lengths run from 0 to 24, so the empty string is covered as well.
    std::uniform_int_distribution<std::size_t> letra(0, sizeof alfabeto - 1), tamanho(0, 24);
    for (int i = 0; i < 20000; ++i) {
        std::string texto;
        for (std::size_t n = tamanho(gerador); n > 0; --n) texto.push_back(alfabeto[letra(gerador)]);
        // Through a real XML parser, as the reader sees it.
        const std::string xml = "<t>" + Conteudo(texto) + "</t>";
        pugi::xml_document documento;
        // parse_ws_pcdata_single keeps a text node made only of whitespace, for example "\n".
        // Without it, such texts would come back empty.
        ASSERT_TRUE(documento.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
            << xml;
        // The comparison is against the original bytes, so encoding and decoding must be exact
        // inverses even for invalid UTF-8 and NUL bytes.
        ASSERT_EQ(TextoXlsx::DecodificarConteudo(documento.child("t").child_value()), texto) << "xml: " << xml;
    }
}

TEST(TextoXlsxTeste, Numeros)
{
    struct Caso {
        double valor;
        const char* texto;
    };
    // The expected spellings are the shortest ones that read back to the same double: -0 keeps its
    // sign, and 1e21 takes exponent form.
    const Caso casos[] = {{0.0, "0"},        {-0.0, "-0"},      {5.0, "5"},      {0.1, "0.1"},
                          {-2.5, "-2.5"},    {1e300, "1e+300"}, {1e21, "1e+21"}, {123456789012.0, "123456789012"},
                          {5e-324, "5e-324"}};
    char buffer[TextoXlsx::TamanhoNumero];
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(TextoXlsx::FormatarNumero(buffer, caso.valor), caso.texto);
        // lido starts at 1, so a LerNumero that never writes its output fails the 0.0 case.
        double lido = 1;
        ASSERT_TRUE(TextoXlsx::LerNumero(caso.texto, lido));
        // The sign is checked separately because -0.0 == 0.0 compares equal.
        EXPECT_EQ(std::signbit(lido), std::signbit(caso.valor));
        EXPECT_EQ(lido, caso.valor);
    }
    // Whole numbers take a shorter path; it must spell each exactly as the general one: plain digits, or the
    // exponent form where that is shorter (trailing zeros), on both sides of 2^53.
    std::vector<double> inteiros;
    for (double n = 1; n <= 20000; ++n) inteiros.push_back(n);
    // Multiples of powers of ten give trailing zeros, where the exponent form can be shorter; for
    // example 1000000 must come out as "1e+06", not "1000000".
    for (double m = 1; m < 1000; ++m)
        for (double p = 1; m * p < 1e17; p *= 10) inteiros.push_back(m * p);
    // 2^53 plus even steps from -8 to +8. Above 2^53 only even integers can be represented, so
    // every value here is exact.
    for (double d = -4; d <= 4; ++d) inteiros.push_back(9007199254740992.0 + 2 * d);
    inteiros.push_back(123456789012345.0);
    char referencia[TextoXlsx::TamanhoNumero];
    for (const double n : inteiros)
        for (const double v : {n, -n}) {
            // std::to_chars with no format argument gives the shortest round-trip spelling, which
            // serves as the reference.
            const char* fim = std::to_chars(referencia, referencia + sizeof referencia, v).ptr;
            ASSERT_EQ(TextoXlsx::FormatarNumero(buffer, v), std::string_view(referencia, fim - referencia))
                << std::to_string(v);
        }

    struct Leitura {
        const char* texto;
        bool valido;
        double valor;
    };
    // Surrounding spaces, an upper-case E, a leading plus and a missing leading zero are accepted.
    // Overflow, empty text, a decimal comma, hex, trailing letters and a doubled sign are
    // rejected.
    const Leitura leituras[] = {{" 1.5E+2 ", true, 150.0}, {"+3", true, 3.0},   {"-.5", true, -0.5},
                                {"1e400", false, 0},       {"", false, 0},      {"1,5", false, 0},
                                {"0x10", false, 0},        {"12abc", false, 0}, {"++1", false, 0}};
    for (const Leitura& l : leituras) {
        SCOPED_TRACE(l.texto);
        double lido = 0;
        EXPECT_EQ(TextoXlsx::LerNumero(l.texto, lido), l.valido);
        if (l.valido) {
            EXPECT_EQ(lido, l.valor);
        }
    }
}

TEST(TextoXlsxTeste, Referencias)
{
    struct Caso {
        std::uint32_t linha, coluna;
        const char* texto;
    };
    // Columns count in bijective base 26 with no zero digit: 26 is Z, 27 is AA, 702 is ZZ, 703 is
    // AAA. For example, 53 = 2·26 + 1 gives BA.
    const Caso casos[] = {{1, 1, "A1"},    {3, 2, "B3"},     {1, 26, "Z1"},
                          {1, 27, "AA1"},  {9, 52, "AZ9"},   {10, 53, "BA10"},
                          {1, 702, "ZZ1"}, {1, 703, "AAA1"}, {1048576, 16384, "XFD1048576"}};
    char buffer[TextoXlsx::TamanhoReferencia];
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        EXPECT_EQ(TextoXlsx::FormatarReferencia(buffer, caso.linha, caso.coluna), caso.texto);
        std::uint32_t linha = 0, coluna = 0;
        ASSERT_TRUE(TextoXlsx::LerReferencia(caso.texto, linha, coluna));
        EXPECT_EQ(linha, caso.linha);
        EXPECT_EQ(coluna, caso.coluna);
    }
    std::uint32_t linha = 0, coluna = 0;
    // Lower-case letters are accepted: "ab" is 1·26 + 2 = 28.
    EXPECT_TRUE(TextoXlsx::LerReferencia("ab12", linha, coluna));
    EXPECT_EQ(coluna, 28u);
    for (const char* ruim :
         {"", "A", "1", "A0", "XFE1", "A1048577", "AAAA1", "A1B", "$A$1", "A-1", "A01x", "A99999999999"}) {
        SCOPED_TRACE(ruim);
        EXPECT_FALSE(TextoXlsx::LerReferencia(ruim, linha, coluna));
    }
}

// Cells written out of order must come out sorted by row, then by column.
TEST(EscritorPlanilhaXmlTeste, MembroDaPlanilhaExato)
{
    CPlanilha planilha("Dados");
    planilha.GravarReal(2, 2, 0.5);
    planilha.GravarTexto(1, 3, " a&b ");
    planilha.GravarInteiro(1, 1, 7);
    planilha.GravarReal(3, 28, std::numeric_limits<double>::quiet_NaN());
    planilha.GravarReal(3, 1, std::numeric_limits<double>::infinity());
    planilha.GravarReal(4, 1, -std::numeric_limits<double>::infinity());
    planilha.GravarTexto(4, 2, "a&b");
    TabelaStrings strings;
    std::string xml;
    EscreverPlanilhaXml(xml, planilha, strings);
    // The dimension runs from A1 to AB4, since column 28 is AB. Shared strings are numbered in the
    // order the writer visits them: C1 gets 0 and B4 gets 1. An infinity cell gets a formula, 1/0
    // or -1/0, with a cached #DIV/0!; a NaN cell gets only a cached #NUM!.
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
              "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
              "<dimension ref=\"A1:AB4\"/><sheetData>"
              "<row r=\"1\"><c r=\"A1\"><v>7</v></c><c r=\"C1\" t=\"s\"><v>0</v></c></row>"
              "<row r=\"2\"><c r=\"B2\"><v>0.5</v></c></row>"
              "<row r=\"3\"><c r=\"A3\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c>"
              "<c r=\"AB3\" t=\"e\"><v>#NUM!</v></c></row>"
              "<row r=\"4\"><c r=\"A4\" t=\"e\"><f>-1/0</f><v>#DIV/0!</v></c><c r=\"B4\" t=\"s\"><v>1</v></c></row>"
              "</sheetData></worksheet>");

    std::string sst;
    EscritorXml escritor(sst);
    strings.Escrever(escritor);
    // The text with spaces at its ends needs xml:space="preserve"; the other does not.
    EXPECT_EQ(sst, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                   "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"2\" "
                   "uniqueCount=\"2\"><si><t xml:space=\"preserve\"> a&amp;b </t></si><si><t>a&amp;b</t></si></sst>");
}

TEST(EscritorPlanilhaXmlTeste, PlanilhaVaziaEStringsRepetidas)
{
    CPlanilha vazia("Vazia");
    TabelaStrings strings;
    std::string xml;
    EscreverPlanilhaXml(xml, vazia, strings);
    // An empty sheet still gets a dimension of A1 and a self-closing sheetData.
    EXPECT_NE(xml.find("<dimension ref=\"A1\"/><sheetData/></worksheet>"), std::string::npos);

    // Repeating a text returns its first index. Quantidade counts distinct texts (2), while
    // Referencias counts every lookup (3).
    EXPECT_EQ(strings.Indice("x"), 0u);
    EXPECT_EQ(strings.Indice("y"), 1u);
    EXPECT_EQ(strings.Indice("x"), 0u);
    EXPECT_EQ(strings.Quantidade(), 2u);
    EXPECT_EQ(strings.Referencias(), 3u);
}

TEST(TabelaCelulasTeste, GuardaMuitasCelulasEmQualquerPadrao)
{
    // Dense rows, a long column, scattered corners and a diagonal: every cell found, nothing invented.
    TabelaCelulas tabela;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> posicoes;
    for (std::uint32_t l = 1; l <= 200; ++l)
        for (std::uint32_t c = 1; c <= 50; ++c) posicoes.emplace_back(l, c);
    for (std::uint32_t l = 1; l <= 1048576; l += 97) posicoes.emplace_back(l, 16384);
    // A diagonal whose last point, k = 16384, lands on row 1048576, the final row.
    for (std::uint32_t k = 1; k <= 16384; k += 3) posicoes.emplace_back(k * 64, k);
    std::mt19937 gerador(7);
    // Random positions may repeat earlier ones; the expected value depends only on the position,
    // so a repeat stores the same number.
    for (int i = 0; i < 5000; ++i)
        posicoes.emplace_back(std::uniform_int_distribution<std::uint32_t>(1, 1048576)(gerador),
                              std::uniform_int_distribution<std::uint32_t>(1, 16384)(gerador));
    double n = 0;
    for (const auto& [l, c] : posicoes) {
        Celula& celula = tabela.Obter(l, c);
        celula.tipo = TipoValor::Numero;
        // c stays below 100000, so every position gets its own value, e.g. (2, 5) gives 200005.
        // All of these values are integers well below 2^53, so they are exact.
        celula.numero = static_cast<double>(l) * 100000.0 + c;
        ++n;
    }
    for (const auto& [l, c] : posicoes) {
        const Celula* celula = tabela.Procurar(l, c);
        ASSERT_NE(celula, nullptr);
        ASSERT_EQ(celula->numero, static_cast<double>(l) * 100000.0 + c);
    }
    // Column 51 is just past the dense 50-column block; cells never written must not be found.
    EXPECT_EQ(tabela.Procurar(3, 51), nullptr);
    EXPECT_EQ(tabela.Procurar(1048576, 1), nullptr);
    // The keys must be in order, hold no duplicates, and number exactly one per stored cell.
    const std::vector<std::uint64_t> chaves = tabela.ChavesOrdenadas();
    EXPECT_EQ(chaves.size(), tabela.Quantidade());
    EXPECT_TRUE(std::is_sorted(chaves.begin(), chaves.end()));
    EXPECT_EQ(std::adjacent_find(chaves.begin(), chaves.end()), chaves.end());
}

} // namespace
