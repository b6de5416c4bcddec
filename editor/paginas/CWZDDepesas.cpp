/*
 * The expenses page has seven tabs: Estande, Projeto, Adm/Gerenciais, Corretagem, Marketing,
 * Seguro and Após Conclusão das Obras. It is built from one descriptor table that CCamposPagina
 * loads and writes whole, plus five combos, a check box and two read-only derived rests. Two
 * choices switch groups of fields on or off: projects outside the works budget (AplicarProjetos)
 * and the PPM mode (AplicarPPM); the PPM mode reaches the record as soon as it is picked.
 * CarregarDados loads everything, clears the change markers and opens the tab that AbaDespesas
 * names. GravarDados refuses project shares past 100 %, then writes the table and the combos, and
 * writes the check box and the project rest only if they changed.
 */
#include "editor/paginas/CWZDDepesas.h"

#include "editor/TextosEditor.h"
#include "editor/TextosOpcoes.h"
#include "editor/paginas/CCampoCombo.h"
#include "editor/paginas/CCamposPagina.h"
#include "modelo/registros/LeituraCodigos.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

using P = p_Propriedades;

// Gives the descriptor table an accessor for one fixed slot of PercParcelaProjetos; the element
// index is ignored because this page has no elements. Only slots 0 to 2 come through here, while
// slot 3, the rest, is written directly by GravarDados.
template <std::size_t I>
double& ParcelaProjetos(P& p, std::size_t)
{
    return p.PercParcelaProjetos[I];
}

