#include "plataforma/quadro/Guarded.h"

#include "plataforma/quadro/IMessageService.h"

#include <new>
#include <stdexcept>
#include <system_error>

namespace quadro {

QString reasonOf(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error)) return QStringLiteral("memória insuficiente");
    // The library's own runtime errors; the program's errors derive from std::runtime_error too, with Portuguese.
    if (dynamic_cast<const std::system_error*>(&error) || dynamic_cast<const std::range_error*>(&error) ||
        dynamic_cast<const std::overflow_error*>(&error) || dynamic_cast<const std::underflow_error*>(&error))
        return {};
    if (!dynamic_cast<const std::runtime_error*>(&error)) return {};
    return QString::fromUtf8(error.what());
}

bool guarded(IMessageService& messages, const std::function<void()>& work)
{
    const QString geral = QStringLiteral("Não foi possível concluir a operação.");
    try {
        work();
        return true;
    } catch (const std::bad_alloc&) {
        messages.show(QStringLiteral("Memória insuficiente para concluir a operação."), IMessageService::Icon::Error);
    } catch (const std::exception& e) {
        const QString why = reasonOf(e);
        messages.show(why.isEmpty() ? geral : geral + QLatin1Char('\n') + why, IMessageService::Icon::Error);
    } catch (...) {
        messages.show(geral, IMessageService::Icon::Error);
    }
    return false;
}

} // namespace quadro
