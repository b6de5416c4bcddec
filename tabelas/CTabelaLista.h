#pragma once

// One list table of the table editor without any widget: the shown stage's rows as typed cells, loaded from and
// saved to the model, with the editing operations (cell input, add, insert, delete, paste, copy) and the unsaved
// flag. The grid model shows it; tests drive it directly.
//
// Each row keeps the record it was read from, so the fields the table does not show (the swapped share or units of
// the base tables) travel with their row: a deleted row takes them along, a new row has them at 0, and saving
// writes every field from its own row.

#include "tabelas/ColunasTabela.h"

#include "modelo/registros/CInsumoRecord.h"
#include "modelo/registros/CItemCUBRecord.h"
#include "modelo/registros/CItemForaCUBRecord.h"
#include "modelo/registros/CProdutoRecord.h"
#include "plataforma/formulas/FolhaFormulas.h"
#include "plataforma/kit/LocaleNumber.h"

#include <QString>

#include <functional>
#include <optional>
#include <variant>
#include <vector>

class CModeloEmpImob;

namespace tabelas {

class TextosConvertidos;

struct CelulaTabela {
    QString texto;     // text cells: what was typed ("=..." is a formula)
    double numero = 0; // number cells (integers held whole); "Sim"/"Não" cells: 1 or 0
};

struct ItemLista {
    TextoPartilhado texto;
    double valor = 0.0;
    bool operator==(const ItemLista&) const = default;
};

using RegistroLinha = std::variant<CProdutoRecord, CItemCUBRecord, CItemForaCUBRecord, CInsumoRecord, ItemLista>;

struct LinhaTabela {
    std::vector<CelulaTabela> celulas;
    RegistroLinha origem; // the record the row was read from (a new record for a new row)
};

// What a load found worth telling the user; the texts are the program's messages.
struct ResultadoCarga {
    bool vazia = false;       // a swap table with nothing to show: mensagem says so, the grid has no rows
    bool qtdInvalida = false; // the stored count was out of range and has been clamped
    QString mensagem;
};

class CTabelaLista {
public:
    CTabelaLista(int tipoTabela, int tipoEstudo, kit::LocaleNumber numeros = kit::LocaleNumber());

    const LayoutTabela& Layout() const { return m_layout; }
    int TipoTabela() const { return m_layout.tipo; }
    int TipoEstudo() const { return m_tipoEstudo; }
    int Etapa() const { return m_etapa; }
    int Linhas() const { return static_cast<int>(m_linhas.size()); }
    int Colunas() const { return static_cast<int>(m_layout.colunas.size()); }
    const ColunaTabela& Coluna(int c) const { return m_layout.colunas[static_cast<std::size_t>(c)]; }
    const LinhaTabela& Linha(int l) const { return m_linhas[static_cast<std::size_t>(l)]; }
    bool CelulaValida(int linha, int coluna) const;
    const CelulaTabela& Celula(int linha, int coluna) const;
    bool Bloqueada(int linha, int coluna) const { return CelulaValida(linha, coluna) && Coluna(coluna).bloqueada; }

    bool AlteracoesNaoSalvas() const { return m_naoSalvo; }
    void MarcarAlterada() { m_naoSalvo = true; }
    void LimparAlteracoes() { m_naoSalvo = false; }

    // ---- Model ----
    // Reads the stage's rows (kinds 7 and 8: the whole list) and clears the unsaved flag. Engine failures propagate.
    ResultadoCarga Carregar(CModeloEmpImob& modelo, int etapa);
    // Writes the count and every row of the shown stage (or the list), zeroes and stores the results and commits
    // the model once. Only when every write and the commit succeeded is the unsaved flag cleared. A failed commit
    // has shown its own message. Engine failures propagate (the flag stays set).
    enum class Gravacao {
        Gravada,
        Recusada,
        FalhaCommit
    };
    Gravacao Gravar(CModeloEmpImob& modelo);
    // Whether the last Gravar put the rows into the study, even if it failed after that: when memory runs out
    // before they get there, the edits are only in the table. A failure that comes after the file was written
    // (reading it back) leaves the table saved, since the file holds it.
    bool GravouNoEstudo() const { return m_gravouNoEstudo; }
    bool Salvar(CModeloEmpImob& modelo) { return Gravar(modelo) == Gravacao::Gravada; }
    // The records a save writes, in row order (exposed for the save and its tests).
    std::vector<RegistroLinha> Registros() const;

    // ---- Editing; every change marks the table unsaved ----
    // Kinds 3 to 5 mirror their base table's rows: they never add, insert or delete.
    bool PodeIncluir() const { return !m_layout.permuta && Linhas() < kMaxLinhasEtapa; }
    int MaxInserir() const { return m_layout.permuta ? 0 : kMaxLinhasEtapa - Linhas(); }
    // Appends qtd new rows; false (nothing added) beyond the row cap or in a swap table.
    bool Incluir(int qtd = 1);
    // Removes the given rows; false when that would remove every row, in a swap table, or with nothing valid given.
    bool PodeExcluir(const std::vector<int>& linhas) const;
    bool Excluir(std::vector<int> linhas);

