/*
 * Turns a formula's text, without its "=", into a postfix program. TokenizarFormula supplies the
 * tokens, and a recursive-descent Compilador emits each operand's instructions before those of its
 * operator. Along the way it records the single cells and the ranges the formula names, for the
 * sheet's dependency tracking. Compilation gives no program on an empty token list, leftover
 * tokens, an unclosed parenthesis, nesting deeper than MaxAninhamentoFormula, or a known function
 * called with too few or too many arguments. Bare names and unknown functions still compile, to
 * SemValor instructions.
 */
#include "plataforma/formulas/CatalogoFuncoes.h"
#include "plataforma/formulas/FormulaCompilada.h"

namespace {

// Precedence levels of the binary operators, loosest first: comparison, "&", "+ -", "* /", "^". Signs bind
// tighter than "^" (-2^2 is 4) and "%" tighter still, as spreadsheets have it.
int Nivel(OperadorFormula op)
{
    switch (op) {
    case OperadorFormula::Igual:
    case OperadorFormula::Diferente:
    case OperadorFormula::Menor:
    case OperadorFormula::Maior:
    case OperadorFormula::MenorIgual:
    case OperadorFormula::MaiorIgual: return 0;
    case OperadorFormula::Concatenacao: return 1;
    case OperadorFormula::Soma:
    case OperadorFormula::Subtracao: return 2;
    case OperadorFormula::Multiplicacao:
    case OperadorFormula::Divisao: return 3;
    case OperadorFormula::Potencia: return 4;
    // -1 matches no binary level in Expressao, so "%" is only ever taken by Unario as a postfix
    // operator.
    case OperadorFormula::Percentual: return -1;
    }
    return -1;
}
// Expressao(kNiveis) is the level tighter than "^" and hands over to Unario.
constexpr int kNiveis = 5;

class Compilador {
public:
    // Only a reference to the tokens is kept, so they must outlive the compiler.
    explicit Compilador(const std::vector<TokenFormula>& tokens) : m_tokens(tokens) {}

    bool Compilar()
    {
        if (m_tokens.empty()) return false;
        // One expression must consume every token: "1 2" parses "1" and fails with a token left.
        return Expressao(0) && m_pos == m_tokens.size();
    }

    FormulaCompilada formula;

private:
    const TokenFormula* Atual() const { return m_pos < m_tokens.size() ? &m_tokens[m_pos] : nullptr; }
    bool Eh(TipoToken tipo) const { return Atual() && Atual()->tipo == tipo; }

    void Emitir(InstrucaoFormula i) { formula.instrucoes.push_back(std::move(i)); }

    // Each level parses its operands at the next tighter level and loops, so operators of one
    // level group to the left: "1-2-3" emits 1 2 - 3 -, and "2^3^2" is (2^3)^2.
    bool Expressao(int nivel)
    {
        if (nivel == kNiveis) return Unario();
        if (!Expressao(nivel + 1)) return false;
        while (Eh(TipoToken::Operador) && Nivel(Atual()->operador) == nivel) {
            const OperadorFormula op = Atual()->operador;
            ++m_pos;
            if (!Expressao(nivel + 1)) return false;
            InstrucaoFormula i;
            i.tipo = TipoInstrucao::Binario;
            i.operador = op;
            Emitir(std::move(i));
        }
        return true;
    }

    bool Unario()
    {
        // Signs recurse on themselves, so "--1" emits two negations; a unary "+" emits nothing.
        // Each sign counts toward the nesting limit, so a long run of signs fails.
        if (Eh(TipoToken::Operador) &&
            (Atual()->operador == OperadorFormula::Subtracao || Atual()->operador == OperadorFormula::Soma)) {
            const bool negativo = Atual()->operador == OperadorFormula::Subtracao;
            ++m_pos;
            if (++m_profundidade > MaxAninhamentoFormula || !Unario()) return false;
            --m_profundidade;
            if (negativo) {
                InstrucaoFormula i;
                i.tipo = TipoInstrucao::Negacao;
                Emitir(std::move(i));
            }
            return true;
        }
        // A sign applies to a primary and its "%" only, and "^" is parsed above that. So "-2^2" is
        // (-2)^2 and "-5%" emits 5, Percentual, Negacao.
        if (!Primario()) return false;
        while (Eh(TipoToken::Operador) && Atual()->operador == OperadorFormula::Percentual) {
            ++m_pos;
            InstrucaoFormula i;
            i.tipo = TipoInstrucao::Percentual;
            Emitir(std::move(i));
        }
        return true;
    }

