/*
 * Edits the CUB value and description of each stage of a CUBETAPA, one stage at a time, with the
 * stage picked in a combo. The constructor copies the incoming values and descriptions. After
 * that, a typed value inside kDominioCUB goes straight into the caller's array, while descriptions
 * stay in the dialog's vector until the caller asks for DescricoesAlteradas. VerificarValor guards
 * every way out of a value (leaving the field, switching stage and accept), and reject copies the
 * saved values back. Alterado compares the current state with the copies taken at construction.
 */
#include "editor/dialogos/CDlgCUBEtapa.h"

#include "editor/RecusaDominio.h"
#include "editor/TextosEditor.h"
#include "editor/dialogos/TextosCUBSobre.h"
#include "modelo/registros/LimitesCampos.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDlgCUBEtapa::CDlgCUBEtapa(int etapas, CUBETAPA& cub, quadro::IMessageService& mensagens, QWidget* parent)
    : QDialog(parent), m_etapas(etapas), m_cub(cub), m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("CDlgCUBEtapa"));
    setWindowTitle(Texto(kTituloCUBEtapa));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet")));
    // Reads the first m_etapas entries of both arrays; these copies are what reject restores and
    // what Alterado compares against.
    for (int s = 0; s < m_etapas; ++s) {
        m_valoresEntrada.push_back(m_cub.Valores[static_cast<std::size_t>(s)]);
        m_descricoes.push_back(QString::fromStdWString(m_cub.Descricoes[static_cast<std::size_t>(s)].Texto()));
    }
    m_descricoesEntrada = m_descricoes;

    m_comboEtapa = new kit::ComboBox(this);
    m_comboEtapa->setObjectName(QStringLiteral("comboEtapa"));
    // Items are labelled from 1, but the combo index is the zero-based stage index used everywhere
    // else.
    for (int s = 1; s <= m_etapas; ++s) m_comboEtapa->addItem(Texto(kFormatoEtapa).arg(s));
    m_valor = new kit::NumericEdit(this);
    m_valor->setObjectName(QStringLiteral("editCUB"));
    m_valor->setIntegerDigits(11);
    m_valor->setDecimals(4);
    {
        QString rotulo = Texto(kRotuloValorCUB);
        rotulo.chop(1); // the label's colon
        DizerColagemRecusada(m_valor, rotulo, kDominioCUB, m_mensagens);
    }
    m_descricao = new QLineEdit(this);
    m_descricao->setObjectName(QStringLiteral("editDescricao"));

    auto* grupo = new QGroupBox(Texto(kGrupoCUB), this);
    auto* campos = new QFormLayout(grupo);
    campos->addRow(Texto(kRotuloValorCUB), m_valor);
    campos->addRow(Texto(kRotuloDescricaoCUB), m_descricao);
    auto* selecao = new QFormLayout;
    selecao->addRow(Texto(kRotuloSelecioneEtapa), m_comboEtapa);
    auto* botoes = new QDialogButtonBox(this);
    QPushButton* aplicar = botoes->addButton(Texto(kBotaoAplicarCUB), QDialogButtonBox::AcceptRole);
    aplicar->setObjectName(QStringLiteral("botaoAplicar"));
    QPushButton* fechar = botoes->addButton(Texto(kBotaoFecharCUB), QDialogButtonBox::RejectRole);
    fechar->setObjectName(QStringLiteral("botaoFechar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &CDlgCUBEtapa::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &CDlgCUBEtapa::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(selecao);
    layout->addWidget(grupo);
    layout->addWidget(botoes);
    setMinimumWidth(480);

    // Runs before any signal below is connected, so filling the fields for stage 0 cannot reach
    // the handlers that write the record.
    MostrarEtapa(0);

    // activated fires only on a user's choice. VerificarValor runs first, while m_etapa still
    // names the stage being left, so a refused value is put back on that stage. Its result is
    // ignored and the switch always happens.
    connect(m_comboEtapa, &QComboBox::activated, this, [this](int etapa) {
        VerificarValor();
        MostrarEtapa(etapa);
    });
    // Written at once, as typed; a value on its way to a sound one ("0" of "0,5") waits in the field.
    connect(m_valor, &kit::NumericEdit::valueEdited, this, [this](double valor) {
        if (kDominioCUB.Contem(valor)) m_cub.Valores[static_cast<std::size_t>(m_etapa)] = valor;
    });
    connect(m_valor, &kit::NumericEdit::editingFinished, this, &CDlgCUBEtapa::VerificarValor);
    // textEdited fires for typing but not for setText, so showing a stage never alters
    // m_descricoes.
    connect(m_descricao, &QLineEdit::textEdited, this,
            [this](const QString& texto) { m_descricoes[static_cast<std::size_t>(m_etapa)] = texto; });
}

void CDlgCUBEtapa::MostrarEtapa(int etapa)
{
    if (etapa < 0 || etapa >= m_etapas) return;
    m_etapa = etapa;
    m_comboEtapa->setCurrentIndex(etapa);
    m_antesDaEdicao = m_cub.Valores[static_cast<std::size_t>(etapa)];
    m_valor->setValue(m_antesDaEdicao);
    m_descricao->setText(m_descricoes[static_cast<std::size_t>(etapa)]);
    // setText leaves the cursor at the end, which scrolls a long description to its last words.
    m_descricao->setCursorPosition(0);
}

bool CDlgCUBEtapa::VerificarValor()
{
    // A reference into the caller's array, so both branches below write the record directly.
    double& guardado = m_cub.Valores[static_cast<std::size_t>(m_etapa)];
    const double mostrado = m_valor->value();
    // A stored value the domain refuses (an older file) stays until the user types another.
    if (mostrado == m_antesDaEdicao) return true;
    QString rotulo = Texto(kRotuloValorCUB);
    rotulo.chop(1); // the label's colon
    // Accepted: the record and the baseline both take the shown value, so leaving the field again
    // with the same number returns early at the check above.
    if (AceitarNoDominio(mostrado, rotulo, kDominioCUB, m_mensagens)) {
        guardado = m_antesDaEdicao = mostrado;
        return true;
    }
    // What the typing wrote on its way ("9.999.999.999,99" of "9.999.999.999,9901") goes too.
    guardado = m_antesDaEdicao;
    m_valor->setValue(guardado);
    m_valor->setFocus();
    return false;
}

void CDlgCUBEtapa::accept()
{
    // A refused value keeps the dialog open, with the field focused and the stage's earlier value
    // back in it.
    if (VerificarValor()) QDialog::accept();
}

void CDlgCUBEtapa::reject()
{
    // Only values need undoing: descriptions were never written to the record.
    for (int s = 0; s < m_etapas; ++s)
        m_cub.Valores[static_cast<std::size_t>(s)] = m_valoresEntrada[static_cast<std::size_t>(s)];
    QDialog::reject();
}

bool CDlgCUBEtapa::Alterado() const
{
    if (m_descricoes != m_descricoesEntrada) return true;
    for (int s = 0; s < m_etapas; ++s)
        if (m_cub.Valores[static_cast<std::size_t>(s)] != m_valoresEntrada[static_cast<std::size_t>(s)]) return true;
    return false;
}

std::unique_ptr<Arranjo<TextoLargo>> CDlgCUBEtapa::DescricoesAlteradas() const
{
    // One entry per stage, unchanged ones included, so the caller replaces the whole description
    // array.
    auto descricoes = std::make_unique<Arranjo<TextoLargo>>(static_cast<std::size_t>(m_etapas));
    for (int s = 0; s < m_etapas; ++s)
        (*descricoes)[static_cast<std::size_t>(s)] =
            TextoLargo(m_descricoes[static_cast<std::size_t>(s)].toStdWString());
    return descricoes;
}
