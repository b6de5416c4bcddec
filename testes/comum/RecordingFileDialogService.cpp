/*
 * Answers file dialogs from the script: each call records its request first, then takes scripted
 * answers from the front, in order. Open takes one answer, while save may take several, moving on
 * to the next whenever the overwrite question is not answered Yes.
 */
#include "testes/comum/RecordingFileDialogService.h"

#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/Paths.h"

namespace quadro {

std::optional<QString> RecordingFileDialogService::next()
{
    // An empty script reads as a cancel.
    if (m_script.empty()) return std::nullopt;
    const Scripted a = m_script.front();
    m_script.pop_front();
    if (a.cancel) return std::nullopt;
    return a.path;
}

std::optional<QString> RecordingFileDialogService::openFile(const QString& title, const QString& filter,
                                                            const QString& directory)
{
    // For an open request the directory is kept in the proposed field, with no suffix.
    m_requests.push_back({false, title, filter, directory, {}});
    return next();
}

std::optional<QString> RecordingFileDialogService::saveFile(const QString& title, const QString& filter,
                                                            const QString& proposed, const QString& defaultSuffix,
                                                            bool confirmOverwrite)
{
    m_requests.push_back({true, title, filter, proposed, defaultSuffix});
    for (;;) {
        auto chosen = next();
        if (!chosen) return std::nullopt;
        const QString path = withDefaultSuffix(*chosen, defaultSuffix);
        // The question comes only with confirmOverwrite, a message service and a non-empty name
        // from replacedFile.
        if (const QString replaced = confirmOverwrite && m_messages ? replacedFile(path) : QString();
            !replaced.isEmpty()) {
            const auto answer = m_messages->ask(overwriteQuestion(replaced), IMessageService::Buttons::YesNo,
                                                IMessageService::Icon::Warning);
            // Any answer but Yes takes the next scripted name, as a user choosing again would; a
            // cancel there ends the save.
            if (answer != IMessageService::Answer::Yes) continue;
        }
        return path;
    }
}

} // namespace quadro