// Grouped by tab in the order the tabs are built. The layout below places each field by its
// objectName, so a name used there has to appear here. The month fields pass
// CCampoInteiro::kDigitosMes as an extra width argument.
constexpr DescritorCampo kCampos[] = {
    // Estande
    CampoMes("editInicioDespesasEstande", "Mês do início das despesas (antes do inicio das vendas)",
             &P::InicioDespesasEstande, CCampoInteiro::kDigitosMes),
    CampoMes("editPrazoEstande", "Prazo operação do estande (meses)", &P::PrazoEstande, CCampoInteiro::kDigitosMes),
    CampoPercentual("editPercManutencaoEstande", "Manutenção mensal", 7, 4, &P::PercManutencaoEstande),
    CampoValor("editValorManutencaoEstande", "Manutenção mensal", 13, 2, &P::ValorManutencaoEstande),
    CampoPercentual("editPercRegistros", "Registros", 7, 4, &P::PercRegistros),
    CampoValor("editValorRegistros", "Registros", 13, 2, &P::ValorRegistros),
    CampoPercentual("editPercAlvaras", "Alvarás", 7, 4, &P::PercAlvaras),
    CampoValor("editValorAlvaras", "Alvarás", 13, 2, &P::ValorAlvaras),
    CampoPercentual("editPercLicencasEstande", "Licenças diversas", 7, 4, &P::PercLicencasEstande),
    CampoValor("editValorLicencasEstande", "Licenças diversas", 13, 2, &P::ValorLicencasEstande),
    CampoPercentual("editPercTaxaIncorporacao", "Taxa de Incorporação", 7, 4, &P::PercTaxaIncorporacao),
    CampoValor("editValorTaxaIncorporacao", "Taxa de Incorporação", 13, 2, &P::ValorTaxaIncorporacao),
    CampoPercentual("editPercRegularizacoes", "Regularizações gerais", 7, 4, &P::PercRegularizacoes),
    CampoValor("editValorRegularizacoes", "Regularizações gerais", 13, 2, &P::ValorRegularizacoes),
    CampoPercentual("editPercOutrosEstande", "Outros", 7, 4, &P::PercOutrosEstande),
    CampoValor("editValorOutrosEstande", "Outros", 13, 2, &P::ValorOutrosEstande),
    // Projeto
    CampoMes("editInicioPagamentoProjetos", "Mês do início do pagamento dos projetos", &P::InicioPagamentoProjetos,
             CCampoInteiro::kDigitosMes),
    CampoMes("editParcelasProjetos", "Número de parcelas referente ao pagamento dos projetos (meses)",
             &P::ParcelasProjetos, CCampoInteiro::kDigitosMes),
    CampoPercentual("editParcelaProjetos1", "1º", 7, 4, &ParcelaProjetos<0>),
    CampoPercentual("editParcelaProjetos2", "2º", 7, 4, &ParcelaProjetos<1>),
    CampoPercentual("editParcelaProjetos3", "3º", 7, 4, &ParcelaProjetos<2>),
    CampoPercentual("editPercArquitetura", "Arquitetura", 7, 4, &P::PercArquitetura),
    CampoValor("editValorArquitetura", "Arquitetura", 13, 2, &P::ValorArquitetura),
    CampoPercentual("editPercEstrutura", "Estrutura", 7, 4, &P::PercEstrutura),
    CampoValor("editValorEstrutura", "Estrutura", 13, 2, &P::ValorEstrutura),
    CampoPercentual("editPercInstalacoes", "Instalações", 7, 4, &P::PercInstalacoes),
    CampoValor("editValorInstalacoes", "Instalações", 13, 2, &P::ValorInstalacoes),
    CampoPercentual("editPercPaisagismo", "Paisagismo", 7, 4, &P::PercPaisagismo),
    CampoValor("editValorPaisagismo", "Paisagismo", 7, 4, &P::ValorPaisagismo),
    CampoPercentual("editPercEspeciais", "Especiais", 7, 4, &P::PercEspeciais),
    CampoValor("editValorEspeciais", "Especiais", 13, 2, &P::ValorEspeciais),
    CampoPercentual("editPercArCondicionado", "Ar Condicionado", 7, 4, &P::PercArCondicionado),
    CampoValor("editValorArCondicionado", "Ar Condicionado", 13, 2, &P::ValorArCondicionado),
    CampoPercentual("editPercOutrosProjetos", "Outros", 7, 4, &P::PercOutrosProjetos),
    CampoValor("editValorOutrosProjetos", "Outros", 13, 2, &P::ValorOutrosProjetos),
    // Adm/Gerenciais
    CampoMes("editInicioDespesasAdm", "Início das despesas - antes do início das Obras /  Vendas (mêses)",
             &P::InicioDespesasAdm, CCampoInteiro::kDigitosMes),
    CampoMes("editTerminoDespesasAdm",
             "Término das Despesas Administrativas - antes do término das Obras / Vendas (mêses)",
             &P::TerminoDespesasAdm, CCampoInteiro::kDigitosMes),
    CampoPercentual("editPercAdmIncorporacao", "Administração da Incorporação", 7, 4, &P::PercAdmIncorporacao),
    CampoValor("editValorAdmIncorporacao", "Administração da Incorporação", 13, 2, &P::ValorAdmIncorporacao),
    CampoPercentual("editPercAdmConstrucao", "Administração da Construção (não incluída no Orçamento das Obras)", 7, 4,
                    &P::PercAdmConstrucao),
    CampoValor("editValorAdmConstrucao", "Administração da Construção (não incluída no Orçamento das Obras)", 13, 2,
               &P::ValorAdmConstrucao),
    CampoPercentual("editPercAdmCentral", "Administração Central  (não incluída no Orçamento das Obras)", 7, 4,
                    &P::PercAdmCentral),
    CampoValor("editValorAdmCentral", "Administração Central  (não incluída no Orçamento das Obras)", 13, 2,
               &P::ValorAdmCentral),
    CampoPercentual("editPercOutrosAdm", "Outros", 7, 4, &P::PercOutrosAdm),
    CampoValor("editValorOutrosAdm", "Outros", 13, 2, &P::ValorOutrosAdm),
    // Corretagem
    CampoPercentual("editPercComissaoVendas", "Comissão de Vendas", 7, 4, &P::PercComissaoVendas),
    CampoValor("editValorComissaoVendas", "Comissão de Vendas", 13, 2, &P::ValorComissaoVendas),
    CampoPercentual("editPercGerencia", "Gerência comercial", 7, 4, &P::PercGerencia),
    CampoValor("editValorGerencia", "Gerência comercial", 13, 2, &P::ValorGerencia),
    CampoPercentual("editPercPremios", "Prêmios", 7, 4, &P::PercPremios),
    CampoValor("editValorPremios", "Prêmios", 13, 2, &P::ValorPremios),
    CampoMes("editPrazoPagamentoCorretor", "Prazo para Pagamento ao Corretor após a Venda (mêses)",
             &P::PrazoPagamentoCorretor, CCampoInteiro::kDigitosMes),
    CampoMes("editParcelasCorretagem", "Número de parcelas", &P::ParcelasCorretagem, CCampoInteiro::kDigitosMes),
    // Marketing
    CampoMes("editInicioDespesasPPM", "Início das despesas - antes do início das Vendas (mêses)", &P::InicioDespesasPPM,
             CCampoInteiro::kDigitosMes),
    CampoMes("editTerminoDespesasPPM", "Término das Despesas - antes do término Vendas (mêses)", &P::TerminoDespesasPPM,
             CCampoInteiro::kDigitosMes),
    CampoPercentual("editPercVerbaTotalPPM", "Verba total", 7, 4, &P::PercVerbaTotalPPM),
    CampoValor("editValorVerbaTotalPPM", "Verba total", 13, 2, &P::ValorVerbaTotalPPM),
    CampoPercentual("editPercLancamento", "No Lançamento", 7, 4, &P::PercLancamento),
    CampoPercentual("editPercLancamento30", "Lançamento a 30 dias", 7, 4, &P::PercLancamento30),
    CampoPercentual("editPerc30a60", "30 a 60 dias", 7, 4, &P::Perc30a60),
    CampoPercentual("editPerc60a90", "60 a 90 dias", 7, 4, &P::Perc60a90),
    CampoPercentual("editPercMaterialEstande", "Material para o Stand", 7, 4, &P::PercMaterialEstande),
    CampoValor("editValorMaterialEstande", "Material para o Stand", 13, 2, &P::ValorMaterialEstande),
    CampoPercentual("editPercEventos", "Eventos", 7, 4, &P::PercEventos),
    CampoValor("editValorEventos", "Eventos", 13, 2, &P::ValorEventos),
    CampoPercentual("editPercMaquetes", "Maquetes", 7, 4, &P::PercMaquetes),
    CampoValor("editValorMaquetes", "Maquetes", 13, 2, &P::ValorMaquetes),
    CampoPercentual("editPercFolders", "Folders", 7, 4, &P::PercFolders),
    CampoValor("editValorFolders", "Folders", 13, 2, &P::ValorFolders),
    CampoPercentual("editPercBrindes", "Brindes", 7, 4, &P::PercBrindes),
    CampoValor("editValorBrindes", "Brindes", 13, 2, &P::ValorBrindes),
    CampoPercentual("editPercOutrosMaterial", "Outros", 7, 4, &P::PercOutrosMaterial),
    CampoValor("editValorOutrosMaterial", "Outros", 13, 2, &P::ValorOutrosMaterial),
    CampoMes("editPrazoPagamentoMaterial", "Prazo para pagamento do Material Promocional (mêses)",
             &P::PrazoPagamentoMaterial, CCampoInteiro::kDigitosMes),
    CampoPercentual("editPercVerbaSinteticaPPM", "Verba para PPM - Sintética", 7, 4, &P::PercVerbaSinteticaPPM),
    CampoValor("editValorVerbaSinteticaPPM", "Verba para PPM - Sintética", 13, 2, &P::ValorVerbaSinteticaPPM),
    // Seguro
    CampoMes("editInicioSeguros", "Formalização dos Seguros, início do Pagamento - antes do início das  Obras (mêses)",
             &P::InicioSeguros, CCampoInteiro::kDigitosMes),
    CampoMes("editParcelasSeguros", "Número de Parcelas ", &P::ParcelasSeguros, CCampoInteiro::kDigitosMes),
    CampoPercentual("editPercRiscoEngenharia", "Risco de Engenharia", 7, 4, &P::PercRiscoEngenharia),
    CampoPercentual("editPercConclusaoObra", "Conclusão da Obra", 7, 4, &P::PercConclusaoObra),
    CampoPercentual("editPercResponsabilidadeCivil", "Resposabilidade Civil", 7, 4, &P::PercResponsabilidadeCivil),
    CampoPercentual("editPercGOC", "GOC - Garantia O. Contratual", 7, 4, &P::PercGOC),
    CampoPercentual("editPercPTTS", "Projeto de Trabalho Técnico Social (PTTS)", 7, 4, &P::PercPTTS),
    CampoPercentual("editPercOutrosSeguros", "Outros", 7, 4, &P::PercOutrosSeguros),
    // Após Conclusão das Obras
    CampoValor("editValorContratoUnidade", "Contrato de aquisição por Unidade Imobiliária - média", 13, 2,
               &P::ValorContratoUnidade),
    CampoValor("editValorIndividualizacaoUnidade", "Individualização por Unidade Imobiliária - média", 13, 2,
               &P::ValorIndividualizacaoUnidade),
    CampoValor("editValorConvencaoCondominio", "Instituição e Registro da convenção do Condomínio - por Etapa ($)", 13,
               2, &P::ValorConvencaoCondominio),
    CampoValor("editValorHabiteSe", "Registro e Averbação do HABITE-SE - por etapa ($)", 13, 2, &P::ValorHabiteSe),
    CampoValor("editValorOutrosLegalizacao", "Outros", 13, 2, &P::ValorOutrosLegalizacao),
    CampoMes("editPrazoPagamentoLegalizacao", "Pagamento das despesas - após conclusão das Obras (meses)",
             &P::PrazoPagamentoLegalizacao, CCampoInteiro::kDigitosMes),
    CampoValor("editCondominioUnidade", "Taxa de Condomínio mensal por Unidade Imobiliária - média ($)", 13, 2,
               &P::CondominioUnidade),
    CampoPercentual("editPercCondominioNaoVendidas",
                    "% de pagamento da Taxa de Condomínio para as Unidades não vendidas", 7, 4,
                    &P::PercCondominioNaoVendidas),
    CampoPercentual("editPercInadimplencia", "Inadimplência não recuperável ", 7, 4, &P::PercInadimplencia),
};

