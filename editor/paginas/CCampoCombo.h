#pragma once

// A combo box over a stored code. A code outside the list shows the item the page maps it to, or no selection;
// until the user picks an item (or the page forces one) the stored code comes back unchanged, so opening and
// saving a page never turns a code into -1 or into what another stage showed.

#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

class CCampoCombo : public QObject {
    Q_OBJECT
public:
    CCampoCombo(const QString& nome, const QStringList& itens, QWidget* pai);

    QComboBox* Combo() const { return m_combo; }
    void DefinirItens(const QStringList& itens);

    // Shows the stored code: its own item when it is one, else `mostrado` (-1: no selection).
    void Carregar(int armazenado, int mostrado = -1);
    // From code, counting as a choice.
    void Forcar(int indice);
    int Valor() const;
    bool Escolhido() const { return m_escolhido; }

signals:
    void editado();

private:
    QComboBox* m_combo;
    int m_valor = 0;
    bool m_escolhido = false;
};
