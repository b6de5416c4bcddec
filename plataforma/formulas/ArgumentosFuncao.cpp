/*
 * Converts formula values to the number, text or boolean an operator or function wants, each
 * conversion returning an error code instead of throwing. ValorEscalar reduces a range operand to
 * one cell by implicit intersection. ArgumentosFuncao reads range cells through the
 * ContextoFormula, and LinhasUsadas and ColunasUsadas limit a walk to the part of the sheet that
 * holds values.
 */
#include "plataforma/formulas/ArgumentosFuncao.h"

#include "plataforma/formulas/TextoUtf8.h"

#include <algorithm>

NumeroOuErro ParaNumero(const ValorFormula& valor)
{
    switch (valor.tipo) {
    case TipoValorFormula::Vazio: return {};
    case TipoValorFormula::Numero: return {valor.numero};
    case TipoValorFormula::Logico: return {valor.logico ? 1.0 : 0.0};
    // An error keeps its code with the number 0; callers check erro before using the number.
    case TipoValorFormula::Erro: return {0.0, valor.erro};
    case TipoValorFormula::Texto:
        if (auto n = TextoParaNumero(valor.texto)) return {*n};
        // A text that does not read as a number gives #VALUE!.
        return {0.0, ErroFormula::Valor};
    }
    return {};
}

TextoOuErro ParaTexto(const ValorFormula& valor)
{
    if (valor.EhErro()) return {{}, valor.erro};
    return {TextoDoValor(valor)};
}

LogicoOuErro ParaLogico(const ValorFormula& valor)
{
    switch (valor.tipo) {
    case TipoValorFormula::Vazio: return {};
    case TipoValorFormula::Numero: return {valor.numero != 0.0};
    case TipoValorFormula::Logico: return {valor.logico};
    case TipoValorFormula::Erro: return {false, valor.erro};
    case TipoValorFormula::Texto: {
        // Uppercasing first lets "true" and "True" read as TRUE.
        const std::string t = MaiusculasAscii(valor.texto);
        if (t == "TRUE") return {true};
        if (t == "FALSE") return {false};
        return {false, ErroFormula::Valor};
    }
    }
    return {};
}

ValorFormula ValorEscalar(const Operando& operando, const ContextoFormula& contexto)
{
    if (!operando.intervalo) return operando.valor;
    if (operando.linha1 == operando.linha2 && operando.coluna1 == operando.coluna2)
        return contexto.ValorCelula(operando.linha1, operando.coluna1);
    // Example: B1:B10 evaluated in row 4 gives B4; evaluated in row 12 it falls through to
    // #VALUE!.
    if (operando.coluna1 == operando.coluna2 && contexto.linha >= operando.linha1 && contexto.linha <= operando.linha2)
        return contexto.ValorCelula(contexto.linha, operando.coluna1);
    if (operando.linha1 == operando.linha2 && contexto.coluna >= operando.coluna1 &&
        contexto.coluna <= operando.coluna2)
        return contexto.ValorCelula(operando.linha1, contexto.coluna);
    return ValorFormula::Erro(ErroFormula::Valor);
}

ValorFormula ArgumentosFuncao::Celula(std::size_t i, int linha, int coluna) const
{
    const Operando& o = m_operandos[i];
    if (!o.intervalo) return o.valor;
    // linha and coluna are offsets from the range's first cell, so (0,0) reads (linha1, coluna1);
    // a non-range operand gives its one value for any offset.
    return m_contexto.ValorCelula(o.linha1 + linha, o.coluna1 + coluna);
}

int ArgumentosFuncao::LinhasUsadas(std::size_t i) const
{
    const Operando& o = m_operandos[i];
    if (!o.intervalo) return 1;
    // Example: A1:A1000 with last used row 12 gives min(1000, 12) - 1 + 1 = 12; a range starting
    // below the last used row gives 0 through max.
    const int ultima = std::min(o.linha2, m_contexto.UltimaLinhaUsada(o.coluna1, o.coluna2));
    return std::max(0, ultima - o.linha1 + 1);
}

int ArgumentosFuncao::ColunasUsadas(std::size_t i) const
{
    const Operando& o = m_operandos[i];
    if (!o.intervalo) return 1;
    const int ultima = std::min(o.coluna2, m_contexto.UltimaColunaUsada());
    return std::max(0, ultima - o.coluna1 + 1);
}