using Par = std::array<const char*, 2>;
// Every pair array in this file is (share, amount), matching the column titles given with it: the
// share title, then "$". Single-row arrays still go through NovoGrupoPares so that their layout
// matches the longer groups.
constexpr Par kEstandeMensal[] = {{"editPercManutencaoEstande", "editValorManutencaoEstande"}};
constexpr Par kEstandeIniciais[] = {
    {"editPercRegistros", "editValorRegistros"},
    {"editPercAlvaras", "editValorAlvaras"},
    {"editPercLicencasEstande", "editValorLicencasEstande"},
    {"editPercTaxaIncorporacao", "editValorTaxaIncorporacao"},
    {"editPercRegularizacoes", "editValorRegularizacoes"},
    {"editPercOutrosEstande", "editValorOutrosEstande"},
};
constexpr Par kProjetos[] = {
    {"editPercArquitetura", "editValorArquitetura"},       {"editPercEstrutura", "editValorEstrutura"},
    {"editPercInstalacoes", "editValorInstalacoes"},       {"editPercPaisagismo", "editValorPaisagismo"},
    {"editPercEspeciais", "editValorEspeciais"},           {"editPercArCondicionado", "editValorArCondicionado"},
    {"editPercOutrosProjetos", "editValorOutrosProjetos"},
};
constexpr Par kAdm[] = {
    {"editPercAdmIncorporacao", "editValorAdmIncorporacao"},
    {"editPercAdmConstrucao", "editValorAdmConstrucao"},
    {"editPercAdmCentral", "editValorAdmCentral"},
    {"editPercOutrosAdm", "editValorOutrosAdm"},
};
constexpr Par kCorretagem[] = {
    {"editPercComissaoVendas", "editValorComissaoVendas"},
    {"editPercGerencia", "editValorGerencia"},
    {"editPercPremios", "editValorPremios"},
};
constexpr Par kVerbaTotal[] = {{"editPercVerbaTotalPPM", "editValorVerbaTotalPPM"}};
constexpr Par kMaterial[] = {
    {"editPercMaterialEstande", "editValorMaterialEstande"},
    {"editPercEventos", "editValorEventos"},
    {"editPercMaquetes", "editValorMaquetes"},
    {"editPercFolders", "editValorFolders"},
    {"editPercBrindes", "editValorBrindes"},
    {"editPercOutrosMaterial", "editValorOutrosMaterial"},
};
constexpr Par kVerbaSintetica[] = {{"editPercVerbaSinteticaPPM", "editValorVerbaSinteticaPPM"}};

