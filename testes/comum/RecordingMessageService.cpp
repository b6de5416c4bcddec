/*
 * Records every message and question in one list, in order, and answers questions from a script,
 * then from the default once the script runs out; messages and questions filter that list by kind.
 */
#include "testes/comum/RecordingMessageService.h"

#include <QStringList>

namespace quadro {

void RecordingMessageService::show(const QString& text, Icon icon)
{
    m_entries.push_back({text, icon, false, Buttons::Ok, Answer::Ok, {}});
}

IMessageService::Answer RecordingMessageService::ask(const QString& text, Buttons buttons, Icon icon)
{
    // ask and askAbout share one script, so a test scripts their answers together, in call order.
    return askAbout({}, text, buttons, icon);
}

IMessageService::Answer RecordingMessageService::askAbout(const QString& subject, const QString& text, Buttons buttons,
                                                          Icon icon)
{
    Answer a = m_default;
    if (!m_script.empty()) {
        a = m_script.front();
        m_script.pop_front();
    }
    m_entries.push_back({text, icon, true, buttons, a, subject});
    // The hook sees the entry already recorded, with its answer chosen.
    if (onQuestion) onQuestion(m_entries.back());
    return a;
}

QStringList RecordingMessageService::messages() const
{
    QStringList out;
    for (const Entry& e : m_entries)
        if (!e.question) out << e.text;
    return out;
}

QStringList RecordingMessageService::questions() const
{
    QStringList out;
    for (const Entry& e : m_entries)
        if (e.question) out << e.text;
    return out;
}

} // namespace quadro
