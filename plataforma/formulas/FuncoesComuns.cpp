#include "plataforma/formulas/FuncoesComuns.h"

#include "plataforma/formulas/AvaliadorFormula.h"
#include "plataforma/formulas/TextoUtf8.h"

#include <algorithm>
#include <cstdint>

ErroFormula ColetarNumeros(const ArgumentosFuncao& a, std::size_t primeiro, std::vector<double>& numeros)
{
    ErroFormula erro = ErroFormula::Nenhum;
    for (std::size_t i = primeiro; i < a.Quantidade() && !Falhou(erro); ++i) {
        if (a.Omitido(i)) continue;
        a.ParaCada(i, [&](const ValorFormula& v, bool doIntervalo) {
            if (v.EhErro()) {
                erro = v.erro;
                return false;
            }
            if (v.EhNumero()) {
                numeros.push_back(v.numero);
            } else if (!doIntervalo && !v.EhVazio()) {
                const NumeroOuErro n = ParaNumero(v);
                if (Falhou(n.erro)) {
                    erro = n.erro;
                    return false;
                }
                numeros.push_back(n.numero);
            }
            return true;
        });
    }
    return erro;
}

bool CorrespondeCuringa(std::wstring_view padrao, std::wstring_view texto)
{
    // Iterative matching with one backtrack point for the last "*": linear in practice, never recursive.
    std::size_t p = 0, t = 0, estrela = std::wstring_view::npos, retorno = 0;
    while (t < texto.size()) {
        if (p < padrao.size() && padrao[p] == L'*') {
            estrela = p++;
            retorno = t;
            continue;
        }
        if (p < padrao.size()) {
            wchar_t esperado = padrao[p];
            std::size_t largura = 1;
            if (esperado == L'~' && p + 1 < padrao.size()) {
                esperado = padrao[p + 1];
                largura = 2;
            } else if (esperado == L'?') {
                ++p;
                ++t;
                continue;
            }
            if (MinusculaCaractere(esperado) == MinusculaCaractere(texto[t])) {
                p += largura;
                ++t;
                continue;
            }
        }
        if (estrela == std::wstring_view::npos) return false;
        p = estrela + 1;
        t = ++retorno;
    }
    while (p < padrao.size() && padrao[p] == L'*') ++p;
    return p == padrao.size();
}

CriterioFormula::CriterioFormula(const ValorFormula& criterio)
{
    if (!criterio.EhTexto()) {
        m_valor = criterio.EhVazio() ? ValorFormula::Numero(0.0) : criterio;
        return;
    }
    std::string_view t = criterio.texto;
    struct Prefixo {
        std::string_view texto;
        Comparacao comparacao;
    };
    static const Prefixo prefixos[] = {{"<=", Comparacao::MenorIgual}, {">=", Comparacao::MaiorIgual},
                                       {"<>", Comparacao::Diferente},  {"<", Comparacao::Menor},
                                       {">", Comparacao::Maior},       {"=", Comparacao::Igual}};
    for (const Prefixo& p : prefixos) {
        if (t.substr(0, p.texto.size()) == p.texto) {
            m_comparacao = p.comparacao;
            t.remove_prefix(p.texto.size());
            break;
        }
    }
    if (auto n = TextoParaNumero(t)) {
        m_valor = ValorFormula::Numero(*n);
    } else if (const ValorFormula l = ValorFormula::Texto(std::string(t)); !Falhou(ParaLogico(l).erro)) {
        m_valor = ValorFormula::Logico(ParaLogico(l).logico);
    } else {
        m_valor = ValorFormula::Texto(std::string(t));
        m_curinga = (m_comparacao == Comparacao::Igual || m_comparacao == Comparacao::Diferente) &&
                    t.find_first_of("*?~") != std::string_view::npos;
    }
}

bool CriterioFormula::Atende(const ValorFormula& valor) const
{
    if (m_valor.EhTexto() && m_valor.texto.empty() &&
        (m_comparacao == Comparacao::Igual || m_comparacao == Comparacao::Diferente)) {
        // "=" matches the empty cells, "<>" every cell that is not empty.
        const bool vazio = valor.EhVazio() || (valor.EhTexto() && valor.texto.empty());
        return (m_comparacao == Comparacao::Igual) == vazio;
    }
    if (valor.EhErro()) return false;
    if (m_comparacao == Comparacao::Diferente && valor.EhVazio()) return true;
    if (valor.EhVazio()) return false;
    if (m_valor.tipo != valor.tipo) return m_comparacao == Comparacao::Diferente;
    int c;
    if (m_curinga)
        c = CorrespondeCuringa(Utf8ParaLargo(m_valor.texto), Utf8ParaLargo(valor.texto)) ? 0 : 1;
    else
        c = CompararValores(valor, m_valor);
    switch (m_comparacao) {
    case Comparacao::Igual: return c == 0;
    case Comparacao::Diferente: return c != 0;
    case Comparacao::Menor: return c < 0;
    case Comparacao::Maior: return c > 0;
    case Comparacao::MenorIgual: return c <= 0;
    case Comparacao::MaiorIgual: return c >= 0;
    }
    return false;
}

ErroFormula ParaCadaCorrespondente(const ArgumentosFuncao& a, std::size_t criterios, const CriterioFormula& criterio,
                                   std::size_t somados, const std::function<void(const ValorFormula&)>& usar)
{
    const Operando& c = a[criterios];
    const Operando& s = a[somados];
    std::vector<std::uint64_t> lugares;
    auto guardar = [&](int linha, int coluna) {
        lugares.push_back((static_cast<std::uint64_t>(linha) << 32) | static_cast<std::uint32_t>(coluna));
        return true;
    };
    a.Contexto().ParaCadaValor(c.linha1, c.coluna1, c.linha2, c.coluna2, [&](int l, int col, const ValorFormula&) {
        return guardar(l - c.linha1, col - c.coluna1);
    });
    // An empty criteria cell can meet the criterion ("" or "<>x"): then the values beside empty cells count too.
    if (criterio.Atende(ValorFormula{}))
        a.Contexto().ParaCadaValor(s.linha1, s.coluna1, s.linha1 + c.Linhas() - 1, s.coluna1 + c.Colunas() - 1,
                                   [&](int l, int col, const ValorFormula&) {
                                       return guardar(l - s.linha1, col - s.coluna1);
                                   });
    std::sort(lugares.begin(), lugares.end());
    lugares.erase(std::unique(lugares.begin(), lugares.end()), lugares.end());
    for (std::uint64_t k : lugares) {
        const int l = static_cast<int>(k >> 32), col = static_cast<int>(k & 0xFFFFFFFFu);
        if (!criterio.Atende(a.Celula(criterios, l, col))) continue;
        const ValorFormula v = a.Celula(somados, l, col);
        if (v.EhErro()) return v.erro;
        usar(v);
    }
    return ErroFormula::Nenhum;
}