// The three project shares whose rest is shown in m_demaisProjetos and stored in
// PercParcelaProjetos[3].
constexpr const char* kParcelasProjetos[] = {"editParcelaProjetos1", "editParcelaProjetos2", "editParcelaProjetos3"};
// The four monthly shares of the PPM budget; their rest is shown in m_demaisMeses and has no slot
// in the record.
constexpr const char* kDistribuicaoPPM[] = {"editPercLancamento", "editPercLancamento30", "editPerc30a60",
                                            "editPerc60a90"};

// A read-only percentage edit with 7 integer and 4 decimal digits, for a computed rest. It stays
// outside the descriptor table, so CCamposPagina neither loads nor writes it.
kit::NumericEdit* NovoDerivado(const char* nome, QWidget* pai)
{
    auto* e = new kit::NumericEdit(pai);
    e->setObjectName(Texto(nome));
    e->setIntegerDigits(7);
    e->setDecimals(4);
    e->setPercent(true);
    e->setReadOnly(true);
    return e;
}

} // namespace

// Maps the stored tab code to one of the seven tab indices: 0 to 6 are kept, 7 to 9 open the last
// tab (6), and any other code opens the first. Example: 8 gives 6, while −1 and 10 both give 0.
int CWZDDepesas::AbaInicial(int abaDespesas)
{
    if (abaDespesas >= 0 && abaDespesas <= 6) return abaDespesas;
    return abaDespesas >= 7 && abaDespesas <= 9 ? 6 : 0;
}

// A tab's index is the order of its NovaAba call, and AbaInicial depends on that order: Estande is
// 0 and Após Conclusão das Obras is 6.
QWidget* CWZDDepesas::NovaAba(const char* nome, const char* titulo)
{
    auto* aba = new QWidget(m_abas);
    aba->setObjectName(Texto(nome));
    m_abas->addTab(aba, Texto(titulo));
    return aba;
}

