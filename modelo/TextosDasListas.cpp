/*
 * Hands out a cell's text decoded once: it is looked up first by the workbook's text identity,
 * then by decoded content, so equal texts share one TextoPartilhado until Esquecer clears both
 * maps.
 */
#include "modelo/TextosDasListas.h"

#include "plataforma/planilha/IMotorPlanilha.h"
#include "plataforma/texto/TextoLargo.h"

TextoPartilhado TextosDasListas::Ler(const IPlanilha& dados, int linha, int coluna)
{
    const std::uint64_t identidade = dados.IdentidadeTexto(linha, coluna);
    if (identidade != 0) {
        const auto visto = m_porIdentidade.find(identidade);
        if (visto != m_porIdentidade.end()) return visto->second;
    }
    const std::string utf8 = dados.LerTexto(linha, coluna);
    // An empty text is returned without being cached.
    if (utf8.empty()) return {};
    TextoPartilhado texto(Utf8ParaLargo(utf8));
    const auto [igual, novo] = m_porConteudo.try_emplace(texto.Texto(), texto);
    // An equal text that was already decoded wins, so this read returns the shared copy and drops
    // the fresh one.
    if (!novo) texto = igual->second;
    if (identidade != 0) m_porIdentidade.emplace(identidade, texto);
    return texto;
}

void TextosDasListas::Esquecer()
{
    m_porIdentidade.clear();
    m_porConteudo.clear();
}
