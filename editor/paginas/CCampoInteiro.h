#pragma once

// A whole-number field with a stated range (months 0-1200, instalment counts 1-1200, ...). The stored number comes
// back as loaded until the user edits it; an edited number outside the range is refused with a message, so no
// out-of-range value is ever converted to the record's int. Verificar is that check for every whole number the
// editor takes from a user (page fields, property grids, dialog counts): one range message, one conversion.

#include "editor/paginas/CEditGiro.h"

#include <QObject>
#include <QString>
#include <optional>

namespace quadro {
class IMessageService;
}
class QWidget;

namespace kit {
class NumericEdit;
}

// Shows a whole number the record holds (or the one a refusal gives back) in `edit`: a number the engine read as the
// end of the int range shows as the bound it is ("2.147.483.647 ou mais").
void MostrarInteiroArmazenado(kit::NumericEdit* edit, double valor);

class CCampoInteiro : public QObject {
    Q_OBJECT
public:
    static constexpr int kMesMaximo = 1200;
    // The digits of a month field where the form gives it no more than the months it takes.
    static constexpr int kDigitosMes = 4;

    // `valor` as an int when it is a whole number within [minimo, maximo]; otherwise the editor's refusal naming
    // `rotulo` (editor/RecusaDominio.h), and nothing. Any double is safe here, however large, negative or not finite.
    static std::optional<int> Verificar(double valor, const QString& rotulo, int minimo, int maximo,
                                        quadro::IMessageService& mensagens);
    // The refusal of `valor` by a field captioned `rotulo` (a colon that ends the caption left out) that takes the
    // whole numbers from `minimo` to `maximo`.
    static QString Recusa(double valor, const QString& rotulo, int minimo, int maximo);

    // With `mensagens`, a field whose range starts at 0 or more refuses a negative number or a fraction as soon as the
    // user leaves it (a month, a term or a count is never negative, nor a part of one): the message, and the number
    // shown before comes back.
    CCampoInteiro(const QString& nome, const QString& rotulo, int minimo, int maximo, QWidget* pai, int inteiros = 5,
                  quadro::IMessageService* mensagens = nullptr);

    CEditGiro* Edit() const { return m_edit; }
    const QString& Rotulo() const { return m_rotulo; }
    int Minimo() const { return m_minimo; }
    int Maximo() const { return m_maximo; }

    void Carregar(int armazenado);
    // From code, counting as a choice (what the page forces is stored).
    void Forcar(int valor);
    std::optional<int> Ler(quadro::IMessageService& mensagens) const;
    bool Editado() const { return m_editado; }
    // The number shown (for fields that derive others from it).
    double Mostrado() const;

signals:
    void editado();

private slots:
    void RecusarNegativoOuFracao();

private:
    CEditGiro* m_edit;
    QString m_rotulo;
    int m_minimo;
    int m_maximo;
    int m_valor = 0;
    bool m_editado = false;
    bool m_forcado = false; // the page chose the number: it is stored whatever it is
    double m_aceito = 0;    // the last number shown that was not refused
    quadro::IMessageService* m_mensagens;
};