CWZDDepesas::CWZDDepesas(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : CPaginaEditor(registro, mensagens, pai)
{
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("abasDespesas"));
    // The save reads every tab: none can be closed.
    m_abas->setTabsClosable(false);
    m_campos = new CCamposPagina(kCampos, this, &Mensagens());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_abas);

    // Adds a label and its combo on one row and returns the next row. The label's objectName is
    // "rotulo_" followed by the combo's objectName.
    const auto linhaCombo = [](QGridLayout* g, int linha, const char* rotulo, QWidget* campo, QWidget* pai) {
        auto* r = new QLabel(Texto(rotulo), pai);
        r->setObjectName(QStringLiteral("rotulo_") + campo->objectName());
        r->setBuddy(campo);
        g->addWidget(r, linha, 0);
        g->addWidget(campo, linha, 1);
        return linha + 1;
    };
    // The grid comes first in the tab's column, so any group added to v later lands below it;
    // column 2 of the grid takes the spare width.
    const auto novaGrade = [](QWidget* aba) {
        auto* v = new QVBoxLayout(aba);
        auto* g = new QGridLayout;
        g->setColumnStretch(2, 1);
        v->addLayout(g);
        return std::make_pair(v, g);
    };

    { // Estande
        QWidget* aba = NovaAba("abaEstande", "Estande");
        auto [v, g] = novaGrade(aba);
        m_campos->AdicionarLinhas(g, 0, {"editInicioDespesasEstande", "editPrazoEstande"}, aba);
        v->addWidget(
            m_campos->NovoGrupoPares(Texto("Despesas Mensais "), Texto("% do VGV"), Texto("$"), kEstandeMensal, aba));
        v->addWidget(m_campos->NovoGrupoPares(Texto("Despesas iniciais "), Texto("% do VGV"), Texto("$"),
                                              kEstandeIniciais, aba));
        v->addStretch(1);
    }
    { // Projeto
        QWidget* aba = NovaAba("abaProjeto", "Projeto");
        auto [v, g] = novaGrade(aba);
        // The combo is created inside this tab, but it is connected only after every tab exists,
        // so that AplicarProjetos finds all of its fields.
        m_projetosFora = new CCampoCombo(QStringLiteral("comboProjetosForaOrcamento"), {TextoNao(), TextoSim()}, aba);
        int linha = linhaCombo(g, 0, "Projetos fora do orçamento das Obras", m_projetosFora->Combo(), aba);
        m_campos->AdicionarLinhas(g, linha, {"editInicioPagamentoProjetos", "editParcelasProjetos"}, aba);
        auto* parcelas = new QGroupBox(Texto("% de Pagamento das parcelas"), aba);
        parcelas->setObjectName(QStringLiteral("grupoParcelasProjetos"));
        auto* p = new QGridLayout(parcelas);
        // The three shares take columns 0 to 2, with labels in row 0 and edits in row 1. The rest
        // takes column 3, and column 4 takes the spare width.
        for (int i = 0; i < 3; ++i) {
            p->addWidget(m_campos->NovoRotulo(kParcelasProjetos[i], parcelas), 0, i);
            p->addWidget(m_campos->Campo(kParcelasProjetos[i]), 1, i);
        }
        m_demaisProjetos = NovoDerivado("editParcelaProjetosDemais", parcelas);
        auto* rotulo = new QLabel(Texto("Demais"), parcelas);
        rotulo->setBuddy(m_demaisProjetos);
        p->addWidget(rotulo, 0, 3);
        p->addWidget(m_demaisProjetos, 1, 3);
        p->setColumnStretch(4, 1);
        v->addWidget(parcelas);
        v->addWidget(m_campos->NovoGrupoPares(Texto("Despesas com projetos"), Texto("% do Custo total"), Texto("$"),
                                              kProjetos, aba));
        v->addStretch(1);
    }
    { // Adm/Gerenciais
        QWidget* aba = NovaAba("abaAdmGerenciais", "Adm/Gerenciais");
        auto [v, g] = novaGrade(aba);
        m_campos->AdicionarLinhas(g, 0, {"editInicioDespesasAdm", "editTerminoDespesasAdm"}, aba);
        v->addWidget(
            m_campos->NovoGrupoPares(Texto("Despesas administrativas "), Texto("% do VGV"), Texto("$"), kAdm, aba));
        v->addStretch(1);
    }
    { // Corretagem
        QWidget* aba = NovaAba("abaCorretagem", "Corretagem");
        auto [v, g] = novaGrade(aba);
        const QStringList onus{Texto("Ônus Comprador"), Texto("Ônus Incorporador")};
        // Holds "Deduzida" or "Inclusa"; CarregarDados reads the stored code as "Inclusa" only
        // when it is 1.
        m_modoCorretagem =
            new CCampoCombo(QStringLiteral("comboModoCorretagem"), {Texto("Deduzida"), Texto("Inclusa")}, aba);
        m_onusComissao = new CCampoCombo(QStringLiteral("comboOnusComissao"), onus, aba);
        m_onusGerencia = new CCampoCombo(QStringLiteral("comboOnusGerencia"), onus, aba);
        // Only row 0 of this grid is used, so the returned row is not needed.
        linhaCombo(g, 0, "Comerciais: Vendas / Corretagem", m_modoCorretagem->Combo(), aba);
        QGroupBox* grupo = m_campos->NovoGrupoPares(Texto("Despesas com vendas e corretagem"), Texto("% do VGV"),
                                                    Texto("Em $"), kCorretagem, aba);
        // The money of the commissions is not asked here, but is kept as stored.
        for (const Par& par : kCorretagem) m_campos->Campo(par[1])->setVisible(false);
        // The header is found by the objectName that NovoGrupoPares gives it.
        grupo->findChild<QLabel*>(QStringLiteral("rotuloColunaPercentual"))->setVisible(false);
        // Who bears the commission and the sales management: "Ônus" on the row of each (rows 1 and 2 of the group).
        auto* pares = static_cast<QGridLayout*>(grupo->layout());
        // Columns 3 and 4 now hold each "Ônus" label and combo, so the stretch moves to column 5
        // and the combos keep their natural width.
        pares->setColumnStretch(3, 0);
        pares->setColumnStretch(5, 1);
        // Row 0 of the group holds the column titles, so rows 1 and 2 are the commission and the
        // sales management, in kCorretagem order; the prizes row gets no "Ônus".
        int linhaOnus = 1;
        for (CCampoCombo* onus : {m_onusComissao, m_onusGerencia}) {
            auto* r = new QLabel(Texto("Ônus"), grupo);
            r->setObjectName(QStringLiteral("rotulo_") + onus->Combo()->objectName());
            r->setBuddy(onus->Combo());
            pares->addWidget(r, linhaOnus, 3);
            pares->addWidget(onus->Combo(), linhaOnus++, 4);
        }
        v->addWidget(grupo);
        auto* g2 = new QGridLayout;
        g2->setColumnStretch(2, 1);
        // A second grid under the group holds the payment term, the check box across two columns,
        // and the instalment count.
        int linha = m_campos->AdicionarLinhas(g2, 0, {"editPrazoPagamentoCorretor"}, aba);
        m_corretagemParcelada = new QCheckBox(Texto("A corretagem será parcelada"), aba);
        m_corretagemParcelada->setObjectName(QStringLiteral("checkCorretagemParcelada"));
        g2->addWidget(m_corretagemParcelada, linha++, 0, 1, 2);
        m_campos->AdicionarLinhas(g2, linha, {"editParcelasCorretagem"}, aba);
        v->addLayout(g2);
        v->addStretch(1);
        // clicked is emitted only for user clicks and not by the setChecked in CarregarDados, so
        // the marker records user changes only.
        connect(m_corretagemParcelada, &QCheckBox::clicked, this, [this] { m_parceladaMudou = true; });
    }
    { // Marketing
        QWidget* aba = NovaAba("abaMarketing", "Marketing");
        auto [v, g] = novaGrade(aba);
        m_modoPPM = new CCampoCombo(QStringLiteral("comboModoPPM"), {Texto("Analítica"), Texto("Sintética")}, aba);
        // The PPM mode combo goes below the two month rows.
        int linha = m_campos->AdicionarLinhas(g, 0, {"editInicioDespesasPPM", "editTerminoDespesasPPM"}, aba);
        linhaCombo(g, linha, "Comerciais: PPM - Propaganda, Publicidade e Marketing", m_modoPPM->Combo(), aba);
        v->addWidget(
            m_campos->NovoGrupoPares(Texto("Despesas com PPM"), Texto("% do VGV"), Texto("$"), kVerbaTotal, aba));
        auto* distribuicao = new QGroupBox(Texto("Distribuilção da verba (%) "), aba);
        distribuicao->setObjectName(QStringLiteral("grupoDistribuicaoVerba"));
        auto* d = new QGridLayout(distribuicao);
        int coluna = 0;
        // The four shares fill columns 0 to 3 in order, and the rest takes the next column.
        for (const char* nome : kDistribuicaoPPM) {
            d->addWidget(m_campos->NovoRotulo(nome, distribuicao), 0, coluna);
            d->addWidget(m_campos->Campo(nome), 1, coluna++);
        }
        // Not stored anywhere: CarregarDados and each share edit recompute it from the four shares
        // shown.
        m_demaisMeses = NovoDerivado("editPercDemaisMeses", distribuicao);
        auto* rotulo = new QLabel(Texto("Demais meses"), distribuicao);
        rotulo->setBuddy(m_demaisMeses);
        d->addWidget(rotulo, 0, coluna);
        d->addWidget(m_demaisMeses, 1, coluna);
        v->addWidget(distribuicao);
        v->addWidget(m_campos->NovoGrupoPares(Texto("Despesas com Material Promocional"), Texto("% do VGV"), Texto("$"),
                                              kMaterial, aba));
        auto* g2 = new QGridLayout;
        g2->setColumnStretch(2, 1);
        m_campos->AdicionarLinhas(g2, 0, {"editPrazoPagamentoMaterial"}, aba);
        v->addLayout(g2);
        v->addWidget(m_campos->NovoGrupoPares(Texto("Verba para PPM - Sintética"), Texto("% do VGV"), Texto("$"),
                                              kVerbaSintetica, aba));
        v->addStretch(1);
        for (const char* nome : kDistribuicaoPPM)
            connect(m_campos->Edit(nome), &kit::NumericEdit::valueEdited, this,
                    [this] { m_demaisMeses->setValue(DemaisMesesMostrado() / 100.0); });
        // The mode is stored as soon as it is chosen.
        connect(m_modoPPM, &CCampoCombo::editado, this, [this] {
            // The mode is written to the record before any save, and then the fields are switched
            // to match it; GravarDados writes the same value again.
            Registro().ModoPPM = m_modoPPM->Valor();
            AplicarPPM();
        });
    }
    { // Seguro
        QWidget* aba = NovaAba("abaSeguro", "Seguro");
        auto [v, g] = novaGrade(aba);
        m_campos->AdicionarLinhas(g, 0, {"editInicioSeguros", "editParcelasSeguros"}, aba);
        auto* seguros = new QGroupBox(Texto("Seguros"), aba);
        seguros->setObjectName(QStringLiteral("grupoSeguros"));
        auto* s = new QGridLayout(seguros);
        // The title goes over column 1, the field column, and the insurance rows start at row 1
        // beneath it.
        auto* cab = new QLabel(Texto("% do Custos da obras"), seguros);
        s->addWidget(cab, 0, 1);
        m_campos->AdicionarLinhas(s, 1,
                                  {"editPercRiscoEngenharia", "editPercConclusaoObra", "editPercResponsabilidadeCivil",
                                   "editPercGOC", "editPercPTTS", "editPercOutrosSeguros"},
                                  seguros);
        s->setColumnStretch(2, 1);
        v->addWidget(seguros);
        v->addStretch(1);
    }
    { // Após Conclusão das Obras
        QWidget* aba = NovaAba("abaConclusao", "Após Conclusão das Obras");
        auto [v, g] = novaGrade(aba);
        // After the six rows, linha is 6.
        int linha = m_campos->AdicionarLinhas(g, 0,
                                              {"editValorContratoUnidade", "editValorIndividualizacaoUnidade",
                                               "editValorConvencaoCondominio", "editValorHabiteSe",
                                               "editValorOutrosLegalizacao", "editPrazoPagamentoLegalizacao"},
                                              aba);
        // The unit of the amounts per unit and of the unrecoverable default, beside their fields.
        const auto unidade = [aba, g](const char* texto, const char* nome, int linhaUnidade) {
            auto* r = new QLabel(Texto(texto), aba);
            r->setObjectName(Texto(nome));
            g->addWidget(r, linhaUnidade, 2);
        };
        // Row 0 is the contract amount, so its unit appears to the right of that field, in column
        // 2.
        unidade("$ por unidade", "rotuloUnidadeContrato", 0);
        auto* naoVendidas = new QGroupBox(Texto("Unidades não Vendidas"), aba);
        naoVendidas->setObjectName(QStringLiteral("grupoNaoVendidas"));
        auto* n = new QGridLayout(naoVendidas);
        m_campos->AdicionarLinhas(n, 0, {"editCondominioUnidade", "editPercCondominioNaoVendidas"}, naoVendidas);
        n->setColumnStretch(2, 1);
        // The unsold-units group spans all three columns of row 6, and the default share goes on
        // the next row.
        g->addWidget(naoVendidas, linha++, 0, 1, 3);
        // Put on the default share's row, in column 2, before that row's field is added.
        unidade("% do VGV", "rotuloUnidadeInadimplencia", linha);
        m_campos->AdicionarLinhas(g, linha, {"editPercInadimplencia"}, aba);
        v->addStretch(1);
    }

    // Connected once all tabs exist, because the edits live in the table whatever tab holds them.
    // Each user edit recomputes the rest and marks it to be written on save.
    for (const char* nome : kParcelasProjetos)
        connect(m_campos->Edit(nome), &kit::NumericEdit::valueEdited, this, [this] {
            m_demaisProjetos->setValue(DemaisProjetosMostrado() / 100.0);
            m_demaisProjetosRecalculado = true;
        });
    // Runs on each user choice; CarregarDados also calls it after loading.
    connect(m_projetosFora, &CCampoCombo::editado, this, &CWZDDepesas::AplicarProjetos);
    // Switching to the last tab puts the cursor in its first amount.
    connect(m_abas, &QTabWidget::currentChanged, this, [this](int indice) {
        if (m_abas->widget(indice)->objectName() == QLatin1String("abaConclusao"))
            m_campos->Edit("editValorContratoUnidade")->setFocus();
    });
}

