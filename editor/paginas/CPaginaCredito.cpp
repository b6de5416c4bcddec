/*
 * Builds and drives the per-element credit page from its Config. The constructor lays out the
 * selector, the top rows (combos or table fields), the instalment-share group with its derived
 * rest, the rates group and the expenses group, in the order the Config asks. CarregarDados binds
 * the selector through the base class and shows element 0. From then on the base calls
 * GravarElemento on the element left and MostrarElemento on the new one at each switch, and
 * GravarDados writes the one shown. The rest ("Demais") is written back only after one of the
 * three shares was edited; m_demaisRecalculado tracks this and MostrarElemento clears it.
 */
#include "editor/paginas/CPaginaCredito.h"

#include "editor/TextosEditor.h"
#include "editor/paginas/CCampoCombo.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>

CPaginaCredito::CPaginaCredito(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai,
                               Config config)
    : CPaginaEditor(registro, mensagens, pai), m_config(std::move(config))
{
    // The table is created before any layout because the row lambda, the groups and the
    // connections below all look its edits up by name.
    m_campos = new CCamposPagina(m_config.campos, this, &Mensagens());
    m_seletor = new kit::ComboBox(this);
    m_seletor->setObjectName(QStringLiteral("comboSeletor"));
    // m_combos is parallel to m_config.combos, index by index; the row lambda, MostrarElemento and
    // GravarElemento all pair them by the same i.
    for (const Combo& c : m_config.combos) m_combos.push_back(new CCampoCombo(Texto(c.nome), c.itens, this));
    // The derived rest is not a table field, so the table never loads or writes it; it is handed
    // to the instalment group below and set by this page alone.
    m_demais = CCamposPagina::NovoEditDemais(this);

    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    auto* rotuloSeletor = new QLabel(Texto(m_config.rotuloSeletor), this);
    rotuloSeletor->setObjectName(QStringLiteral("rotuloSeletor"));
    rotuloSeletor->setBuddy(m_seletor);
    g->addWidget(rotuloSeletor, 0, 0);
    g->addWidget(m_seletor, 0, 1);
    int linha = 1;
    // Turns each name into a row and returns the next free row. A name that matches a Config combo
    // (by strcmp) gets that combo with its label; any other name becomes one table row. Example:
    // starting at row 1 with names {combo, field}, the combo takes row 1, the field takes row 2,
    // and 3 is returned. A name matching two combos adds a row for each.
    const auto adicionarLinhas = [this](QGridLayout* grade, int linha, const std::vector<const char*>& nomes,
                                        QWidget* pai) {
        for (const char* nome : nomes) {
            bool combo = false;
            for (std::size_t i = 0; i < m_config.combos.size(); ++i) {
                if (std::strcmp(m_config.combos[i].nome, nome) != 0) continue;
                auto* r = new QLabel(Texto(m_config.combos[i].rotulo), pai);
                r->setObjectName(QStringLiteral("rotulo_") + Texto(nome));
                r->setBuddy(m_combos[i]->Combo());
                grade->addWidget(r, linha, 0);
                grade->addWidget(m_combos[i]->Combo(), linha++, 1);
                combo = true;
            }
            if (!combo) linha = m_campos->AdicionarLinhas(grade, linha, {nome}, pai);
        }
        return linha;
    };
    // The returned row is not needed, because nothing else goes into this grid.
    adicionarLinhas(g, linha, m_config.linhas, this);
    // The spare width goes to the empty column 2, so labels and fields keep their natural widths.
    g->setColumnStretch(2, 1);
    layout->addLayout(g);

    auto* meio = new QHBoxLayout;
    auto* parcelas =
        m_campos->NovoGrupoParcelas(Texto("% de Pagamento nas Parcelas"), m_config.parcelas, m_demais, this);
    meio->addWidget(parcelas);
    auto* juros = new QGroupBox(Texto("Taxa de juros (% a.a.)"), this);
    juros->setObjectName(QStringLiteral("grupoTaxaJuros"));
    auto* j = new QGridLayout(juros);
    // The two rate fields take rows 0 and 1, and any extra rate rows continue from the row
    // returned.
    int linhaJuros = m_campos->AdicionarLinhas(j, 0, {m_config.taxas[0], m_config.taxas[1]}, juros);
    adicionarLinhas(j, linhaJuros, m_config.linhasTaxas, juros);
    meio->addWidget(juros);

    auto* despesas = m_campos->NovoGrupoPares(Texto(m_config.tituloDespesas), Texto("% do Crédito"), Texto("Em $"),
                                              m_config.despesas, this);
    // Only the vertical order of the expenses group and the middle row differs between the two
    // credit pages.
    if (m_config.despesasAntesDasParcelas) {
        layout->addWidget(despesas);
        layout->addLayout(meio);
    } else {
        layout->addLayout(meio);
        layout->addWidget(despesas);
    }
    layout->addStretch(1);

    // Each user edit of one of the three shares recomputes the rest at once and marks it to be
    // written.
    for (const char* nome : m_config.parcelas)
        connect(m_campos->Edit(nome), &kit::NumericEdit::valueEdited, this, &CPaginaCredito::RecalcularDemais);
}

