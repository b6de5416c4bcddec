/*
 * Land-acquisition page. A descriptor table ties each edit to one record member, and the
 * constructor lays these out around the payment-form and interest combos; any user edit sets
 * m_alterada. CarregarDados fills the form list by study type, loads every value and clears
 * m_alterada. For study type 1 it then disables the payment terms and forces their values, setting
 * m_alterada again for each value that differed. GravarDados writes only when m_alterada is set:
 * the table first, which can refuse the save, then the two combos and the block's flags.
 */
#include "editor/paginas/CWZDAqTerreno.h"

#include "editor/TextosOpcoes.h"
#include "editor/paginas/CCampoCombo.h"
#include "editor/paginas/CCamposPagina.h"
#include "modelo/registros/LeituraCodigos.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Each descriptor ties one edit, by objectName, to one member of the record; the layout code below
// picks rows from here by those names.
constexpr DescritorCampo kCampos[] = {
    CampoMes("editInicioPagamento", "Início pagamento em $ (mês)", &p_Propriedades::InicioPagamentoTerreno),
    CampoParcelas("editPrazoPagamento", "Prazo de Pagamento (meses)", &p_Propriedades::PrazoPagamentoTerreno),
    CampoPercentual("editPercentualSinal", "% Pagamento no Sinal / 1. parcela", 3, 4,
                    &p_Propriedades::PercentualSinalTerreno),
    CampoPercentual("editTaxaJuros", "Taxa de Juros para Pagamento Parcelado (a.a.)", 3, 4,
                    &p_Propriedades::TaxaJurosTerreno),
    CampoValor("editDespesasCartoriais", "Despesas Cartoriais - Escritura / Registro - ($)", 10, 2,
               &p_Propriedades::DespesasCartoriais),
    CampoValor("editOutorgaOnerosa", "Outorga Onerosa - ($)", 10, 2, &p_Propriedades::ValorOutorgaOnerosa),
    CampoValor("editDespesasJuridicas", "Despesas Jurídicas", 10, 2, &p_Propriedades::DespesasJuridicas),
    CampoPercentual("editPercDespesasJuridicas", "Despesas Jurídicas", 3, 4, &p_Propriedades::PercDespesasJuridicas),
    CampoValor("editLicencas", "Licenças", 10, 2, &p_Propriedades::Licencas),
    CampoPercentual("editPercLicencas", "Licenças", 3, 4, &p_Propriedades::PercLicencas),
    CampoValor("editComissao", "Comissão", 10, 2, &p_Propriedades::Comissao),
    CampoPercentual("editPercComissao", "Comissão", 3, 4, &p_Propriedades::PercComissao),
    CampoValor("editObrasTerreno", "Obras no Terreno", 10, 2, &p_Propriedades::ObrasTerreno),
    CampoPercentual("editPercObrasTerreno", "Obras no Terreno", 3, 4, &p_Propriedades::PercObrasTerreno),
    CampoValor("editTaxasTerreno", "Taxas", 10, 2, &p_Propriedades::TaxasTerreno),
    CampoPercentual("editPercTaxasTerreno", "Taxas", 3, 4, &p_Propriedades::PercTaxasTerreno),
    CampoValor("editOutrasDespesas", "Outras despesas", 10, 2, &p_Propriedades::OutrasDespesasTerreno),
    CampoPercentual("editPercOutrasDespesas", "Outras despesas", 3, 4, &p_Propriedades::PercOutrasDespesasTerreno),
};

// The expense rows: label from the amount's descriptor, amount and share side by side.
constexpr std::array<const char*, 2> kDespesas[] = {
    {"editDespesasJuridicas", "editPercDespesasJuridicas"},
    {"editLicencas", "editPercLicencas"},
    {"editComissao", "editPercComissao"},
    {"editObrasTerreno", "editPercObrasTerreno"},
    {"editTaxasTerreno", "editPercTaxasTerreno"},
    {"editOutrasDespesas", "editPercOutrasDespesas"},
};

} // namespace

