#pragma once

// Plays the modal windows the running program and its editor library open, by their object names: each window
// that becomes the active modal one is handed once to the action given for its name. Message boxes of the library
// are answered (OK, Yes) and their texts kept; a dialog with no action is named in `semAcao` and rejected.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <map>

class RoteiroJanelas {
public:
    using Acao = std::function<void(QWidget*)>;

    RoteiroJanelas()
    {
        QObject::connect(&m_relogio, &QTimer::timeout, [this] { Procurar(); });
        m_relogio.start(5);
    }
    void Em(const QString& nome, Acao acao) { m_acoes[nome] = std::move(acao); }
    // A file dialog chooses this path.
    void Arquivo(const QString& caminho) { m_arquivo = caminho; }

    QStringList janelas;
    QStringList mensagens;
    QStringList semAcao;

private:
    void Procurar()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        for (const QPointer<QWidget>& j : m_jogadas)
            if (j == w) return;
        m_jogadas << w;
        // Played from a timer of its own: a window the action opens is seen by the next tick of the poll, which
        // would not fire again inside its own running slot.
        QTimer::singleShot(0, w, [this, w] { Jogar(w); });
    }

    void Jogar(QWidget* w)
    {
        const QString nome = w->objectName();
        janelas << nome;
        if (auto a = m_acoes.find(nome); a != m_acoes.end()) {
            a->second(w);
        } else if (auto* d = qobject_cast<QFileDialog*>(w); d && !m_arquivo.isEmpty()) {
            d->selectFile(m_arquivo);
            // The dialog may put its proposed name back while it loads the folder: the name is typed last.
            if (auto* nome = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                nome->setText(QFileInfo(m_arquivo).fileName());
            static_cast<QDialog*>(d)->accept();
        } else if (nome == QStringLiteral("caixaPergunta") || nome == QStringLiteral("caixaMensagem")) {
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) mensagens << l->text();
            for (const char* b : {"botaoSim", "botaoOk"})
                if (auto* botao = w->findChild<QAbstractButton*>(QString::fromUtf8(b))) {
                    botao->click();
                    break;
                }
        } else if (auto* d = qobject_cast<QDialog*>(w)) {
            // Nothing expected it: recorded, and closed so that the step goes on rather than waits.
            semAcao << nome;
            d->reject();
        } else {
            semAcao << nome;
        }
    }

    std::map<QString, Acao> m_acoes;
    QString m_arquivo;
    QTimer m_relogio;
    QList<QPointer<QWidget>> m_jogadas;
};

// What a user does in a window: choose an item of a combo, click a button, type into a number field (the field's
// class may live in the library, so it is found by its Qt base class) or a text field.
namespace jogo {

inline bool Escolher(QWidget* janela, const char* combo, int indice)
{
    auto* c = janela->findChild<QComboBox*>(QString::fromUtf8(combo));
    if (!c) return false;
    c->setCurrentIndex(indice);
    emit c->activated(indice);
    return true;
}

inline bool Clicar(QWidget* janela, const char* botao)
{
    auto* b = janela->findChild<QAbstractButton*>(QString::fromUtf8(botao));
    if (!b) return false;
    b->click();
    return true;
}

inline bool Digitar(QWidget* janela, const char* campo, const QString& texto)
{
    auto* numero = janela->findChild<QAbstractSpinBox*>(QString::fromUtf8(campo));
    QLineEdit* linha =
        numero ? numero->findChild<QLineEdit*>() : janela->findChild<QLineEdit*>(QString::fromUtf8(campo));
    if (!linha) return false;
    if (!numero) {
        // Key clicks carry ASCII only: texts with accents are set as a paste would.
        linha->setText(texto);
        emit linha->editingFinished();
        return true;
    }
    linha->selectAll();
    QTest::keyClick(linha, Qt::Key_Backspace);
    QTest::keyClicks(linha, texto);
    QMetaObject::invokeMethod(numero, "editingFinished");
    return true;
}

// Types into an item of a view as a user does: the item's editor opened, the text typed, Enter.
inline bool DigitarItem(QAbstractItemView* vista, const QModelIndex& indice, const QString& texto)
{
    // Editors of items already left wait for their deletion: the item's editor is the one the edit adds.
    const QList<QLineEdit*> antes = vista->viewport()->findChildren<QLineEdit*>();
    const auto novo = [&]() -> QLineEdit* {
        QLineEdit* e = nullptr;
        for (QLineEdit* l : vista->viewport()->findChildren<QLineEdit*>())
            if (!antes.contains(l)) e = l;
        return e;
    };
    vista->setCurrentIndex(indice);
    // A view may open the editor as soon as the item becomes current.
    QLineEdit* linhaTexto = novo();
    if (!linhaTexto) {
        vista->edit(indice);
        linhaTexto = novo();
    }
    if (!linhaTexto) return false;
    linhaTexto->selectAll();
    QTest::keyClick(linhaTexto, Qt::Key_Backspace);
    QTest::keyClicks(linhaTexto, texto);
    // Enter on the editor itself, where the view listens for it (a number editor holds its text field inside).
    QWidget* editor = linhaTexto->parentWidget() != vista->viewport() ? linhaTexto->parentWidget() : linhaTexto;
    QTest::keyClick(editor, Qt::Key_Return);
    // The view commits the editor's value from a queued call.
    QCoreApplication::processEvents();
    return true;
}

inline bool DigitarCelula(QTableWidget* tabela, int linha, int coluna, const QString& texto)
{
    return DigitarItem(tabela, tabela->model()->index(linha, coluna), texto);
}

// The value of the property grid's row with that caption (a grid of the library: found through its tree).
inline bool DigitarPropriedade(QWidget* grade, const QString& rotulo, const QString& texto)
{
    auto* arvore = grade ? grade->findChild<QTreeWidget*>() : nullptr;
    if (!arvore) return false;
    const QList<QTreeWidgetItem*> itens = arvore->findItems(rotulo, Qt::MatchExactly | Qt::MatchRecursive, 0);
    if (itens.size() != 1) return false;
    QTreeWidgetItem* item = itens.front();
    QTreeWidgetItem* pai = item->parent();
    const QModelIndex grupo = pai ? arvore->model()->index(arvore->indexOfTopLevelItem(pai), 0) : QModelIndex();
    const int linha = pai ? pai->indexOfChild(item) : arvore->indexOfTopLevelItem(item);
    return DigitarItem(arvore, arvore->model()->index(linha, 1, grupo), texto);
}

} // namespace jogo
