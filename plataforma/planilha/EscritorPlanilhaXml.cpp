/*
 * Writes the XML of one worksheet from a CPlanilha. EscreverPlanilhaXml opens the root with the
 * file's kept attributes or the default namespaces, then merges the elements kept from the file
 * with the ones it writes (dimension, columns, cell data, merged cells, drawing) and sorts them
 * into the order the format requires. EscreverDados walks the cells row by row, putting rows that
 * carry only a format between the rows with cells, and EscreverCelula writes each cell, adding
 * texts to the shared string table through TabelaStrings. Both the extent and the rows rely on
 * Percorrer visiting cells in ascending row order.
 */
#include "plataforma/planilha/EscritorPlanilhaXml.h"

#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/EscritorXml.h"
#include "plataforma/planilha/TabelaStrings.h"
#include "plataforma/planilha/TextoXlsx.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The children of <worksheet> in the order the format requires.
constexpr std::array<const char*, 38> OrdemElementos = {
    "sheetPr",
    "dimension",
    "sheetViews",
    "sheetFormatPr",
    "cols",
    "sheetData",
    "sheetCalcPr",
    "sheetProtection",
    "protectedRanges",
    "scenarios",
    "autoFilter",
    "sortState",
    "dataConsolidate",
    "customSheetViews",
    "mergeCells",
    "phoneticPr",
    "conditionalFormatting",
    "dataValidations",
    "hyperlinks",
    "printOptions",
    "pageMargins",
    "pageSetup",
    "headerFooter",
    "rowBreaks",
    "colBreaks",
    "customProperties",
    "cellWatches",
    "ignoredErrors",
    "smartTags",
    "drawing",
    "legacyDrawing",
    "legacyDrawingHF",
    "drawingHF",
    "picture",
    "oleObjects",
    "controls",
    "webPublishItems",
    "tableParts",
};
// extLst ranks after every listed element; unknown names get -1 from Posicao.
constexpr int PosicaoExtLst = static_cast<int>(OrdemElementos.size());

int Posicao(std::string_view nome)
{
    for (std::size_t i = 0; i < OrdemElementos.size(); ++i)
        if (nome == OrdemElementos[i]) return static_cast<int>(i);
    return nome == "extLst" ? PosicaoExtLst : -1;
}

// Where the cells that hold a value or a format lie.
struct Extensao {
    // Rows start at 1, so a first row of 0 marks a sheet with no cell to count.
    std::uint32_t linha1 = 0, linha2 = 0, coluna1 = 0, coluna2 = 0;
    bool Vazia() const { return linha1 == 0; }
};

Extensao MedirExtensao(const TabelaCelulas& celulas)
{
    Extensao e;
    celulas.Percorrer([&](std::uint32_t linha, std::uint32_t coluna, const Celula& celula) {
        // An empty cell counts only when it has a style.
        if (celula.tipo == TipoValor::Vazia && celula.estilo == 0) return;
        if (e.linha1 == 0) {
            e.linha1 = linha;
            e.coluna1 = e.coluna2 = coluna;
        }
        // The last row visited is the bottom one, as cells come in row order; columns take the
        // least and greatest seen. Cells at B2, D5 and A5 give rows 2 to 5 and columns 1 to 4.
        e.linha2 = linha;
        e.coluna1 = std::min(e.coluna1, coluna);
        e.coluna2 = std::max(e.coluna2, coluna);
    });
    return e;
}

void EscreverDimensao(EscritorXml& xml, const Extensao& e)
{
    char buffer[TextoXlsx::TamanhoReferencia];
    xml.Seguro("<dimension ref=\"");
    // An empty sheet still gets a dimension, A1.
    if (e.Vazia()) {
        xml.Seguro("A1");
    } else {
        xml.Seguro(TextoXlsx::FormatarReferencia(buffer, e.linha1, e.coluna1));
        xml.Seguro(":");
        xml.Seguro(TextoXlsx::FormatarReferencia(buffer, e.linha2, e.coluna2));
    }
    xml.Seguro("\"/>");
}

