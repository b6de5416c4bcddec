/*
 * Builds the wizard's first page: edits for the author and model name, two date pickers, three
 * radios for the kind of study and an information box. In mode 2 these are filled from the record;
 * otherwise they start empty and dated today. The getters hand the wizard the widgets' current
 * values. Two flags, set by the pickers' dateChanged signals, tell the wizard whether each date
 * was touched, and TipoEstudo falls back to the stored kind while no radio is checked. Nothing is
 * written to the record here.
 */
#include "editor/assistente/CNovoModelo.h"

#include "editor/ExportacoesCorvimed.h"
#include "editor/assistente/DatasAssistente.h"
#include "plataforma/kit/WheelGuard.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes a named line edit holding the text cut to `limite` characters; for example, a 60-character
// stored author shows its first 50.
QLineEdit* Linha(const char* nome, int limite, const TextoLargo& texto, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromUtf8(nome));
    e->setMaxLength(limite);
    e->setText(QString::fromStdWString(texto.Texto()).left(limite));
    return e;
}

// Makes a named day/month/year picker with a calendar popup, limited to 1 January 1900 through 31
// December 9999, with the kit's wheel guard installed.
QDateEdit* Data(const char* nome, const QDate& data, QWidget* pai)
{
    auto* e = new QDateEdit(pai);
    e->setObjectName(QString::fromUtf8(nome));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    e->setDate(data);
    kit::WheelGuard::install(e);
    return e;
}

} // namespace

CNovoModelo::CNovoModelo(int modo, const p_Propriedades& p, const QDate& hoje, QWidget* pai) : QWizardPage(pai)
{
    setObjectName(QStringLiteral("CNovoModelo"));
    setTitle(Texto(modo == kModoPropriedades ? "Propriedades do Modelo" : "Criar novo Modelo do Montivel"));
    const bool propriedades = modo == kModoPropriedades;
    // Outside mode 2 every slot reads as an empty TextoLargo, so the edits start blank.
    const auto entrada = [&](int slot) { return propriedades ? p.TextosEntrada[slot] : TextoLargo(); };

    m_autor = Linha("editAutor", kLimiteTexto, entrada(TextoAutor), this);
    m_nome = Linha("editNomeModelo", kLimiteTexto, entrada(TextoNomeModelo), this);
    // A stored date no calendar has shows today; it is kept unless the user picks another.
    const QDate estudo = propriedades ? DataDeSerial(p.DataEstudo) : QDate();
    const QDate trabalho = propriedades ? DataDeSerial(p.DataReferenciaObra) : QDate();
    m_dataEstudo = Data("dataEstudo", estudo.isValid() ? estudo : hoje, this);
    m_dataTrabalho = Data("dataTrabalho", trabalho.isValid() ? trabalho : hoje, this);
    // Connected only after Data() has set the first date, so that date does not mark the field as
    // changed; only a later pick sets the flag.
    connect(m_dataEstudo, &QDateEdit::dateChanged, this, [this] { m_dataEstudoAlterada = true; });
    connect(m_dataTrabalho, &QDateEdit::dateChanged, this, [this] { m_dataTrabalhoAlterada = true; });

    auto* grupo = new QGroupBox(Texto("Modelo aplicado a Empreendimentos :"), this);
    // The three radios share the group box as parent, so Qt makes them mutually exclusive and a
    // checked one cannot be cleared by a click.
    m_involutivo = new QRadioButton(Texto("Avaliação pelo Método Involutivo"), grupo);
    m_viabilidade = new QRadioButton(Texto("Estudos de Viabilidade"), grupo);
    m_permuta = new QRadioButton(Texto("Estimativa do Valor do Terreno para Permuta"), grupo);
    m_involutivo->setObjectName(QStringLiteral("radioInvolutivo"));
    m_viabilidade->setObjectName(QStringLiteral("radioViabilidade"));
    m_permuta->setObjectName(QStringLiteral("radioPermuta"));
    // A stored kind outside the three (other than the 0 of a study never set) is none of them: no radio is
    // selected and the kind comes back as stored until one is (the check before a calculation names it).
    m_tipoArmazenado = propriedades ? p.TipoEstudo : 0;
    // A stored 0 checks Involutivo, so after the page TipoEstudo() returns 1 rather than 0.
    const int tipo = m_tipoArmazenado;
    if (tipo == 0 || tipo == 1) m_involutivo->setChecked(true);
    if (tipo == 2) m_viabilidade->setChecked(true);
    if (tipo == 3) m_permuta->setChecked(true);
    auto* radios = new QVBoxLayout(grupo);
    radios->addWidget(m_involutivo);
    radios->addWidget(m_viabilidade);
    radios->addWidget(m_permuta);

    m_informacoes = new QPlainTextEdit(this);
    m_informacoes->setObjectName(QStringLiteral("editInformacoes"));
    m_informacoes->setPlainText(
        QString::fromStdWString(entrada(TextoInfoComplementar).Texto()).left(kLimiteInformacoes));
    // Tab moves focus to the next widget instead of typing a tab character.
    m_informacoes->setTabChangesFocus(true);
    m_informacoes->setFixedHeight(72);
    // The field holds at most its limit: whatever is typed or pasted beyond it is cut.
    connect(m_informacoes, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = m_informacoes->toPlainText();
        if (t.size() > kLimiteInformacoes) {
            // The blocker keeps setPlainText from re-entering this handler. The cursor is put back
            // at the end, since replacing the text moves it. For example, pasting 30 characters
            // into 190 keeps the first 200.
            QSignalBlocker bloqueio(m_informacoes);
            m_informacoes->setPlainText(t.left(kLimiteInformacoes));
            m_informacoes->moveCursor(QTextCursor::End);
        }
    });

    auto* form = new QFormLayout;
    form->addRow(Texto("Autor do modelo"), m_autor);
    form->addRow(Texto("Nome de referência do Modelo"), m_nome);
    form->addRow(Texto("Data de referência do Estudo"), m_dataEstudo);
    form->addRow(Texto("Data de referência do Trabalho"), m_dataTrabalho);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grupo);
    layout->addWidget(new QLabel(Texto("Informações Complementares:"), this));
    layout->addWidget(m_informacoes);
    layout->addStretch(1);
}

QString CNovoModelo::Autor() const { return m_autor->text(); }
QString CNovoModelo::NomeModelo() const { return m_nome->text(); }
QString CNovoModelo::Informacoes() const { return m_informacoes->toPlainText(); }
QDate CNovoModelo::DataEstudo() const { return m_dataEstudo->date(); }
QDate CNovoModelo::DataTrabalho() const { return m_dataTrabalho->date(); }

// A checked radio decides first. The stored kind comes back only while none is checked, which
// happens only when the stored code is other than 0 to 3.
int CNovoModelo::TipoEstudo() const
{
    if (m_viabilidade->isChecked()) return 2;
    if (m_permuta->isChecked()) return 3;
    if (m_involutivo->isChecked()) return 1;
    return m_tipoArmazenado;
}
