#pragma once

// A rate field whose stored and shown periods may differ: a monthly rate shown as its annual equivalent (or the
// reverse), as a percentage with 4 decimals. The stored value comes back exactly as loaded until the user edits
// the field, so saving an unedited page never moves a rate through the rounding of the display. A shown rate at or
// below -100 % has no equivalent in the other period: it is refused with a message.

#include <QObject>
#include <QString>
#include <optional>

namespace kit {
class NumericEdit;
}
namespace quadro {
class IMessageService;
}
class QWidget;

class CCampoTaxa : public QObject {
    Q_OBJECT
public:
    enum class Periodo {
        Mensal,
        Anual
    };

    CCampoTaxa(const QString& nome, const QString& rotulo, Periodo armazenado, Periodo mostrado, QWidget* pai,
               int inteiros = 3, int decimais = 4);

    kit::NumericEdit* Edit() const { return m_edit; }
    const QString& Rotulo() const { return m_rotulo; }

    void Carregar(double armazenado);
    // The rate in the stored period; nothing (after the message) when the rate shown has no equivalent.
    std::optional<double> Ler(quadro::IMessageService& mensagens) const;
    bool Editado() const { return m_editado; }

    // Period conversions of a rate given as a fraction.
    static double Converter(double taxa, Periodo de, Periodo para);

signals:
    void editado();

private:
    kit::NumericEdit* m_edit;
    QString m_rotulo;
    Periodo m_armazenado;
    Periodo m_mostrado;
    double m_valor = 0;
    bool m_editado = false;
};
