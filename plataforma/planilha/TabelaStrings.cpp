#include "plataforma/planilha/TabelaStrings.h"

#include "plataforma/planilha/EscritorXml.h"

std::uint32_t TabelaStrings::Indice(std::string_view texto)
{
    ++m_referencias;
    const auto [posicao, nova] = m_indices.try_emplace(texto, static_cast<std::uint32_t>(m_textos.size()));
    if (nova) m_textos.push_back(texto);
    return posicao->second;
}

void TabelaStrings::Escrever(EscritorXml& xml) const
{
    xml.Declaracao();
    xml.Abrir("sst");
    xml.Atributo("xmlns", "http://schemas.openxmlformats.org/spreadsheetml/2006/main");
    xml.Atributo("count", static_cast<std::uint64_t>(m_referencias));
    xml.Atributo("uniqueCount", static_cast<std::uint64_t>(m_textos.size()));
    xml.FecharAbertura();
    for (std::string_view texto : m_textos) {
        xml.Seguro("<si>");
        xml.ElementoTexto("t", texto);
        xml.Seguro("</si>");
    }
    xml.Fechar("sst");
}