void EscreverColunas(EscritorXml& xml, const std::vector<ColunaLargura>& colunas)
{
    xml.Seguro("<cols>");
    for (const ColunaLargura& c : colunas) {
        xml.Abrir("col");
        xml.Atributo("min", std::uint64_t{c.min});
        xml.Atributo("max", std::uint64_t{c.max});
        // A width is written only when positive, so 0 leaves the default width.
        if (c.largura > 0) {
            xml.Seguro(" width=\"");
            xml.Numero(c.largura);
            xml.Seguro("\"");
        }
        if (c.estilo != 0) xml.Atributo("style", std::uint64_t{c.estilo});
        if (c.oculta) xml.Seguro(" hidden=\"1\"");
        if (c.personalizada) xml.Seguro(" customWidth=\"1\"");
        if (c.nivel != 0) xml.Atributo("outlineLevel", std::uint64_t{c.nivel});
        xml.FecharVazio();
    }
    xml.Seguro("</cols>");
}

void EscreverMesclas(EscritorXml& xml, const std::vector<AreaCelulas>& mesclas)
{
    char buffer[TextoXlsx::TamanhoReferencia];
    xml.Abrir("mergeCells");
    // The count attribute is the number of ranges that follow.
    xml.Atributo("count", std::uint64_t{mesclas.size()});
    xml.FecharAbertura();
    for (const AreaCelulas& m : mesclas) {
        xml.Seguro("<mergeCell ref=\"");
        xml.Seguro(TextoXlsx::FormatarReferencia(buffer, m.linha1, m.coluna1));
        xml.Seguro(":");
        xml.Seguro(TextoXlsx::FormatarReferencia(buffer, m.linha2, m.coluna2));
        xml.Seguro("\"/>");
    }
    xml.Seguro("</mergeCells>");
}

// Leaves the row open; the caller writes its cells and </row>. Without attributes only the row
// number is written.
void AbrirLinha(EscritorXml& xml, std::uint32_t linha, const AtributosLinha* a)
{
    xml.Abrir("row");
    xml.Atributo("r", std::uint64_t{linha});
    if (a) {
        if (a->estiloPersonalizado) {
            xml.Atributo("s", std::uint64_t{a->estilo});
            xml.Seguro(" customFormat=\"1\"");
        }
        if (a->altura > 0) {
            xml.Seguro(" ht=\"");
            xml.Numero(a->altura);
            xml.Seguro("\"");
        }
        if (a->oculta) xml.Seguro(" hidden=\"1\"");
        if (a->alturaPersonalizada) xml.Seguro(" customHeight=\"1\"");
        if (a->nivel != 0) xml.Atributo("outlineLevel", std::uint64_t{a->nivel});
    }
    xml.FecharAbertura();
}

// A cell's markup gathered in a buffer of its own and written in one piece: a report writes thousands of cells,
// and each piece appended on its own costs more than its bytes.
class MarcacaoCelula {
public:
    void Poe(std::string_view texto)
    {
        std::memcpy(m_fim, texto.data(), texto.size());
        m_fim += texto.size();
    }
    void Numero(double valor)
    {
        char buffer[TextoXlsx::TamanhoNumero];
        Poe(TextoXlsx::FormatarNumero(buffer, valor));
    }
    void Inteiro(std::uint64_t valor)
    {
        char buffer[TextoXlsx::TamanhoNumero];
        Poe(TextoXlsx::FormatarInteiro(buffer, valor));
    }
    // Writes the gathered markup to xml in a single call.
    void Escrever(EscritorXml& xml) const { xml.Seguro(std::string_view(m_buffer, m_fim - m_buffer)); }

private:
    // The longest: <c r="XFD1048576" s="(20 digits)" t="e"><f>(an error's formula)</f><v>(a number or an error
    // code)</v></c>, well under this.
    char m_buffer[192];
    // The next free byte; the text written so far runs from m_buffer up to here.
    char* m_fim = m_buffer;
};

