#pragma once

// The common body of the two per-element credit pages (production financing per stage, loans per loan): a selector,
// the element's choices and numbers, the shares of the first three instalments with the rest ("Demais") derived,
// the two nominal rates shown as annual percentages over the stored monthly rates, and the expenses as a share of
// the credit and as money. Switching the element writes the one left; the window's save writes the one shown.
// Shares of the first three instalments past 100 % are refused (the rest would go negative).

#include "editor/paginas/CCamposPagina.h"
#include "editor/paginas/CPaginaEditor.h"

#include <QStringList>
#include <array>
#include <span>
#include <vector>

class CCampoCombo;
class QComboBox;
class QGridLayout;
namespace kit {
class NumericEdit;
}

class CPaginaCredito : public CPaginaEditor {
    Q_OBJECT
public:
    struct Combo {
        const char* nome;
        const char* rotulo;
        QStringList itens;
        AcessoInteiro campo;
        int mostradoForaDaLista; // the item a code outside the list shows (-1: none)
    };
    struct Config {
        PaginaPropriedades pagina;
        int* flag;      // the page's modified flag in the record
        int quantidade; // stages or loans
        const char* formatoSeletor;
        const char* rotuloSeletor;
        std::span<const DescritorCampo> campos;
        std::vector<Combo> combos;
        // Top rows, in order: combo or field names.
        std::vector<const char*> linhas;
        std::array<const char*, 3> parcelas;
        AcessoReal demais;
        std::array<const char*, 2> taxas;
        std::vector<const char*> linhasTaxas; // rows under the rates (a grace term, say)
        const char* tituloDespesas;
        std::span<const std::array<const char*, 2>> despesas; // (share, money)
        bool despesasAntesDasParcelas;
    };

    void CarregarDados() override;
    bool GravarDados() override;

    // 100 − (1º + 2º + 3º), in the shown percentages.
    double DemaisMostrado() const;

protected:
    CPaginaCredito(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai, Config config);

    bool GravarElemento(int elemento) override;
    void MostrarElemento(int elemento) override;

private:
    void RecalcularDemais();

    Config m_config;
    CCamposPagina* m_campos;
    std::vector<CCampoCombo*> m_combos;
    QComboBox* m_seletor;
    kit::NumericEdit* m_demais;
    bool m_demaisRecalculado = false;
};
