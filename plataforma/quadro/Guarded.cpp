#include "plataforma/quadro/Guarded.h"

#include "plataforma/quadro/IMessageService.h"

#include <QString>
#include <exception>
#include <new>

namespace quadro {

bool guarded(IMessageService& messages, const std::function<void()>& work)
{
    const QString geral = QStringLiteral("Não foi possível concluir a operação.");
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        messages.show(QStringLiteral("Memória insuficiente para concluir a operação."), IMessageService::Icon::Error);
    } catch (const std::exception& e) {
        const QString why = QString::fromUtf8(e.what());
        messages.show(why.isEmpty() ? geral : geral + QLatin1Char('\n') + why, IMessageService::Icon::Error);
    } catch (...) {
        messages.show(geral, IMessageService::Icon::Error);
    }
    return false;
}

} // namespace quadro
