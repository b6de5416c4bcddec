#include "plataforma/planilha/EscritorPlanilhaXml.h"

#include "plataforma/planilha/CPlanilha.h"
#include "plataforma/planilha/EscritorXml.h"
#include "plataforma/planilha/TabelaStrings.h"
#include "plataforma/planilha/TextoXlsx.h"

#include <algorithm>

namespace {

void EscreverDimensao(EscritorXml& xml, const std::vector<std::uint64_t>& chaves)
{
    char buffer[TextoXlsx::TamanhoReferencia];
    xml.Seguro("<dimension ref=\"");
    if (chaves.empty()) {
        xml.Seguro("A1");
    } else {
        std::uint32_t colunaMin = ColunaDaChave(chaves.front()), colunaMax = colunaMin;
        for (std::uint64_t chave : chaves) {
            colunaMin = std::min(colunaMin, ColunaDaChave(chave));
            colunaMax = std::max(colunaMax, ColunaDaChave(chave));
        }
        xml.Seguro(TextoXlsx::FormatarReferencia(buffer, LinhaDaChave(chaves.front()), colunaMin));
        xml.Seguro(":");
        xml.Seguro(TextoXlsx::FormatarReferencia(buffer, LinhaDaChave(chaves.back()), colunaMax));
    }
    xml.Seguro("\"/>");
}

void EscreverCelula(EscritorXml& xml, std::uint64_t chave, const Celula& celula, const CPlanilha& planilha,
                    TabelaStrings& strings)
{
    char referencia[TextoXlsx::TamanhoReferencia];
    xml.Seguro("<c r=\"");
    xml.Seguro(TextoXlsx::FormatarReferencia(referencia, LinhaDaChave(chave), ColunaDaChave(chave)));
    switch (celula.tipo) {
    case TipoValor::Numero:
        xml.Seguro("\"><v>");
        xml.Numero(celula.numero);
        break;
    case TipoValor::Texto:
    case TipoValor::TextoCompartilhado:
    {
        char indice[TextoXlsx::TamanhoNumero];
        xml.Seguro("\" t=\"s\"><v>");
        xml.Seguro(TextoXlsx::FormatarInteiro(indice, strings.Indice(planilha.TextoDe(celula))));
        break;
    }
    case TipoValor::Erro: {
        xml.Seguro("\" t=\"e\">");
        const std::string_view formula = TextoXlsx::FormulaErro(celula.numero);
        if (!formula.empty()) {
            xml.Seguro("<f>");
            xml.Seguro(formula);
            xml.Seguro("</f>");
        }
        xml.Seguro("<v>");
        xml.Seguro(TextoXlsx::CodigoErro(celula.numero));
        break;
    }
    case TipoValor::Vazia: break;
    }
    xml.Seguro("</v></c>");
}

} // namespace

void EscreverPlanilhaXml(std::string& saida, const CPlanilha& planilha, TabelaStrings& strings)
{
    const std::vector<std::uint64_t> chaves = planilha.Celulas().ChavesOrdenadas();
    EscritorXml xml(saida);
    saida.reserve(saida.size() + 256 + chaves.size() * 32);
    xml.Declaracao();
    xml.Seguro("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
               "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">");
    EscreverDimensao(xml, chaves);
    if (chaves.empty()) {
        xml.Seguro("<sheetData/>");
    } else {
        xml.Seguro("<sheetData>");
        std::uint32_t linhaAtual = 0;
        for (std::uint64_t chave : chaves) {
            const std::uint32_t linha = LinhaDaChave(chave);
            if (linha != linhaAtual) {
                if (linhaAtual != 0) xml.Seguro("</row>");
                xml.Abrir("row");
                xml.Atributo("r", std::uint64_t{linha});
                xml.FecharAbertura();
                linhaAtual = linha;
            }
            EscreverCelula(xml, chave, *planilha.Celulas().ProcurarChave(chave), planilha, strings);
        }
        xml.Seguro("</row></sheetData>");
    }
    xml.Seguro("</worksheet>");
}
