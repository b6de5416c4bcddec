#pragma once

// The tax dialog: the tax regime and, in one property grid of five groups (SPE, turnover, taxable profit, property
// taxes with their four fees, works cost), every rate and land fee. Values go into the caller's record as they
// change; "Aplicar" keeps them, "Fechar" puts the record back as it came in.

#include "modelo/registros/p_Impostos.h"
#include "plataforma/kit/ResizableDialog.h"

#include <array>

class CGradeRegistro;
class QCheckBox;
class QComboBox;
namespace kit {
class PropertyGrid;
}
namespace quadro {
class IMessageService;
}

class CDlgTributos : public kit::ResizableDialog {
    Q_OBJECT
public:
    static constexpr int kQtdGrupos = 5;
    static constexpr int kQtdRegimes = 4;

    CDlgTributos(p_Impostos& registro, quadro::IMessageService& mensagens, QWidget* pai = nullptr);
    ~CDlgTributos() override;

    kit::PropertyGrid* Grade() const { return m_grade; }
    QComboBox* Regime() const { return m_regime; }
    QCheckBox* Exibir(int grupo) const { return m_exibir[static_cast<std::size_t>(grupo)]; }
    bool GrupoVisivel(int grupo) const;
    // The grid handle of a property-tax sub-group (0 IPTU, 1 ITBI, 2 Foro, 3 Laudêmio).
    int SubGrupo(int i) const { return m_subGrupos[static_cast<std::size_t>(i)]; }

    void reject() override;

private:
    void CriarGrade();

    p_Impostos& m_registro;
    const p_Impostos m_entrada;
    quadro::IMessageService& m_mensagens;
    kit::PropertyGrid* m_grade;
    CGradeRegistro* m_ligacao = nullptr;
    QComboBox* m_regime;
    std::array<QCheckBox*, kQtdGrupos> m_exibir{};
    std::array<int, kQtdGrupos> m_grupos{};
    std::array<int, 4> m_subGrupos{};
};
