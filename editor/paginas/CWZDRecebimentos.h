#pragma once

// The receivables page: per stage, whether the sales are received by the works schedule or in instalments, the
// share of the price under each of twelve conditions with their counts, months and interest flag (a grid, written
// when the stage is saved), and the stage's appreciation, correction, real interest, securitisation and
// amortisation settings (a property grid, written as they change). A stage is saved only when its twelve shares
// add up to 100 % (within the cells' resolution), each share lies within 0-100 % and each count within 0-1000 (the
// domains of those figures); otherwise the stage stays shown, with nothing lost.

#include "editor/paginas/CPaginaEditor.h"
#include "editor/paginas/FaixaCampo.h"

#include <array>

class QComboBox;
class QRadioButton;
namespace kit {
class NumericGrid;
class PropertyGrid;
} // namespace kit

class CWZDRecebimentos : public CPaginaEditor {
    Q_OBJECT
public:
    static constexpr int kCondicoes = 12;

    CWZDRecebimentos(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);

    void CarregarDados() override;
    bool GravarDados() override;

    kit::NumericGrid* Grade() const { return m_grade; }
    kit::PropertyGrid* Propriedades() const { return m_propriedades; }

    // Whether a count cell of the conditions grid edits a field (the others are locked and show nothing).
    static bool CelulaAberta(int linha, int coluna);
    // Whether twelve shares in percent add up to 100 within the cells' four decimals.
    static bool SomaFechaEm100(double soma);

protected:
    bool GravarElemento(int etapa) override;
    void MostrarElemento(int etapa) override;

private:
    void CriarPropriedades();
    void AoMudarPropriedade(int id);
    void AplicarModo();
    int* CampoDaCelula(int linha, int coluna, std::size_t etapa) const;
    // What a share or a count cell of the stage takes (as shown): its field's domain. A refusal says the page's own
    // words, then the cell, the value and the range.
    FaixaCampo FaixaDaCelula(int linha, int coluna, std::size_t etapa) const;
    QString MensagemRecusa(int linha, int coluna, double valor, std::size_t etapa) const;

    QComboBox* m_etapa;
    QRadioButton* m_conformeCronograma;
    QRadioButton* m_parcelado;
    kit::NumericGrid* m_grade;
    kit::PropertyGrid* m_propriedades;
    bool m_modoEscolhido = false;
    bool m_taxasEditadas = false;
    std::array<std::array<bool, 7>, kCondicoes> m_editadas{};
    // What each share and count cell held before the user's last edit: a refused entry shows it again.
    std::array<std::array<double, 7>, kCondicoes> m_aceitos{};
};
