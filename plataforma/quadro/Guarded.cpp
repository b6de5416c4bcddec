#include "plataforma/quadro/Guarded.h"

#include "plataforma/quadro/IMessageService.h"

#include <QDir>

#include <new>
#include <stdexcept>
#include <system_error>

namespace quadro {

bool isResourceExhaustion(const std::exception& error)
{
    if (dynamic_cast<const std::bad_alloc*>(&error)) return true;
    // A thread that cannot start (no room for its stack, or the process's limit) says EAGAIN.
    if (const auto* sistema = dynamic_cast<const std::system_error*>(&error))
        return sistema->code() == std::errc::resource_unavailable_try_again ||
               sistema->code() == std::errc::not_enough_memory;
    return false;
}

QString outOfMemoryText() { return QStringLiteral("Memória insuficiente para concluir a operação."); }

QString outOfMemoryText(const QString& file, bool fileHoldsWork)
{
    const QString arquivo = QDir::toNativeSeparators(file);
    return outOfMemoryText() + QLatin1Char('\n') +
           (fileHoldsWork ? QStringLiteral("O arquivo\n%1\nestá gravado com tudo o que está aberto.").arg(arquivo)
                          : QStringLiteral("O arquivo\n%1\nnão foi gravado: as alterações estão só na memória, e o "
                                           "documento continua aberto. Feche outros programas ou janelas e tente de "
                                           "novo.")
                                .arg(arquivo));
}

QString reasonOf(const std::exception& error)
{
    if (isResourceExhaustion(error)) return QStringLiteral("memória insuficiente");
    // The library's own runtime errors; the program's errors derive from std::runtime_error too, with Portuguese.
    if (dynamic_cast<const std::system_error*>(&error) || dynamic_cast<const std::range_error*>(&error) ||
        dynamic_cast<const std::overflow_error*>(&error) || dynamic_cast<const std::underflow_error*>(&error))
        return {};
    if (!dynamic_cast<const std::runtime_error*>(&error)) return {};
    return QString::fromUtf8(error.what());
}

void showFailure(IMessageService& messages, const std::exception_ptr& error) noexcept
{
    try {
        const QString geral = QStringLiteral("Não foi possível concluir a operação.");
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            if (isResourceExhaustion(e)) {
                messages.show(outOfMemoryText(), IMessageService::Icon::Error);
                return;
            }
            const QString why = reasonOf(e);
            messages.show(why.isEmpty() ? geral : geral + QLatin1Char('\n') + why, IMessageService::Icon::Error);
        } catch (...) {
            messages.show(geral, IMessageService::Icon::Error);
        }
    } catch (...) {
        // Memory ran out again while the failure was being shown: there is nothing left to say it with.
    }
}

} // namespace quadro