    // The user's input for one cell, as typed: text cells take it as it is, number cells read it with the user's
    // separators, "Sim"/"Não" cells take either word. False (nothing changed) for a locked or missing cell or a text
    // that is not a value of the cell; MotivoRecusa then says why, for the user. The same value again is accepted
    // and changes nothing (the table stays saved).
    bool Editar(int linha, int coluna, const QString& digitado);
    QString MotivoRecusa(int linha, int coluna, const QString& digitado) const;
    // Sets a cell directly: texts for text cells, numbers otherwise. Locked cells are kept.
    bool DefinirTexto(int linha, int coluna, const QString& texto);
    bool DefinirNumero(int linha, int coluna, double numero);

    // Tab-separated lines from the anchor cell down and right; cells outside the grid are skipped, no rows are
    // added. Each cell takes what typing would take (an empty one its empty value); a text the cell refuses (a
    // word in a number column, a number out of the column's range, a text too long) or a text for a locked cell
    // leaves the cell as it was, and is counted in `recusadas`; `motivo` names each refused cell, one a line (its
    // row, then why: the column and its range, the word that is no number, the locked column), the first
    // kMotivosColagem of them and then how many more; empty when none was refused. True when the paste ran (anchor
    // in the grid and some text).
    static constexpr int kMotivosColagem = 5;
    bool Colar(int linhaAncora, int colunaAncora, const QString& texto, int* recusadas = nullptr,
               QString* motivo = nullptr);

    // Undo: every edit, add, delete and paste can be taken back, the last first, until the stage is loaded again.
    bool PodeDesfazer() const { return !m_desfazer.empty(); }
    bool Desfazer();
    // Why the first formula refused for its length since the last call was refused ("" when none was), taken
    // once: a load tells it in its message, an edit or a paste through this.
    QString TomarAvisoFormula();
    // Text for the clipboard of the block of cells: tab-separated plain text that Colar reads back exactly (numbers
    // without grouping and with every digit they need), and an HTML table with every text escaped.
    struct Copia {
        QString texto;
        QString html;
    };
    Copia Copiar(int linha0, int coluna0, int linha1, int coluna1) const;

    // The text a cell shows: a text cell's formula as calculated (numbers with the user's decimal separator, errors
    // as their literal), else its text; numbers with their decimals; "Sim"/"Não".
    QString TextoExibido(int linha, int coluna) const;
    // What a save stores for a text cell: what it shows, or the typed text when its formula gives an error.
    QString TextoGravado(int linha, int coluna) const;
    bool EhFormula(int linha, int coluna) const;
    // What the cell editor starts with: the typed text (the formula), numbers with every digit they hold and no
    // groups, "Sim"/"Não".
    QString TextoEdicao(int linha, int coluna) const;
    // The formula sheet behind the grid: cell (row + 1, column + 1) of the sheet is the grid's cell (row, column).
    const FolhaFormulas& Folha() const { return m_folha; }

    // Called after every change of cells or rows (batch: once per operation).
    std::function<void()> aoAlterar;

    const kit::LocaleNumber& Numeros() const { return m_numeros; }
    static int Decimais(const ColunaTabela& coluna);

private:
    LinhaTabela NovaLinha() const;
    void PreencherCelulas(LinhaTabela& linha, TextosConvertidos& textos) const;
    RegistroLinha RegistroDaLinha(int l) const;
    bool ValorDeTexto(const ColunaTabela& coluna, const QString& texto, double& numero, bool estrito) const;
    // Why a cell cannot take the value ("" when it can): a number below 0 or beyond its column's limit, swapped
    // units beyond the product's units, a text longer than a cell of the file holds.
    QString MotivoNumero(int linha, int coluna, double numero) const;
    QString MotivoTexto(int coluna, const QString& texto) const;
    void Alterou();
    // The table as the file now holds it: saved, and every earlier state unsaved.
    void MarcarGravada();
    // Puts a cell into the formula sheet; EnviarTudo refills the sheet from every row.
    void EnviarCelula(int linha, int coluna);
    void EnviarTudo();
    // The texts of the formula cells again from the sheet, after it rewrote their references.
    void RelerFormulas();
    enum class Mudanca {
        Recusada,
        Igual,
        Alterada
    };
    Mudanca GravarTexto(int linha, int coluna, const QString& texto);
    Mudanca GravarNumero(int linha, int coluna, double numero);
    // What the rows were before an operation, for its undo; kept only when the operation changed something.
    struct Estado {
        std::vector<LinhaTabela> linhas;
        bool naoSalvo = false;
    };
    Estado EstadoAtual() const { return {m_linhas, m_naoSalvo}; }
    void GuardarParaDesfazer(Estado estado);
    static constexpr std::size_t kMaxDesfazer = 50;

    LayoutTabela m_layout;
    int m_tipoEstudo;
    int m_etapa = 0;
    std::vector<LinhaTabela> m_linhas;
    bool m_naoSalvo = false;
    bool m_gravouNoEstudo = false;
    std::vector<Estado> m_desfazer;
    kit::LocaleNumber m_numeros;
    FolhaFormulas m_folha;
    QString m_avisoFormula;
};

} // namespace tabelas