CWZDAqTerreno::CWZDAqTerreno(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : CPaginaEditor(registro, mensagens, pai)
{
    m_campos = new CCamposPagina(kCampos, this, &Mensagens());
    // The form combo starts with no items, because its list depends on the study type and is only
    // known in CarregarDados.
    m_forma = new CCampoCombo(QStringLiteral("comboFormaPagamento"), {}, this);
    m_juros = new CCampoCombo(QStringLiteral("comboJurosParcelas"), {TextoNao(), TextoSim()}, this);

    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    auto* rotuloForma = new QLabel(Texto("Aquisição do terreno: "), this);
    rotuloForma->setObjectName(QStringLiteral("rotuloFormaPagamento"));
    rotuloForma->setBuddy(m_forma->Combo());
    g->addWidget(rotuloForma, 0, 0);
    g->addWidget(m_forma->Combo(), 0, 1);
    // The interest combo goes right after the three payment-term rows, and the remaining fields
    // continue below it.
    int linha =
        m_campos->AdicionarLinhas(g, 1, {"editInicioPagamento", "editPrazoPagamento", "editPercentualSinal"}, this);
    auto* rotuloJuros = new QLabel(Texto("Pagamento de Juros nas Parcelas"), this);
    rotuloJuros->setObjectName(QStringLiteral("rotuloJurosParcelas"));
    rotuloJuros->setBuddy(m_juros->Combo());
    g->addWidget(rotuloJuros, linha, 0);
    g->addWidget(m_juros->Combo(), linha++, 1);
    m_campos->AdicionarLinhas(g, linha, {"editTaxaJuros", "editDespesasCartoriais", "editOutorgaOnerosa"}, this);
    g->setColumnStretch(2, 1);
    layout->addLayout(g);

    // Here the pairs are (amount, share), so the "$" title comes before the share title.
    layout->addWidget(
        m_campos->NovoGrupoPares(Texto("Despesas"), QStringLiteral("$"), Texto("% Valor Referencia"), kDespesas, this));
    layout->addStretch(1);

    // Any user change on the page marks it; CarregarDados sets and clears the marker itself around
    // its own loading and forcing.
    const auto alterada = [this] { m_alterada = true; };
    connect(m_campos, &CCamposPagina::editado, this, alterada);
    connect(m_forma, &CCampoCombo::editado, this, alterada);
    connect(m_juros, &CCampoCombo::editado, this, alterada);
}

void CWZDAqTerreno::CarregarDados()
{
    const p_Propriedades& p = Registro();
    QStringList formas{Texto("Pagamento 100% em $")};
    // Only study types 2 and 3 offer the swap forms; with any other type the list has money alone.
    const bool permuta = p.TipoEstudo == 2 || p.TipoEstudo == 3;
    if (permuta) formas << Texto("Permuta 100%") << Texto("Parte em $ e parte em Permuta");
    m_forma->DefinirItens(formas);
    // A stored form outside the list is none of them (the check before a calculation names it); without a swap
    // study only money is offered. The interest shows "Sim" only for 1, as the run charges it.
    m_forma->Carregar(p.FormaPagamentoTerreno);
    m_juros->Carregar(p.JurosParcelasTerreno, ItemSim(p.JurosParcelasTerreno));
    m_campos->Carregar(p);
    // Cleared after loading, so that showing the record does not by itself count as a change.
    m_alterada = false;

    // Each value is forced only when it differs, so a record already at month 0, form 0, term 1
    // and share 0 leaves the page unmarked and is not rewritten. Example: a stored start month of
    // 3 is forced to 0 and marks the page, so the next save writes the block even though the user
    // touched nothing.
    if (p.TipoEstudo == 1) {
        // The involutive method pays the land in one instalment in money at month 0.
        for (const char* nome : {"editInicioPagamento", "editPrazoPagamento", "editPercentualSinal", "editTaxaJuros"})
            m_campos->Campo(nome)->setEnabled(false);
        m_forma->Combo()->setEnabled(false);
        m_juros->Combo()->setEnabled(false);
        if (p.InicioPagamentoTerreno != 0) {
            m_campos->Inteiro("editInicioPagamento")->Forcar(0);
            m_alterada = true;
        }
        if (p.FormaPagamentoTerreno != 0) {
            m_forma->Forcar(0);
            m_alterada = true;
        }
        if (p.PrazoPagamentoTerreno != 1) {
            m_campos->Inteiro("editPrazoPagamento")->Forcar(1);
            m_alterada = true;
        }
        if (p.PercentualSinalTerreno != 0) {
            m_campos->Edit("editPercentualSinal")->setValue(0);
            m_alterada = true;
        }
    }
}

bool CWZDAqTerreno::GravarDados()
{
    // An unchanged page writes nothing and sets no flag.
    if (!m_alterada) return true;
    p_Propriedades& p = Registro();
    // When the table refuses, the combos and the flags are left as they were.
    if (!m_campos->Gravar(p, Mensagens())) return false;
    p.FormaPagamentoTerreno = m_forma->Valor();
    p.JurosParcelasTerreno = m_juros->Valor();
    // Every write that gets this far also zeroes ReservadoAquisicao alongside setting the modified
    // flag.
    p.ReservadoAquisicao = 0;
    p.AquisicaoAlterada = 1;
    return true;
}
