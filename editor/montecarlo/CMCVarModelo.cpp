/*
 * Binds one Monte Carlo variable to a model quantity through CAssociacaoMC. The variable combo
 * lists each kept variable with its index as data. Each choice of origin, stage, item or value
 * choice goes to m_associacao at once, and changing the origin or the stage rebuilds the dependent
 * combos through ExibirAssociacao. accept closes only when Aplicar returns no refusal text; reject
 * calls Cancelar before closing.
 */
#include "editor/montecarlo/CMCVarModelo.h"

#include "editor/TextosEditor.h"
#include "editor/montecarlo/TextosMonteCarlo.h"
#include "modelo/registros/LeituraCodigos.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QComboBox* Combo(QWidget* pai, const char* nome)
{
    auto* c = new kit::ComboBox(pai);
    c->setObjectName(QString::fromUtf8(nome));
    // Every combo is at least 40 characters wide, so long item names do not resize the form.
    c->setMinimumContentsLength(40);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

} // namespace

CMCVarModelo::CMCVarModelo(CVariaveisMC& variaveis, const funcMC& funcoes, int variavel,
                           quadro::IMessageService& mensagens, QWidget* parent)
    : QDialog(parent), m_variaveis(variaveis), m_associacao(variaveis, funcoes), m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("CMCVarModelo"));
    setWindowTitle(Texto(kTituloMCVarModelo));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("office-chart-bar")));

    m_variavel = Combo(this, "comboVariavel");
    m_origem = Combo(this, "comboOrigem");
    m_etapa = Combo(this, "comboEtapa");
    m_item = Combo(this, "comboItem");
    m_escolha = Combo(this, "comboEscolhaValor");

    // The combo row of the requested variable; it stays 0, the first entry, when that variable is
    // removed or absent.
    int mostrada = 0;
    for (int i = 0; i < m_variaveis.Quantidade(); ++i) {
        if (m_variaveis[i].Removida != 0) continue;
        if (i == variavel) mostrada = m_variavel->count();
        m_variavel->addItem(QString::fromStdWString(m_variaveis[i].Nome.Texto()), i);
    }
    // -1 when no variable is kept, so VariavelAtual gives -1.
    m_variavel->setCurrentIndex(m_variavel->count() > 0 ? mostrada : -1);
    // The index is both the item data and the row, so the row chosen is the origin code passed to
    // DefinirOrigem.
    for (int o = 0; o < static_cast<int>(std::size(kOrigens)); ++o) m_origem->addItem(Texto(kOrigens[o]), o);
    // Row 0 stands for no stage and rows 1 to QtdEtapas for the stages, so a row is the stage
    // number.
    m_etapa->addItem(Texto(kEtapaNaoAtribuida));
    for (int k = 1; k <= m_associacao.QtdEtapas(); ++k) m_etapa->addItem(Texto(kFormatoEtapa).arg(k));

    auto* formulario = new QFormLayout;
    formulario->addRow(Texto(kRotuloVariaveisMC), m_variavel);
    formulario->addRow(Texto(kRotuloOrigem), m_origem);
    formulario->addRow(Texto(kRotuloEtapa), m_etapa);
    formulario->addRow(Texto(kRotuloItem), m_item);
    formulario->addRow(Texto(kRotuloEscolhaValor), m_escolha);
    auto* botoes = new QDialogButtonBox(this);
    m_botaoAplicar = botoes->addButton(Texto(kBotaoAplicar), QDialogButtonBox::AcceptRole);
    m_botaoAplicar->setObjectName(QStringLiteral("botaoAplicar"));
    m_botaoCancelar = botoes->addButton(Texto(kBotaoCancelar), QDialogButtonBox::RejectRole);
    m_botaoCancelar->setObjectName(QStringLiteral("botaoCancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &CMCVarModelo::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &CMCVarModelo::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addWidget(botoes);

    // Filled before any connection, so showing the binding stores nothing.
    ExibirAssociacao();

    connect(m_variavel, &QComboBox::activated, this, [this] { ExibirAssociacao(); });
    for (QComboBox* c : {m_origem, m_etapa, m_item, m_escolha})
        connect(c, &QComboBox::activated, this, [this, c](int indice) { AoEscolher(c, indice); });
}

int CMCVarModelo::VariavelAtual() const
{
    const QVariant dado = m_variavel->currentData();
    return dado.isValid() ? dado.toInt() : -1;
}

void CMCVarModelo::ExibirAssociacao()
{
    const int i = VariavelAtual();
    const bool valida = m_variaveis.Valida(i) && m_variaveis[i].Removida == 0;
    // The blockers keep the clears and index changes below from reaching AoEscolher.
    const QSignalBlocker b1(m_origem), b2(m_etapa), b3(m_item), b4(m_escolha);
    m_item->clear();
    m_escolha->clear();
    const int origem = valida ? m_variaveis[i].Origem : 0;
    // An origin that needs no stage is shown as the first origin, with the other combos disabled
    // and empty.
    const bool associada = CAssociacaoMC::ExigeEtapa(origem);
    m_origem->setCurrentIndex(associada ? origem : 0);
    m_origem->setEnabled(valida);
    m_etapa->setEnabled(associada);
    m_item->setEnabled(associada);
    m_escolha->setEnabled(associada);
    if (!associada) {
        m_etapa->setCurrentIndex(0);
        return;
    }
    const MCVariavel& v = m_variaveis[i];
    // A stored stage outside the list shows row 0.
    m_etapa->setCurrentIndex(v.Etapa >= 0 && v.Etapa < m_etapa->count() ? v.Etapa : 0);
    m_item->addItems(m_associacao.RotulosItens(origem, v.Etapa));
    // The item list depends on origin and stage; a stored item outside it shows the first item.
    if (m_item->count() > 0) m_item->setCurrentIndex(v.Item >= 0 && v.Item < m_item->count() ? v.Item : 0);
    if (origem == OrigemMC::PrecoVenda)
        for (const char* e : kEscolhasPreco) m_escolha->addItem(Texto(e));
    else if (origem == OrigemMC::ItemForaCUB)
        for (const char* e : kEscolhasItemForaCUB) m_escolha->addItem(Texto(e));
    // An item outside the CUB takes its total spend for any choice other than 0, as the run does; a price column
    // outside the four is no column at all.
    if (origem == OrigemMC::PrecoVenda)
        m_escolha->setCurrentIndex(ItemDaLista(v.EscolhaValor, kDominioEscolhaPreco));
    else if (origem == OrigemMC::ItemForaCUB)
        m_escolha->setCurrentIndex(ItemNaoZero(v.EscolhaValor));
}

void CMCVarModelo::AoEscolher(QComboBox* combo, int indice)
{
    const int i = VariavelAtual();
    // An index below 0 means no choice and changes nothing.
    if (!m_variaveis.Valida(i) || indice < 0) return;
    if (combo == m_origem) {
        m_associacao.DefinirOrigem(i, indice);
        // Origin and stage decide which items and choices exist, so only these two rebuild the
        // combos.
        ExibirAssociacao();
    } else if (combo == m_etapa) {
        m_associacao.DefinirEtapa(i, indice);
        ExibirAssociacao();
    } else if (combo == m_item) {
        m_associacao.DefinirItem(i, indice);
    } else {
        m_associacao.DefinirEscolhaValor(i, indice);
    }
}

void CMCVarModelo::accept()
{
    const QString recusa = m_associacao.Aplicar();
    // On a refusal the dialog stays open with the user's choices.
    if (!recusa.isEmpty()) {
        m_mensagens.show(recusa, quadro::IMessageService::Icon::Warning);
        return;
    }
    QDialog::accept();
}

void CMCVarModelo::reject()
{
    m_associacao.Cancelar();
    QDialog::reject();
}
