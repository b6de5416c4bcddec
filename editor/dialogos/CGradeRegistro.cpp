/*
 * Binds property-grid items to fields of a record. Criar adds the editor for a Campo and keeps
 * that Campo; AoMudar runs on each propertyChanged, finds the Campo by item number and either
 * writes the grid value into the field or shows the stored value again. Refused pastes are
 * reported through the message service. Lookup is a linear search on numero, so with a repeated
 * number only the first Campo is ever found.
 */
#include "editor/dialogos/CGradeRegistro.h"

#include "editor/RecusaDominio.h"
#include "plataforma/kit/PropertyGrid.h"
#include "plataforma/quadro/IMessageService.h"

#include <algorithm>
#include <cmath>

CGradeRegistro::CGradeRegistro(kit::PropertyGrid* grade, quadro::IMessageService& mensagens, QObject* pai)
    : QObject(pai), m_grade(grade), m_mensagens(mensagens)
{
    connect(m_grade, &kit::PropertyGrid::propertyChanged, this, &CGradeRegistro::AoMudar);
    // A paste the item's editor could not take is said, never dropped in silence.
    connect(m_grade, &kit::PropertyGrid::pasteRefused, this, [this](int numero, const QString& colado) {
        auto it =
            std::find_if(m_campos.begin(), m_campos.end(), [numero](const Campo& c) { return c.numero == numero; });
        // Items without a domain get no message for a refused paste.
        if (it == m_campos.end() || !it->dominio) return;
        m_mensagens.show(MensagemColagemRecusada(colado, it->nome, *it->dominio),
                         quadro::IMessageService::Icon::Warning);
    });
}

void CGradeRegistro::Criar(const Campo& c, int grupo, const QString& descricao, int decimais, const QStringList& opcoes)
{
    switch (c.forma) {
    case FormaItem::Percentual:
    case FormaItem::ComoEsta:
        // The final flag asks the grid to show a Percentual value multiplied by 100.
        m_grade->addNumber(grupo, c.numero, c.rotulo, *c.real, decimais, descricao, c.forma == FormaItem::Percentual);
        break;
    case FormaItem::Inteiro: m_grade->addInteger(grupo, c.numero, c.rotulo, *c.inteiro, descricao); break;
    case FormaItem::Opcao: {
        const int codigo = *c.inteiro;
        // A code inside the list is shown directly; otherwise the item's mostrado callback picks
        // the row, or, without one, nothing is selected. For example, code 5 with three options
        // and no callback gives −1.
        const int mostrado = codigo >= 0 && codigo < opcoes.size() ? codigo : c.mostrado ? c.mostrado(codigo) : -1;
        m_grade->addCombo(grupo, c.numero, c.rotulo, opcoes, mostrado, descricao);
        break;
    }
    }
    // The stored Campo holds pointers into the caller's record, which must outlive this object.
    m_campos.push_back(c);
}

void CGradeRegistro::AoMudar(int numero)
{
    auto it = std::find_if(m_campos.begin(), m_campos.end(), [numero](const Campo& c) { return c.numero == numero; });
    if (it == m_campos.end()) return;
    const Campo& c = *it;
    switch (c.forma) {
    case FormaItem::Percentual:
    case FormaItem::ComoEsta: {
        const double v = m_grade->number(numero);
        // Infinity, NaN or a value the domain refuses puts the stored value back in the grid and
        // returns without emitting gravado.
        if (!std::isfinite(v) || (c.dominio && !AceitarNoDominio(v, c.nome, *c.dominio, m_mensagens))) {
            m_grade->setNumber(numero, *c.real);
            return;
        }
        *c.real = v;
        break;
    }
    case FormaItem::Inteiro: {
        const double v = m_grade->number(numero); // as typed: a fraction is refused, never cut
        // An Inteiro item is written only when it has a domain and that domain accepts the value;
        // otherwise the stored int is shown again.
        if (!c.dominio || !AceitarNoDominio(v, c.nome, *c.dominio, m_mensagens)) {
            m_grade->setInteger(numero, *c.inteiro);
            return;
        }
        *c.inteiro = static_cast<int>(v);
        break;
    }
    case FormaItem::Opcao: {
        const int i = m_grade->comboIndex(numero);
        // With no row selected, the stored code (possibly outside the list) is kept.
        if (i < 0) return;
        *c.inteiro = i;
        break;
    }
    }
    // Emitted only after a value has actually been written.
    emit gravado(numero);
}
