/*
 * Parses a criterion once into a comparison and an operand, then tests values against them. A
 * non-text criterion is an equality test on that value, and an empty one an equality test on 0. A
 * text criterion loses a leading operator, and the rest becomes a number, a boolean or a text.
 * With "=" or "<>", a text holding "*", "?" or "~" is matched as a wildcard pattern.
 */
#include "plataforma/formulas/CriterioFormula.h"

#include "plataforma/formulas/ArgumentosFuncao.h"
#include "plataforma/formulas/AvaliadorFormula.h"
#include "plataforma/formulas/FuncoesComuns.h"
#include "plataforma/formulas/TextoUtf8.h"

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
    // Two-character operators are tried first, so "<=5" is not read as "<" followed by "=5".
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
    // The operand after the operator is read as a number when possible: ">=2" compares with the
    // number 2, not the text "2".
    if (auto n = TextoParaNumero(t)) {
        m_valor = ValorFormula::Numero(*n);
    } else if (const ValorFormula l = ValorFormula::Texto(std::string(t)); !Falhou(ParaLogico(l).erro)) {
        m_valor = ValorFormula::Logico(ParaLogico(l).logico);
    } else {
        m_valor = ValorFormula::Texto(std::string(t));
        // Wildcards are used only for "=" and "<>", because a pattern match gives only equal or
        // not equal.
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
    // "<>" counts empty cells; every other comparison skips them.
    if (m_comparacao == Comparacao::Diferente && valor.EhVazio()) return true;
    if (valor.EhVazio()) return false;
    // A value of another kind meets only "<>": "<5" never counts a text or a boolean.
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
