#pragma once

// A property grid bound to the fields of a record the caller owns: each item is described once (number, label,
// description, how it is shown, where it is stored) and every change the user makes goes straight into its field. A
// value outside the field's domain (the kind the record's table, CamposRegistro, gives the field) is refused with a
// message naming the field as that table does, the value and the range, and the item shows the stored value again
// (a whole number is checked before it becomes an int).
// A stored value outside the domain (an older file) is shown as it is and kept until the user types another.
// Options whose stored code lies outside the list show no selection and keep the code until the user picks.

#include "modelo/registros/CamposRegistro.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

namespace kit {
class PropertyGrid;
}
namespace quadro {
class IMessageService;
}

// How an item shows its field.
enum class FormaItem {
    Percentual, // a fraction shown × 100
    ComoEsta,   // shown and stored unchanged
    Inteiro,    // a whole number; a typed fraction is refused
    Opcao,      // the index of one of the options
};

// One item as a record describes it; the field is a member of the record.
template <typename R>
struct ItemRegistro {
    int numero;
    int grupo; // index into the dialog's own table of groups
    const char* rotulo;
    const char* descricao;
    FormaItem forma;
    int decimais = 0;
    double R::*real = nullptr;
    int R::*inteiro = nullptr;
    // For an option: the one a stored code outside the list shows, by the code's reading (none when null).
    int (*mostrado)(int codigo) = nullptr;
};

class CGradeRegistro : public QObject {
    Q_OBJECT
public:
    CGradeRegistro(kit::PropertyGrid* grade, quadro::IMessageService& mensagens, QObject* pai = nullptr);

    // Adds the item to the grid's group `grupo` (a handle of the grid) showing `campo`'s value. The field lives in
    // the caller's record, which outlives the grid.
    template <typename R>
    void Adicionar(const ItemRegistro<R>& item, R& registro, int grupo, const QStringList& opcoes = {})
    {
        Campo c{item.numero, QString::fromUtf8(item.rotulo), {}, item.forma, nullptr, nullptr, nullptr, item.mostrado};
        // What the figure may be, and the name a refusal gives it, from the record's table (CamposRegistro).
        const CampoRegistro<R>* campo = nullptr;
        if (item.real) {
            c.real = &(registro.*item.real);
            campo = CampoDoMembro(item.real);
        } else if (item.inteiro && item.forma != FormaItem::Opcao) {
            campo = CampoDoMembro(item.inteiro);
        }
        if (item.inteiro) c.inteiro = &(registro.*item.inteiro);
        if (campo) {
            c.dominio = campo->dominio;
            c.nome = QString::fromUtf8(campo->rotulo);
        }
        Criar(c, grupo, QString::fromUtf8(item.descricao), item.decimais, opcoes);
    }

    kit::PropertyGrid* Grade() const { return m_grade; }

signals:
    // After the user's value went into the field of item `numero`.
    void gravado(int numero);

private:
    struct Campo {
        int numero;
        QString rotulo; // the caption in the grid
        QString nome;   // the field as a refusal names it
        FormaItem forma;
        double* real;
        int* inteiro;
        const DominioCampo* dominio;
        int (*mostrado)(int codigo);
    };
    void Criar(const Campo& c, int grupo, const QString& descricao, int decimais, const QStringList& opcoes);
    void AoMudar(int numero);

    kit::PropertyGrid* m_grade;
    quadro::IMessageService& m_mensagens;
    std::vector<Campo> m_campos;
};
