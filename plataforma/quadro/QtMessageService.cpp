/*
 * Shows message boxes with Portuguese buttons, modal to the set parent window or else to the
 * active window. Every question goes through askWithTitle, which builds its buttons from a table
 * for the requested set and maps the clicked button back to an Answer.
 */
#include "plataforma/quadro/QtMessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace quadro {

namespace {

QMessageBox::Icon iconOf(IMessageService::Icon icon)
{
    switch (icon) {
    case IMessageService::Icon::Information: return QMessageBox::Information;
    case IMessageService::Icon::Warning: return QMessageBox::Warning;
    case IMessageService::Icon::Error: return QMessageBox::Critical;
    case IMessageService::Icon::Question: return QMessageBox::Question;
    }
    // Reached only for a value outside the enum's cases.
    return QMessageBox::NoIcon;
}

} // namespace

QtMessageService::QtMessageService(QString title) : m_title(std::move(title)) {}

void QtMessageService::show(const QString& text, Icon icon)
{
    QMessageBox box(iconOf(icon), m_title, text, QMessageBox::NoButton,
                    m_parent ? m_parent.data() : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("caixaMensagem"));
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("botaoOk"));
    // The single OK button is both default and escape button, so Enter, Escape and the close box
    // all dismiss the box.
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

IMessageService::Answer QtMessageService::ask(const QString& text, Buttons buttons, Icon icon)
{
    return askWithTitle(m_title, text, buttons, icon);
}

IMessageService::Answer QtMessageService::askAbout(const QString& subject, const QString& text, Buttons buttons,
                                                   Icon icon)
{
    // An empty subject gives the plain title; subject "estudo.mvlx" gives "Montivel v2 -
    // estudo.mvlx".
    return askWithTitle(subject.isEmpty() ? m_title : m_title + QStringLiteral(" - ") + subject, text, buttons, icon);
}

IMessageService::Answer QtMessageService::askWithTitle(const QString& title, const QString& text, Buttons buttons,
                                                       Icon icon)
{
    QMessageBox box(iconOf(icon), title, text, QMessageBox::NoButton,
                    m_parent ? m_parent.data() : QApplication::activeWindow());
    box.setObjectName(QStringLiteral("caixaPergunta"));
    struct Opcao {
        const char* texto;
        const char* nome;
        QMessageBox::ButtonRole papel;
        Answer resposta;
    };
    // Each set lists its buttons in display order; the first becomes the default and the last the
    // escape button, so for YesNoCancel Escape answers Cancel and for YesNo it answers No.
    std::vector<Opcao> opcoes;
    switch (buttons) {
    case Buttons::Ok: opcoes = {{"OK", "botaoOk", QMessageBox::AcceptRole, Answer::Ok}}; break;
    case Buttons::OkCancel:
        opcoes = {{"OK", "botaoOk", QMessageBox::AcceptRole, Answer::Ok},
                  {"Cancelar", "botaoCancelar", QMessageBox::RejectRole, Answer::Cancel}};
        break;
    case Buttons::YesNo:
        opcoes = {{"Sim", "botaoSim", QMessageBox::YesRole, Answer::Yes},
                  {"Não", "botaoNao", QMessageBox::NoRole, Answer::No}};
        break;
    case Buttons::YesNoCancel:
        opcoes = {{"Sim", "botaoSim", QMessageBox::YesRole, Answer::Yes},
                  {"Não", "botaoNao", QMessageBox::NoRole, Answer::No},
                  {"Cancelar", "botaoCancelar", QMessageBox::RejectRole, Answer::Cancel}};
        break;
    }
    std::vector<std::pair<QAbstractButton*, Answer>> botoes;
    for (const Opcao& o : opcoes) {
        // Texts are decoded as UTF-8 because "Não" is not ASCII; the object names are plain ASCII.
        QPushButton* b = box.addButton(QString::fromUtf8(o.texto), o.papel);
        b->setObjectName(QString::fromLatin1(o.nome));
        botoes.emplace_back(b, o.resposta);
    }
    // The cast holds because every entry came from addButton with a text, which returns a
    // QPushButton.
    box.setDefaultButton(static_cast<QPushButton*>(botoes.front().first));
    // Escape or the close box: the last button (No, or Cancel when offered).
    box.setEscapeButton(botoes.back().first);
    box.exec();
    for (const auto& [b, resposta] : botoes)
        if (box.clickedButton() == b) return resposta;
    // Reached when no listed button was clicked, giving the same answer as Escape.
    return botoes.back().second;
}

} // namespace quadro