double CPaginaCredito::DemaisMostrado() const { return m_campos->PercentualRestante(m_config.parcelas); }

void CPaginaCredito::RecalcularDemais()
{
    // The shares are shown in percent and the rest is stored as a fraction: 40 + 30 + 20 leaves
    // 10, which is set as 0.10.
    m_demais->setValue(DemaisMostrado() / 100.0);
    m_demaisRecalculado = true;
}

void CPaginaCredito::CarregarDados()
{
    // When the record's arrays do not cover the count, ElementosCobertos gives 0, and LigarSeletor
    // then leaves the page empty and disabled.
    LigarSeletor(m_seletor, ElementosCobertos(m_config.pagina, m_config.quantidade), Texto(m_config.formatoSeletor));
    // LigarSeletor fills the selector with its signals blocked, so no switch fires; element 0 has
    // to be shown here directly.
    if (HaElementos()) MostrarElemento(0);
}

void CPaginaCredito::MostrarElemento(int elemento)
{
    p_Propriedades& p = Registro();
    // A code outside a combo's list shows the item mostradoForaDaLista names, or none when that is
    // -1.
    for (std::size_t i = 0; i < m_combos.size(); ++i)
        m_combos[i]->Carregar(m_config.combos[i].campo(p, static_cast<std::size_t>(elemento)),
                              m_config.combos[i].mostradoForaDaLista);
    m_campos->Carregar(p, elemento);
    // The stored rest is shown as it is, not recomputed, until a share is edited.
    m_demais->setValue(m_config.demais(p, static_cast<std::size_t>(elemento)));
    // Cleared so that leaving an element without editing its shares does not overwrite its stored
    // rest.
    m_demaisRecalculado = false;
}

bool CPaginaCredito::GravarElemento(int elemento)
{
    // With no elements there is nothing to write, and the save or switch goes ahead.
    if (!HaElementos()) return true;
    // Checked before anything is written, so a refusal leaves the record untouched. Example: 50 +
    // 40 + 20 gives a rest of −10, so the write is refused and focus goes to the first share; on a
    // switch, the base then puts the selector back.
    if (m_demaisRecalculado && DemaisMostrado() < 0) {
        Mensagens().show(Texto(kMsgParcelasAcimaDe100), quadro::IMessageService::Icon::Warning);
        m_campos->Edit(m_config.parcelas[0])->setFocus();
        return false;
    }
    p_Propriedades& p = Registro();
    // When the table refuses, the combos, the rest and the modified flag are not written.
    if (!m_campos->Gravar(p, Mensagens(), elemento)) return false;
    const auto e = static_cast<std::size_t>(elemento);
    for (std::size_t i = 0; i < m_combos.size(); ++i) m_config.combos[i].campo(p, e) = m_combos[i]->Valor();
    // Written only when it was recomputed on this element; otherwise the stored rest stays as
    // loaded.
    if (m_demaisRecalculado) m_config.demais(p, e) = DemaisMostrado() / 100.0;
    *m_config.flag = 1;
    return true;
}

bool CPaginaCredito::GravarDados()
{
    if (!HaElementos()) return true;
    // The other elements were already written when they were left.
    return GravarElemento(ElementoMostrado());
}