// The shown project shares subtracted from 100, in percent; the callers divide by 100 to set or
// store it.
double CWZDDepesas::DemaisProjetosMostrado() const { return m_campos->PercentualRestante(kParcelasProjetos); }

double CWZDDepesas::DemaisMesesMostrado() const { return m_campos->PercentualRestante(kDistribuicaoPPM); }

// Fields are only disabled, never cleared, so their values are still written on save.
void CWZDDepesas::AplicarProjetos()
{
    // Without projects outside the works budget the project fields are not asked (their values are kept).
    const bool fora = Sim(m_projetosFora->Valor());
    for (const char* nome : {"editInicioPagamentoProjetos", "editParcelasProjetos"})
        m_campos->Campo(nome)->setEnabled(fora);
    for (const char* nome : kParcelasProjetos) m_campos->Campo(nome)->setEnabled(fora);
    for (const Par& par : kProjetos) {
        m_campos->Campo(par[0])->setEnabled(fora);
        m_campos->Campo(par[1])->setEnabled(fora);
    }
    m_demaisProjetos->setEnabled(fora);
}

void CWZDDepesas::AplicarPPM()
{
    // Any code other than the one for "Sintética" counts as analytic.
    const bool analitica = !Sim(m_modoPPM->Valor());
    for (const char* nome : {"editPercVerbaTotalPPM", "editValorVerbaTotalPPM", "editPrazoPagamentoMaterial"})
        m_campos->Campo(nome)->setEnabled(analitica);
    for (const char* nome : kDistribuicaoPPM) m_campos->Campo(nome)->setEnabled(analitica);
    // Switching to synthetic disables the total budget, its distribution, the material and its
    // payment term, and enables only the synthetic budget; switching back reverses this. Example:
    // ModoPPM 1 leaves just the kVerbaSintetica pair enabled among these.
    for (const Par& par : kMaterial) {
        m_campos->Campo(par[0])->setEnabled(analitica);
        m_campos->Campo(par[1])->setEnabled(analitica);
    }
    m_demaisMeses->setEnabled(analitica);
    for (const Par& par : kVerbaSintetica) {
        m_campos->Campo(par[0])->setEnabled(!analitica);
        m_campos->Campo(par[1])->setEnabled(!analitica);
    }
}

