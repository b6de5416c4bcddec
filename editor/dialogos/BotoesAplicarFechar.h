#pragma once

// The "Aplicar" / "Fechar" row the editor's dialogs end with: "Aplicar" is the default button and confirms through
// the dialog's own accept(), "Fechar" goes through its reject() (where a dialog puts the caller's record back).

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QString>

inline QDialogButtonBox* BotoesAplicarFechar(QDialog* dialogo)
{
    auto* botoes = new QDialogButtonBox(dialogo);
    QPushButton* aplicar = botoes->addButton(QStringLiteral("Aplicar"), QDialogButtonBox::AcceptRole);
    QPushButton* fechar = botoes->addButton(QStringLiteral("Fechar"), QDialogButtonBox::RejectRole);
    aplicar->setObjectName(QStringLiteral("botaoAplicar"));
    fechar->setObjectName(QStringLiteral("botaoFechar"));
    aplicar->setDefault(true);
    // Virtual slots: each dialog's own accept() and reject() run.
    QObject::connect(botoes, &QDialogButtonBox::accepted, dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
    return botoes;
}
