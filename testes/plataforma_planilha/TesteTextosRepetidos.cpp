// A long text written into many cells of a worksheet (the text every item of a list repeats) is held once, and every
// cell keeps reading its own text whatever happens to the others: overwritten, cleared, given another text, rows
// inserted, a block copied over them. Texts a file builds to share one standard string hash value stay as exact,
// held and written once each, and never compared in full with one another to tell them apart.

#include "AuxiliarTeste.h"

#include "plataforma/planilha/ArquivoZip.h"
#include "plataforma/planilha/CMotorPlanilha.h"
#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/EscritorPlanilhaXml.h"
#include "plataforma/planilha/TabelaCelulas.h"
#include "plataforma/planilha/TabelaStrings.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string TextoLongo(char marca)
{
    std::string texto;
    while (texto.size() < 32000) texto += std::string("cláusula ") + marca + ' ';
    return texto;
}

std::string_view Guardado(const CPlanilha& planilha, int linha, int coluna)
{
    const Celula* celula =
        planilha.Celulas().Procurar(static_cast<std::uint32_t>(linha), static_cast<std::uint32_t>(coluna));
    return celula ? planilha.TextoDe(*celula) : std::string_view();
}

// 100 different texts of 421 bytes that the standard string hash sends to one value. Two 8-byte blocks a and b
// whose images under that hash's block step differ in the top bit only leave it in one state as "aa" or "bb",
// from any state: seven places holding one pair or the other, after a common beginning of whole blocks, and a
// common end. Long enough to be held once however many cells repeat them, told apart only after 296 bytes.
std::vector<std::string> TextosColidentes()
{
    const std::string a = "\xc3\xa7iH\xc3\x91\xc3\x9d"; // "çiHÑÝ"
    const std::string b = "\xc3\xa7&b^wk,";             // "ç&b^wk,"
    std::string inicio;
    while (inicio.size() < 296) inicio += "clausula ";
    inicio.resize(296);
    std::vector<std::string> textos;
    for (int n = 0; n < 100; ++n) {
        std::string texto = inicio;
        for (int lugar = 0; lugar < 7; ++lugar) texto += ((n >> lugar) & 1) != 0 ? b + b : a + a;
        textos.push_back(texto + " do contrato.");
    }
    return textos;
}

// Each text cell of a worksheet's XML, by reference, with its shared string's number.
std::map<std::string, unsigned> NumerosDasCelulas(const std::string& xml)
{
    pugi::xml_document documento;
    EXPECT_TRUE(documento.load_string(xml.c_str()));
    std::map<std::string, unsigned> numeros;
    for (pugi::xml_node linha : documento.child("worksheet").child("sheetData").children("row"))
        for (pugi::xml_node celula : linha.children("c"))
            if (std::string_view(celula.attribute("t").value()) == "s")
                numeros[celula.attribute("r").value()] = celula.child("v").text().as_uint();
    return numeros;
}

} // namespace

TEST(TextosRepetidos, UmTextoLongoEscritoEmMuitasCelulasFicaUmaVez)
{
    const std::string longo = TextoLongo('a');
    CPlanilha planilha("Dados");
    for (int linha = 1; linha <= 500; ++linha) planilha.GravarTexto(linha, 2, longo);
    for (int linha = 1; linha <= 500; ++linha) {
        ASSERT_EQ(Guardado(planilha, linha, 2), longo);
        ASSERT_EQ(Guardado(planilha, linha, 2).data(), Guardado(planilha, 1, 2).data()) << "linha " << linha;
    }
}

