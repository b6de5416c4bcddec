#pragma once

// A whole-number field with a stated range (months 0-1200, instalment counts 1-1200, ...). The stored number comes
// back as loaded until the user edits it; an edited number outside the range is refused with a message, so no
// out-of-range value is ever converted to the record's int.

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

class CCampoInteiro : public QObject {
    Q_OBJECT
public:
    static constexpr int kMesMaximo = 1200;

    CCampoInteiro(const QString& nome, const QString& rotulo, int minimo, int maximo, QWidget* pai, int inteiros = 5);

    kit::NumericEdit* Edit() const { return m_edit; }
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

private:
    kit::NumericEdit* m_edit;
    QString m_rotulo;
    int m_minimo;
    int m_maximo;
    int m_valor = 0;
    bool m_editado = false;
};
