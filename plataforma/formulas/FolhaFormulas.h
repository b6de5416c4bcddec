#pragma once

#include "plataforma/formulas/ValorFormula.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FormulaCompilada;

// One sheet of cells that hold constants or formulas, calculated in dependency order: a change recalculates the
// formulas that depend on it, directly or through others, and nothing else. A formula that takes part in a cycle
// gets #REF!, as do the others of its cycle; the calculation never recurses from cell to cell, so chains of any
// length are safe. Rows and columns count from 1.
class FolhaFormulas {
public:
    FolhaFormulas();
    ~FolhaFormulas();
    FolhaFormulas(const FolhaFormulas&) = delete;
    FolhaFormulas& operator=(const FolhaFormulas&) = delete;

    // What a user types: "=..." is a formula, "'..." a text kept as typed after the apostrophe, a number with "."
    // as the decimal point a number, TRUE or FALSE a boolean, "" empties the cell, anything else is a text.
    // Returns false when a formula does not parse: the cell keeps its text and shows #NAME?. Cells outside the
    // sheet's limits are ignored (and false returned). A formula past the length limits is not parsed at all;
    // motivo, when given, then receives why (in Portuguese).
    bool DefinirEntrada(int linha, int coluna, std::string_view texto, std::string* motivo = nullptr);
    // A typed constant, numbers bit for bit (as read from a model file).
    void DefinirValor(int linha, int coluna, const ValorFormula& valor);
    void Limpar(int linha, int coluna);
    // Every cell emptied.
    void LimparTudo();

    // Between these two calls the changes are only recorded; ConcluirLote recalculates once for all of them.
    // Nested pairs count: the outermost ConcluirLote calculates.
    void IniciarLote();
    void ConcluirLote();

    // The value of a cell: empty for a cell never written.
    const ValorFormula& Valor(int linha, int coluna) const;
    // What the cell shows (TextoDoValor).
    std::string TextoExibicao(int linha, int coluna) const;
    bool EhFormula(int linha, int coluna) const;
    // "=SUM(A1:A3)" for a formula cell, "" otherwise.
    std::string TextoFormula(int linha, int coluna) const;
    // What the formula bar shows: the formula text, or the constant written as DefinirEntrada would read it back.
    std::string Entrada(int linha, int coluna) const;

    // Inserts `quantidade` empty rows before `linha`, or deletes rows linha .. linha + quantidade - 1, moving the
    // cells below and rewriting every formula's references: references into deleted rows become #REF!, ranges
    // grow or shrink. Then everything is recalculated.
    void InserirLinhas(int linha, int quantidade);
    void ExcluirLinhas(int linha, int quantidade);
    // Rows in any order, repeats ignored, all deleted at once: what deleting them one by one, highest first,
    // would leave, for the cost of one.
    void ExcluirLinhas(std::vector<int> linhas);

    // Every formula again (after the clock moved, for TODAY and NOW).
    void Recalcular();
    // The clock of TODAY and NOW as a serial day with the time as its fraction; the system's local time when
    // not set.
    void DefinirRelogio(std::function<double()> relogio);

    // The last row and column that hold a cell (0 when the sheet is empty).
    int UltimaLinha() const;
    int UltimaColuna() const;
    // How many formulas the last calculation evaluated.
    std::size_t FormulasCalculadas() const { return m_calculadas; }

private:
    struct Celula;
    struct EntradaIntervalo;
    class Contexto;

    Celula* Procurar(int linha, int coluna);
    const Celula* Procurar(int linha, int coluna) const;
    std::uint32_t ObterId(int linha, int coluna);
    void DefinirConteudo(std::uint32_t id, std::string formula, ValorFormula valor);
    // The formula last compiled in the column, when a cell still holds it and its text is `texto`.
    bool FormulaRecente(int coluna, std::string_view texto, std::shared_ptr<const std::string>& formula,
                        std::shared_ptr<const FormulaCompilada>& compilada) const;
    void LembrarFormula(int coluna, const std::shared_ptr<const std::string>& formula,
                        const std::shared_ptr<const FormulaCompilada>& compilada);
    void Ligar(std::uint32_t id);
    void Desligar(std::uint32_t id);
    void Alterada(std::uint32_t id);
    void ReconstruirIntervalos();
    void Dependentes(std::uint32_t id, std::vector<std::uint32_t>& saida);
    void Calcular(const std::vector<std::uint32_t>& alteradas);
    void Remontar(const std::function<int(int)>& novaLinha,
                  const std::function<std::string(const std::string&)>& ajustar);

    std::vector<Celula> m_celulas;
    // [column - 1][row - 1]: the cell's id + 1, 0 where there is none.
    std::vector<std::vector<std::uint32_t>> m_grade;
    // Formulas that read ranges, by each column their range covers; ranges wider than a few columns in one list.
    std::vector<std::vector<EntradaIntervalo>> m_intervalosPorColuna;
    std::vector<EntradaIntervalo> m_intervalosLargos;
    bool m_intervalosDesatualizados = false;

    // Per column, the last formula compiled there: rows that repeat it share it instead of compiling it again.
    struct FormulaRecenteColuna {
        std::weak_ptr<const std::string> formula;
        std::weak_ptr<const FormulaCompilada> compilada;
    };
    std::vector<FormulaRecenteColuna> m_recentes;

    std::vector<std::uint32_t> m_alteradas;
    int m_lote = 0;
    std::uint32_t m_geracao = 0;
    std::size_t m_calculadas = 0;
    std::function<double()> m_relogio;
};