void CWZDDepesas::CarregarDados()
{
    const p_Propriedades& p = Registro();
    // The table is loaded first, because the months rest below is computed from its shown shares.
    m_campos->Carregar(p);
    // Each of these choices is read as "exactly 1" ("Sim", "Inclusa", "Ônus Incorporador", "Sintética"): a code
    // outside the list shows as the run takes it.
    m_projetosFora->Carregar(p.ProjetosForaOrcamento, ItemSim(p.ProjetosForaOrcamento));
    m_modoCorretagem->Carregar(p.ModoCorretagem, ItemSim(p.ModoCorretagem));
    m_onusComissao->Carregar(p.OnusComissao, ItemSim(p.OnusComissao));
    m_onusGerencia->Carregar(p.OnusGerencia, ItemSim(p.OnusGerencia));
    m_modoPPM->Carregar(p.ModoPPM, ItemSim(p.ModoPPM));
    // A stored code other than 1 shows unchecked. Unless the user clicks the box, GravarDados
    // keeps that code as it is, so 2 stays 2.
    m_corretagemParcelada->setChecked(Sim(p.CorretagemParcelada));
    m_parceladaMudou = false;
    // The stored project rest is shown as stored, not recomputed, until a share is edited.
    m_demaisProjetos->setValue(p.PercParcelaProjetos[3]);
    m_demaisProjetosRecalculado = false;
    // The months rest has no stored value, so it is always derived from the loaded shares.
    m_demaisMeses->setValue(DemaisMesesMostrado() / 100.0);
    // Applied after the combos are loaded, so the enabled fields match the stored choices.
    AplicarProjetos();
    AplicarPPM();
    // Opens the tab named by the stored code (see AbaInicial).
    m_abas->setCurrentIndex(AbaInicial(p.AbaDespesas));
}

