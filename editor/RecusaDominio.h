#pragma once

// What a field of the editor says when a typed figure falls outside its kind's domain (modelo/registros/
// LimitesCampos.h). The sentence itself, and what a paste that does not fit says, are shared with the solver dialogs
// (calculo/dialogos/RecusaCampo.h).

#include "calculo/dialogos/RecusaCampo.h"

#include <QString>

namespace quadro {
class IMessageService;
}

// Whether `armazenado` lies in the domain; when not, the refusal is shown and false comes back (the caller keeps the
// value the field had).
bool AceitarNoDominio(double armazenado, const QString& campo, const DominioCampo& dominio,
                      quadro::IMessageService& mensagens);