    bool Primario()
    {
        const TokenFormula* t = Atual();
        if (!t) return false;
        InstrucaoFormula i;
        switch (t->tipo) {
        case TipoToken::Numero: i.valor = ValorFormula::Numero(t->numero); break;
        case TipoToken::Texto: i.valor = ValorFormula::Texto(t->texto); break;
        case TipoToken::Logico: i.valor = ValorFormula::Logico(t->logico); break;
        case TipoToken::Erro: i.valor = ValorFormula::Erro(t->erro); break;
        // A bare name does not fail compilation; it becomes an instruction with no value.
        case TipoToken::Nome: i.tipo = TipoInstrucao::SemValor; break;
        case TipoToken::Referencia:
            i.tipo = TipoInstrucao::Referencia;
            i.intervalo = t->intervalo;
            // A single cell is recorded by its start alone, which the sheet links as a direct
            // precedent; a range is recorded whole for the range index.
            formula.celulas.push_back(t->intervalo.inicio);
            break;
        case TipoToken::Intervalo:
            i.tipo = TipoInstrucao::Intervalo;
            i.intervalo = t->intervalo;
            formula.intervalos.push_back(t->intervalo);
            break;
        case TipoToken::AbreParenteses: {
            ++m_pos;
            // Parentheses restart at the loosest level and emit no instruction of their own.
            if (++m_profundidade > MaxAninhamentoFormula || !Expressao(0) || !Eh(TipoToken::FechaParenteses))
                return false;
            --m_profundidade;
            ++m_pos;
            return true;
        }
        case TipoToken::Funcao: return Chamada();
        default: return false;
        }
        ++m_pos;
        Emitir(std::move(i));
        return true;
    }

    bool Chamada()
    {
        const std::string nome = Atual()->texto;
        // The token after the name is skipped without being checked.
        m_pos += 2; // the name and its "("
        if (++m_profundidade > MaxAninhamentoFormula) return false;
        int argumentos = 0;
        // "F()" has zero arguments. An empty slot before a separator or ")" becomes an Omitido
        // instruction, so "F(,)" has two arguments and "F(1,)" has two, the second omitted.
        if (Eh(TipoToken::FechaParenteses)) {
            ++m_pos;
        } else {
            for (;;) {
                if (Eh(TipoToken::Separador) || Eh(TipoToken::FechaParenteses)) {
                    InstrucaoFormula o;
                    o.tipo = TipoInstrucao::Omitido;
                    Emitir(std::move(o));
                } else if (!Expressao(0)) {
                    return false;
                }
                ++argumentos;
                if (Eh(TipoToken::Separador)) {
                    ++m_pos;
                    continue;
                }
                if (!Eh(TipoToken::FechaParenteses)) return false;
                ++m_pos;
                break;
            }
        }
        --m_profundidade;
        InstrucaoFormula i;
        i.argumentos = argumentos;
        // The function is looked up only after its arguments are compiled, and argument counts are
        // checked only for known functions. An unknown function keeps its compiled arguments and
        // its count, but becomes SemValor.
        i.funcao = ProcurarFuncao(nome);
        if (i.funcao) {
            if (argumentos < i.funcao->minParametros ||
                (i.funcao->maxParametros >= 0 && argumentos > i.funcao->maxParametros))
                return false;
            i.tipo = TipoInstrucao::Chamada;
        } else {
            i.tipo = TipoInstrucao::SemValor;
        }
        Emitir(std::move(i));
        return true;
    }

    const std::vector<TokenFormula>& m_tokens;
    std::size_t m_pos = 0;
    int m_profundidade = 0;
};

} // namespace

// motivo goes only to the tokenizer; a failure in parsing returns no program without writing it.
std::optional<FormulaCompilada> CompilarFormula(std::string_view texto, std::string* motivo)
{
    auto tokens = TokenizarFormula(texto, motivo);
    if (!tokens) return {};
    Compilador c(*tokens);
    if (!c.Compilar()) return {};
    return std::move(c.formula);
}