// textoLinha holds the row digits, formatted once per row, so each cell formats only its column
// letters.
void EscreverCelula(EscritorXml& xml, std::uint32_t linha, std::uint32_t coluna, std::string_view textoLinha,
                    const Celula& celula, const CPlanilha& planilha, TabelaStrings& strings)
{
    char letras[TextoXlsx::TamanhoReferencia];
    MarcacaoCelula c;
    c.Poe("<c r=\"");
    c.Poe(TextoXlsx::FormatarColuna(letras, coluna));
    c.Poe(textoLinha);
    c.Poe("\"");
    if (celula.estilo != 0) {
        c.Poe(" s=\"");
        c.Inteiro(celula.estilo);
        c.Poe("\"");
    }
    const std::string* formula = planilha.FormulaDe(ChaveCelula(linha, coluna));
    // A formula cell with no kept result, or of another value type, writes only <f>.
    if (formula) {
        // A result kept from the file goes beside its formula; a text result is stored inline, as formula
        // results are.
        switch (celula.tipo) {
        case TipoValor::Texto:
        case TipoValor::TextoCompartilhado: c.Poe(" t=\"str\""); break;
        case TipoValor::Erro: c.Poe(" t=\"e\""); break;
        default: break;
        }
        c.Poe("><f>");
        // The gathered attributes are flushed before the formula, whose escaped text goes straight
        // to xml, since it may be of any length.
        c.Escrever(xml);
        xml.Texto(*formula);
        xml.Seguro("</f>");
        switch (celula.tipo) {
        case TipoValor::Numero:
            xml.Seguro("<v>");
            xml.Numero(celula.numero);
            xml.Seguro("</v>");
            break;
        case TipoValor::Texto:
        case TipoValor::TextoCompartilhado:
            xml.Seguro("<v>");
            xml.Texto(planilha.TextoDe(celula));
            xml.Seguro("</v>");
            break;
        case TipoValor::Erro:
            xml.Seguro("<v>");
            xml.Seguro(TextoXlsx::CodigoErro(celula.numero));
            xml.Seguro("</v>");
            break;
        default: break;
        }
        xml.Seguro("</c>");
        return;
    }
    switch (celula.tipo) {
    case TipoValor::Numero:
        c.Poe("><v>");
        c.Numero(celula.numero);
        break;
    case TipoValor::Texto:
    case TipoValor::TextoCompartilhado:
        c.Poe(" t=\"s\"><v>");
        // A text with no formula is written as its index in the shared string table.
        c.Inteiro(strings.Indice(planilha.TextoDe(celula), planilha.LugarDe(celula)));
        break;
    case TipoValor::Erro: {
        c.Poe(" t=\"e\">");
        // Some error codes come with a formula to write beside them; an empty one writes no <f>.
        const std::string_view formulaErro = TextoXlsx::FormulaErro(celula.numero);
        if (!formulaErro.empty()) {
            c.Poe("<f>");
            c.Poe(formulaErro);
            c.Poe("</f>");
        }
        c.Poe("<v>");
        c.Poe(TextoXlsx::CodigoErro(celula.numero));
        break;
    }
    // An empty cell, which only reaches this far when it has a style, is written as a self-closing
    // element holding the style alone.
    case TipoValor::Vazia:
    case TipoValor::Formula:
        c.Poe("/>");
        c.Escrever(xml);
        return;
    }
    c.Poe("</v></c>");
    c.Escrever(xml);
}

void EscreverDados(EscritorXml& xml, const CPlanilha& planilha, bool semCelulas, TabelaStrings& strings)
{
    const auto& linhas = planilha.Extras().linhas;
    // With no counted cells and no row formats the data is an empty element.
    if (semCelulas && linhas.empty()) {
        xml.Seguro("<sheetData/>");
        return;
    }
    xml.Seguro("<sheetData>");
    auto formato = linhas.begin();
    // Row 0 means no row is open yet.
    std::uint32_t linhaAtual = 0;
    char numeroLinha[TextoXlsx::TamanhoNumero];
    std::string_view textoLinha;
    // Rows that only carry a height or a format are written between the rows with cells.
    auto formatosAte = [&](std::uint32_t limite) {
        // Writes every format-only row below the limit as an empty row, moving the shared iterator
        // along. It relies on linhas being ordered by row.
        for (; formato != linhas.end() && formato->first < limite; ++formato) {
            AbrirLinha(xml, formato->first, &formato->second);
            xml.Seguro("</row>");
        }
    };
    planilha.Celulas().Percorrer([&](std::uint32_t linha, std::uint32_t coluna, const Celula& celula) {
        if (celula.tipo == TipoValor::Vazia && celula.estilo == 0) return;
        if (linha != linhaAtual) {
            if (linhaAtual != 0) {
                xml.Seguro("</row>");
                // The output is flushed after each finished row.
                xml.Descarga();
            }
            formatosAte(linha);
            const AtributosLinha* a = nullptr;
            // A row that has cells and a format takes the format's attributes, and the iterator
            // moves past it so it is not written again.
            if (formato != linhas.end() && formato->first == linha) a = &(formato++)->second;
            AbrirLinha(xml, linha, a);
            linhaAtual = linha;
            textoLinha = TextoXlsx::FormatarInteiro(numeroLinha, linha);
        }
        EscreverCelula(xml, linha, coluna, textoLinha, celula, planilha, strings);
    });
    if (linhaAtual != 0) xml.Seguro("</row>");
    // The rows with a format below every cell row are written last; the limit is one past the
    // sheet's last row, so none is missed. With formats at rows 1 and 3 and cells in row 2, row 1
    // comes before row 2 and row 3 comes here.
    formatosAte(MaxLinhasPlanilha + 1u);
    xml.Seguro("</sheetData>");
}

} // namespace

