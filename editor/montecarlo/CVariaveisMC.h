#pragma once

// The variables of one Monte Carlo editor session and its "changed" flag. The flag is raised only by real edits
// (a distribution or parameter that differs, an added, renamed or deleted variable, a binding applied): opening
// and closing the editor must not make the program discard the stored scenario results.
//
// Deleted variables stay in the list, marked, so that the list entries keep pointing at the same variables.

#include "editor/ExportacoesCorvimed.h"
#include "modelo/registros/MCVariavel.h"

#include <vector>

// Which parameter fields a distribution uses.
struct CamposDistribuicaoMC {
    bool media = false;
    bool desvio = false;
    bool inferior = false;
    bool superior = false;
};
CamposDistribuicaoMC CamposDaDistribuicao(int distribuicao);

class CVariaveisMC {
public:
    enum class Parametro {
        Media,
        Desvio,
        Inferior,
        Superior
    };

    CVariaveisMC() = default;
    explicit CVariaveisMC(std::vector<MCVariavel> variaveis) : m_variaveis(std::move(variaveis)) {}
    // The caller's columns, none marked removed; a null record or a count below 1 gives an empty list.
    static CVariaveisMC DeOpcoes(const MCOpcoesIn* opcoes);

    int Quantidade() const { return static_cast<int>(m_variaveis.size()); }
    bool Valida(int i) const { return i >= 0 && i < Quantidade(); }
    const MCVariavel& operator[](int i) const { return m_variaveis.at(static_cast<std::size_t>(i)); }
    MCVariavel& Editar(int i) { return m_variaveis.at(static_cast<std::size_t>(i)); }
    const std::vector<MCVariavel>& Lista() const { return m_variaveis; }

    bool Alterada() const { return m_alterada; }
    void MarcarAlterada() { m_alterada = true; }

    // Appends a variable with everything else 0; returns its index. `edicao` says whether the user added it
    // (a change) or the editor did, to have something to show.
    int Adicionar(const TextoLargo& nome, const TextoLargo& descricao, bool edicao = true);
    void Renomear(int i, const TextoLargo& nome);
    void Remover(int i);
    void DefinirDistribuicao(int i, int distribuicao);
    void DefinirParametro(int i, Parametro p, double valor);

    int QtdMantidas() const;
    // The first kept variable without a name, or -1.
    int PrimeiraSemNome() const;
    // The kept variables in list order, as the program receives them.
    std::vector<MCVariavel> Mantidas() const;

private:
    std::vector<MCVariavel> m_variaveis;
    bool m_alterada = false;
};
