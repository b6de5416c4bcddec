#pragma once

#include "plataforma/quadro/IFileDialogService.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace quadro {

class IMessageService;

// Test double of the file dialogs: answers from a script of chosen names (an empty optional is a cancel) and records
// each request. Save requests apply the default suffix and, when given a message service, the same overwrite
// question as the real service ("Não" takes the next scripted name).
class RecordingFileDialogService : public IFileDialogService {
public:
    struct Request {
        bool save;
        QString title;
        QString filter;
        QString proposed;
        QString defaultSuffix;
    };

    explicit RecordingFileDialogService(IMessageService* messages = nullptr) : m_messages(messages) {}

    void scriptAnswers(std::initializer_list<std::optional<QString>> answers)
    {
        for (const auto& a : answers) m_script.push_back({!a.has_value(), a.value_or(QString())});
    }

    std::optional<QString> openFile(const QString& title, const QString& filter,
                                    const QString& directory = {}) override;
    std::optional<QString> saveFile(const QString& title, const QString& filter, const QString& proposed,
                                    const QString& defaultSuffix, bool confirmOverwrite = true) override;

    const std::vector<Request>& requests() const { return m_requests; }

private:
    std::optional<QString> next();
    IMessageService* m_messages;
    struct Scripted {
        bool cancel;
        QString path;
    };
    std::deque<Scripted> m_script;
    std::vector<Request> m_requests;
};

} // namespace quadro
