/*
 * Checks a typed figure against its field's domain and, when it lies outside, shows the shared
 * refusal as a warning.
 */
#include "editor/RecusaDominio.h"

#include "plataforma/quadro/IMessageService.h"

bool AceitarNoDominio(double armazenado, const QString& campo, const DominioCampo& dominio,
                      quadro::IMessageService& mensagens)
{
    if (dominio.Contem(armazenado)) return true;
    mensagens.show(MensagemForaDoDominio(armazenado, campo, dominio), quadro::IMessageService::Icon::Warning);
    return false;
}
