#pragma once

// Binding Monte Carlo variables to quantities of the model, read through the program's callbacks. Origin, stage,
// item and value choice change in the variables as the user picks them; Cancelar puts back what every touched
// variable had, and Aplicar reads, for each touched variable, its own stage's list and value.
//
// No callback is ever called with a stage outside the model's stages or an item beyond the stage's list: a
// variable whose origin needs a stage is refused without one, and an item beyond the list reads as a missing
// product or item.

#include "editor/ExportacoesCorvimed.h"
#include "editor/montecarlo/CVariaveisMC.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>

class CAssociacaoMC {
public:
    // A product of a stage: its label and its four sale prices (minimum, medium, maximum, arbitrated).
    struct Produto {
        QString rotulo;
        std::array<double, 4> precos{};
    };
    // An item outside the CUB: its label, its share of the subtotal and its total spend.
    struct ItemForaCUB {
        QString rotulo;
        double percentual = 0.0;
        double gastoTotal = 0.0;
    };

    CAssociacaoMC(CVariaveisMC& variaveis, const funcMC& funcoes) : m_variaveis(variaveis), m_funcoes(funcoes) {}

    static bool ExigeEtapa(int origem) { return origem >= OrigemMC::PrecoVenda && origem <= OrigemMC::PrazoObras; }
    int QtdEtapas() const { return m_funcoes.QtdEtapas; }

    void DefinirOrigem(int variavel, int origem);
    void DefinirEtapa(int variavel, int etapa);
    void DefinirItem(int variavel, int item);
    void DefinirEscolhaValor(int variavel, int escolha);
    bool Marcada(int variavel) const { return m_anteriores.count(variavel) != 0; }

    // The lists of a stage counted from 1 (empty for a stage the model does not have).
    std::vector<Produto> Produtos(int etapa) const;
    std::vector<ItemForaCUB> ItensForaCUB(int etapa) const;
    // The labels the item list shows for an origin and stage (empty but for origins 1 and 5).
    QStringList RotulosItens(int origem, int etapa) const;

    // Reads the value, label and description of every touched variable; the refusal's message (nothing written,
    // nothing lost) or an empty text. A binding applied marks the editor changed.
    QString Aplicar();
    // Every touched variable gets back its origin, stage, item and value choice.
    void Cancelar();

private:
    struct Escolhas {
        int origem, etapa, item, escolha;
    };
    void Marcar(int variavel);
    bool EtapaValida(int etapa) const { return etapa >= 1 && etapa <= m_funcoes.QtdEtapas; }
    void AplicarEm(MCVariavel& v) const;

    CVariaveisMC& m_variaveis;
    const funcMC& m_funcoes;
    std::map<int, Escolhas> m_anteriores; // touched variables and what they had when the dialog opened
};