TEST(TextosRepetidos, CadaCelulaContinuaComSeuTexto)
{
    const std::string longo = TextoLongo('a');
    const std::string outro = TextoLongo('b');
    struct Caso {
        const char* nome;
        std::function<void(CPlanilha&)> mudar;
        int linhas; // rows 1.. that still hold `longo` in column 1 afterwards, row 1 excepted where it changed
        bool primeiraMantida;
    };
    const Caso casos[] = {
        {"sobrescrita por número", [](CPlanilha& p) { p.GravarReal(1, 1, 5.0); }, 3, false},
        {"limpa", [](CPlanilha& p) { p.Limpar(1, 1); }, 3, false},
        {"outro texto longo", [&](CPlanilha& p) { p.GravarTexto(1, 1, outro); }, 3, false},
        {"linhas inseridas com cópia", [](CPlanilha& p) { p.InserirLinhas(1, 2); }, 5, true},
        {"bloco copiado por cima",
         [](CPlanilha& p) {
             p.CopiarBloco({3, 1, 3, 1}, 1, 1);
         },
         3, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CPlanilha planilha("Dados");
        for (int linha = 1; linha <= 3; ++linha) planilha.GravarTexto(linha, 1, longo);
        c.mudar(planilha);
        for (int linha = c.primeiraMantida ? 1 : 2; linha <= c.linhas; ++linha)
            EXPECT_EQ(Guardado(planilha, linha, 1), longo) << "linha " << linha;

        // Every cell given something else: the text goes, and what is written next reads as itself.
        for (int linha = 1; linha <= c.linhas; ++linha) planilha.GravarReal(linha, 1, linha);
        planilha.GravarTexto(9, 1, outro);
        planilha.GravarTexto(10, 1, longo);
        EXPECT_EQ(Guardado(planilha, 9, 1), outro);
        EXPECT_EQ(Guardado(planilha, 10, 1), longo);
        EXPECT_EQ(planilha.LerReal(2, 1), 2.0);
    }
}

TEST(TextosRepetidos, TextosQueColidemNoHashPadraoFicamExatosEUmaVezCada)
{
    const std::vector<std::string> textos = TextosColidentes();
    const std::size_t n = textos.size();
    for (const std::string& texto : textos)
        ASSERT_EQ(std::hash<std::string>{}(texto), std::hash<std::string>{}(textos.front()))
            << "the texts should collide under the standard hash";
    ASSERT_EQ(std::set<std::string>(textos.begin(), textos.end()).size(), n);

    // Each text in rows i and n + i: equal texts held once, different ones apart.
    const auto preencher = [&](IPlanilha& planilha) {
        for (std::size_t i = 0; i < n; ++i) {
            planilha.GravarTexto(static_cast<int>(i + 1), 1, textos[i]);
            planilha.GravarTexto(static_cast<int>(n + i + 1), 1, textos[i]);
        }
    };
    const auto conferir = [&](const IPlanilha& planilha) {
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(planilha.LerTexto(static_cast<int>(i + 1), 1), textos[i]) << "texto " << i;
            ASSERT_EQ(planilha.LerTexto(static_cast<int>(n + i + 1), 1), textos[i]) << "texto " << i;
        }
    };
    CPlanilha planilha("Dados");
    preencher(planilha);
    conferir(planilha);
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_EQ(Guardado(planilha, static_cast<int>(i + 1), 1).data(),
                  Guardado(planilha, static_cast<int>(n + i + 1), 1).data())
            << "texto " << i;

    // Written as the sheets stream: one shared string per different text, both cells of a text naming it, and no
    // text compared whole with another that only shares its hash.
    TabelaStrings strings;
    std::string xml;
    EscreverPlanilhaXml(xml, planilha, strings);
    EXPECT_EQ(strings.Quantidade(), n);
    EXPECT_EQ(strings.Referencias(), 2 * n);
    EXPECT_LT(strings.Desencontros(), n) << "the texts should be kept apart by their hash";
    const std::map<std::string, unsigned> numeros = NumerosDasCelulas(xml);
    std::set<unsigned> diferentes;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string linha = std::to_string(i + 1), copia = std::to_string(n + i + 1);
        ASSERT_EQ(numeros.count("A" + linha), 1u);
        EXPECT_EQ(numeros.at("A" + linha), numeros.at("A" + copia)) << "texto " << i;
        diferentes.insert(numeros.at("A" + linha));
    }
    EXPECT_EQ(diferentes.size(), n);

    // Through files: written from the cells, read back, and written again from the texts read (the file's shared
    // strings), each time every text once in the file and every cell its own text.
    PastaTemporaria pasta;
    CMotorPlanilha motor;
    const std::string primeiro = pasta.Arquivo("colidentes.xlsx"), segundo = pasta.Arquivo("de_novo.xlsx");
    {
        auto nova = motor.NovaPasta(primeiro);
        preencher(*nova->AdicionarPlanilha("Dados"));
        nova->Fechar();
    }
    {
        auto aberta = motor.AbrirPasta(primeiro, primeiro);
        conferir(*aberta->PlanilhaPorIndice(1));
        aberta->GravarComo(segundo);
        aberta->Fechar();
    }
    for (const std::string& arquivo : {primeiro, segundo}) {
        SCOPED_TRACE(arquivo);
        ArquivoZip zip = ArquivoZip::DeArquivo(arquivo);
        pugi::xml_document sst;
        ASSERT_TRUE(sst.load_string(zip.Ler("xl/sharedStrings.xml").value_or("").c_str()));
        std::multiset<std::string> guardados;
        for (pugi::xml_node si : sst.child("sst").children("si")) guardados.insert(si.child_value("t"));
        EXPECT_EQ(guardados, std::multiset<std::string>(textos.begin(), textos.end()));
        auto aberta = motor.AbrirPasta(arquivo, arquivo);
        conferir(*aberta->PlanilhaPorIndice(1));
        aberta->Fechar();
    }
}