// Writes into saida through a writer of its own.
void EscreverPlanilhaXml(std::string& saida, const CPlanilha& planilha, TabelaStrings& strings,
                         std::string_view idDesenho)
{
    EscritorXml xml(saida);
    EscreverPlanilhaXml(xml, planilha, strings, idDesenho);
}

void EscreverPlanilhaXml(EscritorXml& xml, const CPlanilha& planilha, TabelaStrings& strings,
                         std::string_view idDesenho)
{
    const Extensao extensao = MedirExtensao(planilha.Celulas());
    const ExtrasPlanilha& extras = planilha.Extras();
    xml.Declaracao();
    if (extras.atributosRaiz.empty()) {
        xml.Seguro("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                   "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">");
    } else {
        xml.Seguro("<worksheet");
        xml.Seguro(extras.atributosRaiz);
        // A drawing reference uses r:id, so the relationships namespace is added when the kept
        // attributes do not declare it.
        if (!idDesenho.empty() && extras.atributosRaiz.find(" xmlns:r=") == std::string::npos)
            xml.Seguro(" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"");
        xml.Seguro(">");
    }

    // The kept elements and the written ones, put in the format's order; an element the engine does not know
    // stays right after the one it followed in the file.
    enum class Gerado {
        Dimensao,
        Colunas,
        Dados,
        Mesclas,
        Desenho
    };
    struct Item {
        int posicao;
        const ElementoXml* mantido;
        Gerado gerado;
    };
    std::vector<Item> itens;
    // A kept element takes the position of the last known element at or before it; one of unknown
    // name ahead of all of them gets -1 and sorts first. An unknown element after sheetViews gets
    // 2, so it lands before sheetFormatPr.
    int anterior = -1;
    for (const ElementoXml& e : extras.elementos) {
        const int p = Posicao(e.nome);
        anterior = p >= 0 ? p : anterior;
        // Gerado::Dados is only a filler here; items with a kept element are written by their XML.
        itens.push_back({anterior, &e, Gerado::Dados});
    }
    itens.push_back({Posicao("dimension"), nullptr, Gerado::Dimensao});
    if (!extras.colunas.empty()) itens.push_back({Posicao("cols"), nullptr, Gerado::Colunas});
    itens.push_back({Posicao("sheetData"), nullptr, Gerado::Dados});
    if (!extras.mesclas.empty()) itens.push_back({Posicao("mergeCells"), nullptr, Gerado::Mesclas});
    if (!idDesenho.empty()) itens.push_back({Posicao("drawing"), nullptr, Gerado::Desenho});
    // The stable sort keeps the file order among equal positions, and kept items, pushed first,
    // come before a generated one at the same position.
    std::stable_sort(itens.begin(), itens.end(), [](const Item& a, const Item& b) { return a.posicao < b.posicao; });

    for (const Item& item : itens) {
        if (item.mantido) {
            xml.Seguro(item.mantido->xml);
            continue;
        }
        switch (item.gerado) {
        case Gerado::Dimensao: EscreverDimensao(xml, extensao); break;
        case Gerado::Colunas: EscreverColunas(xml, extras.colunas); break;
        case Gerado::Dados: EscreverDados(xml, planilha, extensao.Vazia(), strings); break;
        case Gerado::Mesclas: EscreverMesclas(xml, extras.mesclas); break;
        case Gerado::Desenho:
            xml.Abrir("drawing");
            xml.Atributo("r:id", idDesenho);
            xml.FecharVazio();
            break;
        }
    }
    xml.Seguro("</worksheet>");
    // Concluir is called only after </worksheet>, once the whole document is written.
    xml.Concluir();
}
