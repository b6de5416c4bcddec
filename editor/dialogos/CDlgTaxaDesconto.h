#pragma once

// The discount-rate dialog: the method whose rate discounts the cash flow, the inputs of all eight methods in one
// property grid (a group per method, shown or hidden by its box), the resulting annual rate and its monthly
// equivalent, and the two MTIR rates. Grid values go into the caller's record as they change; the MTIR rates, refused
// on leaving the field as every other figure is, only with "Aplicar". "Fechar" puts the record back as it came in, so
// nobody reads values the user did not confirm.

#include "modelo/registros/p_TaxaDesconto.h"
#include "plataforma/kit/ResizableDialog.h"

#include <array>
#include <utility>

class CGradeRegistro;
class QCheckBox;
class QComboBox;
class QLabel;
namespace kit {
class NumericEdit;
class PropertyGrid;
} // namespace kit
namespace quadro {
class IMessageService;
}

class CDlgTaxaDesconto : public kit::ResizableDialog {
    Q_OBJECT
public:
    static constexpr int kQtdMetodos = 8;

    CDlgTaxaDesconto(p_TaxaDesconto& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);
    ~CDlgTaxaDesconto() override;

    kit::PropertyGrid* Grade() const { return m_grade; }
    QComboBox* Metodo() const { return m_metodo; }
    QCheckBox* Exibir(int metodo) const { return m_exibir[static_cast<std::size_t>(metodo)]; }
    QCheckBox* Todas() const { return m_todas; }
    // The rates shown, as printed: "15.6000".
    QString TextoAnual() const;
    QString TextoMensal() const;
    bool GrupoVisivel(int metodo) const;

    void accept() override;
    void reject() override;

private:
    void CriarGrade();
    void MostrarTaxa();
    void AoEscolherMetodo(int indice);
    void AoMarcarExibir(int metodo, bool marcado);
    void AoMarcarTodas(bool marcado);
    // The two MTIR fields with the members they go into at "Aplicar".
    std::array<std::pair<kit::NumericEdit*, double p_TaxaDesconto::*>, 2> CamposMtir() const;
    bool AceitarMtir(kit::NumericEdit* campo, double p_TaxaDesconto::*membro);
    void AoSairMtir(kit::NumericEdit* campo, double p_TaxaDesconto::*membro);

    p_TaxaDesconto& m_registro;
    const p_TaxaDesconto m_entrada;
    quadro::IMessageService& m_mensagens;
    kit::PropertyGrid* m_grade;
    CGradeRegistro* m_ligacao = nullptr;
    QComboBox* m_metodo;
    std::array<QCheckBox*, kQtdMetodos> m_exibir{};
    QCheckBox* m_todas;
    std::array<int, kQtdMetodos> m_grupos{};
    QLabel* m_anual;
    QLabel* m_mensal;
    kit::NumericEdit* m_reinvestimento;
    kit::NumericEdit* m_financiamento;
    // What each MTIR field last held that was taken (or came in): a refusal puts it back.
    std::array<double, 2> m_mtirAceito{m_registro.MtirReinvestimento, m_registro.MtirFinanciamento};
};
