/*
 * Number-entry dialog. The line edit accepts up to nine digits, the event filter steps the value
 * with the Up and Down keys, and accept parses and range-checks the text before closing. A refusal
 * is reported through the message service, and the dialog stays open. Valor keeps the
 * constructor's value until an accepted entry replaces it.
 */
#include "tabelas/CItemExtentDlg.h"

#include "tabelas/TextosTabelas.h"

#include "plataforma/quadro/IMessageService.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace tabelas {

CItemExtentDlg::CItemExtentDlg(quadro::IMessageService& mensagens, QString caption, QString prompt, int value,
                               int minimum, int maximum, QWidget* parent)
    : kit::ResizableDialog(parent), m_mensagens(mensagens), m_value(value), m_minimum(minimum), m_maximum(maximum)
{
    setObjectName(QStringLiteral("ItemExtentDlg"));
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Item Extent") : caption);
    m_prompt = new QLabel(prompt.isEmpty() ? QStringLiteral("Item extent:") : prompt);
    m_edit = new QLineEdit(QString::number(value));
    m_edit->setObjectName(QStringLiteral("itemExtentEdit"));
    // Nine digits keep every accepted text below INT_MAX. The validator also lets the edit be
    // empty.
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), m_edit));
    m_edit->installEventFilter(this);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(botoes, &QDialogButtonBox::accepted, this, &CItemExtentDlg::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &CItemExtentDlg::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_prompt);
    layout->addWidget(m_edit);
    layout->addWidget(botoes);
}

bool CItemExtentDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_Up || tecla == Qt::Key_Down) {
            const int atual = m_edit->text().toInt();
            // The bounds are ordered with min and max, so reversed limits still give a valid
            // range. Example: for the range 1..10, an empty text reads as 0 and Down gives 1; at
            // 10, Up stays 10.
            const int novo = std::clamp(atual + (tecla == Qt::Key_Up ? 1 : -1), std::min(m_minimum, m_maximum),
                                        std::max(m_minimum, m_maximum));
            m_edit->setText(QString::number(novo));
            // The key is consumed, so the edit does not also move its cursor.
            return true;
        }
    }
    return kit::ResizableDialog::eventFilter(watched, event);
}

void CItemExtentDlg::accept()
{
    // The leading digits of the text; none reads as 0.
    const QString t = m_edit->text().trimmed();
    qsizetype n = 0;
    while (n < t.size() && t[n].isDigit()) ++n;
    bool ok = false;
    // An empty prefix fails the conversion and reads as 0.
    const qlonglong v = t.left(n).toLongLong(&ok);
    const qlonglong valor = ok ? v : 0;
    // The check is done in qlonglong, so a value within min..max fits the int cast below.
    if (valor < m_minimum || valor > m_maximum) {
        m_mensagens.show(QString::fromUtf8(textos::kValorEntre).arg(m_minimum).arg(m_maximum),
                         quadro::IMessageService::Icon::Error);
        return;
    }
    m_value = static_cast<int>(valor);
    kit::ResizableDialog::accept();
}

} // namespace tabelas
