/*
 * Keeps shared texts in an open-addressed hash table. Each distinct text gets an index in order of
 * first use, and each slot keeps 32 bits of the hash and a 1-based number, so a number of 0 marks
 * an empty slot. Until the table is fixed, each lookup counts a reference and may grow the table;
 * once fixed, lookups only read, and a text that is not present throws. Escrever writes the texts
 * in index order as an sst part.
 */
#include "plataforma/planilha/TabelaStrings.h"

#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/planilha/EscritorXml.h"

#include "plataforma/texto/HashChaveado.h"

#include <algorithm>

std::uint32_t TabelaStrings::Indice(std::string_view texto)
{
    if (!m_fixa) {
        ++m_referencias;
        // Keeps the slots at most half full. Example: with 32 texts in 64 slots, adding the 33rd
        // first grows the table to 128.
        if ((m_textos.size() + 1) * 2 > m_vagas.size()) Crescer();
    } else if (m_vagas.empty()) {
        throw ErroPlanilha(StatusPlanilha::EscritaFalhou, "IPastaTrabalho", "tabela de textos inconsistente");
    }
    const std::size_t hash = HashChaveado{}(texto);
    const auto marca = static_cast<std::uint32_t>(hash);
    const std::size_t mascara = m_vagas.size() - 1;
    // Linear probing from the hash; a free slot always exists, which ends the loop.
    for (std::size_t i = hash & mascara;; i = (i + 1) & mascara) {
        Vaga& v = m_vagas[i];
        if (v.numero == 0) {
            if (m_fixa)
                throw ErroPlanilha(StatusPlanilha::EscritaFalhou, "IPastaTrabalho", "tabela de textos inconsistente");
            v.hash = marca;
            m_textos.push_back(texto);
            v.numero = static_cast<std::uint32_t>(m_textos.size());
            return v.numero - 1;
        }
        // Texts are compared only when the stored 32 bits match.
        if (v.hash == marca) {
            if (m_textos[v.numero - 1] == texto) return v.numero - 1;
            if (!m_fixa) ++m_desencontros; // once fixed, several threads may be here
        }
    }
}

std::uint32_t TabelaStrings::Indice(std::string_view texto, CPlanilha::LugarTexto lugar)
{
    // A place without an owner, or outside its count, falls back to the plain lookup.
    if (lugar.dono == nullptr || lugar.indice >= lugar.quantos) return Indice(texto);
    if (m_fixa) {
        const auto numeros = m_lugares.find(lugar.dono);
        if (numeros != m_lugares.end() && lugar.indice < numeros->second.size() && numeros->second[lugar.indice] != 0)
            return numeros->second[lugar.indice] - 1;
        return Indice(texto);
    }
    // Before fixing, the first sight of a place stores index+1 there; later sights only count a
    // reference and skip the hash.
    std::vector<std::uint32_t>& numeros = m_lugares[lugar.dono];
    if (numeros.size() < lugar.quantos) numeros.resize(lugar.quantos);
    std::uint32_t& numero = numeros[lugar.indice];
    if (numero != 0) {
        ++m_referencias;
        return numero - 1;
    }
    numero = Indice(texto) + 1;
    return numero - 1;
}

void TabelaStrings::Reservar(std::size_t quantidade)
{
    m_textos.reserve(quantidade);
    while (quantidade * 2 > m_vagas.size()) Crescer();
}

void TabelaStrings::Crescer()
{
    // The new size is twice the old, at least 64, and always a power of two, so the mask works.
    std::vector<Vaga> antigas(std::max<std::size_t>(64, m_vagas.size() * 2));
    antigas.swap(m_vagas);
    const std::size_t mascara = m_vagas.size() - 1;
    for (const Vaga& v : antigas) {
        if (v.numero == 0) continue;
        // The slot's hash keeps only 32 bits: the rest is taken again from the text.
        std::size_t i = HashChaveado{}(m_textos[v.numero - 1]) & mascara;
        while (m_vagas[i].numero != 0) i = (i + 1) & mascara;
        m_vagas[i] = v;
    }
}

void TabelaStrings::Escrever(EscritorXml& xml) const
{
    xml.Declaracao();
    xml.Abrir("sst");
    xml.Atributo("xmlns", "http://schemas.openxmlformats.org/spreadsheetml/2006/main");
    // count is every reference made; uniqueCount is the number of distinct texts.
    xml.Atributo("count", static_cast<std::uint64_t>(m_referencias));
    xml.Atributo("uniqueCount", static_cast<std::uint64_t>(m_textos.size()));
    xml.FecharAbertura();
    for (std::string_view texto : m_textos) {
        xml.Seguro("<si>");
        xml.ElementoTexto("t", texto);
        xml.Seguro("</si>");
        xml.Descarga();
    }
    xml.Fechar("sst");
    xml.Concluir();
}