bool CWZDDepesas::GravarDados()
{
    // Example: project shares of 50 + 30 + 30 leave a rest of −10, so the save is refused before
    // anything is written.
    if (m_demaisProjetosRecalculado && DemaisProjetosMostrado() < 0) {
        // The rest would be a negative share of the projects' payments, as on the credit pages.
        Mensagens().show(Texto(kMsgParcelasAcimaDe100), quadro::IMessageService::Icon::Warning);
        m_campos->Edit(kParcelasProjetos[0])->setFocus();
        return false;
    }
    p_Propriedades& p = Registro();
    // When the table refuses, the choices and the modified flag are left as they were.
    if (!m_campos->Gravar(p, Mensagens())) return false;
    // Unlike the land page, any save that gets past the checks marks the expenses as modified,
    // whether or not anything changed.
    p.DespesasAlteradas = 1;
    p.ProjetosForaOrcamento = m_projetosFora->Valor();
    p.ModoCorretagem = m_modoCorretagem->Valor();
    p.OnusComissao = m_onusComissao->Valor();
    p.OnusGerencia = m_onusGerencia->Valor();
    p.ModoPPM = m_modoPPM->Valor();
    if (m_parceladaMudou) p.CorretagemParcelada = m_corretagemParcelada->isChecked() ? 1 : 0;
    // Stored as a fraction: a shown rest of 10 is written as 0.10.
    if (m_demaisProjetosRecalculado) p.PercParcelaProjetos[3] = DemaisProjetosMostrado() / 100.0;
    return true;
}
